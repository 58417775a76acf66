/*
 * Looks up a substance's phase data, its state at a temperature and its tabulated c. StateAt and
 * CapacityOf both reach the table through PhasesOf, so its range check serves them too, and its
 * null becomes their empty result.
 */
#include "core/physics/phase_table.h"

#include <bit>

#include "core/physics/substances.h"

namespace kalorin {

const PhaseRow* PhasesOf(int row) {
    if (row < 0 || row >= static_cast<int>(Substances.size())) return nullptr;
    const std::optional<PhaseRow>& phases = Substances[static_cast<std::size_t>(row)].Phases;
    return phases ? &*phases : nullptr;
}

std::optional<State> StateAt(int row, double t) {
    const PhaseRow* phases = PhasesOf(row);
    // A NaN is told by its bits: comparing one would raise the invalid-operation flag.
    const bool nan = (std::bit_cast<std::uint64_t>(t) << 1) > (std::uint64_t{0x7FF} << 53);
    if (!phases || nan) return std::nullopt;
    const std::optional<double>& boiling = phases->boilingPoint;
    const std::optional<double>& melting = phases->meltingPoint;
    // Equality counts as gas only for a row that is itself gas, so water at exactly 100 falls
    // through to the last line and stays Liquid.
    if (boiling && (t > *boiling || (t == *boiling && phases->own == State::Gas))) return State::Gas;
    if (melting && (t < *melting || (t == *melting && phases->own == State::Solid))) return State::Solid;
    return melting ? State::Liquid : phases->own;
}

std::optional<std::int32_t> CapacityOf(int row, State s) {
    const PhaseRow* phases = PhasesOf(row);
    if (!phases) return std::nullopt;
    // The state is the index, so capacityRow must follow the order of State. Solid in row kWater
    // leads to kIce, hence 2100.
    const std::optional<int> capacityRow = phases->capacityRow[static_cast<int>(s)];
    if (!capacityRow) return std::nullopt;
    return Substances[static_cast<std::size_t>(*capacityRow)].HeatCapacity;
}

}  // namespace kalorin
