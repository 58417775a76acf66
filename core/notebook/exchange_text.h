// The words of a heat exchange: the result field's text and the worked
// solution in the notebook layout of the calculators, for what the balance
// (heat_exchange.h) returns. The physics lives there; this file writes it.
//
// Water, 0,2 kg at 100 °С poured into 0,8 kg at 25 °С:
//
//   result: "40 °С" (a rounded one after «≈», as the answer line writes it:
//   "≈ 37,6 °С")
//   Дано:
//   m₁ = 0,2 кг
//   t₁ = 100 °С
//   m₂ = 0,8 кг
//   t₂ = 25 °С
//   Дано из таблиц: c₁ = 4200 Дж/(кг·°С) (вода); c₂ = 4200 Дж/(кг·°С) (вода)
//   Найти: θ
//
//   Решение:
//   Уравнение теплового баланса: Q₁ + Q₂ = 0 (Qотд = Qпол)
//   Q₁ = c₁·m₁·(θ − t₁), Q₂ = c₂·m₂·(θ − t₂)
//   θ = (c₁·m₁·t₁ + c₂·m₂·t₂) / (c₁·m₁ + c₂·m₂) = (4200 · 0,2 · 100 + 4200 · 0,8 · 25) / (4200 · 0,2 + 4200 · 0,8) = 40 °С
//   Проверка:
//   Q₁ = 4200 · 0,2 · (40 − 100) = −50 400 Дж (вода остывает)
//   Q₂ = 4200 · 0,8 · (40 − 25) = 50 400 Дж (вода нагревается)
//   Q₁ + Q₂ = −50 400 + 50 400 = 0
//
//   Ответ: θ = 40 °С.
//
// Where a body changes state, its stages are written with the staged
// sections' stage writer (stage_words.h): the same «Дано из таблиц» order,
// the same letters and numbers for a stage; and where the change stops part
// way, the reasoning that finds it: the heat the other bodies give on their
// way to the transition temperature against the heat the whole change
// needs. Where θ at a transition temperature leaves the unknown in a range,
// its other end (or, where only part of a change balances, the bound) is
// derived as the answer is: the change at θ carried through, the heats
// there, the value they give. 50 g of ice at −10 °С, 0,2 kg of water, θ =
// 0 °С, the water's t sought: after «t₂ = … = 1,25 °С»
//
//   Пусть при θ = 0 °С лёд растает весь:
//   Q₁′ = cльда·m₁·(tпл − t₁) + λ·m₁ = 2100 · 0,05 · (0 − (−10)) + 3,4·10⁵ · 0,05 = 18 050 Дж (нагревание льда, плавление льда)
//   Q₂′ = −Q₁′ = −18 050 Дж
//   t₂ = θ − Q₂′ / (cводы·m₂) = 0 − (−18 050) / (4200 · 0,2) ≈ 21,5 °С
//   Любое t₂ от 1,25 до 21,5 °С даёт ту же θ = 0 °С, но при t₂ больше 1,25 °С часть льда растает при θ. …
//
// Every sum written (a body's heat, Q′, the balance, the masses of a change
// stopped part way) is the balance's own (ExchangeSums, PartSplit): the
// words add nothing up. Data that cannot balance are said in words, never as a number.
// Numbers are in the school's notation: the data and the tables' values in
// full, a value the balance computed (θ, a heat over θ, Q′) to 6 significant
// digits, the answer to 3, each after «≈» where its digits round it
// (solution_document.h): «Q′ ≈ 446 951 Дж». Nothing here raises.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/notebook/solution_document.h"
#include "core/notebook/typed_units.h"
#include "core/physics/heat_exchange.h"

namespace kalorin {

// What the window seeks: the model's unknown and, for a body's m, t or c,
// the window's row of that body (0 to 3).
struct ExchangeChoice {
    ExchangeUnknown unknown = ExchangeUnknown::FinalTemperature;
    int body = 0;
    friend bool operator==(const ExchangeChoice&, const ExchangeChoice&) = default;
};

// One value read from a field, for «Дано».
struct GivenValue {
    std::string symbol;   // "m₁", "t₂", "θ", "mт", "P", "τ", "η"
    std::string text;     // the field's text as typed, blanks trimmed
    double written = 0;   // the number as typed, in the unit typed
    double value = 0;     // in the program's unit (η a fraction)
    std::optional<TypedUnit> unit;  // the unit typed, when not the program's
    bool fraction = false;  // η written as a fraction ("0,4")
    bool empty = false;     // η left empty: 100 %
};

// A task of the window: the model's data, the window's number of each body
// (1 to 4), and the given values in the order of «Дано».
struct ExchangeTask {
    Exchange exchange;
    std::vector<int> numbers;
    std::vector<GivenValue> given;
    ExchangeChoice unknown;
};

// The symbol of the unknown: "θ", "m₂", "t₁", "c₃", "mт", "τ", "P", "η";
// and as the document's term: {"m", "2"}, {"m", "т"}.
std::string ExchangeSymbol(const ExchangeChoice& choice);
doc::Term ExchangeSymbolTerm(const ExchangeChoice& choice);

// The unknown's value in the unit the window shows it in (η in per cent),
// and that unit: "°С", "кг", "Дж/(кг·°С)", "с", "Вт", "%".
double ShownValue(ExchangeUnknown unknown, double value);
std::string_view ShownUnit(ExchangeUnknown unknown);

// The result field's text: «40 °С», «≈ 0,0476 кг», «≈ 33,8 %»; «не больше
// 0,202 кг» where only part of a change at θ balances; where a
// body stops part way through a change of state, the temperature and the
// masses: «0 °С: льда ≈ 8,36 − 3,45 = 4,91 кг, воды ≈ 6,55 кг». Empty when
// the data do not balance.
std::string ExchangeResultText(const ExchangeTask& task, const ExchangeSolution& solution);

// Why the data give no answer, in the window's words; empty when they do.
std::string ExchangeProblemText(const ExchangeTask& task, const ExchangeSolution& solution);

// The worked solution as a document (solution_document.h), with every
// body's stages; and as plain text, lines ending in "\n". The line that finds
// the unknown decides the answer.
SolutionDocument ExchangeDocument(const ExchangeTask& task, const ExchangeSolution& solution);
std::string ExchangeSolutionText(const ExchangeTask& task, const ExchangeSolution& solution);

// What the answer check quotes (exchange_check.h): the step that finds the
// unknown, without its result: «θ = (4200 · 0,2 · 100 + 4200 · 0,8 · 25) /
// (4200 · 0,2 + 4200 · 0,8)».
std::string ExchangeRightStep(const ExchangeTask& task, const ExchangeSolution& solution);

// «вода», «лёд», «тело 2» (a body whose c is sought): the body in its state
// at the start.
std::string ExchangeBodyName(const ExchangeTask& task, std::size_t body);

// «плавление», «плавление и парообразование»: the changes of state on the
// bodies' way to θ.
std::string ExchangeChangesNamed(const ExchangeSolution& solution);

// «лёд растает весь», «вода замёрзнет вся», for the first change that stops
// part way; empty without one.
std::string ExchangeWholeChangeWords(const ExchangeTask& task, const ExchangeSolution& solution);

}  // namespace kalorin
