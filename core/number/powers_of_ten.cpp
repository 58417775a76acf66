#include "core/number/powers_of_ten.h"

#include <cstring>

namespace kalorin {

namespace {

// The binary exponent e of a normal working value (a = 1.xxx · 2^e).
int BinaryExponent(Working a) {
    unsigned char bytes[sizeof(Working)];
    std::memcpy(bytes, &a, sizeof a);
    const int field = (bytes[9] & 0x7F) << 8 | bytes[8];
    return field - 16383;
}

}  // namespace

Working ScaleByPowerOfTen(Working v, std::int64_t n) {
    if (n == 0 || v == 0) return v;
    if (n >= kScaleLimit) return HUGE_VALL;
    if (n <= -kScaleLimit) return 0.0L;
    const bool up = n > 0;
    const int m = static_cast<int>(up ? n : -n);
    const int low = m % 32;
    const int middle = (m / 32) % 16;
    const int high = m / 512;
    if (up) {
        v = Mul(v, P1[low]);
        if (middle != 0) v = Mul(v, P2[middle]);
        if (high != 0) v = Mul(v, P3[high]);
    } else {
        v = Div(v, P1[low]);
        if (middle != 0) v = Div(v, P2[middle]);
        if (high != 0) v = Div(v, P3[high]);
    }
    return v;
}

DecimalNormal NormalizeDecimal(Working a) {
    int f = 0;
    for (;;) {
        // Arithmetic shift: floor division by 65536, also for e < 0.
        const int k = (BinaryExponent(a) * 19728) >> 16;
        if (k == 0) return {a, f};
        f += k;
        a = ScaleByPowerOfTen(a, -k);
    }
}

void MakeDigits(Working a, int p, char* digits) {
    // a < 16, so y < 1.6 · 10^18 < 2^63: adding and taking away 2^63 leaves
    // y rounded to a whole number, ties to even (the sum has a unit ulp).
    const Working product = Mul(a, P1[17]);
    const Working whole = (product + 0x1p63L) - 0x1p63L;
    std::uint64_t y = static_cast<std::uint64_t>(whole);

    char b[19];
    constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;
    if (y >= kTenTo18) {
        b[0] = '1';
        y -= kTenTo18;
    } else {
        b[0] = '0';
    }
    // y < 10^18 now: two halves of nine digits.
    std::uint32_t high = static_cast<std::uint32_t>(y / 1000000000U);
    std::uint32_t low = static_cast<std::uint32_t>(y % 1000000000U);
    for (int i = 18; i >= 10; --i) {
        b[i] = static_cast<char>('0' + low % 10);
        low /= 10;
    }
    for (int i = 9; i >= 1; --i) {
        b[i] = static_cast<char>('0' + high % 10);
        high /= 10;
    }

    if (p >= 18) {
        std::memcpy(digits, b, 19);
        std::memset(digits + 19, '0', static_cast<std::size_t>(p - 18));
        return;
    }
    std::memcpy(digits, b, static_cast<std::size_t>(p) + 1);
    if (b[p + 1] >= '5') {
        int i = p;
        while (digits[i] == '9') {
            digits[i] = '0';
            --i;  // B[0] is at most "1", so the carry stops there at the latest
        }
        ++digits[i];
    }
}

std::string MakeDigits(Working a, int p) {
    std::string digits(static_cast<std::size_t>(p) + 1, '0');
    MakeDigits(a, p, digits.data());
    return digits;
}

}  // namespace kalorin
