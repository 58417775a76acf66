#include "core/check/exchange_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/check/answer_check.h"
#include "core/check/pupil_answer.h"
#include "core/notebook/quoted_text.h"
#include "core/notebook/range_words.h"

namespace kalorin {

namespace {

// The kind of unit an answer may be written in. ReadAnswerText refuses a unit of another kind, so
// a new unknown needs its case here.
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
    // Reached only for a value outside the enum; it gives the function a result on every path.
    return UnitKind::Temperature;
}

// The pupil's answer in the program's unit, or the verdict that says why it
// is not read.
struct ReadAnswer {
    std::optional<double> value;
    VerdictDocument problem = {};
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
    const UnitKind sought = KindSought(choice.unknown);
    // The example is one of the unknown's own quantity, as the window's
    // fields show it.
    const auto notUnderstood = [&] {
        return NotUnderstoodVerdict(text, VerdictDocument(WrittenExample(sought)));
    };
    const std::optional<WrittenNumber> written = ReadWrittenNumber(rest);
    if (!written) return {std::nullopt, notUnderstood()};
    if (!written->unit) {
        if (sought == UnitKind::Share && std::fabs(written->number) > 1) {
            return {ToProgramUnit({written->number, TypedUnit::Percent}), {}};
        }
        return {written->number, {}};
    }
    if (KindOf(*written->unit) != sought) {
        VerdictDocument problem;
        problem += verdict::Words("В ответе «");
        problem += verdict::AsWritten(detail::QuotedText(text));
        problem += verdict::Words("» стоит " + std::string(UnitKindWords(KindOf(*written->unit))) + ", а ищется ");
        problem += verdict::SymbolWritten(ExchangeSymbol(choice));
        problem += verdict::Words(": напишите ответ в");
        problem += verdict::Unit(ShownUnit(choice.unknown));
        problem += verdict::Words(".");
        return {std::nullopt, std::move(problem)};
    }
    const double value = ToProgramUnit({written->number, *written->unit});
    if (!std::isfinite(value)) return {std::nullopt, notUnderstood()};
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

namespace {

// A verdict of one text as it was written: the window's message, a
// range's words.
VerdictDocument AsWritten(const char* lead, std::string_view text, const char* end) {
    VerdictDocument verdict;
    if (*lead) verdict += verdict::Words(lead);
    verdict += verdict::AsWritten(std::string(text));
    if (*end) verdict += verdict::Words(end);
    return verdict;
}

}  // namespace

ExchangeVerdictDocument ExchangeVerdictOf(const ExchangePress& press, std::string_view answer) {
    if (!press.read) return {press.messageDocument, false};
    const ExchangeSolution& s = press.solution;
    if (s.outcome != Balance::Balanced && s.outcome != Balance::Undetermined) {
        // One message, never doubled: the window's own may already say so.
        const bool said = press.message.starts_with("С такими данными");
        return {AsWritten(said ? "" : "С такими данными задача не решается: ", press.message, ""), true};
    }
    ReadAnswer read = ReadAnswerText(answer, press.task.unknown);
    if (!read.value) return {std::move(read.problem), true};
    const double p = *read.value;
    // Where θ at a transition temperature leaves a range, the one answer is
    // the solution's (the bound, where only part of a change balances); a
    // value elsewhere in the range is told why it is not.
    // The range's other end counts as printed (≈ 21,5 °С for 21,488 °С); a
    // temperature may be 0 or below, a mass or a source's value may not.
    const double otherEnd[] = {s.otherEnd.value_or(s.value)};
    const bool atOtherEnd = s.otherEnd && Judge(p, otherEnd, {}, ToleranceOf(press)).right;
    const bool possible = p > 0 || press.task.exchange.unknown == ExchangeUnknown::BodyTemperature;
    const bool inRange = s.range && possible && ((p >= s.range->from && p <= s.range->to) || atOtherEnd);
    const double right[] = {s.value};
    const bool undetermined = s.outcome == Balance::Undetermined;
    const Judgement judged =
        Judge(p, right, undetermined ? std::vector<MistakeAnswer>{} : ExchangeMistakeAnswers(press), ToleranceOf(press));
    if (judged.right) {
        VerdictDocument verdict;
        verdict += verdict::Words("Верно.");
        return {std::move(verdict), true};
    }
    if (inRange) {
        if (const std::string beyond = BeyondTheAnswer(press.task, s, atOtherEnd); !beyond.empty()) {
            return {AsWritten("Неверно: ", beyond, "."), true};
        }
    }
    if (undetermined || !judged.mistake) return {WrongVerdict(std::nullopt, nullptr), true};
    const auto step = press.document.rightStep ? Quote(*press.document.rightStep) : nullptr;
    return {WrongVerdict(MistakeWords(press, *judged.mistake), step), true};
}

ExchangeVerdict CheckExchangeAnswer(const ExchangePress& press, std::string_view answer) {
    const ExchangeVerdictDocument verdict = ExchangeVerdictOf(press, answer);
    return {PlainVerdict(verdict.verdict), verdict.solvable};
}

ExchangeVerdictDocument CheckTypedExchangeAnswer(const ExchangeTexts& texts, std::string_view answer) {
    return ExchangeVerdictOf(PressExchange(texts, PlainSolution::Left), answer);
}

}  // namespace kalorin
