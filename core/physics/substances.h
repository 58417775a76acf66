// The substance table of the calculators' lists: one record a row, in list
// order, keyed by the row's name (row::kWater …): the display name, the
// specific heat capacity, J/(kg·°С), the school table of phase changes for
// it, and the name's cases for sentences; and the row nearest to a
// capacity, as the specific-heat window names it.
//
//   Substances[row::kWater].Name         -> "Вода"
//   Substances[row::kWater].HeatCapacity -> 4200
//   Substances[row::kLead].Phases        -> own Solid, melts at 327 (λ 0,25·10⁵),
//                                           boils at 1740 (L none)
//   Substances[row::kPetrol].Phases      -> none (the school tables give nothing)
//   Substances[row::kMercury].Cases      -> {"ртуть", "ртути", Feminine}
//
// The phase data, as the tables of the Russian 8th-grade physics textbook
// give them at normal pressure: melting and boiling points, °С, with the
// specific heats of melting (λ) and of vaporisation (L), J/kg. A value those
// tables do not give is missing here too: nothing is filled in from
// elsewhere. A row's c is that of one state of its substance, the one it is
// in at room temperature (the row's own state): the solid for the metals,
// paraffin and naphthalene, the liquid for mercury, alcohol and glycerine.
// Water has two rows, «Лёд» (ice, 2100) and «Вода» (water, 4200): one
// substance in two states, each row's phase data naming both rows' c. The c
// of any other state (liquid metal, steam, alcohol vapour, solid mercury…) is
// not in the tables. The functions of the phase data are in phase_table.h,
// those of the names' cases in substance_names.h.
//
// The table's size is the number of its records: a substance is added as a
// name in `row` and its record, and the table refuses to compile with a row
// left out or given twice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalorin {

// The rows by name, for code and tests that mean one substance of the list.
namespace row {
inline constexpr int kAluminium = 0;
inline constexpr int kPetrol = 1;
inline constexpr int kConcrete = 2;
inline constexpr int kWater = 3;
inline constexpr int kGlycerine = 4;
inline constexpr int kWood = 5;
inline constexpr int kIron = 6;
inline constexpr int kKerosene = 7;
inline constexpr int kBrick = 8;
inline constexpr int kBrass = 9;
inline constexpr int kIce = 10;
inline constexpr int kCopper = 11;
inline constexpr int kNaphthalene = 12;
inline constexpr int kNickel = 13;
inline constexpr int kTin = 14;
inline constexpr int kParaffin = 15;
inline constexpr int kPvc = 16;
inline constexpr int kMercury = 17;
inline constexpr int kLead = 18;
inline constexpr int kGlass = 19;
inline constexpr int kResin = 20;
inline constexpr int kAlcohol = 21;
inline constexpr int kSilver = 22;
inline constexpr int kSteel = 23;
inline constexpr int kPorcelain = 24;
inline constexpr int kFreon = 25;
inline constexpr int kZinc = 26;
inline constexpr int kCastIron = 27;
}  // namespace row

// The states of a body, in the order of rising temperature.
enum class State { Solid, Liquid, Gas };

struct PhaseRow {
    State own;                              // the state whose c the row gives
    std::optional<double> meltingPoint;     // °С; the solidifying point as well
    std::optional<double> fusionHeat;       // λ, J/kg
    std::optional<double> boilingPoint;     // °С; the condensing point as well
    std::optional<double> vaporisationHeat; // L, J/kg
    // The row of Substances whose c is the substance's in each state,
    // indexed by State; none where the tables have no c of that state.
    std::array<std::optional<int>, 3> capacityRow;
};

// The grammatical gender of a name, for the adjective before it: «жидкий
// свинец», «твёрдая ртуть», «жидкого олова».
enum class Gender { Masculine, Feminine, Neuter };

// The name in the nominative and in the genitive, lower-cased, and its gender.
struct SubstanceName {
    std::string_view nominative;
    std::string_view genitive;
    Gender gender = Gender::Masculine;
};

struct tdani {
    std::string_view Name;               // UTF-8 display name, as the list writes it
    std::int32_t HeatCapacity = 0;       // J/(kg·°C)
    std::optional<PhaseRow> Phases = {}; // none where the school tables give nothing
    SubstanceName Cases = {};            // «серебро» for the list's «Серебло»
};

namespace detail {

struct KeyedRecord {
    int row;
    tdani record;
};

// The records placed at their rows; a row outside the table, given twice or
// left out stops the build.
template <std::size_t N>
constexpr std::array<tdani, N> ByRow(const std::array<KeyedRecord, N>& records) {
    std::array<tdani, N> table{};
    std::array<bool, N> placed{};
    for (const KeyedRecord& keyed : records) {
        if (keyed.row < 0 || static_cast<std::size_t>(keyed.row) >= N) throw "a row outside the table";
        if (placed[static_cast<std::size_t>(keyed.row)]) throw "a row given twice";
        placed[static_cast<std::size_t>(keyed.row)] = true;
        table[static_cast<std::size_t>(keyed.row)] = keyed.record;
    }
    for (const bool done : placed) {
        if (!done) throw "a row left out";
    }
    return table;
}

constexpr std::nullopt_t kNone = std::nullopt;

// Water in the row of one of its states: ice or water; steam has no c in the
// tables.
constexpr PhaseRow Water(State own) { return {own, 0, 3.4e5, 100, 2.3e6, {row::kIce, row::kWater, kNone}}; }

// A substance whose only c in the tables is that of its own state, given in
// its own row.
constexpr PhaseRow OneState(int row, State own, std::optional<double> melting, std::optional<double> fusion,
                            std::optional<double> boiling, std::optional<double> vaporisation) {
    PhaseRow phases{own, melting, fusion, boiling, vaporisation, {kNone, kNone, kNone}};
    phases.capacityRow[static_cast<int>(own)] = row;
    return phases;
}

}  // namespace detail

// The table in list order; never sorted (the order decides SuggestSubstance's
// ties, and rows kGlass to kSteel are not in alphabetical order). λ and L as
// the school writes them (0,12·10⁵ is 0.12e5); every value is a whole
// number, exact as a double.
inline constexpr auto Substances = [] {
    using namespace row;
    using detail::kNone;
    using detail::OneState;
    using detail::Water;
    using enum Gender;
    constexpr State kSolid = State::Solid;
    constexpr State kLiquid = State::Liquid;
    return detail::ByRow(std::to_array<detail::KeyedRecord>({
        {kAluminium, {"Алюминий", 900, OneState(kAluminium, kSolid, 660, 3.9e5, kNone, kNone), {"алюминий", "алюминия", Masculine}}},
        {kPetrol, {"Бензин", 1400, kNone, {"бензин", "бензина", Masculine}}},
        {kConcrete, {"Бетон", 880, kNone, {"бетон", "бетона", Masculine}}},
        {kWater, {"Вода", 4200, Water(kLiquid), {"вода", "воды", Feminine}}},
        {kGlycerine, {"Глицерин", 2400, OneState(kGlycerine, kLiquid, kNone, kNone, 290, kNone), {"глицерин", "глицерина", Masculine}}},
        {kWood, {"Дерево", 2400, kNone, {"дерево", "дерева", Neuter}}},
        {kIron, {"Железо", 460, OneState(kIron, kSolid, 1539, 2.7e5, 2750, kNone), {"железо", "железа", Neuter}}},
        {kKerosene, {"Керосин", 2130, kNone, {"керосин", "керосина", Masculine}}},
        {kBrick, {"Кирпич", 920, kNone, {"кирпич", "кирпича", Masculine}}},
        {kBrass, {"Латунь", 376, OneState(kBrass, kSolid, 1000, kNone, kNone, kNone), {"латунь", "латуни", Feminine}}},
        {kIce, {"Лёд", 2100, Water(kSolid), {"лёд", "льда", Masculine}}},
        {kCopper, {"Медь", 380, OneState(kCopper, kSolid, 1085, 2.1e5, 2567, kNone), {"медь", "меди", Feminine}}},
        {kNaphthalene, {"Нафталин", 1300, OneState(kNaphthalene, kSolid, 80, kNone, kNone, kNone), {"нафталин", "нафталина", Masculine}}},
        {kNickel, {"Никель", 460, kNone, {"никель", "никеля", Masculine}}},
        {kTin, {"Олово", 230, OneState(kTin, kSolid, 232, 0.59e5, kNone, kNone), {"олово", "олова", Neuter}}},
        {kParaffin, {"Парафин", 3000, OneState(kParaffin, kSolid, 55, 1.5e5, kNone, kNone), {"парафин", "парафина", Masculine}}},
        {kPvc, {"Поливинилхлорид", 920, kNone, {"поливинилхлорид", "поливинилхлорида", Masculine}}},
        {kMercury, {"Ртуть", 140, OneState(kMercury, kLiquid, -39, 0.12e5, 357, 0.3e6), {"ртуть", "ртути", Feminine}}},
        {kLead, {"Свинец", 126, OneState(kLead, kSolid, 327, 0.25e5, 1740, kNone), {"свинец", "свинца", Masculine}}},
        {kGlass, {"Стекло", 840, kNone, {"стекло", "стекла", Neuter}}},
        {kResin, {"Смола", 2091, kNone, {"смола", "смолы", Feminine}}},
        {kAlcohol, {"Спирт", 2425, OneState(kAlcohol, kLiquid, -114, 1.1e5, 78, 0.9e6), {"спирт", "спирта", Masculine}}},
        {kSilver, {"Серебло", 200, OneState(kSilver, kSolid, 962, 0.87e5, kNone, kNone), {"серебро", "серебра", Neuter}}},
        {kSteel, {"Сталь", 460, OneState(kSteel, kSolid, 1500, 0.84e5, kNone, kNone), {"сталь", "стали", Feminine}}},
        {kPorcelain, {"Фарфор", 1087, kNone, {"фарфор", "фарфора", Masculine}}},
        {kFreon, {"Фреон-12", 840, kNone, {"фреон-12", "фреона-12", Masculine}}},
        {kZinc, {"Цинк", 376, OneState(kZinc, kSolid, 420, kNone, kNone, kNone), {"цинк", "цинка", Masculine}}},
        {kCastIron, {"Чугун", 543, OneState(kCastIron, kSolid, 1200, kNone, kNone, kNone), {"чугун", "чугуна", Masculine}}},
    }));
}();

// The row whose capacity lies nearest to c rounded to an integer (ties to
// even), within 9999; the first row wins among equals; no row otherwise.
//   4200 -> 3 ("Вода")   460 -> 6   378.5 -> 9   14200 -> none
//   |c| >= 2^63 (except -2^63), an infinity or a NaN -> EInvalidOp (faults.h)
std::optional<int> SuggestSubstance(double c);

}  // namespace kalorin
