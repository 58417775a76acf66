// Closing the main window, by its close box, by "Выход" or by the exit
// button, ends the message loop at once with exit code 0, whatever other
// windows are open.
#include <QTimer>
#include <QtTest>

#include "reference/unit21.h"
#include "reference/unit9.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell_test_main.h"

using namespace kalorin::toolkit;

using namespace kalorin::reference;

using namespace kalorin::shell;

class MainWindowClose : public QObject {
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsTheLoopWithExitCodeZero_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close box";
        QTest::newRow("Выход") << "N6";
        QTest::newRow("exit button") << "SpeedButton1";
    }
    void closingTheMainWindowEndsTheLoopWithExitCodeZero() {
        QFETCH(QString, how);
        bool timedOut = false;
        bool othersOpenAtTheClose = false;
        // Some other windows are open when the main window is closed.
        QTimer::singleShot(0, [] {
            Form1->N21->trigger();
            Form1->N17->trigger();
            Form1->N18->trigger();
        });
        QTimer::singleShot(50, [&] {
            othersOpenAtTheClose = Form2->isVisible() && Form9->isVisible() && Form21->isVisible();
            if (how == "close box") {
                Form1->close();
            } else if (how == "N6") {
                Form1->N6->trigger();
            } else {
                QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton);
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(10000);

        const int exitCode = Application->Run();

        QVERIFY(!timedOut);
        QCOMPARE(exitCode, 0);
        QVERIFY(othersOpenAtTheClose);
        QVERIFY(Application->Terminated());
        // Nothing asked for confirmation and nothing else was closed.
        QVERIFY(Form2->isVisible() && Form9->isVisible());
        QVERIFY(Form1->isVisible() || how == "close box");
    }
};

KALORIN_SHELL_TEST_MAIN(MainWindowClose)
#include "main_window_close_test.moc"
