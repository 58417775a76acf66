#include "fuzz/fuzz_entry.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/check/answer_check.h"
#include "core/check/calculator_press.h"
#include "fuzz/fuzz_exchange.h"
#include "core/number/faults.h"
#include "core/physics/formula_solvers.h"
#include "core/physics/substances.h"
#include "core/number/number_text.h"
#include "core/physics/phase_stages.h"
#include "core/check/pupil_answer.h"
#include "core/check/solved_texts.h"
#include "core/notebook/staged_text.h"
#include "core/notebook/worked_solution.h"
#include "core/number/working_format.h"

namespace kalorin::fuzz {
namespace {

// ---------------------------------------------------------------------------
// Reporting

std::string Printable(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 0x20 && u < 0x7F && ch != '\\' && ch != '"') {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "invariant broken: %s\n  %s\n", what, detail.c_str());
    std::abort();
}

std::string Hex(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

std::uint64_t Bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Which fault a call raised. Anything but the three raised classes (the
// never-raised EUnderflow, the bases, or any other exception) is a failure.
enum class Fault { None, InvalidOp, ZeroDivide, Overflow };

template <typename F>
Fault Run(const char* name, const std::string& args, F&& f) {
    try {
        f();
        return Fault::None;
    } catch (const EInvalidOp& e) {
        if (e.Message() != "Invalid floating point operation") Fail(name, "bad message " + args);
        return Fault::InvalidOp;
    } catch (const EZeroDivide& e) {
        if (e.Message() != "Floating point division by zero") Fail(name, "bad message " + args);
        return Fault::ZeroDivide;
    } catch (const EOverflow& e) {
        if (e.Message() != "Floating point overflow") Fail(name, "bad message " + args);
        return Fault::Overflow;
    } catch (const std::exception& e) {
        Fail(name, std::string("unexpected exception '") + e.what() + "' for " + args);
    } catch (...) {
        Fail(name, "unexpected non-standard exception for " + args);
    }
}

// ---------------------------------------------------------------------------
// ReadNumber

// The field-text syntax, read independently of ReadNumber: what the text is,
// where reading stops, and the digits seen.
struct Syntax {
    bool number = false;
    int position = 0;           // 0 for a number, else 1-based stop or length + 1
    bool negative = false;
    int digit_count = 0;        // integer and fraction digits read
    int significant = 0;        // digits from the first nonzero one
    std::uint64_t digits = 0;   // exact while significant <= 19
    long long fraction = 0;     // fraction digit count k
    long long exponent = 0;     // signed x, clamped far beyond any scaling
};

Syntax ReadSyntax(std::string_view text) {
    Syntax s;
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto stop = [&](std::size_t at) {
        s.number = false;
        s.position = static_cast<int>(at + 1);
        return s;
    };
    auto digit = [&](char ch) {
        ++s.digit_count;
        if (s.significant > 0 || ch != '0') ++s.significant;
        if (s.significant <= 19) s.digits = s.digits * 10 + static_cast<unsigned>(ch - '0');
    };
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) s.negative = text[i++] == '-';
    if (i == n) return stop(n);
    while (i < n && text[i] >= '0' && text[i] <= '9') digit(text[i++]);
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            digit(text[i++]);
            ++s.fraction;
        }
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
        if (i == n) return stop(n);
        if (text[i] < '0' || text[i] > '9') return stop(i);
        long long x = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            if (x < 1000000000LL) x = x * 10 + (text[i] - '0');
            ++i;
        }
        s.exponent = minus ? -x : x;
    }
    if (i != n) return stop(i);
    s.number = true;
    s.position = 0;
    return s;
}

// 10^0 .. 10^27, each exact in the working format (5^27 < 2^64).
Working ExactPowerOfTen(int e) {
    Working p = 1;
    for (int i = 0; i < e; ++i) p *= 10;
    return p;
}

// True when w lies exactly halfway between two adjacent doubles (w normal).
bool IsDoubleMidpoint(Working w) {
    std::uint64_t significand;
    std::memcpy(&significand, &w, sizeof significand);
    return (significand & 0x7FF) == 0x400;
}

// Reads one field text and checks every invariant of the reading. Returns the
// value, or nothing when the reading overflowed.
std::optional<double> CheckReadNumber(std::string_view text) {
    const std::string args = "ReadNumber(\"" + Printable(text) + "\")";
    NumberReading got{};
    const Fault fault = Run("ReadNumber", args, [&] { got = ReadNumber(text); });
    if (fault != Fault::None && fault != Fault::Overflow)
        Fail("ReadNumber raises EOverflow only", args);

    const Syntax s = ReadSyntax(text);
    // A number of at most 19 significant digits scaled by at most 10^27
    // stays far inside the double range, so it can never overflow.
    const long long shift = s.exponent - s.fraction;
    const bool small = s.significant <= 19 && shift >= -27 && shift <= 27;
    if (fault == Fault::Overflow) {
        if (s.number ? small : s.significant <= 19) Fail("ReadNumber overflowed a small text", args);
        return std::nullopt;
    }

    const int length = static_cast<int>(text.size());
    if (got.position < 0 || got.position > length + 1)
        Fail("ReadNumber position in [0, length + 1]", args + " -> " + std::to_string(got.position));
    if (got.position != s.position)
        Fail("ReadNumber position follows the syntax",
             args + " -> " + std::to_string(got.position) + ", syntax says " +
                 std::to_string(s.position));
    if (!std::isfinite(got.value) && !s.number)
        Fail("the partial value of a non-number is finite", args + " -> " + Hex(got.value));
    if (std::isnan(got.value)) Fail("ReadNumber never gives a NaN", args);

    if (!s.number) {
        // Partial value: the digits read, as one whole number, with no sign.
        if (std::signbit(got.value)) Fail("a partial value has no sign", args + " -> " + Hex(got.value));
        // Up to 19 digits the whole number is exact before its one rounding.
        if (s.significant <= 19 && got.value != static_cast<double>(s.digits))
            Fail("partial value = the digits read", args + " -> " + Hex(got.value) + ", digits " +
                                                         std::to_string(s.digits));
        return got.value;
    }

    if (std::signbit(got.value) != s.negative)
        Fail("the sign of a number follows its text", args + " -> " + Hex(got.value));

    // Agreement with the C library's correctly rounded strtod, where it is
    // provable:
    //  - at least one mantissa digit (strtod needs one);
    //  - at most 19 significant digits: their whole number D < 10^19 < 2^64,
    //    so every step v·10 + d of the digit loop is exact;
    //  - n = x − k within ±27: the scaling is one multiplication or division
    //    by 10^|n|, exact in the working format, so the working value is
    //    w = D·10^n rounded once to 64 bits;
    //  - the double result is then round53(w). It equals round53(D·10^n)
    //    unless w is exactly halfway between two doubles (rounding to 64 bits
    //    is monotone and keeps every such midpoint fixed, so w and the exact
    //    value lie on the same side of every midpoint w is not). The result
    //    lies between 10^-27 and 10^46, far inside the normal double range.
    // Outside these bounds the reading rounds more than once and may differ
    // from strtod in the last bit, which is its documented behaviour.
    if (s.digit_count > 0 && small) {
        const Working power = ExactPowerOfTen(static_cast<int>(shift < 0 ? -shift : shift));
        const Working w = shift < 0 ? static_cast<Working>(s.digits) / power
                                    : static_cast<Working>(s.digits) * power;
        if (s.digits == 0 || !IsDoubleMidpoint(w)) {
            const std::string copy(text);
            char* end = nullptr;
            const double expected = std::strtod(copy.c_str(), &end);
            if (end != copy.c_str() + copy.size())
                Fail("strtod reads a whole number text", args);
            if (Bits(expected) != Bits(got.value))
                Fail("ReadNumber = strtod for short numbers",
                     args + " -> " + Hex(got.value) + ", strtod " + Hex(expected));
        }
    }
    return got.value;
}

// ---------------------------------------------------------------------------
// FormatFixed and FormatInteger

struct Layout {
    int width, decimals, capacity;
};
// The combinations of the windows: Q and m, t1 and t2, c.
constexpr Layout kLayouts[] = {{17, 6, 17}, {17, 2, 17}, {9, 2, 9}};

void CheckFormatFixed(double v, const Layout& layout) {
    char argbuf[96];
    std::snprintf(argbuf, sizeof argbuf, "FormatFixed(%a, %d, %d, %d)", v, layout.width,
                  layout.decimals, layout.capacity);
    const std::string args = argbuf;
    std::string text;
    if (Run("FormatFixed", args, [&] { text = FormatFixed(v, layout.width, layout.decimals,
                                                          layout.capacity); }) != Fault::None)
        Fail("FormatFixed never raises", args);
    const std::string shown = args + " -> \"" + Printable(text) + "\"";

    // The full text has at least `width` characters and is cut to the
    // capacity; width = capacity here, so every text is exactly that long.
    if (static_cast<int>(text.size()) != layout.capacity)
        Fail("FormatFixed length = min(capacity, max(width, full length))", shown);
    if (text.find_first_not_of(" 0123456789.-+EInfaN") != std::string::npos)
        Fail("FormatFixed uses only its own characters", shown);

    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) Fail("FormatFixed writes something", shown);
    const std::string body = text.substr(first);
    if (std::isnan(v)) {
        if (body != "Nan") Fail("a NaN is written Nan", shown);
        return;
    }
    if (std::isinf(v)) {
        if (body != (v > 0 ? "+Inf" : "-Inf")) Fail("an infinity is written +Inf or -Inf", shown);
        return;
    }
    if ((body[0] == '-') != std::signbit(v)) Fail("the minus sign follows the sign bit", shown);
    const bool scientific = body.find('E') != std::string::npos;
    if (scientific != (std::fabs(v) >= 0x1p120))
        Fail("the scientific layout is used exactly from 2^120 on", shown);

    if (scientific) {
        // Width 17: 9 significant digits, the whole text fits the capacity.
        if (layout.width != 17) return;
        const double read = std::strtod(body.c_str(), nullptr);
        if (!(std::fabs(read - v) <= std::fabs(v) * 5.1e-9))
            Fail("the scientific text is the value to 9 digits", shown);
        return;
    }
    // A fixed text that kept all its decimals was not cut: it must be the
    // value rounded to `decimals` places (after 17 places, or after 18 or 19
    // significant digits).
    const std::size_t point = body.find('.');
    if (point == std::string::npos || body.size() - point - 1 != static_cast<std::size_t>(layout.decimals))
        return;
    const double read = std::strtod(body.c_str(), nullptr);
    const double tolerance = 0.5 * std::pow(10.0, -layout.decimals) + 1e-16 + std::fabs(v) * 1e-15;
    if (!(std::fabs(read - v) <= tolerance)) Fail("the fixed text is the value to its decimals", shown);
}

void CheckFormatInteger(std::int32_t v) {
    const std::string args = "FormatInteger(" + std::to_string(v) + ")";
    std::string text;
    if (Run("FormatInteger", args, [&] { text = FormatInteger(v); }) != Fault::None)
        Fail("FormatInteger never raises", args);
    if (text != std::to_string(v)) Fail("FormatInteger is plain decimal", args + " -> " + text);
}

void CheckAllLayouts(double v) {
    for (const Layout& layout : kLayouts) CheckFormatFixed(v, layout);
}

// ---------------------------------------------------------------------------
// Solvers and the substance search

std::string Args4(const char* name, double a, double b, double c, double d) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s(%a, %a, %a, %a)", name, a, b, c, d);
    return buf;
}

std::string ArgsC(const char* name, std::int32_t c, double a, double b, double d) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s(%d, %a, %a, %a)", name, c, a, b, d);
    return buf;
}

// With d exactly zero: EZeroDivide for a finite Q != 0, EInvalidOp for Q = 0.
void ExpectZeroDivisor(const char* rule, Fault got, double Q, const std::string& args) {
    if (!std::isfinite(Q)) return;
    const Fault expected = Q == 0 ? Fault::InvalidOp : Fault::ZeroDivide;
    if (got != expected) Fail(rule, args);
}

void CheckSuggestSubstance(double c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "SuggestSubstance(%a)", c);
    const std::string args = buf;
    std::optional<int> row;
    const Fault fault = Run("SuggestSubstance", args, [&] { row = SuggestSubstance(c); });
    const bool convertible = std::isfinite(c) && c >= -0x1p63 && c < 0x1p63;
    if (fault != (convertible ? Fault::None : Fault::InvalidOp))
        Fail("SuggestSubstance raises EInvalidOp exactly without a 64-bit integer", args);
    if (fault != Fault::None) return;
    const double r = std::nearbyint(c);  // exact below 2^53, the only range used next
    if (r >= -9873 && r <= 14199 && !row) Fail("every r from -9873 to 14199 finds a row", args);
    if (!row) return;
    if (*row < 0 || *row >= static_cast<int>(Substances.size())) Fail("the row is in the table", args);
    const double dist = std::fabs(r - Substances[*row].HeatCapacity);
    if (!(dist <= 9999)) Fail("a chosen row lies within 9999", args);
    for (int i = 0; i < static_cast<int>(Substances.size()); ++i) {
        const double other = std::fabs(r - Substances[i].HeatCapacity);
        if (i < *row ? !(other > dist) : !(other >= dist))
            Fail("the nearest row wins, the first among equals", args);
    }
}

// Runs all five solvers as the windows call them and checks their faults.
void CheckSolvers(std::int32_t c, double a, double b, double x, double y) {
    // a: the mass or Q, b: Q or t1, x and y: temperatures.
    {
        const std::string args = ArgsC("SolveHeatQuantity", c, a, x, y);
        double q = 0;
        const Fault f = Run("SolveHeatQuantity", args, [&] { q = SolveHeatQuantity(c, a, x, y); });
        if (std::isfinite(a) && std::isfinite(x) && std::isfinite(y) &&
            (f == Fault::ZeroDivide || f == Fault::InvalidOp))
            Fail("SolveHeatQuantity with finite operands only overflows", args);
        if (f == Fault::None) CheckFormatFixed(q, kLayouts[0]);
    }
    {
        const std::string args = ArgsC("SolveMass", c, b, x, y);
        double m = 0;
        const Fault f = Run("SolveMass", args, [&] { m = SolveMass(c, b, x, y); });
        if (std::isfinite(x) && std::isfinite(y) && (x == y || c == 0))
            ExpectZeroDivisor("SolveMass with d = 0", f, b, args);
        if (f == Fault::None) CheckFormatFixed(m, kLayouts[0]);
    }
    {
        const std::string args = ArgsC("SolveInitialTemperature", c, a, b, y);
        double t = 0;
        const Fault f = Run("SolveInitialTemperature", args,
                            [&] { t = SolveInitialTemperature(c, a, b, y); });
        if (std::isfinite(a) && (a == 0 || c == 0) && std::isfinite(y))
            ExpectZeroDivisor("SolveInitialTemperature with c·m = 0", f, b, args);
        if (f == Fault::None) CheckFormatFixed(t, kLayouts[1]);
    }
    {
        const std::string args = ArgsC("SolveFinalTemperature", c, a, b, x);
        double t = 0;
        const Fault f = Run("SolveFinalTemperature", args,
                            [&] { t = SolveFinalTemperature(c, a, b, x); });
        if (std::isfinite(a) && (a == 0 || c == 0) && std::isfinite(x))
            ExpectZeroDivisor("SolveFinalTemperature with c·m = 0", f, b, args);
        if (f == Fault::None) CheckFormatFixed(t, kLayouts[1]);
    }
    {
        const std::string args = Args4("SolveSpecificHeat", b, a, x, y);
        double cap = 0;
        const Fault f = Run("SolveSpecificHeat", args, [&] { cap = SolveSpecificHeat(b, a, x, y); });
        if (std::isfinite(a) && std::isfinite(x) && std::isfinite(y) && (x == y || a == 0))
            ExpectZeroDivisor("SolveSpecificHeat with d = 0", f, b, args);
        if (f == Fault::None) {
            // The specific-heat window searches first and writes c only when
            // the search did not fault; the writer itself takes any double.
            CheckSuggestSubstance(cap);
            CheckFormatFixed(cap, kLayouts[2]);
        }
    }
}

// ---------------------------------------------------------------------------
// Staged solvers

// One staged solve: it raises nothing and sets no invalid-operation,
// division-by-zero or overflow flag; its numbers are finite; its parts fit
// its outcome; the stages run on from one to the next and sum to its total.
void CheckStaged(const char* name, int row, double a, double b, double c, StagedSolution (*solve)(int, double, double, double)) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s(%d, %a, %a, %a)", name, row, a, b, c);
    const std::string args = buf;
    StagedSolution s;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (Run(name, args, [&] { s = solve(row, a, b, c); }) != Fault::None) Fail("a staged solver never raises", args);
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
        Fail("a staged solver sets no invalid, division-by-zero or overflow flag", args);

    const bool staged = s.outcome == Staging::Staged;
    const bool upToMissing = s.outcome == Staging::StagedUpToMissing;
    if (!staged && !upToMissing && (!s.stages.empty() || s.heat != 0 || s.perKilogram != 0))
        Fail("only a staged outcome has stages", args);
    if (s.result.has_value() != staged) Fail("a result exactly when staged", args);
    if (s.missing.has_value() != upToMissing) Fail("a missing value exactly when staged up to one", args);
    if (s.partial && !staged) Fail("a partial change only when staged", args);
    if (staged && s.stages.empty()) Fail("a staged outcome has stages", args);
    if (s.missing && s.missing->row != row) Fail("the missing value is the picked row's", args);
    if (s.result && !std::isfinite(*s.result)) Fail("the result is finite", args + " -> " + Hex(*s.result));
    if (s.bound && !std::isfinite(*s.bound)) Fail("the bound is finite", args + " -> " + Hex(*s.bound));

    double sum = 0, magnitude = 0;
    for (std::size_t i = 0; i < s.stages.size(); ++i) {
        const Stage& stage = s.stages[i];
        const std::string at = args + ", stage " + std::to_string(i);
        for (const double v : {stage.from, stage.to, stage.tableValue, stage.perKilogram, stage.mass, stage.heat})
            if (!std::isfinite(v)) Fail("every number of a stage is finite", at + " -> " + Hex(v));
        if (i > 0 && stage.from != s.stages[i - 1].to) Fail("each stage starts where the one before ends", at);
        const bool change = stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling;
        if (change && stage.from != stage.to) Fail("a change of state keeps its temperature", at);
        sum += stage.heat;
        magnitude += std::fabs(stage.heat);
    }
    if (!std::isfinite(s.heat) || !(std::fabs(sum - s.heat) <= 1e-12 * magnitude))
        Fail("the stages sum to the total", args + " -> " + Hex(s.heat) + ", sum " + Hex(sum));
    if (s.result && solve == StagedHeat && *s.result != s.heat) Fail("the staged Q is the stages' sum", args);
    if (s.result && solve == StagedMass && !(*s.result >= 0)) Fail("a staged mass is not negative", args);
    // The temperature solvers spend the heat given: Q is the second argument.
    if (staged && (solve == StagedFinalTemperature || solve == StagedInitialTemperature) &&
        !(std::fabs(s.heat - b) <= 1e-9 * std::fabs(b)))
        Fail("a staged temperature spends exactly Q", args + " -> heat " + Hex(s.heat));
}

// The four staged solvers on every row, no substance picked (-1) and one past
// the table, as the windows with a list would call them.
void CheckStagedSolvers(double a, double b, double x, double y) {
    for (int row = -1; row <= static_cast<int>(Substances.size()); ++row) {
        CheckStaged("StagedHeat", row, a, x, y, StagedHeat);
        CheckStaged("StagedMass", row, b, x, y, StagedMass);
        CheckStaged("StagedFinalTemperature", row, a, b, x, StagedFinalTemperature);
        CheckStaged("StagedInitialTemperature", row, a, b, y, StagedInitialTemperature);
    }
}

// ---------------------------------------------------------------------------
// Worked solutions

bool ValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// The school's notation read back as a double: "−" for "-", "," for ".",
// no-break spaces dropped, "·10" and superscript digits as an exponent.
std::optional<double> ReadSchoolNumber(std::string_view text) {
    static constexpr std::string_view kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string plain;
    std::size_t i = 0;
    const auto take = [&](std::string_view piece) {
        if (text.substr(i).rfind(piece, 0) != 0) return false;
        i += piece.size();
        return true;
    };
    while (i < text.size()) {
        if (take("\u2212")) {
            plain += '-';
        } else if (take("\u00A0")) {
        } else if (take("·10")) {
            plain += 'e';
        } else if (take("⁻")) {
            plain += '-';
        } else if (text[i] == ',') {
            plain += '.';
            ++i;
        } else {
            bool superscript = false;
            for (int d = 0; d < 10 && !superscript; ++d) {
                if (take(kSuperscripts[d])) {
                    plain += static_cast<char>('0' + d);
                    superscript = true;
                }
            }
            if (!superscript) plain += text[i++];
        }
    }
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size()) return std::nullopt;
    return value;
}

void CheckSchoolNumber(double v) {
    const std::string text = SchoolNumber(v);
    if (!ValidUtf8(text)) Fail("SchoolNumber writes UTF-8", Hex(v));
    if (std::isnan(v) || std::isinf(v)) return;
    const std::optional<double> back = ReadSchoolNumber(text);
    if (!back || *back != v) Fail("SchoolNumber reads back as the same value", Hex(v) + " -> " + text);
}

// The press of each calculator on the field texts (m, t1, t2, Q, one a line)
// with a row picked: a press that faults meets one of the three faults and
// shows nothing; one that finishes writes its result text in its field's
// width, a solution that is whole UTF-8 with every part of the notebook
// layout, its HTML and spoken answer whole UTF-8, and the check's task of
// the same fields raises nothing.
void CheckCalculatorPresses(const std::vector<std::string_view>& texts, int row) {
    const auto line = [&texts](std::size_t k) {
        return std::string(k < texts.size() ? texts[k] : std::string_view());
    };
    const tdani& substance = Substances[static_cast<std::size_t>(row)];
    const CalculatorTexts fields{.Q = line(3), .m = line(0), .t1 = line(1), .t2 = line(2), .row = row,
                                 .capacity = substance.HeatCapacity, .shown = std::string(substance.Name)};
    for (const Quantity unknown : {Quantity::Q, Quantity::m, Quantity::t1, Quantity::t2, Quantity::c}) {
        const std::string symbol(QuantitySymbol(unknown));
        const std::string args = "the press of the " + symbol + " window on \"" + Printable(fields.m) + "\", \"" +
                                 Printable(fields.t1) + "\", \"" + Printable(fields.t2) + "\", \"" +
                                 Printable(fields.Q) + "\", row " + std::to_string(row);
        CalculatorPress press;
        if (Run("PressCalculator", args, [&] { press = PressCalculator(unknown, fields); }) != Fault::None) {
            Fail("a press raises nothing", args);
        }
        if (press.fault) {
            if (Run("a press's fault", args, [&] { press.RaiseFault(); }) == Fault::None) Fail("a fault raises", args);
            if (!press.resultText.empty() || !press.suggestionText.empty() || !press.solution.empty() ||
                !press.document.sections.empty() || !press.spoken.empty()) {
                Fail("a press that faults shows nothing", args);
            }
            continue;
        }
        const std::size_t width = unknown == Quantity::c ? 9 : 17;
        if (press.resultText.size() != width) Fail("a result text fills its field's width", args + " -> " + press.resultText);
        const std::string& solution = press.solution;
        if (!ValidUtf8(solution)) Fail("a worked solution is UTF-8", Printable(solution));
        for (const std::string& part : {std::string("Дано:\n"), "Найти: " + symbol + "\n", std::string("Решение:\n"),
                                       "Ответ: " + symbol + " "}) {
            if (solution.find(part) == std::string::npos) Fail("a worked solution has every part", Printable(solution));
        }
        if (!ValidUtf8(SolutionHtml(press.document))) Fail("a solution's HTML is UTF-8", Printable(solution));
        if (!ValidUtf8(press.spoken) || press.spoken.empty()) Fail("a spoken answer is UTF-8", Printable(solution));
        AnswerTask task;
        if (Run("CalculatorTask", args, [&] { task = CalculatorTask(unknown, fields); }) != Fault::None) {
            Fail("the check's task of a press that finishes raises nothing", args);
        }
        if (unknown != Quantity::Q) continue;
        // The staged part of each window's solution on the same numbers:
        // whole UTF-8, ending in its answer.
        for (const Quantity staging : {Quantity::Q, Quantity::m, Quantity::t1, Quantity::t2}) {
            const std::optional<StagedText> staged =
                StagedSolutionText(staging, row, press.result, task.m, task.t1, task.t2);
            if (!staged) continue;
            if (!ValidUtf8(staged->remark) || !ValidUtf8(staged->section)) {
                Fail("a staged solution is UTF-8", Printable(staged->section));
            }
            if (staged->section.find("\nОтвет с учётом ") == std::string::npos) {
                Fail("a staged solution ends in its answer", Printable(staged->section));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Checking a pupil's answer

// The text as the pupil's answer in each window, on the given data (the
// given fields' values and a capacity, with the row picked or none) and a
// phase-change answer beside it: nothing raises, a number read is finite,
// every text is whole UTF-8, and a text that is not read has a message.
void CheckAnswerCheck(std::string_view text, const double (&given)[4], std::int32_t c, std::optional<int> row,
                      double staged) {
    const Quantity unknowns[] = {Quantity::Q, Quantity::m, Quantity::t1, Quantity::t2, Quantity::c};
    const auto stagedAs = [&](StagedAnswer::Expected expected) {
        return StagedAnswer{staged, "с учётом плавления", "лёд при этом тает", expected};
    };
    const std::optional<StagedAnswer> stagings[] = {std::nullopt, stagedAs(StagedAnswer::Expected::Either),
                                                    stagedAs(StagedAnswer::Expected::StagedOnly),
                                                    stagedAs(StagedAnswer::Expected::FormulaOnly)};
    for (const Quantity unknown : unknowns) {
        const auto args = [&] {
            return "window " + std::string(QuantitySymbol(unknown)) + ", answer \"" + Printable(text) + "\", Q " +
                   Hex(given[0]) + " m " + Hex(given[1]) + " t1 " + Hex(given[2]) + " t2 " + Hex(given[3]) + " c " +
                   std::to_string(c) + " staged " + Hex(staged);
        };
        try {
            const PupilAnswer answer = ReadPupilAnswer(text, unknown);
            const bool number = answer.status == PupilAnswer::Status::Number;
            if (number && !std::isfinite(answer.value)) Fail("a pupil's answer read is finite", args());
            const std::string message = AnswerReadingText(text, answer, unknown);
            if (!ValidUtf8(message)) Fail("an answer's message is UTF-8", args());
            if (message.empty() != number) Fail("an answer not read, and only that, has a message", args());
            AnswerTask task{.unknown = unknown, .Q = given[0], .m = given[1], .t1 = given[2], .t2 = given[3], .c = c,
                            .row = row};
            // The staged answer the calculator gives on these data, with its
            // bound or its slips, as well as the made-up ones.
            std::vector<std::optional<StagedAnswer>> all(std::begin(stagings), std::end(stagings));
            if (row) all.push_back(StagedAnswerOf(unknown, *row, given[0], given[1], given[2], given[3]));
            for (const std::optional<StagedAnswer>& staging : all) {
                task.staged = staging;
                const std::string verdict = CheckAnswer(task, text);
                if (verdict.empty() || !ValidUtf8(verdict)) {
                    Fail("a verdict is whole UTF-8", args() + " -> " + Printable(verdict));
                }
                if (number && !ValidUtf8(VerdictText(task, Diagnose(task, answer.value)))) {
                    Fail("a diagnosis' verdict is UTF-8", args());
                }
            }
        } catch (const std::exception& e) {
            Fail("the answer check raises nothing", std::string(e.what()) + " for " + args());
        }
    }
}

}  // namespace

void RunOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // 1. The whole input as one field text.
    if (const std::optional<double> v = CheckReadNumber(text)) CheckAllLayouts(*v);

    // 2. The input as up to five field texts, one a line, as a calculator
    //    window reads them, then the solvers on what was read.
    std::vector<double> fields;
    bool overflowed = false;
    std::size_t start = 0;
    while (fields.size() < 5 && start <= size) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = size;
        const std::optional<double> v = CheckReadNumber(text.substr(start, end - start));
        if (!v) overflowed = true;
        fields.push_back(v.value_or(0));
        start = end + 1;
    }
    fields.resize(5, 0.0);

    // 3. The same bytes as raw doubles (any bit pattern: NaNs with payloads,
    //    subnormals, infinities) and raw 32-bit integers.
    double raw[5] = {};
    std::int32_t raw_int = 0;
    if (size > 0) {
        std::memcpy(raw, data, size < sizeof raw ? size : sizeof raw);
        std::memcpy(&raw_int, data, size < sizeof raw_int ? size : sizeof raw_int);
    }
    CheckFormatInteger(raw_int);
    for (const double v : raw) {
        CheckAllLayouts(v);
        CheckSuggestSubstance(v);
        CheckSchoolNumber(v);
    }

    // Capacities: a table row (as picked in a list), none picked yet, and an
    // arbitrary 32-bit integer.
    const std::int32_t capacities[] = {
        Substances[size == 0 ? 0 : data[0] % Substances.size()].HeatCapacity, 0, raw_int};
    for (const std::int32_t c : capacities) {
        CheckFormatInteger(c);
        if (!overflowed) CheckSolvers(c, fields[0], fields[1], fields[2], fields[3]);
        CheckSolvers(c, raw[0], raw[1], raw[2], raw[3]);
        CheckSolvers(c, raw[4], fields[4], raw[2], fields[2]);
    }

    // 4. The staged solvers on the fields (m or Q, Q, t1, t2) and on the raw doubles.
    CheckStagedSolvers(fields[0], fields[1], fields[2], fields[3]);
    CheckStagedSolvers(raw[0], raw[1], raw[2], raw[3]);

    // 5. The worked solution of a press of each calculator on the first four lines.
    std::vector<std::string_view> lines;
    for (std::size_t from = 0; lines.size() < 4 && from <= size;) {
        std::size_t to = text.find('\n', from);
        if (to == std::string_view::npos) to = size;
        lines.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    CheckCalculatorPresses(lines, size == 0 ? 3 : data[0] % static_cast<int>(Substances.size()));

    // 6. The whole input as the pupil's answer, on the data of the fields as
    //    read (a table row picked) and on the raw doubles (no row, any capacity).
    const int row = size == 0 ? 3 : data[0] % static_cast<int>(Substances.size());
    if (!overflowed) {
        CheckAnswerCheck(text, {fields[0], fields[1], fields[2], fields[3]},
                         Substances[static_cast<std::size_t>(row)].HeatCapacity, row, fields[4]);
    }
    CheckAnswerCheck(text, {raw[0], raw[1], raw[2], raw[3]}, raw_int, std::nullopt, raw[4]);

    // 7. Heat exchange on the fields and on the raw doubles.
    const double fieldNumbers[5] = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    CheckExchanges(data, size, fieldNumbers);
    CheckExchanges(data, size, raw);
}

}  // namespace kalorin::fuzz
