// Variants for a class: a sheet of individual problems, each posed from
// numbers a problem book uses, solved by the program's own solvers and
// windows' presses, checked before it is kept, and written as a sentence a
// pupil copies. The same sheet number and kinds give the same sheet on any
// machine, in every later version: the numbers come from the generator
// below, fully specified here, seeded by the sheet, the variant and the
// kind of problem, so that one variant does not shift when another changes.
//
// The generator is SplitMix64 (Steele, Lea, Flood 2014): the state steps by
// 0x9E3779B97F4A7C15 and each output is the state mixed by
//   z = (z ^ (z >> 30))·0xBF58476D1CE4E5B9; z = (z ^ (z >> 27))·0x94D049BB133111EB;
//   z ^ (z >> 31).
// A draw below n is the high 64 bits of output·n (not a standard library
// distribution, whose results differ between libraries):
//   VariantRandom r(0); r.Next() -> 0xE220A8397B1DCDAF; then r.Below(10) -> 4
// A problem's seed is the mix of its sheet, variant, kind and attempt
// (VariantSeed); a draw that fails the checks is drawn again with the next
// attempt, and so is one that repeats an earlier variant of the same kind on
// the sheet.
//
// Every variant kept
//   - solves: the window it opens in gives an answer;
//   - has its kind's trap: the mass in grams, the heat in kilojoules or
//     given off, a change of state the plain formula leaves out, the
//     vessel's heat, the efficiency (a kind «лёд растает не весь» has ice
//     left in every variant; the steam condenses wholly and the molten metal
//     solidifies wholly in every variant, θ at least 2 or 0,5 °С above the
//     plain formula's, which leaves the change out);
//   - has its answer in the kind's sensible range;
//   - goes through the kind's stages, the same in every variant (equal work);
//   - repeats no earlier variant of its kind on the sheet.
//
// Codes: a variant «17-05» (sheet 17, variant 5), a problem of it
// «17-05-6» (its kind's number, as in VariantKinds): the pupil types the
// problem's code into «Вариант по коду…».
//
//   ProblemOf(17, 5, VariantKind::IceMelting).sentence
//     -> «Сколько теплоты нужно, чтобы 3 кг льда, взятого при −10 °С,
//         превратить в воду при 60 °С?», answer «Q = 1 839 000 Дж»
//   ReadProblemCode("17-05-6")  -> {17, 5, IceMelting}
//   ReadProblemCode("17-05")    -> message: the kind's number is missing
//   ReadProblemCode("17-41-6")  -> «Варианта 41 не бывает: на листе варианты от 1 до 40.»
//   ReadProblemCode("17-05-17") -> «Вида задачи 17 нет: …»; ("абв") -> «Не понял код «абв»: …»
//   ReadProblemCode(" 17 – 05 – 6 ") -> the same as "17-05-6" (a dash or a minus for the hyphen)
//
// Steam and a molten metal are bodies of «Теплообмен тел» in the states its
// lists give after the table's rows («Водяной пар» at 100 °С, «Жидкий
// свинец» at 327 °С, «Жидкое олово» at 232 °С): the steam condenses, the
// metal solidifies, each then cools to θ.
//   ProblemOf(17, 1, VariantKind::SteamIntoWater).sentence
//     -> «… г пара при 100 °С впустили в … кг воды при … °С. Какая
//         температура установится?»
// Nothing here raises.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/check/exchange_press.h"
#include "core/notebook/heating_curve.h"
#include "core/notebook/worked_solution.h"

namespace kalorin {

class VariantRandom {
public:
    explicit VariantRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number from 0 to n − 1 (n ≥ 1).
    std::uint64_t Below(std::uint64_t n);

private:
    std::uint64_t state_;
};

// The numbers of the kinds stand in the codes: they never change.
enum class VariantKind : int {
    HeatQuantity = 1,     // Q: a body heated, its mass in grams
    Mass = 2,             // m: the heat in kilojoules
    InitialTemperature = 3,  // t₁: a body cooled, the heat given off
    FinalTemperature = 4,    // t₂: grams and kilojoules
    SpecificHeat = 5,     // c: and which metal it is
    IceMelting = 6,       // Q: ice warmed, melted, its water warmed
    WaterBoiling = 7,     // t₂: water heated to 100 °С, part of it boiled away
    WaterFreezing = 8,    // Q: water cooled, frozen, the ice cooled
    Mixing = 9,           // θ: hot and cold water of unequal masses
    Calorimeter = 10,     // θ: a hot body dropped into water in a vessel
    IceMeltsWholly = 11,  // θ: ice thrown into water, all of it melts
    IceMeltsInPart = 12,  // θ = 0 °С: ice thrown into water, part of it melts
    FuelBurnt = 13,       // mт: fuel burnt to heat water, with η
    Heater = 14,          // τ: an electric heater, P in kW, with η
    SteamIntoWater = 15,  // θ: steam at 100 °С let into water, all of it condenses
    MetalSolidifying = 16,  // θ: molten lead or tin at its melting point poured into water
};
inline constexpr int kVariantKinds = 16;
inline constexpr int kMaxVariants = 40;
// Sheet numbers the codes take.
inline constexpr std::int64_t kMaxSheet = 999999;

struct VariantKindItem {
    VariantKind kind;
    std::string_view words;  // the list «Вид задачи»: «Q — количество теплоты (масса в граммах)»
};
// In the order of the kinds' numbers.
const std::array<VariantKindItem, kVariantKinds>& VariantKinds();

// The seed of a problem's attempt.
std::uint64_t VariantSeed(std::int64_t sheet, int variant, VariantKind kind, int attempt);

// A calculator's fields as the window reads them: a full stop, the
// program's units (kg, J, °С). In the order the window reads them.
struct CalculatorFieldText {
    Quantity quantity;
    std::string text;
};
struct CalculatorVariant {
    Quantity unknown;  // which calculator: Q, m, t₁, t₂ or c
    int row = -1;      // the substance picked; -1 in the c window
    std::vector<CalculatorFieldText> fields;
};

// Where a problem opens: a calculator, or the heat-exchange window.
struct VariantProblem {
    VariantKind kind = VariantKind::HeatQuantity;
    std::int64_t sheet = 0;
    int variant = 0;
    std::string code;      // «17-05-6»
    std::string sentence;  // the problem, with the values as a pupil copies them
    std::string answer;    // the short answer of the key: «Q = 13 500 Дж»
    SolutionDocument document;  // the worked solution, as its window writes it
    HeatingCurve curve;    // the solution's heating curve, as its window draws it
    std::optional<CalculatorVariant> calculator;
    std::optional<ExchangeTexts> exchange;
};

struct Variant {
    int number = 0;
    std::string code;      // «17-05»
    std::string heading;   // «Лист 17, вариант 5»
    std::vector<VariantProblem> problems;  // one per kind, in the sheet's order
};

struct VariantSheet {
    std::int64_t number = 0;
    std::vector<VariantKind> kinds;
    std::vector<Variant> variants;  // in handing-out order: 1, 2, …
};

// «17-05», «Лист 17, вариант 5», «17-05-6».
std::string VariantCode(std::int64_t sheet, int variant);
std::string VariantHeading(std::int64_t sheet, int variant);
std::string ProblemCode(std::int64_t sheet, int variant, VariantKind kind);

// The sheet: `count` variants (1…kMaxVariants) of the kinds given (each
// once, in the list's order). An empty sheet for a count, sheet number or
// kind outside the ranges.
VariantSheet MakeSheet(std::int64_t sheet, int count, const std::vector<VariantKind>& kinds);

// One problem, the same as on any sheet with this number: variant 1 to
// kMaxVariants, sheet 1 to kMaxSheet; none outside.
std::optional<VariantProblem> ProblemOf(std::int64_t sheet, int variant, VariantKind kind);

// The problems of one kind of variants 1…count, as a sheet holds them; the
// test of every kind's checks draws a thousand.
std::vector<VariantProblem> SeriesOf(std::int64_t sheet, int count, VariantKind kind);

// The fields of the window «Варианты для класса» read: the number of
// variants (1…40) and the sheet's number (1…999 999), whole numbers with
// blanks around them allowed, and the kinds checked in the list; or why
// there is no sheet:
//   ("30", "17", {Mass}) -> sheet 17, 30 variants
//   ("0", "17", …)  -> «Число вариантов — целое число от 1 до 40.»
//   ("30", "1,5", …) -> «Номер листа — целое число от 1 до 999 999.»
//   ("30", "17", {}) -> «Отметьте в списке «Вид задачи» хотя бы один вид (пробелом).»
struct SheetRequest {
    std::int64_t sheet = 0;
    int count = 0;
    std::vector<VariantKind> kinds;
    std::string message;  // empty when the fields make a sheet
};
SheetRequest ReadSheetRequest(std::string_view count, std::string_view sheet, std::vector<VariantKind> kinds);

// A code typed by a pupil: the problem, or why there is none.
struct ProblemCodeReading {
    std::optional<VariantProblem> problem;
    std::string message;  // empty with a problem
};
ProblemCodeReading ReadProblemCode(std::string_view text);

}  // namespace kalorin
