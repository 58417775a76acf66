// A Qt generic plugin that drives an installed kalorin from the inside, as a
// person would at its first start: it waits for the main window to show,
// reports what shows, and closes the main window by its close box. The
// program itself reads no command line and has no test hooks; Qt loads this
// plugin when the environment names it:
//   QT_PLUGIN_PATH=<folder holding generic/> QT_QPA_GENERIC_PLUGINS=kalorin-start-driver
// The report goes to standard output, one "key: value" a line. With
// KALORIN_DRIVER_LINGER_MS set, the main window stays that long before the
// close, so that a test can look at it from outside.
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kPatienceMilliseconds = 20000;

void Report(const char* key, const QString& value) {
    std::printf("%s: %s\n", key, value.toUtf8().constData());
    std::fflush(stdout);
}

QString IconSizes(const QIcon& icon) {
    QStringList sizes;
    for (const QSize& size : icon.availableSizes()) sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return sizes.join(u' ');
}

class StartDriver : public QObject {
public:
    StartDriver() {
        clock_.start();
        // The event loop is not running yet: the first look comes from it.
        QTimer::singleShot(0, this, [this] { Look(); });
    }

private:
    void Look() {
        QWidget* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow()) main = main ? main : w;
        if (!main) {
            if (clock_.elapsed() > kPatienceMilliseconds) {
                Report("failure", QStringLiteral("no window showed within %1 ms").arg(kPatienceMilliseconds));
                std::_Exit(3);
            }
            QTimer::singleShot(kPollMilliseconds, this, [this] { Look(); });
            return;
        }
        int visible = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible() ? 1 : 0;
        Report("executable", QCoreApplication::applicationFilePath());
        Report("main window", main->windowTitle());
        Report("visible windows", QString::number(visible));
        Report("main window icon", IconSizes(main->windowIcon()));
        const int linger = qEnvironmentVariableIntValue("KALORIN_DRIVER_LINGER_MS");
        QTimer::singleShot(linger, main, [main] {
            Report("closing", main->windowTitle());
            main->close();
        });
    }

    QElapsedTimer clock_;
};

}  // namespace

class StartDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "start_driver.json")

public:
    QObject* create(const QString& key, const QString&) override {
        return key.compare(u"kalorin-start-driver", Qt::CaseInsensitive) == 0 ? new StartDriver : nullptr;
    }
};

#include "start_driver.moc"
