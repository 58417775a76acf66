// What the calculator tests share: the five windows by name, their fields by
// the quantity they carry (their accessible names), a pick in the substance
// list as a click in the opened list gives it, a press of the calculate
// button, a picture of every text a window shows, and a reset to the state
// of start-up so that each test stands alone.
#pragma once

#include <QAccessible>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "said_line_for_line.h"

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "toolkit/application.h"

namespace calculator_test {

using namespace kalorin::toolkit;

using namespace kalorin::calculators;

inline TCalculatorForm* Window(const QString& name) {
    if (name == "Form3") return Form3;
    if (name == "Form4") return Form4;
    if (name == "Form5") return Form5;
    if (name == "Form6") return Form6;
    if (name == "Form7") return Form7;
    return nullptr;
}

inline TSubstanceForm* SubstanceWindow(const QString& name) { return dynamic_cast<TSubstanceForm*>(Window(name)); }

inline const QStringList& CalculatorNames() {
    static const QStringList names{"Form3", "Form4", "Form5", "Form6", "Form7"};
    return names;
}

// The window's own edit fields (not the text part of its list).
inline std::vector<TEdit*> Edits(TCalculatorForm* form) {
    std::vector<TEdit*> edits;
    for (QLineEdit* line : form->findChildren<QLineEdit*>()) {
        if (auto* edit = dynamic_cast<TEdit*>(line)) edits.push_back(edit);
    }
    return edits;
}

// The edit field that carries a quantity ("Q", "m", "t1", "t2", "c").
inline TEdit* Field(TCalculatorForm* form, const QString& quantity) {
    TEdit* found = nullptr;
    for (TEdit* edit : Edits(form)) {
        if (FieldSymbol(edit) == quantity) {
            if (found) qFatal("two fields carry %s", qPrintable(quantity));
            found = edit;
        }
    }
    if (!found) qFatal("%s has no field for %s", qPrintable(form->objectName()), qPrintable(quantity));
    return found;
}

// Fills input fields from "m=2; t1=20; t2=100".
inline void Type(TCalculatorForm* form, const QString& values) {
    for (const QString& pair : values.split(';', Qt::SkipEmptyParts)) {
        const QString quantity = pair.section('=', 0, 0).trimmed();
        Field(form, quantity)->SetText(pair.section('=', 1).trimmed());
    }
}

// Picks a row of the list as a click in the opened list does.
inline void Pick(TSubstanceForm* form, const QString& name) {
    const int row = form->ComboBox1->findText(name);
    if (row < 0) qFatal("no row %s", qPrintable(name));
    form->ComboBox1->setCurrentIndex(row);
    emit form->ComboBox1->activated(row);
}


// Every text the window shows that a press or a pick may change, and the
// capacity it holds.
inline QStringList Shown(TCalculatorForm* form) {
    QStringList texts;
    for (TEdit* edit : Edits(form)) texts << edit->objectName() + ":" + edit->text();
    if (auto* substance = dynamic_cast<TSubstanceForm*>(form)) {
        texts << "list:" + substance->ComboBox1->currentText()
              << "row:" + QString::number(substance->ComboBox1->currentIndex())
              << "capacity:" + QString::number(substance->SelectedCapacity);
    }
    if (form == Form7) texts << "name:" + Form7->Label9->text();
    return texts;
}

// The calculator windows as at start-up: hidden, empty, nothing picked.
inline void ResetCalculators() {
    for (const QString& name : CalculatorNames()) {
        TCalculatorForm* form = Window(name);
        form->hide();
        for (TEdit* edit : Edits(form)) edit->SetText(QString());
        if (TSubstanceForm* substance = SubstanceWindow(name)) {
            substance->ComboBox1->setCurrentIndex(-1);
            substance->ComboBox1->setEditText(QString());
            substance->SelectedCapacity = 0;
            substance->SelectedRow = -1;
        }
    }
    Form7->Label9->SetText(QString());
}

// Collects what the error box would show, while it lives.
class ErrorBoxes {
public:
    ErrorBoxes() {
        ++Live();
        Application->SetErrorBoxPresenter([this](const QString&, const QString& text) { texts_ << text; });
    }
    ~ErrorBoxes() {
        Application->SetErrorBoxPresenter(nullptr);
        --Live();
    }
    ErrorBoxes(const ErrorBoxes&) = delete;
    ErrorBoxes& operator=(const ErrorBoxes&) = delete;
    const QStringList& Texts() const { return texts_; }
    // How many stand-ins are up.
    static int& Live() {
        static int live = 0;
        return live;
    }

private:
    QStringList texts_;
};

// Presses the calculate button. A test expecting no error box may forget the
// stand-in: then a fault would wait on a real modal box until the test's time
// runs out. Such a press gets a stand-in of its own, and any box it would
// have shown fails the test at once, with the box's text.
inline void Calculate(TCalculatorForm* form) {
    if (ErrorBoxes::Live() > 0) {
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        return;
    }
    const ErrorBoxes guard;
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    if (!guard.Texts().isEmpty()) {
        QTest::qFail(qPrintable(QString("calculate in %1 raised the error box: %2")
                                    .arg(form->windowTitle(), guard.Texts().join("; "))),
                     __FILE__, __LINE__);
    }
}

// Waits up to a second for `done`.
inline bool Within(const std::function<bool()>& done) { return QTest::qWaitFor(done, 1000); }

// A calculator shown as the active window, with the keyboard in `field`
// as after a click into it. (The offscreen platform keeps a hidden window as
// its focus window, and a window shown again then gets no activation from
// it: the activation is set here when it does not come.)
inline bool ShowWithFocusIn(TCalculatorForm* form, QWidget* field) {
    form->Show();
    if (!QTest::qWaitForWindowExposed(form)) return false;
    if (!Within([form] { return QApplication::activeWindow() == form; })) QApplication::setActiveWindow(form);
    field->setFocus();
    return Within([field] { return QApplication::focusWidget() == field; });
}

// What a screen reader is handed as a control's description (made when
// asked for, as the result field's worked solution is).
inline QString DescriptionHeard(QWidget* control) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
    return heard ? heard->text(QAccessible::Description) : QString();
}

// The tooltip a control shows when the pointer rests on it (made then, as
// the result field's worked solution is).
inline QString TipShown(QWidget* control) {
    const QPoint inside(control->width() / 2, control->height() / 2);
    QHelpEvent rest(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &rest);
    return control->toolTip();
}

// A line as a failure shows it: the no-break space that groups digits as "~",
// as the expected solutions write it.
inline QString Readable(QString line) { return line.replace(QChar(0x00A0), '~'); }

// Where two texts (solutions, verdicts) part, as readable text: the number
// of the first line that differs and both versions of it; empty when they
// are the same.
inline QString FirstDifference(const QString& actual, const QString& expected) {
    if (actual == expected) return {};
    const QStringList got = actual.split('\n');
    const QStringList wanted = expected.split('\n');
    for (qsizetype i = 0; i < std::max(got.size(), wanted.size()); ++i) {
        const QString a = i < got.size() ? Readable(got[i]) : "(the solution has ended)";
        const QString e = i < wanted.size() ? Readable(wanted[i]) : "(the solution has ended)";
        if (a != e) {
            // The whole solution goes straight to the error stream: a test
            // message is cut at a thousand bytes.
            std::fprintf(stderr, "the whole actual solution:\n%s\n", qPrintable(Readable(actual)));
            return QString("the texts differ from line %1 on:\n   actual: %2\n expected: %3")
                .arg(i + 1)
                .arg(a, e);
        }
    }
    return "the texts differ in a way no line shows";
}

// Compares two texts line by line and prints the first line that differs.
#define COMPARE_SOLUTION(actual, expected)                                  \
    do {                                                                    \
        const QString difference = FirstDifference((actual), (expected));   \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));             \
    } while (false)

// The same for any two texts: a field's, a label's, a verdict.
#define COMPARE_TEXT(actual, expected) COMPARE_SOLUTION(actual, expected)

}  // namespace calculator_test
