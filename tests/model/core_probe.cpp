// Answers questions about the numeric core, one a line, for the differential
// test against the exact model (core_model.py).
//
//   R <text as hex>                 -> ok <double bits> <position> | fault <class>
//   F <bits> <width> <decimals> <capacity> -> text <hex>
//   H <c> <m> <t1> <t2>             SolveHeatQuantity     -> ok <bits> | fault <class>
//   M <c> <Q> <t1> <t2>             SolveMass
//   I <c> <m> <Q> <t2>              SolveInitialTemperature
//   T <c> <m> <Q> <t1>              SolveFinalTemperature
//   C <Q> <m> <t1> <t2>             SolveSpecificHeat
//   S <bits>                        SuggestSubstance      -> row <index> | row - | fault <class>
// Doubles travel as 16 hex digits of their bits; c as a decimal integer.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "core/number/faults.h"
#include "core/physics/formula_solvers.h"
#include "core/physics/substances.h"
#include "core/number/number_text.h"
#include "core/number/working_format.h"
#include "tests/core/double_bits.h"

namespace {

double FromBits(const std::string& hex) { return kalorin::FromBits(std::stoull(hex, nullptr, 16)); }

std::string Bits(double v) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(kalorin::Bits(v)));
    return buffer;
}

std::string Hex(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char ch : text) {
        out += digits[ch >> 4];
        out += digits[ch & 15];
    }
    return out.empty() ? "-" : out;
}

std::string Unhex(const std::string& hex) {
    std::string out;
    if (hex == "-") return out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string Answer(const std::string& line) {
    std::istringstream in(line);
    std::string op;
    in >> op;
    try {
        if (op == "R") {
            std::string hex;
            in >> hex;
            const auto reading = kalorin::ReadNumber(Unhex(hex));
            return "ok " + Bits(reading.value) + " " + std::to_string(reading.position);
        }
        if (op == "F") {
            std::string bits;
            int width, decimals, capacity;
            in >> bits >> width >> decimals >> capacity;
            return "text " + Hex(kalorin::FormatFixed(FromBits(bits), width, decimals, capacity));
        }
        if (op == "S") {
            std::string bits;
            in >> bits;
            const auto row = kalorin::SuggestSubstance(FromBits(bits));
            return row ? "row " + std::to_string(*row) : std::string("row -");
        }
        if (op == "C") {
            std::string q, m, t1, t2;
            in >> q >> m >> t1 >> t2;
            return "ok " + Bits(kalorin::SolveSpecificHeat(FromBits(q), FromBits(m), FromBits(t1), FromBits(t2)));
        }
        std::int32_t c;
        std::string a, b, d;
        in >> c >> a >> b >> d;
        double r = 0;
        if (op == "H") r = kalorin::SolveHeatQuantity(c, FromBits(a), FromBits(b), FromBits(d));
        else if (op == "M") r = kalorin::SolveMass(c, FromBits(a), FromBits(b), FromBits(d));
        else if (op == "I") r = kalorin::SolveInitialTemperature(c, FromBits(a), FromBits(b), FromBits(d));
        else if (op == "T") r = kalorin::SolveFinalTemperature(c, FromBits(a), FromBits(b), FromBits(d));
        else return "unknown";
        return "ok " + Bits(r);
    } catch (const kalorin::EInvalidOp&) {
        return "fault EInvalidOp";
    } catch (const kalorin::EZeroDivide&) {
        return "fault EZeroDivide";
    } catch (const kalorin::EOverflow&) {
        return "fault EOverflow";
    } catch (const std::exception& e) {
        return std::string("fault other ") + e.what();
    }
}

}  // namespace

int main() {
    kalorin::SetFloatingPointEnvironment();
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) std::cout << Answer(line) << '\n';
    return 0;
}
