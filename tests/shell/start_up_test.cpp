// What start-up loads: the windows are created and the main window is shown
// and drawn without reading any image file through Qt (which would load every
// image plugin and its libraries), without the system's list of fonts,
// without the built-in files of the other windows and without starting
// threads to draw its pictures.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QResource>

#include "toolkit/built_in_files.h"
#include "toolkit/pictures.h"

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

    // Qt's raster engine names the threads of its pool so.
    void noThreadIsStartedToDrawTheMainWindow() {
        QStringList pooled;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            if (!name.open(QIODevice::ReadOnly)) continue;
            const QString thread = QString::fromUtf8(name.readAll()).trimmed();
            if (thread == QLatin1String("Thread (pooled)")) pooled << task;
        }
        QVERIFY2(pooled.isEmpty(), qPrintable("threads of Qt's pool started: " + pooled.join(", ")));
    }

    // The faces and pictures of the other windows and Qt's Russian words wait
    // in their block, unregistered, and libjpeg unloaded (the main window's
    // pictures are bitmaps), until one of them is asked for.
    void theFilesOfTheOtherWindowsAndLibjpegWaitTillTheyAreAskedFor() {
        const auto mapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
        };
        QVERIFY(!mapped().isEmpty());
        QVERIFY2(!mapped().contains("/libjpeg"), "libjpeg is loaded at start-up");
        for (const char* waiting : {":/fonts/KalorinSerif-Regular.ttf", ":/fonts/KalorinSans-Italic.ttf",
                                    ":/assets/baby.jpg", ":/assets/calculate.bmp", ":/translations/qtbase_ru.qm"}) {
            QVERIFY2(!QResource(QString::fromLatin1(waiting)).isValid(),
                     qPrintable(QStringLiteral("%1 is registered at start-up").arg(QLatin1String(waiting))));
        }
        for (const char* shown : {":/assets/scientist.bmp", ":/assets/frame-strip.bmp", ":/assets/exit.bmp",
                                  ":/fonts/KalorinSerif-BoldItalic.ttf"}) {
            QVERIFY2(QResource(QString::fromLatin1(shown)).isValid(),
                     qPrintable(QStringLiteral("%1 is not built in with the main window's files").arg(QLatin1String(shown))));
        }
        // Asked for, a waiting file is there, and with it every other; a
        // photograph is decoded by libjpeg, loaded then.
        QVERIFY(BuiltInFile(":/assets/baby.jpg").startsWith("\xFF\xD8"));
        QVERIFY(QResource(QStringLiteral(":/fonts/KalorinSerif-Regular.ttf")).isValid());
        QVERIFY(BuiltInFile(":/assets/none.png").isEmpty());
        QVERIFY(!LoadPicture(Picture::Portrait).isNull());
        QVERIFY2(mapped().contains("/libjpeg"), "the portrait was decoded without libjpeg");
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
