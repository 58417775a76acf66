/*
 * Bounds-checked row lookup in the fuel table.
 */
#include "core/physics/fuels.h"

namespace kalorin {

const Fuel* FuelOf(int row) {
    // Rejects negatives before the cast wraps them.
    if (row < 0 || row >= static_cast<int>(Fuels.size())) return nullptr;
    return &Fuels[static_cast<std::size_t>(row)];
}

}  // namespace kalorin
