// A text view that a screen reader reads in other words than the eye sees:
// the view shows the school's notation («t₁ = −20 °С»), a screen reader is
// handed the spoken line for it («тэ один равно минус 20 градусов
// Цельсия»), line for line. Its accessible text is the spoken lines joined
// by "\n"; the caret stands on the spoken line of the shown line it is on,
// and a screen reader that moves the caret moves it to the start of the
// shown line.
//
// The spoken lines are made when a screen reader first asks for the view's
// text, not when the view is filled: `lines` is called then, under the guard
// (RunGuarded), and may be called again.
//
//   SetSpokenLines(view, [] { return QStringList{"Дано:", "эм равно 2 килограмма"}; })
//       view shows «Дано:\nm = 2 кг»; a screen reader's line 2 reads
//       «эм равно 2 килограмма»
//
// A view given no spoken lines, or not as many as it shows, is read as it
// shows its text.
#pragma once

#include <QStringList>
#include <functional>

class QTextEdit;

namespace kalorin::toolkit {

void SetSpokenLines(QTextEdit* view, std::function<QStringList()> lines);

// The spoken lines a view was given, made now; none before.
QStringList SpokenLines(const QTextEdit* view);

}  // namespace kalorin::toolkit
