// Saying something to a screen reader while the keyboard stays where it is.
// Qt 6.4 has no announcement of its own, and screen readers do not take a
// change of the focused control's name or description from it (Qt hands them
// the object, not the new text). What they do say at once is a notification
// that appears: so each window has a notification of no size, never drawn
// and never focused, that shows with the text as its name.
#pragma once

#include <QString>

class QWidget;

namespace kalorin::toolkit {

// Says `text` from the window that holds `control`, when that window is the
// active one; nothing otherwise.
void AnnounceFrom(const QWidget* control, const QString& text);

// The text last announced from `window`, empty before the first.
QString LastAnnouncement(const QWidget* window);

}  // namespace kalorin::toolkit
