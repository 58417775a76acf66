// The spoken form of numbers, units, symbols and signs, as the speech
// engine's Russian voice reads them right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/notebook/spoken_words.h"
#include "tests/core/school_text.h"

namespace kalorin::spoken {
namespace {

struct Said {
    std::string written;
    std::string said;
};

TEST(SpokenNumberTest, DigitsWhereTheEngineReadsThemRightWordsWhereItDoesNot) {
    const std::vector<Said> rows = {
        {Nb("252~000"), "252000"},
        {"4200", "4200"},
        {"\u2212" "20", "минус 20"},
        {"34,8", "34,8"},
        {"0,5", "0,5"},
        {"0,0881", "ноль целых восемьсот восемьдесят одна десятитысячная"},
        {"2,25", "две целых двадцать пять сотых"},
        {"21,01", "двадцать одна целая одна сотая"},
        {"0,232", "ноль целых двести тридцать две тысячных"},
        {"\u2212" "273,15", "минус двести семьдесят три целых пятнадцать сотых"},
        {"0,3333333333333333", "ноль запятая три три три три три три три три три три три три три три три три"},
        {"3,4·10⁵", "3,4 умножить на десять в пятой степени"},
        {"5·10⁻⁵", "5 умножить на десять в минус пятой степени"},
        {"1,8·10¹⁵", "1,8 умножить на десять в пятнадцатой степени"},
        {"1·10³⁰⁸", "1 умножить на десять в триста восьмой степени"},
        {"4,6·10⁷", "4,6 умножить на десять в седьмой степени"},
        {"10⁵", "десять в пятой степени"},
        {Nb("1~000~000~000~000"), "один триллион"},
        {Nb("12~345~678~901~234"),
         "двенадцать триллионов триста сорок пять миллиардов шестьсот семьдесят восемь миллионов девятьсот одна тысяча "
         "двести тридцать четыре"},
        {"∞", "бесконечность"},
        {"+Inf", "бесконечность"},
        {"\u2212∞", "минус бесконечность"},
        {"NaN", "не число"},
        {"12а", "12а"},
        {"", ""},
    };
    for (const Said& row : rows) EXPECT_TRUE(SaidAs(row.written, Number(row.written), row.said));
}

TEST(SpokenNumberTest, BeforeAFeminineUnitOneAndTwoAgreeInWords) {
    EXPECT_TRUE(SaidAs("Number(\"2\", true)", Number("2", true), "две"));
    EXPECT_TRUE(SaidAs("Number(\"672\", true)", Number("672", true), "шестьсот семьдесят две"));
    EXPECT_TRUE(SaidAs("Number(\"21\", true)", Number("21", true), "двадцать одна"));
    EXPECT_TRUE(SaidAs("Number(\"11\", true)", Number("11", true), "11"));
    EXPECT_TRUE(SaidAs("Number(\"5\", true)", Number("5", true), "5"));
}

TEST(SpokenUnitTest, TheUnitIsDeclinedAfterItsNumber) {
    struct Row {
        const char* unit;
        std::string digits;
        const char* said;
    };
    const std::vector<Row> rows = {
        {"Дж", Nb("252~000"), "252000 джоулей"},
        {"Дж", "1", "1 джоуль"},
        {"Дж", "3", "3 джоуля"},
        {"кг", "2", "2 килограмма"},
        {"кг", "1", "1 килограмм"},
        {"кг", "21", "21 килограмм"},
        {"кг", "11", "11 килограммов"},
        {"кг", "0,5", "0,5 килограмма"},
        {"°С", "40", "40 градусов Цельсия"},
        {"°С", "2,5", "2,5 градуса Цельсия"},
        {"°С", "\u2212" "1", "минус 1 градус Цельсия"},
        {"Дж/(кг·°С)", "4200", "4200 джоулей на килограмм-градус Цельсия"},
        {"Дж/кг", "3,4·10⁵", "3,4 умножить на десять в пятой степени джоулей на килограмм"},
        {"кВт", "2", "2 киловатта"},
        {"Вт", "1000", "1000 ватт"},
        {"%", "40", "40 процентов"},
        {"мин", "1", "одна минута"},
        {"с", "672", "шестьсот семьдесят две секунды"},
        {"т", "2", "две тонны"},
        {"г", "200", "200 граммов"},
        {"К", "300", "300 кельвинов"},
        {"парсек", "2", "2 парсек"},
    };
    for (const Row& row : rows) {
        const std::string written = row.digits + " " + row.unit;
        EXPECT_TRUE(SaidAs(written, Quantity(row.digits, row.unit), row.said));
    }
    EXPECT_TRUE(SaidAs("UnitIn(\"Дж\")", UnitIn("Дж"), "в джоулях"));
    EXPECT_TRUE(SaidAs("UnitIn(\"°С\")", UnitIn("°С"), "в градусах Цельсия"));
    EXPECT_TRUE(SaidAs("UnitIn(\"Дж/(кг·°С)\")", UnitIn("Дж/(кг·°С)"), "в джоулях на килограмм-градус Цельсия"));
}

TEST(SpokenSymbolTest, LettersByTheirRussianNamesAndIndicesAsWords) {
    EXPECT_TRUE(SaidAs("Symbol(\"Q\")", Symbol("Q"), "ку"));
    EXPECT_TRUE(SaidAs("Symbol(\"t\", \"1\")", Symbol("t", "1"), "тэ один"));
    // Written whole, the index after the letter.
    const std::vector<Said> whole = {{"t₂", "тэ два"}, {"m1", "эм один"}, {"mт", "эм топлива"},
                                     {"Q′", "ку штрих"}, {"Δm₂", "дельта эм два"}, {"θ", "тэта"}};
    for (const Said& row : whole) EXPECT_TRUE(SaidAs(row.written, Symbol(row.written), row.said));
    EXPECT_TRUE(SaidAs("Symbol(\"c\", \"воды\")", Symbol("c", "воды"), "це воды"));
    EXPECT_TRUE(SaidAs("Symbol(\"t\", \"пл\")", Symbol("t", "пл"), "тэ плавления"));
    EXPECT_TRUE(SaidAs("Symbol(\"t\", \"кип\")", Symbol("t", "кип"), "тэ кипения"));
    EXPECT_TRUE(SaidAs("Symbol(\"m\", \"т\")", Symbol("m", "т"), "эм топлива"));
    EXPECT_TRUE(SaidAs("Symbol(\"Q\", \"ист\")", Symbol("Q", "ист"), "ку источника"));
    EXPECT_TRUE(SaidAs("Symbol(\"Q\", \"\", true)", Symbol("Q", "", true), "ку штрих"));
    EXPECT_TRUE(SaidAs("Symbol(\"Δm\", \"2\")", Symbol("Δm", "2"), "дельта эм два"));
    const std::vector<Said> letters = {{"θ", "тэта"}, {"η", "эта"}, {"τ", "тау"}, {"λ", "лямбда"},
                                       {"L", "эль"},  {"P", "пэ"},   {"q", "ку"}};
    for (const Said& row : letters) EXPECT_TRUE(SaidAs(row.written, Symbol(row.written), row.said));
}

TEST(SpokenSignTest, TheSignsOfAFormulaInWords) {
    const std::vector<Said> rows = {
        {" = ", "равно"},
        {" ≈ ", "примерно"},
        {" · ", "умножить на"},
        {"·", "умножить на"},
        {" / ", "разделить на"},
        {" + ", "плюс"},
        {" \u2212 ", "минус"},
        {"(", "скобка открывается"},
        {")", "скобка закрывается"},
        {" · (", "умножить на скобка открывается"},
        {"·(", "умножить на скобка открывается"},
        {"слово", "слово"},
    };
    for (const Said& row : rows) EXPECT_TRUE(SaidAs(row.written, Sign(row.written), row.said));
}

TEST(SpokenProseTest, TheNotationInsideWordsIsSaid) {
    const std::vector<Said> rows = {
        {"Не указана масса m₂ тела 2.", "Не указана масса эм два тела 2."},
        {"при 0 °С лёд плавится", "при 0 градусов Цельсия лёд плавится"},
        {"растает ≈ 0,232 кг льда",
         "растает примерно ноль целых двести тридцать две тысячных килограмма льда"},
        {Nb("Q = 672~000 Дж."), "ку равно 672000 джоулей."},
        {"Найти: Q (в Дж)", "Найти: ку (в джоулях)"},
        {"КПД, %; пустое поле — 100 %", "КПД, проценты; пустое поле — 100 процентов"},
        {"Qотд = Qпол", "ку отданное равно ку полученное"},
        {"|Q| = 5 Дж", "модуль ку равно 5 джоулей"},
        {"t = \u2212" "20 °С", "тэ равно минус 20 градусов Цельсия"},
        {"t₂ \u2212 t₁", "тэ два минус тэ один"},
        {"cльда = 2100 Дж/(кг·°С)", "це льда равно 2100 джоулей на килограмм-градус Цельсия"},
        {"m1, масса тела 1, кг", "эм один, масса тела 1, килограммы"},
        {"m₁ = 2 000 г = 2 кг", "эм один равно 2000 граммов равно 2 килограмма"},
        {"• одно", " одно"},
        {"В поле Q записано «9,2e3». Введите 9.2e3.",
         "В поле ку записано «девять запятая два е три». Введите девять точка два е три."},
        {"1.5E-4", "один точка пять е минус четыре"},
        {"Тело имеет массу m, с некоторого материала", "Тело имеет массу эм, с некоторого материала"},
    };
    for (const Said& row : rows) EXPECT_TRUE(SaidAs(row.written, Prose(row.written), row.said));
    EXPECT_TRUE(SaidAs("Prose(\" кг льда\", \"0,5\")", Prose(" кг льда", "0,5"), "килограмма льда"));
    EXPECT_TRUE(SaidAs("Prose(\" °С.\", \"40\")", Prose(" °С.", "40"), "градусов Цельсия."));
}

TEST(CardinalTest, WholeNumbersInWordsInBothGenders) {
    EXPECT_TRUE(SaidAs("Cardinal(0)", Cardinal(0), "ноль"));
    EXPECT_TRUE(SaidAs("Cardinal(2)", Cardinal(2), "два"));
    EXPECT_TRUE(SaidAs("Cardinal(2, true)", Cardinal(2, true), "две"));
    EXPECT_TRUE(SaidAs("Cardinal(21000)", Cardinal(21000), "двадцать одна тысяча"));
    EXPECT_TRUE(SaidAs("Cardinal(2000000)", Cardinal(2000000), "два миллиона"));
    EXPECT_TRUE(SaidAs("Cardinal(1012)", Cardinal(1012), "одна тысяча двенадцать"));
    EXPECT_TRUE(SaidAs("Cardinal(5115)", Cardinal(5115), "пять тысяч сто пятнадцать"));
}

}  // namespace
}  // namespace kalorin::spoken
