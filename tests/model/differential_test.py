#!/usr/bin/env python3
"""Compares the C++ numeric core with the exact model, bit for bit.

Usage: differential_test.py PROBE [--cases N] [--seed S]

Random and adversarial inputs for ReadNumber, FormatFixed, the five solvers
and SuggestSubstance go to PROBE (core_probe) and to core_model; every answer
must agree: the same double bits and reading position, the same text, the
same row, or the same fault class.
"""
import argparse
import random
import struct
import subprocess
import sys
from fractions import Fraction

import core_model as M

WINDOW_FORMATS = [(17, 6, 17), (17, 2, 17), (9, 2, 9)]


def bits_of(x: float) -> int:
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def hexbits(b: int) -> str:
    return f"{b:016x}"


def model(fn):
    try:
        return fn()
    except M.Fault as fault:
        return "fault " + fault.name


# --- generators --------------------------------------------------------------

def random_digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def random_number_text(rng):
    kind = rng.random()
    if kind < 0.05:
        return rng.choice(["", " ", "   ", "-", "+", ".", "-.", "e5", "E", "1e", "1e-", "--5", "\t5",
                           "0e9999" if False else "1e9999", "-1e9999", "1e400", "1e-400", "3,5", "-4,0",
                           "12.34.5", "2.5 ", "1e5.5", "007", "+.5", "5.", "-0"])
    sign = rng.choice(["", "", "", "-", "+"])
    spaces = " " * rng.choice([0, 0, 0, 1, 3])
    if kind < 0.1:
        body = random_digits(rng, rng.randint(20, 120)) + "." + random_digits(rng, rng.randint(0, 60))
    elif kind < 0.13:
        body = "0." + "0" * rng.randint(100, 400) + random_digits(rng, rng.randint(1, 30))
    else:
        ndig = rng.choice([1, 2, 3, 5, 8, 12, 15, 17, 18, 19, 20, 21, 25])
        digits = random_digits(rng, ndig)
        point = rng.randint(0, ndig)
        body = digits[:point] + ("." if rng.random() < 0.7 else "") + digits[point:]
    if rng.random() < 0.45:
        e = rng.choice([
            rng.randint(-30, 30), rng.randint(-330, -290), rng.randint(290, 330),
            rng.randint(-4960, -4900), rng.randint(4900, 4960), rng.randint(5100, 5140),
            rng.randint(-5140, -5100), rng.randint(-20000, 20000),
        ])
        body += rng.choice("eE") + ("-" if e < 0 else rng.choice(["", "+"])) + str(abs(e))
    text = spaces + sign + body
    if rng.random() < 0.12:
        pos = rng.randint(0, len(text))
        text = text[:pos] + rng.choice(["x", ",", ".", " ", "-", "+", "e", "\t"]) + text[pos:]
    return text


def interesting_doubles(rng):
    while True:
        k = rng.random()
        if k < 0.15:
            yield struct.unpack("<d", struct.pack("<Q", rng.getrandbits(64)))[0]
        elif k < 0.3:
            yield rng.choice([1, -1]) * rng.randint(0, 10 ** rng.randint(1, 9)) / 10 ** rng.randint(0, 9)
        elif k < 0.4:
            base = rng.choice([10.0, 1e17, 1e18, 1e19, 2.0 ** 120, 1e36, 1.0, 0.5, 1e16, 100.0, 1e-6])
            b = bits_of(base) + rng.randint(-3, 3)
            yield rng.choice([1, -1]) * struct.unpack("<d", struct.pack("<Q", b))[0]
        elif k < 0.5:
            # decimal ties at 2 and 6 places, and their neighbours
            places = rng.choice([2, 6])
            v = (rng.randint(0, 10 ** 7) + 0.5) / 10 ** places
            yield rng.choice([v, -v, float.fromhex(v.hex())])
        elif k < 0.6:
            yield rng.choice([1, -1]) * rng.uniform(9.99, 10.0)
        elif k < 0.7:
            yield rng.choice([1, -1]) * 10.0 ** rng.randint(-320, 308) * rng.uniform(1, 10)
        elif k < 0.8:
            yield rng.choice([0.0, -0.0, float("inf"), -float("inf"), 5e-324, -5e-324, 1.7976931348623157e308,
                              2.2250738585072014e-308])
        else:
            yield rng.choice([1, -1]) * rng.uniform(0, 10 ** rng.randint(0, 40))


def solver_double(rng, gen):
    k = rng.random()
    if k < 0.5:
        return float(rng.randint(-200, 5000)) * rng.choice([1, 1, 0.5, 0.1, 1.5])
    if k < 0.6:
        return rng.choice([0.0, -0.0])
    if k < 0.65:
        return rng.choice([float("inf"), -float("inf")])
    return next(gen)


def adversarial_texts():
    """Fixed texts at the places where a fast path or a bound could slip."""
    texts = []
    two64 = 2 ** 64
    for delta in range(-3, 4):
        texts.append(str(two64 + delta))
        texts.append(str(two64 + delta) + "9")
        texts.append(str((two64 + delta) * 10 + 5))
        texts.append("0." + str(two64 + delta))
        texts.append(str(two64 + delta)[:10] + "." + str(two64 + delta)[10:] + "e-3")
    texts += [str(2 ** 63), str(2 ** 63 - 1), "9" * 19, "9" * 20, "9" * 21, "1" + "0" * 19, "1" + "0" * 20]
    texts += ["9" * 4931, "9" * 4932, "9" * 4933, "1" + "0" * 4932, "1" + "0" * 4931 + "x",
              "9" * 4940 + "x", "0." + "0" * 5000 + "1e5001", "0." + "0" * 5000 + "1e5000",
              "1" * 300 + "e-5119", "1e5119", "1e5120", "0.1e5120", "0.1e5121", "1e-5119", "1e-5120",
              "1e-4950", "1e-4951", "1e-4952", "1e-4960", "1e-4965", "3.6e-4951", "1e4932", "1.2e4932",
              "1e308", "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
              "4.9e-324", "2.5e-324", "2.4703282292062328e-324", "1e-320", "2.2250738585072011e-308",
              "-0e9999", "0e-99999", "." + "0" * 600 + "e600", "1" + "0" * 600 + "e-600",
              "1e" + "9" * 25, "1e-" + "9" * 25, "1e+" + "0" * 30 + "5"]
    return texts


def case_lines(rng, n):
    for text in adversarial_texts():
        yield f"R {text.encode().hex() or '-'}", ("R", text)
    gen = interesting_doubles(rng)
    caps = M.CAPACITIES + [0, 1, -1, 2 ** 31 - 1, -(2 ** 31)]
    for _ in range(n):
        k = rng.random()
        if k < 0.35:
            text = random_number_text(rng)
            yield f"R {text.encode().hex() or '-'}", ("R", text)
        elif k < 0.65:
            v = next(gen)
            if rng.random() < 0.8:
                w, d, cap = rng.choice(WINDOW_FORMATS)
            else:
                w, d, cap = rng.randint(0, 40), rng.randint(0, 30), rng.randint(0, 60)
            yield f"F {hexbits(bits_of(v))} {w} {d} {cap}", ("F", v, w, d, cap)
        elif k < 0.9:
            op = rng.choice("HMITC")
            c = rng.choice(caps)
            args = [solver_double(rng, gen) for _ in range(4)]
            if op == "C":
                yield "C " + " ".join(hexbits(bits_of(a)) for a in args), ("C", *args)
            else:
                yield f"{op} {c} " + " ".join(hexbits(bits_of(a)) for a in args[:3]), (op, c, *args[:3])
        else:
            choice = rng.random()
            if choice < 0.5:
                v = rng.uniform(-10500, 15000)
                if rng.random() < 0.3:
                    v = round(v) + 0.5
            elif choice < 0.8:
                v = next(gen)
            else:
                base = rng.choice([2.0 ** 63, -(2.0 ** 63), 14199.5, 14200.0, -9873.5, -9874.0, 378.5])
                v = struct.unpack("<d", struct.pack("<Q", bits_of(base) + rng.randint(-2, 2)))[0]
            yield f"S {hexbits(bits_of(v))}", ("S", v)


def expected(case):
    op = case[0]
    if op == "R":
        def run():
            v, pos = M.read_number(case[1])
            return f"ok {hexbits(M.bits_from_num(v))} {pos}"
        return model(run)
    if op == "F":
        _, v, w, d, cap = case
        return "text " + (M.format_fixed(M.double_to_num(v), w, d, cap).encode().hex() or "-")
    if op == "S":
        def run():
            row = M.suggest_substance(M.double_to_num(case[1]))
            return "row -" if row is None else f"row {row}"
        return model(run)
    fns = {"H": M.solve_heat_quantity, "M": M.solve_mass, "I": M.solve_initial_temperature,
           "T": M.solve_final_temperature}
    if op == "C":
        nums = [M.double_to_num(a) for a in case[1:]]
        return model(lambda: f"ok {hexbits(M.bits_from_num(M.solve_specific_heat(*nums)))}")
    nums = [M.double_to_num(a) for a in case[2:]]
    return model(lambda: f"ok {hexbits(M.bits_from_num(fns[op](case[1], *nums)))}")


def canonical(answer: str) -> str:
    # every NaN result is the same answer, whatever its payload
    if answer.startswith("ok "):
        parts = answer.split()
        b = int(parts[1], 16)
        if (b >> 52) & 0x7FF == 0x7FF and b & ((1 << 52) - 1):
            parts[1] = "nan"
        return " ".join(parts)
    return answer


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("probe")
    ap.add_argument("--cases", type=int, default=4000)
    ap.add_argument("--seed", type=int, default=20261216)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    cases = list(case_lines(rng, args.cases))
    out = subprocess.run([args.probe], input="\n".join(line for line, _ in cases) + "\n",
                         capture_output=True, text=True, check=True).stdout.splitlines()
    failed = 0
    for (line, case), got in zip(cases, out):
        want = expected(case)
        if canonical(want) != canonical(got):
            failed += 1
            if failed <= 30:
                print(f"MISMATCH {line}\n   core:  {got}\n   model: {want}")
    if len(out) != len(cases):
        print(f"probe answered {len(out)} of {len(cases)} questions")
        failed += abs(len(cases) - len(out))
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
