#include "core/number/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number/powers_of_ten.h"
#include "core/number/working_format.h"

namespace kalorin {

namespace {

// ---------------------------------------------------------------- reading

// The running value v of the digits: v = v · 10, then v = v + d, each step
// rounded to the working format. While v stays a whole number below
// 2^64 / 10 both steps are exact (every integer below 2^64 is a working
// value), so v is kept in a 64-bit integer until the next step could round;
// from then on each step is a checked working-format operation.
class DigitAccumulator {
public:
    // Reads digits from text[i] on; returns the index of the first non-digit.
    [[gnu::always_inline]] std::size_t Read(const char* text, std::size_t i, std::size_t length) {
        // Zeros in front of the first nonzero digit leave v at 0.
        if (whole_ == 0 && !wide_) {
            while (i < length && text[i] == '0') ++i;
        }
        while (i < length) {
            const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (d > 9) break;
            if (!wide_) {
                if (whole_ <= kExactLimit) {
                    whole_ = whole_ * 10 + d;
                    ++i;
                    continue;
                }
                wide_ = true;
                working_ = static_cast<Working>(whole_);  // exact
            }
            working_ = Add(Mul(working_, 10.0L), static_cast<Working>(d));
            ++i;
        }
        return i;
    }

    Working Value() const { return wide_ ? working_ : static_cast<Working>(whole_); }
    bool Exact() const { return !wide_; }

private:
    // The largest v for which v · 10 + 9 is still below 2^64.
    static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;

    std::uint64_t whole_ = 0;
    bool wide_ = false;
    Working working_ = 0;
};

// The exponent digits form the whole number x. x is held exactly while it
// stays below 2^64 / 10; past that it is only marked as huge, which is safe:
// then x >= 1.8 · 10^19, more than any fraction count k (k <= the text's
// length <= PTRDIFF_MAX < 9.3 · 10^18) plus the scaling limit, so n = ±x − k
// lies beyond ±kScaleLimit whatever k is.
struct ExponentDigits {
    std::uint64_t x = 0;
    bool huge = false;

    void Add(unsigned d) {
        if (huge) return;
        if (x > (UINT64_MAX - 9) / 10) {
            huge = true;
            return;
        }
        x = x * 10 + d;
    }
};

// n = (±x or 0) − k, clamped to [-kScaleLimit, kScaleLimit]; every n beyond
// the clamp scales alike, and no step here can overflow.
std::int64_t DecimalShift(bool has_exponent, bool exponent_negative, const ExponentDigits& e,
                          std::uint64_t k) {
    constexpr std::uint64_t limit = kScaleLimit;
    if (has_exponent && e.huge) return exponent_negative ? -kScaleLimit : kScaleLimit;
    const std::uint64_t x = has_exponent ? e.x : 0;
    if (exponent_negative) {
        if (x >= limit || k >= limit) return -kScaleLimit;
        return -static_cast<std::int64_t>(x + k);  // below 2 · kScaleLimit
    }
    if (x >= k) return static_cast<std::int64_t>(std::min(x - k, limit));
    return -static_cast<std::int64_t>(std::min(k - x, limit));
}

int Position(std::size_t index) {
    // 1-based; texts beyond INT_MAX characters report INT_MAX.
    return index >= static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(index + 1);
}

// ---------------------------------------------------------------- writing

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 216;

// Appends spaces in front of text[0..length) until it has `width` characters.
int PadLeft(char* text, int length, int width) {
    if (length >= width) return length;
    const int pad = width - length;
    std::memmove(text + pad, text, static_cast<std::size_t>(length));
    std::memset(text, ' ', static_cast<std::size_t>(pad));
    return width;
}

bool IsNaN(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL &&
           (bits & 0x000FFFFFFFFFFFFFULL) != 0;
}

// The scientific layout for |v| >= 2^120; returns the length written.
int WriteScientific(char* text, bool negative, Working a, int f, int width) {
    const int s = std::clamp(width - 8, 2, 18);
    char b[19];
    MakeDigits(a, 18, b);
    const bool leading_one = b[0] == '1';
    const int first = leading_one ? 0 : 1;
    int exponent = leading_one ? f + 1 : f;

    char digits[18];
    std::memcpy(digits, b + first, static_cast<std::size_t>(s));
    const int next = first + s;
    if (next <= 18 && b[next] >= '5') {
        int i = s - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';  // the others are all "0" already
            ++exponent;
        }
    }

    int n = 0;
    text[n++] = negative ? '-' : ' ';
    text[n++] = digits[0];
    text[n++] = '.';
    std::memcpy(text + n, digits + 1, static_cast<std::size_t>(s - 1));
    n += s - 1;
    text[n++] = 'E';
    text[n++] = exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    for (int i = 3; i >= 0; --i) {
        text[n + i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    n += 4;
    return PadLeft(text, n, width);
}

// The fixed-point writer: the full text T of v into `text` (room for 256).
int WriteFixed(char* text, double value, int width, int decimals) {
    const int w = std::clamp(width, 0, kMaxWidth);
    const int d = std::clamp(decimals, 0, kMaxDecimals);

    if (IsNaN(value)) {
        std::memcpy(text, "Nan", 3);
        return PadLeft(text, 3, w);
    }
    const bool negative = std::signbit(value);
    if (std::isinf(value)) {
        std::memcpy(text, negative ? "-Inf" : "+Inf", 4);
        return PadLeft(text, 4, w);
    }

    Working a = std::fabs(static_cast<Working>(value));
    int f = 0;
    if (a >= 10) {
        const DecimalNormal normal = NormalizeDecimal(a);
        a = normal.a;
        f = normal.f;
        if (f >= 36) return WriteScientific(text, negative, a, f, w);
    }

    char b[kMaxDigitPosition + 1];
    const int p = f + 1 + d;
    MakeDigits(a, p, b);

    int n = 0;
    if (negative) text[n++] = '-';
    const int first = b[0] == '0' ? 1 : 0;
    const int integer_digits = f + 2 - first;
    std::memcpy(text + n, b + first, static_cast<std::size_t>(integer_digits));
    n += integer_digits;
    if (d > 0) {
        text[n++] = '.';
        std::memcpy(text + n, b + f + 2, static_cast<std::size_t>(d));
        n += d;
    }
    return PadLeft(text, n, w);
}

}  // namespace

NumberReading ReadNumber(std::string_view text) {
    const char* s = text.data();
    const std::size_t length = text.size();
    std::size_t i = 0;

    while (i < length && s[i] == ' ') ++i;
    bool negative = false;
    if (i < length && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i == length) return {0.0, Position(length)};

    DigitAccumulator digits;
    i = digits.Read(s, i, length);
    std::uint64_t k = 0;
    if (i < length && s[i] == '.') {
        const std::size_t start = ++i;
        i = digits.Read(s, i, length);
        k = i - start;
    }

    const auto not_a_number = [&](std::size_t index) -> NumberReading {
        return {ToDouble(digits.Value()), Position(index)};
    };

    bool has_exponent = false;
    bool exponent_negative = false;
    ExponentDigits exponent;
    if (i < length && (s[i] == 'E' || s[i] == 'e')) {
        has_exponent = true;
        ++i;
        if (i < length && (s[i] == '-' || s[i] == '+')) {
            exponent_negative = s[i] == '-';
            ++i;
        }
        if (i == length) return not_a_number(length);
        if (static_cast<unsigned char>(s[i]) - unsigned{'0'} > 9) return not_a_number(i);
        while (i < length) {
            const unsigned d = static_cast<unsigned char>(s[i]) - unsigned{'0'};
            if (d > 9) break;
            exponent.Add(d);
            ++i;
        }
    }
    if (i != length) return not_a_number(i);

    const std::int64_t n = DecimalShift(has_exponent, exponent_negative, exponent, k);
    Working v;
    if (digits.Exact() && n > -28 && n < 28) {
        // The usual field text: v below 2^64 and one exact power of ten. The
        // single rounded product or quotient is what ScaleByPowerOfTen
        // computes, and it cannot leave the working or the double range
        // (10^-27 <= |v| < 2^154 unless v is 0), so no check is needed.
        const Working whole = digits.Value();
        v = n >= 0 ? whole * P1[n] : whole / P1[-n];
        if (negative) v = -v;
        return {static_cast<double>(v), 0};
    }
    v = ScaleByPowerOfTen(digits.Value(), n);
    if (negative) v = -v;
    return {ToDouble(v), 0};
}

std::string FormatFixed(double value, int width, int decimals, int capacity) {
    char text[kMaxWidth + 1];
    const int length = WriteFixed(text, value, width, decimals);
    const int kept = std::min(length, std::max(capacity, 0));
    return std::string(text, static_cast<std::size_t>(kept));
}

std::string FormatInteger(std::int32_t value) {
    char text[12];
    int n = sizeof text;
    std::uint32_t magnitude = value < 0 ? 0U - static_cast<std::uint32_t>(value)
                                        : static_cast<std::uint32_t>(value);
    do {
        text[--n] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) text[--n] = '-';
    return std::string(text + n, sizeof text - static_cast<std::size_t>(n));
}

double RoundToSignificant(double value, int significant) {
    if (!std::isfinite(value) || value == 0) return value;
    // A whole number of no more digits than asked is its own rounding
    // (4200 to 15 digits is 4200), without the text's round trip.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (std::fabs(value) < kPowers[std::min(std::clamp(significant, 1, 17), 15)] && std::trunc(value) == value) {
        return value;
    }
    // The shortest digits that read back as the value ("-1.225e+01"): the
    // number as it is written, whose half is rounded up as the school does,
    // not to even as the double's own rounding would.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc()) return value;
    const std::string_view shortest(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = shortest.find('e');
    const bool negative = shortest.front() == '-';
    std::string digits;
    for (const char ch : shortest.substr(0, e)) {
        if (ch >= '0' && ch <= '9') digits += ch;
    }
    int exponent = 0;
    std::from_chars(shortest.data() + e + 1 + (shortest[e + 1] == '+' ? 1 : 0), shortest.data() + shortest.size(),
                    exponent);
    const std::size_t precision = static_cast<std::size_t>(std::clamp(significant, 1, 17));
    if (digits.size() <= precision) return value;
    const bool up = digits[precision] >= '5';
    digits.resize(precision);
    if (up) {
        std::size_t i = precision;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent - static_cast<int>(precision) + 1);
    double rounded = value;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

}  // namespace kalorin
