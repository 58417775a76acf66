/*
 * Words, in Russian, why a value of the unknown can give the same θ and still not be the answer.
 * ChangeAtRangeEnd finds the body whose last change of state sets the range's derived end apart
 * from the solution's own path; BeyondTheAnswer takes that body and stage and builds the sentence
 * through ChangeWhole or NotOnly. Both take the noun and «весь» from the state before the change,
 * so the two agree. Without such a change the result is an empty string.
 */
#include "core/notebook/range_words.h"

#include "core/notebook/worked_solution.h"

namespace kalorin {

using stage_words::Words;

namespace {

// The state a change leaves, and its verb in the future.
State Leaves(StageKind kind) {
    // Liquid is the start of both solidifying and boiling; a kind that is no change of state gets
    // it too.
    return kind == StageKind::Melting ? State::Solid : kind == StageKind::Condensing ? State::Gas : State::Liquid;
}
std::string Verb(StageKind kind, const Words& words) {
    switch (kind) {
        case StageKind::Melting: return words.Water() ? "растает" : "расплавится";
        case StageKind::Solidifying: return words.Water() ? "замёрзнет" : "отвердеет";
        case StageKind::Boiling: return "выкипит";
        case StageKind::Condensing: return "сконденсируется";
        default: return "";
    }
}

// «вода не только закипит, но и частично выкипит» (at the range's other
// end: «… но и выкипит вся»), «лёд не только дойдёт до 0 °С, но и
// частично растает».
std::string NotOnly(StageKind kind, double at, const Words& words, bool whole) {
    const State s = Leaves(kind);
    // Boiling names no temperature, so `at` is read only for the other kinds.
    const std::string first = kind == StageKind::Boiling ? " не только закипит"
                                                         : " не только дойдёт до " + stage_words::Number(at) + " °С";
    const std::string then = whole ? Verb(kind, words) + " " + words.WholeWord(s) : "частично " + Verb(kind, words);
    return words.Nominative(s) + first + ", но и " + then;
}

std::string Shown(const ExchangeTask& task, double value) {
    return SchoolNumberRounded(ShownValue(task.exchange.unknown, value), 3) + " " +
           std::string(ShownUnit(task.exchange.unknown));
}

}  // namespace

std::string ChangeWhole(StageKind kind, const Words& words, bool whole) {
    const State s = Leaves(kind);
    return words.Nominative(s) + " " + Verb(kind, words) + (whole ? " " : " не ") + words.WholeWord(s);
}

std::string PartChanges(StageKind kind, const Words& words) {
    return "часть " + words.Short(Leaves(kind)) + " " + Verb(kind, words);
}

std::optional<ChangeAtEnd> ChangeAtRangeEnd(const ExchangeSolution& solution) {
    // Both lists are read with one index below, so lists of different length give no change.
    if (solution.endBodies.size() != solution.bodies.size()) return std::nullopt;
    for (std::size_t i = 0; i < solution.bodies.size(); ++i) {
        const std::vector<Stage>& end = solution.endBodies[i].stages;
        const std::vector<Stage>& own = solution.bodies[i].stages;
        // θ is compared without a tolerance: the last stage has to stop at the very double stored
        // as the final temperature.
        if (end.empty() || !stage_words::IsChange(end.back().kind) || end.back().from != solution.finalTemperature) {
            continue;
        }
        // A change the body's own path already ends with does not tell the two ends apart; the
        // search goes on to the next body.
        if (!own.empty() && own.back().kind == end.back().kind) continue;
        return ChangeAtEnd{i, end.back()};
    }
    return std::nullopt;
}


std::string BeyondTheAnswer(const ExchangeTask& task, const ExchangeSolution& solution, bool atOtherEnd) {
    const std::optional<ChangeAtEnd> change = ChangeAtRangeEnd(solution);
    if (!solution.range || !change) return "";
    const Words words(task.exchange.bodies[change->body].row);
    const std::string sought = ExchangeSymbol(task.unknown);
    const std::string theta = "θ = " + stage_words::Number(solution.finalTemperature) + " °С";
    // Exact equality again: a value other than the lower bound itself is worded as the largest.
    const bool least = solution.value == solution.range->from;
    // Only one bound is named here, so neither otherEnd nor `atOtherEnd` is read.
    if (solution.outcome == Balance::Undetermined) {
        return "при таком " + sought + " " + ChangeWhole(change->stage.kind, words, false) + ". " + theta +
               " получается при любом " + sought + (least ? " не меньше " : " не больше ") + Shown(task, solution.value) +
               "; ответ — " + (least ? "наименьшее" : "наибольшее");
    }
    if (!solution.otherEnd) return "";
    // The answer may be either bound, so the two are ordered for «от … до …»; only the upper one
    // carries the unit.
    const double from = std::min(solution.value, *solution.otherEnd);
    const double to = std::max(solution.value, *solution.otherEnd);
    return "так " + NotOnly(change->stage.kind, solution.finalTemperature, words, atOtherEnd) + ". Та же " + theta +
           " получается при любом " + sought + " от " + SchoolNumberRounded(ShownValue(task.exchange.unknown, from), 3) +
           " до " + Shown(task, to) + ", но тела только доходят до θ при " + (least ? "наименьшем" : "наибольшем");
}

}  // namespace kalorin
