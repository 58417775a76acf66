#include "core/check/answer_check.h"

#include <algorithm>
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
    Unsolvable cause = Unsolvable::TooLarge;
    bool anyValueFits = false;
};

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
            if (task.t2 == task.t1) return Unsolvable::TemperaturesEqual;
            return task.c == 0 ? Unsolvable::CapacityZero : Unsolvable::DivisorVanishes;
        case Quantity::c:
            if (task.t2 == task.t1) return Unsolvable::TemperaturesEqual;
            return task.m == 0 ? Unsolvable::MassZero : Unsolvable::DivisorVanishes;
        case Quantity::t1:
        case Quantity::t2:
            if (task.c == 0) return Unsolvable::CapacityZero;
            return task.m == 0 ? Unsolvable::MassZero : Unsolvable::DivisorVanishes;
    }
    return Unsolvable::TooLarge;
}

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
        solved.cause = GivenFinite(task) ? ZeroDivisor(task) : Unsolvable::TooLarge;
    } catch (const EInvalidOp&) {
        // 0/0 on finite data; an infinity otherwise.
        if (GivenFinite(task)) {
            solved.cause = ZeroDivisor(task);
            solved.anyValueFits = solved.cause != Unsolvable::DivisorVanishes;
        }
    } catch (const EMathError&) {
        solved.cause = Unsolvable::TooLarge;
    }
    return solved;
}

// The window's formula, in plain arithmetic, on values of the caller's.
struct Values {
    double Q, m, t1, t2, c;
};

double Formula(Quantity unknown, const Values& v) {
    switch (unknown) {
        case Quantity::Q: return v.c * v.m * (v.t2 - v.t1);
        case Quantity::m: return v.Q / (v.c * (v.t2 - v.t1));
        case Quantity::c: return v.Q / (v.m * (v.t2 - v.t1));
        case Quantity::t1: return v.t2 - v.Q / (v.c * v.m);
        case Quantity::t2: return v.t1 + v.Q / (v.c * v.m);
    }
    return 0;
}

// Whether the staged answer, with its value, is the one expected.
bool StagedExpected(const AnswerTask& task) {
    return task.staged && std::isfinite(task.staged->value) &&
           task.staged->expected == StagedAnswer::Expected::StagedOnly;
}

Mistake SlipMistake(StagedAnswer::Slip::Kind kind) {
    using Kind = StagedAnswer::Slip::Kind;
    switch (kind) {
        case Kind::ChangeLeftOut: return Mistake::ChangeLeftOut;
        case Kind::StageLeftOut: return Mistake::StageLeftOut;
        case Kind::OtherStateCapacity: return Mistake::OtherStateCapacity;
        case Kind::ThousandTimesMore: return Mistake::ThousandTimesMore;
        case Kind::ThousandTimesLess: return Mistake::ThousandTimesLess;
    }
    return Mistake::ChangeLeftOut;
}

// The mistakes of the windows that seek Q, m or c.
void ProductMistakes(const AnswerTask& task, const Values& v, double answer, std::vector<MistakeAnswer>& out) {
    const Quantity u = task.unknown;
    const auto with = [&](auto change) {
        Values w = v;
        change(w);
        return Formula(u, w);
    };
    out.push_back({Mistake::SwappedTemperatures, with([](Values& w) { std::swap(w.t1, w.t2); })});
    out.push_back({Mistake::FinalTemperatureAlone, with([](Values& w) { w.t1 = 0; })});
    out.push_back({Mistake::InitialTemperatureAlone, with([](Values& w) {
                       w.t2 = w.t1;
                       w.t1 = 0;
                   })});
    out.push_back({Mistake::SumOfTemperatures, with([](Values& w) { w.t1 = -w.t1; })});
    if (StagedExpected(task)) return;  // the staged answer's own factors instead
    out.push_back({Mistake::ThousandTimesMore, answer * 1000});
    out.push_back({Mistake::ThousandTimesLess, answer / 1000});
}

// The mistakes of the windows that seek a temperature: t = base + sign·S.
void TemperatureMistakes(const AnswerTask& task, const Values& v, std::vector<MistakeAnswer>& out) {
    const bool initial = task.unknown == Quantity::t1;
    const double base = initial ? v.t2 : v.t1;
    const double sign = initial ? -1 : 1;
    const double S = v.Q / (v.c * v.m);
    out.push_back({Mistake::GivenTemperatureCopied, base, -1, initial ? Quantity::t2 : Quantity::t1});
    out.push_back({Mistake::SwappedTemperatures, base - sign * S});
    out.push_back({Mistake::ChangeAsTemperature, S});
    out.push_back({Mistake::SumOfTemperatures, S - base});
    if (StagedExpected(task)) return;
    out.push_back({Mistake::ThousandTimesMore, base + sign * S * 1000});
    out.push_back({Mistake::ThousandTimesLess, base + sign * S / 1000});
}

void OperationsSwapped(Quantity u, const Values& v, std::vector<MistakeAnswer>& out) {
    const double D = v.t2 - v.t1;
    const auto add = [&](double value) { out.push_back({Mistake::OperationsSwapped, value}); };
    switch (u) {
        case Quantity::Q:
            add(v.c * v.m / D), add(v.c * D / v.m), add(v.m * D / v.c);
            break;
        case Quantity::m:
        case Quantity::c: {
            const double k = u == Quantity::m ? v.c : v.m;  // the other factor of the divisor
            add(v.Q * k * D), add(v.Q * D / k), add(v.Q * k / D), add(k * D / v.Q);
            break;
        }
        case Quantity::t1:
        case Quantity::t2: {
            const bool initial = u == Quantity::t1;
            const double base = initial ? v.t2 : v.t1;
            const double sign = initial ? -1 : 1;
            for (const double S : {v.Q * v.c * v.m, v.Q * v.m / v.c, v.Q * v.c / v.m, v.c * v.m / v.Q}) {
                add(base + sign * S);
            }
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// The words

std::string Unit(Quantity q) { return std::string(QuantityUnit(q)); }
std::string Symbol(Quantity q) { return std::string(QuantitySymbol(q)); }

// The divisor of the window's formula.
std::string_view Divisor(Quantity unknown) {
    switch (unknown) {
        case Quantity::m: return "c·(t₂ − t₁)";
        case Quantity::c: return "m·(t₂ − t₁)";
        default: return "m·c";
    }
}

std::string UnsolvableText(const AnswerTask& task, const Diagnosis& d) {
    std::string why;
    switch (d.cause) {
        case Unsolvable::TemperaturesEqual: why = "t₂ = t₁"; break;
        case Unsolvable::CapacityZero: why = task.row ? "c = 0" : "c = 0 (вещество не выбрано)"; break;
        case Unsolvable::MassZero: why = "m = 0"; break;
        case Unsolvable::DivisorVanishes:
            why = std::string(Divisor(task.unknown)) + " так мало, что программа считает его нулём, а делить на ноль нельзя";
            break;
        case Unsolvable::TooLarge:
            why = "числа слишком велики: ответ выходит за пределы того, что программа может вычислить";
            break;
    }
    if (d.cause == Unsolvable::TemperaturesEqual || d.cause == Unsolvable::CapacityZero ||
        d.cause == Unsolvable::MassZero) {
        if (d.anyValueFits) {
            why = "Q = 0 и " + why + ", так что подходит любое значение " + Symbol(task.unknown);
        } else if (d.cause == Unsolvable::TemperaturesEqual) {
            why += ", а делить на t₂ − t₁ = 0 нельзя";
        } else {
            why += ", а делить на ноль нельзя";
        }
    }
    return "С такими данными задача не решается: " + why + ".";
}

std::string ThousandText(Quantity unknown, bool more) {
    switch (unknown) {
        case Quantity::Q:
            return more ? "похоже, масса взята в граммах, а её надо перевести в килограммы"
                        : "похоже, ответ записан в килоджоулях, а его просят в джоулях";
        case Quantity::m:
            return more ? "похоже, ответ записан в граммах, а его просят в килограммах"
                        : "похоже, Q взято в килоджоулях, а его надо перевести в джоули";
        case Quantity::c:
            return more ? "ответ в 1000 раз больше верного: похоже, граммы или килоджоули переведены не в ту сторону"
                        : "похоже, масса взята в граммах или Q — в килоджоулях, а их надо перевести в килограммы и "
                          "джоули";
        case Quantity::t1:
        case Quantity::t2:
            return more ? "изменение температуры вышло в 1000 раз больше: похоже, граммы или килоджоули переведены не "
                          "в ту сторону"
                        : "похоже, масса взята в граммах или Q — в килоджоулях, и изменение температуры вышло в 1000 "
                          "раз меньше";
    }
    return "";
}

std::string OperationsText(Quantity unknown) {
    std::string out = "похоже, перепутаны умножение и деление: в " + std::string(FormulaOf(unknown));
    if (unknown == Quantity::Q) return out + " все три множителя перемножаются";
    const std::string_view divisor = unknown == Quantity::m   ? "c и (t₂ − t₁)"
                                     : unknown == Quantity::c ? "m и (t₂ − t₁)"
                                                              : "m и c";
    return out + " Q делится на произведение " + std::string(divisor);
}

// SumOfTemperatures: in the t₁ window the answer with its sign turned; in
// the others the same number as a minus lost from a negative t₁.
std::string SumText(const AnswerTask& task) {
    switch (task.unknown) {
        case Quantity::t1: return "похоже, вычитание сделано наоборот: t₁ = t₂ − Q / (m·c), а не Q / (m·c) − t₂";
        case Quantity::t2: return "похоже, t₁ вычтена, а её надо прибавить: " + std::string(FormulaOf(Quantity::t2));
        default: break;
    }
    const std::string difference = "изменение температуры — это разность t₂ − t₁";
    if (task.t1 < 0) {
        return "похоже, потерян знак минус у t₁ = " + SchoolNumber(task.t1) + " " + Unit(Quantity::t1) +
               " или температуры сложены, а " + difference;
    }
    return "похоже, температуры сложены, а " + difference;
}

bool IsTemperature(Quantity q) { return q == Quantity::t1 || q == Quantity::t2; }

// An answer no body can have, whatever the tables lack: a temperature below
// −273,15 °С, a mass of zero or less.
bool ImpossibleAnswer(Quantity u, double p) {
    return (IsTemperature(u) && p < kAbsoluteZero) || (u == Quantity::m && p <= 0);
}

// The one sentence that explains a mistake.
std::string MistakeText(const AnswerTask& task, const MistakeAnswer& mistake, double pupil,
                        const std::optional<TypedValue>& typed) {
    const Quantity u = task.unknown;
    switch (mistake.mistake) {
        case Mistake::SwappedTemperatures:
            return "похоже, перепутаны t₁ и t₂: изменение температуры — это t₂ − t₁, конечная минус начальная";
        case Mistake::FinalTemperatureAlone: return "похоже, вместо изменения температуры t₂ − t₁ взята одна t₂";
        case Mistake::InitialTemperatureAlone: return "похоже, вместо изменения температуры t₂ − t₁ взята одна t₁";
        case Mistake::ChangeAsTemperature:
            return "похоже, в ответе изменение температуры Q / (m·c), а не сама " + Symbol(u);
        case Mistake::SumOfTemperatures: return SumText(task);
        case Mistake::ThousandTimesMore:
        case Mistake::ThousandTimesLess:
            if (typed) {
                // The pupil's own unit: the factor lies in its conversion.
                return "похоже, перепутаны единицы: " + SchoolNumber(typed->number) + " " +
                       std::string(UnitSymbol(typed->unit)) + " = " + SchoolNumber(pupil) + " " + Unit(u);
            }
            return ThousandText(u, mistake.mistake == Mistake::ThousandTimesMore);
        case Mistake::PhaseChangeLeftOut:
            if (task.staged->bound) {
                return "похоже, не учтено, что " + task.staged->whatHappens + ": так считает формула " +
                       std::string(FormulaOf(u)) + ", а по таблицам учебника " + task.staged->bound->statement;
            }
            return "похоже, не учтено, что " + task.staged->whatHappens + ": нужен ответ " + task.staged->takesIntoAccount;
        case Mistake::ChangeLeftOut:
        case Mistake::StageLeftOut:
        case Mistake::OtherStateCapacity:
            return "похоже, " + task.staged->slips[static_cast<std::size_t>(mistake.slip)].words;
        case Mistake::BeyondBound:
            if (ImpossibleAnswer(u, pupil)) {
                return IsTemperature(u) ? "температуры ниже −273,15 °С не бывает"
                                        : "масса не может быть нулевой или отрицательной";
            }
            return "по таблицам учебника " + task.staged->bound->statement + " (точнее посчитать нельзя: " +
                   task.staged->bound->why + ")";
        case Mistake::GivenTemperatureCopied: {
            const double value = mistake.given == Quantity::t1 ? task.t1 : task.t2;
            return "похоже, взята " + Symbol(mistake.given) + " = " + SchoolNumber(value) + " " + Unit(mistake.given) +
                   ", а не найдена " + Symbol(u);
        }
        case Mistake::PhaseChangeCounted:
            return "похоже, ответ дан " + task.staged->takesIntoAccount + ", а в этой задаче так считать не нужно";
        case Mistake::OtherRow:
            return "похоже, взята удельная теплоёмкость " + std::string(NameOf(mistake.row).genitive) + ", " +
                   SchoolNumber(Substances[static_cast<std::size_t>(mistake.row)].HeatCapacity) + ", а не " +
                   std::string(NameOf(*task.row).genitive) + ", " + SchoolNumber(task.c);
        case Mistake::OperationsSwapped: return OperationsText(u);
        case Mistake::AnswerSign:
            return pupil < 0 ? "похоже, в ответе лишний знак минус" : "похоже, в ответе потерян знак минус";
        case Mistake::GivenSign: {
            const double value = mistake.given == Quantity::t1 ? task.t1 : task.t2;
            return "похоже, потерян знак минус у " + Symbol(mistake.given) + " = " + SchoolNumber(value) + " " +
                   Unit(mistake.given);
        }
    }
    return "";
}

// The solution's substitution line for the task, without its result.
std::string RightStep(const AnswerTask& task) {
    std::array<double, 5> values{};
    values[static_cast<int>(Quantity::Q)] = task.Q;
    values[static_cast<int>(Quantity::m)] = task.m;
    values[static_cast<int>(Quantity::t1)] = task.t1;
    values[static_cast<int>(Quantity::t2)] = task.t2;
    values[static_cast<int>(Quantity::c)] = task.c;
    return SubstitutionText(task.unknown, values);
}

// Why the data cannot be, where the solution says so.
std::optional<Impossible> ImpossibleData(const AnswerTask& task, double a) {
    const Quantity u = task.unknown;
    if (task.staged && task.staged->impossible) return Impossible::BelowAbsoluteZero;
    for (const Quantity t : {Quantity::t1, Quantity::t2}) {
        if (t != u && (t == Quantity::t1 ? task.t1 : task.t2) < kAbsoluteZero) return Impossible::GivenBelowAbsoluteZero;
    }
    if (u != Quantity::m && task.m < 0) return Impossible::GivenNegativeMass;
    const bool stagedAnswer = task.staged && (std::isfinite(task.staged->value) || task.staged->bound);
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
    if (!std::isfinite(bound.value)) return true;
    if (near(p, bound.value)) return true;
    if (task.unknown == Quantity::Q && bound.value < 0 && (p > 0 || near(-p, bound.value))) p = -p;
    return bound.side == StagedAnswer::Bound::Side::AtLeast ? p >= bound.value : p <= bound.value;
}

Diagnosis DiagnoseSolved(const AnswerTask& task, const Solved& solved, double pupil) {
    Diagnosis d{};
    d.mark = Diagnosis::Mark::Unsolvable;
    d.cause = solved.cause;
    d.anyValueFits = solved.anyValueFits;
    if (!solved.answer) return d;
    const double a = *solved.answer;
    d.answer = a;
    d.pupil = pupil;
    if (const std::optional<Impossible> why = ImpossibleData(task, a)) {
        d.mark = Diagnosis::Mark::Impossible;
        d.why = *why;
        return d;
    }
    using Expected = StagedAnswer::Expected;
    const bool staged = task.staged && std::isfinite(task.staged->value);
    const bool bounded = task.staged && task.staged->bound && task.staged->expected != Expected::FormulaOnly;
    const Expected expected = staged ? task.staged->expected : Expected::FormulaOnly;
    const bool formulaRight = expected != Expected::StagedOnly && !bounded;
    const bool stagedRight = staged && expected != Expected::FormulaOnly;
    const double s = staged ? task.staged->value : a;
    // The solution's answer, for the tolerance of a temperature.
    const double solution = stagedRight ? s : bounded && std::isfinite(task.staged->bound->value) ? task.staged->bound->value : a;
    const double tolerance = IsTemperature(task.unknown) ? TemperatureTolerance(task, solution) : 0;
    const auto near = [&](double p, double reference) {
        if (!IsTemperature(task.unknown)) return WithinOnePercent(p, reference);
        return std::isfinite(p) && std::isfinite(reference) && std::fabs(p - reference) <= tolerance;
    };
    if (stagedRight && near(pupil, s)) {
        d.mark = Diagnosis::Mark::RightStaged;
        return d;
    }
    if (formulaRight && near(pupil, a)) {
        d.mark = staged && expected == Expected::Either ? Diagnosis::Mark::RightByFormula : Diagnosis::Mark::Right;
        return d;
    }
    // Heat given out: its modulus is right too.
    if (task.unknown == Quantity::Q && pupil > 0) {
        if (stagedRight && s < 0 && near(-pupil, s)) {
            d.mark = Diagnosis::Mark::RightStaged;
            d.heatGivenOut = true;
            return d;
        }
        if (formulaRight && a < 0 && near(-pupil, a)) {
            d.mark = staged && expected == Expected::Either ? Diagnosis::Mark::RightByFormula : Diagnosis::Mark::Right;
            d.heatGivenOut = true;
            return d;
        }
    }
    d.mark = Diagnosis::Mark::Wrong;
    if (bounded) {
        // The formula leaves out what the stages show; past that, the bound.
        if (near(pupil, a) || (task.unknown == Quantity::Q && a < 0 && near(-pupil, a))) {
            d.mistake = MistakeAnswer{Mistake::PhaseChangeLeftOut, a};
        } else if (WithinBound(task, *task.staged->bound, pupil, near)) {
            d.mark = Diagnosis::Mark::WithinBound;
        } else {
            d.mistake = MistakeAnswer{Mistake::BeyondBound, task.staged->bound->value};
        }
        return d;
    }
    const auto right = [&](double value) {
        return (formulaRight && (near(value, a) || (task.unknown == Quantity::Q && a < 0 && near(-value, a)))) ||
               (stagedRight && (near(value, s) || (task.unknown == Quantity::Q && s < 0 && near(-value, s))));
    };
    // Heat given out may be written without its minus: its mistakes too.
    const double p = task.unknown == Quantity::Q && pupil > 0 && solution < 0 ? -pupil : pupil;
    // Of the mistakes that match, the nearest to the pupil's answer; the
    // first of those at the same distance.
    for (const MistakeAnswer& mistake : MistakeAnswers(task, a)) {
        if (!near(p, mistake.value) || right(mistake.value)) continue;
        if (!d.mistake || std::fabs(p - mistake.value) < std::fabs(p - d.mistake->value)) d.mistake = mistake;
    }
    return d;
}

std::string ImpossibleText(Quantity u, Impossible why) {
    std::string reason;
    switch (why) {
        case Impossible::BelowAbsoluteZero:
            reason = "температура " + Symbol(u) + " выходит ниже −273,15 °С, а такой температуры не бывает";
            break;
        case Impossible::GivenBelowAbsoluteZero: reason = "температуры ниже −273,15 °С не бывает"; break;
        case Impossible::NegativeMass: reason = "масса выходит нулевой или отрицательной, а так не бывает"; break;
        case Impossible::NegativeCapacity:
            reason = "удельная теплоёмкость выходит нулевой или отрицательной, а так не бывает";
            break;
        case Impossible::GivenNegativeMass: reason = "масса не бывает отрицательной"; break;
    }
    return "Таких данных быть не может: " + reason + ". Верного ответа у этой задачи нет.";
}

// «тело отдаёт 420 000 Дж; по формуле Q = m·c·(t₂ − t₁) выходит −420 000 Дж:
// минус значит, что теплота отдана».
std::string GivenOutText(const AnswerTask& task, double q, bool staged) {
    const std::string where = staged ? std::string("в решении Q = ")
                                     : "по формуле " + std::string(FormulaOf(Quantity::Q)) + " выходит ";
    return "тело отдаёт " + SchoolNumber(-q) + " Дж; " + where + SchoolNumber(q) + " Дж: минус значит, что теплота отдана";
}

// The right step of a wrong answer: a step of the solution the check
// judges by.
std::string RightStepOf(const AnswerTask& task) {
    if (StagedExpected(task) && !task.staged->rightStep.empty()) return task.staged->rightStep;
    return RightStep(task);
}

std::string VerdictAlone(const AnswerTask& task, const Diagnosis& d) {
    switch (d.mark) {
        case Diagnosis::Mark::Right:
            if (d.heatGivenOut) return "Верно: " + GivenOutText(task, d.answer, false) + ".";
            return "Верно.";
        case Diagnosis::Mark::RightStaged:
            if (d.heatGivenOut) {
                return "Верно " + task.staged->takesIntoAccount + ": " + GivenOutText(task, task.staged->value, true) + ".";
            }
            return "Верно " + task.staged->takesIntoAccount + ".";
        case Diagnosis::Mark::RightByFormula: {
            // A staged mass or temperature as the solution rounds it.
            const double value = task.staged->value;
            const bool rounded = task.unknown != Quantity::Q && RoundToSignificant(value, 3) != value;
            const std::string number = task.unknown == Quantity::Q ? SchoolNumber(value) : SchoolNumberRounded(value, 3);
            return "Верно по формуле, но " + task.staged->whatHappens + ": " + task.staged->takesIntoAccount +
                   " ответ " + (rounded ? "≈ " : "") + number + " " + Unit(task.unknown) + ".";
        }
        case Diagnosis::Mark::Unsolvable: return UnsolvableText(task, d);
        case Diagnosis::Mark::Impossible: return ImpossibleText(task.unknown, d.why);
        case Diagnosis::Mark::WithinBound: {
            const StagedAnswer::Bound& bound = *task.staged->bound;
            if (!std::isfinite(bound.value)) return "Проверить ответ по таблицам учебника нельзя: " + bound.why + ".";
            return "Ответ не противоречит таблицам учебника: " + bound.statement + ". Но точно проверить его нельзя: " +
                   bound.why + ".";
        }
        case Diagnosis::Mark::Wrong: break;
    }
    if (!d.mistake) {
        return "Неверно. Это не похоже ни на одну из типичных ошибок: сравните своё решение с решением программы.";
    }
    std::string out = "Неверно: " + MistakeText(task, *d.mistake, d.pupil, d.typed) + ".";
    if (d.mistake->mistake != Mistake::PhaseChangeLeftOut && d.mistake->mistake != Mistake::BeyondBound) {
        out += " Верный шаг: " + RightStepOf(task) + ".";
    }
    return out;
}

}  // namespace

double TemperatureTolerance(const AnswerTask& task, double answer) {
    const double base = task.unknown == Quantity::t1 ? task.t2 : task.t1;
    const double change = std::fabs(answer - base);
    if (!std::isfinite(change)) return 0.5;
    // The answer as the solution rounds it, to three significant digits.
    const double rounding = answer != 0 ? 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(answer))) - 2) : 0;
    return std::max({0.01 * change, 0.5, rounding});
}

bool WithinOnePercent(double pupil, double reference) {
    if (!std::isfinite(pupil) || !std::isfinite(reference)) return false;
    if (reference == 0) return std::fabs(pupil) < 1e-9;
    return std::fabs(pupil - reference) <= 0.01 * std::fabs(reference);
}

std::vector<MistakeAnswer> MistakeAnswers(const AnswerTask& task, double answer) {
    const Quantity u = task.unknown;
    const Values v{task.Q, task.m, task.t1, task.t2, static_cast<double>(task.c)};
    std::vector<MistakeAnswer> out;
    out.reserve(48);
    const bool temperature = u == Quantity::t1 || u == Quantity::t2;
    if (temperature) {
        TemperatureMistakes(task, v, out);
    } else {
        ProductMistakes(task, v, answer, out);
    }
    if (task.staged) {
        if (task.staged->expected == StagedAnswer::Expected::StagedOnly) out.push_back({Mistake::PhaseChangeLeftOut, answer});
        if (StagedExpected(task)) {
            const std::vector<StagedAnswer::Slip>& slips = task.staged->slips;
            for (std::size_t i = 0; i < slips.size(); ++i) {
                out.push_back({SlipMistake(slips[i].kind), slips[i].value, -1, Quantity::t1, static_cast<int>(i)});
            }
        }
        if (task.staged->expected == StagedAnswer::Expected::FormulaOnly) {
            out.push_back({Mistake::PhaseChangeCounted, task.staged->value});
        }
    }
    if (u != Quantity::c && task.row && *task.row >= 0 && *task.row < static_cast<int>(Substances.size())) {
        for (int r = 0; r < static_cast<int>(Substances.size()); ++r) {
            if (r == *task.row) continue;
            Values w = v;
            w.c = Substances[static_cast<std::size_t>(r)].HeatCapacity;
            out.push_back({Mistake::OtherRow, Formula(u, w), r});
        }
    }
    OperationsSwapped(u, v, out);
    out.push_back({Mistake::AnswerSign, StagedExpected(task) ? -task.staged->value : -answer});
    for (const Quantity t : {Quantity::t1, Quantity::t2}) {
        if (t == u) continue;
        Values w = v;
        double& value = t == Quantity::t1 ? w.t1 : w.t2;
        if (!(value < 0)) continue;
        value = -value;
        out.push_back({Mistake::GivenSign, Formula(u, w), -1, t});
    }
    return out;
}

AnswerTask TaskOf(Quantity unknown, const std::vector<GivenField>& fields, std::int32_t c, std::optional<int> row) {
    AnswerTask task{.unknown = unknown, .c = c, .row = row};
    for (const GivenField& field : fields) {
        if (field.quantity == unknown) continue;
        double value = field.value;
        if (const std::optional<double> meant = MeantValue(field)) {
            task.readings.push_back({field.quantity, field.text, field.value, *meant});
            value = *meant;
        }
        switch (field.quantity) {
            case Quantity::Q: task.Q = value; break;
            case Quantity::m: task.m = value; break;
            case Quantity::t1: task.t1 = value; break;
            case Quantity::t2: task.t2 = value; break;
            case Quantity::c: break;
        }
    }
    if (task.row) task.staged = StagedAnswerOf(unknown, *task.row, task.Q, task.m, task.t1, task.t2);
    return task;
}

Diagnosis Diagnose(const AnswerTask& task, double pupil) { return DiagnoseSolved(task, Solve(task), pupil); }

std::string VerdictText(const AnswerTask& task, const Diagnosis& d) {
    std::string out = VerdictAlone(task, d);
    if (task.readings.empty() || d.mark == Diagnosis::Mark::Unsolvable) return out;
    // The values the check took, where the calculator read a field otherwise.
    std::string meant;
    std::string notes;
    for (const FieldReading& reading : task.readings) {
        const std::string unit = Unit(reading.quantity);
        meant += (meant.empty() ? "" : ", ") + Symbol(reading.quantity) + " = " + SchoolNumber(reading.meant) + " " + unit;
        notes += std::string(notes.empty() ? "" : "; ") + "в поле " + Symbol(reading.quantity) + " записано «" +
                 detail::QuotedText(reading.text) + "», а калькулятор прочитал " + SchoolNumber(reading.read) + " " + unit;
    }
    // A bare «Верно.» (no clause of its own after a colon) takes the values
    // in its sentence.
    const bool bare = (d.mark == Diagnosis::Mark::Right || d.mark == Diagnosis::Mark::RightStaged) && !d.heatGivenOut;
    if (bare) {
        return out.substr(0, out.size() - 1) + " для " + meant + ": " + notes + ".";
    }
    return out + " Ответ проверен для " + meant + ": " + notes + ".";
}

std::string CheckAnswer(const AnswerTask& task, std::string_view pupilText) {
    const Solved solved = Solve(task);
    if (!solved.answer) return VerdictText(task, DiagnoseSolved(task, solved, 0));
    const PupilAnswer read = ReadPupilAnswer(pupilText, task.unknown);
    if (read.status != PupilAnswer::Status::Number) return AnswerReadingText(pupilText, read, task.unknown);
    Diagnosis d = DiagnoseSolved(task, solved, read.value);
    d.typed = read.typed;
    return VerdictText(task, d);
}

}  // namespace kalorin
