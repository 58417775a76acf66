/*
 * Keeps one hidden child widget per top-level window and speaks by renaming and reshowing it.
 * AnnounceFrom finds or creates that child and has it say the text, while the accessibility
 * factory gives it the notification role. LastAnnouncement reads the text back from the child's
 * accessible name, so no separate record is kept.
 */
#include "toolkit/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace kalorin::toolkit {

namespace {

// The notification of a window: of no size, so nothing of it is drawn, and
// outside the tab order. Each announcement shows it again.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }

    static Announcer* Of(const QWidget* window) {
        for (QObject* child : window->children()) {
            if (auto* announcer = dynamic_cast<Announcer*>(child)) return announcer;
        }
        return nullptr;
    }

    void Say(const QString& text) {
        // Without this, show() would do nothing for a second announcement, as the widget is still
        // visible from the first. The name is set in between, so the notification appears with its
        // new text.
        hide();
        setAccessibleName(text);
        show();
    }
};

QAccessibleInterface* NotificationFor(const QString&, QObject* object) {
    // The cast decides, since Announcer has no Q_OBJECT and its class name reads as plain QWidget.
    // Null leaves other objects to Qt's remaining factories.
    if (auto* announcer = dynamic_cast<Announcer*>(object)) return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

void AnnounceFrom(const QWidget* control, const QString& text) {
    if (!control || text.isEmpty()) return;
    QWidget* window = control->window();
    if (!window->isActiveWindow()) return;
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&NotificationFor);
        return true;
    }();
    (void)factoryInstalled;
    Announcer* announcer = Announcer::Of(window);
    // The window, as parent, deletes it.
    if (!announcer) announcer = new Announcer(window);
    announcer->Say(text);
}

QString LastAnnouncement(const QWidget* window) {
    // Only direct children are searched, so passing a control inside the window yields an empty
    // string.
    const Announcer* announcer = window ? Announcer::Of(window) : nullptr;
    return announcer ? announcer->accessibleName() : QString();
}

}  // namespace kalorin::toolkit
