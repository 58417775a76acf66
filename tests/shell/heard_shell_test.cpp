// The main window and the question window by ear: the problem said as one
// sentence with its symbols in their places and the question said when their
// windows become active, nothing drawn otherwise; F10 opens the main menu.
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell_test_main.h"

using namespace kalorin::toolkit;

using namespace kalorin::shell;

class HeardShellTest : public QObject {
    Q_OBJECT

private slots:
    void theMainWindowSaysTheProblemWithItsSymbolsInTheirPlaces() {
        const QString sentence =
            "Тело имеет массу эм, изготовлено с некоторого материала, удельной теплоемкостью це, "
            "нагревается от температуры тэ один до температуры тэ два. "
            "Количество теплоты, нужное для нагревания тела равно ку.";
        QCOMPARE(Form1->accessibleDescription(), sentence);
        QCOMPARE(Form1->Label2->accessibleName(), sentence);
        // What is drawn keeps its blanks.
        QVERIFY(Form1->Label2->text().contains("массу      ,  изготовлено"));
    }

    void theQuestionWindowSaysItsQuestion() {
        QCOMPARE(Form2->accessibleDescription(), QString("Что вам нужно найти?"));
    }

    void f10OpensTheFirstMenuAndEscapeLeavesTheKeyboardOnTheMenuBar() {
        Form1->Show();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
        QMenuBar* bar = Form1->MenuBar();
        QMenu* file = Form1->N1->menu();
        QTest::keyClick(Form1, Qt::Key_F10);
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(bar->activeAction(), Form1->N1);
        QCOMPARE(file->activeAction(), Form1->N21);
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        QTRY_VERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), Form1->N1);
        // Escape on the bar gives the keyboard back to the window, which
        // still holds no control that takes it.
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_VERIFY(!bar->hasFocus());
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
};

KALORIN_SHELL_TEST_MAIN(HeardShellTest)
#include "heard_shell_test.moc"
