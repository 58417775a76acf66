// The words of a heat exchange whose θ, a transition temperature, leaves
// the unknown in a range (heat_exchange.h): what the change of state at θ
// does at the range's end the solution derives, for the worked solution
// and for the answer check's verdict on a value inside the range that is
// not the answer.
//
//   PartChanges(Boiling, «Вода»)    -> «часть воды выкипит»
//   PartChanges(Melting, «Свинец»)  -> «часть свинца расплавится»
//   BeyondTheAnswer(<2 kg of water from 15 °С to 100 °С, alcohol at 30 %,
//                    the fuel's mass sought>)
//       -> «так вода не только закипит, но и частично выкипит. Та же θ =
//          100 °С получается при любом mт от 0,0881 до 0,656 кг, но тела
//          только доходят до θ при наименьшем» (at 0,656 kg: «… но и
//          выкипит вся»)
//   BeyondTheAnswer(<50 g of ice at 0 °С, the water at 20 °С sought, θ = 0>)
//       -> «при таком m₂ лёд растает не весь. θ = 0 °С получается при любом
//          m₂ не больше 0,202 кг; ответ — наибольшее»
//   BeyondTheAnswer(<a solution without a range>) -> ""
//
// Nothing here raises.
#pragma once

#include <optional>
#include <string>

#include "core/notebook/exchange_text.h"
#include "core/notebook/stage_words.h"

namespace kalorin {

// «лёд растает весь», «вода замёрзнет вся», «олово расплавится всё»; with
// `whole` false «лёд растает не весь».
std::string ChangeWhole(StageKind kind, const stage_words::Words& words, bool whole = true);

// «часть воды выкипит», «часть льда растает».
std::string PartChanges(StageKind kind, const stage_words::Words& words);

// The change of state at θ that the range's end carries through: the first
// body whose path there ends with a change its own path lacks.
struct ChangeAtEnd {
    std::size_t body;
    Stage stage;
};
std::optional<ChangeAtEnd> ChangeAtRangeEnd(const ExchangeSolution& solution);

// Why a value inside the range is not the answer (`atOtherEnd`: the value
// is the range's other end, where the change is carried through); empty
// without a range.
std::string BeyondTheAnswer(const ExchangeTask& task, const ExchangeSolution& solution, bool atOtherEnd = false);

}  // namespace kalorin
