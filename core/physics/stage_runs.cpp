/*
 * Adds up the sizes of stage heats into running totals and turns a heat into a heater's working
 * time, giving an empty result for non-finite input or a result out of range.
 */
#include "core/physics/stage_runs.h"

#include "core/physics/guarded_arithmetic.h"

namespace kalorin {

std::optional<std::vector<double>> HeatRuns(const std::vector<double>& heats) {
    guarded::Arithmetic a;
    std::vector<double> runs;
    runs.reserve(heats.size());
    double run = 0;
    for (const double heat : heats) {
        if (!guarded::IsFinite(heat)) return std::nullopt;
        run = a.Add(run, heat < 0 ? -heat : heat);
        runs.push_back(run);
    }
    // Read once after the loop, the flag answers for all the sums: one failed sum drops the whole
    // list.
    if (a.beyond) return std::nullopt;
    return runs;
}

std::optional<double> HeaterTime(double heat, double power, double efficiency) {
    if (!guarded::IsFinite(heat) || !guarded::IsFinite(power) || !guarded::IsFinite(efficiency)) return std::nullopt;
    guarded::Arithmetic a;
    const double useful = a.Mul(power, efficiency);
    // Negated so that a NaN product would be refused along with zero and negative ones.
    if (a.beyond || !(useful > 0)) return std::nullopt;
    const double time = a.Div(heat < 0 ? -heat : heat, useful);
    if (a.beyond) return std::nullopt;
    return time;
}

}  // namespace kalorin
