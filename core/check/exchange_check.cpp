#include "core/check/exchange_check.h"

#include <cmath>
#include <optional>

#include "core/check/answer_check.h"
#include "core/check/pupil_answer.h"
#include "core/notebook/quoted_text.h"
#include "core/physics/phase_stages.h"

namespace kalorin {

namespace {

UnitKind KindSought(ExchangeUnknown unknown) {
    switch (unknown) {
        case ExchangeUnknown::FinalTemperature:
        case ExchangeUnknown::BodyTemperature: return UnitKind::Temperature;
        case ExchangeUnknown::BodyMass:
        case ExchangeUnknown::FuelMass: return UnitKind::Mass;
        case ExchangeUnknown::BodyCapacity: return UnitKind::SpecificHeat;
        case ExchangeUnknown::HeaterTime: return UnitKind::Time;
        case ExchangeUnknown::HeaterPower: return UnitKind::Power;
        case ExchangeUnknown::Efficiency: return UnitKind::Share;
    }
    return UnitKind::Temperature;
}

// The pupil's answer in the program's unit, or the text that says why it
// is not read.
struct ReadAnswer {
    std::optional<double> value;
    std::string problem;
};

ReadAnswer ReadAnswerText(std::string_view text, const ExchangeChoice& choice) {
    std::string_view rest = text;
    while (rest.starts_with(" ")) rest.remove_prefix(1);
    // «θ =», «m₂ ≈» before the number.
    const std::string symbol = ExchangeSymbol(choice);
    if (rest.starts_with(symbol)) {
        std::string_view after = rest.substr(symbol.size());
        while (after.starts_with(" ")) after.remove_prefix(1);
        for (const std::string_view sign : {std::string_view("="), std::string_view("≈")}) {
            if (after.starts_with(sign)) rest = after.substr(sign.size());
        }
    }
    const std::optional<WrittenNumber> written = ReadWrittenNumber(rest);
    if (!written) return {std::nullopt, NotUnderstoodText(text)};
    const UnitKind sought = KindSought(choice.unknown);
    if (!written->unit) {
        if (sought == UnitKind::Share && std::fabs(written->number) > 1) {
            return {ToProgramUnit({written->number, TypedUnit::Percent}), {}};
        }
        return {written->number, {}};
    }
    if (KindOf(*written->unit) != sought) {
        return {std::nullopt, "В ответе «" + detail::QuotedText(text) + "» стоит " +
                                  std::string(UnitKindWords(KindOf(*written->unit))) + ", а ищется " +
                                  ExchangeSymbol(choice) + ": напишите ответ в " +
                                  std::string(ShownUnit(choice.unknown)) + "."};
    }
    const double value = ToProgramUnit({written->number, *written->unit});
    if (!std::isfinite(value)) return {std::nullopt, NotUnderstoodText(text)};
    return {value, {}};
}

bool IsTemperature(ExchangeUnknown unknown) {
    return unknown == ExchangeUnknown::FinalTemperature || unknown == ExchangeUnknown::BodyTemperature;
}

// Within 1 %; a temperature also within 0,05 °С.
bool Close(double pupil, double reference, ExchangeUnknown unknown) {
    if (WithinOnePercent(pupil, reference)) return true;
    return IsTemperature(unknown) && std::isfinite(pupil) && std::isfinite(reference) &&
           std::fabs(pupil - reference) <= 0.05;
}

bool IsChange(StageKind kind) { return kind != StageKind::Heating && kind != StageKind::Cooling; }

// θ where the last stage of every body but `dropped`'s runs to θ and
// `dropped`'s last stage is left out (the melted ice's water not heated).
std::optional<double> WithoutLastStage(const ExchangeSolution& s, std::size_t dropped) {
    double fixed = 0;
    double slope = 0;
    double start = 0;
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        const std::vector<Stage>& stages = s.bodies[i].stages;
        for (std::size_t k = 0; k < stages.size(); ++k) {
            const Stage& stage = stages[k];
            const bool last = k + 1 == stages.size() && !IsChange(stage.kind);
            if (!last) {
                fixed += stage.heat;
            } else if (i != dropped) {
                slope += stage.tableValue * stage.mass;
                start += stage.tableValue * stage.mass * stage.from;
            }
        }
    }
    if (slope <= 0) return std::nullopt;
    return (s.sourceHeat - fixed + start) / slope;
}

// Σ c·m·t / Σ c·m over one-stage bodies, with body `flipped`'s sign turned.
std::optional<double> Averaged(const ExchangeTask& task, const ExchangeSolution& s, bool byMassOnly,
                               std::optional<std::size_t> flipped) {
    double top = byMassOnly ? 0 : s.sourceHeat;
    double bottom = 0;
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        const std::vector<Stage>& stages = s.bodies[i].stages;
        if (stages.size() > 1 || (stages.size() == 1 && IsChange(stages.front().kind))) return std::nullopt;
        const Body& body = task.exchange.bodies[i];
        const double c = byMassOnly ? 1 : (stages.empty() ? 0 : stages.front().tableValue);
        const double sign = flipped && *flipped == i ? -1 : 1;
        top += sign * c * body.mass * body.temperature;
        bottom += sign * c * body.mass;
    }
    if (bottom == 0) return std::nullopt;
    return top / bottom;
}

bool CapacitiesDiffer(const ExchangeSolution& s) {
    double first = -1;
    for (const HeatPath& path : s.bodies) {
        for (const Stage& stage : path.stages) {
            if (IsChange(stage.kind)) continue;
            if (first < 0) first = stage.tableValue;
            if (stage.tableValue != first) return true;
        }
    }
    return false;
}

// The model solved again on changed data; its value where it balances.
std::optional<double> SolvedAgain(const Exchange& exchange) {
    const ExchangeSolution s = SolveExchange(exchange);
    if (s.outcome != Balance::Balanced) return std::nullopt;
    return s.value;
}

void AddBodiesLeftOut(const ExchangePress& press, std::vector<ExchangeMistakeAnswer>& out) {
    const Exchange& x = press.task.exchange;
    const bool source = x.source.kind != SourceKind::None;
    if (x.bodies.size() < 2) return;
    const bool bodyUnknown = x.unknown == ExchangeUnknown::BodyMass || x.unknown == ExchangeUnknown::BodyTemperature ||
                             x.unknown == ExchangeUnknown::BodyCapacity;
    for (std::size_t j = 0; j < x.bodies.size(); ++j) {
        if (bodyUnknown && static_cast<std::size_t>(x.body) == j) continue;
        if (x.bodies.size() == 2 && !source) continue;
        Exchange without = x;
        without.bodies.erase(without.bodies.begin() + static_cast<std::ptrdiff_t>(j));
        if (bodyUnknown && static_cast<std::size_t>(x.body) > j) --without.body;
        if (const std::optional<double> value = SolvedAgain(without)) {
            out.push_back({ExchangeMistake::BodyLeftOut, *value, static_cast<int>(j)});
        }
    }
}

void AddGramsNotConverted(const ExchangePress& press, std::vector<ExchangeMistakeAnswer>& out) {
    Exchange raw = press.task.exchange;
    bool any = false;
    for (const GivenValue& given : press.task.given) {
        if (!given.unit || *given.unit != TypedUnit::Gram) continue;
        any = true;
        if (given.symbol == "mт") raw.source.fuelMass = given.written;
        for (std::size_t i = 0; i < raw.bodies.size(); ++i) {
            if (given.symbol == ExchangeSymbol({ExchangeUnknown::BodyMass, press.task.numbers[i] - 1})) {
                raw.bodies[i].mass = given.written;
            }
        }
    }
    if (!any) return;
    if (const std::optional<double> value = SolvedAgain(raw)) out.push_back({ExchangeMistake::GramsNotConverted, *value});
}

std::string MistakeWords(const ExchangePress& press, const ExchangeMistakeAnswer& m) {
    const ExchangeTask& task = press.task;
    const auto bodyName = [&task](int body) {
        return "тело " + std::to_string(task.numbers[static_cast<std::size_t>(body)]) + " (" +
               ExchangeBodyName(task, static_cast<std::size_t>(body)) + ")";
    };
    switch (m.mistake) {
        case ExchangeMistake::ChangeLeftOut:
            return "похоже, не учтено " + ExchangeChangesNamed(press.solution) +
                   ": формула θ = (c₁m₁t₁ + c₂m₂t₂)/(c₁m₁ + c₂m₂) годится, только пока ни одно тело не меняет "
                   "агрегатного состояния";
        case ExchangeMistake::ChangeTakenWhole:
            return "похоже, считалось, что " + ExchangeWholeChangeWords(task, press.solution) +
                   ", а теплоты на это не хватает: θ остаётся при температуре перехода";
        case ExchangeMistake::MeltwaterNotHeated:
            return "похоже, вода из растаявшего льда не нагрета от 0 °С до θ";
        case ExchangeMistake::BodyLeftOut: return "похоже, в балансе пропущено " + bodyName(m.body);
        case ExchangeMistake::MassAverage:
            return "похоже, температуры усреднены по массам, а у тел разные удельные теплоёмкости: в формулу "
                   "входят произведения c·m";
        case ExchangeMistake::EfficiencyInverted:
            return task.exchange.unknown == ExchangeUnknown::Efficiency
                       ? "похоже, поделено наоборот: КПД — это полезная теплота, делённая на затраченную"
                       : "похоже, КПД применён наоборот: телам идёт η·Q источника, а не Q/η";
        case ExchangeMistake::EfficiencyWhole: return "похоже, КПД взят целым числом: 40 % — это 0,4, а не 40";
        case ExchangeMistake::GramsNotConverted: return "похоже, граммы не переведены в килограммы";
        case ExchangeMistake::AnswerInGrams: return "похоже, ответ записан в граммах, а его просят в килограммах";
        case ExchangeMistake::FuelPower:
            return "похоже, удельная теплота сгорания взята с 10⁶ вместо 10⁷ (в таблице q дана в 10⁷ Дж/кг)";
        case ExchangeMistake::SignFlipped:
            return "похоже, у теплоты тела " + std::to_string(task.numbers[static_cast<std::size_t>(m.body)]) +
                   " перепутан знак: Q = c·m·(θ − t) — конечная температура минус начальная, для каждого тела";
    }
    return "";
}

}  // namespace

std::vector<ExchangeMistakeAnswer> ExchangeMistakeAnswers(const ExchangePress& press) {
    std::vector<ExchangeMistakeAnswer> out;
    if (!press.read || press.solution.outcome != Balance::Balanced) return out;
    const ExchangeTask& task = press.task;
    const ExchangeSolution& s = press.solution;
    const Exchange& x = task.exchange;
    const double a = s.value;
    const bool theta = x.unknown == ExchangeUnknown::FinalTemperature;
    if (theta && s.regime != Regime::NoChange) {
        if (const auto plain = PlainFormulaTemperature(task, s)) out.push_back({ExchangeMistake::ChangeLeftOut, *plain});
    }
    if (theta && s.regime == Regime::InPart) {
        if (const auto whole = WholeChangeTemperature(task, s)) out.push_back({ExchangeMistake::ChangeTakenWhole, *whole});
    }
    if (theta && s.regime == Regime::Whole) {
        for (std::size_t i = 0; i < s.bodies.size(); ++i) {
            const std::vector<Stage>& stages = s.bodies[i].stages;
            if (stages.size() >= 2 && stages[stages.size() - 2].kind == StageKind::Melting) {
                if (const auto value = WithoutLastStage(s, i)) out.push_back({ExchangeMistake::MeltwaterNotHeated, *value});
            }
        }
    }
    AddBodiesLeftOut(press, out);
    if (theta && x.source.kind == SourceKind::None && CapacitiesDiffer(s)) {
        if (const auto value = Averaged(task, s, true, std::nullopt)) out.push_back({ExchangeMistake::MassAverage, *value});
    }
    const double eta = x.source.efficiency;
    const bool sourceUnknown = x.unknown == ExchangeUnknown::FuelMass || x.unknown == ExchangeUnknown::HeaterTime ||
                               x.unknown == ExchangeUnknown::HeaterPower;
    if (sourceUnknown && eta < 1) {
        out.push_back({ExchangeMistake::EfficiencyInverted, a * eta * eta});
        out.push_back({ExchangeMistake::EfficiencyWhole, a / 100});
    }
    if (x.unknown == ExchangeUnknown::Efficiency && a > 0) out.push_back({ExchangeMistake::EfficiencyInverted, 1 / a});
    AddGramsNotConverted(press, out);
    if (x.unknown == ExchangeUnknown::BodyMass || x.unknown == ExchangeUnknown::FuelMass) {
        out.push_back({ExchangeMistake::AnswerInGrams, a * 1000});
    }
    if (x.source.kind == SourceKind::Fuel &&
        (x.unknown == ExchangeUnknown::FuelMass || x.unknown == ExchangeUnknown::Efficiency)) {
        out.push_back({ExchangeMistake::FuelPower, a * 10});
    }
    if (theta && x.source.kind == SourceKind::None) {
        for (std::size_t j = 0; j < x.bodies.size(); ++j) {
            if (const auto value = Averaged(task, s, false, j)) {
                out.push_back({ExchangeMistake::SignFlipped, *value, static_cast<int>(j)});
            }
        }
    }
    return out;
}

std::string ExchangeQuestionText(const ExchangeChoice& choice) {
    return "Найти: " + ExchangeSymbol(choice) + " (в " + std::string(ShownUnit(choice.unknown)) + ")";
}

ExchangeVerdict CheckExchangeAnswer(const ExchangePress& press, std::string_view answer) {
    if (!press.read) return {press.message, false};
    const ExchangeSolution& s = press.solution;
    const ExchangeUnknown unknown = press.task.exchange.unknown;
    if (s.outcome != Balance::Balanced && s.outcome != Balance::Undetermined) {
        return {"С такими данными задача не решается: " + press.message, true};
    }
    const ReadAnswer read = ReadAnswerText(answer, press.task.unknown);
    if (!read.value) return {read.problem, true};
    const double p = *read.value;
    const bool inRange = s.range && p >= s.range->from && p <= s.range->to;
    if (inRange && s.outcome == Balance::Undetermined) {
        return {"Верно: здесь подходит любое значение " + press.resultText + ".", true};
    }
    if (inRange) return {"Верно.", true};
    if (s.outcome == Balance::Balanced && Close(p, s.value, unknown)) return {"Верно.", true};
    const std::string step = " Верный шаг: " + RightStepText(press.document) + ".";
    // Of the mistakes that give the pupil's answer, the nearest (the first
    // of those at the same distance).
    std::optional<ExchangeMistakeAnswer> named;
    for (const ExchangeMistakeAnswer& mistake : ExchangeMistakeAnswers(press)) {
        if (Close(mistake.value, s.value, unknown)) continue;  // no mistake on these data
        if (!Close(p, mistake.value, unknown)) continue;
        if (!named || std::fabs(p - mistake.value) < std::fabs(p - named->value)) named = mistake;
    }
    if (named) return {"Неверно: " + MistakeWords(press, *named) + "." + step, true};
    return {"Неверно. Это не похоже ни на одну из типичных ошибок: сравните своё решение с решением программы.", true};
}

}  // namespace kalorin
