/*
 * Drives the calculator windows with random clicks, keys, texts, pastes, menu choices and wheel
 * turns until a window rule breaks or the event or time limit is reached. Run repeats one cycle:
 * Step performs one event and returns its description, pending Qt events are processed, then
 * WindowRules checks the windows. Step picks a visible window and a kind of action, and takes its
 * texts from RandomText and LongText. Message boxes reach AnswerBox through the callback that Run
 * hands to WindowRules; the answers collect in boxAnswers_ and join the log line of the event.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "window_rules.h"

namespace kalorin::robustness {

using toolkit::TForm;

namespace {

// Searches the forms by pointer and gives 0 when none matches.
int NumberOf(const TForm* form) {
    for (int n = 1; n <= kLastForm; ++n) {
        // The null test matters because FormNumber can give null: without it, a null form would
        // match the first number that has no window.
        if (form && FormNumber(n) == form) return n;
    }
    return 0;
}

// A widget whose top-level window is not a TForm fails the cast and is logged under Form0; a
// widget without an object name leaves nothing after the dot.
std::string NameOf(const QWidget* widget) {
    const TForm* form = dynamic_cast<const TForm*>(widget->window());
    return "Form" + std::to_string(NumberOf(form)) + "." + widget->objectName().toStdString();
}

// The controls of a window as its table built them.
std::vector<QWidget*> ControlsOf(TForm* form) {
    // The pattern is anchored at both ends, so children that Qt creates inside a control, such as
    // the line edit of an editable list, are not picked as controls of their own.
    static const QRegularExpression controlName(
        QStringLiteral("^(Label|Edit|Image|SpeedButton|RadioButton|ComboBox|Panel)[0-9]+$"));
    std::vector<QWidget*> controls;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (!controlName.match(widget->objectName()).hasMatch() || !widget->isVisible()) continue;
        // The main window's exit button ends the program; the monkey never ends it.
        if (form == FormNumber(1) && widget->objectName() == QLatin1String("SpeedButton1")) continue;
        controls.push_back(widget);
    }
    return controls;
}

// Where keys go in a window: the control that has its focus.
QWidget* KeyTarget(TForm* form) {
    // The form itself is the fallback, so callers get a widget to send keys to even when nothing
    // in the window has the focus.
    QWidget* focus = form->focusWidget();
    return focus && form->isAncestorOf(focus) ? focus : form;
}

// The name goes into the event log, so it has to describe the key together with its modifiers.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// F4 and Alt+Down open a drop-down list in Qt, which is one reason why Step looks for open lists
// at its end. The paste keys insert whatever an earlier event left on the clipboard.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys{
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},           {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},           {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},               {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},       {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},             {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},       {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},         {Qt::Key_F4, Qt::NoModifier, "F4"},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},      {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},       {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},       {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},       {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    };
    return keys;
}

// Characters a pupil might type, one by one.
const QString kDigits = QStringLiteral("0123456789");
const QString kNumberSigns = QStringLiteral("+-.eE");
const QString kLatin = QStringLiteral("abcdefxyzABCDEFXYZ,;/*");
const QString kCyrillic = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
// Space, tab, no-break space and em space: the last two look blank but are not ASCII.
const QString kBlanks = QStringLiteral(" \t\u00a0\u2003");

}  // namespace

// The seed fixes the sequence of numbers that Below draws. An extra or missing draw shifts the
// choices that follow, so a change to the order of draws changes what a known seed does.
Monkey::Monkey(MonkeyOptions options) : options_(options), random_(options.seed) {}

// Gives a number from 0 to n - 1, so Below(10) gives 0 to 9. For n of 1 or less it returns 0
// without drawing, which avoids a division by zero for a control of zero width or height.
int Monkey::Below(int n) {
    if (n <= 1) return 0;
    return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

QString Monkey::RandomText() {
    QString text;
    // Three of the nine values lead to the number case, so about a third of the texts are numbers.
    switch (Below(9)) {
        case 0:
        case 1:
        case 2: {  // a number, mostly well formed
            if (Chance(30)) text += Chance(50) ? u'-' : u'+';
            // The loop counts down to 0 inclusive, so a draw of 0 to 7 gives 1 to 8 digits. The
            // fraction's loop below stops above 0 and can add no digit, which leaves a text such
            // as "12.".
            for (int i = Below(8); i >= 0; --i) text += kDigits.at(Below(10));
            if (Chance(50)) {
                text += u'.';
                for (int i = Below(6); i > 0; --i) text += kDigits.at(Below(10));
            }
            if (Chance(25)) {
                text += Chance(50) ? u'e' : u'E';
                if (Chance(50)) text += Chance(50) ? u'-' : u'+';
                // A double can hold 1e300 but not 1e400, so the list reaches both sides of that
                // limit. The empty entry leaves the exponent unfinished, as in "7e" or "7e-".
                const QStringList exponents{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("300"),
                                            QStringLiteral("400"), QStringLiteral("9999"), QString()};
                text += exponents.at(Below(static_cast<int>(exponents.size())));
            }
            break;
        }
        case 3:  // a substance's name or its beginning
            // The list has ten entries to match Below(10); a name added here stays undrawn until
            // that number grows too.
            text = QStringLiteral("Бетон,Вода,Свинец,Бензин,Железо,бе,Б,С,в,Лёд").split(u',').at(Below(10));
            break;
        case 4:
            for (int i = Below(6); i >= 0; --i) text += kCyrillic.at(Below(static_cast<int>(kCyrillic.size())));
            break;
        case 5:
            for (int i = Below(6); i >= 0; --i) text += kLatin.at(Below(static_cast<int>(kLatin.size())));
            break;
        case 6:
            for (int i = Below(4); i >= 0; --i) text += kBlanks.at(Below(static_cast<int>(kBlanks.size())));
            text += kDigits.at(Below(10));
            break;
        case 7:  // signs and exponents out of place
            for (int i = Below(6); i >= 0; --i) {
                const QString pool = kDigits + kNumberSigns;
                text += pool.at(Below(static_cast<int>(pool.size())));
            }
            break;
        default:  // control characters and NULs inside a number
            text = kDigits.at(Below(10));
            // One to three characters with codes 0 to 31 go between two digits, so the text is 3
            // to 5 characters long. QString keeps its own length, so a NUL does not cut it short.
            for (int i = Below(3); i >= 0; --i) text += QChar(static_cast<char16_t>(Below(32)));
            text += kDigits.at(Below(10));
            break;
    }
    return text;
}

// Half of the texts are one number of 10000 digits, the other half a mix that includes NULs.
QString Monkey::LongText() {
    QString text;
    text.reserve(10000);
    const bool digitsOnly = Chance(50);
    const QString pool = kDigits + kNumberSigns + kCyrillic + kBlanks + QChar(0);
    for (int i = 0; i < 10000; ++i) {
        text += digitsOnly ? kDigits.at(Below(10)) : pool.at(Below(static_cast<int>(pool.size())));
    }
    return text;
}

// Leaves alone a widget that is not a message box, and a box that is already hidden. If a box has
// no OK button, the first case clicks nothing and the box stays up; the zero timer at the end then
// tries again with a new draw. The box is the timer's context object, so a pending retry is
// dropped if the box is destroyed first.
void Monkey::AnswerBox(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (!box || !box->isVisible()) return;
    switch (Below(4)) {
        case 0:
            boxAnswers_.push_back("box answered with OK");
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            boxAnswers_.push_back("box answered with Return");
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 2:
            boxAnswers_.push_back("box answered with Escape");
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            boxAnswers_.push_back("box closed by its close box");
            box->close();
            break;
    }
    // Whatever the answer did, the box must not stay: a box still up is a finding.
    if (box->isVisible()) QTimer::singleShot(0, box, [this, box] { AnswerBox(box); });
}

// Has to run before the text is sent, because the text replaces the selection made here. The note
// is appended to done, so the log keeps the order of the keys.
void Monkey::SelectAllBeforeLongText(QWidget* target, bool isLong, std::string& done) {
    // A long text mostly replaces what the field holds, so that fields stay
    // within some hundred thousand characters over a long run.
    if (!isLong || !Chance(90)) return;
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    done += "key Ctrl+A, ";
}

std::string Monkey::Click(QWidget* control) {
    // The point lies inside the control: for a width of 80, x runs from 0 to 79.
    const QPoint at(Below(control->width()), Below(control->height()));
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
    return "click " + NameOf(control) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
}

std::string Monkey::Step() {
    // The windows a pupil can reach: the visible ones, the calculators (and
    // the heat-exchange window, once opened) more often.
    std::vector<TForm*> reachable;
    for (int n = 1; n <= kLastForm; ++n) {
        TForm* form = FormNumber(n);
        if (!form || !form->isVisible()) continue;
        // A form is entered once per unit of weight, so a plain Pick becomes a weighted one. With
        // Form1 and Form3 visible the list has 13 entries, and 12 of them are Form3.
        const int weight = (n >= 3 && n <= 7) || n == 22 ? 12 : n == 2 ? 4 : 1;
        for (int i = 0; i < weight; ++i) reachable.push_back(form);
    }
    // Needs at least one visible window, since the form is used below without a null test.
    TForm* form = Pick(reachable);
    const std::string window = "Form" + std::to_string(NumberOf(form));
    // A pupil works in the window in front.
    form->activateWindow();

    std::string done;
    // One draw selects the action by bands: 34 to 45 is a key, for example, so its chance is 12 in
    // 100. Moving one limit changes the share of the band after it as well.
    const int kind = Below(100);
    const std::vector<QWidget*> controls = ControlsOf(form);
    std::vector<QWidget*> texts;  // the controls that take typing
    for (QWidget* control : controls) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) texts.push_back(control);
    }
    // Before typing or pasting, a pupil mostly clicks into a field first.
    const auto clickIntoAField = [&] {
        // In the remaining cases the text goes to whatever has the focus, which may be a button or
        // the form.
        if (texts.empty() || !Chance(70)) return;
        QWidget* field = Pick(texts);
        done += Click(field) + ", ";
    };
    // The button a pupil presses most in a window: calculate in the
    // calculators, continue in the main window.
    const int number = NumberOf(form);
    auto* calculate = number >= 3 && number <= 7 ? form->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))
                      : number == 1             ? form->findChild<QAbstractButton*>(QStringLiteral("SpeedButton2"))
                                                : nullptr;
    std::vector<QWidget*> radios;
    for (QWidget* control : controls) {
        if (control->objectName().startsWith(QLatin1String("RadioButton"))) radios.push_back(control);
    }
    // This comes before the bands, so a window with radio buttons spends 40 percent of its events
    // on them and the shares of the bands apply to the rest.
    if (!radios.empty() && Chance(40)) {
        // In the question window the choice is what a pupil mostly clicks.
        QWidget* radio = Pick(radios);
        done = Click(radio);
    } else if (kind < 20 && !controls.empty()) {
        QWidget* control = Pick(controls);
        done = Click(control);
    } else if (kind < 24) {
        QWidget* client = form->Client();
        const QPoint at(Below(client->width()), Below(client->height()));
        // childAt gives null over bare background, and the client area then takes the click
        // itself.
        QWidget* hit = client->childAt(at);
        QWidget* target = hit ? hit : client;
        // ControlsOf leaves out the exit button, but a random point can still land on it, so the
        // same exception is needed here.
        if (form == FormNumber(1) && target->objectName() == QLatin1String("SpeedButton1")) target = client;
        // The point is converted to the target's own coordinates: client point 120,45 on a child
        // placed at 100,40 becomes 20,5.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(client, at));
        done = "click " + window + " client at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    } else if (kind < 34 && calculate) {
        done = Click(calculate);
    } else if (kind < 34) {
        // Draws a whole new event, window included, when this window has no such button. The inner
        // call's text is returned, so the log still gets one line for the event.
        return Step();
    } else if (kind < 46) {
        const Key& key = Pick(Keys());
        QWidget* target = KeyTarget(form);
        QTest::keyClick(target, key.key, key.modifiers);
        done = std::string("key ") + key.name + " to " + NameOf(target);
    } else if (kind < 64) {
        clickIntoAField();
        const QString text = RandomText();
        // Looked up after the click, because the click may have moved the focus. The target then
        // stays the same for the whole text, even if a character moves the focus elsewhere.
        QWidget* target = KeyTarget(form);
        for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        done += "type " + Quoted(text) + " into " + NameOf(target);
    } else if (kind < 68) {
        // Text committed at once, as an input method does.
        const bool isLong = Chance(50);
        const QString text = isLong ? LongText() : RandomText();
        QWidget* target = KeyTarget(form);
        SelectAllBeforeLongText(target, isLong, done);
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
        done += "commit " + Quoted(text) + " into " + NameOf(target);
    } else if (kind < 76) {
        clickIntoAField();
        QWidget* target = KeyTarget(form);
        // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
        auto* data = new QMimeData;
        if (Chance(25)) {
            // Bytes that are not UTF-8.
            QByteArray bytes = RandomText().toUtf8();
            // The position runs from 0 to the size inclusive, so the bytes can land at either end
            // or in the middle: "12" with a position of 1 becomes 31 ff fe 32 in hex.
            bytes.insert(Below(static_cast<int>(bytes.size()) + 1), Chance(50) ? "\xff\xfe" : "\xc3\x28\x80");
            data->setData(QStringLiteral("text/plain"), bytes);
            // Forty hex digits show the first 20 bytes.
            done += "paste bytes " + bytes.toHex().left(40).toStdString();
        } else {
            const bool isLong = Chance(20);
            const QString text = isLong ? LongText() : RandomText();
            SelectAllBeforeLongText(target, isLong, done);
            data->setText(text);
            done += "paste " + Quoted(text);
        }
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        done += " into " + NameOf(target);
    } else if (kind < 84) {
        // A pick in a list: opened, moved in, then taken or given up.
        std::vector<QComboBox*> lists;
        for (QWidget* control : controls) {
            if (auto* list = qobject_cast<QComboBox*>(control)) lists.push_back(list);
        }
        if (lists.empty()) return Step();
        QComboBox* list = Pick(lists);
        list->showPopup();
        QAbstractItemView* view = list->view();
        const int moves = Below(6);
        for (int i = 0; i < moves; ++i) QTest::keyClick(view, Chance(75) ? Qt::Key_Down : Qt::Key_Up);
        const bool take = Chance(80);
        // With no moves, Return takes the row that was current when the list opened.
        QTest::keyClick(view, take ? Qt::Key_Return : Qt::Key_Escape);
        done = "open " + NameOf(list) + ", " + std::to_string(moves) + " moves, " + (take ? "take" : "give up");
    } else if (kind < 88) {
        // A menu choice of the main window (all but the one that ends the program).
        std::vector<QAction*> items;
        for (QAction* action : FormNumber(1)->findChildren<QAction*>()) {
            // Actions that open a submenu are skipped, as they are not choices themselves. The
            // items come from the main window whichever window was picked, so the log line may
            // start with another form's number.
            if (action->objectName().startsWith(u'N') && !action->menu() && action->objectName() != QLatin1String("N6"))
                items.push_back(action);
        }
        if (items.empty()) return Step();
        QAction* item = Pick(items);
        QMenu* menu = nullptr;
        for (QObject* holder : item->associatedObjects()) {
            if (auto* m = qobject_cast<QMenu*>(holder)) menu = m;
        }
        QMenuBar* bar = FormNumber(1)->MenuBar();
        if (menu && bar && Chance(50)) {
            // Through the menu bar: the menu opened by a click, then the item clicked.
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
            // The item has a place to click only once its menu is on screen.
            if (menu->isVisible()) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
            }
            done = "menu bar ";
        } else {
            item->trigger();
            done = "menu ";
        }
        done += item->objectName().toStdString() + " " + item->text().toStdString();
        // An open popup takes mouse and key input, so one left behind could catch the events of
        // later steps.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            done += ", a menu left open closed";
        }
    } else if (kind < 93) {
        // The main window is not closed here, as it is the one that leads to the others.
        if (form == FormNumber(1)) return Step();
        form->close();
        done = "close " + window;
    } else {
        if (controls.empty()) return Step();
        QWidget* control = Pick(controls);
        const QPoint at(Below(control->width()), Below(control->height()));
        // An angle delta of 120 is one notch of a common wheel; the sign gives the direction.
        QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, Chance(50) ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
        done = "wheel on " + NameOf(control);
    }
    // A list left open by a click or a key is taken or given up at once.
    for (QComboBox* list : form->findChildren<QComboBox*>()) {
        if (list->view()->isVisible()) {
            const bool take = Chance(50);
            QTest::keyClick(list->view(), take ? Qt::Key_Return : Qt::Key_Escape);
            if (list->view()->isVisible()) list->hidePopup();
            done += take ? ", list taken" : ", list given up";
        }
    }
    return window + ": " + done;
}

MonkeyReport Monkey::Run() {
    MonkeyReport report;
    WindowRules rules([this](QWidget* box) { AnswerBox(box); });
    QElapsedTimer clock;
    clock.start();
    // Lets pending events finish first, so that the rules start from settled windows.
    QApplication::processEvents();
    rules.Remember();
    // The time is tested between events, so a slow event can run past the limit.
    while (report.events < options_.events && clock.elapsed() < options_.seconds * 1000) {
        // Cleared before the event, because boxes may be answered while Step is still running as
        // well as during processEvents.
        boxAnswers_.clear();
        std::string event = Step();
        QApplication::processEvents();
        for (const std::string& answer : boxAnswers_) event += "; " + answer;
        // Numbers start at 1, so the count is raised after the line is written. When a rule
        // breaks, the last line of the log is the event that came just before the finding.
        report.log.push_back("#" + std::to_string(report.events + 1) + " " + event);
        ++report.events;
        if (auto broken = rules.Check()) {
            report.finding = *broken;
            break;
        }
        if (report.events % 5000 == 0) {
            std::printf("monkey: seed %llu: %ld events so far, %.0f s\n", static_cast<unsigned long long>(options_.seed),
                        report.events, static_cast<double>(clock.elapsed()) / 1000.0);
            // Flushed at once, so that the progress shows even when the output is buffered.
            std::fflush(stdout);
        }
    }
    // Reached after a finding as well as after a full run, so the totals are filled in either way.
    report.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    report.presses = rules.Presses();
    report.boxes = rules.Boxes();
    return report;
}

}  // namespace kalorin::robustness
