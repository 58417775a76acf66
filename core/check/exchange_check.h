// The answer check of the heat-exchange window, by the rules of the
// calculators' check (answer_check.h): the answer of the window's own
// solution is the right one; the pupil's answer is right within 1 % of it
// (a temperature also within 0,05 °С, so that 0 °С and 39,4 °С can be
// written as they are rounded); a wrong one is compared with the answers of
// the typical mistakes of heat balance, made on the same data, and the
// nearest within 1 % is named with a right step from the solution (the
// step without its result: the check never shows the answer).
//
// The answer is read as the window's fields read values (a unit of the
// unknown's quantity is converted; η as % or a fraction) after an optional
// «θ =» of the unknown's own symbol.
//
// The typical mistakes (of those that give the answer, the nearest is named;
// the first in this order among equals):
//   ChangeLeftOut        θ by the formula with the rows' own c, no change of
//                        state (8,36 kg of ice at 0 °С, 3,1 kg of water at
//                        90 °С: 38,3 °С instead of 0 °С)
//   ChangeTakenWhole     θ as though the change that stops part way were
//                        carried through (−34,7 °С)
//   MeltwaterNotHeated   the water of the melted ice not heated from 0 °С to θ
//   BodyLeftOut          one body left out of the balance (the vessel)
//   MassAverage          θ = Σ m·t / Σ m where the c differ
//   EfficiencyInverted   Q/η for Q·η (the fuel's mass, τ, P: a·η²; η: 1/a)
//   EfficiencyWhole      η taken as 40 for 0,4 (the fuel's mass, τ, P: a/100)
//   GramsNotConverted    a mass typed in grams taken as kilograms
//   AnswerInGrams        a mass found, written in grams (1000·a)
//   FuelPower            q with 10⁶ for 10⁷ (the fuel's mass, η: 10·a)
//   SignFlipped          one body's heat with its sign flipped (θ: the
//                        balance c₁m₁(θ − t₁) = c₂m₂(θ − t₂))
//
// Nothing here raises.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/check/exchange_press.h"

namespace kalorin {

enum class ExchangeMistake {
    ChangeLeftOut,
    ChangeTakenWhole,
    MeltwaterNotHeated,
    BodyLeftOut,
    MassAverage,
    EfficiencyInverted,
    EfficiencyWhole,
    GramsNotConverted,
    AnswerInGrams,
    FuelPower,
    SignFlipped,
};

// One typical mistake's answer, in the program's unit of the unknown (η a
// fraction).
struct ExchangeMistakeAnswer {
    ExchangeMistake mistake;
    double value;
    int body = -1;  // BodyLeftOut, SignFlipped: the body (in the task's order)
};

std::vector<ExchangeMistakeAnswer> ExchangeMistakeAnswers(const ExchangePress& press);

// «Найти: θ (в °С)», «Найти: m₂ (в кг)», «Найти: η (в %)».
std::string ExchangeQuestionText(const ExchangeChoice& choice);

struct ExchangeVerdict {
    std::string text;
    bool solvable = false;  // the fields have a worked solution to show
};

// The whole check of a typed answer against a press of the fields.
ExchangeVerdict CheckExchangeAnswer(const ExchangePress& press, std::string_view answer);

}  // namespace kalorin
