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
// Words in which the notation stands inside prose (a message, a remark):
//
//   spoken::Prose("Не указана масса m₂ тела 2.") -> "Не указана масса эм два тела 2."
//   spoken::Prose("при 0 °С лёд плавится")        -> "при 0 градусов Цельсия лёд плавится"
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

std::string Number(std::string_view digits);
// The same before a unit of the feminine (тонна, минута, секунда), which the
// engine does not agree: ("2", true) -> "две", ("672", true) -> "шестьсот
// семьдесят две"; ("5", true) -> "5".
std::string Number(std::string_view digits, bool feminine);
std::string Unit(std::string_view unit, std::string_view digits);
// A number with its unit: ("252 000", "Дж") -> "252000 джоулей",
// ("1", "мин") -> "одна минута"; ("2", "") -> "2".
std::string Quantity(std::string_view digits, std::string_view unit);
std::string UnitIn(std::string_view unit);
std::string Symbol(std::string_view letter, std::string_view index = {}, bool prime = false);
std::string Sign(std::string_view sign);
// `numberBefore`: the digits of a number said just before the text, which a
// unit at its start follows: (" кг льда", "0,5") -> "килограмма льда".
std::string Prose(std::string_view text, std::string_view numberBefore = {});

// A whole number in words, in the masculine (feminine where `feminine`):
// (2) -> "два", (2, true) -> "две", (21000) -> "двадцать одна тысяча",
// (0) -> "ноль". Up to 10¹⁸ − 1.
std::string Cardinal(unsigned long long number, bool feminine = false);

}  // namespace kalorin::spoken
