#include "core/check/calculator_press.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/check/solved_texts.h"
#include "core/notebook/spoken_render.h"
#include "core/number/faults.h"
#include "core/number/number_text.h"
#include "core/physics/formula_solvers.h"
#include "core/physics/substances.h"

namespace kalorin {

namespace {

// One calculator window: what it reads, in order, how it writes its result,
// and whether c comes from its list.
struct Calculator {
    Quantity unknown;
    std::array<Quantity, 4> reads;
    std::size_t readCount;
    int width;
    int decimals;
    bool list;
};

// By Quantity: Q, m, t1, t2, c.
constexpr std::array<Calculator, 5> kCalculators{{
    {Quantity::Q, {Quantity::m, Quantity::t1, Quantity::t2}, 3, 17, 6, true},
    {Quantity::m, {Quantity::t1, Quantity::Q, Quantity::t2}, 3, 17, 6, true},
    {Quantity::t1, {Quantity::m, Quantity::Q, Quantity::t2}, 3, 17, 2, true},
    {Quantity::t2, {Quantity::m, Quantity::Q, Quantity::t1}, 3, 17, 2, true},
    {Quantity::c, {Quantity::Q, Quantity::m, Quantity::t1, Quantity::t2}, 4, 9, 2, false},
}};

static_assert([] {
    for (std::size_t i = 0; i < kCalculators.size(); ++i) {
        if (static_cast<std::size_t>(kCalculators[i].unknown) != i) return false;
    }
    return true;
}(), "the calculators stand in the order of Quantity");

const Calculator& CalculatorOf(Quantity unknown) { return kCalculators[static_cast<std::size_t>(unknown)]; }

const std::string& TextOf(const CalculatorTexts& texts, Quantity quantity) {
    switch (quantity) {
        case Quantity::Q: return texts.Q;
        case Quantity::m: return texts.m;
        case Quantity::t1: return texts.t1;
        case Quantity::t2: return texts.t2;
        case Quantity::c: break;
    }
    static const std::string kNone;
    return kNone;
}

// The window's fields, read in its order; EOverflow where a reading raises.
std::vector<GivenField> ReadFields(const Calculator& calculator, const CalculatorTexts& texts) {
    std::vector<GivenField> fields;
    fields.reserve(calculator.readCount);
    for (std::size_t i = 0; i < calculator.readCount; ++i) {
        const Quantity quantity = calculator.reads[i];
        const std::string& text = TextOf(texts, quantity);
        const NumberReading reading = ReadNumber(text);
        fields.push_back({quantity, text, reading.value, reading.position == 0});
    }
    return fields;
}

// The capacity the window solves with: its SelectedCapacity, where it has a
// list.
std::int32_t CapacityOf(const Calculator& calculator, const CalculatorTexts& texts) {
    return calculator.list ? texts.capacity : 0;
}

// The window's solver on the values read (faults.h).
double Solve(const Calculator& calculator, std::int32_t c, const std::vector<GivenField>& fields) {
    std::array<double, 5> v{};
    for (const GivenField& field : fields) v[static_cast<std::size_t>(field.quantity)] = field.value;
    const auto at = [&v](Quantity q) { return v[static_cast<std::size_t>(q)]; };
    switch (calculator.unknown) {
        case Quantity::Q: return SolveHeatQuantity(c, at(Quantity::m), at(Quantity::t1), at(Quantity::t2));
        case Quantity::m: return SolveMass(c, at(Quantity::Q), at(Quantity::t1), at(Quantity::t2));
        case Quantity::t1: return SolveInitialTemperature(c, at(Quantity::m), at(Quantity::Q), at(Quantity::t2));
        case Quantity::t2: return SolveFinalTemperature(c, at(Quantity::m), at(Quantity::Q), at(Quantity::t1));
        case Quantity::c: break;
    }
    return SolveSpecificHeat(at(Quantity::Q), at(Quantity::m), at(Quantity::t1), at(Quantity::t2));
}

// The row of Substances picked in the window's list; none before the first
// pick, or where the window has no list.
std::optional<int> PickedRow(const Calculator& calculator, const CalculatorTexts& texts) {
    if (!calculator.list || texts.row < 0 || texts.row >= static_cast<int>(Substances.size())) return std::nullopt;
    return texts.row;
}

}  // namespace

CalculatorPress PressCalculator(Quantity unknown, const CalculatorTexts& texts) {
    const Calculator& calculator = CalculatorOf(unknown);
    const std::int32_t c = CapacityOf(calculator, texts);
    CalculatorPress press{.unknown = unknown};
    std::vector<GivenField> fields;
    double result = 0;
    std::optional<int> suggestion;
    try {
        fields = ReadFields(calculator, texts);
        result = Solve(calculator, c, fields);
        // The search comes before anything is written: a fault leaves both
        // the result and the name as they were.
        if (unknown == Quantity::c) suggestion = SuggestSubstance(result);
    } catch (const EMathError&) {
        press.fault = std::current_exception();
        return press;
    }
    press.result = result;
    press.resultText = FormatFixed(result, calculator.width, calculator.decimals, calculator.width);
    press.suggestion = suggestion;
    if (suggestion) press.suggestionText = std::string(Substances[static_cast<std::size_t>(*suggestion)].Name);

    std::optional<PickedSubstance> pick;
    if (calculator.list) {
        const std::optional<int> row = PickedRow(calculator, texts);
        pick = PickedSubstance{.name = row ? Substances[static_cast<std::size_t>(*row)].Name : std::string_view(),
                               .capacity = c,
                               .shown = texts.shown};
    }
    const Press worked{.unknown = unknown,
                       .fields = std::move(fields),
                       .substance = std::move(pick),
                       .result = result,
                       .resultText = press.resultText,
                       .suggestion = suggestion};
    // The stages solved once, the document written from them, and the texts
    // shown at once rendered from it.
    const std::optional<StagedSolution> stages = PressStages(worked);
    press.document = WorkedSolutionDocument(worked, stages);
    press.solution = PlainText(press.document);
    press.spoken = SpokenAnswer(press.document);
    return press;
}

AnswerTask CalculatorTask(Quantity unknown, const CalculatorTexts& texts) {
    const Calculator& calculator = CalculatorOf(unknown);
    return TaskOf(unknown, ReadFields(calculator, texts), CapacityOf(calculator, texts), PickedRow(calculator, texts));
}

}  // namespace kalorin
