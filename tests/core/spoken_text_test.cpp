// What a screen reader says for the problem text, an answer and a picked
// substance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/notebook/spoken_text.h"
#include "core/notebook/worked_solution.h"
#include "core/notebook/substance_names.h"
#include "core/physics/substances.h"
#include "tests/core/school_text.h"

namespace kalorin {
namespace {

TEST(SentenceWithSymbolsTest, TheMainWindowsProblemIsOneSentenceWithItsFiveSymbolsInTheirPlaces) {
    const char problem[] =
        "Тело имеет массу      ,  изготовлено с некоторого материала, удельной теплоемкостью      , "
        "нагревается от температуры         до температуры      . "
        "Количество теплоты, нужное для нагревания тела равно      .";
    EXPECT_EQ(SentenceWithSymbols(problem, 6, {"m", "с", "t1", "t2", "Q"}),
              "Тело имеет массу m, изготовлено с некоторого материала, удельной теплоемкостью с, "
              "нагревается от температуры t1 до температуры t2. "
              "Количество теплоты, нужное для нагревания тела равно Q.");
}

TEST(SentenceWithSymbolsTest, ShortRunsBecomeOneBlankAndRunsBeyondTheSymbolsAreLeftOut) {
    EXPECT_EQ(SentenceWithSymbols("  a   b      c      .  ", 6, {"X"}), "a b X c.");
    EXPECT_EQ(SentenceWithSymbols("равно      .", 6, {}), "равно.");
    EXPECT_EQ(SentenceWithSymbols("", 6, {"X"}), "");
}

// The press of a calculator, as the worked solution gets it.
Press HeatPress(double m, double t1, double t2, const char* substance) {
    const auto row = static_cast<std::size_t>(RowNamed(substance));
    const PickedSubstance pick{.name = Substances[row].Name, .capacity = Substances[row].HeatCapacity,
                               .shown = substance};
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
    return Press{.unknown = Quantity::c,
                 .fields = {{Quantity::Q, "1", c, true}, {Quantity::m, "1", 1, true},
                            {Quantity::t1, "0", 0, true}, {Quantity::t2, "1", 1, true}},
                 .substance = std::nullopt,
                 .result = c,
                 .resultText = "",
                 .suggestion = RowNamed(suggested)};
}

TEST(SpokenAnswerTest, SaysTheAnswerLineAndCountsTheRemarks) {
    struct Row {
        const char* what;
        Press press;
        std::string resultText;
        std::string spoken;
    };
    const std::vector<Row> rows = {
        {"no remark", HeatPress(2, 20, 100, "Вода"), "    672000.000000", Nb("Q = 672~000 Дж.")},
        {"one remark (cooling)", HeatPress(2, 100, 20, "Вода"), "   -672000.000000",
         Nb("Q = −672~000 Дж. Замечаний: 1, оно в решении.")},
        {"two remarks (cooling, negative mass)", HeatPress(-2, 10, 20, "Вода"), "    -84000.000000",
         Nb("Q = −84~000 Дж. Замечаний: 2, они в решении.")},
        {"the substance the table suggests for c", CapacityPress(4200, Nb("Вода")), "  4200.00",
         "c = 4200 Дж/(кг·°С). По таблице ближе всего: Вода (4200 Дж/(кг·°С))."},
    };
    for (Row row : rows) {
        row.press.resultText = row.resultText;
        const std::string solution = WorkedSolution(row.press);
        EXPECT_EQ(SpokenAnswer(solution), row.spoken) << row.what << "\n" << solution;
    }
}

TEST(SpokenResultTest, SaysTheSymbolWithTheResultFieldOrTheMessageWhenThereIsNone) {
    const std::string withTwoRemarks = "Дано:\nm₁ = 1 кг\n\nОтвет: θ = 0 °С.\n\nЗамечания:\n• одно\n• другое\n";
    struct Row {
        const char* what;
        const char* resultText;
        const char* message;
        std::string solution;
        const char* spoken;
    };
    const Row rows[] = {
        {"a rounded value", "≈ 40 °С", "", "Ответ: θ = 40 °С.\n", "θ ≈ 40 °С."},
        {"a text that starts with the value", "0 °С: льда ≈ 8,36 − 3,45 = 4,91 кг, воды ≈ 6,55 кг", "",
         "Ответ: θ = 0 °С.\n", "θ = 0 °С: льда ≈ 8,36 − 3,45 = 4,91 кг, воды ≈ 6,55 кг."},
        {"with the solution's remarks counted", "≈ 0 °С", "", withTwoRemarks,
         "θ ≈ 0 °С. Замечаний: 2, они в решении."},
        {"no answer: the message", "", "Не указана масса m₂ тела 2.", "", "Не указана масса m₂ тела 2."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SpokenResult("θ", row.resultText, row.message, row.solution), row.spoken) << row.what;
    }
}

TEST(SpokenCapacityTest, SaysTheCapacityWithItsSymbolAndUnitInWords) {
    EXPECT_TRUE(SaidAs("4200", SpokenCapacity(4200), "це равно 4200 джоулей на килограмм-градус Цельсия"));
    EXPECT_TRUE(SaidAs("130000", SpokenCapacity(130000), "це равно 130000 джоулей на килограмм-градус Цельсия"));
    EXPECT_TRUE(SaidAs("921", SpokenCapacity(921), "це равно 921 джоуль на килограмм-градус Цельсия"));
}

TEST(SpokenQuestionTest, SaysTheSymbolSoughtAndItsUnitInWords) {
    EXPECT_TRUE(SaidAs("\"Q\", \"Дж\"", SpokenQuestion("Q", "Дж"), "Найти: ку, в джоулях"));
    EXPECT_TRUE(SaidAs("\"t₁\", \"°С\"", SpokenQuestion("t₁", "°С"), "Найти: тэ один, в градусах Цельсия"));
    EXPECT_TRUE(SaidAs("\"mт\", \"кг\"", SpokenQuestion("mт", "кг"), "Найти: эм топлива, в килограммах"));
    EXPECT_TRUE(SaidAs("\"η\", \"%\"", SpokenQuestion("η", "%"), "Найти: эта, в процентах"));
}

}  // namespace
}  // namespace kalorin
