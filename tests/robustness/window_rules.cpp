/*
 * Holds the calculator windows to what the core computes for the same texts. The table in
 * CalculatorRules drives the comparison: ExpectedOutcome works a press out from the texts alone,
 * and Pressed sets that beside what the window shows. Signal handlers and an application-wide
 * event filter gather picks, presses and error boxes as they happen; Check then goes over the
 * whole window set, returns the first break and takes a new baseline. Forms 3 to 7 must exist
 * before a WindowRules is built, with no row picked in their lists yet, because a pick is learnt
 * from the change signal alone.
 */
#include "window_rules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "calculators/unit22.h"
#include "calculators/unit23.h"
#include "shell/unit24.h"
#include "core/number/faults.h"
#include "core/physics/formula_solvers.h"
#include "core/physics/substances.h"
#include "core/number/number_text.h"
#include "reference/unit10.h"
#include "reference/unit11.h"
#include "reference/unit12.h"
#include "reference/unit13.h"
#include "reference/unit14.h"
#include "reference/unit15.h"
#include "reference/unit16.h"
#include "reference/unit17.h"
#include "reference/unit18.h"
#include "reference/unit19.h"
#include "reference/unit20.h"
#include "reference/unit21.h"
#include "reference/unit8.h"
#include "reference/unit9.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace kalorin::robustness {

using toolkit::TForm;

// The inputs stand in reading order, which settles whose fault is expected when several texts are
// bad. The solvers take the values by index, so a row's inputs and its lambda must change
// together: window 3 reads Edit4 first, yet passes Edit2, v[1], ahead of it to SolveMass. The
// lambdas capture nothing, since `solve` is a plain function pointer.
const std::vector<CalculatorRule>& CalculatorRules() {
    static const std::vector<CalculatorRule> rules{
        {3, {"Edit4", "Edit2", "Edit5"}, "Edit1", 17, 6, 17, true,
         [](std::int32_t c, const std::vector<double>& v) { return SolveMass(c, v[1], v[0], v[2]); }},
        {4, {"Edit1", "Edit4", "Edit5"}, "Edit2", 17, 6, 17, true,
         [](std::int32_t c, const std::vector<double>& v) { return SolveHeatQuantity(c, v[0], v[1], v[2]); }},
        {5, {"Edit1", "Edit2", "Edit4"}, "Edit5", 17, 2, 17, true,
         [](std::int32_t c, const std::vector<double>& v) { return SolveInitialTemperature(c, v[0], v[1], v[2]); }},
        {6, {"Edit1", "Edit2", "Edit4"}, "Edit5", 17, 2, 17, true,
         [](std::int32_t c, const std::vector<double>& v) { return SolveFinalTemperature(c, v[0], v[1], v[2]); }},
        {7, {"Edit2", "Edit3", "Edit4", "Edit5"}, "Edit1", 9, 2, 9, false,
         [](std::int32_t, const std::vector<double>& v) { return SolveSpecificHeat(v[0], v[1], v[2], v[3]); }},
    };
    return rules;
}

namespace {

// Passes the view's own length, as a string_view need not end in a NUL.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Reading, solving and formatting share one try, so a kalorin::Exception from any of them becomes
// the expected fault. The first throw ends the work: with two unreadable texts, only the earlier
// one gives the box its text. Other exception types go on to the caller.
Outcome ExpectedOutcome(const CalculatorRule& rule, const std::vector<QString>& texts, std::int32_t capacity) {
    Outcome outcome;
    try {
        std::vector<double> values;
        for (const QString& text : texts) {
            // Named so that the bytes outlive the view made from them. The size is passed along,
            // so a text with an embedded NUL is not cut short there.
            const QByteArray bytes = text.toUtf8();
            values.push_back(ReadNumber(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))).value);
        }
        const double value = rule.solve(capacity, values);
        if (rule.number == 7) {
            // An empty suggestion is not the same as none: window 7 with no row near must show a
            // blank name, while for the other windows the field stays unset and Pressed compares
            // nothing.
            const std::optional<int> row = SuggestSubstance(value);
            outcome.suggestion = row ? FromUtf8(Substances[static_cast<size_t>(*row)].Name) : QString();
        }
        outcome.result = FromUtf8(FormatFixed(value, rule.width, rule.decimals, rule.capacity));
    } catch (const kalorin::Exception& fault) {
        outcome.fault = true;
        outcome.boxText = toolkit::ErrorBoxText(QString::fromStdString(fault.Message()));
    }
    return outcome;
}

std::string Quoted(const QString& text) {
    std::string out = "\"";
    for (QChar ch : text.left(40)) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f) {
            // A tab has the code 9, which is "9" in base 16 and is padded to "09", so it is shown
            // as \x09.
            out += "\\x" + QByteArray::number(ch.unicode(), 16).rightJustified(2, '0').toStdString();
        } else {
            out += QString(ch).toStdString();
        }
    }
    out += "\"";
    if (text.size() > 40) out += "…(" + std::to_string(text.size()) + " characters)";
    return out;
}

// The read-only flag is put back as it was, since Check reports a result field that takes typing.
void WriteField(QLineEdit* field, const QString& text) {
    const bool readOnly = field->isReadOnly();
    field->setReadOnly(false);
    field->setText(text);
    field->setReadOnly(readOnly);
}

TForm* FormNumber(int number) {
    using namespace toolkit;
    using namespace calculators;
    using namespace reference;
    using namespace shell;
    // Built anew at each call, because the entries for windows 22 to 24 turn from null to a window
    // during the run. The null at index 0 lets the number serve as the index. A further window
    // needs both an entry here and a higher kLastForm; the bound alone would let the index run
    // past the array.
    TForm* const forms[] = {nullptr, Form1,  Form2,  Form3,  Form4,  Form5,  Form6,  Form7,  Form8,  Form9,  Form10,
                            Form11,  Form12, Form13, Form14, Form15, Form16, Form17, Form18, Form19, Form20, Form21,
                            Form22,  Form23, Form24};
    return number >= 1 && number <= kLastForm ? forms[number] : nullptr;
}

namespace {

std::string FormName(const CalculatorRule& rule) { return "Form" + std::to_string(rule.number); }

}  // namespace

// Works in two passes: every Window is stored first, then the signals are connected. The handlers
// keep an index into windows_ and look the entry up when they run.
WindowRules::WindowRules(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
    for (const CalculatorRule& rule : CalculatorRules()) {
        TForm* form = FormNumber(rule.number);
        Window window{&rule, form, form->findChild<QLineEdit*>(QString::fromLatin1(rule.result))};
        if (rule.hasList) {
            window.list = form->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
            window.capacityField = form->findChild<QLineEdit*>(QStringLiteral("Edit3"));
        }
        if (rule.number == 7) window.suggestion = form->findChild<toolkit::TLabel*>(QStringLiteral("Label9"));
        windows_.push_back(window);
    }
    for (size_t i = 0; i < windows_.size(); ++i) {
        Window& window = windows_[i];
        if (window.list) {
            window.pickedRow = -1;
            connect(window.list, &QComboBox::currentIndexChanged, this, [this, i](int row) {
                // A cleared selection reports row -1, which is passed over, so the last real pick
                // goes on setting the expected capacity.
                if (row >= 0) windows_[i].pickedRow = row;
            });
        }
        // Connected after the window's own handler: runs once the press is done.
        if (auto* calculate = window.form->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))) {
            connect(calculate, &QAbstractButton::clicked, this, [this, i] { Pressed(windows_[i]); });
        }
    }
    // Installed on the application, the filter sees an error box whichever window raises it.
    qApp->installEventFilter(this);
    Remember();
}

WindowRules::~WindowRules() { qApp->removeEventFilter(this); }

// Keeps the order of the rule's inputs, on which the solver's indices rest. A field that is not
// found counts as an empty text.
std::vector<QString> WindowRules::Inputs(const Window& window) const {
    std::vector<QString> texts;
    for (const char* name : window.rule->inputs) {
        const QLineEdit* field = window.form->findChild<QLineEdit*>(QString::fromLatin1(name));
        texts.push_back(field ? field->text() : QString());
    }
    return texts;
}

// Keeps the first break and drops later ones until Remember clears it, so the order of the checks
// decides which one is reported.
void WindowRules::Broken(std::string what) {
    if (!broken_) broken_ = std::move(what);
}

// Picked rows and the totals of boxes and presses are left alone: a pick outlasts the event that
// made it, and the totals cover the whole run.
void WindowRules::Remember() {
    for (Window& window : windows_) {
        window.resultBefore = window.result ? window.result->text() : QString();
        window.suggestionBefore = window.suggestion ? window.suggestion->text() : QString();
    }
    boxTexts_.clear();
    expectedBoxes_.clear();
    broken_.reset();
}

// Checks one finished press. By then a box raised by the window's handler has already been noted
// by eventFilter, so the expected text is only stored here and the two lists are compared in
// Check.
void WindowRules::Pressed(Window& window) {
    ++presses_;
    if (!window.result) return Broken(FormName(*window.rule) + " has no result field " + window.rule->result);
    const std::int32_t capacity =
        window.pickedRow >= 0 ? Substances[static_cast<size_t>(window.pickedRow)].HeatCapacity : 0;
    const Outcome expected = ExpectedOutcome(*window.rule, Inputs(window), capacity);
    const QString result = window.result->text();
    const std::string name = FormName(*window.rule);
    if (expected.fault) {
        expectedBoxes_.push_back(expected.boxText);
        // A faulting press must leave the earlier answer standing, so the result is held against
        // the text before the press and not against an empty one.
        if (result != window.resultBefore) {
            Broken(name + ": a press that faults changed the result from " + Quoted(window.resultBefore) + " to " +
                   Quoted(result));
        }
        if (window.suggestion && window.suggestion->text() != window.suggestionBefore) {
            Broken(name + ": a press that faults changed the suggested name");
        }
    } else {
        if (result != expected.result) {
            Broken(name + ": the press gave " + Quoted(result) + ", the core gives " + Quoted(expected.result));
        }
        if (window.suggestion && expected.suggestion && window.suggestion->text() != *expected.suggestion) {
            Broken(name + ": the press named " + Quoted(window.suggestion->text()) + ", the core names " +
                   Quoted(*expected.suggestion));
        }
    }
    // Makes this press the baseline even when it was wrong. If one press gives "5" and the next
    // one faults, the second must leave "5"; Check, too, does not take the change for one without
    // a press.
    window.resultBefore = result;
    if (window.suggestion) window.suggestionBefore = window.suggestion->text();
}

bool WindowRules::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            ++boxesTotal_;
            boxTexts_.push_back(box->text());
            // The box being shown is in the count itself, so one is normal and two means that
            // another was still up.
            int up = 0;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox*>(top) && top->isVisible()) ++up;
            }
            if (up > 1) Broken(std::to_string(up) + " error boxes are up at once");
            if (box->windowTitle() != toolkit::Application->Title()) {
                Broken("an error box has the caption " + Quoted(box->windowTitle()));
            }
            // Answered at the next turn of the event loop, not in the middle of the show event.
            // With the box as the timer's context, the call is dropped if the box is destroyed
            // first.
            QTimer::singleShot(0, box, [this, box] { answer_(box); });
        }
    }
    // The filter only watches; every event goes on to its receiver.
    return false;
}

// Judges everything since the last Remember, so it should be called when no error box is still
// waiting for its answer.
std::optional<std::string> WindowRules::Check() {
    if (toolkit::Application->Terminated()) Broken("the program is ending");
    // The 21 windows and the windows of first use once created, each exactly
    // once, and nothing else of their kind.
    const auto& forms = toolkit::Application->Forms();
    // Starts from the 21 windows made at start-up and adds those of 22 to 24 that exist: with the
    // heat-exchange window alone created, 22 are expected.
    std::size_t count = 21;
    for (int n = 22; n <= kLastForm; ++n) count += FormNumber(n) ? 1 : 0;
    if (forms.size() != count) Broken(std::to_string(forms.size()) + " windows in the window set");
    for (int n = 1; n <= kLastForm; ++n) {
        TForm* form = FormNumber(n);
        if (!form) continue;
        // The size alone would miss one window listed twice while another is absent.
        if (std::count(forms.begin(), forms.end(), form) != 1) {
            Broken("Form" + std::to_string(n) + " is not in the window set exactly once");
        }
    }
    int topForms = 0;
    int boxesUp = 0;
    // Hidden windows are in this list as well, so a stray form that the window set does not hold
    // still shows up in the count.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (dynamic_cast<TForm*>(top)) ++topForms;
        if (qobject_cast<QMessageBox*>(top) && top->isVisible()) ++boxesUp;
    }
    if (topForms != static_cast<int>(count)) Broken(std::to_string(topForms) + " windows exist");
    if (boxesUp != 0) Broken(std::to_string(boxesUp) + " error boxes are still up");
    if (!FormNumber(1)->isVisible()) Broken("the main window is not visible");

    for (const Window& window : windows_) {
        const std::string name = FormName(*window.rule);
        if (!window.result) {
            Broken(name + " has no result field " + window.rule->result);
            continue;
        }
        if (!window.result->isReadOnly()) Broken(name + ": the result field takes typing");
        // A result changes only by a press, and a press was checked when it
        // happened; any other change is a fault. A problem brought in by its
        // code empties the result field, which shows no answer then.
        if (window.result->text() != window.resultBefore && !window.result->text().isEmpty()) {
            Broken(name + ": the result changed without a press, from " + Quoted(window.resultBefore) + " to " +
                   Quoted(window.result->text()));
        }
        // Unlike the result, the suggested name has no exception for a field that was emptied.
        if (window.suggestion && window.suggestion->text() != window.suggestionBefore) {
            Broken(name + ": the suggested name changed without a press");
        }
        if (window.rule->hasList) {
            if (!window.list || !window.capacityField) {
                Broken(name + " has no substance list or capacity field");
                continue;
            }
            // Before the first pick the capacity field must be empty, although Pressed gives the
            // solver 0 in that case.
            const QString capacity =
                window.pickedRow < 0
                    ? QString()
                    : QString::number(Substances[static_cast<size_t>(window.pickedRow)].HeatCapacity);
            if (window.capacityField->text() != capacity) {
                Broken(name + ": the capacity field shows " + Quoted(window.capacityField->text()) +
                       ", the last picked row has " + Quoted(capacity));
            }
        }
    }
    // Every error box comes from a press that faults, with that fault's text.
    if (boxTexts_ != expectedBoxes_) {
        // Reached when the number, the order or any text of the boxes differs, so a second box for
        // one fault is a break too.
        std::string shown, expected;
        for (const QString& text : boxTexts_) shown += Quoted(text) + " ";
        for (const QString& text : expectedBoxes_) expected += Quoted(text) + " ";
        Broken("error boxes shown: [ " + shown + "], the presses' faults: [ " + expected + "]");
    }
    // Copied out first, because Remember clears broken_.
    std::optional<std::string> result = broken_;
    Remember();
    return result;
}

}  // namespace kalorin::robustness
