#include "fuzz/fuzz_exchange.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/physics/energy_model.h"
#include "core/physics/fuels.h"
#include "core/physics/heat_exchange.h"
#include "core/physics/substances.h"

namespace kalorin::fuzz {
namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "invariant broken: %s\n  %s\n", what, detail.c_str());
    std::abort();
}

std::string Describe(const Exchange& ex) {
    std::string out = "unknown " + std::to_string(static_cast<int>(ex.unknown)) + " body " + std::to_string(ex.body);
    char buf[160];
    for (const Body& b : ex.bodies) {
        std::snprintf(buf, sizeof buf, " {%d, %a, %a}", b.row, b.mass, b.temperature);
        out += buf;
    }
    const HeatSource& s = ex.source;
    std::snprintf(buf, sizeof buf, " source %d fuel %d %a P %a τ %a η %a θ %a", static_cast<int>(s.kind), s.fuel,
                  s.fuelMass, s.power, s.time, s.efficiency, ex.finalTemperature);
    return out + buf;
}

bool Finite(const HeatPath& path) {
    bool ok = std::isfinite(path.heat) && std::isfinite(path.temperature) && std::isfinite(path.perKilogram);
    for (const Stage& st : path.stages)
        ok = ok && std::isfinite(st.from) && std::isfinite(st.to) && std::isfinite(st.mass) && std::isfinite(st.heat);
    return ok;
}

// One solve: nothing raised, no invalid, division-by-zero or overflow flag;
// a solution's parts fit its outcome; a balance sums to zero.
ExchangeSolution Check(const Exchange& ex) {
    const std::string args = Describe(ex);
    ExchangeSolution s;
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        s = SolveExchange(ex);
    } catch (...) {
        Broken("heat exchange never raises", args);
    }
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
        Broken("heat exchange sets no invalid, division-by-zero or overflow flag", args);
    const bool solved = s.outcome == Balance::Balanced || s.outcome == Balance::Undetermined;
    if (!solved && !s.bodies.empty()) Broken("only a solution has the bodies' paths", args);
    if (solved && s.bodies.size() != ex.bodies.size()) Broken("a path for every body", args);
    if (s.missing.has_value() != (s.outcome == Balance::MissingValue)) Broken("a missing value exactly when missing", args);
    if (s.missing && (s.missingBody < 0 || s.missingBody >= static_cast<int>(ex.bodies.size())))
        Broken("the missing value is a body's", args);
    if (s.outcome == Balance::Undetermined && !s.range) Broken("an undetermined unknown has its range", args);
    // A range runs upwards from the least the unknown can be.
    const double least = ex.unknown == ExchangeUnknown::BodyTemperature ? kAbsoluteZero : 0;
    if (s.range && !(s.range->from <= s.range->to && s.range->from >= least && !std::isnan(s.range->to)))
        Broken("a range runs upwards from the least the unknown can be", args);
    if (s.outcome != Balance::Balanced) return s;
    if (!std::isfinite(s.value) || !std::isfinite(s.finalTemperature) || !std::isfinite(s.sourceHeat))
        Broken("a balance's numbers are finite", args);
    double sum = -s.sourceHeat, magnitude = s.sourceHeat;
    bool partial = false;
    for (const HeatPath& path : s.bodies) {
        if (!Finite(path)) Broken("a path's numbers are finite", args);
        if (path.outcome != Path::Whole) Broken("a balance walks every body's path whole", args);
        sum += path.heat;
        magnitude = std::max(magnitude, std::fabs(path.heat));
        partial = partial || path.partial.has_value();
    }
    if (partial != (s.regime == Regime::InPart)) Broken("a partial change exactly in part", args);
    // To rounding: of the heats, and of θ itself (what one step of θ's last
    // digit shifts, at the largest c of the tables, 4200). Data whose
    // products would fall below the normal doubles are refused, so every
    // heat keeps its digits, subnormal data or not.
    double mass = 0;
    for (const Body& body : ex.bodies) mass += std::isfinite(body.mass) ? std::fabs(body.mass) : 0;
    const double theta = s.finalTemperature;
    const double step = std::nextafter(std::fabs(theta), HUGE_VAL) - std::fabs(theta);
    // A sought start within 10⁻⁹ of its state's end is taken at the end.
    const double snap = ex.unknown == ExchangeUnknown::BodyTemperature ? 1e-9 * std::max(1.0, std::fabs(s.value)) : 0;
    if (!(std::fabs(sum) <= 1e-9 * magnitude + (4 * step + snap) * 4200 * mass))
        Broken("the bodies' heats and the source's sum to zero", args);
    if (s.sums.balance != 0) Broken("the balance the solution writes is 0", args);
    return s;
}

}  // namespace

void CheckExchanges(const std::uint8_t* data, std::size_t size, const double (&numbers)[5]) {
    const auto byte = [&](std::size_t i) { return size == 0 ? std::uint8_t{0} : data[i % size]; };
    Exchange ex;
    const int count = 1 + byte(0) % 4;
    for (int i = 0; i < count; ++i) {
        // Rows from −1 (none) to 28 (one past the table).
        const int row = byte(1 + static_cast<std::size_t>(i)) % 30 - 1;
        ex.bodies.push_back({row, numbers[i % 5], numbers[(i + 1) % 5]});
    }
    switch (byte(5) % 3) {
        case 1: ex.source = {SourceKind::Fuel, byte(6) % 14, numbers[2], 0, 0, 1}; break;
        case 2: ex.source = {SourceKind::Heater, -1, 0, numbers[3], numbers[4], 1}; break;
        default: break;
    }
    if (byte(7) % 2) ex.source.efficiency = numbers[4];
    // θ unknown first, then each other unknown from what it found (or from a
    // number of the input).
    const ExchangeSolution found = Check(ex);
    ex.finalTemperature = found.outcome == Balance::Balanced ? found.value : numbers[byte(8) % 5];
    for (int unknown = 1; unknown <= static_cast<int>(ExchangeUnknown::Efficiency); ++unknown) {
        ex.unknown = static_cast<ExchangeUnknown>(unknown);
        ex.body = byte(9) % 5;
        Check(ex);
    }
}

}  // namespace kalorin::fuzz
