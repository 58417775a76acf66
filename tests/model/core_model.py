"""An independent model of the numeric core, in exact rational arithmetic.

Every rounded step of the core is modelled here by rounding an exact
Fraction to the x87 double-extended format (64-bit significand) or to an
IEEE double, to nearest with ties to even, with subnormals and overflow.
The differential test feeds the same inputs to the C++ core (through the
probe program) and to this model and compares the results bit for bit.
"""
from __future__ import annotations

import struct
from fractions import Fraction


class Fault(Exception):
    def __init__(self, name: str):
        super().__init__(name)
        self.name = name


INVALID, ZERO_DIVIDE, OVERFLOW = "EInvalidOp", "EZeroDivide", "EOverflow"


class Num:
    """A floating value: sign, and a magnitude that is a Fraction or 'inf' or 'nan'."""

    __slots__ = ("neg", "mag")

    def __init__(self, neg: bool, mag):
        self.neg = neg
        self.mag = mag

    @property
    def is_inf(self):
        return self.mag == "inf"

    @property
    def is_nan(self):
        return self.mag in ("nan", "snan")

    @property
    def is_snan(self):
        return self.mag == "snan"

    @property
    def is_zero(self):
        return isinstance(self.mag, Fraction) and self.mag == 0

    def value(self) -> Fraction:
        return -self.mag if self.neg else self.mag

    def __repr__(self):
        return f"Num({'-' if self.neg else '+'}{self.mag})"


def from_fraction(x: Fraction, neg_zero: bool = False) -> Num:
    if x == 0:
        return Num(neg_zero, Fraction(0))
    return Num(x < 0, abs(x))


def floor_log2(m: Fraction) -> int:
    a, b = m.numerator, m.denominator
    e = a.bit_length() - b.bit_length()
    if e >= 0:
        if a < (b << e):
            e -= 1
    else:
        if (a << -e) < b:
            e -= 1
    return e


def round_half_even(q: Fraction) -> int:
    fl = q.numerator // q.denominator
    rem = q - fl
    if rem > Fraction(1, 2) or (rem == Fraction(1, 2) and fl % 2 == 1):
        fl += 1
    return fl


class Format:
    def __init__(self, precision, emin, emax):
        self.p, self.emin, self.emax = precision, emin, emax
        self.limit = Fraction(2) ** (emax + 1)

    def round(self, x: Num) -> Num:
        """Round to this format; raises OVERFLOW for a finite value beyond it."""
        if not isinstance(x.mag, Fraction) or x.mag == 0:
            return x
        e = max(floor_log2(x.mag), self.emin)
        shift = e - (self.p - 1)
        quantum = Fraction(2) ** shift
        n = round_half_even(x.mag / quantum)
        r = n * quantum
        if r >= self.limit:
            raise Fault(OVERFLOW)
        return Num(x.neg, r)


X80 = Format(64, -16382, 16383)
F64 = Format(53, -1022, 1023)


# --- IEEE operations in the working format, with the faults of the core ----

def add(a: Num, b: Num, fmt=X80) -> Num:
    if a.is_snan or b.is_snan:
        raise Fault(INVALID)
    if a.is_nan or b.is_nan:
        return Num(False, "nan")
    if a.is_inf and b.is_inf:
        if a.neg != b.neg:
            raise Fault(INVALID)
        return a
    if a.is_inf:
        return a
    if b.is_inf:
        return b
    s = a.value() + b.value()
    if s == 0:
        # exact zero sum: -0 only when both are -0 (round to nearest)
        return Num(a.neg and b.neg and a.is_zero and b.is_zero, Fraction(0))
    return fmt.round(from_fraction(s))


def neg(a: Num) -> Num:
    return Num(not a.neg, a.mag)


def sub(a: Num, b: Num, fmt=X80) -> Num:
    return add(a, neg(b), fmt)


def mul(a: Num, b: Num, fmt=X80) -> Num:
    if a.is_snan or b.is_snan:
        raise Fault(INVALID)
    if a.is_nan or b.is_nan:
        return Num(False, "nan")
    s = a.neg != b.neg
    if (a.is_inf and b.is_zero) or (a.is_zero and b.is_inf):
        raise Fault(INVALID)
    if a.is_inf or b.is_inf:
        return Num(s, "inf")
    return fmt.round(Num(s, a.mag * b.mag))


def div(a: Num, b: Num, fmt=X80) -> Num:
    if a.is_snan or b.is_snan:
        raise Fault(INVALID)
    if a.is_nan or b.is_nan:
        return Num(False, "nan")
    s = a.neg != b.neg
    if b.is_zero:
        if a.is_zero:
            raise Fault(INVALID)
        if a.is_inf:
            return Num(s, "inf")
        raise Fault(ZERO_DIVIDE)
    if a.is_inf and b.is_inf:
        raise Fault(INVALID)
    if a.is_inf:
        return Num(s, "inf")
    if b.is_inf:
        return Num(s, Fraction(0))
    return fmt.round(Num(s, a.mag / b.mag))


def to_double(a: Num) -> Num:
    if a.is_snan:
        raise Fault(INVALID)
    return F64.round(a)


# --- doubles as bits ---------------------------------------------------------

def num_from_bits(bits: int) -> Num:
    neg_ = bool(bits >> 63)
    exp = (bits >> 52) & 0x7FF
    frac = bits & ((1 << 52) - 1)
    if exp == 0x7FF:
        if frac == 0:
            return Num(neg_, "inf")
        return Num(neg_, "nan" if frac >> 51 else "snan")
    if exp == 0:
        return Num(neg_, Fraction(frac) / Fraction(2) ** 1074)
    return Num(neg_, Fraction((1 << 52) | frac) * Fraction(2) ** (exp - 1075))


def bits_from_num(a: Num) -> int:
    """Bits of a value that is already a double (or inf/nan)."""
    sign = (1 << 63) if a.neg else 0
    if a.is_nan:
        return 0x7FF8000000000000 | sign
    if a.is_inf:
        return sign | 0x7FF0000000000000
    if a.mag == 0:
        return sign
    e = floor_log2(a.mag)
    if e < -1022:
        frac = a.mag * Fraction(2) ** 1074
        assert frac.denominator == 1
        return sign | int(frac)
    m = a.mag / Fraction(2) ** (e - 52)
    assert m.denominator == 1
    return sign | ((e + 1023) << 52) | (int(m) - (1 << 52))


def double_to_num(x: float) -> Num:
    return num_from_bits(struct.unpack("<Q", struct.pack("<d", x))[0])


# --- powers of ten -----------------------------------------------------------

def _nearest_x80(x: Fraction) -> Fraction:
    return X80.round(Num(False, x)).mag


P1 = [_nearest_x80(Fraction(10) ** i) for i in range(32)]
P2 = [None] + [_nearest_x80(Fraction(10) ** (32 * j)) for j in range(1, 16)]
P3 = [None] + [_nearest_x80(Fraction(10) ** (512 * m)) for m in range(1, 10)]


def scale_by_power_of_ten(v: Num, n: int) -> Num:
    if n == 0:
        return v
    if n >= 5120:
        # Digits that are all zero stay zero ("0e9999" reads as 0, not as an
        # infinity): the one case where the rule leaves the choice open.
        return v if v.is_zero else Num(v.neg, "inf")
    if n <= -5120:
        return Num(v.neg, Fraction(0))
    op = mul if n > 0 else div
    a = abs(n)
    v = op(v, Num(False, P1[a % 32]))
    if (a // 32) % 16:
        v = op(v, Num(False, P2[(a // 32) % 16]))
    if a // 512:
        v = op(v, Num(False, P3[a // 512]))
    return v


# --- ReadNumber ----------------------------------------------------------------

EXPONENT_CAP = 10 ** 7


def read_number(text: str):
    """Returns (Num as a double, position) or raises Fault(OVERFLOW)."""
    n = len(text)
    i = 0
    while i < n and text[i] == " ":
        i += 1
    negative = False
    if i < n and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    if i == n:
        return Num(False, Fraction(0)), n + 1
    v = Num(False, Fraction(0))
    ten = Num(False, Fraction(10))

    def digit(ch):
        nonlocal v
        v = add(mul(v, ten), Num(False, Fraction(ord(ch) - 48)))

    def partial(pos):
        return to_double(v), pos

    while i < n and text[i].isdigit() and text[i].isascii():
        digit(text[i])
        i += 1
    k = 0
    if i < n and text[i] == ".":
        i += 1
        while i < n and text[i].isdigit() and text[i].isascii():
            digit(text[i])
            k += 1
            i += 1
    x = 0
    if i < n and text[i] in "eE":
        i += 1
        xneg = False
        if i < n and text[i] in "+-":
            xneg = text[i] == "-"
            i += 1
        if i == n:
            return partial(n + 1)
        if not (text[i].isdigit() and text[i].isascii()):
            return partial(i + 1)
        while i < n and text[i].isdigit() and text[i].isascii():
            x = min(x * 10 + ord(text[i]) - 48, EXPONENT_CAP)
            i += 1
        if xneg:
            x = -x
    if i < n:
        return partial(i + 1)
    v = scale_by_power_of_ten(v, x - k)
    if negative:
        v = neg(v)
    return to_double(v), 0


# --- FormatFixed ---------------------------------------------------------------

def normalize_decimal(a: Num):
    f = 0
    while True:
        e = floor_log2(a.mag)
        k = (e * 19728) >> 16
        if k == 0:
            return a, f
        f += k
        a = scale_by_power_of_ten(a, -k)


E17 = Num(False, Fraction(10) ** 17)


def make_digits(a: Num, p: int, rounding: bool = True):
    y = mul(a, E17).mag
    y = round_half_even(y)
    if y >= 10 ** 18:
        b = [1]
        y -= 10 ** 18
    else:
        b = [0]
    b += [int(ch) for ch in f"{y:018d}"]
    if p >= 18:
        return b + [0] * (p - 18)
    if rounding and b[p + 1] >= 5:
        j = p
        while True:
            b[j] += 1
            if b[j] <= 9:
                break
            b[j] = 0
            j -= 1
            if j < 0:
                break  # cannot happen: B[0] is at most 1
    return b[: p + 1]


def fixed_text(v: Num, w: int, d: int) -> str:
    w = min(w, 255)
    d = min(d, 216)
    w = max(w, 0)
    d = max(d, 0)
    if v.is_inf or v.is_nan:
        t = "Nan" if v.is_nan else ("-Inf" if v.neg else "+Inf")
        return t.rjust(w)
    a = Num(False, v.mag)
    f = 0
    if a.mag >= 10:
        a, f = normalize_decimal(a)
        if f >= 36:
            return scientific_text(v.neg, a, f, w)
    b = make_digits(a, f + 1 + d)
    integer = b[1 : f + 2] if b[0] == 0 else b[0 : f + 2]
    t = ("-" if v.neg else "") + "".join(map(str, integer))
    if d > 0:
        t += "." + "".join(map(str, b[f + 2 : f + 2 + d]))
    return t.rjust(w)


def scientific_text(negative: bool, a: Num, f: int, w: int) -> str:
    s = min(max(w - 8, 2), 18)
    b = make_digits(a, 18, rounding=False)
    if b[0] == 1:
        start, e = 0, f + 1
    else:
        start, e = 1, f
    digits = b[start : start + s]
    follow = b[start + s] if start + s < len(b) else None
    if follow is not None and follow >= 5:
        j = s - 1
        while j >= 0:
            digits[j] += 1
            if digits[j] <= 9:
                break
            digits[j] = 0
            j -= 1
        if j < 0:
            digits = [1] + [0] * (s - 1)
            e += 1
    t = ("-" if negative else " ") + str(digits[0]) + "." + "".join(map(str, digits[1:]))
    t += "E" + ("-" if e < 0 else "+") + f"{abs(e):04d}"
    return t.rjust(w)


def format_fixed(v: Num, w: int, d: int, cap: int) -> str:
    return fixed_text(v, w, d)[: max(cap, 0)]


# --- solvers -----------------------------------------------------------------

def _c(c: int) -> Num:
    return from_fraction(Fraction(c))


def solve_heat_quantity(c, m, t1, t2):
    d = to_double(sub(t2, t1))
    return to_double(mul(mul(_c(c), d), m))


def solve_mass(c, q, t1, t2):
    d = to_double(mul(sub(t2, t1), _c(c)))
    return to_double(div(q, d))


def solve_initial_temperature(c, m, q, t2):
    d = to_double(mul(_c(c), m))
    return to_double(sub(t2, div(q, d)))


def solve_final_temperature(c, m, q, t1):
    d = to_double(mul(_c(c), m))
    return to_double(add(div(q, d), t1))


def solve_specific_heat(q, m, t1, t2):
    d = to_double(mul(sub(t2, t1), m))
    return to_double(div(q, d))


CAPACITIES = [900, 1400, 880, 4200, 2400, 2400, 460, 2130, 920, 376, 2100, 380, 1300, 460,
              230, 3000, 920, 140, 126, 840, 2091, 2425, 200, 460, 1087, 840, 376, 543]


def suggest_substance(c: Num):
    if c.is_nan or c.is_inf:
        raise Fault(INVALID)
    r = round_half_even(c.value())
    if not (-(2 ** 63) <= r < 2 ** 63):
        raise Fault(INVALID)
    best, chosen = 10000, None
    for i, cap in enumerate(CAPACITIES):
        dist = abs(r - cap)
        if dist < best:
            best, chosen = dist, i
    return chosen


# --- command line: the model's answer for one input ------------------------------

def _main(argv):
    """python3 tests/model/core_model.py read "0.1e40"
    python3 tests/model/core_model.py write 1329227995784915725329854470603931648 17 6
    python3 tests/model/core_model.py write-bits 0x4480000000000000 17 6"""
    import sys
    if len(argv) < 3 or argv[1] not in ("read", "write", "write-bits"):
        print(_main.__doc__)
        return 2
    try:
        if argv[1] == "read":
            v, pos = read_number(argv[2])
            x = struct.unpack("<d", struct.pack("<Q", bits_from_num(v)))[0]
            print(repr(x), x.hex(), pos)
        else:
            if argv[1] == "write":
                # an exact decimal value, rounded to a double first
                v = to_double(from_fraction(Fraction(argv[2])))
            else:
                v = num_from_bits(int(argv[2], 16))
            print(repr(format_fixed(v, int(argv[3]), int(argv[4]), 255)))
    except Fault as fault:
        print(fault.name)
    return 0


if __name__ == "__main__":
    import sys
    sys.exit(_main(sys.argv))
