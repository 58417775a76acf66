// The spoken form of numbers, units, symbols and signs, as the speech
// engine's Russian voice reads them right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/notebook/spoken_words.h"
#include "tests/core/school_text.h"

namespace kalorin::spoken {
namespace {

// Pins down, row by row, the words to be spoken for written numbers, units, letters and formula
// signs. The tests climb from single pieces to whole sentences: number forms first, then a number
// with its unit, the case a preceding word calls for, letters and signs, and last running prose,
// where all of these meet. Most tests loop over a table, put a row's written form through one
// function and hand SaidAs a label, the result and the expected words. No state passes between
// tests, since each builds its own rows, so they can run in any order.
struct Said {
    // Goes both into the function under test and into SaidAs as the label, so a failing row names
    // itself by its own input.
    std::string written;
    std::string said;
};

// The form chosen depends on the length and kind of the number. Whole numbers such as 252~000 stay
// digits with the grouping removed, while the two in the trillions become words. One decimal stays
// digits (34,8), two to four become a named fraction, and sixteen are read digit by digit after
// «запятая». In a power of ten the exponent is in words even where the mantissa stays in digits.
TEST(SpokenNumberTest, DigitsWhereTheEngineReadsThemRightWordsWhereItDoesNot) {
    // The decimals give the fraction's name and the last digits its ending. In 0,0881 four
    // decimals make ten-thousandths and the numerator is 881, which ends in one, hence the
    // singular «одна десятитысячная». In 21,01 both the whole part and the numerator end in one,
    // so both are singular. Input that is no number, such as 12а or the empty string, comes back
    // as it was.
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
    // A row that fails does not end the test, so one run shows all the wrong forms of the table.
    for (const Said& row : rows) EXPECT_TRUE(SaidAs(row.written, Number(row.written), row.said));
}

// Digits do not carry the gender of the word that follows, so a number ending in one or two is
// written out whole: 672 becomes «шестьсот семьдесят две», not digits with a changed ending.
TEST(SpokenNumberTest, BeforeAFeminineUnitOneAndTwoAgreeInWords) {
    EXPECT_TRUE(SaidAs("Number(\"2\", true)", Number("2", true), "две"));
    EXPECT_TRUE(SaidAs("Number(\"672\", true)", Number("672", true), "шестьсот семьдесят две"));
    EXPECT_TRUE(SaidAs("Number(\"21\", true)", Number("21", true), "двадцать одна"));
    // Eleven ends in the digit 1 but has no gender, so it stays in digits. A choice made on the
    // last digit alone would pass 21 and fail here.
    EXPECT_TRUE(SaidAs("Number(\"11\", true)", Number("11", true), "11"));
    EXPECT_TRUE(SaidAs("Number(\"5\", true)", Number("5", true), "5"));
}

// Turns a case into a word for the labels and for the comparison in the CaseAfter test, so a
// failure shows which case was meant.
std::string CaseName(Case grammaticalCase) {
    // There is no default branch, so a compiler that warns of unhandled enumerators can point here
    // when a case is added to the enum.
    switch (grammaticalCase) {
        case Case::Nominative: return "nominative";
        case Case::Genitive: return "genitive";
        case Case::Dative: return "dative";
        case Case::Accusative: return "accusative";
        case Case::Prepositional: return "prepositional";
    }
    return "no case";
}

// Each row's words are the forms of the school grammar's declension tables
// of numerals (пяти, сорока, ста, двумстам, о двухстах, нулю, тысяче) and of
// fractions (трёх целых четырёх седьмых, трём целым четырём седьмым, одну
// шестую), the numerator agreeing like a whole number.
TEST(SpokenNumberTest, AfterAPrepositionTheNumberIsSaidInItsCase) {
    // Adds the case and the gender to the pair of written and spoken form, because the same digits
    // recur with different answers: 20 is «двадцати» in the genitive and stays 20 in the
    // accusative.
    struct Row {
        std::string digits;
        Case grammaticalCase;
        // Gender of the word counted, which tells only on a final one or two: 1 in the genitive is
        // «одного» or «одной». The thousands are feminine by themselves, so 21~000 gives «двадцати
        // одной тысяче» with false here.
        bool feminine;
        const char* said;
    };
    // Each part of a compound number is declined, not just the last: 357 in the prepositional is
    // «трёхстах пятидесяти семи». A leading group of one drops its numeral, so 1539 begins with
    // «тысячи», while in 1~001~000 the inner one stays: «миллиона одной тысячи». With seven
    // decimals, 0,3333333, only the whole part takes the case and the digits after «запятая» keep
    // their plain names.
    const std::vector<Row> rows = {
        {"8,2", Case::Genitive, false, "восьми целых двух десятых"},
        {"20", Case::Genitive, false, "двадцати"},
        {"30", Case::Genitive, false, "тридцати"},
        {"100", Case::Genitive, false, "ста"},
        {"40", Case::Genitive, false, "сорока"},
        {"90", Case::Dative, false, "девяноста"},
        {"11", Case::Prepositional, false, "одиннадцати"},
        {"0", Case::Genitive, false, "нуля"},
        {"0", Case::Dative, false, "нулю"},
        {"0", Case::Prepositional, false, "нуле"},
        // Zero and a round thousand are nouns: «целых» after them stays in
        // the genitive.
        {"0,25", Case::Dative, false, "нулю целых двадцати пяти сотым"},
        {"1000,5", Case::Dative, false, "тысяче целых пяти десятым"},
        {"2,5", Case::Dative, false, "двум целым пяти десятым"},
        {"1", Case::Genitive, false, "одного"},
        {"1", Case::Dative, false, "одному"},
        {"1", Case::Prepositional, false, "одном"},
        {"1", Case::Genitive, true, "одной"},
        {"21", Case::Prepositional, false, "двадцати одном"},
        {"2", Case::Dative, false, "двум"},
        {"3", Case::Genitive, false, "трёх"},
        {"4", Case::Prepositional, false, "четырёх"},
        {"8", Case::Genitive, false, "восьми"},
        {"357", Case::Prepositional, false, "трёхстах пятидесяти семи"},
        {"200", Case::Dative, false, "двумстам"},
        {"800", Case::Genitive, false, "восьмисот"},
        {"500", Case::Prepositional, false, "пятистах"},
        {"1539", Case::Genitive, false, "тысячи пятисот тридцати девяти"},
        {Nb("252~000"), Case::Genitive, false, "двухсот пятидесяти двух тысяч"},
        {Nb("21~000"), Case::Prepositional, false, "двадцати одной тысяче"},
        {Nb("2~000~000"), Case::Dative, false, "двум миллионам"},
        {Nb("1~001~000"), Case::Genitive, false, "миллиона одной тысячи"},
        {"−" "10", Case::Genitive, false, "минус десяти"},
        {"0,5", Case::Genitive, false, "нуля целых пяти десятых"},
        {"21,01", Case::Genitive, false, "двадцати одной целой одной сотой"},
        {"3,47", Case::Dative, false, "трём целым сорока семи сотым"},
        {"2,25", Case::Prepositional, false, "двух целых двадцати пяти сотых"},
        {"∞", Case::Genitive, false, "бесконечности"},
        // Where the accusative is the nominative the digits stay; the
        // feminine one changes.
        {"20", Case::Accusative, false, "20"},
        {"2,5", Case::Accusative, false, "2,5"},
        {"1,5", Case::Accusative, false, "одну целую пять десятых"},
        {"1", Case::Accusative, true, "одну"},
        {Nb("1~000"), Case::Accusative, false, "тысячу"},
        {Nb("2~000"), Case::Accusative, false, "2000"},
        {Nb("21~000"), Case::Accusative, false, "двадцать одну тысячу"},
        {Nb("1~000~000"), Case::Accusative, false, "миллион"},
        {Nb("21~000~000"), Case::Accusative, false, "21000000"},
        {"3,1", Case::Accusative, false, "три целых одну десятую"},
        {"0,21", Case::Accusative, false, "ноль целых двадцать одну сотую"},
        {"21,5", Case::Accusative, false, "двадцать одну целую пять десятых"},
        {"2,25", Case::Accusative, false, "две целых двадцать пять сотых"},
        // A power of ten: its mantissa in the case; what is not a number as
        // it stands.
        {"3,4·10⁵", Case::Genitive, false, "трёх целых четырёх десятых умножить на десять в пятой степени"},
        {"5·10⁻⁵", Case::Prepositional, false, "пяти умножить на десять в минус пятой степени"},
        // A bare power of ten is a number itself and takes the case; a
        // power with the mantissa one is said as that power, the «один
        // умножить на» left out.
        {"10⁵", Case::Genitive, false, "десяти в пятой степени"},
        {"10⁵", Case::Prepositional, false, "десяти в пятой степени"},
        {"10⁵", Case::Accusative, false, "десять в пятой степени"},
        {"1·10³⁰", Case::Prepositional, false, "десяти в тридцатой степени"},
        {"−" "1·10⁻⁵", Case::Genitive, false, "минус десяти в минус пятой степени"},
        {"1·10⁵", Case::Accusative, false, "десять в пятой степени"},
        {"2·10⁵", Case::Dative, false, "двум умножить на десять в пятой степени"},
        {"1,5·10⁵", Case::Genitive, false, "одной целой пяти десятых умножить на десять в пятой степени"},
        // A zero fractional part: zero, as a noun, keeps its denominator in
        // the genitive plural in every case, as it does «целых».
        {"1,0", Case::Dative, false, "одной целой нулю десятых"},
        {"1,0", Case::Genitive, false, "одной целой нуля десятых"},
        {"1,0", Case::Prepositional, false, "одной целой нуле десятых"},
        {"1,0", Case::Accusative, false, "одну целую ноль десятых"},
        {"2,00", Case::Dative, false, "двум целым нулю сотых"},
        {"12а", Case::Genitive, false, "12а"},
        {"0,3333333", Case::Genitive, false, "нуля запятая три три три три три три три"},
        {"20", Case::Nominative, false, "20"},
    };
    for (const Row& row : rows) {
        // The digits alone would not identify a row here, so the case and the gender are joined to
        // the label.
        const std::string what =
            row.digits + " (" + CaseName(row.grammaticalCase) + (row.feminine ? ", feminine)" : ")");
        EXPECT_TRUE(SaidAs(what, Number(row.digits, row.grammaticalCase, row.feminine), row.said));
    }
}

// After «на», «в» the digits stay exactly where the accusative's words are
// the nominative's.
TEST(SpokenNumberTest, TheAccusativeKeepsTheDigitsWhereItsWordsAreTheNominatives) {
    // Both genders are needed because they part company at one: the masculine accusative equals
    // its nominative, while the feminine «одну» differs from «одна».
    for (const bool feminine : {false, true}) {
        // Takes each number below 3000, which covers the teens, the hundreds and the passage over
        // one and two thousand, then strides by 997 to just under 1 100 000. As 997 shares no
        // factor with 10, the last digits keep changing from stride to stride, and the range runs
        // past a million.
        for (unsigned long long n = 0; n < 1'100'000; n += n < 3000 ? 1 : 997) {
            const std::string digits = std::to_string(n);
            // Cardinal takes the gender before the case, while Number on the line of the check
            // takes the case before the gender. Mind the order when copying either call.
            const std::string accusative = Cardinal(n, feminine, Case::Accusative);
            // Equal words mean the case changes nothing, so the caseless Number decides the form.
            // For 5 both are «пять» and the answer is the digit 5; for a feminine 2 both are
            // «две», and Number itself gives that word. For a feminine 1, «одну» differs from
            // «одна», so the accusative words are wanted.
            const std::string wanted =
                accusative == Cardinal(n, feminine) ? Number(digits, feminine) : accusative;
            // Stops at the first mismatch, since one wrong rule could otherwise print thousands of
            // failures from the more than eight thousand numbers tried.
            ASSERT_TRUE(SaidAs(digits + (feminine ? " (accusative, feminine)" : " (accusative)"),
                               Number(digits, Case::Accusative, feminine), wanted));
        }
    }
}

// The unit's form follows from the number and the case together. A number ending in one takes the
// singular in that case (21: «градусе»), other whole numbers the plural (357: «градусах»). A
// decimal fraction takes the genitive singular (25,5: «градуса»).
TEST(SpokenUnitTest, AfterAPrepositionTheUnitAgreesWithItsNumberInCase) {
    struct Row {
        std::string digits;
        // Also supplies the gender, as Quantity has no argument for it: «мин», «с» and «т» are
        // feminine, so 1 мин in the genitive is «одной минуты», against «одного градуса».
        const char* unit;
        Case grammaticalCase;
        const char* said;
    };
    // Zero and a round thousand behave as nouns and put the unit in the genitive plural whatever
    // their own case. So 1000 °С in the prepositional is «тысяче градусов», while 100 °С is «ста
    // градусах». The mantissa of a power of ten is declined, but the unit after the power is in
    // the genitive plural too.
    const std::vector<Row> rows = {
        {"0", "°С", Case::Prepositional, "нуле градусов Цельсия"},
        {"0", "°С", Case::Genitive, "нуля градусов Цельсия"},
        {"100", "°С", Case::Genitive, "ста градусов Цельсия"},
        {"100", "°С", Case::Prepositional, "ста градусах Цельсия"},
        {"357", "°С", Case::Prepositional, "трёхстах пятидесяти семи градусах Цельсия"},
        {"1", "°С", Case::Genitive, "одного градуса Цельсия"},
        {"21", "°С", Case::Prepositional, "двадцати одном градусе Цельсия"},
        {"−" "10", "°С", Case::Genitive, "минус десяти градусов Цельсия"},
        {"25,5", "°С", Case::Genitive, "двадцати пяти целых пяти десятых градуса Цельсия"},
        {"2", "кг", Case::Dative, "двум килограммам"},
        {"8,36", "кг", Case::Genitive, "восьми целых тридцати шести сотых килограмма"},
        {"1000", "°С", Case::Prepositional, "тысяче градусов Цельсия"},
        {"2000", "Дж", Case::Genitive, "двух тысяч джоулей"},
        {"1", "Дж", Case::Prepositional, "одном джоуле"},
        {"1", "мин", Case::Accusative, "одну минуту"},
        {"1", "мин", Case::Genitive, "одной минуты"},
        {"672", "с", Case::Genitive, "шестисот семидесяти двух секунд"},
        {"1120", "Вт", Case::Genitive, "тысячи ста двадцати ватт"},
        {"2", "т", Case::Prepositional, "двух тоннах"},
        {"40", "%", Case::Genitive, "сорока процентов"},
        {"5", "кВт", Case::Dative, "пяти киловаттам"},
        {"4200", "Дж/(кг·°С)", Case::Genitive, "четырёх тысяч двухсот джоулей на килограмм-градус Цельсия"},
        {"3,4·10⁵", "Дж/кг", Case::Genitive,
         "трёх целых четырёх десятых умножить на десять в пятой степени джоулей на килограмм"},
        {"20", "°С", Case::Accusative, "20 градусов Цельсия"},
        {"2", "кг", Case::Nominative, "2 килограмма"},
    };
    for (const Row& row : rows) {
        const std::string what = row.digits + " " + row.unit + " (" + CaseName(row.grammaticalCase) + ")";
        EXPECT_TRUE(SaidAs(what, Quantity(row.digits, row.unit, row.grammaticalCase), row.said));
    }
}

// Only the last word of the text counts. «нагревание льда от» gives the genitive through «от», but
// «при температуре» gives the nominative, because a noun now stands between the preposition and
// the number.
TEST(SpokenCaseTest, TheWordBeforeANumberGivesItsCase) {
    struct Row {
        // The text that stands before a number, as running prose would leave it: it may begin
        // mid-sentence, end in a space or be empty.
        const char* before;
        Case grammaticalCase;
    };
    // The rows guard the finding of the word. «При» matches like «при», the bracket in «(к» and
    // the spaces around « льда из » do not get in the way, and the match is on a whole word: «кот»
    // ends in «от» and «Отдано» starts with it, yet both leave the nominative.
    const Row rows[] = {
        {"от", Case::Genitive},           {"нагревание льда от", Case::Genitive},
        {"до", Case::Genitive},           {" льда из ", Case::Genitive},
        {"с", Case::Genitive},            {"около", Case::Genitive},
        {"не больше", Case::Genitive},    {"меньше", Case::Genitive},
        {"ниже", Case::Genitive},         {"выше", Case::Genitive},
        {"При", Case::Prepositional},     {"при", Case::Prepositional},
        {"о", Case::Prepositional},       {"к", Case::Dative},
        {"(к", Case::Dative},             {"на", Case::Accusative},
        {"умножить на", Case::Accusative}, {"в", Case::Accusative},
        {"при температуре", Case::Nominative}, {"равно", Case::Nominative},
        {"тела", Case::Nominative},       {"", Case::Nominative},
        {"Отдано", Case::Nominative},     {"кот", Case::Nominative},
    };
    for (const Row& row : rows) {
        // The cases are compared by name so that a failure prints words, and the quotation marks
        // in the message make an empty text or a trailing space visible.
        EXPECT_EQ(CaseName(CaseAfter(row.before)), CaseName(row.grammaticalCase)) << "after «" << row.before << "»";
    }
}

// Without a preposition the unit follows the counting rule: one takes the nominative singular, two
// to four the genitive singular, five and up the genitive plural, and a decimal fraction the
// genitive singular. The teens break the rule of the last digit: 21 gives «килограмм», 11
// «килограммов».
TEST(SpokenUnitTest, TheUnitIsDeclinedAfterItsNumber) {
    struct Row {
        const char* unit;
        std::string digits;
        const char* said;
    };
    // Only the part of a compound unit before «на» is declined: «джоулей на килограмм-градус
    // Цельсия». A feminine unit turns a final one or two into words, so 672 с is written out while
    // 2 кг keeps its digit. A unit without a declension here, парсек, is said as it is written.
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
    // UnitIn takes no number: it gives «в» and the prepositional plural, as in a request for an
    // answer in some unit.
    EXPECT_TRUE(SaidAs("UnitIn(\"Дж\")", UnitIn("Дж"), "в джоулях"));
    EXPECT_TRUE(SaidAs("UnitIn(\"°С\")", UnitIn("°С"), "в градусах Цельсия"));
    EXPECT_TRUE(SaidAs("UnitIn(\"Дж/(кг·°С)\")", UnitIn("Дж/(кг·°С)"), "в джоулях на килограмм-градус Цельсия"));
}

// The index may come as a separate argument or be written in the same string as the letter, and
// both ways must give the same words: «t» with «1» is «тэ один», and «t₂» is «тэ два».
TEST(SpokenSymbolTest, LettersByTheirRussianNamesAndIndicesAsWords) {
    EXPECT_TRUE(SaidAs("Symbol(\"Q\")", Symbol("Q"), "ку"));
    EXPECT_TRUE(SaidAs("Symbol(\"t\", \"1\")", Symbol("t", "1"), "тэ один"));
    // Written whole, the index after the letter.
    const std::vector<Said> whole = {{"t₂", "тэ два"}, {"m1", "эм один"}, {"mт", "эм топлива"},
                                     {"Q′", "ку штрих"}, {"Δm₂", "дельта эм два"}, {"θ", "тэта"}};
    // The whole strings have to be split first. The index may be a subscript digit, a plain digit
    // or a Cyrillic letter, and Δ in front is said as a word of its own before the letter.
    for (const Said& row : whole) EXPECT_TRUE(SaidAs(row.written, Symbol(row.written), row.said));
    // An index that is a full word is said unchanged. The abbreviations that follow are opened up
    // into the genitive: «пл» to «плавления», «кип» to «кипения».
    EXPECT_TRUE(SaidAs("Symbol(\"c\", \"воды\")", Symbol("c", "воды"), "це воды"));
    EXPECT_TRUE(SaidAs("Symbol(\"t\", \"пл\")", Symbol("t", "пл"), "тэ плавления"));
    EXPECT_TRUE(SaidAs("Symbol(\"t\", \"кип\")", Symbol("t", "кип"), "тэ кипения"));
    EXPECT_TRUE(SaidAs("Symbol(\"m\", \"т\")", Symbol("m", "т"), "эм топлива"));
    EXPECT_TRUE(SaidAs("Symbol(\"Q\", \"ист\")", Symbol("Q", "ист"), "ку источника"));
    // The third argument adds the prime, which is said last. The empty index adds no word and
    // leaves no double space.
    EXPECT_TRUE(SaidAs("Symbol(\"Q\", \"\", true)", Symbol("Q", "", true), "ку штрих"));
    EXPECT_TRUE(SaidAs("Symbol(\"Δm\", \"2\")", Symbol("Δm", "2"), "дельта эм два"));
    const std::vector<Said> letters = {{"θ", "тэта"}, {"η", "эта"}, {"τ", "тау"}, {"λ", "лямбда"},
                                       {"L", "эль"},  {"P", "пэ"},   {"q", "ку"}};
    for (const Said& row : letters) EXPECT_TRUE(SaidAs(row.written, Symbol(row.written), row.said));
}

// Spaces around a sign do not matter, and the words come back without any at the ends. Signs that
// stand together are said one after another, so « · (» gives both phrases. Text that is no sign is
// returned as it is.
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

// The word before a number sets the case of the number and of its unit: «При 100 °С» gives «При
// ста градусах Цельсия». With a noun between, as in «при температуре 0 °С», the digit stays and
// the unit follows the counting rule.
TEST(SpokenProseTest, TheNotationInsideWordsIsSaid) {
    // The preposition may change with the number's first word: «с» becomes «со» before «ста», «о»
    // becomes «об» before «одном». A unit alone after a comma is a plural name («килограммы»), and
    // one after «в» goes through the prepositional. In «массу m, с некоторого» the «с» is a
    // preposition, not seconds. Spaced digit groups are joined, and entry notation such as 9.2e3
    // is spelled out sign by sign, keeping comma and point apart.
    const std::vector<Said> rows = {
        {"Не указана масса m₂ тела 2.", "Не указана масса эм два тела 2."},
        {"при 0 °С лёд плавится", "при нуле градусов Цельсия лёд плавится"},
        {"При 100 °С вода кипит", "При ста градусах Цельсия вода кипит"},
        {"при температуре 0 °С", "при температуре 0 градусов Цельсия"},
        {"от −" "20 до 30 °С", "от минус двадцати до тридцати градусов Цельсия"},
        {"растает ≈ 3,45 кг льда из 8,36 кг.",
         "растает примерно три целых сорок пять сотых килограмма льда из восьми целых тридцати шести сотых "
         "килограмма."},
        {"не больше 0,202 кг", "не больше нуля целых двухсот двух тысячных килограмма"},
        {"к 0 °С, на плавление", "к нулю градусов Цельсия, на плавление"},
        {"с 700 °С идёт охлаждение", "с семисот градусов Цельсия идёт охлаждение"},
        {"Сразу с 150 °С идёт", "Сразу со ста пятидесяти градусов Цельсия идёт"},
        {"с 100 до 20 °С", "со ста до двадцати градусов Цельсия"},
        {"о 1 кг льда и о 2 кг воды", "об одном килограмме льда и о двух килограммах воды"},
        {"О 11 °С", "Об одиннадцати градусах Цельсия"},
        {"в 1000 раз больше", "в тысячу раз больше"},
        {"в 380 раз, на 20 °С", "в 380 раз, на 20 градусов Цельсия"},
        {"Q · 1,5", "ку умножить на одну целую пять десятых"},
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
        {"В поле Q записано «2 000 000».", "В поле ку записано «2000000»."},
        {"до 1 500 000 Дж", "до миллиона пятисот тысяч джоулей"},
        {"до 10⁵ Дж", "до десяти в пятой степени джоулей"},
        {"при 1·10³⁰ кг", "при десяти в тридцатой степени килограммов"},
        {"к 1,0 кг", "к одной целой нулю десятых килограмма"},
        {"• одно", " одно"},
        {"В поле Q записано «9,2e3». Введите 9.2e3.",
         "В поле ку записано «девять запятая два е три». Введите девять точка два е три."},
        {"1.5E-4", "один точка пять е минус четыре"},
        {"Тело имеет массу m, с некоторого материала", "Тело имеет массу эм, с некоторого материала"},
    };
    for (const Said& row : rows) EXPECT_TRUE(SaidAs(row.written, Prose(row.written), row.said));
    // The second argument is a number said before this text, so that a unit at its start can agree
    // with it: 0,5 gives «килограмма», 40 gives «градусов». The number itself is not repeated in
    // the result, and the leading space goes.
    EXPECT_TRUE(SaidAs("Prose(\" кг льда\", \"0,5\")", Prose(" кг льда", "0,5"), "килограмма льда"));
    EXPECT_TRUE(SaidAs("Prose(\" °С.\", \"40\")", Prose(" °С.", "40"), "градусов Цельсия."));
    // The third argument is the case that number stood in: 2 кг is «килограмма» by plain counting,
    // but «килограммам» in the dative.
    EXPECT_TRUE(SaidAs("Prose(\" кг льда\", \"2\", Case::Dative)", Prose(" кг льда", "2", Case::Dative),
                       "килограммам льда"));
}

// Cardinal gives words even where Number keeps digits, and the accusative test above builds its
// expected values from it, so an error here would spread there.
TEST(CardinalTest, WholeNumbersInWordsInBothGenders) {
    EXPECT_TRUE(SaidAs("Cardinal(0)", Cardinal(0), "ноль"));
    EXPECT_TRUE(SaidAs("Cardinal(2)", Cardinal(2), "два"));
    EXPECT_TRUE(SaidAs("Cardinal(2, true)", Cardinal(2, true), "две"));
    // The count of thousands is feminine though no gender is asked for, while the millions on the
    // next line are masculine: «двадцать одна тысяча», «два миллиона».
    EXPECT_TRUE(SaidAs("Cardinal(21000)", Cardinal(21000), "двадцать одна тысяча"));
    EXPECT_TRUE(SaidAs("Cardinal(2000000)", Cardinal(2000000), "два миллиона"));
    // The nominative keeps the numeral in «одна тысяча», unlike the dative of 1000 below, which is
    // «тысяче» alone. The remainder 12 must be read as a teen, not as ten and two.
    EXPECT_TRUE(SaidAs("Cardinal(1012)", Cardinal(1012), "одна тысяча двенадцать"));
    EXPECT_TRUE(SaidAs("Cardinal(5115)", Cardinal(5115), "пять тысяч сто пятнадцать"));
    EXPECT_TRUE(SaidAs("Cardinal(252000, genitive)", Cardinal(252000, false, Case::Genitive),
                       "двухсот пятидесяти двух тысяч"));
    EXPECT_TRUE(SaidAs("Cardinal(1000, dative)", Cardinal(1000, false, Case::Dative), "тысяче"));
}

}  // namespace
}  // namespace kalorin::spoken
