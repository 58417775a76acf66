// A number typed with a unit after it, as a pupil writes it in the notebook
// ("200 г", "1,5 кДж", "300 K"), and the unit's conversion to the program's
// own unit of that quantity: kilograms, joules, degrees Celsius.
//
//   ReadTypedUnit("200 г")    -> {200, Gram}       ToProgramUnit -> 0.2 (kg)
//   ReadTypedUnit("5мг")      -> {5, Milligram}    ToProgramUnit -> 5e-6
//   ReadTypedUnit("2 т")      -> {2, Tonne}        ToProgramUnit -> 2000
//   ReadTypedUnit("1,5 кДж")  -> {1.5, Kilojoule}  ToProgramUnit -> 1500 (J)
//   ReadTypedUnit("-2.5МДж")  -> {-2.5, Megajoule} ToProgramUnit -> -2500000
//   ReadTypedUnit("300 К")    -> {300, Kelvin}     ToProgramUnit -> 26.85 (°C)
//   ReadTypedUnit(" 300K ")   -> {300, Kelvin}     (Latin K as well as Cyrillic К)
//   ReadTypedUnit("5 кг"), ReadTypedUnit("5 Дж"), ReadTypedUnit("5")
//                             -> none (the program's own unit, or no unit)
//   ReadTypedUnit("г"), ReadTypedUnit("5 гр"), ReadTypedUnit("1e3 г")
//                             -> none (no number, or not one of the units)
//
// The number is digits with an optional sign ("-", "−" or "+") and an
// optional fraction after a point or a comma; blanks (spaces or no-break
// spaces) may stand around the number and between it and the unit. The
// conversion is rounded to 15 significant digits, so that 300 К gives 26.85
// and not the 26.850000000000023 of binary arithmetic. Nothing here raises.
#pragma once

#include <optional>
#include <string_view>

namespace kalorin {

enum class TypedUnit { Milligram, Gram, Tonne, Kilojoule, Megajoule, Kelvin };

// What a unit measures.
enum class UnitKind { Mass, Heat, Temperature };

struct TypedValue {
    double number;   // the number as written, in the typed unit
    TypedUnit unit;
};

std::optional<TypedValue> ReadTypedUnit(std::string_view text);

UnitKind KindOf(TypedUnit unit);

// The unit's symbol as a solution writes it: "г", "мг", "т", "кДж", "МДж", "К".
std::string_view UnitSymbol(TypedUnit unit);

// The value in the program's unit of its kind (kg, J, °C), to 15 significant
// digits.
double ToProgramUnit(TypedValue value);

}  // namespace kalorin
