// Bad input in every input field of the calculator windows: a text of 1 MiB,
// embedded NULs, bytes from the clipboard that are not UTF-8, and control
// characters, typed or pasted. The window takes each without a crash or a
// hang, and a press on calculate gives what the core gives for the field's
// text as it stands: the result text of ReadNumber, the solver and
// FormatFixed, or the fault's error box with the result left as it was.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QtTest>

#include "../shell/shell_test_main.h"
#include "core/physics/substances.h"
#include "toolkit/form.h"
#include "window_rules.h"

using namespace kalorin::toolkit;
using kalorin::robustness::CalculatorRule;
using kalorin::robustness::CalculatorRules;
using kalorin::robustness::ExpectedOutcome;
using kalorin::robustness::FormNumber;

namespace {

constexpr qsizetype kMiB = 1024 * 1024;

// How a bad text reaches a field.
enum class Way { Typed, Pasted, PastedBytes };

struct BadText {
    const char* name;
    Way way;
    QByteArray text;  // UTF-8, or the raw clipboard bytes for PastedBytes
};

QByteArray Repeated(char ch, qsizetype count) { return QByteArray(count, ch); }

std::vector<BadText> BadTexts() {
    using namespace Qt::StringLiterals;
    return {
        {"1 MiB of digits (too many for the working format)", Way::Pasted, Repeated('7', kMiB)},
        {"1 MiB of zeros, then a number", Way::Pasted, Repeated('0', kMiB) + "25"},
        {"a number, then 1 MiB of blanks", Way::Pasted, "25" + Repeated(' ', kMiB)},
        {"1 MiB of Cyrillic letters", Way::Pasted, QString(kMiB / 2, u'Ж').toUtf8()},
        {"a NUL after a negative number, pasted", Way::Pasted, QByteArray("-5\0", 3)},
        {"a NUL before a number, pasted", Way::Pasted, QByteArray("\0" "12", 3)},
        {"NULs between the digits, typed", Way::Typed, QByteArray("1\0" "2\0" "3", 5)},
        {"bytes that are not UTF-8 inside a number", Way::PastedBytes, "12\xff\xfe" "34"},
        {"a broken UTF-8 sequence before a number", Way::PastedBytes, "\xc3\x28" "5"},
        {"a lone continuation byte after a number", Way::PastedBytes, "-8.5\x80"},
        {"a tab before a number", Way::Typed, "\t5"},
        {"a carriage return and a line feed after a number", Way::Pasted, "42\r\n"},
        {"escape and delete characters inside a number", Way::Typed, "1\x1b" "2\x7f" "3"},
        {"every control character", Way::Pasted,
         [] {
             QByteArray all;
             for (char c = 1; c < 32; ++c) all += c;
             return "9" + all;
         }()},
    };
}

// The other inputs of a window hold ordinary values, so that most presses
// give a number.
QString OrdinaryValue(size_t input) {
    static const char* const values[] = {"672000", "2", "20", "100"};
    return QString::fromLatin1(values[input % 4]);
}

// Puts a bad text into `field` through `keys`, the control that takes the
// keys for it (the field itself, or the list whose text part it is).
void Put(QWidget* keys, QLineEdit* field, const BadText& bad) {
    keys->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    switch (bad.way) {
        case Way::Typed:
            // One key at a time, each with its character as the key's text.
            for (QChar ch : QString::fromUtf8(bad.text)) {
                QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
            break;
        case Way::Pasted:
            QGuiApplication::clipboard()->setText(QString::fromUtf8(bad.text));
            QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::PastedBytes: {
            auto* data = new QMimeData;
            data->setData(QStringLiteral("text/plain"), bad.text);
            QGuiApplication::clipboard()->setMimeData(data);
            QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
            break;
        }
    }
}

}  // namespace

class BadInput : public QObject {
    Q_OBJECT

    QStringList boxes_;

private slots:
    void initTestCase() {
        Application->SetErrorBoxPresenter([this](const QString&, const QString& text) { boxes_ << text; });
        // Water picked in every window with a list, so that the capacity is not 0.
        for (const CalculatorRule& rule : CalculatorRules()) {
            if (!rule.hasList) continue;
            auto* list = FormNumber(rule.number)->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
            QVERIFY(list);
            list->showPopup();
            list->view()->setCurrentIndex(list->model()->index(3, 0));
            QTest::keyClick(list->view(), Qt::Key_Return);
            QCOMPARE(list->currentText(), QStringLiteral("Вода"));
            QCOMPARE(FormNumber(rule.number)->findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(),
                     QStringLiteral("4200"));
        }
    }

    void aPressOnABadTextGivesWhatTheCoreGivesForIt_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("bad");
        const std::vector<BadText> bad = BadTexts();
        for (const CalculatorRule& rule : CalculatorRules()) {
            for (const char* field : rule.inputs) {
                for (size_t i = 0; i < bad.size(); ++i) {
                    QTest::addRow("Form%d.%s, %s", rule.number, field, bad[i].name)
                        << rule.number << QString::fromLatin1(field) << static_cast<int>(i);
                }
            }
        }
    }
    void aPressOnABadTextGivesWhatTheCoreGivesForIt() {
        QFETCH(int, window);
        QFETCH(QString, field);
        QFETCH(int, bad);
        const BadText text = BadTexts()[static_cast<size_t>(bad)];
        const CalculatorRule& rule =
            *std::find_if(CalculatorRules().begin(), CalculatorRules().end(),
                          [window](const CalculatorRule& r) { return r.number == window; });
        TForm* form = FormNumber(window);
        form->Show();
        std::vector<QString> texts;
        for (size_t i = 0; i < rule.inputs.size(); ++i) {
            const char* name = rule.inputs[i];
            auto* input = form->findChild<QLineEdit*>(QString::fromLatin1(name));
            QVERIFY(input);
            if (field == QLatin1String(name)) {
                Put(input, input, text);
                // A pasted text is kept whole, however long (typed control
                // characters are not inserted, as with any key that has no
                // printable text).
                if (text.way == Way::Pasted) {
                    QCOMPARE(input->text().size(), QString::fromUtf8(text.text).size());
                }
            } else {
                input->setText(OrdinaryValue(i));
            }
            texts.push_back(input->text());
        }
        auto* result = form->findChild<QLineEdit*>(QString::fromLatin1(rule.result));
        QVERIFY(result);
        kalorin::robustness::WriteField(result, QStringLiteral("before"));
        const std::int32_t capacity = rule.hasList ? kalorin::Substances[3].HeatCapacity : 0;
        const kalorin::robustness::Outcome expected = ExpectedOutcome(rule, texts, capacity);

        boxes_.clear();
        QTest::mouseClick(form->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
        if (expected.fault) {
            QCOMPARE(boxes_, QStringList{expected.boxText});
            QCOMPARE(result->text(), QStringLiteral("before"));
        } else {
            QCOMPARE(boxes_, QStringList{});
            QCOMPARE(result->text(), expected.result);
        }
        // The window stays usable: its field takes an ordinary text again.
        for (const char* name : rule.inputs) form->findChild<QLineEdit*>(QString::fromLatin1(name))->clear();
    }

    void theSubstanceListTakesBadTextWithoutAPick_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("bad");
        const std::vector<BadText> bad = BadTexts();
        for (const CalculatorRule& rule : CalculatorRules()) {
            if (!rule.hasList) continue;
            for (size_t i = 0; i < bad.size(); ++i) {
                QTest::addRow("Form%d, %s", rule.number, bad[i].name) << rule.number << static_cast<int>(i);
            }
        }
    }
    void theSubstanceListTakesBadTextWithoutAPick() {
        QFETCH(int, window);
        QFETCH(int, bad);
        const BadText text = BadTexts()[static_cast<size_t>(bad)];
        TForm* form = FormNumber(window);
        form->Show();
        auto* list = form->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* capacity = form->findChild<QLineEdit*>(QStringLiteral("Edit3"));
        QVERIFY(list && capacity);
        const QString capacityBefore = capacity->text();
        Put(list, list->lineEdit(), text);
        if (text.way == Way::Pasted) {
            QCOMPARE(list->lineEdit()->text().size(), QString::fromUtf8(text.text).size());
        }
        // Pasted text, and typed text that no name begins with, pick no row.
        QCOMPARE(capacity->text(), capacityBefore);
        list->lineEdit()->clear();
    }
};

KALORIN_SHELL_TEST_MAIN(BadInput)
#include "bad_input_test.moc"
