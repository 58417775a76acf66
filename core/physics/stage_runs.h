// The runs of a body's stages along a heating curve: how much heat the body
// has taken (or given off) from its start at the end of each stage, and the
// time a heater takes to give it. Plain double arithmetic behind guards, as
// in phase_stages.h: nothing raises, and no floating-point condition but
// underflow and inexact is set, for any arguments.
//
//   HeatRuns({21 000, 340 000, 42 000}) -> {21 000, 361 000, 403 000}
//       (the stages of 1 kg of ice from −10 to 10 °С)
//   HeatRuns({−84 000, −340 000}) -> {84 000, 424 000}: heat given off
//       counts as a run forward too
//   HeatRuns({}) -> {}     HeatRuns({1e308, 1e308}) -> none     HeatRuns({NaN}) -> none
//
//   HeaterTime(672 000, 1000, 1) -> 672 (s)
//   HeaterTime(672 000, 1000, 0.5) -> 1344
//   HeaterTime(1, 0, 1) -> none (no power)   HeaterTime(1e308, 1e-300, 1) -> none
#pragma once

#include <optional>
#include <vector>


namespace kalorin {

// The stages' |Q| summed one by one, J: one entry per stage, at its end.
// None where a sum leaves the double range or a heat is not finite.
std::optional<std::vector<double>> HeatRuns(const std::vector<double>& heats);

// τ = Q / (η·P), s: the time a heater of power P (W) at efficiency η gives
// the heat Q (J). None where P·η is not above zero or the result leaves the
// double range.
std::optional<double> HeaterTime(double heat, double power, double efficiency);

}  // namespace kalorin
