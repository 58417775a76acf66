// The substance list of the calculator windows: its rows, the completion of
// typed names, Backspace, pasting, the arrow keys and a click in the opened
// list, and the select events they raise.
#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>

#include "calculator_fixture.h"
#include "core/physics/substances.h"
#include "shell_test_main.h"

using namespace calculator_test;

namespace {

// Counts the select events of a list while it lives, passing each on.
class SelectCounter {
public:
    // original_ is copied before the body replaces the handler, so it holds what the form had
    // installed. The new handler captures this, which ties it to the counter's lifetime: the
    // counter must go before the list does.
    explicit SelectCounter(TComboBox* list) : list_(list), original_(list->OnSelect) {
        list_->OnSelect = [this] {
            ++count_;
            if (original_) original_();
        };
    }
    // Putting the old handler back also removes the lambda that points at this object; left in
    // place, the next select event would use a dead counter.
    ~SelectCounter() { list_->OnSelect = original_; }
    int Count() const { return count_; }

private:
    TComboBox* list_;
    std::function<void()> original_;
    int count_ = 0;
};

// Sends keys as a person types them into the focused list. Besides
// characters: "⌫" Backspace, "⎘" paste, "↓" and "↑" the arrow keys,
// "⏎" Enter, "⇥" Tab.
void Keys(const QString& keys) {
    // The loop goes by UTF-16 unit, so each symbol that stands for a key has to fit in one QChar.
    for (const QChar ch : keys) {
        // The target is looked up again for each key because a key such as Tab can move the focus.
        // A failed check here leaves only this function, and the calling test goes on.
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        if (ch == u'⌫') {
            QTest::keyClick(target, Qt::Key_Backspace);
        } else if (ch == u'⎘') {
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else if (ch == u'↓') {
            QTest::keyClick(target, Qt::Key_Down);
        } else if (ch == u'↑') {
            QTest::keyClick(target, Qt::Key_Up);
        } else if (ch == u'⏎') {
            QTest::keyClick(target, Qt::Key_Return);
        } else if (ch == u'⇥') {
            QTest::keyClick(target, Qt::Key_Tab);
        } else {
            // The character travels as the event's text with no key code, which lets Cyrillic
            // letters through as they are.
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

// Shows the window and puts the keyboard focus into its list.
bool FocusList(TSubstanceForm* form) {
    // The window has to be active before its list can hold the keyboard focus, hence the wait
    // between the two. The result of the second wait is dropped because the comparison at the end
    // decides.
    form->Show();
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form, 2000)) return false;
    form->ComboBox1->setFocus();
    static_cast<void>(QTest::qWaitFor([form] { return form->ComboBox1->hasFocus(); }, 2000));
    return QApplication::focusWidget() == form->ComboBox1;
}

QString RowName(int row) {
    // A list without a picked row reports -1, which would turn into a huge index in the cast
    // below. The null string returned compares equal to the "" that the data rows use for no row.
    if (row < 0) return QString();
    const auto name = kalorin::Substances[static_cast<std::size_t>(row)].Name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The windows with a substance list.
const QStringList& ListWindows() {
    // The order matters: fresh_ is filled in it and later compared with it index by index.
    static const QStringList names{"Form3", "Form4", "Form5", "Form6"};
    return names;
}

// What a list window shows and holds of its substance: the picked row, the
// text part, the capacity it holds and the capacity field.
QString SubstanceState(const QString& name) {
    // Row, text and capacity are read separately since they can disagree: after "Б⌫" the row is
    // -1, the text «Б» and the capacity still 1400.
    const TSubstanceForm* form = SubstanceWindow(name);
    return QString("%1: row %2, text «%3», capacity %4, field «%5»")
        .arg(name)
        .arg(form->ComboBox1->currentIndex())
        .arg(form->ComboBox1->lineEdit()->text())
        .arg(form->SelectedCapacity)
        .arg(form->Edit3->text());
}

}  // namespace

// Qt Test calls initTestCase once and then init before each test function and each data row, so
// every case starts from reset calculators and a known clipboard.
class SubstanceList : public QObject {
    Q_OBJECT

    // The lists as the windows' creation left them, before any reset.
    QStringList fresh_;

private slots:
    // The states have to be taken here, since init has already run by the time the first test
    // function starts.
    void initTestCase() {
        for (const QString& name : ListWindows()) fresh_ << SubstanceState(name);
    }

    // A window comes with no row picked, an empty text part, no capacity
    // held and nothing in its capacity field (as seen before the first
    // test's reset, which would hide a row picked at creation).
    void aFreshListHasNoRowPickedAndNoCapacity() {
        // Mismatches are gathered first so that a failure names every wrong window. value(i) gives
        // an empty string past the end, so a missing entry counts as a mismatch too.
        QStringList wrong;
        for (int i = 0; i < ListWindows().size(); ++i) {
            const QString expected = QString("%1: row -1, text «», capacity 0, field «»").arg(ListWindows()[i]);
            if (fresh_.value(i) != expected) wrong << fresh_.value(i);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable("created with " + wrong.join("; ")));
    }

    void init() {
        ResetCalculators();
        // The clipboard holds a full name from the table, so the paste rows show that even an
        // exact name picks nothing when pasted.
        QGuiApplication::clipboard()->setText("Вода");
    }

    void everyListHoldsTheTwentyEightNamesInTableOrder() {
        for (const QString& name : ListWindows()) {
            TComboBox* list = SubstanceWindow(name)->ComboBox1;
            QCOMPARE(list->count(), 28);
            for (int row = 0; row < 28; ++row) QCOMPARE(list->itemText(row), RowName(row));
            QCOMPARE(list->maxVisibleItems(), 8);
            QVERIFY(list->isEditable());
            // Qt gives an editable combo box a completer of its own; it has to be absent here, or
            // it would complete the typed text as well.
            QCOMPARE(list->completer(), nullptr);
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->currentText(), QString());
            QCOMPARE(list->accessibleName(), QString("Название вещества"));
        }
        QVERIFY(!Form7->findChild<TComboBox*>());
    }

    // "text" is the whole text part and "selected" its completed tail; an empty "row" means that
    // none is picked. "events" counts changes of pick, not keys: in "Бет" the Б picks Бензин, the
    // е keeps it and the т picks Бетон, which makes 2.
    void typingCompletesNamesAndPicksTheirRows_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<int>("events");
        QTest::newRow("Б completes to Бензин") << "Б" << "Бензин" << "ензин" << "Бензин" << "1400" << 1;
        QTest::newRow("a second letter of the same name raises no event")
            << "Бе" << "Бензин" << "нзин" << "Бензин" << "1400" << 1;
        QTest::newRow("a third letter moves on to Бетон") << "Бет" << "Бетон" << "он" << "Бетон" << "880" << 2;
        QTest::newRow("С gives the first name in list order") << "С" << "Свинец" << "винец" << "Свинец" << "126" << 1;
        QTest::newRow("a small letter completes; the typed letters stay")
            << "б" << "бензин" << "ензин" << "Бензин" << "1400" << 1;
        // The л alone picks Латунь and the ё then moves on to Лёд, hence two events.
        QTest::newRow("ё is matched") << "лё" << "лёд" << "д" << "Лёд" << "2100" << 2;
        QTest::newRow("Ё matches ё") << "ЛЁ" << "ЛЁд" << "д" << "Лёд" << "2100" << 2;
        QTest::newRow("е does not match ё") << "Ле" << "Ле" << "" << "Латунь" << "376" << 1;
        QTest::newRow("no match: the letter goes in, row and capacity stay")
            << "Бz" << "Бz" << "" << "Бензин" << "1400" << 1;
        QTest::newRow("no match in an empty text") << "z" << "z" << "" << "" << "" << 0;
        QTest::newRow("a second letter moves from Фарфор to Фреон-12")
            << "Фр" << "Фреон-12" << "еон-12" << "Фреон-12" << "840" << 2;
        // The completed tail «ензин» is selected, so Backspace deletes just that and leaves «Б».
        // The row is dropped while the capacity of the last pick stays.
        QTest::newRow("Backspace leaves no row and raises no event") << "Б⌫" << "Б" << "" << "" << "1400" << 1;
        QTest::newRow("a letter after Backspace picks again") << "Б⌫е" << "Бензин" << "нзин" << "Бензин" << "1400" << 2;
        // Two events come from "Бет". The first Backspace removes the selected «он», the second
        // the т, and typing т again raises the third event because no row was left.
        QTest::newRow("two Backspaces and the same letter again")
            << "Бет⌫⌫т" << "Бетон" << "он" << "Бетон" << "880" << 3;
        QTest::newRow("pasted text picks nothing") << "⎘" << "Вода" << "" << "" << "" << 0;
        // The paste replaces the selected «ензин», giving «БВода»; unlike Backspace it keeps the
        // row.
        QTest::newRow("pasted text keeps the last pick") << "Б⎘" << "БВода" << "" << "Бензин" << "1400" << 1;
        QTest::newRow("Enter and leaving the list pick nothing") << "⎘⏎⇥" << "Вода" << "" << "" << "" << 0;
        QTest::newRow("the down arrow picks the next row") << "Б↓" << "Бетон" << "" << "Бетон" << "880" << 2;
        QTest::newRow("the up arrow picks the row before") << "Бет↑" << "Бензин" << "" << "Бензин" << "1400" << 3;
    }
    void typingCompletesNamesAndPicksTheirRows() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, row);
        QFETCH(QString, capacity);
        QFETCH(int, events);
        QVERIFY(FocusList(Form4));
        // The counter starts after the list has the focus, so only events raised by the keys are
        // counted.
        SelectCounter counter(Form4->ComboBox1);
        Keys(keys);
        QCOMPARE(Form4->ComboBox1->currentText(), text);
        QCOMPARE(Form4->ComboBox1->lineEdit()->selectedText(), selected);
        QCOMPARE(RowName(Form4->ComboBox1->currentIndex()), row);
        QCOMPARE(Form4->Edit3->text(), capacity);
        // An empty capacity column converts to 0, the value held when nothing has been picked.
        QCOMPARE(Form4->SelectedCapacity, capacity.toInt());
        QCOMPARE(counter.Count(), events);
        Form4->Close();
    }

    // The capacity used is the last pick's, whatever the text part shows.
    void theCalculationUsesTheLastPickNotTheText() {
        QVERIFY(FocusList(Form3));
        Keys("Б⎘");
        QCOMPARE(Form3->ComboBox1->currentText(), QString("БВода"));
        // With the capacity 1400 of Бензин the result is 1400 / (1400 · (1 − 0)) = 1; the 4200 of
        // Вода would give 0.333333 instead.
        Type(Form3, "Q=1400; t1=0; t2=1");
        ErrorBoxes boxes;
        Calculate(Form3);
        QVERIFY2(boxes.Texts().isEmpty(), qPrintable("the error box came up: " + boxes.Texts().join("; ")));
        // The leading spaces are part of the expected text, so the field's padding is checked
        // along with the number.
        QCOMPARE(Form3->Edit1->text(), QString("         1.000000"));
        Form3->Close();
    }

    void aClickInTheOpenedListPicksTheRow() {
        Form5->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        SelectCounter counter(Form5->ComboBox1);
        Form5->ComboBox1->showPopup();
        QAbstractItemView* view = Form5->ComboBox1->view();
        QTRY_VERIFY(view->isVisible());
        // Rows count from 0, so index 3 is the fourth name, Вода.
        const QModelIndex water = view->model()->index(3, 0);
        // The row has to be scrolled into view before its rectangle is taken, because visualRect
        // gives its present place in the viewport. The click goes to the viewport for the same
        // reason.
        view->scrollTo(water);
        const QPoint at = view->visualRect(water).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        // The list closes once the click has been taken, so the checks wait for that.
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(Form5->ComboBox1->currentText(), QString("Вода"));
        QCOMPARE(Form5->Edit3->text(), QString("4200"));
        QCOMPARE(Form5->SelectedCapacity, 4200);
        QCOMPARE(counter.Count(), 1);
        Form5->Close();
    }

    // Completion in one window leaves the lists of the others alone.
    void typingInOneListChangesNoOtherWindow() {
        QVERIFY(FocusList(Form6));
        // С picks Свинец first and т moves on to Стекло, so two picks in this window have had the
        // chance to reach the others.
        Keys("Ст");
        QCOMPARE(Form6->ComboBox1->currentText(), QString("Стекло"));
        QCOMPARE(Form6->SelectedCapacity, 840);
        // The forms have different types; the casts give the braced list the single element type
        // it needs.
        for (TSubstanceForm* other : {static_cast<TSubstanceForm*>(Form3), static_cast<TSubstanceForm*>(Form4),
                                      static_cast<TSubstanceForm*>(Form5)}) {
            QCOMPARE(other->SelectedCapacity, 0);
            QCOMPARE(other->ComboBox1->currentIndex(), -1);
            QCOMPARE(other->Edit3->text(), QString());
        }
        Form6->Close();
    }
};

// The test class is defined in a source file, so its moc output has to be included after it;
// without that the class's meta-object code would be missing at link time.
KALORIN_SHELL_TEST_MAIN(SubstanceList)
#include "substance_list_test.moc"
