// What start-up loads: the windows are created and the main window is shown
// and drawn without reading any image file through Qt (which would load every
// image plugin and its libraries) and without the system's list of fonts.
#include <QFile>
#include <QFontDatabase>

#include "shell/unit1.h"
#include "shell_test_main.h"

using namespace kalorin::toolkit;

using namespace kalorin::shell;

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->grab();  // every control of the main window drawn
    }

    void noImagePluginIsLoaded() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.isEmpty());
        QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
    }

    void theFontsOfferedAreTheProgramsOwn() {
        // Qt adds its generic names to whatever it finds; nothing else is there.
        const QStringList allowed{QStringLiteral("Kalorin Sans"), QStringLiteral("Kalorin Serif"),
                                  QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
        for (const QString& family : QFontDatabase::families())
            QVERIFY2(allowed.contains(family), qPrintable(family));
    }
};

KALORIN_SHELL_TEST_MAIN(StartUpTest)
#include "start_up_test.moc"
