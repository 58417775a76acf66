// Start-up lays out the main window alone; every other window is laid out
// when it is first shown. A window first shown after start-up looks exactly
// as its screenshot (made by `make screenshots`, docs/screenshots), a label
// laid out late is fitted as one laid out at once, and a window's accessible
// tree is whole when a screen reader first looks at it.
#include <QAccessible>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include "shell/unit1.h"
#include "shell_test_main.h"
#include "toolkit/controls.h"
#include "window_probe.h"

using namespace kalorin::toolkit;
using namespace kalorin::shell;

Q_DECLARE_METATYPE(kalorin::toolkit::Settings)

namespace {

// The windows' names in the order the window set creates them: the names
// of their screenshots.
const char* const kScreenshotNames[] = {
    "Form1",  "Form2",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",  "Form3",  "Form9",  "Form10", "Form11",
    "Form12", "Form13", "Form14", "Form15", "Form16", "Form17", "Form18", "Form19", "Form20", "Form21",
};

// Where two pictures differ: their sizes, or the number of pixels that
// differ and the first of them; empty where they are the same.
QString Difference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return QString("shown %1×%2, screenshot %3×%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
            if (differing++ == 0) first = QPoint(x, y);
        }
    }
    if (differing == 0) return {};
    return QString("%1 pixels differ, the first at (%2, %3): shown %4, screenshot %5")
        .arg(differing)
        .arg(first.x())
        .arg(first.y())
        .arg(QColor(shown.pixel(first)).name(), QColor(expected.pixel(first)).name());
}

// The names a screen reader finds under `node`, each with the object it names.
void CollectNames(QAccessibleInterface* node, QHash<QObject*, QString>& names, int depth = 0) {
    if (!node || depth > 8) return;
    names.insert(node->object(), node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) CollectNames(node->child(i), names, depth + 1);
}

// What a screen reader should read for a control of a window's table: the
// name its window gave it, else its table's name, its button's words or its
// text.
QString ExpectedName(const ControlDesc& row, const QWidget* control) {
    if (!control->accessibleName().isEmpty()) return control->accessibleName();
    if (row.settings.accessibleName) return QString::fromUtf8(row.settings.accessibleName);
    if (row.kind == ControlKind::SpeedButton) return PictureWords(*row.picture);
    if (row.kind == ControlKind::Label) return static_cast<const TLabel*>(control)->text();
    return {};
}

}  // namespace

class FirstShowing : public QObject {
    Q_OBJECT

private slots:
    // Only what the main window shows is spent at start-up: the other
    // windows wait, unfitted, and only the main window's faces are loaded.
    void startUpLaysOutTheMainWindowAloneAndLoadsOnlyItsFaces() {
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(Form1->Prepared());
        for (TForm* form : Application->Forms()) {
            if (form == Form1) continue;
            QVERIFY2(!form->Prepared(), qPrintable(form->windowTitle() + " is laid out at start-up"));
            for (const TLabel* label : form->findChildren<TLabel*>()) {
                QVERIFY2(!label->LaidOut(), qPrintable(form->windowTitle() + " " + label->objectName()));
            }
        }
        // The main window's texts: the problem and its symbols in the sans
        // face, bold and regular, and «Задача» in the serif face, bold italic.
        QStringList sans = QFontDatabase::styles(QStringLiteral("Kalorin Sans"));
        QStringList serif = QFontDatabase::styles(QStringLiteral("Kalorin Serif"));
        sans.sort();
        QCOMPARE(sans, (QStringList{"Bold", "Regular"}));
        QCOMPARE(serif, QStringList{"Bold Italic"});
        Form1->hide();
    }

    // Each window of the set shown once, in the order of the window set, as
    // `make screenshots` shows them: each is laid out at that showing, after
    // start-up, and must look exactly as its screenshot.
    void everyWindowFirstShownAfterStartUpLooksAsItsScreenshot() {
        const auto& forms = Application->Forms();
        QCOMPARE(forms.size(), std::size(kScreenshotNames));
        for (std::size_t i = 0; i < forms.size(); ++i) {
            TForm* form = forms[i];
            const QString name = QString::fromLatin1(kScreenshotNames[i]);
            const QImage expected(QStringLiteral(KALORIN_SCREENSHOTS "/") + name + QStringLiteral(".png"));
            QVERIFY2(!expected.isNull(), qPrintable("no screenshot " + name));
            form->Show();
            const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
            form->hide();
            const QString difference = Difference(shown, expected.convertToFormat(QImage::Format_RGB32));
            QVERIFY2(difference.isEmpty(), qPrintable(name + " «" + form->windowTitle() + "»: " + difference));
        }
    }

    // A label laid out late is fitted, broken into lines and drawn exactly
    // as one laid out when it is made.
    void aLabelLaidOutLateIsTheLabelLaidOutAtOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("height");
        QTest::addColumn<unsigned>("style");
        QTest::addColumn<Settings>("settings");
        QTest::newRow("one line") << "Введите данные" << 20 << unsigned(Regular) << Settings{};
        QTest::newRow("a centred title, wrapped") << "Определение количества теплоты по формуле " << 24
                                                 << unsigned(Bold) << Settings{.centred = true, .wordWrap = true};
        QTest::newRow("a wrapped text hugging its lines, with runs of blanks")
            << "Тело имеет массу      ,  изготовлено с некоторого материала" << 24 << unsigned(Bold)
            << Settings{.centred = true, .wordWrap = true, .hugsText = true};
        QTest::newRow("a fraction's numerator, its blanks spread") << "    Q     " << 35 << unsigned(Bold | Underline)
                                                                  << Settings{.spreadBlanks = true};
        QTest::newRow("a box of fixed size") << "t  =" << 24 << unsigned(Bold | Italic) << Settings{.fixedSize = true};
    }
    void aLabelLaidOutLateIsTheLabelLaidOutAtOnce() {
        QFETCH(QString, text);
        QFETCH(int, height);
        QFETCH(unsigned, style);
        QFETCH(Settings, settings);
        const TextFont look{Face::Sans, height, style};
        const Box stored{10, 20, 300, 90};
        QWidget parent;
        parent.resize(400, 200);
        TLabel atOnce(&parent);
        atOnce.Setup(text, LookFont(look), clBlue, clSkyBlue, settings.centred, settings.wordWrap, stored,
                     settings.fixedSize, settings.spreadBlanks, settings.hugsText);
        TLabel late(&parent);
        late.SetupLater(text, look, clBlue, clSkyBlue, settings.centred, settings.wordWrap, stored,
                        settings.fixedSize, settings.spreadBlanks, settings.hugsText);
        QCOMPARE(late.text(), text);
        // Qt's label, and its accessible object, take the text when it is laid out.
        QCOMPARE(late.QLabel::text(), QString());
        QVERIFY(!late.LaidOut());
        QCOMPARE(late.geometry(), QRect(10, 20, 300, 90));
        late.LayOut();
        QVERIFY(late.LaidOut());
        QCOMPARE(late.QLabel::text(), text);
        QCOMPARE(late.geometry(), atOnce.geometry());
        QVERIFY2(late.Lines() == atOnce.Lines(), qPrintable("lines «" + late.Lines().join("» «") + "», laid out at once «" +
                                                           atOnce.Lines().join("» «") + "»"));
        QVERIFY2(late.BlankRuns(2) == atOnce.BlankRuns(2), "the runs of blanks stand elsewhere");
        QVERIFY2(late.font() == atOnce.font(),
                 qPrintable(late.font().toString() + ", laid out at once " + atOnce.font().toString()));
        const QString difference = Difference(window_probe::Drawn(&late), window_probe::Drawn(&atOnce));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A window shown for the first time has every control in its accessible
    // tree, shown and named as its table names it, and the calculators'
    // fields described.
    void aWindowFirstShownHasItsWholeAccessibleTree() {
        int named = 0;
        for (TForm* form : Application->Forms()) {
            form->Show();
            QHash<QObject*, QString> names;
            CollectNames(QAccessible::queryAccessibleInterface(form), names);
            for (const ControlDesc& row : form->Layout()) {
                auto* control = form->findChild<QWidget*>(QString::fromLatin1(row.name));
                QVERIFY(control);
                const QString what = form->windowTitle() + " " + row.name;
                QVERIFY2(names.contains(control), qPrintable(what + " is not in the accessible tree"));
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
                QVERIFY2(!node->state().invisible, qPrintable(what + " is invisible"));
                const QString expected = ExpectedName(row, control);
                if (expected.isEmpty()) continue;
                QVERIFY2(names.value(control) == expected,
                         qPrintable(what + " is read «" + names.value(control) + "», not «" + expected + "»"));
                if (row.kind == ControlKind::Edit) {
                    QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(what + " has no description"));
                }
                ++named;
            }
            form->hide();
        }
        QVERIFY(named > 0);
    }
};

KALORIN_SHELL_TEST_MAIN(FirstShowing)
#include "first_showing_test.moc"
