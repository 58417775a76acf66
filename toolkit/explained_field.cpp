/*
 * Texts that cost something to make are held as callbacks and run only when Qt asks.
 * ExplainOnDemand hangs an Explainer on the line edit and, the first time, registers ExplainedFor
 * as the maker of its accessible interface. The Explainer runs the tooltip callback from its event
 * filter; ExplainedLineEdit answers a screen reader and looks the Explainer up again for each
 * description. The callbacks thus live in one place, and a later call that replaces them holds for
 * both ways at once.
 */
#include "toolkit/explained_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <utility>

#include "toolkit/application.h"
#include "toolkit/own_interface.h"

namespace kalorin::toolkit {

namespace {

// What a field was given, kept as a child of the field; it also makes the
// tooltip just before Qt shows it.
class Explainer : public QObject {
public:
    // The field is both parent and watched object: it deletes the explainer with itself, and the
    // filter sees no other object's events.
    explicit Explainer(QLineEdit* field) : QObject(field) { field->installEventFilter(this); }

    static Explainer* Of(const QObject* field) { return ChildOf<Explainer>(field); }

    // Replaces both callbacks together, so one left out of the new texts is gone, not kept from
    // before.
    void Set(OnDemandTexts texts) { texts_ = std::move(texts); }

    // The description the window makes now; empty where it makes none.
    QString Description() const { return Made(texts_.description); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && texts_.toolTip) {
            // The cast holds because the constructor installs the filter on a QLineEdit alone.
            auto* field = static_cast<QLineEdit*>(watched);
            const QString tip = Made(texts_.toolTip);
            // An unchanged text is not set again, which spares the field a tooltip change event.
            if (field->toolTip() != tip) field->setToolTip(tip);
        }
        // The event goes on to the field, whose own handling shows the tooltip just set; returning
        // true would suppress it.
        return false;
    }

private:
    static QString Made(const std::function<QString()>& make) {
        QString text;
        // Without a callback, or when it fails before the assignment, the text stays empty, and
        // callers take empty as none given.
        if (make) RunGuarded([&] { text = make(); });
        return text;
    }

    OnDemandTexts texts_;
};

// The field as a screen reader sees it: a line edit, its description asked
// of the window.
class ExplainedLineEdit : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit ExplainedLineEdit(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Each base lies at its own address within the object, so the cast must come before the
        // pointer turns into void*; a plain this would point at the wrong part.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString said;
        if (t == QAccessible::Value) {
            said = Shown(Field()->text());
        } else if (t == QAccessible::Description) {
            if (const Explainer* explainer = Explainer::Of(Field())) said = explainer->Description();
        }
        // The window's description comes first, then the field's own, and last the placeholder.
        if (said.isEmpty()) said = QAccessibleWidget::text(t);
        if (said.isEmpty() && t == QAccessible::Description) said = Field()->placeholderText();
        return said;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            Field()->setText(text);
        } else {
            QAccessibleWidget::setText(t, text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        if (Field()->isReadOnly()) s.readOnly = true;
        if (Field()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    // The text interface: the field's text, caret and one selection.
    QString text(int startOffset, int endOffset) const override {
        // Offsets are half-open: 1 to 3 of "12345" gives mid(1, 2), "23". A hidden field gives
        // nothing here, which characterRect relies on too.
        if (startOffset > endOffset || Hidden()) return {};
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        // A hidden field is answered before the base class looks for word or line boundaries.
        if (Hidden()) return Nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (Hidden()) return Nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (Hidden()) return Nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    // The selection's start and end; the start of none is the field's −1.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // Any index but 0 leaves both offsets at 0, while index 0 with nothing selected gives −1
        // for both, the selected text being empty.
        if (selectionIndex != 0) return;
        *startOffset = Field()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
    }
    // The field holds a single selection, so adding one replaces the one there.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // The field wants a start and a length: 2 to 5 becomes setSelection(2, 3). An end before
        // the start gives a negative length, which selects leftwards.
        if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
    }
    // A character's box on the screen, as Qt's own line edit gives it: the
    // text's advance to it from the field's left edge, at the top text
    // margin (whatever the alignment, the frame and the scrolling).
    QRect characterRect(int offset) const override {
        // Past the end, or in a hidden field, there is no character and the box is empty.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) return {};
        const QFontMetrics metrics(Field()->font());
        // The text before the character is measured as a whole and in fractions, then cut to a
        // whole pixel: 20.7 becomes 20, and offset 0 gives 0.
        const int x = static_cast<int>(QFontMetricsF(Field()->font()).horizontalAdvance(Field()->text().left(offset)));
        const QRect box(x, Field()->textMargins().top(), metrics.horizontalAdvance(character), metrics.height());
        return QRect(Field()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The field keeps its caret in view, so scrolling is done by moving the caret; it ends at
        // startIndex, and a standing selection is dropped.
        Field()->setCursorPosition(endIndex);
        Field()->setCursorPosition(startIndex);
    }
    // A line edit's text has no attributes.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The editable text interface: each edit replaces the field's text.
    void deleteText(int startOffset, int endOffset) override {
        // Offsets 1 to 3 of "12345" remove two characters and leave "145". As in the other edits,
        // setText puts the caret at the end and clears the undo history.
        Field()->setText(Field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { Field()->setText(Field()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
    // A password's characters are not handed out.
    bool Hidden() const { return Field()->echoMode() != QLineEdit::Normal; }
    // In a password mode "1234" reads as "****", so the length is told but not the characters;
    // NoEcho tells neither.
    QString Shown(const QString& text) const {
        if (Field()->echoMode() == QLineEdit::Normal) return text;
        if (Field()->echoMode() == QLineEdit::NoEcho) return {};
        return QString(text.size(), QLatin1Char('*'));
    }
    static QString Nothing(int* startOffset, int* endOffset) {
        *startOffset = *endOffset = -1;
        return {};
    }
};

// Null declines the object: it is no line edit, or has no Explainer yet.
QAccessibleInterface* ExplainedFor(const QString&, QObject* object) {
    auto* field = qobject_cast<QLineEdit*>(object);
    if (!field || !Explainer::Of(field)) return nullptr;
    return new ExplainedLineEdit(field);
}

}  // namespace

void ExplainOnDemand(QLineEdit* field, OnDemandTexts texts) {
    Explainer* explainer = Explainer::Of(field);
    if (!explainer) {
        explainer = new Explainer(field);
        // Registered after the Explainer exists, since ExplainedFor declines a field without one,
        // and only once per field; later calls just replace the texts.
        UseOwnInterface<ExplainedLineEdit, &ExplainedFor>(field);
    }
    explainer->Set(std::move(texts));
    // The tooltip of an earlier press goes; the next is made when shown.
    if (!field->toolTip().isEmpty()) field->setToolTip({});
    QAccessibleEvent described(field, QAccessible::DescriptionChanged);
    // Sent last, because a listener may ask for the description at once and must get the new one.
    QAccessible::updateAccessibility(&described);
}

}  // namespace kalorin::toolkit
