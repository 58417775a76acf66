// A press of the heat-exchange window, without the window: its fields' texts
// read as a pupil writes values, the balance solved (heat_exchange.h), and
// what the window then shows — the result field's text, or the message that
// says why there is no answer, and the worked solution (exchange_text.h).
//
// Every field reads what a pupil writes (ReadWrittenNumber, pupil_answer.h):
// a decimal comma or point, spaces between digit groups, a minus, a power of
// ten, and a unit of the field's quantity, converted as typed_units.h does:
//
//   m, mт   "0,2", "200 г", "0,5 т", "2·10⁻³ кг"     -> kg
//   t, θ    "100", "−10 °С", "373 К"                -> °С
//   P       "800", "2 кВт", "1,5·10³ Вт"            -> W
//   τ       "600", "10 мин", "0,5 ч", "30 с"         -> s
//   η       "40", "40 %", "0,4"                     -> 0,4: a number up to 1
//           without "%" is a fraction, a larger one per cent; empty: 100 %
//
// A body row whose list and fields are all empty is not part of the task.
// A field that cannot be read, a value the task needs left empty, a body
// without its substance, or a unit of another quantity gives a message in
// the window's words and nothing is solved:
//
//   «Не понял значение m₂: «abc». Напишите число, например 0,2 или 200 г.»
//   «Не указана масса m₂ тела 2.»
//   «В поле t₁ стоит единица массы («5 кг»), а там нужна температура: °С или К.»
//
// A body whose substance's state its temperature rules out is refused, not
// taken in another state:
//
//   «Лёд», t₁ = 20            -> «Тело 1: лёд при t₁ = 20 °С быть не может —
//                                при 0 °С лёд плавится. Выберите в списке
//                                «Вода» или исправьте t₁.»
//   «Водяной пар», t₂ = 50    -> «… при 100 °С водяной пар конденсируется.
//                                Выберите в списке «Вода» …»
//
// Nothing here raises.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notebook/exchange_text.h"
#include "core/notebook/verdict.h"
#include "core/physics/heat_exchange.h"

namespace kalorin {

// The rows of bodies the window has: one a body the exchange takes.
inline constexpr int kExchangeRows = kMostBodies;

// The rows of the window's substance lists: the 28 rows of Substances in
// their order, each in the state the phase table gives it («Лёд» is ice,
// «Вода» water, boiling water at 100 °С, «Свинец» solid lead), then each
// substance in a state next to its own that no row names, for a body at a
// transition temperature: «Водяной пар» (steam at 100 °С), «Жидкий
// алюминий», …, «Жидкий свинец» (at 327 °С), «Пар спирта» (at 78 °С).
struct ExchangeSubstance {
    int row;                     // the row of Substances
    std::optional<State> state;  // the state given; none: the row's own
    std::string name;            // as the list writes it
};
const std::vector<ExchangeSubstance>& ExchangeSubstances();

// A value of a quantity as a pupil writes it, for the messages that ask for
// one, as terms (verdict.h): «0,2 или 200 г» (a mass, said "0,2 или 200
// граммов"), «25 или −10 °С», «800 или 2 кВт», «600 или 10 мин», «40 % или
// 0,4», «460 или 4,6·10²» (a capacity).
verdict::Terms WrittenExample(UnitKind kind);

// What a body row holds.
struct ExchangeBodyTexts {
    int row = -1;           // the row of ExchangeSubstances picked; -1: none
    std::string substance;  // the text in the list's text part
    std::string mass;
    std::string temperature;
};

// What the window holds when it is pressed.
struct ExchangeTexts {
    std::array<ExchangeBodyTexts, kExchangeRows> bodies;
    SourceKind source = SourceKind::None;
    int fuel = -1;  // the row of Fuels picked; -1: none
    std::string fuelMass;
    std::string power;
    std::string time;
    std::string efficiency;
    std::string finalTemperature;
    ExchangeChoice unknown;
};

// The unknowns the window offers, in the order of its list «Найти», with
// their words: «θ — общая температура», «m₁ — масса тела 1», …
struct ExchangeChoiceItem {
    ExchangeChoice choice;
    std::string words;
};
const std::vector<ExchangeChoiceItem>& ExchangeChoices();

// The words of the source list, in the order of SourceKind: «нет»,
// «топливо», «нагреватель».
const std::array<std::string_view, 3>& SourceWords();

// A press read and solved.
struct ExchangePress {
    // Read: every field read, the balance solved. Otherwise `message` says
    // what is missing or not understood, and the rest is empty.
    bool read = false;
    ExchangeTask task;
    ExchangeSolution solution;
    std::string resultText;  // the result field's text («40 °С»); empty
                             // when the data do not balance
    std::string message;     // why there is no answer, plain; empty with one
    // The same message as terms (verdict.h): its symbols, numbers and units
    // each a term, so that it is said from them: «Не указана масса » [m₂]
    // « тела 2.» -> "Не указана масса эм два тела 2.". Where the balance
    // fails, the solution's words, kept as written.
    VerdictDocument messageDocument;
    SolutionDocument document;  // the worked solution; empty when not read
    std::string solutionText;   // the same, plain; empty when not read or
                                // when pressed for the check alone
};

// Whether a press writes the solution's plain text: the answer check
// judges by the document alone and leaves it unwritten.
enum class PlainSolution { Written, Left };

ExchangePress PressExchange(const ExchangeTexts& texts, PlainSolution plain = PlainSolution::Written);

// The reading alone: the task, or the message, plain and as terms.
// Exposed for the answer check.
struct ExchangeReading {
    std::optional<ExchangeTask> task;
    std::string message;
    VerdictDocument messageDocument;
};
ExchangeReading ReadExchange(const ExchangeTexts& texts);

}  // namespace kalorin
