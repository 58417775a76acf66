#include "toolkit/spoken_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <utility>

#include "toolkit/application.h"
#include "toolkit/own_interface.h"

namespace kalorin::toolkit {

namespace {

// What a view was given, kept as a child of the view.
class SpokenSource : public QObject {
public:
    explicit SpokenSource(QTextEdit* view) : QObject(view) {}

    static SpokenSource* Of(const QObject* view) { return ChildOf<SpokenSource>(view); }

    std::function<QStringList()> lines;
};

// The lines as the view shows them (a line break in a block counts as the
// end of a line, as the plain text the view was filled from has it).
QStringList ShownLines(const QTextEdit* view) { return view->toPlainText().split(QLatin1Char('\n')); }

class SpokenTextView : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SpokenTextView(QTextEdit* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.editable = false;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Spoken();
        return QAccessibleWidget::text(t);
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        const QString spoken = Spoken();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(spoken.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(spoken.size()));
        return spoken.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Spoken().size()); }

    // A line runs from its start to the next line's start, its line feed
    // with it, as screen readers count lines.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        return Line(SpokenLineAt(offset), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        }
        const int line = SpokenLineAt(offset);
        if (line == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return Line(line - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        }
        const int line = SpokenLineAt(offset);
        if (line + 1 >= Lines().size()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return Line(line + 1, startOffset, endOffset);
    }

    // The caret: at the start of the spoken line of the shown line it is on.
    int cursorPosition() const override { return SpokenStart(ShownLineAt(View()->textCursor().position())); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = View()->textCursor();
        cursor.setPosition(ShownStart(SpokenLineAt(position)));
        View()->setTextCursor(cursor);
    }

    // No selection is offered in the spoken words.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    QRect characterRect(int offset) const override {
        QTextCursor cursor = View()->textCursor();
        cursor.setPosition(ShownStart(SpokenLineAt(offset)));
        const QRect local = View()->cursorRect(cursor);
        return QRect(View()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QTextCursor cursor = View()->cursorForPosition(View()->viewport()->mapFromGlobal(point));
        return SpokenStart(ShownLineAt(cursor.position()));
    }
    void scrollToSubstring(int startIndex, int) override {
        QTextCursor cursor = View()->textCursor();
        cursor.setPosition(ShownStart(SpokenLineAt(startIndex)));
        View()->setTextCursor(cursor);
        View()->ensureCursorVisible();
    }
    // One run of no attributes over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QTextEdit* View() const { return static_cast<QTextEdit*>(widget()); }
    // The spoken lines, or the shown ones where there are none that match
    // them line for line (lines that do not match what is shown would put
    // the caret on another line than the eye sees).
    QStringList Lines() const {
        const QStringList spoken = SpokenLines(View());
        const QStringList shown = ShownLines(View());
        return spoken.size() == shown.size() ? spoken : shown;
    }
    QString Spoken() const { return Lines().join(QLatin1Char('\n')); }

    // The shown line of a position in the view's document.
    int ShownLineAt(int position) const {
        const QString shown = View()->toPlainText();
        return static_cast<int>(shown.left(position).count(QLatin1Char('\n')));
    }
    int ShownStart(int line) const {
        const QStringList shown = ShownLines(View());
        int at = 0;
        for (int i = 0; i < std::min(line, static_cast<int>(shown.size())); ++i) at += static_cast<int>(shown[i].size()) + 1;
        return std::min(at, static_cast<int>(View()->toPlainText().size()));
    }
    QString Line(int line, int* startOffset, int* endOffset) const {
        const QStringList lines = Lines();
        *startOffset = SpokenStart(line);
        const bool last = line + 1 >= lines.size();
        const QString text = line < lines.size() ? lines[line] + (last ? QString() : QStringLiteral("\n")) : QString();
        *endOffset = *startOffset + static_cast<int>(text.size());
        return text;
    }
    int SpokenLineAt(int offset) const { return static_cast<int>(Spoken().left(offset).count(QLatin1Char('\n'))); }
    int SpokenStart(int line) const {
        const QStringList lines = Lines();
        int at = 0;
        for (int i = 0; i < std::min(line, static_cast<int>(lines.size())); ++i) at += static_cast<int>(lines[i].size()) + 1;
        return std::min(at, characterCount());
    }
};

QAccessibleInterface* SpokenViewFor(const QString&, QObject* object) {
    auto* view = qobject_cast<QTextEdit*>(object);
    if (!view || !SpokenSource::Of(view)) return nullptr;
    return new SpokenTextView(view);
}

}  // namespace

void SetSpokenLines(QTextEdit* view, std::function<QStringList()> lines) {
    SpokenSource* source = SpokenSource::Of(view);
    if (!source) {
        source = new SpokenSource(view);
        // An interface Qt made for the view before (its name set, say) gives
        // way to the spoken one.
        UseOwnInterface<SpokenTextView, &SpokenViewFor>(view);
    }
    source->lines = std::move(lines);
}

QStringList SpokenLines(const QTextEdit* view) {
    const SpokenSource* source = SpokenSource::Of(view);
    QStringList lines;
    if (source && source->lines) RunGuarded([&] { lines = source->lines(); });
    return lines;
}

}  // namespace kalorin::toolkit
