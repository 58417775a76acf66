#include "core/physics/phase_table.h"

#include <bit>

#include "core/physics/substances.h"

namespace kalorin {

namespace {

constexpr std::nullopt_t none = std::nullopt;

// Water in the row of one of its states: ice («Лёд», row 10) or water
// («Вода», row 3); steam has no c in the tables.
constexpr PhaseRow Water(State own) { return {own, 0, 3.4e5, 100, 2.3e6, {10, 3, none}}; }

// A substance whose only c in the tables is that of its own state, given in
// its own row.
constexpr PhaseRow OneState(int row, State own, std::optional<double> melting, std::optional<double> fusion,
                            std::optional<double> boiling, std::optional<double> vaporisation) {
    PhaseRow phases{own, melting, fusion, boiling, vaporisation, {none, none, none}};
    phases.capacityRow[static_cast<int>(own)] = row;
    return phases;
}

constexpr State kSolid = State::Solid;
constexpr State kLiquid = State::Liquid;

}  // namespace

// λ and L as the school writes them (0,12·10⁵ is 0.12e5); every value is a
// whole number, exact as a double.
const std::array<std::optional<PhaseRow>, 28> PhaseRows = {{
    /*  0 Алюминий */ OneState(0, kSolid, 660, 3.9e5, none, none),
    /*  1 Бензин   */ none,
    /*  2 Бетон    */ none,
    /*  3 Вода     */ Water(kLiquid),
    /*  4 Глицерин */ OneState(4, kLiquid, none, none, 290, none),
    /*  5 Дерево   */ none,
    /*  6 Железо   */ OneState(6, kSolid, 1539, 2.7e5, 2750, none),
    /*  7 Керосин  */ none,
    /*  8 Кирпич   */ none,
    /*  9 Латунь   */ OneState(9, kSolid, 1000, none, none, none),
    /* 10 Лёд      */ Water(kSolid),
    /* 11 Медь     */ OneState(11, kSolid, 1085, 2.1e5, 2567, none),
    /* 12 Нафталин */ OneState(12, kSolid, 80, none, none, none),
    /* 13 Никель   */ none,
    /* 14 Олово    */ OneState(14, kSolid, 232, 0.59e5, none, none),
    /* 15 Парафин  */ OneState(15, kSolid, 55, 1.5e5, none, none),
    /* 16 Поливинилхлорид */ none,
    /* 17 Ртуть    */ OneState(17, kLiquid, -39, 0.12e5, 357, 0.3e6),
    /* 18 Свинец   */ OneState(18, kSolid, 327, 0.25e5, 1740, none),
    /* 19 Стекло   */ none,
    /* 20 Смола    */ none,
    /* 21 Спирт    */ OneState(21, kLiquid, -114, 1.1e5, 78, 0.9e6),
    /* 22 Серебло  */ OneState(22, kSolid, 962, 0.87e5, none, none),
    /* 23 Сталь    */ OneState(23, kSolid, 1500, 0.84e5, none, none),
    /* 24 Фарфор   */ none,
    /* 25 Фреон-12 */ none,
    /* 26 Цинк     */ OneState(26, kSolid, 420, none, none, none),
    /* 27 Чугун    */ OneState(27, kSolid, 1200, none, none, none),
}};

const PhaseRow* PhasesOf(int row) {
    if (row < 0 || row >= static_cast<int>(PhaseRows.size())) return nullptr;
    const std::optional<PhaseRow>& phases = PhaseRows[static_cast<std::size_t>(row)];
    return phases ? &*phases : nullptr;
}

std::optional<State> StateAt(int row, double t) {
    const PhaseRow* phases = PhasesOf(row);
    // A NaN is told by its bits: comparing one would raise the invalid-operation flag.
    const bool nan = (std::bit_cast<std::uint64_t>(t) << 1) > (std::uint64_t{0x7FF} << 53);
    if (!phases || nan) return std::nullopt;
    const std::optional<double>& boiling = phases->boilingPoint;
    const std::optional<double>& melting = phases->meltingPoint;
    if (boiling && (t > *boiling || (t == *boiling && phases->own == State::Gas))) return State::Gas;
    if (melting && (t < *melting || (t == *melting && phases->own == State::Solid))) return State::Solid;
    return melting ? State::Liquid : phases->own;
}

std::optional<std::int32_t> CapacityOf(int row, State s) {
    const PhaseRow* phases = PhasesOf(row);
    if (!phases) return std::nullopt;
    const std::optional<int> capacityRow = phases->capacityRow[static_cast<int>(s)];
    if (!capacityRow) return std::nullopt;
    return Substances[static_cast<std::size_t>(*capacityRow)].HeatCapacity;
}

}  // namespace kalorin
