// Number text: how field texts become numbers and results become texts.
//
// Texts are UTF-8; every character that matters is ASCII. The decimal
// separator is always the full stop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalorin {

struct NumberReading {
    double value;  // the number, or the partial value of a text that is not one
    int position;  // 0 when the whole text is a number; otherwise the 1-based
                   // position of the first character that does not fit, or
                   // length + 1 when the text ended where more was required
};

// Reads a field text. Never rejects a text; raises EOverflow only.
//
//   ""         -> {0, 1}         "   "     -> {0, 4}
//   "12"       -> {12, 0}        "  -3.5"  -> {-3.5, 0}
//   "+.5"      -> {0.5, 0}       "."       -> {0, 0}
//   "-0"       -> {-0, 0}        "e5"      -> {0, 0}
//   "1.5e3"    -> {1500, 0}      "2E-2"    -> {0.02, 0}
//   "3,5"      -> {3, 2}         "-4,0"    -> {4, 3}   (partial value: no sign)
//   "2.5x"     -> {25, 4}        "12.34.5" -> {1234, 6} (partial: digits only)
//   "1e"       -> {1, 3}         "1e-"     -> {1, 4}
//   "\t5"      -> {0, 1}         "--5"     -> {0, 2}
//   "1e-400"   -> {0, 0}         "1e9999"  -> {+inf, 0}  "-1e9999" -> {-inf, 0}
//   "1e400"    -> EOverflow (beyond the double range)
//   4933 or more significant digits -> EOverflow (beyond the working format)
//   "1e5119"   -> EOverflow (the scaling leaves the working format)
//   "1e5120"   -> {+inf, 0}      "1.0e5120" -> EOverflow (the point makes n 5119)
//   "1e-5120"  -> {0, 0}         "1e" + twenty nines -> {+inf, 0}
//   "0." + 200 zeros + "1e201" -> {1, 0}
//   "0e9999"   -> {0, 0}, "-0e9999" -> {-0, 0}: digits that are all zero stay
//              a zero, however large the exponent (the exact value).
// Exponents of any length are read; past any bound that matters they count
// as "beyond". A position beyond INT_MAX (texts of 2^31 characters or more)
// is reported as INT_MAX.
NumberReading ReadNumber(std::string_view text);

// Writes a value as fixed-point text of at least `width` characters with
// `decimals` digits after the point, then keeps at most `capacity` of them.
// Never raises.
//
//   (672000, 17, 6, 17)        -> "    672000.000000"
//   (-40.5, 17, 2, 17)         -> "           -40.50"
//   (0.125, 17, 2, 17)         -> "             0.13"   (half up after 17 places)
//   (9.9999999, 17, 6, 17)     -> "        10.000000"
//   (-0.0, 17, 6, 17)          -> "        -0.000000"
//   (12345678901.5, 17, 6, 17) -> "12345678901.50000"   (cut to the capacity)
//   (1.5e40, 17, 6, 17)        -> " 1.50000000E+0040"   (|v| >= 2^120: scientific)
//   (+inf, 17, 6, 17)          -> "             +Inf"   NaN -> "Nan"
//   (1e36, 17, 6, 255)         -> "1000000000000000042000000000000000000.000000"
//                                 (18 or 19 significant digits, then zeros)
//   (9.9999999999e40, 17, 6, 17) -> " 1.00000000E+0041"
//   (1.5e40, 9, 2, 9)          -> " 1.5E+004"            (full text " 1.5E+0040")
//
// Width is taken as at most 255 and decimals as at most 216; a negative
// width, decimals or capacity counts as 0 (no padding, no point, "").
std::string FormatFixed(double value, int width, int decimals, int capacity);

// A double rounded to `significant` decimal digits (1 to 17), as a pupil's
// arithmetic gives it: (26.850000000000023, 15) -> 26.85,
// (0.23200000001, 3) -> 0.232, (4200, 15) -> 4200, (4321, 2) -> 4300. The
// number's shortest written digits are rounded, a half up (away from zero),
// as the school rounds: (12.25, 3) -> 12.3, (2.675, 3) -> 2.68, (−0.15, 1)
// -> −0.2, (9.995, 3) -> 10. Zero, infinities and NaN stay as they are.
// Never raises.
double RoundToSignificant(double value, int significant);

// Writes a 32-bit integer in plain decimal: 4200 -> "4200", -5 -> "-5",
// INT32_MIN -> "-2147483648". Never raises.
std::string FormatInteger(std::int32_t value);

}  // namespace kalorin
