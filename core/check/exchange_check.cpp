#include "core/check/exchange_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/check/answer_check.h"
#include "core/check/pupil_answer.h"
#include "core/notebook/quoted_text.h"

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

// The tolerance of the press's answer: a temperature's band from the
// greatest change of a body's temperature on its way to θ.
Tolerance ToleranceOf(const ExchangePress& press) {
    const Exchange& x = press.task.exchange;
    if (!IsTemperature(x.unknown)) return Tolerance::OnePercent();
    const double theta = press.solution.finalTemperature;
    double change = 0;
    for (std::size_t i = 0; i < x.bodies.size(); ++i) {
        const bool sought = x.unknown == ExchangeUnknown::BodyTemperature && static_cast<std::size_t>(x.body) == i;
        change = std::max(change, std::fabs(theta - (sought ? press.solution.value : x.bodies[i].temperature)));
    }
    return Tolerance::Degrees(DegreesBand(change, press.solution.value));
}

}  // namespace

std::vector<MistakeAnswer> ExchangeMistakeAnswers(const ExchangePress& press) { return MistakeAnswersOf(press); }

std::string ExchangeQuestionText(const ExchangeChoice& choice) {
    return "Найти: " + ExchangeSymbol(choice) + " (в " + std::string(ShownUnit(choice.unknown)) + ")";
}

ExchangeVerdict CheckExchangeAnswer(const ExchangePress& press, std::string_view answer) {
    if (!press.read) return {press.message, false};
    const ExchangeSolution& s = press.solution;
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
    if (s.outcome != Balance::Balanced) {
        return {WrongVerdict(std::nullopt, ""), true};
    }
    const double right[] = {s.value};
    const Judgement judged = Judge(p, right, ExchangeMistakeAnswers(press), ToleranceOf(press));
    if (judged.right) return {"Верно.", true};
    const std::optional<std::string> words =
        judged.mistake ? std::optional<std::string>(MistakeWords(press, *judged.mistake)) : std::nullopt;
    return {WrongVerdict(words, words ? RightStepText(press.document) : ""), true};
}

}  // namespace kalorin
