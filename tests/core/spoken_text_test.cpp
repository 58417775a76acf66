// What a screen reader says for the problem text, an answer and a picked
// substance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/check/solved_texts.h"
#include "core/notebook/spoken_render.h"
#include "core/notebook/spoken_text.h"
#include "core/notebook/worked_solution.h"
#include "core/notebook/substance_names.h"
#include "core/physics/substances.h"
#include "tests/core/school_text.h"

namespace kalorin {
namespace {

// The window draws its symbols over gaps in the text, so a run of at least six blanks is a place
// for the next symbol in the list.
TEST(SentenceWithSymbolsTest, TheMainWindowsProblemIsOneSentenceWithItsFiveSymbolsInTheirPlaces) {
    // The gaps differ in length, six blanks in some places and nine before "до", and two blanks
    // follow the first comma. These must be told apart from the gaps.
    const char problem[] =
        "Тело имеет массу      ,  изготовлено с некоторого материала, удельной теплоемкостью      , "
        "нагревается от температуры         до температуры      . "
        "Количество теплоты, нужное для нагревания тела равно      .";
    // A symbol gets one blank before it and none before a comma or a full stop.
    EXPECT_EQ(SentenceWithSymbols(problem, 6, {"m", "с", "t1", "t2", "Q"}),
              "Тело имеет массу m, изготовлено с некоторого материала, удельной теплоемкостью с, "
              "нагревается от температуры t1 до температуры t2. "
              "Количество теплоты, нужное для нагревания тела равно Q.");
}

TEST(SentenceWithSymbolsTest, ShortRunsBecomeOneBlankAndRunsBeyondTheSymbolsAreLeftOut) {
    // Blanks at both ends vanish and the three after "a" shrink to one. The first run of six takes
    // "X"; the second finds no symbol left and disappears, so the full stop closes up to "c".
    EXPECT_EQ(SentenceWithSymbols("  a   b      c      .  ", 6, {"X"}), "a b X c.");
    // With no symbols at all the gap must not leave a blank before the full stop.
    EXPECT_EQ(SentenceWithSymbols("равно      .", 6, {}), "равно.");
    EXPECT_EQ(SentenceWithSymbols("", 6, {"X"}), "");
}

// The press of a calculator, as the worked solution gets it.
Press HeatPress(double m, double t1, double t2, const char* substance) {
    const auto row = static_cast<std::size_t>(RowNamed(substance));
    // shown repeats the name, so no remark about a different list text is added to those the rows
    // count.
    const PickedSubstance pick{.name = Substances[row].Name, .capacity = Substances[row].HeatCapacity,
                               .shown = substance};
    // The plain formula, with the sign left as it comes: cooling or a negative mass gives a
    // negative heat.
    const double Q = pick.capacity * m * (t2 - t1);
    return Press{.unknown = Quantity::Q,
                 .fields = {{Quantity::m, std::to_string(m), m, true},
                            {Quantity::t1, std::to_string(t1), t1, true},
                            {Quantity::t2, std::to_string(t2), t2, true}},
                 .substance = pick,
                 .result = Q,
                 .resultText = "",
                 .suggestion = std::nullopt};
}

// The press of the specific-heat window that found c, with the row the
// table suggests.
Press CapacityPress(double c, const std::string& suggested) {
    // With m = 1 and a difference of 1 degree the heat equals c, so Q takes the value c and the
    // data agree with the result.
    return Press{.unknown = Quantity::c,
                 .fields = {{Quantity::Q, "1", c, true}, {Quantity::m, "1", 1, true},
                            {Quantity::t1, "0", 0, true}, {Quantity::t2, "1", 1, true}},
                 .substance = std::nullopt,
                 .result = c,
                 .resultText = "",
                 .suggestion = RowNamed(suggested)};
}

// The count is taken from the solution's remarks, so the rows differ in how many their data cause.
TEST(SpokenAnswerTest, SaysTheAnswerLineInWordsAndCountsTheRemarks) {
    struct Row {
        const char* what;
        Press press;
        // Owns the characters, because Press keeps only a view of its result text.
        std::string resultText;
        std::string spoken;
    };
    // 2 · 4200 · 80 = 672000 and −2 · 4200 · 10 = −84000. Numbers are said without grouping and
    // the minus as a word. The ending changes from "оно" for one remark to "они" for two.
    const std::vector<Row> rows = {
        {"no remark", HeatPress(2, 20, 100, "Вода"), "    672000.000000", "ку равно 672000 джоулей."},
        {"one remark (cooling)", HeatPress(2, 100, 20, "Вода"), "   -672000.000000",
         "ку равно минус 672000 джоулей. Замечаний: 1, оно в решении."},
        {"two remarks (cooling, negative mass)", HeatPress(-2, 10, 20, "Вода"), "    -84000.000000",
         "ку равно минус 84000 джоулей. Замечаний: 2, они в решении."},
        {"the substance the table suggests for c", CapacityPress(4200, Nb("Вода")), "  4200.00",
         "це равно 4200 джоулей на килограмм-градус Цельсия. По таблице ближе всего: Вода (4200 джоулей на "
         "килограмм-градус Цельсия)."},
    };
    // Each row is copied so that its press can be changed.
    for (Row row : rows) {
        // Set on the copy and from the copy's own string, so the view stays good for as long as
        // the document is built and read.
        row.press.resultText = row.resultText;
        const SolutionDocument document = WorkedSolutionDocument(row.press);
        EXPECT_TRUE(SaidAs(row.what, SpokenAnswer(document), row.spoken)) << PlainText(document);
    }
}

// A reader can move line by line only if spoken and shown lines match one to one, so their number
// is checked before their words.
TEST(SpokenLinesTest, EachLineOfTheSolutionIsSaidInWordsLineForLine) {
    Press press = HeatPress(2, 20, 100, "Вода");
    press.resultText = "    672000.000000";
    const SolutionDocument document = WorkedSolutionDocument(press);
    const std::vector<std::string> said = SpokenLines(document);
    const std::string plain = PlainText(document);
    // As many lines as the plain text has, the blank ones blank.
    std::vector<std::string> shown;
    // Cuts at each line break and keeps empty lines. Characters after the last break would be
    // lost, so this relies on the plain text ending with one.
    for (std::size_t at = 0, end; (end = plain.find('\n', at)) != std::string::npos; at = end + 1) {
        shown.push_back(plain.substr(at, end - at));
    }
    // Must stop here on a mismatch, as said is indexed by the positions found in shown.
    ASSERT_EQ(said.size(), shown.size()) << plain;
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(said[i].empty(), shown[i].empty()) << shown[i];
    // Each pair gives the start of a shown line and the whole spoken one. The first line that fits
    // is taken, so a start must be long enough: "Q = m·c" and "Q = 2" have to be told apart.
    // Stopping before the result also avoids the no-break space in 672 000.
    const std::vector<std::pair<const char*, const char*>> lines = {
        {"Дано:", "Дано:"},
        {"m = 2 кг", "эм равно 2 килограмма"},
        {"t₁ = 20 °С", "тэ один равно 20 градусов Цельсия"},
        {"t₂ = 100 °С", "тэ два равно 100 градусов Цельсия"},
        {"c", "це равно 4200 джоулей на килограмм-градус Цельсия (Вода)"},
        {"Найти:", "Найти: ку"},
        {"Q = m·c·(t₂ − t₁)",
         "ку равно эм умножить на це умножить на скобка открывается тэ два минус тэ один скобка закрывается"},
        {"Q = 2 · 4200", "ку равно 2 умножить на 4200 умножить на скобка открывается 100 минус 20 скобка "
                         "закрывается равно 672000 джоулей"},
        {"Ответ:", "Ответ: ку равно 672000 джоулей."},
    };
    for (const auto& [start, spoken] : lines) {
        std::size_t i = 0;
        while (i < shown.size() && !shown[i].starts_with(start)) ++i;
        // When no line fits, i equals the size; going on would read past the end of both vectors.
        ASSERT_LT(i, shown.size()) << start << " is not in\n" << plain;
        EXPECT_TRUE(SaidAs(shown[i], said[i], spoken));
    }
    // Only the length is compared: every line, blank ones too, adds its bytes and one for its line
    // break.
    EXPECT_EQ(SpokenSolution(document).size(), [&] {
        std::size_t size = 0;
        for (const std::string& line : said) size += line.size() + 1;
        return size;
    }());
}

// A document with an answer and `remarks` remarks.
SolutionDocument WithRemarks(int remarks) {
    using namespace doc;
    SolutionDocument document{.sections = {{.kind = SectionKind::Answer,
                                            .lines = {{LineKind::Answer, {Head("Ответ:"), Text(" θ = 0 °С.")}}}}}};
    // Without remarks there must be no such section at all, not one with a heading alone.
    if (remarks == 0) return document;
    // The heading is a line of the same section, so a count of its lines would be one too high.
    Section block{.kind = SectionKind::Remarks, .lines = {{LineKind::Heading, {Head("Замечания:")}}}, .blankBefore = true};
    for (int i = 0; i < remarks; ++i) block.lines.push_back({LineKind::Remark, {Text("одно")}});
    document.sections.push_back(block);
    return document;
}

// An empty result text is what leads to the message being said; otherwise the answer comes from
// the document.
TEST(SpokenResultTest, SaysTheDocumentsAnswerOrTheMessageWhenThereIsNone) {
    struct Row {
        const char* what;
        const char* resultText;
        // Made of terms and not of plain characters, so "m₂" can be said as a symbol with its
        // index.
        VerdictDocument message;
        int remarks;
        const char* spoken;
    };
    // The field shows "≈" but "равно" is wanted, because the words follow the document's answer
    // line, which has "=". The last row also carries an answer in its document, and with the empty
    // result text it must stay unsaid.
    const Row rows[] = {
        {"an answer", "≈ 0 °С", {}, 0, "тэта равно 0 градусов Цельсия."},
        {"with the solution's remarks counted", "≈ 0 °С", {}, 2,
         "тэта равно 0 градусов Цельсия. Замечаний: 2, они в решении."},
        {"one remark", "≈ 0 °С", {}, 1, "тэта равно 0 градусов Цельсия. Замечаний: 1, оно в решении."},
        {"no answer: the message, said from its terms", "",
         VerdictDocument(verdict::Words("Не указана масса ") + verdict::SymbolWritten("m₂") + verdict::Words(" тела 2.")),
         0, "Не указана масса эм два тела 2."},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(SaidAs(row.what, SpokenResult("θ", row.resultText, row.message, WithRemarks(row.remarks)),
                           row.spoken));
    }
}

TEST(SpokenCapacityTest, SaysTheCapacityWithItsSymbolAndUnitInWords) {
    EXPECT_TRUE(SaidAs("4200", SpokenCapacity(4200), "це равно 4200 джоулей на килограмм-градус Цельсия"));
    EXPECT_TRUE(SaidAs("130000", SpokenCapacity(130000), "це равно 130000 джоулей на килограмм-градус Цельсия"));
    // 921 ends in 1, so the unit is singular, "джоуль", unlike the two numbers above.
    EXPECT_TRUE(SaidAs("921", SpokenCapacity(921), "це равно 921 джоуль на килограмм-градус Цельсия"));
}

// The unit follows "в" and so needs another case than after a number: "в джоулях", not "джоулей".
TEST(SpokenQuestionTest, SaysTheSymbolSoughtAndItsUnitInWords) {
    EXPECT_TRUE(SaidAs("\"Q\", \"Дж\"", SpokenQuestion("Q", "Дж"), "Найти: ку, в джоулях"));
    EXPECT_TRUE(SaidAs("\"t₁\", \"°С\"", SpokenQuestion("t₁", "°С"), "Найти: тэ один, в градусах Цельсия"));
    // The letter after m is an index and is said as the whole word "топлива", just as "₁" above is
    // said as "один".
    EXPECT_TRUE(SaidAs("\"mт\", \"кг\"", SpokenQuestion("mт", "кг"), "Найти: эм топлива, в килограммах"));
    EXPECT_TRUE(SaidAs("\"η\", \"%\"", SpokenQuestion("η", "%"), "Найти: эта, в процентах"));
}

}  // namespace
}  // namespace kalorin
