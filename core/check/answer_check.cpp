/*
 * Judges a pupil's answer to a Q = m·c·(t₂ − t₁) task and words the verdict. TaskOf turns the
 * window's fields into a task, adding a staged answer where a substance row is known. Solve runs
 * the matching formula and turns arithmetic exceptions into a cause. DiagnoseSolved weighs the
 * pupil's number against the formula's answer, the staged one or a bound, and leaves a Diagnosis
 * holding a mark and its figures. VerdictOf turns that Diagnosis into text and reads the staged
 * data of the task again, so both must come from the same task. CheckVerdict runs the whole path
 * from the pupil's typed text.
 */
#include "core/check/answer_check.h"

#include <algorithm>
#include <array>
#include <span>
#include <cmath>
#include <functional>
#include <utility>

#include "core/number/faults.h"
#include "core/number/number_text.h"
#include "core/physics/formula_solvers.h"
#include "core/physics/substances.h"
#include "core/check/pupil_answer.h"
#include "core/check/solved_texts.h"
#include "core/notebook/quoted_text.h"
#include "core/notebook/substance_names.h"
#include "core/physics/energy_model.h"

namespace kalorin {

namespace {

// ---------------------------------------------------------------------------
// The arithmetic

struct Solved {
    std::optional<double> answer;  // none: the button cannot solve the task
    // The default also covers a solver that returns infinity or NaN without raising: Solve then
    // leaves the answer empty and this cause stands.
    Unsolvable cause = Unsolvable::TooLarge;
    // Set for zero over zero, where the formula holds whatever the unknown is, as with Q = 0 and
    // t₂ = t₁ when the mass is sought.
    bool anyValueFits = false;
};

// Solve asks this after an exception, to tell a real zero in the data from a by-product of
// infinite fields, for which naming a zero factor would mislead. The unknown is skipped because
// its slot holds no given value, and c is not tested.
bool GivenFinite(const AnswerTask& task) {
    const auto finite = [](double v) { return std::isfinite(v); };
    switch (task.unknown) {
        case Quantity::Q: return finite(task.m) && finite(task.t1) && finite(task.t2);
        case Quantity::m: return finite(task.Q) && finite(task.t1) && finite(task.t2);
        case Quantity::t1: return finite(task.Q) && finite(task.m) && finite(task.t2);
        case Quantity::t2: return finite(task.Q) && finite(task.m) && finite(task.t1);
        case Quantity::c: return finite(task.Q) && finite(task.m) && finite(task.t1) && finite(task.t2);
    }
    return false;
}

// Which factor of the divisor is zero, for a division by zero.
Unsolvable ZeroDivisor(const AnswerTask& task) {
    switch (task.unknown) {
        case Quantity::Q: return Unsolvable::TooLarge;
        case Quantity::m:
            // Equal temperatures are named before a zero c or m, so where both factors are zero
            // the verdict speaks of the temperatures. DivisorVanishes is left for factors that are
            // not zero themselves.
            if (task.t2 == task.t1) return Unsolvable::TemperaturesEqual;
            return task.c == 0 ? Unsolvable::CapacityZero : Unsolvable::DivisorVanishes;
        case Quantity::c:
            if (task.t2 == task.t1) return Unsolvable::TemperaturesEqual;
            // With m = 1e-200 and t₂ − t₁ = 1e-200 neither factor is zero, but their product,
            // 1e-400, is below the smallest double and becomes zero. That is DivisorVanishes, not
            // MassZero.
            return task.m == 0 ? Unsolvable::MassZero : Unsolvable::DivisorVanishes;
        case Quantity::t1:
        case Quantity::t2:
            if (task.c == 0) return Unsolvable::CapacityZero;
            return task.m == 0 ? Unsolvable::MassZero : Unsolvable::DivisorVanishes;
    }
    return Unsolvable::TooLarge;
}

// Each solver takes the four other quantities, and the order of its arguments differs from case to
// case. As they are plain numbers, a swapped pair would compile and give a wrong answer without a
// word.
double RunSolver(const AnswerTask& task) {
    switch (task.unknown) {
        case Quantity::Q: return SolveHeatQuantity(task.c, task.m, task.t1, task.t2);
        case Quantity::m: return SolveMass(task.c, task.Q, task.t1, task.t2);
        case Quantity::t1: return SolveInitialTemperature(task.c, task.m, task.Q, task.t2);
        case Quantity::t2: return SolveFinalTemperature(task.c, task.m, task.Q, task.t1);
        case Quantity::c: return SolveSpecificHeat(task.Q, task.m, task.t1, task.t2);
    }
    return 0;
}

// The calculate button's answer, or why there is none.
Solved Solve(const AnswerTask& task) {
    Solved solved;
    try {
        const double answer = RunSolver(task);
        if (std::isfinite(answer)) solved.answer = answer;
    } catch (const EZeroDivide&) {
        // With infinite data the zero divisor says nothing about the task's own numbers, so the
        // cause falls back to TooLarge.
        solved.cause = GivenFinite(task) ? ZeroDivisor(task) : Unsolvable::TooLarge;
    } catch (const EInvalidOp&) {
        // 0/0 on finite data; an infinity otherwise.
        if (GivenFinite(task)) {
            solved.cause = ZeroDivisor(task);
            // Where the divisor only rounds to zero the true one is not zero, so the unknown still
            // has a definite value and it would be false to say that any value fits.
            solved.anyValueFits = solved.cause != Unsolvable::DivisorVanishes;
        }
    } catch (const EMathError&) {
        solved.cause = Unsolvable::TooLarge;
    }
    return solved;
}

// Whether the staged answer, with its value, is the one expected.
bool StagedExpected(const AnswerTask& task) {
    // StagedOnly means the plain formula's answer is not accepted. Without a finite staged value
    // there is nothing to expect instead, so the result is false.
    return task.staged && std::isfinite(task.staged->value) &&
           task.staged->expected == StagedAnswer::Expected::StagedOnly;
}

// ---------------------------------------------------------------------------
// The words

using namespace verdict::shorthand;
using verdict::One;
using verdict::Term;
using verdict::Terms;

// «t₂ = t₁», «c = 0».
verdict::Group<3> Equal(Quantity q, Quantity other) { return {S(q), verdict::Sign(" = "), S(other)}; }
verdict::Group<3> Zero(Quantity q) { return {S(q), verdict::Sign(" = "), N(0)}; }

// The divisor of the window's formula: «c·(t₂ − t₁)», «m·(t₂ − t₁)», «m·c».
Terms Divisor(Quantity unknown) {
    // The two divisors with a temperature change differ only in their first factor: c when the
    // mass is sought, m when the capacity is. The default serves t₁ and t₂, whose formulas divide
    // by m·c.
    const auto change = [](Quantity factor) {
        return S(factor) + verdict::Sign("·(") + S(Quantity::t2) + verdict::Sign(" − ") + S(Quantity::t1) + verdict::Sign(")");
    };
    switch (unknown) {
        case Quantity::m: return change(Quantity::c);
        case Quantity::c: return change(Quantity::m);
        default: return S(Quantity::m) + verdict::Sign("·") + S(Quantity::c);
    }
}

VerdictDocument UnsolvableVerdict(const AnswerTask& task, const Diagnosis& d) {
    VerdictDocument verdict;
    Terms& why = verdict.terms;
    why += W("С такими данными задача не решается: ");
    // Only these causes name a factor that is exactly zero. anyValueFits is read together with
    // this flag, so it has no effect on the wording for TooLarge or DivisorVanishes, which carry
    // their whole explanation in the switch.
    const bool zero = d.cause == Unsolvable::TemperaturesEqual || d.cause == Unsolvable::CapacityZero ||
                      d.cause == Unsolvable::MassZero;
    // Sought m with Q = 0 and t₁ = t₂ = 20 reads «Q = 0 и t₂ = t₁, так что подходит любое значение
    // m». With Q = 100 the first clause is dropped and the ending becomes «а делить на t₂ − t₁ = 0
    // нельзя».
    if (zero && d.anyValueFits) {
        why += Zero(Quantity::Q);
        why += W(" и ");
    }
    switch (d.cause) {
        case Unsolvable::TemperaturesEqual: why += Equal(Quantity::t2, Quantity::t1); break;
        case Unsolvable::CapacityZero:
            why += Zero(Quantity::c);
            // Without a substance row the zero capacity comes from nothing being chosen, so the
            // verdict points to the cause the pupil can put right.
            if (!task.row) why += W(" (вещество не выбрано)");
            break;
        case Unsolvable::MassZero: why += Zero(Quantity::m); break;
        case Unsolvable::DivisorVanishes:
            why += Divisor(task.unknown);
            why += W(" так мало, что программа считает его нулём, а делить на ноль нельзя");
            break;
        case Unsolvable::TooLarge:
            why += W("числа слишком велики: ответ выходит за пределы того, что программа может вычислить");
            break;
    }
    if (zero && d.anyValueFits) {
        why += W(", так что подходит любое значение ");
        why += S(task.unknown);
    } else if (d.cause == Unsolvable::TemperaturesEqual) {
        why += W(", а делить на ");
        why += verdict::Group<6>{S(Quantity::t2), verdict::Sign(" − "), S(Quantity::t1), verdict::Sign(" = "), N(0),
                                 W(" нельзя")};
    } else if (zero) {
        why += W(", а делить на ноль нельзя");
    }
    why += W(".");
    return verdict;
}

bool IsTemperature(Quantity q) { return q == Quantity::t1 || q == Quantity::t2; }

// An answer no body can have, whatever the tables lack: a temperature below
// −273,15 °С, a mass of zero or less.
bool ImpossibleAnswer(Quantity u, double p) {
    // The limits differ at their edges: exactly −273,15 °С is let through, while a mass of exactly
    // zero is not.
    return (IsTemperature(u) && p < kAbsoluteZero) || (u == Quantity::m && p <= 0);
}

// The solution's substitution line for the task, without its result.
std::shared_ptr<const QuotedLine> RightStep(const AnswerTask& task) {
    // The array is indexed by the numeric value of Quantity, so the five quantities must keep the
    // values 0 to 4; another enumerator order is harmless, a larger value would write past the
    // end. The unknown's slot is filled too, with whatever the task holds there.
    std::array<double, 5> values{};
    values[static_cast<int>(Quantity::Q)] = task.Q;
    values[static_cast<int>(Quantity::m)] = task.m;
    values[static_cast<int>(Quantity::t1)] = task.t1;
    values[static_cast<int>(Quantity::t2)] = task.t2;
    values[static_cast<int>(Quantity::c)] = task.c;
    return Quote(SubstitutionLine(task.unknown, values));
}

// Why the data cannot be, where the solution says so.
std::optional<Impossible> ImpossibleData(const AnswerTask& task, double a) {
    const Quantity u = task.unknown;
    // The tests run from the strongest ground down: the stages' own finding, then the given data,
    // and last the computed answer. The first that matches gives the reason shown.
    if (task.staged && task.staged->impossible) return Impossible::BelowAbsoluteZero;
    for (const Quantity t : {Quantity::t1, Quantity::t2}) {
        if (t != u && (t == Quantity::t1 ? task.t1 : task.t2) < kAbsoluteZero) return Impossible::GivenBelowAbsoluteZero;
    }
    // Only a negative given mass is refused here; zero passes, and with Q sought it simply gives Q
    // = 0.
    if (u != Quantity::m && task.m < 0) return Impossible::GivenNegativeMass;
    const bool stagedAnswer = task.staged && (std::isfinite(task.staged->value) || task.staged->bound);
    // Where the stages supply an answer or a bound that counts, the formula's result must not
    // condemn the data. Take 1 kg with c = 4200 cooled from 20 °С by 1 680 000 J: the formula
    // gives 20 − 400 = −380 °С, yet a change of state may stop the real cooling far above that.
    if (stagedAnswer && task.staged->expected != StagedAnswer::Expected::FormulaOnly) return std::nullopt;
    if (IsTemperature(u) && a < kAbsoluteZero) return Impossible::BelowAbsoluteZero;
    if (u == Quantity::m && a <= 0) return Impossible::NegativeMass;
    if (u == Quantity::c && a <= 0) return Impossible::NegativeCapacity;
    return std::nullopt;
}

// Whether p lies on the bound's side (or within tolerance of it); the
// modulus of heat given out counts.
bool WithinBound(const AnswerTask& task, const StagedAnswer::Bound& bound, double p,
                 const std::function<bool(double, double)>& near) {
    if (ImpossibleAnswer(task.unknown, p)) return false;
    // A bound that is not finite gives nothing to compare with, so every answer a body can have
    // counts as within it. The impossible ones were turned away just before.
    if (!std::isfinite(bound.value)) return true;
    if (near(p, bound.value)) return true;
    // For heat given out the bound is negative, so a positive answer is compared with its minus
    // restored. With a bound of −400 000 and the side «at most», 450 000 becomes −450 000 and lies
    // within.
    if (task.unknown == Quantity::Q && bound.value < 0 && (p > 0 || near(-p, bound.value))) p = -p;
    return bound.side == StagedAnswer::Bound::Side::AtLeast ? p >= bound.value : p <= bound.value;
}

// Takes a finished Solved so that CheckVerdict need not solve twice. The diagnosis starts as
// Unsolvable and is returned so when there is no answer; in that case the pupil's number is never
// read.
Diagnosis DiagnoseSolved(const AnswerTask& task, const Solved& solved, double pupil) {
    Diagnosis d{};
    d.mark = Diagnosis::Mark::Unsolvable;
    d.cause = solved.cause;
    d.anyValueFits = solved.anyValueFits;
    if (!solved.answer) return d;
    const double a = *solved.answer;
    d.answer = a;
    d.pupil = pupil;
    // This comes before any comparison, so a pupil who repeats the formula's impossible result is
    // told that the data cannot be, not that the answer is right.
    if (const std::optional<Impossible> why = ImpossibleData(task, a)) {
        d.mark = Diagnosis::Mark::Impossible;
        d.why = *why;
        return d;
    }
    using Expected = StagedAnswer::Expected;
    using Mark = Diagnosis::Mark;
    // Staged data may hold a finite value, a bound or neither. Without a finite value the
    // expectation falls back to FormulaOnly; a bound then decides by itself whether the formula
    // may count as right.
    const bool staged = task.staged && std::isfinite(task.staged->value);
    const bool bounded = task.staged && task.staged->bound && task.staged->expected != Expected::FormulaOnly;
    const Expected expected = staged ? task.staged->expected : Expected::FormulaOnly;
    // Outside the bounded branch at least one right answer always remains: StagedOnly implies a
    // finite staged value, and either of the other expectations admits the formula. The Either
    // case admits both.
    const bool formulaRight = expected != Expected::StagedOnly && !bounded;
    const bool stagedRight = staged && expected != Expected::FormulaOnly;
    const double s = staged ? task.staged->value : a;
    // The solution's answer, for the tolerance of a temperature.
    const double solution = stagedRight ? s : bounded && std::isfinite(task.staged->bound->value) ? task.staged->bound->value : a;
    // Temperatures are judged by a band in degrees, because one percent of a reading near 0 °С
    // would be almost nothing. The band is built round the answer the solution gives, not round
    // the pupil's.
    const Tolerance tolerance = IsTemperature(task.unknown) ? Tolerance::Degrees(TemperatureTolerance(task, solution))
                                                            : Tolerance::OnePercent();
    const auto near = [&tolerance](double p, double reference) { return tolerance.Near(p, reference); };
    d.mark = Mark::Wrong;
    if (bounded) {
        // The formula leaves out what the stages show; past that, the bound.
        if (near(pupil, a) || (task.unknown == Quantity::Q && a < 0 && near(-pupil, a))) {
            d.mistake = MistakeAnswer{Mistake::PhaseChangeLeftOut, a};
        } else if (WithinBound(task, *task.staged->bound, pupil, near)) {
            d.mark = Mark::WithinBound;
        } else {
            d.mistake = MistakeAnswer{Mistake::BeyondBound, task.staged->bound->value};
        }
        return d;
    }
    std::array<double, 2> rights{};
    std::array<Mark, 2> marks{};
    std::size_t count = 0;
    // The staged answer goes in first, so when both values are equal the exact comparison below
    // finds it first and the pupil gets RightStaged instead of a remark about the formula.
    if (stagedRight) rights[count] = s, marks[count++] = Mark::RightStaged;
    // RightByFormula is kept for Either, where the verdict adds what the stages would give. With
    // no staged value, or where only the formula is expected, the same number is plainly Right.
    if (formulaRight) rights[count] = a, marks[count++] = staged && expected == Expected::Either ? Mark::RightByFormula : Mark::Right;
    // Heat given out may be written without its minus: its modulus is
    // right, and its mistakes are taken with the minus too.
    const bool givenOut = task.unknown == Quantity::Q && pupil > 0 && solution < 0;
    // With c = 4200, m = 2, t₁ = 70 and t₂ = 20 the answer is −420 000. A pupil's 420 000 becomes
    // −420 000 here, matches exactly, and heatGivenOut makes the verdict explain the minus. The
    // field d.pupil keeps the number as it was given.
    const double p = givenOut ? -pupil : pupil;
    // An answer that is a right one itself: no mistake can lie nearer.
    for (std::size_t i = 0; i < count; ++i) {
        if (p == rights[i]) {
            d.mark = marks[i];
            d.heatGivenOut = givenOut;
            return d;
        }
    }
    // The mistakes are worked out from the formula's answer even when the staged one is expected.
    // Where no known mistake matches, d.mistake stays empty and the verdict is a plain wrong one.
    const Judgement judged = Judge(p, std::span<const double>(rights.data(), count), MistakeAnswers(task, a), tolerance);
    if (judged.right) {
        d.mark = marks[*judged.right];
        d.heatGivenOut = givenOut;
        return d;
    }
    d.mistake = judged.mistake;
    return d;
}

// The cases about the answer say that the quantity comes out impossible («выходит»); those about
// the given data state a general rule, since there the unknown is not at fault.
VerdictDocument ImpossibleVerdict(Quantity u, Impossible why) {
    Terms reason;
    switch (why) {
        case Impossible::BelowAbsoluteZero:
            reason = W("температура ") + S(u) + W(" выходит ниже ") + N(kAbsoluteZero) + verdict::Unit("°С") +
                     W(", а такой температуры не бывает");
            break;
        case Impossible::GivenBelowAbsoluteZero: reason = BelowAbsoluteZero(); break;
        case Impossible::NegativeMass: reason = One(W("масса выходит нулевой или отрицательной, а так не бывает")); break;
        case Impossible::NegativeCapacity:
            reason = One(W("удельная теплоёмкость выходит нулевой или отрицательной, а так не бывает"));
            break;
        case Impossible::GivenNegativeMass: reason = One(W("масса не бывает отрицательной")); break;
    }
    VerdictDocument verdict;
    verdict += verdict::Words("Таких данных быть не может: ");
    verdict += std::move(reason);
    verdict += verdict::Words(". Верного ответа у этой задачи нет.");
    return verdict;
}

// «тело отдаёт 420 000 Дж; по формуле Q = m·c·(t₂ − t₁) выходит −420 000 Дж:
// минус значит, что теплота отдана».
Terms GivenOutWords(double q, bool staged) {
    // Expects a negative q: it is shown first as the heat given out, then with its minus. A staged
    // value is cited from the solution, because the formula does not yield it.
    Terms where = staged ? W("в решении ") + S(Quantity::Q) + verdict::Sign(" = ")
                         : W("по формуле ") + FormulaWords(Quantity::Q) + W(" выходит ");
    return W("тело отдаёт ") + N(-q) + verdict::Unit("Дж") + W("; ") + std::move(where) + N(q) + verdict::Unit("Дж") +
           W(": минус значит, что теплота отдана");
}

// The right step of a wrong answer: a step of the solution the check
// judges by.
std::shared_ptr<const QuotedLine> RightStepOf(const AnswerTask& task) {
    // The staged step is shown only if the staged answer alone is right and its line has content.
    // Otherwise the formula's substitution line stands in, so the result is never null on this
    // path.
    if (StagedExpected(task) && task.staged->rightStep && !task.staged->rightStep->line.terms.empty()) {
        return task.staged->rightStep;
    }
    return RightStep(task);
}

// The staged, by-formula and within-bound cases dereference task.staged without a test.
// DiagnoseSolved sets those marks only when the data are there, so a diagnosis paired with another
// task would break this.
VerdictDocument VerdictAlone(const AnswerTask& task, const Diagnosis& d) {
    switch (d.mark) {
        case Diagnosis::Mark::Right: {
            if (!d.heatGivenOut) return VerdictDocument((verdict::Words("Верно.")));
            VerdictDocument verdict;
            verdict += verdict::Words("Верно: ");
            verdict += GivenOutWords(d.answer, false);
            verdict += verdict::Words(".");
            return verdict;
        }
        case Diagnosis::Mark::RightStaged: {
            if (!d.heatGivenOut) return VerdictDocument((verdict::Words("Верно " + task.staged->takesIntoAccount + ".")));
            VerdictDocument verdict;
            verdict += verdict::Words("Верно " + task.staged->takesIntoAccount + ": ");
            verdict += GivenOutWords(task.staged->value, true);
            verdict += verdict::Words(".");
            return verdict;
        }
        case Diagnosis::Mark::RightByFormula: {
            // A staged mass or temperature as the solution rounds it.
            const double value = task.staged->value;
            // The «≈» appears only when three significant figures change the value: 0,12345 is
            // shown as ≈ 0,123, while 0,25 stays exact. Heat is printed through N and takes no
            // sign.
            const bool rounded = task.unknown != Quantity::Q && RoundToSignificant(value, 3) != value;
            VerdictDocument verdict;
            verdict += verdict::Words("Верно по формуле, но ");
            verdict += task.staged->whatHappens;
            verdict += verdict::Words(": " + task.staged->takesIntoAccount + " ответ ");
            if (rounded) verdict += verdict::Sign("≈ ");
            verdict += task.unknown == Quantity::Q ? N(value) : verdict::Number(value, 3);
            verdict += U(task.unknown);
            verdict += verdict::Words(".");
            return verdict;
        }
        case Diagnosis::Mark::Unsolvable: return UnsolvableVerdict(task, d);
        case Diagnosis::Mark::Impossible: return ImpossibleVerdict(task.unknown, d.why);
        case Diagnosis::Mark::WithinBound: {
            const StagedAnswer::Bound& bound = *task.staged->bound;
            // With no finite bound there is no statement to quote, so the verdict says only why
            // the tables cannot settle the answer.
            if (!std::isfinite(bound.value)) {
                return VerdictDocument((verdict::Words("Проверить ответ по таблицам учебника нельзя: " + bound.why + ".")));
            }
            VerdictDocument verdict;
            verdict += verdict::Words("Ответ не противоречит таблицам учебника: ");
            verdict += bound.statement;
            verdict += verdict::Words(". Но точно проверить его нельзя: " + bound.why + ".");
            return verdict;
        }
        case Diagnosis::Mark::Wrong: break;
    }
    if (!d.mistake) return WrongVerdict(std::nullopt, nullptr);
    // These two mistakes get no right step. The step could fall back to the formula's substitution
    // line, which for a forgotten change of state leads to the very number just called wrong.
    const bool step = d.mistake->mistake != Mistake::PhaseChangeLeftOut && d.mistake->mistake != Mistake::BeyondBound;
    return WrongVerdict(MistakeWords(task, *d.mistake, d.pupil, d.typed), step ? RightStepOf(task) : nullptr);
}

}  // namespace

double TemperatureTolerance(const AnswerTask& task, double answer) {
    // The given temperature at the other end of the process. The band thus depends on the size of
    // the change as well as on the answer itself.
    const double base = task.unknown == Quantity::t1 ? task.t2 : task.t1;
    return DegreesBand(answer - base, answer);
}

std::vector<MistakeAnswer> MistakeAnswers(const AnswerTask& task, double answer) { return MistakeAnswersOf(task, answer); }

AnswerTask TaskOf(Quantity unknown, const std::vector<GivenField>& fields, std::int32_t c, std::optional<int> row) {
    AnswerTask task{.unknown = unknown, .c = c, .row = row};
    for (const GivenField& field : fields) {
        // A number left in the unknown's own field is ignored, so it can neither reach the task
        // nor be reported as a misread field.
        if (field.quantity == unknown) continue;
        double value = field.value;
        // MeantValue gives a number only where the check takes the field's text differently from
        // the calculator. That number is used in the solving, and both readings are kept so that
        // VerdictOf can tell the pupil which was used.
        if (const std::optional<double> meant = MeantValue(field)) {
            task.readings.push_back({field.quantity, field.text, field.value, *meant});
            value = *meant;
        }
        switch (field.quantity) {
            case Quantity::Q: task.Q = value; break;
            case Quantity::m: task.m = value; break;
            case Quantity::t1: task.t1 = value; break;
            case Quantity::t2: task.t2 = value; break;
            // The capacity comes from the parameter c; a field for it changes no value in the
            // task.
            case Quantity::c: break;
        }
    }
    if (!task.row) return task;
    // This must follow the loop, since the stages are worked out from the values as meant. Without
    // a row there is no substance to take stages from, and the formula alone judges.
    task.staged = StagedAnswerOf(unknown, *task.row, task.Q, task.m, task.t1, task.t2);
    // Slips in a staged solution need a finite result to depart from; a bare bound gets none.
    if (task.staged && std::isfinite(task.staged->value)) {
        task.slips = typical::StagedSlips(unknown, *task.row, {task.Q, task.m, task.t1, task.t2, static_cast<double>(c)});
    }
    return task;
}

Diagnosis Diagnose(const AnswerTask& task, double pupil) { return DiagnoseSolved(task, Solve(task), pupil); }

VerdictDocument VerdictOf(const AnswerTask& task, const Diagnosis& d) {
    VerdictDocument out = VerdictAlone(task, d);
    // An unsolvable verdict judges no answer of the pupil's, so the values taken for the check are
    // not added to it.
    if (task.readings.empty() || d.mark == Diagnosis::Mark::Unsolvable) return out;
    // A bare «Верно.» (no clause of its own after a colon) takes the values
    // in its sentence.
    const bool bare = (d.mark == Diagnosis::Mark::Right || d.mark == Diagnosis::Mark::RightStaged) && !d.heatGivenOut;
    if (bare) {
        // Its full stop left out.
        verdict::Term& last = out.terms.back();
        // A term keeps its text either in owned or, when that is empty, as a view in fixed; the
        // full stop must be cut from the one in use. Just one byte is removed, so a bare verdict
        // has to end in «.»: a Cyrillic letter or «…» would be cut in the middle. The reference is
        // finished with before more terms are appended, which could move the storage.
        if (last.owned.empty()) {
            last.fixed.remove_suffix(1);
        } else {
            last.owned.pop_back();
        }
        out += verdict::Words(" для ");
    } else {
        out += verdict::Words(" Ответ проверен для ");
    }
    // The values the check took, where the calculator read a field otherwise.
    for (std::size_t i = 0; i < task.readings.size(); ++i) {
        const FieldReading& reading = task.readings[i];
        if (i > 0) out += verdict::Words(", ");
        out += S(reading.quantity) + verdict::Sign(" = ") + N(reading.meant) + U(reading.quantity);
    }
    out += verdict::Words(": ");
    for (std::size_t i = 0; i < task.readings.size(); ++i) {
        const FieldReading& reading = task.readings[i];
        if (i > 0) out += verdict::Words("; ");
        out += W("в поле ") + S(reading.quantity) + W(" записано «");
        out += verdict::AsWritten(detail::QuotedText(reading.text));
        out += W("», а калькулятор прочитал ") + N(reading.read) + U(reading.quantity);
    }
    out += verdict::Words(".");
    return out;
}

std::string VerdictText(const AnswerTask& task, const Diagnosis& d) { return PlainVerdict(VerdictOf(task, d)); }

VerdictDocument CheckVerdict(const AnswerTask& task, std::string_view pupilText) {
    const Solved solved = Solve(task);
    // Solving comes before reading the text, so a task without an answer is reported as such even
    // when the pupil's entry is empty or unreadable. The 0 is a filler that DiagnoseSolved does
    // not use here.
    if (!solved.answer) return VerdictOf(task, DiagnoseSolved(task, solved, 0));
    const PupilAnswer read = ReadPupilAnswer(pupilText, task.unknown);
    if (read.status != PupilAnswer::Status::Number) return AnswerReadingVerdict(pupilText, read, task.unknown);
    Diagnosis d = DiagnoseSolved(task, solved, read.value);
    // DiagnoseSolved sees only the number, so the typed form is attached afterwards, in time for
    // the wording of a mistake. A diagnosis made through Diagnose does not have it set.
    d.typed = read.typed;
    return VerdictOf(task, d);
}

std::string CheckAnswer(const AnswerTask& task, std::string_view pupilText) {
    return PlainVerdict(CheckVerdict(task, pupilText));
}

}  // namespace kalorin
