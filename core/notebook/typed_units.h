// Units as a pupil writes them after a number ("200 г", "1,5 кДж", "300 K",
// "4,2 кДж/(кг·°С)"), and their conversion to the program's own unit of that
// quantity: kilograms, joules, degrees Celsius, J/(kg·°С). This is the one
// place where units are spelt and converted.
//
//   ReadTypedUnit("200 г")    -> {200, Gram}       ToProgramUnit -> 0.2 (kg)
//   ReadTypedUnit("5мг")      -> {5, Milligram}    ToProgramUnit -> 5e-6
//   ReadTypedUnit("2 т")      -> {2, Tonne}        ToProgramUnit -> 2000
//   ReadTypedUnit("1,5 кДж")  -> {1.5, Kilojoule}  ToProgramUnit -> 1500 (J)
//   ReadTypedUnit("-2.5МДж")  -> {-2.5, Megajoule} ToProgramUnit -> -2500000
//   ReadTypedUnit("300 К")    -> {300, Kelvin}     ToProgramUnit -> 26.85 (°C)
//   ReadTypedUnit(" 300K ")   -> {300, Kelvin}     (Latin K as well as Cyrillic К)
//   ReadTypedUnit("4,2 кДж/(кг·°С)") -> {4.2, KilojoulePerKilogramDegree}
//                                                  ToProgramUnit -> 4200
//   ReadTypedUnit("10 мин")   -> {10, Minute}      ToProgramUnit -> 600 (s)
//   ReadTypedUnit("1,5 ч")    -> {1.5, Hour}       ToProgramUnit -> 5400
//   ReadTypedUnit("2 кВт")    -> {2, Kilowatt}     ToProgramUnit -> 2000 (W)
//   ReadTypedUnit("40 %")     -> {40, Percent}     ToProgramUnit -> 0.4
//   ReadTypedUnit("5 кг"), ReadTypedUnit("5 Дж"), ReadTypedUnit("5 °С"),
//   ReadTypedUnit("5")        -> none (the program's own unit, or no unit)
//   ReadTypedUnit("г"), ReadTypedUnit("5 гр"), ReadTypedUnit("1e3 г")
//                             -> none (no number, or not one of the units)
//
// The number is digits with an optional sign ("-", "−" or "+") and an
// optional fraction after a point or a comma; blanks (spaces or no-break
// spaces) may stand around the number and between it and the unit. The
// conversion is rounded to 15 significant digits, so that 300 К gives 26.85
// and not the 26.850000000000023 of binary arithmetic. Nothing here raises.
//
// The spellings of each unit (UnitNamed); blanks inside a unit do not count,
// and a Latin C or K counts as the Cyrillic letter:
//
//   Kilogram "кг"   Gram "г"   Milligram "мг"   Tonne "т"
//   Joule "Дж", "дж"   Kilojoule "кДж", "кдж"   Megajoule "МДж", "Мдж"
//   (joules and kilojoules in any case, and Latin: "ДЖ", "J", "КДЖ", "kJ")
//   Celsius "°С", "С", "ºС" (the ordinal sign for the degree), "℃"
//   Kelvin "К"
//   Second "с"   Minute "мин"   Hour "ч"
//   Watt "Вт"   Kilowatt "кВт"
//   Percent "%" (a fraction: 40 % is 0,4)
//   JoulePerKilogramDegree "Дж/(кг·°С)", and with "дж": the brackets, the
//       multiplication sign ("·", "⋅", "*", "×", ".") and the degree sign
//       may each be left out, and "К" may stand for "°С" (a kelvin and a
//       degree Celsius are the same step): "Дж/кг°С", "Дж/(кг*С)", "Дж/(кг·К)"
//   KilojoulePerKilogramDegree: the same with "кДж" or "кдж"
//   "мДж" (millijoules), "гр", "кг." and anything else: no unit.
#pragma once

#include <optional>
#include <string_view>

namespace kalorin {

enum class TypedUnit {
    Milligram, Gram, Tonne, Kilojoule, Megajoule, Kelvin, KilojoulePerKilogramDegree,
    Minute, Hour, Kilowatt, Percent,
    // The program's own units.
    Kilogram, Joule, Celsius, JoulePerKilogramDegree, Second, Watt,
};

// What a unit measures. A share (an efficiency) is counted as a fraction:
// its only unit, the per cent, is not the program's own.
enum class UnitKind { Mass, Heat, Temperature, SpecificHeat, Time, Power, Share };

struct TypedValue {
    double number;   // the number as written, in the typed unit
    TypedUnit unit;
};

// A number with a unit other than the program's own after it.
std::optional<TypedValue> ReadTypedUnit(std::string_view text);

// The unit a whole text spells (see above), or none.
std::optional<TypedUnit> UnitNamed(std::string_view spelling);

UnitKind KindOf(TypedUnit unit);

// Whether the program counts its quantity in this unit (kg, J, °С, J/(kg·°С),
// s, W).
bool IsProgramUnit(TypedUnit unit);

// The unit's symbol as a solution writes it: "г", "мг", "т", "кДж", "МДж",
// "К", "кДж/(кг·°С)", "мин", "ч", "кВт", "%", "кг", "Дж", "°С",
// "Дж/(кг·°С)", "с", "Вт".
std::string_view UnitSymbol(TypedUnit unit);

// The value in the program's unit of its kind (kg, J, °C, J/(kg·°С), s, W;
// a fraction for per cent), to 15
// significant digits; a value in the program's own unit as it is.
double ToProgramUnit(TypedValue value);

}  // namespace kalorin
