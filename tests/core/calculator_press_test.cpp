// The calculators' press without a window: each calculator's worked solution
// and result text for the cases a pupil meets, the faults that stop a press
// with nothing shown, and the answer check's task of the same fields
// (CalculatorTask).
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/check/calculator_press.h"
#include "core/notebook/spoken_render.h"
#include "core/number/faults.h"
#include "core/physics/substances.h"
#include "tests/core/school_text.h"

namespace kalorin {
namespace {

using namespace row;
// Lies below every index of Substances, so no real row can equal it. Picked must test for it
// before it uses the row as an index.
constexpr int kNone = -1;

// The fields' texts with a row picked in the list as a click picks it: its
// capacity in SelectedCapacity and its name in the list's text part; or, for
// kNone, nothing picked.
CalculatorTexts Picked(CalculatorTexts texts, int row) {
    // Set before the early return, so a press with nothing picked also carries its -1 in the texts
    // instead of whatever row the fields came with.
    texts.row = row;
    // Must stand before the two lookups: -1 cast to std::size_t is the largest index there is. The
    // capacity and the list's text stay as the caller gave them, and the table's row with no
    // substance picked expects such a press to work with c = 0.
    if (row == kNone) return texts;
    // kNone is the one row turned away above, so any other value has to be a valid index of
    // Substances; nothing here checks it. kWater, for example, brings 4200 and kCopper 380.
    texts.capacity = Substances[static_cast<std::size_t>(row)].HeatCapacity;
    // Pick and list text agree after this, so a solution has no remark about the two differing
    // unless a test overwrites the text afterwards, as the one with «Свинец» over copper does.
    texts.shown = std::string(Substances[static_cast<std::size_t>(row)].Name);
    return texts;
}

// A text as a failure shows it: the no-break space that groups digits as "~".
std::string Readable(std::string text) {
    // Each search starts again at the place just replaced. That is enough, since "~" cannot match
    // and the text behind it has moved up by one byte. A text with no such space runs the loop
    // zero times and comes back unchanged.
    for (std::size_t at = text.find("\u00A0"); at != std::string::npos; at = text.find("\u00A0", at)) {
        text.replace(at, 2, "~");
    }
    return text;
}

// Splits at each newline and keeps the empty pieces, so n newlines give n + 1 lines: "a\n" becomes
// "a" and "", and an empty text becomes one empty line. SameText relies on this to tell a text
// with a final newline from one without.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // The search resumes at the start of the next line, not at the newline just found; otherwise
    // it would find the same one for ever.
    for (std::size_t to = text.find('\n'); to != std::string::npos; to = text.find('\n', from)) {
        // The length is to - from, which leaves the newline itself out. For a blank line the two
        // are equal and an empty string is stored.
        lines.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    // The rest after the last newline, or the whole text if it has none. When the text ends in a
    // newline, from equals its size; substr allows that position and gives an empty string.
    lines.push_back(text.substr(from));
    return lines;
}

// Two texts the same, or the first line where they part, both versions of
// it readable, and the whole actual text.
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    // The raw bytes decide, before anything is made readable. An ordinary space where a no-break
    // space belongs therefore fails, and so does a real "~", though Readable would print that one
    // just like the no-break space.
    if (actual == expected) return ::testing::AssertionSuccess();
    const std::vector<std::string> got = Lines(actual);
    const std::vector<std::string> wanted = Lines(expected);
    // Counts from zero and stops at the first unequal pair or at the end of the shorter text.
    // Splitting loses nothing, so two different texts cannot give equal lists, and at least one of
    // them still has a line at this index.
    std::size_t line = 0;
    while (line < got.size() && line < wanted.size() && got[line] == wanted[line]) ++line;
    // Captures the index by value, so it has to be made after the loop above has finished; made
    // earlier, it would always show the first line.
    const auto at = [line](const std::vector<std::string>& lines) {
        // The shorter text may have no line at this index. With actual "a" and expected "a\n" the
        // index is 1: the actual side reads "(the text has ended)" and the expected side «», an
        // empty line that does exist.
        return line < lines.size() ? "«" + Readable(lines[line]) + "»" : std::string("(the text has ended)");
    };
    // The message travels inside the result, and EXPECT_TRUE prints it when the check fails. The
    // line number is raised by one here alone, for a reader who counts from 1.
    return ::testing::AssertionFailure() << "the texts differ from line " << line + 1 << " on:\n   actual: "
                                         << at(got) << "\n expected: " << at(wanted)
                                         << "\nthe whole actual text:\n" << Readable(actual);
}

// The fault of a press by its class, as the error box would name it; "none"
// when it finished.
std::string FaultOf(const CalculatorPress& press) {
    // PressCalculator hands its fault back inside the press instead of throwing it, and RaiseFault
    // turns it into an exception. The catch clauses are tried from the top, so the general
    // std::exception has to stay last, or it could take a fault meant for a clause of its own.
    try {
        press.RaiseFault();
    } catch (const EZeroDivide& fault) {
        // Class and message are joined by a colon and a space, the very form of kZeroDivide,
        // kInvalidOp and kOverflow. A change here has to be made in those constants too.
        return "EZeroDivide: " + fault.Message();
    } catch (const EInvalidOp& fault) {
        return "EInvalidOp: " + fault.Message();
    } catch (const EOverflow& fault) {
        return "EOverflow: " + fault.Message();
    } catch (const std::exception& fault) {
        // Any other standard exception becomes a text that equals neither "none" nor one of the
        // three constants, so the test fails and shows its message.
        return std::string("another exception: ") + fault.what();
    }
    // Reached only when RaiseFault returned without throwing.
    return "none";
}

// A row's name as a test's name: letters and digits, the rest "_".
std::string TestName(const char* name) {
    // GoogleTest takes only letters, digits and underscores in the name of a parameterised test.
    // "heat quantity, water" becomes "heat_quantity_water": the comma puts in the "_", and the
    // space after it adds none.
    std::string out;
    for (const char* c = name; *c; ++c) {
        // The ranges are spelled out, so the answer depends neither on the locale nor on whether
        // char is signed. Each byte of a letter outside ASCII counts as a separator.
        const bool word = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (word) {
            // Reached for letters and digits alone. Other characters go to the branch below, which
            // skips them at the start of the name and after an underscore, so a run of them leaves
            // a single "_".
            out += *c;
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    // Names that differ only in punctuation come out the same here, and GoogleTest refuses
    // duplicate names within a suite. Each row's name therefore has to stay distinct after this
    // change, and must hold at least one letter or digit.
    return out;
}

// ---------------------------------------------------------------------------
// The worked solution of every window

struct SolutionRow {
    // Free text with spaces and commas; TestName makes the test's name of it, and PrintTo prints
    // it as it stands.
    const char* name;
    // Chooses the window: which fields are read, which formula is written and how the result field
    // is laid out.
    Quantity unknown;
    int row;  // the row picked in the list, kNone for none (and in the c window)
    // The typed fields only. Picked fills in the row, the capacity and the list's text at the time
    // of the press, so they are not given here. The designators have to follow the order in which
    // CalculatorTexts declares its members, and a field left out keeps its default.
    CalculatorTexts texts;
    // Compared with its padding. The tables expect 17 characters with six decimals for Q and m, 17
    // with two decimals for the temperatures, and 9 with two decimals for c: "  4200.00". A
    // capacity of 1000000000.00 needs 13 characters, and the field then holds the first nine,
    // "100000000".
    const char* resultText;  // the result field's text
    // Empty for the four other windows, and also for a capacity with nothing near it, such as
    // 20000. A substance a good way off is still named: 10000 gives "Вода", and the solution then
    // says that its c is 2.4 times smaller.
    const char* suggestion;  // the specific-heat window's name label
    // Ends with a newline like the text it is compared with. When the body passes a melting or
    // boiling point, a second solution follows the remarks. Ice of 1 kg from −10 to 10 °С gives
    // 42000 by the plain formula, and then 21000 + 340000 + 42000 = 403000 with the melting
    // counted.
    const char* solution;    // "~" for the no-break space that groups digits
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SolutionRow. Without it a failing case would print the struct as raw bytes instead of its name.
void PrintTo(const SolutionRow& row, std::ostream* os) { *os << row.name; }

// Declared ahead because the suite below names it, while the long table itself stands at the end.
// The definition must stay in this same unnamed namespace, or it would be a different function.
const std::vector<SolutionRow>& SolutionRows();

// Holds no state: each case gets its row through GetParam and makes its own press, so the cases do
// not depend on their order.
class CalculatorSolutionTest : public ::testing::TestWithParam<SolutionRow> {};

// Runs once for each row of SolutionRows. The three texts are checked separately, so one wrong
// text does not hide the state of the others.
TEST_P(CalculatorSolutionTest, WritesTheResultAndTheSolutionAsInTheNotebook) {
    const SolutionRow& row = GetParam();
    // Row and texts come together only here. For the c window the row is kNone, which leaves the
    // capacity and the list's text untouched.
    const CalculatorPress press = PressCalculator(row.unknown, Picked(row.texts, row.row));
    // An ASSERT, not an EXPECT: a press with a fault shows nothing, as CalculatorFaultTest
    // demands, and the three comparisons below would then only report empty texts.
    ASSERT_EQ(FaultOf(press), "none");
    EXPECT_EQ(press.resultText, row.resultText);
    // The suggestion holds no grouped digits, so it is compared without Nb. SameText is used for
    // its message, which points at the line where the texts part.
    EXPECT_TRUE(SameText(press.suggestionText, row.suggestion));
    // Nb turns each "~" of the table into the no-break space before the comparison. The rest has
    // to match byte for byte, including the true minus "−" beside the typed "-", and "≈" in place
    // of "=" where the result is rounded, as in 1400 / 4200 ≈ 0,333333.
    EXPECT_TRUE(SameText(press.solution, Nb(row.solution)));
}

// A row added to the table becomes a test with no change here. Its name has to go through
// TestName, since GoogleTest would not accept the spaces and commas of the table.
INSTANTIATE_TEST_SUITE_P(Presses, CalculatorSolutionTest, ::testing::ValuesIn(SolutionRows()),
                         [](const ::testing::TestParamInfo<SolutionRow>& info) { return TestName(info.param.name); });

// ---------------------------------------------------------------------------
// Faults

struct FaultRow {
    // Used as the test's name without any change, unlike SolutionRow's, so it may hold only
    // letters, digits and underscores and must not occur twice.
    const char* name;
    Quantity unknown;
    // kNone matters to the outcome in the windows with a list: the capacity is then 0, and m·c or
    // c·(t₂ − t₁) becomes a zero divisor.
    int row;
    // An omitted field keeps its default. The row with empty braces gives none of the four, and
    // its press divides zero by zero.
    CalculatorTexts texts;
    // Class and message together, so the right class with another message fails as well.
    const char* fault;  // as FaultOf names it
};

// An overload of its own, since each row type needs one: the printer for SolutionRow does not
// accept this struct.
void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }

// What a press shows though it should show nothing; empty when it shows
// nothing.
std::string ShownAfterAFault(const CalculatorPress& press) {
    // Gathers everything that is left over in one string, so a single comparison names all the
    // leftovers instead of stopping at the first.
    std::string shown;
    // Writes into shown through a reference. An empty text adds nothing, so a press with nothing
    // to show leaves the string empty, which is what the test compares with.
    const auto add = [&shown](const char* what, const std::string& text) {
        if (!text.empty()) shown += std::string(what) + " «" + Readable(text) + "»; ";
    };
    add("result text", press.resultText);
    add("suggestion", press.suggestionText);
    add("solution", press.solution);
    add("spoken", press.spoken);
    // The document is looked at on its own, because it could hold sections while the plain text is
    // empty.
    if (!press.document.sections.empty()) shown += "a solution document; ";
    if (press.suggestion) shown += "a suggested row; ";
    // The number must be exactly zero after a fault. A NaN left behind is unequal to zero as well,
    // so it is reported too.
    if (press.result != 0) shown += "a result; ";
    return shown;
}

// A number other than zero divided by zero. Equal temperatures give 672000 / (4200 · (20 − 20)),
// and with nothing picked c is 0, so 672000 / (0 · (100 − 20)) ends the same way.
constexpr const char* kZeroDivide = "EZeroDivide: Floating point division by zero";
// Zero divided by zero, as in 0 / (4200 · (5 − 5)): the same divisor as for a zero divide, but no
// heat on top. The table expects this fault also when a solved capacity is too large to be looked
// up among the substances.
constexpr const char* kInvalidOp = "EInvalidOp: Invalid floating point operation";
// Comes either from a field beyond the double range, such as 1e400, or from the product of fields
// that fit: 1e305 · 4200 · (1 − 0) is 4.2e308, while a double ends near 1.8e308.
constexpr const char* kOverflow = "EOverflow: Floating point overflow";

// A fixture apart from CalculatorSolutionTest, because its rows are of another type and it expects
// the opposite: a fault, and every output empty.
class CalculatorFaultTest : public ::testing::TestWithParam<FaultRow> {};

// Two things are asked of each row: the right fault, and no trace of a half-finished press. A
// press that wrote its result before the fault arose would pass the first check and fail the
// second.
TEST_P(CalculatorFaultTest, StopsThePressWithNothingShown) {
    const FaultRow& row = GetParam();
    // This call itself has to return. A fault thrown out of it would end the test before FaultOf
    // could name it.
    const CalculatorPress press = PressCalculator(row.unknown, Picked(row.texts, row.row));
    // An EXPECT, so that leftovers are still listed when the fault is another one or is missing.
    EXPECT_EQ(FaultOf(press), row.fault);
    EXPECT_EQ(ShownAfterAFault(press), "");
}

// Covers each window and the divisors that can become zero. Two sizes of number must be kept
// apart: 1e400 stops the press as an overflow, while 1e9999 counts as infinite. The heat window
// finishes with such a mass and shows +Inf, as SolutionRows has it, but the specific-heat window
// still stops with kInvalidOp. With all fields empty the capacity is 0 / (0 · (0 − 0)), which is
// invalid and not a zero divide.
INSTANTIATE_TEST_SUITE_P(
    Faults, CalculatorFaultTest,
    ::testing::Values(
        FaultRow{"mass_with_equal_temperatures", Quantity::m, kWater, {.Q = "672000", .t1 = "20", .t2 = "20"},
                 kZeroDivide},
        FaultRow{"mass_with_equal_temperatures_and_no_heat", Quantity::m, kWater, {.Q = "0", .t1 = "5", .t2 = "5"},
                 kInvalidOp},
        FaultRow{"mass_with_nothing_picked", Quantity::m, kNone, {.Q = "672000", .t1 = "20", .t2 = "100"},
                 kZeroDivide},
        FaultRow{"initial_temperature_with_nothing_picked", Quantity::t1, kNone,
                 {.Q = "672000", .m = "2", .t2 = "100"}, kZeroDivide},
        FaultRow{"final_temperature_with_nothing_picked_and_no_heat", Quantity::t2, kNone,
                 {.Q = "0", .m = "2", .t1 = "20"}, kInvalidOp},
        FaultRow{"final_temperature_with_an_empty_mass", Quantity::t2, kCopper, {.Q = "3800", .m = "", .t1 = "20"},
                 kZeroDivide},
        FaultRow{"specific_heat_of_no_mass", Quantity::c, kNone, {.Q = "672000", .m = "0", .t1 = "20", .t2 = "100"},
                 kZeroDivide},
        FaultRow{"specific_heat_of_empty_fields", Quantity::c, kNone, {}, kInvalidOp},
        FaultRow{"heat_quantity_of_a_mass_beyond_the_double_range", Quantity::Q, kWater,
                 {.m = "1e400", .t1 = "20", .t2 = "100"}, kOverflow},
        FaultRow{"heat_quantity_whose_product_overflows", Quantity::Q, kWater, {.m = "1e305", .t1 = "0", .t2 = "1"},
                 kOverflow},
        FaultRow{"initial_temperature_of_a_temperature_beyond_the_double_range", Quantity::t1, kWater,
                 {.Q = "672000", .m = "2", .t2 = "-1e400"}, kOverflow},
        FaultRow{"specific_heat_of_a_heat_beyond_the_double_range", Quantity::c, kNone,
                 {.Q = "1e400", .m = "2", .t1 = "20", .t2 = "100"}, kOverflow},
        // Solved, but too large for the search of a substance: the result
        // is not written either.
        FaultRow{"specific_heat_too_large_for_the_search", Quantity::c, kNone,
                 {.Q = "1e300", .m = "1", .t1 = "0", .t2 = "1"}, kInvalidOp},
        FaultRow{"specific_heat_infinite", Quantity::c, kNone, {.Q = "1e9999", .m = "1", .t1 = "0", .t2 = "1"},
                 kInvalidOp}),
    [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// What a press reads, and the check's task

TEST(CalculatorPressTest, AFieldTheWindowDoesNotReadIsLeftAlone) {
    // The heat window has no Q field to read, and the specific-heat window
    // no list: a Q beyond the double range and a row given do nothing.
    CalculatorTexts heat = Picked({.m = "2", .t1 = "20", .t2 = "100"}, kWater);
    // The fault table shows that a Q of 1e400 raises an overflow in a window that reads it, so it
    // would be noticed at once if the heat window read it too.
    heat.Q = "1e400";
    const CalculatorPress press = PressCalculator(Quantity::Q, heat);
    // This is the proof that Q was not read; the result below proves that the other fields still
    // were.
    EXPECT_EQ(FaultOf(press), "none");
    // 2 · 4200 · (100 − 20) = 672000, the same text as for the plain water row of the table.
    EXPECT_EQ(press.resultText, "    672000.000000");

    // Ice is picked on purpose against the numbers: 84000 / (1 · (20 − 0)) is 4200, the capacity
    // of water, while the ice row holds 2100. If the pick had any influence, it would show.
    const CalculatorTexts capacity = Picked({.Q = "84000", .m = "1", .t1 = "0", .t2 = "20"}, kIce);
    const CalculatorPress specific = PressCalculator(Quantity::c, capacity);
    // Six decimals and a width of 17 belong to the heat field; this one has two decimals and 9
    // characters.
    EXPECT_EQ(specific.resultText, "  4200.00");
    // The name follows from the computed 4200 and not from the picked row, which would have given
    // «Лёд».
    EXPECT_TRUE(SameText(specific.suggestionText, "Вода"));
    // Made from the same texts as the press, so the two are compared on equal terms.
    const AnswerTask task = CalculatorTask(Quantity::c, capacity);
    // The capacity is what the pupil has to find, so the 2100 that Picked stored must not reach
    // the task.
    EXPECT_EQ(task.c, 0);
    // The task says that it has no row at all, although the texts name kIce. In the heat window
    // the row is kept, as the test with the grams shows.
    EXPECT_FALSE(task.row);
}

// What the list holds goes into the press as the window holds it: c is the
// window's SelectedCapacity, the name the row's, and a text typed over the
// pick is remarked.
TEST(CalculatorPressTest, TheListGivesItsCapacityItsRowAndItsText) {
    // One kilogram warmed by one degree: Q then equals c, and the capacity can be read straight
    // from the result.
    CalculatorTexts texts = Picked({.m = "1", .t1 = "0", .t2 = "1"}, kCopper);
    // Only the text changes. Row and capacity remain those of copper, so the three things the list
    // holds can be told apart in the solution.
    texts.shown = "Свинец";
    const CalculatorPress press = PressCalculator(Quantity::Q, texts);
    // The newline in the searched text fixes the end of the line, so nothing may follow the name.
    // The name is copper's although the list's text says «Свинец», which shows that it comes from
    // the row.
    EXPECT_NE(press.solution.find("c = 380 Дж/(кг·°С) (Медь)\n"), std::string::npos) << Readable(press.solution);
    // The remark has to quote the typed text and name the row actually used with its capacity, so
    // the pupil sees which of the two went into the calculation.
    EXPECT_NE(press.solution.find("• В списке записано «Свинец», но выбрано вещество Медь: c = 380 Дж/(кг·°С).\n"),
              std::string::npos)
        << Readable(press.solution);

    // Built afresh, so the «Свинец» from above does not carry over into the second half.
    texts = Picked({.m = "1", .t1 = "0", .t2 = "1"}, kWater);
    // One less than the 4200 of the water row. A press that looked the capacity up again by its
    // row would give 4200, so the two sources cannot be confused.
    texts.capacity = 4199;
    // 1 · 4199 · (1 − 0) = 4199, so the value in the texts went in and not the one in Substances.
    EXPECT_EQ(PressCalculator(Quantity::Q, texts).resultText, "      4199.000000");
    // Press and check have to take c from the same place. If the task used the table's 4200, it
    // would call the calculator's own result of 4199 wrong.
    EXPECT_EQ(CalculatorTask(Quantity::Q, texts).c, 4199);
}

// One press is followed through all its forms: the short spoken answer, the plain text, the
// solution read aloud and the HTML. The last three are made from press.document, so they cannot be
// checked without a finished press.
TEST(CalculatorPressTest, TheAnswerIsHeardAndTheHtmlWrittenFromTheSolution) {
    // Picked is not needed, because the specific-heat window reads no list. 672000 / (2 · (100 −
    // 20)) = 4200 finds water as the nearest substance.
    const CalculatorPress press = PressCalculator(Quantity::c, {.Q = "672000", .m = "2", .t1 = "20", .t2 = "100"});
    // The spoken text holds just the answer and the suggestion, with the units in words, and no
    // line of the working.
    EXPECT_TRUE(SameText(press.spoken, "це равно 4200 джоулей на килограмм-градус Цельсия. По таблице ближе всего: "
                                       "Вода (4200 джоулей на килограмм-градус Цельсия)."));
    // The press's document is the solution its plain text shows; read by a
    // screen reader, line for line, in words.
    EXPECT_EQ(PlainText(press.document), press.solution);
    // Made from the document and not from the plain text, so it is a second rendering of the same
    // lines.
    const std::string spoken = SpokenSolution(press.document);
    // The newlines on both sides ask for a whole line: «m = 2 кг» has to be read as these words
    // and nothing more, and it cannot be the first or the last line.
    EXPECT_NE(spoken.find("\nэм равно 2 килограмма\n"), std::string::npos) << spoken;
    // One spoken line for each written one. A line left out or broken in two when it is put into
    // words changes the count, even if the line searched for above is still there.
    EXPECT_EQ(std::count(spoken.begin(), spoken.end(), '\n'), std::count(press.solution.begin(), press.solution.end(), '\n'));
    const std::string html = SolutionHtml(press.document);
    // The heading is bold and followed by a break, since HTML would run the lines together at a
    // bare newline.
    EXPECT_NE(html.find("<b>Дано:</b><br>"), std::string::npos) << Readable(html);
    // The plain text writes the index as the character "₁"; the HTML has to turn it into a
    // subscript tag around an ordinary 1.
    EXPECT_NE(html.find("t<sub>1</sub> = 20 °С<br>"), std::string::npos) << Readable(html);
}

// Grams in the mass field: the press reads 200 kg and says so; the check
// takes what the pupil meant, 0,2 kg, and says which value it checked.
TEST(CalculatorPressTest, TheCheckTakesTheValueTheSolutionSaysWasMeant) {
    // Only the mass has a unit. The two temperatures are plain numbers, which is why a single
    // reading is expected further down.
    const CalculatorTexts texts = Picked({.m = "200 г", .t1 = "20", .t2 = "30"}, kWater);
    // 200 · 4200 · (30 − 20) = 8400000, a thousand times the heat for 200 grams: the press keeps
    // to the number it read.
    EXPECT_EQ(PressCalculator(Quantity::Q, texts).resultText, "   8400000.000000");
    // The same texts now give another mass. Press and task differ here by intention, and only for
    // a field whose unit shows what was meant.
    const AnswerTask task = CalculatorTask(Quantity::Q, texts);
    EXPECT_EQ(task.unknown, Quantity::Q);
    // An exact comparison of doubles: the converted mass has to be the very number that the
    // literal 0.2 gives, not one close to it.
    EXPECT_EQ(task.m, 0.2);
    EXPECT_EQ(task.t1, 20);
    EXPECT_EQ(task.t2, 30);
    // Capacity and row are both carried over from the list, as the heat window has them.
    EXPECT_EQ(task.c, 4200);
    EXPECT_EQ(task.row, kWater);
    // An ASSERT, because the next lines use element 0, which does not exist in an empty list. The
    // count also shows that fields read as they were written add no reading.
    ASSERT_EQ(task.readings.size(), 1u);
    // The reading keeps the number the press used beside the 0.2 that is checked, so the verdict
    // can name both.
    EXPECT_EQ(task.readings[0].read, 200);
    // 0.2 · 4200 · (30 − 20) = 8400 is right for the mass that was meant. The verdict has to say
    // so openly, because the calculator's own result for the same fields is 8400000.
    EXPECT_TRUE(SameText(CheckAnswer(task, "8400"),
                         "Верно для m = 0,2 кг: в поле m записано «200 г», а калькулятор прочитал 200 кг."));
}

// The check reads the fields in the window's order: the mass window's t₁
// before its Q, as the solution's remarks name them.
TEST(CalculatorPressTest, TheCheckNamesTheFieldsReadOtherwiseInTheWindowsOrder) {
    // Two fields are read otherwise than written: t₁ for its decimal comma, Q for its comma and
    // its unit. t₂ is a plain number and adds nothing. Q stands before t₁ in the texts, so an
    // order copied from the struct would be noticed.
    const AnswerTask task = CalculatorTask(Quantity::m, Picked({.Q = "1,5 кДж", .t1 = "0,5", .t2 = "30"}, kWater));
    // Guards the two elements used below.
    ASSERT_EQ(task.readings.size(), 2u);
    // First, although its mistake is of another kind than Q's: the order follows the fields and
    // not the sort of misreading.
    EXPECT_EQ(task.readings[0].quantity, Quantity::t1);
    EXPECT_EQ(task.readings[1].quantity, Quantity::Q);
}

// The fields are those of the fault row mass_with_equal_temperatures, where the press stops with a
// zero divide. Making the task only reads the fields and does not divide, so it has to succeed.
TEST(CalculatorPressTest, TheTaskStandsWhereTheSolverFaults) {
    const AnswerTask task = CalculatorTask(Quantity::m, Picked({.Q = "672000", .t1 = "20", .t2 = "20"}, kWater));
    // Needs a task that could be made; the lines below show that the impossible division comes out
    // as a finding and not as an exception.
    const Diagnosis diagnosis = Diagnose(task, 0);
    // A mark of its own, so a pupil facing a task without a solution is not told that the answer
    // is wrong.
    EXPECT_EQ(diagnosis.mark, Diagnosis::Mark::Unsolvable);
    // The cause has to be the equal temperatures: the mass is Q / (c · (t₂ − t₁)), and 20 − 20
    // makes the divisor zero although c is 4200.
    EXPECT_EQ(diagnosis.cause, Unsolvable::TemperaturesEqual);
}

// The counterpart of the test before: a field that cannot be read leaves no values to make a task
// of, so the fault comes while reading and not while solving.
TEST(CalculatorPressTest, TheTaskOfAFieldBeyondTheDoubleRangeRaisesAsTheButtonDoes) {
    // Thrown directly out of the call, while a press keeps the same fault until RaiseFault. A
    // caller of CalculatorTask therefore has to be ready to catch it.
    EXPECT_THROW(CalculatorTask(Quantity::Q, Picked({.m = "1e400", .t1 = "20", .t2 = "100"}, kWater)), EOverflow);
}

// ---------------------------------------------------------------------------
// The rows of the worked solutions

const std::vector<SolutionRow>& SolutionRows() {
    // Built at the first call, so no other static has to be ready earlier. Each text starts right
    // behind R"( and ends with a newline before the closing bracket; a line break added at either
    // end is part of the expected text. Digits are grouped from five upwards: 3800, but 18~000.
    // Limits come with neighbours on both sides: boiling away 0.5 kg of ice from −40 °С takes
    // 42000 + 170000 + 210000 + 1150000 = 1572000 J, and the rows with 1571999 and 1572001 expect
    // a partly boiled body and one hotter than 100 °С.
    static const std::vector<SolutionRow> rows{
    {"heat quantity, water", Quantity::Q, kWater, {.m = "2", .t1 = "20", .t2 = "100"}, "    672000.000000", "", R"(Дано:
m = 2 кг
t₁ = 20 °С
t₂ = 100 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 2 · 4200 · (100 − 20) = 672~000 Дж

Ответ: Q = 672~000 Дж.
)"},
    {"mass, water", Quantity::m, kWater, {.Q = "672000", .t1 = "20", .t2 = "100"}, "         2.000000", "", R"(Дано:
Q = 672~000 Дж
t₁ = 20 °С
t₂ = 100 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 672~000 / (4200 · (100 − 20)) = 2 кг

Ответ: m = 2 кг.
)"},
    {"initial temperature, water", Quantity::t1, kWater, {.Q = "672000", .m = "2", .t2 = "100"}, "            20.00", "", R"(Дано:
Q = 672~000 Дж
m = 2 кг
t₂ = 100 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 100 − 672~000 / (2 · 4200) = 20 °С

Ответ: t₁ = 20 °С.
)"},
    {"final temperature, water", Quantity::t2, kWater, {.Q = "672000", .m = "2", .t1 = "20"}, "           100.00", "", R"(Дано:
Q = 672~000 Дж
m = 2 кг
t₁ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 672~000 / (2 · 4200) + 20 = 100 °С

Ответ: t₂ = 100 °С.
)"},
    {"specific heat, water, with its suggestion", Quantity::c, kNone, {.Q = "672000", .m = "2", .t1 = "20", .t2 = "100"}, "  4200.00", "Вода", R"(Дано:
Q = 672~000 Дж
m = 2 кг
t₁ = 20 °С
t₂ = 100 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 672~000 / (2 · (100 − 20)) = 4200 Дж/(кг·°С)

Ответ: c = 4200 Дж/(кг·°С).
По таблице ближе всего: Вода (4200 Дж/(кг·°С)).
)"},
    {"negative temperature in brackets", Quantity::Q, kIron, {.m = "1.5", .t1 = "-10.5", .t2 = "32"}, "     29325.000000", "", R"(Дано:
m = 1,5 кг
t₁ = −10,5 °С
t₂ = 32 °С
c = 460 Дж/(кг·°С) (Железо)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1,5 · 460 · (32 − (−10,5)) = 29~325 Дж

Ответ: Q = 29~325 Дж.
)"},
    {"a decimal comma read as a whole number", Quantity::Q, kWater, {.m = "0,5", .t1 = "20", .t2 = "30"}, "         0.000000", "", R"(Дано:
m = 0 кг
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 0 · 4200 · (30 − 20) = 0 Дж

Ответ: Q = 0 Дж.

Замечания:
• В поле m записано «0,5»: программа отделяет дробную часть только точкой и прочитала 0. Введите 0.5.
)"},
    {"an empty field read as zero", Quantity::t2, kCopper, {.Q = "3800", .m = "1", .t1 = ""}, "            10.00", "", R"(Дано:
Q = 3800 Дж
m = 1 кг
t₁ = 0 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 3800 / (1 · 380) + 0 = 10 °С

Ответ: t₂ = 10 °С.

Замечания:
• Поле t₁ пустое — прочитано 0.
)"},
    {"an exponent input", Quantity::m, kAluminium, {.Q = "1.8e4", .t1 = "10", .t2 = "30"}, "         1.000000", "", R"(Дано:
Q = 18~000 Дж
t₁ = 10 °С
t₂ = 30 °С
c = 900 Дж/(кг·°С) (Алюминий)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 18~000 / (900 · (30 − 10)) = 1 кг

Ответ: m = 1 кг.
)"},
    {"a result the field rounds is approximate", Quantity::m, kWater, {.Q = "1400", .t1 = "0", .t2 = "1"}, "         0.333333", "", R"(Дано:
Q = 1400 Дж
t₁ = 0 °С
t₂ = 1 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 1400 / (4200 · (1 − 0)) ≈ 0,333333 кг

Ответ: m ≈ 0,333333 кг.
)"},
    {"no substance picked", Quantity::Q, kNone, {.m = "2", .t1 = "20", .t2 = "100"}, "         0.000000", "", R"(Дано:
m = 2 кг
t₁ = 20 °С
t₂ = 100 °С
c = 0 Дж/(кг·°С) (вещество не выбрано)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 2 · 0 · (100 − 20) = 0 Дж

Ответ: Q = 0 Дж.

Замечания:
• Вещество в списке не выбрано, поэтому c = 0.
)"},
    {"specific heat with no substance near it", Quantity::c, kNone, {.Q = "20000", .m = "1", .t1 = "0", .t2 = "1"}, " 20000.00", "", R"(Дано:
Q = 20~000 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 20~000 / (1 · (1 − 0)) = 20~000 Дж/(кг·°С)

Ответ: c = 20~000 Дж/(кг·°С).
В таблице нет вещества с удельной теплоёмкостью, близкой к этому значению.
)"},
    {"a result whose integer digits the field cuts", Quantity::c, kNone, {.Q = "1e9", .m = "1", .t1 = "0", .t2 = "1"}, "100000000", "", R"(Дано:
Q = 1~000~000~000 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 1~000~000~000 / (1 · (1 − 0)) = 1~000~000~000 Дж/(кг·°С)

Ответ: c = 1~000~000~000 Дж/(кг·°С).
В таблице нет вещества с удельной теплоёмкостью, близкой к этому значению.

Замечания:
• Поле результата показывает только первые знаки этого числа: «100000000». Полное значение дано в ответе.
)"},
    {"water heated past its boiling point", Quantity::Q, kWater, {.m = "2", .t1 = "20", .t2 = "120"}, "    840000.000000", "", R"(Дано:
m = 2 кг
t₁ = 20 °С
t₂ = 120 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 2 · 4200 · (120 − 20) = 840~000 Дж

Ответ: Q = 840~000 Дж.

Замечания:
• При 100 °С вода кипит, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом парообразования — ниже.

С учётом парообразования:
Дано из таблиц: tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cводы = 4200 Дж/(кг·°С)
Q₁ = cводы·m·(tкип − t₁) = 4200 · 2 · (100 − 20) = 672~000 Дж (нагревание воды)
Q₂ = L·m = 2,3·10⁶ · 2 = 4~600~000 Дж (парообразование)
Дальше идёт нагревание водяного пара, но удельной теплоёмкости водяного пара в таблице нет.
Значит, Q не меньше Q₁ + Q₂ = 672~000 + 4~600~000 = 5~272~000 Дж.
Ответ с учётом парообразования: Q не меньше 5~272~000 Дж.
)"},
    {"ice warmed above its melting point", Quantity::Q, kIce, {.m = "1", .t1 = "-10", .t2 = "10"}, "     42000.000000", "", R"(Дано:
m = 1 кг
t₁ = −10 °С
t₂ = 10 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2100 · (10 − (−10)) = 42~000 Дж

Ответ: Q = 42~000 Дж.

Замечания:
• При 0 °С лёд плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (10 − 0) = 42~000 Дж (нагревание воды)
Q = Q₁ + Q₂ + Q₃ = 21~000 + 340~000 + 42~000 = 403~000 Дж
Ответ с учётом плавления: Q = 403~000 Дж.
)"},
    {"a negative mass from heat given off", Quantity::m, kWater, {.Q = "-8400", .t1 = "20", .t2 = "21"}, "        -2.000000", "", R"(Дано:
Q = −8400 Дж
t₁ = 20 °С
t₂ = 21 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = −8400 / (4200 · (21 − 20)) = −2 кг

Ответ: m = −2 кг.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• Масса получилась нулевой или отрицательной, а так не бывает: проверьте знаки Q и t₂ − t₁.
)"},
    {"a temperature below absolute zero", Quantity::t1, kWater, {.Q = "4200000", .m = "1", .t2 = "20"}, "          -980.00", "", R"(Дано:
Q = 4~200~000 Дж
m = 1 кг
t₂ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 20 − 4~200~000 / (1 · 4200) = −980 °С

Ответ: t₁ = −980 °С.

Замечания:
• Температура t₁ = −980 °С ниже абсолютного нуля (−273,15 °С): такой температуры не бывает.
• При 0 °С лёд плавится, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (20 − 0) = 84~000 Дж (нагревание воды)
Q₁ = Q − (Q₂ + Q₃) = 4~200~000 − (340~000 + 84~000) = 3~776~000 Дж (нагревание льда)
t₁ = tпл − Q₁ / (cльда·m) = 0 − 3~776~000 / (2100 · 1) ≈ −1800 °С
Но температуры ниже −273,15 °С не бывает: таких данных быть не может.
)"},
    {"ice warmed just to its melting point", Quantity::Q, kIce, {.m = "1", .t1 = "-10", .t2 = "0"}, "     21000.000000", "", R"(Дано:
m = 1 кг
t₁ = −10 °С
t₂ = 0 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2100 · (0 − (−10)) = 21~000 Дж

Ответ: Q = 21~000 Дж.
)"},
    {"ice warmed just past its melting point", Quantity::Q, kIce, {.m = "1", .t1 = "-10", .t2 = "0.1"}, "     21210.000000", "", R"(Дано:
m = 1 кг
t₁ = −10 °С
t₂ = 0,1 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2100 · (0,1 − (−10)) = 21~210 Дж

Ответ: Q = 21~210 Дж.

Замечания:
• При 0 °С лёд плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (0,1 − 0) = 420 Дж (нагревание воды)
Q = Q₁ + Q₂ + Q₃ = 21~000 + 340~000 + 420 = 361~420 Дж
Ответ с учётом плавления: Q = 361~420 Дж.
)"},
    {"water over its whole liquid range", Quantity::Q, kWater, {.m = "1", .t1 = "0", .t2 = "100"}, "    420000.000000", "", R"(Дано:
m = 1 кг
t₁ = 0 °С
t₂ = 100 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 4200 · (100 − 0) = 420~000 Дж

Ответ: Q = 420~000 Дж.
)"},
    {"a temperature at absolute zero", Quantity::Q, kCopper, {.m = "1", .t1 = "-273.15", .t2 = "0"}, "    103797.000000", "", R"(Дано:
m = 1 кг
t₁ = −273,15 °С
t₂ = 0 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (0 − (−273,15)) ≈ 103~797 Дж

Ответ: Q ≈ 103~797 Дж.
)"},
    {"a temperature just below absolute zero", Quantity::Q, kCopper, {.m = "1", .t1 = "-273.16", .t2 = "0"}, "    103800.800000", "", R"(Дано:
m = 1 кг
t₁ = −273,16 °С
t₂ = 0 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (0 − (−273,16)) = 103~800,8 Дж

Ответ: Q = 103~800,8 Дж.

Замечания:
• Температура t₁ = −273,16 °С ниже абсолютного нуля (−273,15 °С): такой температуры не бывает.
)"},
    {"a computed mass of zero", Quantity::m, kWater, {.Q = "0", .t1 = "10", .t2 = "20"}, "         0.000000", "", R"(Дано:
Q = 0 Дж
t₁ = 10 °С
t₂ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 0 / (4200 · (20 − 10)) = 0 кг

Ответ: m = 0 кг.

Замечания:
• Масса получилась нулевой или отрицательной, а так не бывает: проверьте знаки Q и t₂ − t₁.
)"},
    {"a computed capacity of zero", Quantity::c, kNone, {.Q = "0", .m = "1", .t1 = "10", .t2 = "20"}, "     0.00", "Свинец", R"(Дано:
Q = 0 Дж
m = 1 кг
t₁ = 10 °С
t₂ = 20 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 0 / (1 · (20 − 10)) = 0 Дж/(кг·°С)

Ответ: c = 0 Дж/(кг·°С).
Такого вещества в таблице нет: ближе всего Свинец (126 Дж/(кг·°С)).

Замечания:
• Удельная теплоёмкость получилась нулевой или отрицательной, а так не бывает: проверьте знаки Q и t₂ − t₁.
)"},
    {"no heat given or taken", Quantity::t2, kCopper, {.Q = "0", .m = "1", .t1 = "20"}, "            20.00", "", R"(Дано:
Q = 0 Дж
m = 1 кг
t₁ = 20 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 0 / (1 · 380) + 20 = 20 °С

Ответ: t₂ = 20 °С.
)"},
    {"grams in the mass field", Quantity::Q, kWater, {.m = "200 г", .t1 = "20", .t2 = "30"}, "   8400000.000000", "", R"(Дано:
m = 200 кг
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 200 · 4200 · (30 − 20) = 8~400~000 Дж

Ответ: Q = 8~400~000 Дж.

Замечания:
• В поле m записано «200 г»: программа считает массу в килограммах и прочитала 200. 200 г = 0,2 кг — введите 0.2.
)"},
    {"milligrams in the mass field", Quantity::Q, kWater, {.m = "5мг", .t1 = "20", .t2 = "30"}, "    210000.000000", "", R"(Дано:
m = 5 кг
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 5 · 4200 · (30 − 20) = 210~000 Дж

Ответ: Q = 210~000 Дж.

Замечания:
• В поле m записано «5мг»: программа считает массу в килограммах и прочитала 5. 5 мг = 5·10⁻⁶ кг — введите 5e-6.
)"},
    {"tonnes in the mass field", Quantity::t2, kWater, {.Q = "4200", .m = "2 т", .t1 = "20"}, "            20.50", "", R"(Дано:
Q = 4200 Дж
m = 2 кг
t₁ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 4200 / (2 · 4200) + 20 = 20,5 °С

Ответ: t₂ = 20,5 °С.

Замечания:
• В поле m записано «2 т»: программа считает массу в килограммах и прочитала 2. 2 т = 2000 кг — введите 2000.
)"},
    {"kilojoules with a decimal comma", Quantity::m, kWater, {.Q = "1,5 кДж", .t1 = "20", .t2 = "30"}, "         0.000024", "", R"(Дано:
Q = 1 Дж
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 1 / (4200 · (30 − 20)) ≈ 2,4·10⁻⁵ кг

Ответ: m ≈ 2,4·10⁻⁵ кг.

Замечания:
• В поле Q записано «1,5 кДж»: программа считает количество теплоты в джоулях и прочитала 1. 1,5 кДж = 1500 Дж — введите 1500.
)"},
    {"megajoules in the heat field", Quantity::t1, kCopper, {.Q = "2 МДж", .m = "10", .t2 = "600"}, "           600.00", "", R"(Дано:
Q = 2 Дж
m = 10 кг
t₂ = 600 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 600 − 2 / (10 · 380) ≈ 600 °С

Ответ: t₁ ≈ 600 °С.

Замечания:
• В поле Q записано «2 МДж»: программа считает количество теплоты в джоулях и прочитала 2. 2 МДж = 2~000~000 Дж — введите 2000000.
)"},
    {"kelvins in Latin and Cyrillic", Quantity::Q, kCopper, {.m = "1", .t1 = "300K", .t2 = "373 К"}, "     27740.000000", "", R"(Дано:
m = 1 кг
t₁ = 300 °С
t₂ = 373 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (373 − 300) = 27~740 Дж

Ответ: Q = 27~740 Дж.

Замечания:
• В поле t₁ записано «300K»: программа считает температуру в градусах Цельсия и прочитала 300. 300 К = 26,85 °С — введите 26.85.
• В поле t₂ записано «373 К»: программа считает температуру в градусах Цельсия и прочитала 373. 373 К = 99,85 °С — введите 99.85.
)"},
    {"a unit of another quantity is not converted", Quantity::Q, kWater, {.m = "200 кДж", .t1 = "20", .t2 = "30"}, "   8400000.000000", "", R"(Дано:
m = 200 кг
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 200 · 4200 · (30 − 20) = 8~400~000 Дж

Ответ: Q = 8~400~000 Дж.

Замечания:
• В поле m записано «200 кДж» — это не число; прочитано 200.
)"},
    {"a minus lost with the decimal comma", Quantity::Q, kCopper, {.m = "1", .t1 = "-273,15", .t2 = "0"}, "   -103740.000000", "", R"(Дано:
m = 1 кг
t₁ = 273 °С
t₂ = 0 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (0 − 273) = −103~740 Дж

Ответ: Q = −103~740 Дж.

Замечания:
• В поле t₁ записано «-273,15»: программа отделяет дробную часть только точкой и прочитала 273 — без знака минус. Введите -273.15.
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
)"},
    {"a computed temperature below absolute zero as the answer writes it", Quantity::t1, kWater, {.Q = "10084000", .m = "1", .t2 = "20"}, "         -2380.95", "", R"(Дано:
Q = 10~084~000 Дж
m = 1 кг
t₂ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 20 − 10~084~000 / (1 · 4200) ≈ −2380,95 °С

Ответ: t₁ ≈ −2380,95 °С.

Замечания:
• Температура t₁ ≈ −2380,95 °С ниже абсолютного нуля (−273,15 °С): такой температуры не бывает.
• При 0 °С лёд плавится, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (20 − 0) = 84~000 Дж (нагревание воды)
Q₁ = Q − (Q₂ + Q₃) = 10~084~000 − (340~000 + 84~000) = 9~660~000 Дж (нагревание льда)
t₁ = tпл − Q₁ / (cльда·m) = 0 − 9~660~000 / (2100 · 1) = −4600 °С
Но температуры ниже −273,15 °С не бывает: таких данных быть не может.
)"},
    {"negative values bracketed only after an operator", Quantity::Q, kCopper, {.m = "1", .t1 = "-30", .t2 = "-10"}, "      7600.000000", "", R"(Дано:
m = 1 кг
t₁ = −30 °С
t₂ = −10 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (−10 − (−30)) = 7600 Дж

Ответ: Q = 7600 Дж.
)"},
    {"a negative value opening the substitution", Quantity::c, kNone, {.Q = "-8400", .m = "1", .t1 = "20", .t2 = "10"}, "   840.00", "Стекло", R"(Дано:
Q = −8400 Дж
m = 1 кг
t₁ = 20 °С
t₂ = 10 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = −8400 / (1 · (10 − 20)) = 840 Дж/(кг·°С)

Ответ: c = 840 Дж/(кг·°С).
По таблице ближе всего: Стекло (840 Дж/(кг·°С)).

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
)"},
    {"a nearest substance hundreds of times off", Quantity::c, kNone, {.Q = "1", .m = "3", .t1 = "0", .t2 = "1"}, "     0.33", "Свинец", R"(Дано:
Q = 1 Дж
m = 3 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 1 / (3 · (1 − 0)) ≈ 0,33 Дж/(кг·°С)

Ответ: c ≈ 0,33 Дж/(кг·°С).
Такого вещества в таблице нет: ближе всего Свинец (126 Дж/(кг·°С)), но у него c больше в 380 раз.
)"},
    {"a nearest substance a quarter off", Quantity::c, kNone, {.Q = "100", .m = "1", .t1 = "0", .t2 = "1"}, "   100.00", "Свинец", R"(Дано:
Q = 100 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 100 / (1 · (1 − 0)) = 100 Дж/(кг·°С)

Ответ: c = 100 Дж/(кг·°С).
Такого вещества в таблице нет: ближе всего Свинец (126 Дж/(кг·°С)), но у него c больше на 26 %.
)"},
    {"a nearest substance with a smaller capacity", Quantity::c, kNone, {.Q = "10000", .m = "1", .t1 = "0", .t2 = "1"}, " 10000.00", "Вода", R"(Дано:
Q = 10~000 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 10~000 / (1 · (1 − 0)) = 10~000 Дж/(кг·°С)

Ответ: c = 10~000 Дж/(кг·°С).
Такого вещества в таблице нет: ближе всего Вода (4200 Дж/(кг·°С)), но у него c меньше в 2,4 раза.
)"},
    {"a nearest substance within a tenth", Quantity::c, kNone, {.Q = "4000", .m = "1", .t1 = "0", .t2 = "1"}, "  4000.00", "Вода", R"(Дано:
Q = 4000 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 4000 / (1 · (1 − 0)) = 4000 Дж/(кг·°С)

Ответ: c = 4000 Дж/(кг·°С).
По таблице ближе всего: Вода (4200 Дж/(кг·°С)).
)"},
    {"water cooled below freezing, heat quantity", Quantity::Q, kWater, {.m = "1", .t1 = "20", .t2 = "-10"}, "   -126000.000000", "", R"(Дано:
m = 1 кг
t₁ = 20 °С
t₂ = −10 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 4200 · (−10 − 20) = −126~000 Дж

Ответ: Q = −126~000 Дж.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• При 0 °С вода замерзает, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом отвердевания — ниже.

С учётом отвердевания:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С); cльда = 2100 Дж/(кг·°С)
Q₁ = cводы·m·(tпл − t₁) = 4200 · 1 · (0 − 20) = −84~000 Дж (охлаждение воды)
Q₂ = −λ·m = −3,4·10⁵ · 1 = −340~000 Дж (отвердевание)
Q₃ = cльда·m·(t₂ − tпл) = 2100 · 1 · (−10 − 0) = −21~000 Дж (охлаждение льда)
Q = Q₁ + Q₂ + Q₃ = −84~000 + (−340~000) + (−21~000) = −445~000 Дж
Ответ с учётом отвердевания: Q = −445~000 Дж.
)"},
    {"ice melted and warmed, mass", Quantity::m, kIce, {.Q = "403000", .t1 = "-10", .t2 = "10"}, "         9.595238", "", R"(Дано:
Q = 403~000 Дж
t₁ = −10 °С
t₂ = 10 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 403~000 / (2100 · (10 − (−10))) ≈ 9,595238 кг

Ответ: m ≈ 9,595238 кг.

Замечания:
• При 0 °С лёд плавится, а формула m = Q / (c·(t₂ − t₁)) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
q₁ = cльда·(tпл − t₁) = 2100 · (0 − (−10)) = 21~000 Дж/кг (нагревание 1 кг льда)
q₂ = λ = 3,4·10⁵ = 340~000 Дж/кг (плавление 1 кг)
q₃ = cводы·(t₂ − tпл) = 4200 · (10 − 0) = 42~000 Дж/кг (нагревание 1 кг воды)
m = Q / (q₁ + q₂ + q₃) = 403~000 / (21~000 + 340~000 + 42~000) = 1 кг
Ответ с учётом плавления: m = 1 кг.
)"},
    {"water frozen and cooled, mass", Quantity::m, kWater, {.Q = "-445000", .t1 = "20", .t2 = "-10"}, "         3.531746", "", R"(Дано:
Q = −445~000 Дж
t₁ = 20 °С
t₂ = −10 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = −445~000 / (4200 · (−10 − 20)) ≈ 3,531746 кг

Ответ: m ≈ 3,531746 кг.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• При 0 °С вода замерзает, а формула m = Q / (c·(t₂ − t₁)) этого не учитывает. Решение с учётом отвердевания — ниже.

С учётом отвердевания:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С); cльда = 2100 Дж/(кг·°С)
q₁ = cводы·(tпл − t₁) = 4200 · (0 − 20) = −84~000 Дж/кг (охлаждение 1 кг воды)
q₂ = −λ = −3,4·10⁵ = −340~000 Дж/кг (отвердевание 1 кг)
q₃ = cльда·(t₂ − tпл) = 2100 · (−10 − 0) = −21~000 Дж/кг (охлаждение 1 кг льда)
m = Q / (q₁ + q₂ + q₃) = −445~000 / (−84~000 + (−340~000) + (−21~000)) = 1 кг
Ответ с учётом отвердевания: m = 1 кг.
)"},
    {"ice melted and warmed, final temperature", Quantity::t2, kIce, {.Q = "403000", .m = "1", .t1 = "-10"}, "           181.90", "", R"(Дано:
Q = 403~000 Дж
m = 1 кг
t₁ = −10 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 403~000 / (1 · 2100) + (−10) ≈ 181,9 °С

Ответ: t₂ ≈ 181,9 °С.

Замечания:
• При 0 °С лёд плавится, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = Q − (Q₁ + Q₂) = 403~000 − (21~000 + 340~000) = 42~000 Дж (нагревание воды)
t₂ = tпл + Q₃ / (cводы·m) = 0 + 42~000 / (4200 · 1) = 10 °С
Ответ с учётом плавления: t₂ = 10 °С.
)"},
    {"water frozen and cooled, final temperature", Quantity::t2, kWater, {.Q = "-445000", .m = "1", .t1 = "20"}, "           -85.95", "", R"(Дано:
Q = −445~000 Дж
m = 1 кг
t₁ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = −445~000 / (1 · 4200) + 20 ≈ −85,95 °С

Ответ: t₂ ≈ −85,95 °С.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• При 0 °С вода замерзает, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом отвердевания — ниже.

С учётом отвердевания:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С); cльда = 2100 Дж/(кг·°С)
Q₁ = cводы·m·(tпл − t₁) = 4200 · 1 · (0 − 20) = −84~000 Дж (охлаждение воды)
Q₂ = −λ·m = −3,4·10⁵ · 1 = −340~000 Дж (отвердевание)
Q₃ = Q − (Q₁ + Q₂) = −445~000 − (−84~000 + (−340~000)) = −21~000 Дж (охлаждение льда)
t₂ = tпл + Q₃ / (cльда·m) = 0 + (−21~000) / (2100 · 1) = −10 °С
Ответ с учётом отвердевания: t₂ = −10 °С.
)"},
    {"ice melted and warmed, initial temperature", Quantity::t1, kIce, {.Q = "403000", .m = "1", .t2 = "10"}, "          -181.90", "", R"(Дано:
Q = 403~000 Дж
m = 1 кг
t₂ = 10 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 10 − 403~000 / (1 · 2100) ≈ −181,9 °С

Ответ: t₁ ≈ −181,9 °С.

Замечания:
• При 0 °С лёд плавится, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (10 − 0) = 42~000 Дж (нагревание воды)
Q₁ = Q − (Q₂ + Q₃) = 403~000 − (340~000 + 42~000) = 21~000 Дж (нагревание льда)
t₁ = tпл − Q₁ / (cльда·m) = 0 − 21~000 / (2100 · 1) = −10 °С
Ответ с учётом плавления: t₁ = −10 °С.
)"},
    {"water frozen and cooled, initial temperature", Quantity::t1, kWater, {.Q = "-445000", .m = "1", .t2 = "-10"}, "            95.95", "", R"(Дано:
Q = −445~000 Дж
m = 1 кг
t₂ = −10 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = −10 − (−445~000) / (1 · 4200) ≈ 95,95 °С

Ответ: t₁ ≈ 95,95 °С.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• При 0 °С вода замерзает, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом отвердевания — ниже.

С учётом отвердевания:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С); cльда = 2100 Дж/(кг·°С)
Q₂ = −λ·m = −3,4·10⁵ · 1 = −340~000 Дж (отвердевание)
Q₃ = cльда·m·(t₂ − tпл) = 2100 · 1 · (−10 − 0) = −21~000 Дж (охлаждение льда)
Q₁ = Q − (Q₂ + Q₃) = −445~000 − (−340~000 + (−21~000)) = −84~000 Дж (охлаждение воды)
t₁ = tпл − Q₁ / (cводы·m) = 0 − (−84~000) / (4200 · 1) = 20 °С
Ответ с учётом отвердевания: t₁ = 20 °С.
)"},
    {"ice boiled away exactly", Quantity::t2, kIce, {.Q = "1572000", .m = "0.5", .t1 = "-40"}, "          1457.14", "", R"(Дано:
Q = 1~572~000 Дж
m = 0,5 кг
t₁ = −40 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 1~572~000 / (0,5 · 2100) + (−40) ≈ 1457,14 °С

Ответ: t₂ ≈ 1457,14 °С.

Замечания:
• При 0 °С лёд плавится, при 100 °С вода кипит, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления и парообразования — ниже.

С учётом плавления и парообразования:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 0,5 · (0 − (−40)) = 42~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 0,5 = 170~000 Дж (плавление)
Q₃ = cводы·m·(tкип − tпл) = 4200 · 0,5 · (100 − 0) = 210~000 Дж (нагревание воды)
Q₄ = L·m = 2,3·10⁶ · 0,5 = 1~150~000 Дж (парообразование)
Q = Q₁ + Q₂ + Q₃ + Q₄ = 42~000 + 170~000 + 210~000 + 1~150~000 = 1~572~000 Дж: теплоты хватает ровно на парообразование всего тела.
t₂ = 100 °С
Ответ с учётом плавления и парообразования: t₂ = 100 °С.
)"},
    {"ice boiled away but for a joule", Quantity::t2, kIce, {.Q = "1571999", .m = "0.5", .t1 = "-40"}, "          1457.14", "", R"(Дано:
Q = 1~571~999 Дж
m = 0,5 кг
t₁ = −40 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 1~571~999 / (0,5 · 2100) + (−40) ≈ 1457,14 °С

Ответ: t₂ ≈ 1457,14 °С.

Замечания:
• При 0 °С лёд плавится, при 100 °С вода кипит, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления и парообразования — ниже.

С учётом плавления и парообразования:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 0,5 · (0 − (−40)) = 42~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 0,5 = 170~000 Дж (плавление)
Q₃ = cводы·m·(tкип − tпл) = 4200 · 0,5 · (100 − 0) = 210~000 Дж (нагревание воды)
Q₄ = Q − (Q₁ + Q₂ + Q₃) = 1~571~999 − (42~000 + 170~000 + 210~000) = 1~149~999 Дж (парообразование части воды)
m′ = Q₄ / L = 1~149~999 / 2,3·10⁶ ≈ 0,5 кг
t₂ = 100 °С
Ответ с учётом плавления и парообразования: t₂ = 100 °С: выкипит ≈ 0,5 кг воды из 0,5 кг.
)"},
    {"ice boiled away with a joule to spare", Quantity::t2, kIce, {.Q = "1572001", .m = "0.5", .t1 = "-40"}, "          1457.14", "", R"(Дано:
Q = 1~572~001 Дж
m = 0,5 кг
t₁ = −40 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 1~572~001 / (0,5 · 2100) + (−40) ≈ 1457,14 °С

Ответ: t₂ ≈ 1457,14 °С.

Замечания:
• При 0 °С лёд плавится, при 100 °С вода кипит, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления и парообразования — ниже.

С учётом плавления и парообразования:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 0,5 · (0 − (−40)) = 42~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 0,5 = 170~000 Дж (плавление)
Q₃ = cводы·m·(tкип − tпл) = 4200 · 0,5 · (100 − 0) = 210~000 Дж (нагревание воды)
Q₄ = L·m = 2,3·10⁶ · 0,5 = 1~150~000 Дж (парообразование)
Дальше идёт нагревание водяного пара, но удельной теплоёмкости водяного пара в таблице нет.
Значит, t₂ выше 100 °С, а насколько — по таблицам учебника не найти.
Ответ с учётом плавления и парообразования: t₂ выше 100 °С.
)"},
    {"a final temperature inside melting", Quantity::t2, kIce, {.Q = "78880", .m = "1", .t1 = "0"}, "            37.56", "", R"(Дано:
Q = 78~880 Дж
m = 1 кг
t₁ = 0 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 78~880 / (1 · 2100) + 0 ≈ 37,56 °С

Ответ: t₂ ≈ 37,56 °С.

Замечания:
• При 0 °С лёд плавится, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг
Q₁ = Q = 78~880 Дж (плавление части льда)
m′ = Q₁ / λ = 78~880 / 3,4·10⁵ = 0,232 кг
t₂ = 0 °С
Ответ с учётом плавления: t₂ = 0 °С: растает 0,232 кг льда из 1 кг.
)"},
    {"a final temperature inside boiling", Quantity::t2, kWater, {.Q = "1486000", .m = "1", .t1 = "20"}, "           373.81", "", R"(Дано:
Q = 1~486~000 Дж
m = 1 кг
t₁ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 1~486~000 / (1 · 4200) + 20 ≈ 373,81 °С

Ответ: t₂ ≈ 373,81 °С.

Замечания:
• При 100 °С вода кипит, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом парообразования — ниже.

С учётом парообразования:
Дано из таблиц: tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cводы = 4200 Дж/(кг·°С)
Q₁ = cводы·m·(tкип − t₁) = 4200 · 1 · (100 − 20) = 336~000 Дж (нагревание воды)
Q₂ = Q − Q₁ = 1~486~000 − 336~000 = 1~150~000 Дж (парообразование части воды)
m′ = Q₂ / L = 1~150~000 / 2,3·10⁶ = 0,5 кг
t₂ = 100 °С
Ответ с учётом парообразования: t₂ = 100 °С: выкипит 0,5 кг воды из 1 кг.
)"},
    {"an initial temperature inside melting", Quantity::t1, kWater, {.Q = "184000", .m = "1", .t2 = "20"}, "           -23.81", "", R"(Дано:
Q = 184~000 Дж
m = 1 кг
t₂ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 20 − 184~000 / (1 · 4200) ≈ −23,81 °С

Ответ: t₁ ≈ −23,81 °С.

Замечания:
• При 0 °С лёд плавится, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С)
Q₂ = cводы·m·(t₂ − tпл) = 4200 · 1 · (20 − 0) = 84~000 Дж (нагревание воды)
Q₁ = Q − Q₂ = 184~000 − 84~000 = 100~000 Дж (плавление части льда)
m′ = Q₁ / λ = 100~000 / 3,4·10⁵ ≈ 0,294 кг
t₁ = 0 °С
Ответ с учётом плавления: t₁ = 0 °С: сначала растаяло ≈ 0,294 кг льда из 1 кг.
)"},
    {"alcohol heated past its boiling point", Quantity::Q, kAlcohol, {.m = "1", .t1 = "20", .t2 = "100"}, "    194000.000000", "", R"(Дано:
m = 1 кг
t₁ = 20 °С
t₂ = 100 °С
c = 2425 Дж/(кг·°С) (Спирт)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2425 · (100 − 20) = 194~000 Дж

Ответ: Q = 194~000 Дж.

Замечания:
• При 78 °С спирт кипит, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом парообразования — ниже.

С учётом парообразования:
Дано из таблиц: tкип = 78 °С; L = 0,9·10⁶ Дж/кг; cспирта = 2425 Дж/(кг·°С)
Q₁ = cспирта·m·(tкип − t₁) = 2425 · 1 · (78 − 20) = 140~650 Дж (нагревание спирта)
Q₂ = L·m = 0,9·10⁶ · 1 = 900~000 Дж (парообразование)
Дальше идёт нагревание пара спирта, но удельной теплоёмкости пара спирта в таблице нет.
Значит, Q не меньше Q₁ + Q₂ = 140~650 + 900~000 = 1~040~650 Дж.
Ответ с учётом парообразования: Q не меньше 1~040~650 Дж.
)"},
    {"lead heated past its melting point", Quantity::Q, kLead, {.m = "1", .t1 = "27", .t2 = "400"}, "     46998.000000", "", R"(Дано:
m = 1 кг
t₁ = 27 °С
t₂ = 400 °С
c = 126 Дж/(кг·°С) (Свинец)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 126 · (400 − 27) = 46~998 Дж

Ответ: Q = 46~998 Дж.

Замечания:
• При 327 °С свинец плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 327 °С; λ = 0,25·10⁵ Дж/кг; cсвинца = 126 Дж/(кг·°С)
Q₁ = cсвинца·m·(tпл − t₁) = 126 · 1 · (327 − 27) = 37~800 Дж (нагревание свинца)
Q₂ = λ·m = 0,25·10⁵ · 1 = 25~000 Дж (плавление)
Дальше идёт нагревание жидкого свинца, но удельной теплоёмкости жидкого свинца в таблице нет.
Значит, Q не меньше Q₁ + Q₂ = 37~800 + 25~000 = 62~800 Дж.
Ответ с учётом плавления: Q не меньше 62~800 Дж.
)"},
    {"lead from its melting point up", Quantity::Q, kLead, {.m = "1", .t1 = "327", .t2 = "330"}, "       378.000000", "", R"(Дано:
m = 1 кг
t₁ = 327 °С
t₂ = 330 °С
c = 126 Дж/(кг·°С) (Свинец)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 126 · (330 − 327) = 378 Дж

Ответ: Q = 378 Дж.

Замечания:
• При 327 °С свинец плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 327 °С; λ = 0,25·10⁵ Дж/кг
Q₁ = λ·m = 0,25·10⁵ · 1 = 25~000 Дж (плавление)
Дальше идёт нагревание жидкого свинца, но удельной теплоёмкости жидкого свинца в таблице нет.
Значит, Q не меньше Q₁ = 25~000 Дж.
Ответ с учётом плавления: Q не меньше 25~000 Дж.
)"},
    {"lead up to its melting point", Quantity::Q, kLead, {.m = "1", .t1 = "27", .t2 = "327"}, "     37800.000000", "", R"(Дано:
m = 1 кг
t₁ = 27 °С
t₂ = 327 °С
c = 126 Дж/(кг·°С) (Свинец)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 126 · (327 − 27) = 37~800 Дж

Ответ: Q = 37~800 Дж.
)"},
    {"iron's mass past its melting point", Quantity::m, kIron, {.Q = "1937480", .t1 = "20", .t2 = "1600"}, "         2.665768", "", R"(Дано:
Q = 1~937~480 Дж
t₁ = 20 °С
t₂ = 1600 °С
c = 460 Дж/(кг·°С) (Железо)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 1~937~480 / (460 · (1600 − 20)) ≈ 2,665768 кг

Ответ: m ≈ 2,665768 кг.

Замечания:
• При 1539 °С железо плавится, а формула m = Q / (c·(t₂ − t₁)) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 1539 °С; λ = 2,7·10⁵ Дж/кг; cжелеза = 460 Дж/(кг·°С)
q₁ = cжелеза·(tпл − t₁) = 460 · (1539 − 20) = 698~740 Дж/кг (нагревание 1 кг железа)
q₂ = λ = 2,7·10⁵ = 270~000 Дж/кг (плавление 1 кг)
Дальше идёт нагревание жидкого железа, но удельной теплоёмкости жидкого железа в таблице нет.
Значит, m не больше Q / (q₁ + q₂) = 1~937~480 / (698~740 + 270~000) = 2 кг.
Ответ с учётом плавления: m не больше 2 кг.
)"},
    {"naphthalene past its melting point, no heat of melting", Quantity::Q, kNaphthalene, {.m = "1", .t1 = "20", .t2 = "90"}, "     91000.000000", "", R"(Дано:
m = 1 кг
t₁ = 20 °С
t₂ = 90 °С
c = 1300 Дж/(кг·°С) (Нафталин)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 1300 · (90 − 20) = 91~000 Дж

Ответ: Q = 91~000 Дж.

Замечания:
• При 80 °С нафталин плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 80 °С; cнафталина = 1300 Дж/(кг·°С)
Q₁ = cнафталина·m·(tпл − t₁) = 1300 · 1 · (80 − 20) = 78~000 Дж (нагревание нафталина)
Дальше идёт плавление, но удельной теплоты плавления нафталина в таблице нет.
Значит, Q не меньше Q₁ = 78~000 Дж.
Ответ с учётом плавления: Q не меньше 78~000 Дж.
)"},
    {"mercury from below its melting point", Quantity::Q, kMercury, {.m = "1", .t1 = "-50", .t2 = "20"}, "      9800.000000", "", R"(Дано:
m = 1 кг
t₁ = −50 °С
t₂ = 20 °С
c = 140 Дж/(кг·°С) (Ртуть)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 140 · (20 − (−50)) = 9800 Дж

Ответ: Q = 9800 Дж.

Замечания:
• При −39 °С твёрдая ртуть плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = −39 °С; λ = 0,12·10⁵ Дж/кг; cртути = 140 Дж/(кг·°С)
Сразу с −50 °С идёт нагревание твёрдой ртути, но удельной теплоёмкости твёрдой ртути в таблице нет.
Q₁ = λ·m = 0,12·10⁵ · 1 = 12~000 Дж (плавление)
Q₂ = cртути·m·(t₂ − tпл) = 140 · 1 · (20 − (−39)) = 8260 Дж (нагревание ртути)
Значит, Q не меньше Q₁ + Q₂ = 12~000 + 8260 = 20~260 Дж.
Ответ с учётом плавления: Q не меньше 20~260 Дж.
)"},
    {"water from ice at its own freezing point", Quantity::Q, kWater, {.m = "1", .t1 = "-10", .t2 = "0"}, "     42000.000000", "", R"(Дано:
m = 1 кг
t₁ = −10 °С
t₂ = 0 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 4200 · (0 − (−10)) = 42~000 Дж

Ответ: Q = 42~000 Дж.

Замечания:
• При 0 °С лёд плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q = Q₁ + Q₂ = 21~000 + 340~000 = 361~000 Дж
Ответ с учётом плавления: Q = 361~000 Дж.
)"},
    {"ice row above its melting point is water", Quantity::Q, kIce, {.m = "1", .t1 = "10", .t2 = "20"}, "     21000.000000", "", R"(Дано:
m = 1 кг
t₁ = 10 °С
t₂ = 20 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2100 · (20 − 10) = 21~000 Дж

Ответ: Q = 21~000 Дж.

Замечания:
• При 10 °С это вода, а формула Q = m·c·(t₂ − t₁) берёт удельную теплоёмкость льда. Решение с учётом состояния вещества — ниже.

С учётом состояния вещества:
Дано из таблиц: cводы = 4200 Дж/(кг·°С)
Q₁ = cводы·m·(t₂ − t₁) = 4200 · 1 · (20 − 10) = 42~000 Дж (нагревание воды)
Q = Q₁ = 42~000 Дж
Ответ с учётом состояния вещества: Q = 42~000 Дж.
)"},
    {"a row with no phase data", Quantity::Q, kPetrol, {.m = "1", .t1 = "20", .t2 = "200"}, "    252000.000000", "", R"(Дано:
m = 1 кг
t₁ = 20 °С
t₂ = 200 °С
c = 1400 Дж/(кг·°С) (Бензин)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 1400 · (200 − 20) = 252~000 Дж

Ответ: Q = 252~000 Дж.
)"},
    {"an infinite result", Quantity::Q, kWater, {.m = "1e9999", .t1 = "0", .t2 = "1"}, "             +Inf", "", R"(Дано:
m = ∞ кг
t₁ = 0 °С
t₂ = 1 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = ∞ · 4200 · (1 − 0) = +Inf Дж

Ответ: Q = +Inf Дж.
Такие данные лежат за пределами того, что программа может вычислить.
)"},
    // Two remarks, in the order the mass window reads its fields: t₁, Q, t₂.
    {"remarks in the order the window reads its fields", Quantity::m, kWater, {.Q = "1,5 кДж", .t1 = "", .t2 = "30"}, "         0.000008", "", R"(Дано:
Q = 1 Дж
t₁ = 0 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 1 / (4200 · (30 − 0)) ≈ 8·10⁻⁶ кг

Ответ: m ≈ 8·10⁻⁶ кг.

Замечания:
• Поле t₁ пустое — прочитано 0.
• В поле Q записано «1,5 кДж»: программа считает количество теплоты в джоулях и прочитала 1. 1,5 кДж = 1500 Дж — введите 1500.
)"},
    };
    // The table is static, so the reference stays valid after the call and the rows are built only
    // once.
    return rows;
}

}  // namespace
}  // namespace kalorin
