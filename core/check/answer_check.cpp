#include "core/check/answer_check.h"

#include <cmath>
#include <utility>

#include "core/number/faults.h"
#include "core/physics/formula_solvers.h"
#include "core/physics/substances.h"
#include "core/check/pupil_answer.h"
#include "core/notebook/substance_names.h"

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
    out.push_back({Mistake::ThousandTimesMore, answer * 1000});
    out.push_back({Mistake::ThousandTimesLess, answer / 1000});
}

// The mistakes of the windows that seek a temperature: t = base + sign·S.
void TemperatureMistakes(const AnswerTask& task, const Values& v, std::vector<MistakeAnswer>& out) {
    const bool initial = task.unknown == Quantity::t1;
    const double base = initial ? v.t2 : v.t1;
    const double sign = initial ? -1 : 1;
    const double S = v.Q / (v.c * v.m);
    out.push_back({Mistake::SwappedTemperatures, base - sign * S});
    out.push_back({Mistake::ChangeAsTemperature, S});
    out.push_back({Mistake::SumOfTemperatures, S - base});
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

// The one sentence that explains a mistake.
std::string MistakeText(const AnswerTask& task, const MistakeAnswer& mistake, double pupil) {
    const Quantity u = task.unknown;
    switch (mistake.mistake) {
        case Mistake::SwappedTemperatures:
            return "похоже, перепутаны t₁ и t₂: изменение температуры — это t₂ − t₁, конечная минус начальная";
        case Mistake::FinalTemperatureAlone: return "похоже, вместо изменения температуры t₂ − t₁ взята одна t₂";
        case Mistake::InitialTemperatureAlone: return "похоже, вместо изменения температуры t₂ − t₁ взята одна t₁";
        case Mistake::ChangeAsTemperature:
            return "похоже, в ответе изменение температуры Q / (m·c), а не сама " + Symbol(u);
        case Mistake::SumOfTemperatures: return SumText(task);
        case Mistake::ThousandTimesMore: return ThousandText(u, true);
        case Mistake::ThousandTimesLess: return ThousandText(u, false);
        case Mistake::PhaseChangeLeftOut:
            return "похоже, не учтено, что " + task.staged->whatHappens + ": нужен ответ " + task.staged->takesIntoAccount;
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

Diagnosis DiagnoseSolved(const AnswerTask& task, const Solved& solved, double pupil) {
    Diagnosis d{};
    d.mark = Diagnosis::Mark::Unsolvable;
    d.cause = solved.cause;
    d.anyValueFits = solved.anyValueFits;
    if (!solved.answer) return d;
    const double a = *solved.answer;
    d.answer = a;
    d.pupil = pupil;
    using Expected = StagedAnswer::Expected;
    const bool staged = task.staged && std::isfinite(task.staged->value);
    const Expected expected = staged ? task.staged->expected : Expected::FormulaOnly;
    const bool formulaRight = expected != Expected::StagedOnly;
    const bool stagedRight = staged && expected != Expected::FormulaOnly;
    if (stagedRight && WithinOnePercent(pupil, task.staged->value)) {
        d.mark = Diagnosis::Mark::RightStaged;
        return d;
    }
    if (formulaRight && WithinOnePercent(pupil, a)) {
        d.mark = staged && expected == Expected::Either ? Diagnosis::Mark::RightByFormula : Diagnosis::Mark::Right;
        return d;
    }
    d.mark = Diagnosis::Mark::Wrong;
    const auto right = [&](double value) {
        return (formulaRight && WithinOnePercent(value, a)) || (stagedRight && WithinOnePercent(value, task.staged->value));
    };
    // The first mistake that matches; of the rows, which stand together, the
    // nearest to the pupil's answer.
    for (const MistakeAnswer& mistake : MistakeAnswers(task, a)) {
        if (!WithinOnePercent(pupil, mistake.value) || right(mistake.value)) continue;
        if (d.mistake) {
            if (mistake.mistake != Mistake::OtherRow) break;
            if (std::fabs(pupil - mistake.value) < std::fabs(pupil - d.mistake->value)) d.mistake = mistake;
            continue;
        }
        d.mistake = mistake;
        if (mistake.mistake != Mistake::OtherRow) break;
    }
    return d;
}

}  // namespace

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
    out.push_back({Mistake::AnswerSign, -answer});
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

Diagnosis Diagnose(const AnswerTask& task, double pupil) { return DiagnoseSolved(task, Solve(task), pupil); }

std::string VerdictText(const AnswerTask& task, const Diagnosis& d) {
    switch (d.mark) {
        case Diagnosis::Mark::Right: return "Верно.";
        case Diagnosis::Mark::RightStaged: return "Верно " + task.staged->takesIntoAccount + ".";
        case Diagnosis::Mark::RightByFormula:
            return "Верно по формуле, но " + task.staged->whatHappens + ": " + task.staged->takesIntoAccount +
                   " ответ " + SchoolNumber(task.staged->value) + " " + Unit(task.unknown) + ".";
        case Diagnosis::Mark::Unsolvable: return UnsolvableText(task, d);
        case Diagnosis::Mark::Wrong: break;
    }
    if (!d.mistake) {
        return "Неверно. Это не похоже ни на одну из типичных ошибок: сравните своё решение с решением программы.";
    }
    std::string out = "Неверно: " + MistakeText(task, *d.mistake, d.pupil) + ".";
    if (d.mistake->mistake != Mistake::PhaseChangeLeftOut) out += " Верный шаг: " + RightStep(task) + ".";
    return out;
}

std::string CheckAnswer(const AnswerTask& task, std::string_view pupilText) {
    const Solved solved = Solve(task);
    if (!solved.answer) return VerdictText(task, DiagnoseSolved(task, solved, 0));
    const PupilAnswer read = ReadPupilAnswer(pupilText, task.unknown);
    if (read.status != PupilAnswer::Status::Number) return AnswerReadingText(pupilText, read, task.unknown);
    return VerdictText(task, DiagnoseSolved(task, solved, read.value));
}

}  // namespace kalorin
