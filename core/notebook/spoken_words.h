// The words a screen reader is handed, in the form the Russian voice of the
// speech engine (espeak-ng) reads right, as a teacher says them aloud:
// numbers, units declined after their number, symbols by their Russian
// names, the signs of a formula. What is drawn keeps the school notation;
// these are its spoken form. Texts are UTF-8.
//
// Numbers, from the digits a solution shows (the school's notation, or a
// result field's text in it):
//
//   spoken::Number("252 000")     -> "252000"      (no group separator: the
//                                                   engine reads a group as
//                                                   a number of its own)
//   spoken::Number("−20")         -> "минус 20"
//   spoken::Number("34,8")        -> "34,8"        (one decimal is read right)
//   spoken::Number("0,0881")      -> "ноль целых восемьсот восемьдесят одна десятитысячная"
//   spoken::Number("2,25")        -> "две целых двадцать пять сотых"
//   spoken::Number("0,3333333333333333")
//                               -> "ноль запятая три три три … три" (more than
//                                  six decimals: digit by digit)
//   spoken::Number("3,4·10⁵")     -> "3,4 умножить на десять в пятой степени"
//   spoken::Number("5·10⁻⁵")      -> "5 умножить на десять в минус пятой степени"
//   spoken::Number("1 000 000 000 000")
//                               -> "один триллион" (from 10¹² on the engine
//                                  misreads digits: words)
//   spoken::Number("∞"), ("+Inf") -> "бесконечность"; ("−∞") -> "минус бесконечность"
//   spoken::Number("NaN")         -> "не число"
//   spoken::Number("12а")         -> "12а" (not a number: as it stands)
//
// Units after a number, declined by it; a fraction and a power of ten take
// the genitive singular and plural as a teacher says them:
//
//   spoken::Unit("Дж", "252 000")        -> "джоулей"
//   spoken::Unit("кг", "2")              -> "килограмма"
//   spoken::Unit("кг", "1"), ("21")      -> "килограмм"
//   spoken::Unit("кг", "0,5")            -> "килограмма"
//   spoken::Unit("°С", "40")             -> "градусов Цельсия"
//   spoken::Unit("°С", "2,5")            -> "градуса Цельсия"
//   spoken::Unit("Дж/(кг·°С)", "4200")   -> "джоулей на килограмм-градус Цельсия"
//   spoken::Unit("Дж/кг", "3,4·10⁵")     -> "джоулей на килограмм"
//   spoken::Unit("кВт", "2")             -> "киловатта"
//   spoken::Unit("%", "40")              -> "процентов"
//   spoken::Unit("мин", "1")             -> "минута"
//   spoken::Unit("парсек", "2")          -> "парсек" (a unit it does not know:
//                                          as it stands)
//   spoken::UnitIn("Дж")                  -> "в джоулях"  (a question's unit)
//   spoken::UnitIn("°С")                  -> "в градусах Цельсия"
//
// Symbols, by their letter and index (a digit index as a number, a
// Cyrillic one by what it stands for) and prime:
//
//   spoken::Symbol("Q")                  -> "ку"
//   spoken::Symbol("t", "1")             -> "тэ один"
//   spoken::Symbol("c", "воды")          -> "це воды"
//   spoken::Symbol("t", "пл")            -> "тэ плавления"
//   spoken::Symbol("m", "т")             -> "эм топлива"
//   spoken::Symbol("Q", "ист")           -> "ку источника"
//   spoken::Symbol("Q", "", true)        -> "ку штрих"
//   spoken::Symbol("Δm", "2")            -> "дельта эм два"
//   spoken::Symbol("θ"), ("η"), ("τ"), ("λ"), ("L"), ("P"), ("q")
//                                      -> "тэта", "эта", "тау", "лямбда", "эль", "пэ", "ку"
//   spoken::Symbol("t₂"), ("t2")         -> "тэ два" (a symbol written whole,
//   spoken::Symbol("mт")                 -> "эм топлива"  its index after it)
//
// The signs of a formula:
//
//   spoken::Sign(" = ") -> "равно"        spoken::Sign(" ≈ ") -> "примерно"
//   spoken::Sign(" · "), ("·") -> "умножить на"   spoken::Sign(" / ") -> "разделить на"
//   spoken::Sign(" + ") -> "плюс"         spoken::Sign(" − ") -> "минус"
//   spoken::Sign("(")   -> "скобка открывается"   spoken::Sign(")") -> "скобка закрывается"
//   spoken::Sign(" · (") -> "умножить на скобка открывается" (each sign said)
//   spoken::Sign("|")   -> "модуль"       spoken::Sign("слово") -> "слово"
//
// After a preposition a number takes its case, said in words (the engine
// reads digits in the nominative only), and its unit agrees with it in that
// case; digits stay where the case changes nothing («на 20», «в 380 раз»).
// In every case a fraction's unit stays in the genitive singular («из
// восьми целых двух десятых килограмма»), and the unit of zero, a round
// thousand or a power of ten in the genitive plural («при нуле градусов»,
// «к тысяче градусов»):
//
//   spoken::Number("8,2", Case::Genitive)          -> "восьми целых двух десятых"
//   spoken::Number("20", Case::Genitive)           -> "двадцати"
//   spoken::Number("357", Case::Prepositional)     -> "трёхстах пятидесяти семи"
//   spoken::Number("0", Case::Dative)              -> "нулю"
//   spoken::Number("1539", Case::Genitive)         -> "тысячи пятисот тридцати девяти"
//                                                   («одна» before a leading thousand unsaid)
//   spoken::Number("1,5", Case::Accusative)        -> "одну целую пять десятых"
//   spoken::Number("1000", Case::Accusative)       -> "тысячу"
//   spoken::Number("20", Case::Accusative)         -> "20"
//   spoken::Number("3,4·10⁵", Case::Genitive)      -> "трёх целых четырёх десятых умножить на
//                                                   десять в пятой степени"
//   spoken::Number("10⁵", Case::Genitive)          -> "десяти в пятой степени" (a power
//                                                   standing alone is the number, in the case)
//   spoken::Number("1·10³⁰", Case::Prepositional)  -> "десяти в тридцатой степени" (after a
//                                                   preposition a mantissa one is unsaid;
//                                                   in the nominative "1 умножить на …")
//   spoken::Number("1,0", Case::Dative)            -> "одной целой нулю десятых" (zero, like a
//                                                   round thousand, keeps the genitive plural)
//   spoken::Number("0,3333333", Case::Genitive)    -> "нуля запятая три три три три три три три"
//                                                   (more than six decimals: digit by digit)
//   spoken::Number("12а", Case::Genitive)          -> "12а" (not a number: as it stands)
//   spoken::Quantity("0", "°С", Case::Prepositional)   -> "нуле градусов Цельсия"
//   spoken::Quantity("100", "°С", Case::Genitive)      -> "ста градусов Цельсия"
//   spoken::Quantity("357", "°С", Case::Prepositional) -> "трёхстах пятидесяти семи градусах Цельсия"
//   spoken::Quantity("1", "°С", Case::Genitive)        -> "одного градуса Цельсия"
//   spoken::Quantity("8,36", "кг", Case::Genitive)     -> "восьми целых тридцати шести сотых килограмма"
//   spoken::Quantity("1", "мин", Case::Accusative)     -> "одну минуту"
//
// The case a word said just before a number gives it:
//
//   spoken::CaseAfter("от"), ("до"), ("из"), ("с"), ("около"), ("не больше"),
//       ("ниже")                                 -> Case::Genitive
//   spoken::CaseAfter("При"), ("о")               -> Case::Prepositional
//   spoken::CaseAfter("к")                        -> Case::Dative
//   spoken::CaseAfter("на"), ("умножить на"), ("в") -> Case::Accusative
//   spoken::CaseAfter("при температуре"), ("равно"), ("") -> Case::Nominative
//
// Words in which the notation stands inside prose (a message, a remark):
//
//   spoken::Prose("Не указана масса m₂ тела 2.") -> "Не указана масса эм два тела 2."
//   spoken::Prose("при 0 °С лёд плавится")        -> "при нуле градусов Цельсия лёд плавится"
//   spoken::Prose("от −20 до 30 °С")              -> "от минус двадцати до тридцати градусов Цельсия"
//   spoken::Prose("растает ≈ 0,232 кг льда")      -> "растает примерно ноль целых двести
//                                                   тридцать две тысячных килограмма льда"
//   spoken::Prose("Q = 672 000 Дж.")              -> "ку равно 672000 джоулей."
//   spoken::Prose("Введите 9.2e3.")               -> "Введите девять точка два е три."
//                                              (a number typed with its power
//                                              as a letter: said sign by sign)
//
// Nothing here raises: a text these tables do not know is said as it stands.
#pragma once

#include <string>
#include <string_view>

namespace kalorin::spoken {

// The cases a number is said in.
enum class Case { Nominative, Genitive, Dative, Accusative, Prepositional };

std::string Number(std::string_view digits);
// The same before a unit of the feminine (тонна, минута, секунда), which the
// engine does not agree: ("2", true) -> "две", ("672", true) -> "шестьсот
// семьдесят две"; ("5", true) -> "5".
std::string Number(std::string_view digits, bool feminine);
// The same in a case, feminine where `feminine`: ("1", Genitive, true) -> "одной".
std::string Number(std::string_view digits, Case grammaticalCase, bool feminine = false);
std::string Unit(std::string_view unit, std::string_view digits, Case grammaticalCase = Case::Nominative);
// A number with its unit: ("252 000", "Дж") -> "252000 джоулей",
// ("1", "мин") -> "одна минута"; ("2", "") -> "2".
std::string Quantity(std::string_view digits, std::string_view unit, Case grammaticalCase = Case::Nominative);
Case CaseAfter(std::string_view wordsBefore);
// The preposition that ends the words said so far, as it is said before
// the next word: «с» before «ста» is «со» ("Сразу с ", "ста") -> "Сразу со ",
// «о» before a vowel «об» ("о ", "одном") -> "об ".
void SayPreposition(std::string& said, std::string_view next);
std::string UnitIn(std::string_view unit);
std::string Symbol(std::string_view letter, std::string_view index = {}, bool prime = false);
std::string Sign(std::string_view sign);
// `numberBefore`: the digits of a number said just before the text, in
// `caseBefore`, which a unit at its start follows: (" кг льда", "0,5") ->
// "килограмма льда"; (" кг", "2", Case::Dative) -> "килограммам".
std::string Prose(std::string_view text, std::string_view numberBefore = {}, Case caseBefore = Case::Nominative);

// A whole number in words, in the masculine (feminine where `feminine`):
// (2) -> "два", (2, true) -> "две", (21000) -> "двадцать одна тысяча",
// (0) -> "ноль"; in a case: (252000, false, Genitive) -> "двухсот
// пятидесяти двух тысяч", (1000, false, Dative) -> "тысяче". Up to 10¹⁸ − 1.
std::string Cardinal(unsigned long long number, bool feminine = false, Case grammaticalCase = Case::Nominative);

}  // namespace kalorin::spoken
