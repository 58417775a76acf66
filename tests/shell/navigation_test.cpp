// Navigation between the windows: the navigation table row by row, the show
// and close rules, the radio buttons of the question window, and the error
// box for a fault that escapes a handler.
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "core/number/faults.h"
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
#include "shell_test_main.h"
#include "toolkit/builder.h"

using namespace kalorin::toolkit;

using namespace kalorin::calculators;

using namespace kalorin::reference;

using namespace kalorin::shell;

// A window whose button handler fails half-way, as a calculation does on a
// division by zero.
class TFaultyForm : public TForm {
public:
    TFaultyForm();
    TSpeedButton* SpeedButton1 = nullptr;
    int stepsDone = 0;
    TObject* sender = nullptr;
    void SpeedButton1Click(TObject* Sender) {
        sender = Sender;
        stepsDone = 1;
        throw kalorin::EZeroDivide();
        stepsDone = 2;
    }
};

namespace {
const WindowProperties kFaultyWindow{.caption = "Faulty", .clientSize = {200, 100}};
const Control<TFaultyForm> kFaultyControls[] = {
    {.name = "SpeedButton1", .field = &TFaultyForm::SpeedButton1, .box = {10, 10, 89, 33},
     .picture = Picture::Calculate, .handler = &TFaultyForm::SpeedButton1Click},
};
TFaultyForm* FaultyForm = nullptr;

// An object whose event handling fails outside the guard of any handler.
class FailingReceiver : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw kalorin::EOverflow();
        return QObject::event(e);
    }
};

// How long a check waits for the window system. Offscreen it answers within
// a turn or two of the event loop, so a wait that runs out is a failed check,
// and each failing row of a table costs only this much. (Qt's QTRY macros
// are not used: a failing one waits twice its time again for a diagnosis.)
constexpr int kWaitMs = 1000;

// Waits until `condition` holds, at most kWaitMs; whether it does.
template <class Condition>
bool Soon(Condition condition) {
    return QTest::qWaitFor(condition, kWaitMs);
}

// A check that waits at most kWaitMs for its condition, and says what failed.
#define VERIFY_SOON(condition, what)                                     \
    QVERIFY2(Soon([&] { return bool(condition); }),                      \
             qPrintable(QString("%1 (not within %2 ms)").arg(what).arg(kWaitMs)))

// A comparison that waits at most kWaitMs for its values to agree.
#define COMPARE_SOON(actual, expected)                                   \
    do {                                                                 \
        static_cast<void>(Soon([&] { return (actual) == (expected); })); \
        QCOMPARE(actual, expected);                                      \
    } while (false)

// A window as a message names it: by its caption.
QString Named(const QWidget* window) {
    if (!window) return "no window";
    return QString("the window «%1»").arg(window->windowTitle());
}

// Waits until `window` is the active window: at most kWaitMs, and not at all
// while it is hidden, since a hidden window never becomes active. Empty when
// it is; otherwise what went wrong.
QString NotActive(const QWidget* window) {
    static_cast<void>(QTest::qWaitFor(
        [window] { return QApplication::activeWindow() == window || !window->isVisible(); }, kWaitMs));
    if (QApplication::activeWindow() == window) return {};
    return QString("%1 is not the active window (%2 is): %3")
        .arg(Named(window), Named(QApplication::activeWindow()),
             window->isVisible() ? QString("not activated within %1 ms").arg(kWaitMs) : QString("it is hidden"));
}

// Waits until `window` is exposed: at most kWaitMs, and not at all while it
// is hidden.
QString NotExposed(QWidget* window) {
    if (!window->isVisible()) return Named(window) + " is hidden";
    if (QTest::qWaitForWindowExposed(window, kWaitMs)) return {};
    return QString("%1 not exposed within %2 ms").arg(Named(window)).arg(kWaitMs);
}

#define VERIFY_ACTIVE(window)                                       \
    do {                                                            \
        const QString failure = NotActive(window);                  \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));           \
    } while (false)

#define VERIFY_EXPOSED(window)                                      \
    do {                                                            \
        const QString failure = NotExposed(window);                 \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));           \
    } while (false)

TForm* FormByName(const QString& name) {
    TForm* const forms[] = {nullptr, Form1,  Form2,  Form3,  Form4,  Form5,  Form6,  Form7,  Form8,  Form9,  Form10,
                            Form11,  Form12, Form13, Form14, Form15, Form16, Form17, Form18, Form19, Form20, Form21};
    return forms[name.mid(4).toInt()];
}

void HideAllButTheMainWindow() {
    for (TForm* form : Application->Forms()) {
        if (!form->IsMainForm()) form->hide();
    }
}

// Clears the choice of the question window. An exclusive button cannot be
// unchecked, so each is made non-exclusive for the moment and then given its
// own setting back: the helper repairs nothing that a check should see.
void ClearRadioButtons() {
    for (TRadioButton* radio : Form2->findChildren<TRadioButton*>()) {
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(exclusive);
    }
}

// Calls back when the watched window hides.
class OnHide : public QObject {
public:
    explicit OnHide(std::function<void()> callback) : callback_(std::move(callback)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) callback_();
        return false;
    }

private:
    std::function<void()> callback_;
};

// Counts the requests to bring a window to the front while it lives:
// QWidget::raise sends the window a ZOrderChange event on every platform,
// offscreen too, where no window manager stacks anything.
class RaiseCounter : public QObject {
public:
    explicit RaiseCounter(QWidget* window) : window_(window) { window_->installEventFilter(this); }
    ~RaiseCounter() override { window_->removeEventFilter(this); }
    int Count() const { return count_; }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange) ++count_;
        return false;
    }

private:
    QWidget* window_;
    int count_ = 0;
};

std::vector<TForm*> VisibleForms() {
    std::vector<TForm*> visible;
    for (TForm* form : Application->Forms()) {
        if (form->isVisible()) visible.push_back(form);
    }
    return visible;
}

}  // namespace

TFaultyForm::TFaultyForm() : TForm(kFaultyWindow) { Build(this, kFaultyControls); }

class Navigation : public QObject {
    Q_OBJECT

    std::vector<std::pair<QString, QString>> boxes_;

private slots:
    void initTestCase() {
        Application->SetErrorBoxPresenter(
            [this](const QString& caption, const QString& text) { boxes_.emplace_back(caption, text); });
        Form1->Show();
        VERIFY_EXPOSED(Form1);
    }

    void init() { boxes_.clear(); }

    // Radio rules first: they need the untouched question window.
    void theQuestionWindowStartsWithNoChoiceAndAnyChoiceOpensItsCalculator() {
        for (TRadioButton* radio : Form2->findChildren<TRadioButton*>()) QVERIFY(!radio->isChecked());
        Form1->SpeedButton2->click();
        QVERIFY(Form2->isVisible());
        QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form2->RadioButton1->isChecked());
    }

    void clickingTheSelectedRadioButtonAgainDoesNothing() {
        HideAllButTheMainWindow();
        ClearRadioButtons();
        Form2->Show();
        QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
        QVERIFY(Form3->isVisible());
        Form3->Close();
        Form1->SpeedButton2->click();
        QVERIFY(Form2->isVisible());
        QVERIFY2(Form2->RadioButton1->isChecked(), "the selection survives hiding");
        QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form3->isVisible());
        QVERIFY(Form2->RadioButton1->isChecked());
        // Another choice opens its calculator and becomes the selection.
        QTest::mouseClick(Form2->RadioButton2, Qt::LeftButton);
        QVERIFY(Form4->isVisible());
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form2->RadioButton2->isChecked());
        QVERIFY(!Form2->RadioButton1->isChecked());
    }

    void closingTheQuestionWindowByItsCloseBoxOpensNothingAndKeepsTheChoice() {
        HideAllButTheMainWindow();
        ClearRadioButtons();
        Form2->Show();
        QTest::mouseClick(Form2->RadioButton2, Qt::LeftButton);
        HideAllButTheMainWindow();
        Form2->Show();
        Form2->close();
        QVERIFY(!Form2->isVisible());
        QCOMPARE(VisibleForms(), std::vector<TForm*>{Form1});
        QVERIFY(Form2->RadioButton2->isChecked());
    }

    // Only the radio button's own box reacts, all of it; the symbol and name
    // labels beside it do not.
    void aChoiceReactsToItsWholeBoxAndNotToItsLabels_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("opens");
        QTest::newRow("radio box, top-left pixel") << "RadioButton1" << QPoint(0, 0) << true;
        QTest::newRow("radio box, bottom-right pixel") << "RadioButton1" << QPoint(16, 16) << true;
        QTest::newRow("radio box, right edge of the middle row") << "RadioButton5" << QPoint(16, 8) << true;
        QTest::newRow("radio box, centre") << "RadioButton3" << QPoint(8, 9) << true;
        QTest::newRow("symbol label m") << "Label3" << QPoint(5, 5) << false;
        QTest::newRow("name label of the mass") << "Label10" << QPoint(10, 10) << false;
        QTest::newRow("name label of the heat quantity") << "Label12" << QPoint(10, 10) << false;
    }
    void aChoiceReactsToItsWholeBoxAndNotToItsLabels() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        QFETCH(bool, opens);
        HideAllButTheMainWindow();
        ClearRadioButtons();
        Form2->Show();
        QWidget* widget = Form2->findChild<QWidget*>(target);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QCOMPARE(Form2->isVisible(), !opens);
        if (!opens) QCOMPARE(VisibleForms(), (std::vector<TForm*>{Form1, Form2}));
        bool anyChecked = false;
        for (TRadioButton* radio : Form2->findChildren<TRadioButton*>()) anyChecked |= radio->isChecked();
        QCOMPARE(anyChecked, opens);
    }

    // A hidden window hands the activation on to the visible window of the
    // program that was active before it.
    void closingTheActiveWindowActivatesAnotherVisibleWindow() {
        HideAllButTheMainWindow();
        Form1->Show();
        VERIFY_ACTIVE(Form1);
        Form9->Show();
        VERIFY_ACTIVE(Form9);
        Form16->Show();
        VERIFY_ACTIVE(Form16);
        Form16->close();
        VERIFY_ACTIVE(Form9);
        Form9->Close();
        VERIFY_ACTIVE(Form1);
        // Closing a window that is not the active one leaves the activation alone.
        Form9->Show();
        Form16->Show();
        VERIFY_ACTIVE(Form16);
        Form9->Close();
        QTest::qWait(20);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form16));
        Form16->Close();
        VERIFY_ACTIVE(Form1);
    }

    // Placement on the first showing: before the table shows every window.
    void aWindowIsCentredOnTheDesktopOnItsFirstShowingOnly() {
        HideAllButTheMainWindow();
        QVERIFY(!Form10->PlacedOnce());
        Form10->Show();
        VERIFY_EXPOSED(Form10);
        const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
        COMPARE_SOON(Form10->frameGeometry().topLeft(), CentredPosition(desktop, Form10->frameGeometry().size()));
        // Moved by the user, closed and shown again: where the user left it.
        Form10->move(Form10->pos() + QPoint(-37, 23));
        const QPoint moved = Form10->frameGeometry().topLeft();
        Form10->Close();
        Form10->Show();
        QCOMPARE(Form10->frameGeometry().topLeft(), moved);
    }

    void aWindowPlacedAsDesignedAppearsAtItsStoredPosition_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("Парообразование") << "Form14" << QPoint(192, 114);
        QTest::newRow("Конденсация") << "Form15" << QPoint(241, 347);
        QTest::newRow("Магический треугольник") << "Form21" << QPoint(153, 189);
    }
    void aWindowPlacedAsDesignedAppearsAtItsStoredPosition() {
        QFETCH(QString, window);
        QFETCH(QPoint, position);
        TForm* form = FormByName(window);
        QVERIFY(!form->PlacedOnce());
        form->Show();
        VERIFY_EXPOSED(form);
        COMPARE_SOON(form->frameGeometry().topLeft(), position);
        // The sizeable window's stored size is that of its outer frame.
        if (form == Form21) COMPARE_SOON(form->frameGeometry().size(), QSize(750, 481));
        form->Close();
    }

    void theMenuItemsTheContinueButtonTheChoicesAndTheCloseBoxesShowAndHideTheirWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("continue button") << "Form1" << "SpeedButton2" << "Form2" << "";
        QTest::newRow("Запустить") << "Form1" << "N21" << "Form2" << "";
        QTest::newRow("Теплообмен") << "Form1" << "N5" << "Form17" << "";
        QTest::newRow("Теплопроводность") << "Form1" << "N14" << "Form18" << "";
        QTest::newRow("Конвекция") << "Form1" << "N15" << "Form19" << "";
        QTest::newRow("Лучистый теплообмен") << "Form1" << "N16" << "Form20" << "";
        QTest::newRow("Количество теплоты") << "Form1" << "N17" << "Form9" << "";
        QTest::newRow("Нагревание") << "Form1" << "N7" << "Form10" << "";
        QTest::newRow("Охлаждение") << "Form1" << "N8" << "Form11" << "";
        QTest::newRow("Плавление") << "Form1" << "N10" << "Form12" << "";
        QTest::newRow("Отвердевание") << "Form1" << "N9" << "Form13" << "";
        QTest::newRow("Парообразование") << "Form1" << "N11" << "Form14" << "";
        QTest::newRow("Конденсация") << "Form1" << "N12" << "Form15" << "";
        QTest::newRow("Горение") << "Form1" << "N13" << "Form16" << "";
        QTest::newRow("Магический треугольник") << "Form1" << "N18" << "Form21" << "";
        QTest::newRow("О программе") << "Form1" << "N20" << "Form8" << "";
        QTest::newRow("mass choice") << "Form2" << "RadioButton1" << "Form3" << "Form2";
        QTest::newRow("heat-quantity choice") << "Form2" << "RadioButton2" << "Form4" << "Form2";
        QTest::newRow("initial-temperature choice") << "Form2" << "RadioButton3" << "Form5" << "Form2";
        QTest::newRow("final-temperature choice") << "Form2" << "RadioButton4" << "Form6" << "Form2";
        QTest::newRow("specific-heat choice") << "Form2" << "RadioButton5" << "Form7" << "Form2";
        for (int n = 2; n <= 21; ++n) {
            const QString name = QString("Form%1").arg(n);
            QTest::newRow(qPrintable("close box of " + name)) << name << "close box" << "" << name;
        }
    }
    void theMenuItemsTheContinueButtonTheChoicesAndTheCloseBoxesShowAndHideTheirWindows() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        HideAllButTheMainWindow();
        ClearRadioButtons();
        TForm* form = FormByName(window);
        form->Show();
        TForm* expectedShown = shown.isEmpty() ? nullptr : FormByName(shown);

        if (control == "close box") {
            form->close();
        } else if (auto* action = form->findChild<QAction*>(control)) {
            action->trigger();
        } else if (auto* widget = form->findChild<QWidget*>(control)) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        } else {
            QFAIL(qPrintable("no control " + control));
        }

        std::vector<TForm*> expected{Form1};
        if (form != Form1 && hidden != window) expected.push_back(form);
        if (expectedShown) expected.push_back(expectedShown);
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        std::vector<TForm*> visible = VisibleForms();
        std::sort(visible.begin(), visible.end());
        QCOMPARE(visible, expected);
        if (expectedShown) {
            VERIFY_ACTIVE(expectedShown);
        }
        QVERIFY(!Application->Terminated());
    }

    // The calculator comes to the front before the question window hides, so
    // that the activation passes to it and not to the main window.
    void aChoiceShowsItsCalculatorBeforeTheQuestionWindowHides_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("calculator");
        QTest::newRow("mass") << "RadioButton1" << "Form3";
        QTest::newRow("heat quantity") << "RadioButton2" << "Form4";
        QTest::newRow("initial temperature") << "RadioButton3" << "Form5";
        QTest::newRow("final temperature") << "RadioButton4" << "Form6";
        QTest::newRow("specific heat") << "RadioButton5" << "Form7";
    }
    void aChoiceShowsItsCalculatorBeforeTheQuestionWindowHides() {
        QFETCH(QString, radio);
        QFETCH(QString, calculator);
        HideAllButTheMainWindow();
        ClearRadioButtons();
        Form2->Show();
        TForm* shown = FormByName(calculator);
        int hides = 0;
        bool calculatorVisibleAtTheHide = false;
        OnHide watcher([&] {
            ++hides;
            calculatorVisibleAtTheHide = shown->isVisible();
        });
        Form2->installEventFilter(&watcher);
        QTest::mouseClick(Form2->findChild<QWidget*>(radio), Qt::LeftButton);
        Form2->removeEventFilter(&watcher);
        QCOMPARE(hides, 1);
        QVERIFY(calculatorVisibleAtTheHide);
        VERIFY_ACTIVE(shown);
    }

    void aWindowShownTwiceIsOneWindowThatKeepsItsPlace() {
        const auto windowsBefore = QApplication::topLevelWidgets().size();
        Form11->Show();
        VERIFY_EXPOSED(Form11);
        const QRect before = Form11->frameGeometry();
        {
            // Each asks for the open window to come to the front.
            RaiseCounter raises(Form11);
            Form11->Show();
            const int byShow = raises.Count();
            QVERIFY2(byShow > 0, "Show did not ask for the open window to be raised");
            Form1->N8->trigger();
            QVERIFY2(raises.Count() > byShow, "the menu item did not ask for its open window to be raised");
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        QCOMPARE(Application->Forms().size(), std::size_t(21));
        QCOMPARE(Form11->frameGeometry(), before);
        int visibleWithCaption = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            visibleWithCaption += w->isVisible() && w->windowTitle() == QString("Охлаждение");
        }
        QCOMPARE(visibleWithCaption, 1);
    }

    // The windows have no taskbar entries: a minimised window that Show left
    // minimised could never be reached again.
    void showingAMinimisedWindowRestoresItAndBringsItToTheFront_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("hiddenWhileMinimised");
        for (int n = 1; n <= 21; ++n) {
            const QString name = QString("Form%1").arg(n);
            QTest::newRow(qPrintable(name + " minimised")) << name << false << false;
        }
        QTest::newRow("formula triangle maximised, then minimised, stays maximised") << "Form21" << true << false;
        QTest::newRow("question window hidden while minimised") << "Form2" << false << true;
        QTest::newRow("definition window hidden while minimised") << "Form9" << false << true;
    }
    void showingAMinimisedWindowRestoresItAndBringsItToTheFront() {
        QFETCH(QString, window);
        QFETCH(bool, maximised);
        QFETCH(bool, hiddenWhileMinimised);
        TForm* form = FormByName(window);
        form->Show();
        VERIFY_EXPOSED(form);
        if (maximised) {
            form->showMaximized();
            VERIFY_SOON(form->isMaximized(), "the window is not maximised");
        }
        const QRect before = form->frameGeometry();
        form->showMinimized();
        VERIFY_SOON(form->isMinimized(), "the window is not minimised");
        if (hiddenWhileMinimised) form->Close();
        if (form != Form1) Form1->Show();

        form->Show();
        VERIFY_SOON(!form->isMinimized(), "Show left the window minimised");
        QVERIFY(form->isVisible());
        QCOMPARE(form->isMaximized(), maximised);
        VERIFY_ACTIVE(form);
        if (!maximised) QCOMPARE(form->frameGeometry(), before);
        if (maximised) form->showNormal();
        if (form != Form1) form->Close();
    }

    void showingAVisibleWindowOnlyBringsItToTheFront() {
        Form12->Show();
        Form13->Show();
        VERIFY_ACTIVE(Form13);
        const QRect before = Form12->frameGeometry();
        RaiseCounter raises(Form12);
        Form12->Show();
        QVERIFY2(raises.Count() > 0, "Show did not ask for the open window to be raised");
        VERIFY_ACTIVE(Form12);
        QCOMPARE(Form12->frameGeometry(), before);
        QVERIFY(Form13->isVisible());
    }

    void aFaultInAHandlerReachesTheErrorBoxAndStopsTheHandler() {
        if (!FaultyForm) Application->CreateForm(FaultyForm);
        FaultyForm->Show();
        QTest::mouseClick(FaultyForm->SpeedButton1, Qt::LeftButton);
        QCOMPARE(FaultyForm->stepsDone, 1);
        QCOMPARE(FaultyForm->sender, static_cast<TObject*>(FaultyForm->SpeedButton1));
        QCOMPARE(boxes_.size(), std::size_t(1));
        QCOMPARE(boxes_[0].first, QString("Kalorintest"));
        QCOMPARE(boxes_[0].second, QString("Floating point division by zero."));
        // The program goes on: the next click is handled again.
        FaultyForm->stepsDone = 0;
        QTest::mouseClick(FaultyForm->SpeedButton1, Qt::LeftButton);
        QCOMPARE(FaultyForm->stepsDone, 1);
        QCOMPARE(boxes_.size(), std::size_t(2));
        FaultyForm->Close();
    }

    void aFaultOutsideEveryHandlerIsCaughtByTheLastNet() {
        FailingReceiver receiver;
        QEvent event(QEvent::User);
        QApplication::sendEvent(&receiver, &event);
        QCOMPARE(boxes_.size(), std::size_t(1));
        QCOMPARE(boxes_[0].second, QString("Floating point overflow."));
    }

    void theErrorBoxIsAModalStopBoxWithOneButtonAndGivesTheActivationBack() {
        Application->SetErrorBoxPresenter(nullptr);
        Form9->Show();
        VERIFY_ACTIVE(Form9);
        QString caption, text;
        Qt::TextFormat format = Qt::RichText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::NonModal;
        int buttons = -1;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            caption = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            modality = box->windowModality();
            buttons = int(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        Application->HandleException(kalorin::EZeroDivide());
        Application->SetErrorBoxPresenter(
            [this](const QString& c, const QString& t) { boxes_.emplace_back(c, t); });
        QCOMPARE(caption, QString("Kalorintest"));
        QCOMPARE(text, QString("Floating point division by zero."));
        // Shown as it stands, never read as markup.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(buttons, 1);
        VERIFY_ACTIVE(Form9);
    }

    // While the box is up every other visible window is disabled, so that
    // nothing reaches it, not even a screen reader's action; a hidden window
    // is left alone. Once the box is answered they are enabled again.
    void theErrorBoxDisablesTheVisibleWindowsWhileItIsUp() {
        Application->SetErrorBoxPresenter(nullptr);
        Form9->Show();
        Form10->Show();
        Form11->Close();
        VERIFY_SOON(Form9->isVisible() && Form10->isVisible(), "the two definition windows are not both shown");
        bool boxUp = false, visibleEnabled = true, hiddenEnabled = false, boxEnabled = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxUp = true;
            visibleEnabled = Form9->isEnabled() || Form10->isEnabled();
            hiddenEnabled = Form11->isEnabled();
            boxEnabled = box->isEnabled();
            box->button(QMessageBox::Ok)->click();
        });
        Application->HandleException(kalorin::EZeroDivide());
        Application->SetErrorBoxPresenter(
            [this](const QString& c, const QString& t) { boxes_.emplace_back(c, t); });
        QVERIFY(boxUp);
        QVERIFY(!visibleEnabled);
        QVERIFY(hiddenEnabled);
        QVERIFY(boxEnabled);
        QVERIFY(Form9->isEnabled());
        QVERIFY(Form10->isEnabled());
        Form9->Close();
        Form10->Close();
    }

};

KALORIN_SHELL_TEST_MAIN(Navigation)
#include "navigation_test.moc"
