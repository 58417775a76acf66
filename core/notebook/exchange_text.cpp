/*
 * Turns a heat balance that has already been solved, or has failed, into the words a pupil reads:
 * a structured document, the short result of the field, the reason there is no answer, and the
 * deciding step. The outcome of the solution chooses the path; a balanced one then divides again
 * by the unknown and by whether a body changes its state. The functions at the end build a
 * SolutionWriter for a single call, and the writer assembles lines from the task, the solution and
 * the tables. Answers and heats are taken from the solution and not worked out again from the
 * printed, rounded operands.
 */
#include "core/notebook/exchange_text.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/notebook/range_words.h"
#include "core/notebook/stage_words.h"
#include "core/number/number_text.h"
#include "core/physics/fuels.h"
#include "core/physics/substances.h"
#include "core/physics/typical_mistakes.h"

namespace kalorin {

using namespace stage_words;

namespace {

// Shared by ShownUnit, ProgramUnitOf and the remark on the nearest substance, so that the three
// write the unit alike. It views a literal, so the views handed out stay valid for the whole run.
constexpr std::string_view kCapacityUnit = "Дж/(кг·°С)";

// A result as the field shows it: three significant digits.
std::string Rounded(double value) { return SchoolNumberRounded(value, 3); }

// Tells whether the unknown belongs to a body, so that the exchange's `body` index says whose m, t
// or c is sought. Callers ask this before they compare or convert that index; for θ and for a
// source's unknown it must not exclude a body.
bool IsBodyUnknown(ExchangeUnknown unknown) {
    return unknown == ExchangeUnknown::BodyMass || unknown == ExchangeUnknown::BodyTemperature ||
           unknown == ExchangeUnknown::BodyCapacity;
}

// «от 0 до 0,202 кг», «от 0,0494 кг»: the values that balance.
std::string RangeText(ExchangeUnknown unknown, const ExchangeSolution& solution) {
    const std::string unit(ShownUnit(unknown));
    // Without a range the answer stands for both ends, so the text still has two numbers: a value
    // of 2 kg reads «от 2 до 2 кг».
    const ValueRange range = solution.range.value_or(ValueRange{solution.value, solution.value});
    const std::string low = Rounded(ShownValue(unknown, range.from));
    // An infinite upper end has no digits to show, so only the lower one is written. The ends go
    // through ShownValue first: an efficiency of 0,4 is printed as 40 with its per cent sign.
    if (std::isinf(range.to)) return "от " + low + " " + unit;
    return "от " + low + " до " + Rounded(ShownValue(unknown, range.to)) + " " + unit;
}

// Where θ lies when a value the tables lack stops the balance: past a
// missing c strictly («выше 100»), at a missing λ or L perhaps on the
// transition itself, part of the body changed («не ниже 420»).
std::string BoundText(const ExchangeSolution& solution) {
    // A missing value other than a capacity is λ or L, and the balance then stops at the
    // transition itself, which θ may equal. Hence the two pairs of words chosen below.
    const bool atChange = solution.missing && solution.missing->value != TableValue::Capacity;
    const std::string side = solution.boundAbove ? (atChange ? "не ниже " : "выше ") : (atChange ? "не выше " : "ниже ");
    // The bound is read without a test: callers check that the solution has one before they come
    // here.
    return side + Number(*solution.bound);
}

// The part of the bodies that stopped part way through a change of state.
struct PartialBody {
    // The position in the exchange's list of bodies, not the number shown to the pupil.
    std::size_t body;
    PartialChange change;
};

// Writes one solution. It keeps references to the task and the solution and copies neither, so
// both must outlive it. No method changes anything, so a line may be built twice, and several are.
// Methods that index the solution's bodies need a path for every body of the task; Name, Legend
// and the given values do without, which lets a writer serve for a task with an empty solution.
class SolutionWriter {
public:
    SolutionWriter(const ExchangeTask& task, const ExchangeSolution& solution)
        : task_(task), x_(task.exchange), s_(solution) {}
    // A number the solution computed, to six significant digits; one of the
    // data, in full.
    static doc::Number Calc(double value) { return doc::Rounded(value, 6); }
    // For a value that closes a chain of equalities, after the relation sign; an operand inside a
    // formula uses Calc itself. Both keep six digits, so a heat reads the same where it is found
    // and where it is used.
    static doc::Term Computed(double value) { return doc::Num(doc::Result(Calc(value))); }

    // «θ», «m₂» …
    std::string Sought() const { return ExchangeSymbol(task_.unknown); }
    doc::Term SoughtTerm() const { return ExchangeSymbolTerm(task_.unknown); }

    // Positions and shown numbers may differ: with numbers {1, 3} the body at position 1 is
    // written «Q₃». Subscripts and names take the number from the task; the solution's vectors
    // take the position.
    std::string Index(std::size_t body) const { return std::to_string(task_.numbers[body]); }
    doc::Term Indexed(doc::Chars letter, std::size_t body) const { return doc::Sym(letter, Index(body)); }

    // «m₁ = 200 г = 0,2 кг», «t₁ = 100 °С», «η = 40 % = 0,4».
    static Terms GivenText(const GivenValue& given, doc::Chars unit) {
        const doc::Term symbol = Text(given.symbol);
        // η is held as a fraction of one but taught in per cent, so it is written in both forms.
        // What the pupil typed comes first: 0,4 gives «η = 0,4 = 40 %», 40 gives «η = 40 % = 0,4»,
        // and an empty field shows the assumed 100 %.
        if (given.symbol == "η") {
            if (given.empty) return symbol + Text(" = 100 % = 1 (не указан)");
            if (given.fraction) return symbol + Rel() + Full(given.value) + Rel() + Full(given.value * 100) + doc::Unit("%");
            return symbol + Rel() + Full(given.value * 100) + doc::Unit("%") + Rel() + Full(given.value);
        }
        // The value in the program's unit; an empty unit adds no unit term.
        const Terms own = unit.View().empty() ? Terms{Full(given.value)} : Full(given.value) + doc::Unit(unit);
        // No unit on the given value means there is no conversion to show, so the value stands
        // once. Otherwise the written number with its own unit comes first and the converted one
        // after it.
        if (!given.unit) return symbol + Rel() + own;
        return symbol + Rel() + Full(given.written) + doc::Unit(doc::Chars::Lasting(UnitSymbol(*given.unit))) + Rel() + own;
    }

    // Builds «Дано» in a fixed order: a line for each body, θ and the source's data, the table
    // values, and last the sought symbol. A symbol absent from the task's given values is passed
    // over, which is what keeps the unknown out of the data.
    doc::Section GivenSection() const {
        doc::Section out{.kind = doc::SectionKind::Given, .lines = {{LineKind::Heading, {doc::Head("Дано:")}}}};
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            Terms line{Text(Name(i) + ": ")};
            bool first = true;
            for (const auto& [letter, unit] : {std::pair{"m", "кг"}, std::pair{"t", "°С"}}) {
                // The lookup is by the written symbol, subscript included, so the text composed
                // here must match the spelling stored in the task exactly, «m₁» for instance. A
                // mismatch would drop the value silently.
                const GivenValue* given = Given(letter + Subscript(task_.numbers[i]));
                if (!given) continue;
                // The comma depends on what has been written and not on the letter: when m is
                // sought, t opens the line and needs no comma before it.
                if (!first) line += Text(", ");
                line += GivenText(*given, doc::Chars::Lasting(unit));
                first = false;
            }
            // The line is kept even when neither m nor t was found, so that each body is at least
            // named.
            out.lines.push_back({LineKind::Given, line});
        }
        for (const auto& [symbol, unit] : {std::pair{"θ", "°С"}, std::pair{"mт", "кг"}, std::pair{"P", "Вт"},
                                           std::pair{"τ", "с"}, std::pair{"η", ""}}) {
            const GivenValue* given = Given(symbol);
            if (!given) continue;
            Terms line = GivenText(*given, doc::Chars::Lasting(unit));
            // The fuel is named beside its mass. When that mass is the unknown this line does not
            // exist, and the name reaches the pupil with q in the table values.
            if (given->symbol == "mт") line += Text(" (" + FuelName() + ")");
            out.lines.push_back({LineKind::Given, line});
        }
        // The table line is left out when there is nothing to quote, instead of leaving an empty
        // line.
        const TableItems tables = Tables();
        if (!tables.Empty()) out.lines.push_back(tables.Line());
        out.lines.push_back({LineKind::Sought, {doc::Head("Найти:"), Text(" "), SoughtTerm()}});
        return out;
    }

    // «2,7·10⁷», as the table of fuels prints q.
    static doc::Term FuelHeat(double q) { return doc::Num(doc::TableHeat(q, 7)); }

    // Every value of the tables the solution uses, once: body by body, its
    // changes of state, then its capacities (the staged sections' order).
    TableItems Tables() const {
        TableItems items;
        // A solution that stopped early may lack a path for each body. Without paths there are no
        // stages to say which table values were used, and the branch below falls back to the
        // substance's single capacity.
        const bool paths = s_.bodies.size() == x_.bodies.size();
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            // The capacity being sought must not appear among the data.
            if (CapacitySought(i)) continue;
            const int row = x_.bodies[i].row;
            if (!paths) {
                const PhaseRow* phases = PhasesOf(row);
                const std::optional<State> state = StateOf(x_.bodies[i]);
                // The capacity in the substance table belongs to the state the phase row calls its
                // own. A body that starts in another state, or whose state cannot be told, gets no
                // value here, because that number would be the wrong one for it.
                const bool own = !phases || (state && *state == phases->own);
                // The row is tested on both sides before it indexes the table, since a task may
                // carry a row such as −1 that names no substance.
                if (own && row >= 0 && row < static_cast<int>(Substances.size())) {
                    items.AddCapacity(CapacitySymbol(i, std::nullopt),
                                      Substances[static_cast<std::size_t>(row)].HeatCapacity);
                }
                continue;
            }
            // The symbol is supplied by the same CapacitySymbol the formulas call, so a c listed
            // in «Дано» carries the very letters met later in the solution.
            items.AddBody(s_.bodies[i].stages, [&](State state) { return CapacitySymbol(i, state); });
        }
        // Finding a fuel by its index is not enough: q is quoted only when the source really burns
        // fuel, not when it is a heater or absent.
        if (const Fuel* fuel = FuelOf(x_.source.fuel); fuel && x_.source.kind == SourceKind::Fuel) {
            items.Add(doc::Sym("q") + Rel() + FuelHeat(fuel->HeatOfCombustion) + doc::Unit("Дж/кг") +
                      Text(" (" + FuelName() + ")"));
        }
        return items;
    }

    // «cводы», «cльда», «cсвинца»: the c of a body's substance in a state,
    // as the staged sections write it; «c₂» for a body whose c is sought.
    doc::Term CapacitySymbol(std::size_t body, std::optional<State> state) const {
        // A body without words is the one whose c is sought. Naming its substance would give the
        // answer away, so it gets a numbered «c₂».
        const std::optional<Words> words = WordsOf(body);
        if (!words) return Indexed("c", body);
        const PhaseRow* phases = PhasesOf(x_.bodies[body].row);
        // A caller that knows no state, such as the list of table values without paths or a body
        // already at θ, gets the state the table's own capacity belongs to.
        const State s = state.value_or(phases ? phases->own : State::Solid);
        // The call is qualified because the member of the same name hides the function. A
        // substance without a phase row is passed as Solid whatever the caller said, so calls from
        // different places ask for the same symbol.
        return stage_words::CapacitySymbol(*words, phases ? s : State::Solid);
    }

    // The terms of a body's heat: «cльда·m₁·(tпл − t₁)», «λ·m₁» and their
    // numbers, over its stages; per kilogram, without the mass.
    struct HeatTerms {
        // Letters and numbers grow side by side, stage by stage with the same signs, so that they
        // can be set on the two sides of one relation sign.
        Terms letters;
        Terms numbers;
        std::string labels;
    };
    // Walks a path and writes each stage's heat as a term of one sum. `of` replaces the body's own
    // path: the path at the range's other end, or one cut short by WholeFormula. With
    // `perKilogram` the mass is dropped from the letters alone, so callers that divide by this sum
    // take only `letters` from it.
    HeatTerms TermsOf(std::size_t body, bool perKilogram = false, const HeatPath* of = nullptr) const {
        const HeatPath& path = of ? *of : s_.bodies[body];
        // Marks the body that holds the unknown, whose m, t or c came out of a division and would
        // otherwise be printed with all its digits.
        const bool found = IsBodyUnknown(x_.unknown) && static_cast<std::size_t>(x_.body) == body;
        HeatTerms out;
        for (std::size_t k = 0; k < path.stages.size(); ++k) {
            const Stage& stage = path.stages[k];
            const Terms plus = k > 0 ? Terms{Op(" + ")} : Terms{};
            // Compared exactly: a stage that carries any mass but the whole body's is written with
            // Δm, and its label then states how many kilograms changed.
            const bool whole = stage.mass == MassOf(body);
            const std::optional<doc::Term> mass =
                perKilogram ? std::nullopt : std::optional(Indexed(doc::Chars::Lasting(whole ? "m" : "Δm"), body));
            // The data in full; a mass or temperature found, and θ, as computed.
            const doc::Number massNumber = whole && !(found && x_.unknown == ExchangeUnknown::BodyMass)
                                               ? doc::Full(stage.mass)
                                               : Calc(stage.mass);
            // Only the last stage ends at θ; earlier ones end at a transition temperature from the
            // tables, which is printed in full.
            const bool last = k + 1 == path.stages.size();
            const doc::Number to = last && x_.unknown == ExchangeUnknown::FinalTemperature ? Calc(stage.to)
                                                                                          : doc::Full(stage.to);
            // A sought starting temperature can show only at the beginning of the first stage;
            // later stages start from table values.
            const doc::Number from = k == 0 && found && x_.unknown == ExchangeUnknown::BodyTemperature
                                         ? Calc(stage.from)
                                         : doc::Full(stage.from);
            const std::optional<Words> words = WordsOf(body);
            if (IsChange(stage.kind)) {
                // A change's term has no temperature difference to carry its sign, so heat given
                // out gets a minus here, «−L·m₁» at the start and « − » further on. Heating and
                // cooling terms are always joined by a plus, because (θ − t) is itself negative on
                // cooling.
                const Terms sign = GivesOut(stage.kind) ? Terms{Op(doc::Chars::Lasting(k > 0 ? " − " : "−"))} : plus;
                out.letters += sign;
                // A change runs at one temperature, so the two temperature arguments have nothing
                // to distinguish and θ is passed for both.
                AppendHeatLetters(out.letters, stage, CapacitySymbol(body, stage.state), mass, doc::Sym("θ"),
                                  doc::Sym("θ"));
                out.numbers += sign;
                AppendHeatNumbers(out.numbers, stage, massNumber, to, from);
                // The state the substance leaves, which names what is changing: ice melts, steam
                // condenses, and for boiling and solidifying it is the liquid.
                const State leaves = stage.kind == StageKind::Melting     ? State::Solid
                                     : stage.kind == StageKind::Condensing ? State::Gas
                                                                           : State::Liquid;
                // The label gives a mass only for a partial change, as in «плавление 0,1 кг льда».
                // A body whose c is sought has no words, and its label is the bare noun.
                out.labels += (k > 0 ? ", " : "") + std::string(ChangeNoun(stage.kind)) +
                              (!words ? "" : whole ? " " + words->Short(leaves)
                                                   : " " + Rounded(stage.mass) + " кг " + words->Short(leaves));
                continue;
            }
            // The first stage starts at the body's given temperature, t₁; a later one starts where
            // the change before it took place, tпл or tкип.
            const doc::Term fromSymbol = k == 0 ? Indexed("t", body) : Point(body, stage.from);
            const doc::Term toSymbol = last ? doc::Sym("θ") : Point(body, stage.to);
            out.letters += plus;
            AppendHeatLetters(out.letters, stage, CapacitySymbol(body, stage.state), mass, toSymbol, fromSymbol);
            out.numbers += plus;
            // The position of the capacity among the numbers, replaced below when c is the answer.
            // It has to be taken after the plus is appended and before the numbers are, or the
            // replacement would hit another term.
            const std::size_t first = out.numbers.size();
            AppendHeatNumbers(out.numbers, stage, massNumber, to, from);
            // A c found is shown as computed, not to its fifteen digits.
            if (found && x_.unknown == ExchangeUnknown::BodyCapacity) out.numbers[first] = doc::Num(Calc(stage.tableValue));
            // A substance with a phase row is named by its state at this stage, «льда» and then
            // «воды»; one without has a single name in the table; a body whose c is sought is only
            // «тела 2».
            const std::string what = words ? (PhasesOf(x_.bodies[body].row) ? words->Short(stage.state)
                                                                            : std::string(NameOf(x_.bodies[body].row).genitive))
                                           : "тела " + Index(body);
            // Equal temperatures count as heating, the same side on which a zero heat falls in the
            // curve's data.
            out.labels += (k > 0 ? ", " : "") + std::string(stage.to >= stage.from ? "нагревание " : "охлаждение ") + what;
        }
        return out;
    }

    // A transition temperature inside a body's path: «tпл», «tкип».
    doc::Term Point(std::size_t body, double t) const {
        // The letters are chosen by exact equality with the tabled transition, which works for
        // stage ends copied from that table. A temperature that matches neither point is printed
        // as a number.
        if (const PhaseRow* phases = PhasesOf(x_.bodies[body].row)) {
            if (phases->meltingPoint && *phases->meltingPoint == t) return doc::Sym("t", "пл");
            if (phases->boilingPoint && *phases->boilingPoint == t) return doc::Sym("t", "кип");
        }
        return Full(t);
    }

    // «Q₁ = cводы·m₁·(θ − t₁) = 4200 · 0,2 · (40 − 100) = −50 400 Дж (охлаждение воды)»
    // `primed`: «Q₁′», the body's heat at the range's other end.
    Line BodyLine(std::size_t body, const HeatPath* of = nullptr, bool primed = false) const {
        // Works on the body's own path or on the one passed in. The line comes out as a Check
        // line; callers that put it among the steps of the solution change its kind to Stage.
        const HeatPath& path = of ? *of : s_.bodies[body];
        const doc::Term q = doc::Sym("Q", Index(body), primed);
        // A body with no stages is already at θ. It exchanges nothing, and a chain of empty terms
        // between relation signs would be unreadable, so the zero is written with its reason.
        if (path.stages.empty()) return {LineKind::Check, q + Rel() + Full(0) + Text(" (" + Name(body) + " уже при θ)")};
        const HeatTerms terms = TermsOf(body, false, &path);
        return {LineKind::Check, q + Rel() + terms.letters + Rel() + terms.numbers + Rel() + Computed(path.heat) +
                                     doc::Unit("Дж") + Text(" (" + terms.labels + ")")};
    }

    // «Q₁ + Q₂» over the bodies but `skip`; «Q₁′» for a body `primed` marks.
    Terms SumLetters(std::optional<std::size_t> skip = std::nullopt, const std::vector<bool>& primed = {}) const {
        Terms out;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            // The skipped body is the one whose heat is being expressed through the others.
            if (skip && *skip == i) continue;
            if (!out.empty()) out += Op(" + ");
            // `primed` may be shorter than the list of bodies, and is empty by default; a body
            // beyond its end counts as unmarked.
            out += doc::Sym("Q", Index(i), i < primed.size() && primed[i]);
        }
        return out;
    }
    Terms SumNumbers() const {
        Terms out;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            const doc::Number heat = doc::Result(Calc(s_.bodies[i].heat));
            // The first heat stands bare. Later ones go through doc::After, since they follow a
            // plus and may themselves be negative.
            out += out.empty() ? Terms{doc::Num(heat)} : Op(" + ") + doc::Num(doc::After(heat));
        }
        return out;
    }

    // «η·q·mт», «η·P·τ», or none.
    Terms SourceLetters() const {
        switch (x_.source.kind) {
            case SourceKind::Fuel: return doc::Sym("η") + Op("·") + doc::Sym("q") + Op("·") + doc::Sym("m", "т");
            case SourceKind::Heater: return doc::Sym("η") + Op("·") + doc::Sym("P") + Op("·") + doc::Sym("τ");
            case SourceKind::None: return {};
        }
        return {};
    }
    // Stands for the part of the source's heat that reaches the bodies, already multiplied by η,
    // and not for the whole heat released.
    static doc::Term Source() { return doc::Sym("Q", "ист"); }

    // Heats are signed, received counted as positive, so without a source their sum is zero and
    // with one it equals Qист. The remaining lines rely on this sign rule: subtracting a negative
    // heat is what raises a sought starting temperature above θ.
    Line BalanceLine() const {
        const Terms sum = Text("Уравнение теплового баланса: ") + SumLetters();
        if (x_.source.kind == SourceKind::None) {
            return {LineKind::Formula, sum + Rel() + Full(0) +
                                           Text(" (теплота, отданная одними телами, равна теплоте, полученной другими: ") +
                                           doc::Sym("Q", "отд") + Rel() + doc::Sym("Q", "пол") + Text(")")};
        }
        const std::string what = x_.source.kind == SourceKind::Fuel ? "сгорания топлива" : "нагревателя";
        return {LineKind::Formula, sum + Rel() + Source() + Text(", ") + Source() + Rel() + SourceLetters() +
                                       Text(" (тела получают долю η теплоты " + what + ")")};
    }

    // «Qист = 0,4 · 2,7·10⁷ · 0,0476 = … Дж»
    std::optional<Line> SourceLine() const {
        // Gives the source's heat as a number before it is used. There is none to give when the
        // fuel's mass, the time or the power is unknown: those are found by dividing, in
        // UnknownLines.
        if (x_.source.kind == SourceKind::None) return std::nullopt;
        const HeatSource& src = x_.source;
        const doc::Term released = doc::Num(doc::Result(doc::Full(s_.released)));
        switch (x_.unknown) {
            case ExchangeUnknown::FuelMass:
            case ExchangeUnknown::HeaterTime:
            case ExchangeUnknown::HeaterPower: return std::nullopt;
            // With η unknown only the full heat released can be computed, and it becomes the
            // divisor for η. A heater of 500 Вт working 420 с gives 210 000 Дж; if the bodies took
            // 84 000 Дж, η = 84 000 / 210 000 = 0,4, shown as 40 %.
            case ExchangeUnknown::Efficiency:
                if (src.kind == SourceKind::Fuel) {
                    return Line{LineKind::Equation, doc::Sym("q") + Op("·") + doc::Sym("m", "т") + Rel() +
                                                        FuelHeat(FuelOf(src.fuel)->HeatOfCombustion) + Op(" · ") +
                                                        FullAfter(src.fuelMass) + Rel() + released + doc::Unit("Дж") +
                                                        Text(" (теплота сгорания топлива)")};
                }
                return Line{LineKind::Equation, doc::Sym("P") + Op("·") + doc::Sym("τ") + Rel() + FullAfter(src.power) +
                                                    Op(" · ") + FullAfter(src.time) + Rel() + released +
                                                    doc::Unit("Дж") + Text(" (работа нагревателя)")};
            default: break;
        }
        // The useful heat with η among the factors: 0,4 · 2,7·10⁷ · 0,0476 = 514 080 Дж.
        const Terms numbers = src.kind == SourceKind::Fuel
                                  ? Full(src.efficiency) + Op(" · ") + FuelHeat(FuelOf(src.fuel)->HeatOfCombustion) +
                                        Op(" · ") + FullAfter(src.fuelMass)
                                  : Full(src.efficiency) + Op(" · ") + FullAfter(src.power) + Op(" · ") +
                                        FullAfter(src.time);
        return Line{LineKind::Equation, Source() + Rel() + SourceLetters() + Rel() + numbers + Rel() +
                                            doc::Num(doc::Result(doc::Full(s_.sourceHeat))) + doc::Unit("Дж")};
    }

    // θ = (Qист + c₁·m₁·t₁ + …) / (c₁·m₁ + …), with its numbers.
    Line PlainFormula() const {
        // For bodies that keep their state, the balance solved for θ. Water of 0,2 кг at 100 °С
        // and 0,3 кг at 20 °С gives (4200 · 0,2 · 100 + 4200 · 0,3 · 20) / (4200 · 0,2 + 4200 ·
        // 0,3) = 109 200 / 2100 = 52 °С. A source adds its heat to the numerator alone.
        Terms top = x_.source.kind == SourceKind::None ? Terms{} : Terms{Source()};
        Terms topNumbers = x_.source.kind == SourceKind::None ? Terms{} : Terms{Full(s_.sourceHeat)};
        Terms bottom;
        Terms bottomNumbers;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            // Taken through CapacityUsed and not from a stage, because a body that was at θ from
            // the start has no stage and still belongs in both sums.
            const double c = CapacityUsed(i);
            const Terms cm = CapacitySymbol(i, StateAtEnd(i)) + Op("·") + Indexed("m", i);
            const Terms cmNumbers = Full(c) + Op(" · ") + FullAfter(x_.bodies[i].mass);
            top += (top.empty() ? Terms{} : Terms{Op(" + ")}) + cm + Op("·") + Indexed("t", i);
            topNumbers += (topNumbers.empty() ? Terms{} : Terms{Op(" + ")}) + cmNumbers + Op(" · ") +
                          FullAfter(x_.bodies[i].temperature);
            bottom += (bottom.empty() ? Terms{} : Terms{Op(" + ")}) + cm;
            bottomNumbers += (bottomNumbers.empty() ? Terms{} : Terms{Op(" + ")}) + cmNumbers;
        }
        // The value is the solution's own θ, so rounding in the printed operands cannot shift it.
        // The closing `true` marks the line as the deciding one, which Write looks for.
        return {LineKind::Equation,
                doc::Sym("θ") + Rel() + Op("(") + top + Op(") / (") + bottom + Op(")") + Rel() + Op("(") + topNumbers +
                    Op(") / (") + bottomNumbers + Op(")") + Rel() +
                    doc::Num(doc::Result(doc::Rounded(s_.finalTemperature, 3))) + doc::Unit("°С"),
                true};
    }

    // θ where every change is carried through: all stages but each body's
    // last (its heating or cooling to θ) give a fixed heat Q′, the last ones
    // c·m·(θ − t′) from where they start. The second line solves for θ; its
    // step starts after its lead words.
    std::vector<Line> WholeFormula() const {
        // The numerator: its letters, and its terms' numbers (a negative
        // one is subtracted).
        const doc::Term prime = doc::Sym("Q", "", true);
        // Q′ moves to the right side of the balance and is therefore subtracted. Ice of 0,1 кг at
        // 0 °С in 1 кг of water at 20 °С: Q′ = 34 000 Дж, so θ = (−34 000 + 4200 · 0,1 · 0 + 4200
        // · 1 · 20) / (4200 · 0,1 + 4200 · 1) = 50 000 / 4620 ≈ 10,8 °С.
        Terms letters = x_.source.kind == SourceKind::None ? Op(std::string(kMinus)) + prime : Source() + Op(" − ") + prime;
        std::vector<double> values;
        if (x_.source.kind != SourceKind::None) values.push_back(s_.sourceHeat);
        Terms bottom;
        Terms bottomNumbers;
        Terms lastNumbers;
        for (std::size_t i = 0; i < s_.bodies.size(); ++i) {
            const std::vector<Stage>& stages = s_.bodies[i].stages;
            for (std::size_t k = 0; k < stages.size(); ++k) {
                const Stage& stage = stages[k];
                // Only a last stage that heats or cools contains θ. A body whose path ends in a
                // change adds nothing to the denominator: its heat is fixed and sits in Q′.
                if (k + 1 < stages.size() || IsChange(stage.kind)) continue;
                const Terms cm = CapacitySymbol(i, stage.state) + Op("·") + Indexed("m", i);
                const Terms cmNumbers = Full(stage.tableValue) + Op(" · ") + FullAfter(stage.mass);
                bottom += (bottom.empty() ? Terms{} : Terms{Op(" + ")}) + cm;
                bottomNumbers += (bottomNumbers.empty() ? Terms{} : Terms{Op(" + ")}) + cmNumbers;
                // The last stage starts at t₁ only if it is also the first; after a change it
                // starts from the transition temperature.
                letters += Op(" + ") + cm + Op("·") + (k == 0 ? Indexed("t", i) : Point(i, stage.from));
                lastNumbers += Op(" + ") + cmNumbers + Op(" · ") + FullAfter(stage.from);
            }
        }
        // Kept as a signed number. Bodies that give out heat on the way, condensing steam for
        // instance, make `lead` negative and this term positive.
        values.push_back(-s_.sums.lead);
        // Each body's stages before its last, a line each: the condensing
        // of the steam, the solidifying of the molten lead.
        std::vector<Line> stageLines;
        for (std::size_t i = 0; i < s_.bodies.size(); ++i) {
            HeatPath before = s_.bodies[i];
            // Works on a copy, since the path itself is needed whole for the check. The last
            // heating or cooling goes, as it depends on θ, while a closing change stays because
            // its heat is already known.
            if (!before.stages.empty() && !IsChange(before.stages.back().kind)) before.stages.pop_back();
            // A body with nothing before its last stage has no share in Q′ and gets no line.
            if (before.stages.empty()) continue;
            const HeatTerms terms = TermsOf(i, false, &before);
            // The heat of the shortened path comes from the solution's list of leads, which runs
            // parallel to its bodies; the path's own `heat` still includes the stage cut off
            // above.
            stageLines.push_back({LineKind::Stage, Text(Name(i) + ": ") + terms.letters + Rel() + terms.numbers + Rel() +
                                                       Computed(s_.sums.leads[i]) + doc::Unit("Дж") + Text(" (" + terms.labels + ")")});
        }
        Terms numbers;
        for (const double value : values) {
            // The first number keeps its own sign, and the rest turn theirs into an operator, so
            // that no plus stands next to a minus: values 90 000 and −34 000 are written «90 000 −
            // 34 000».
            if (numbers.empty()) {
                numbers += doc::Num(Calc(value));
            } else {
                numbers += value < 0 ? Op(" − ") + doc::Num(Calc(-value)) : Op(" + ") + doc::Num(Calc(value));
            }
        }
        // States the sum of the fixed heats and names it Q′, so the letter is explained before the
        // formula below uses it.
        const Line fixedLine{LineKind::Words,
                             Text(std::string(One() ? "Все этапы, кроме последнего" : "Все этапы, кроме последнего у каждого тела") +
                                  " (нагревания или охлаждения до θ), дают вместе ") +
                                 prime + Rel() + Computed(s_.sums.lead) + doc::Unit("Дж") + Text(".")};
        const Line solved{LineKind::Equation,
                          Text("Из уравнения баланса ") + doc::Sym("θ") + Rel() + Op("(") + letters + Op(") / (") +
                              bottom + Op(")") + Rel() + Op("(") + numbers + lastNumbers + Op(") / (") + bottomNumbers +
                              Op(")") + Rel() + doc::Num(doc::Result(doc::Rounded(s_.finalTemperature, 3))) +
                              doc::Unit("°С"),
                          true};
        stageLines.push_back(fixedLine);
        // The solved line has to stay last, because DecidingLine takes the back of this list as
        // the step that finds θ.
        stageLines.push_back(solved);
        return stageLines;
    }

    // The reasoning that finds a change stopped part way: what the bodies
    // give on their way to the transition temperature against what the
    // whole change needs.
    std::vector<Line> PartialReasoning() const {
        std::vector<Line> out;
        for (const PartSplit& split : s_.splits) {
            const std::size_t k = split.body;
            // Read without a test: a body listed among the splits is expected to carry its partial
            // change.
            const PartialChange& partial = *s_.bodies[k].partial;
            const Words words(x_.bodies[k].row);
            // The change stopped part way is the body's last stage.
            const Stage* change = &s_.bodies[k].stages.back();
            // Signed like any heat: negative when the substance gives it out, as in freezing. The
            // sentences below speak of amounts, so they print its modulus.
            const double available = change->heat;
            const std::string noun(ChangeNoun(change->kind));
            const Terms at = Full(partial.temperature) + doc::Unit("°С");
            const Terms modulus = Text("|") + doc::Sym("Q") + Text("|");
            const doc::Term table = doc::Num(doc::TableHeat(change->tableValue, PowerOf(change->kind)));
            // Three sentences carry the argument: the heat left for the change, the heat the whole
            // change needs, and the part that changes. With 34 000 Дж left and 0,5 кг of ice, the
            // whole needs 3,4·10⁵ · 0,5 = 170 000 Дж, so θ stays at 0 °С and Δm = 34 000 / 3,4·10⁵
            // = 0,1 кг.
            out.push_back({LineKind::Words, Text(Capitalised(ChangeClause(partial.kind, partial.temperature, words)) +
                                                 (One() ? ". Когда тело придёт к " : ". Когда все тела придут к ")) +
                                                at + Text(", на " + noun + " остаётся ") + modulus + Rel() +
                                                Computed(std::fabs(available)) + doc::Unit("Дж") + Text(",")});
            out.push_back({LineKind::Words, Text("а на " + noun + " " + words.All(change->state) + " нужно ") +
                                                HeatSymbol(change->kind) + Op("·") + Indexed("m", k) + Rel() + table +
                                                Op(" · ") + FullAfter(MassOf(k)) + Rel() +
                                                doc::Num(doc::Result(doc::Full(split.wholeHeat))) + doc::Unit("Дж") +
                                                Text(".")});
            // Δm is a quotient of two positive amounts, which makes one wording serve both for
            // changes that take heat and for those that give it out.
            out.push_back({LineKind::Words, Text("Теплоты не хватает, поэтому ") + doc::Sym("θ") + Rel() + at +
                                                Text(" и ") + PartialWords(partial, MassOf(k), true, words) +
                                                Text(": ") + Indexed("Δm", k) + Rel() + modulus + Op(" / ") +
                                                HeatSymbol(change->kind) + Rel() + doc::Num(Calc(std::fabs(available))) +
                                                Op(" / ") + table + Rel() +
                                                doc::Num(doc::Result(doc::Rounded(partial.mass, 3))) +
                                                doc::Unit("кг") + Text(".")});
        }
        return out;
    }

    // Puts the found values back into every body's heat and adds them up. Without a source the
    // line ends with the solution's own balance; with one it ends with Qист.
    std::vector<Line> CheckLines() const {
        std::vector<Line> out;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) out.push_back(BodyLine(i));
        if (x_.source.kind == SourceKind::None) {
            out.push_back({LineKind::Check, SumLetters() + Rel() + SumNumbers() + Rel() + Full(s_.sums.balance)});
            return out;
        }
        // The bodies' heat is the source's: «Q₁ = Qист = 90 000 Дж»; with
        // more bodies their sum first.
        const Terms source = Source() + Rel() + Computed(s_.sourceHeat) + doc::Unit("Дж");
        // With a single body the sum would only repeat the number just printed for it, so Q₁ is
        // set equal to Qист directly.
        out.push_back({LineKind::Check, x_.bodies.size() == 1 ? SumLetters() + Rel() + source
                                                              : SumLetters() + Rel() + SumNumbers() + Rel() + source});
        return out;
    }

    // The answer's value after its symbol: « = 40 °С», « ≈ 0,0476 кг».
    Terms StatementValue() const {
        const double shown = ShownValue(x_.unknown, s_.value);
        return Rel() + doc::Num(doc::Result(doc::Rounded(shown, 3))) + doc::Unit(doc::Chars::Lasting(ShownUnit(x_.unknown)));
    }

    // The masses at θ where a change stopped part way.
    Terms PartialAnswer() const {
        // Empty when no change stopped part way, so Write can append it to every balanced answer
        // without asking.
        Terms out;
        for (const PartialBody& part : Partials()) {
            const Words words(x_.bodies[part.body].row);
            out += Text("; ") + PartialWords(part.change, x_.bodies[part.body].mass, true, words);
        }
        return out;
    }

    // «Q₁» or «(Q₁ + Q₂)» over the bodies but `skip`.
    Terms Grouped(std::optional<std::size_t> skip = std::nullopt, const std::vector<bool>& primed = {}) const {
        const Terms sum = SumLetters(skip, primed);
        // Brackets are needed only around a real sum: «−Q₁», but «−(Q₁ + Q₃)». A minus before an
        // unbracketed sum would apply to its first term only.
        return sum.size() > 1 ? Op("(") + sum + Op(")") : sum;
    }

    // What the body whose m, t or c is sought takes by the balance: «Qист −
    // (Q₁ + Q₃)», «Qист», «−Q₁» (`primed` as for SumLetters).
    Terms BalanceOfSought(const std::vector<bool>& primed = {}) const {
        const std::size_t k = static_cast<std::size_t>(x_.body);
        // Without a source the sought body takes the opposite of what the others take together, so
        // there must be another body.
        if (x_.source.kind == SourceKind::None) return Op(std::string(kMinus)) + Grouped(k, primed);
        // A body alone with its source takes all of Qист, and there is no group of others to
        // subtract.
        return x_.bodies.size() > 1 ? Source() + Op(" − ") + Grouped(k, primed) : Terms{Source()};
    }

    // The line that finds the sought m, t or c of body k from its heat `q`
    // and its path there: «c₂ = Q₂ / (m₂·(θ − t₂)) = −17 000 / (0,2 · (0 −
    // 20)) = 4250 Дж/(кг·°С)», the value written `value`.
    Line BodyValueLine(const doc::Term& q, const HeatPath& path, double value, bool decides) const {
        // Inverts the body's heat for whichever of m, t or c is sought. `path` and `value` belong
        // together, either the answer or the range's other end. `decides` marks the line as the
        // finding step, which is false at the other end because that value is not the answer.
        const std::size_t k = static_cast<std::size_t>(x_.body);
        const Body& b = x_.bodies[k];
        const doc::Term heat = doc::Num(Calc(path.heat));
        Terms terms;
        switch (x_.unknown) {
            // The mass is the heat over the heat of one kilogram along the whole path, changes
            // included: 50 400 Дж at 4200 · (40 − 20) = 84 000 Дж per kilogram gives 0,6 кг.
            case ExchangeUnknown::BodyMass:
                terms = q + Op(" / (") + TermsOf(k, true, &path).letters + Op(")") + Rel() + heat + Op(" / ") +
                        doc::Num(doc::After(Calc(path.perKilogram)));
                break;
            case ExchangeUnknown::BodyTemperature: {
                // The body whose t is sought stays in one state: its c is
                // that of its stage, or where it exchanges no heat, of its row.
                const bool staged = !path.stages.empty();
                const std::optional<State> state = staged ? std::optional(path.stages.front().state) : StateAtEnd(k);
                const double c = staged ? path.stages.front().tableValue : CapacityUsed(k);
                // The heat is subtracted with its sign: θ = 40 °С and Q₁ = −50 400 Дж with 4200 ·
                // 0,2 = 840 give 40 − (−60) = 100 °С.
                terms = doc::Sym("θ") + Op(" − ") + q + Op(" / (") + CapacitySymbol(k, state) + Op("·") +
                        Indexed("m", k) + Op(")") + Rel() + Full(s_.finalTemperature) + Op(" − ") +
                        doc::Num(doc::After(Calc(path.heat))) + Op(" / (") + Full(c) + Op(" · ") + FullAfter(b.mass) +
                        Op(")");
                break;
            }
            case ExchangeUnknown::BodyCapacity:
                terms = q + Op(" / (") + Indexed("m", k) + Op("·(") + doc::Sym("θ") + Op(" − ") + Indexed("t", k) +
                        Op("))") + Rel() + heat + Op(" / (") + Full(b.mass) + Op(" · (") + Full(s_.finalTemperature) +
                        Op(" − ") + FullAfter(b.temperature) + Op("))");
                break;
            // Not reached for a body's m, t or c, the unknowns this is called for; another one
            // would leave the formula empty.
            default: break;
        }
        return {LineKind::Equation, SoughtTerm() + Rel() + terms + ValueOfUnknown(value), decides};
    }

    // The balance at the range's end that `endBodies` holds, for the body
    // whose m, t or c is sought: the other bodies' heats there and its own
    // from them. `primed`: beside a solution that has the bodies' heats,
    // only the heats that differ there are written, as «Q₁′».
    std::vector<Line> EndBalanceLines(bool primed) const {
        const std::size_t k = static_cast<std::size_t>(x_.body);
        std::vector<bool> differs(x_.bodies.size(), false);
        std::vector<Line> out;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            if (i == k) continue;
            // Compared exactly, and only when primes are wanted. A body whose heat is the same at
            // both ends keeps its plain Q and is not written a second time.
            differs[i] = primed && s_.endBodies[i].heat != s_.bodies[i].heat;
            if (primed && !differs[i]) continue;
            Line line = BodyLine(i, &s_.endBodies[i], primed);
            // The heats here are steps towards the value and not a check of it.
            line.kind = LineKind::Stage;
            out.push_back(line);
        }
        // The sought body's own heat changes as soon as another's does, so it is marked without
        // comparing. This comes after the loop, which leaves that body out.
        if (primed) differs[k] = true;
        out.push_back({LineKind::Equation, doc::Sym("Q", Index(k), primed) + Rel() + BalanceOfSought(differs) + Rel() +
                                               Computed(s_.endBodies[k].heat) + doc::Unit("Дж")});
        return out;
    }

    // What the bodies' heat is divided by to give a source's unknown:
    // « / (η·q)» and « / (0,4 · 2,7·10⁷)»; none for another unknown.
    struct Divisor {
        // Each side begins with its own division sign, so callers append it straight after the
        // dividend.
        Terms letters;
        Terms numbers;
    };
    // Doubles as the test of whether the unknown belongs to the source: no divisor means it does
    // not. With bodies needing 672 000 Дж and η = 0,4, the fuel's mass is 672 000 / (0,4 ·
    // 2,7·10⁷) ≈ 0,0622 кг.
    std::optional<Divisor> SourceDivisor() const {
        const HeatSource& src = x_.source;
        const doc::Term eta = doc::Sym("η");
        switch (x_.unknown) {
            case ExchangeUnknown::FuelMass:
                return Divisor{Op(" / (") + eta + Op("·") + doc::Sym("q") + Op(")"),
                               Op(" / (") + Full(src.efficiency) + Op(" · ") +
                                   FuelHeat(FuelOf(src.fuel)->HeatOfCombustion) + Op(")")};
            case ExchangeUnknown::HeaterTime:
                return Divisor{Op(" / (") + eta + Op("·") + doc::Sym("P") + Op(")"),
                               Op(" / (") + Full(src.efficiency) + Op(" · ") + FullAfter(src.power) + Op(")")};
            case ExchangeUnknown::HeaterPower:
                return Divisor{Op(" / (") + eta + Op("·") + doc::Sym("τ") + Op(")"),
                               Op(" / (") + Full(src.efficiency) + Op(" · ") + FullAfter(src.time) + Op(")")};
            case ExchangeUnknown::Efficiency: {
                const Terms released = src.kind == SourceKind::Fuel ? doc::Sym("q") + Op("·") + doc::Sym("m", "т")
                                                                    : doc::Sym("P") + Op("·") + doc::Sym("τ");
                // The released heat is one number here and not a product, because SourceLine has
                // just shown how it was computed.
                return Divisor{Op(" / (") + released + Op(")"), Op(" / ") + doc::Num(Calc(s_.released))};
            }
            default: return std::nullopt;
        }
    }

    // A value of the unknown as the answer writes it: « ≈ 0,656 кг».
    Terms ValueOfUnknown(double value) const {
        return Rel() + doc::Num(doc::Result(doc::Rounded(ShownValue(x_.unknown, value), 3))) +
               doc::Unit(doc::Chars::Lasting(ShownUnit(x_.unknown)));
    }
    // The value with its unit but without a relation sign, for use inside a sentence.
    std::string RoundedValue(double value) const {
        return Rounded(ShownValue(x_.unknown, value)) + " " + std::string(ShownUnit(x_.unknown));
    }

    // «Если при θ = 100 °С вода выкипит вся, на парообразование нужно ещё
    // L·m₁ = 2,3·10⁶ · 2 = 4 600 000 Дж.» (per kilogram where the body's
    // mass is the unknown).
    Line ChangeAtEndLine(const ChangeAtEnd& end) const {
        const Words words(x_.bodies[end.body].row);
        const std::string noun(ChangeNoun(end.stage.kind));
        const doc::Term table = doc::Num(doc::TableHeat(end.stage.tableValue, PowerOf(end.stage.kind)));
        const Terms lead = Text("Если при ") + doc::Sym("θ") + Rel() + Full(s_.finalTemperature) + doc::Unit("°С") +
                           Text(" " + ChangeWhole(end.stage.kind, words) + ", на " + noun);
        // When this body's mass is the unknown, its value at the range's end has not been found
        // yet, so the heat of the whole change cannot be stated; the heat per kilogram can.
        const bool massSought = x_.unknown == ExchangeUnknown::BodyMass && static_cast<std::size_t>(x_.body) == end.body;
        if (massSought) {
            return {LineKind::Words, lead + Text(" каждого килограмма нужно ещё ") + HeatSymbol(end.stage.kind) + Rel() +
                                         table + doc::Unit("Дж/кг") + Text(".")};
        }
        return {LineKind::Words, lead + Text(" нужно ещё ") + HeatSymbol(end.stage.kind) + Op("·") +
                                     Indexed("m", end.body) + Rel() + table +
                                     Op(" · ") + FullAfter(end.stage.mass) + Rel() +
                                     doc::Num(doc::Result(doc::Full(std::fabs(end.stage.heat)))) + doc::Unit("Дж") +
                                     Text(".")};
    }

    // The line that finds the unknown at the range's end: the source's
    // value from the bodies' heat there, or the mass sought from its heat
    // per kilogram; the t or c sought from the balance there (its lines).
    std::vector<Line> ValueAtEndLines(double end) const {
        // A t or c cannot be had from one quotient: the heats that differ at the other end come
        // first, then the sought body's own, then the value. None of these lines decides the
        // answer.
        if (x_.unknown == ExchangeUnknown::BodyTemperature || x_.unknown == ExchangeUnknown::BodyCapacity) {
            const std::size_t k = static_cast<std::size_t>(x_.body);
            std::vector<Line> out = EndBalanceLines(true);
            out.push_back(BodyValueLine(doc::Sym("Q", Index(k), true), s_.endBodies[k], end, false));
            return out;
        }
        if (const std::optional<Line> line = ValueAtEndLine(end)) return {*line};
        // An empty list tells OtherEndLines that there is no derivation here, and it then writes
        // nothing at all.
        return {};
    }
    std::optional<Line> ValueAtEndLine(double end) const {
        const doc::Term prime = doc::Sym("Q", "", true);
        // For a source's unknown only the dividend changes, from the heat that just brings the
        // bodies to θ to the heat with the change completed; the divisor is the one used for the
        // answer.
        if (const std::optional<Divisor> d = SourceDivisor()) {
            return Line{LineKind::Words, Text("Тогда тела получают ") + prime + Rel() + Computed(s_.endHeat) +
                                             doc::Unit("Дж") + Text(", и ") + SoughtTerm() + Rel() + prime +
                                             d->letters + Rel() + doc::Num(Calc(s_.endHeat)) + d->numbers +
                                             ValueOfUnknown(end) + Text(".")};
        }
        if (x_.unknown != ExchangeUnknown::BodyMass) return std::nullopt;
        const std::size_t k = static_cast<std::size_t>(x_.body);
        // The path at the range's end, with the change included, so the heat per kilogram is
        // greater in size than on the way to θ alone.
        const HeatPath& path = s_.endBodies[k];
        return Line{LineKind::Words, Text("Тогда ") + SoughtTerm() + Rel() + Indexed("Q", k) + Op(" / (") +
                                         TermsOf(k, true, &path).letters + Op(")") + Rel() + doc::Num(Calc(path.heat)) +
                                         Op(" / ") + doc::Num(doc::After(Calc(path.perKilogram))) +
                                         ValueOfUnknown(end) + Text(".")};
    }

    // Where θ at a transition temperature leaves the unknown in a range:
    // what the change at θ takes, the range's other end, and why the
    // answer is the value that just brings the bodies to θ.
    std::vector<Line> OtherEndLines() const {
        const std::optional<ChangeAtEnd> change = ChangeAtRangeEnd(s_);
        // Everything the explanation needs must be present: a balanced outcome, a finite other
        // end, the range and the change at θ. Otherwise the list stays empty, and RemarkLines
        // reads that as a sign to give its shorter remark.
        if (s_.outcome != Balance::Balanced || !s_.otherEnd || !s_.range || !change) return {};
        const std::vector<Line> value = ValueAtEndLines(*s_.otherEnd);
        if (value.empty()) return {};
        const Words words(x_.bodies[change->body].row);
        // Tells on which side of the answer the rest of the range lies. Heating 2 кг of water from
        // 20 to 100 °С with 1000 Вт takes 672 с, boiling it all away as well takes 5272 с; the
        // answer 672 с is the least.
        const bool least = s_.value < *s_.otherEnd;
        std::vector<Line> out;
        if (IsBodyUnknown(x_.unknown) && x_.unknown != ExchangeUnknown::BodyMass) {
            // The change at θ carried through shows in the heats it changes.
            out.push_back({LineKind::Words, Text("Пусть при ") + doc::Sym("θ") + Rel() + Full(s_.finalTemperature) +
                                                doc::Unit("°С") + Text(" " + ChangeWhole(change->stage.kind, words) + ":")});
        } else {
            out.push_back(ChangeAtEndLine(*change));
        }
        out.insert(out.end(), value.begin(), value.end());
        // Explains why one value of many is given as the answer: beyond it the extra heat goes
        // into the change at θ, and the bodies only just reach θ at this value.
        out.push_back({LineKind::Words, Text("Любое ") + SoughtTerm() + Text(" " + RangeText() + " даёт ту же ") + doc::Sym("θ") +
                                      Rel() + Full(s_.finalTemperature) + doc::Unit("°С") + Text(", но при ") +
                                      SoughtTerm() + Text(std::string(least ? " больше " : " меньше ") +
                                                          RoundedValue(s_.value) + " " + PartChanges(change->stage.kind, words) +
                                                          " при θ. Тела только доходят до θ при ") +
                                      SoughtTerm() + ValueOfUnknown(s_.value) + Text(": это и есть ответ.")});
        return out;
    }

    // «не меньше 0,0494 кг», «не больше 0,202 кг»: the answer where only
    // part of a body changing state at θ balances.
    std::string BoundedAnswer() const {
        // The answer is one of the range's ends, so exact equality tells which. Without a range it
        // is worded as the upper bound.
        const bool least = s_.range && s_.value == s_.range->from;
        return std::string(least ? "не меньше " : "не больше ") + RoundedValue(s_.value);
    }
    // «наименьшее», «наибольшее»: which end of the range the answer is.
    std::string BoundEnd() const { return s_.range && s_.value == s_.range->from ? "наименьшее" : "наибольшее"; }

    // Where only part of a body changing state at θ balances, the bound
    // derived: the bodies' heat with that change carried through, the m, t
    // or c sought from it, and why the answer is a bound.
    std::vector<Line> BoundLines() const {
        const std::optional<ChangeAtEnd> change = ChangeAtRangeEnd(s_);
        // Only a sought m, t or c with a known change at θ can be derived as a bound; in other
        // cases Write falls back to a sentence about the range.
        if (s_.outcome != Balance::Undetermined || !IsBodyUnknown(x_.unknown) || !change) return {};
        const std::size_t k = static_cast<std::size_t>(x_.body);
        // Unprimed, because here the heats at the range's end are the only ones written and there
        // is nothing to tell them apart from.
        std::vector<Line> out = EndBalanceLines(false);
        // Marked as deciding, so the right step of an undetermined balance is taken from this
        // line.
        out.push_back(BodyValueLine(Indexed("Q", k), s_.endBodies[k], s_.value, true));
        const Words words(x_.bodies[change->body].row);
        const bool least = s_.range && s_.value == s_.range->from;
        out.push_back({LineKind::Words, Text("Так " + ChangeWhole(change->stage.kind, words) + ". Если ") + SoughtTerm() +
                                            Text(std::string(least ? " больше" : " меньше") + ", " +
                                                 ChangeWhole(change->stage.kind, words, false) + ", а ") +
                                            doc::Sym("θ") + Rel() + Full(s_.finalTemperature) + doc::Unit("°С") +
                                            Text(" останется той же: ") + SoughtTerm() + Text(" " + BoundedAnswer() + ".")});
        return out;
    }

    // The lines that solve the balance for an unknown other than θ; the last
    // one finds it.
    std::vector<Line> UnknownLines() const {
        // Expects the other bodies' heats to be written already; these lines only combine them.
        // The finding line must stay last, as DecidingLine takes the back of the list.
        const Terms sought = SoughtTerm() + Rel();
        const auto found = [&](Terms terms) {
            return Line{LineKind::Equation, sought + terms + StatementValue(), true};
        };
        if (const std::optional<Divisor> d = SourceDivisor()) {
            return {found(Grouped() + d->letters + Rel() + doc::Num(Calc(s_.sums.bodies)) + d->numbers)};
        }
        // θ has formulas of its own, PlainFormula and WholeFormula, so there is nothing to add for
        // it here.
        if (x_.unknown == ExchangeUnknown::FinalTemperature) return {};
        // A body's m, t or c: its heat is what the others and the source
        // leave.
        const std::size_t k = static_cast<std::size_t>(x_.body);
        const doc::Term q = Indexed("Q", k);
        return {{LineKind::Equation, q + Rel() + BalanceOfSought() + Rel() + Computed(s_.bodies[k].heat) + doc::Unit("Дж")},
                BodyValueLine(q, s_.bodies[k], s_.value, true)};
    }

    std::vector<Line> RemarkLines() const {
        std::vector<Line> remarks;
        const auto remark = [&remarks](Terms terms) { remarks.push_back({LineKind::Remark, std::move(terms)}); };
        // These two remarks compare θ with what a mistaken method gives, so they need a θ that was
        // found and at least one body that changes state; for plain bodies the plain formula is
        // the right one.
        if (x_.unknown == ExchangeUnknown::FinalTemperature && s_.outcome == Balance::Balanced && !AllPlain()) {
            if (const std::optional<double> whole = WholeChangeTemperature()) {
                // The carried-through temperature lands on the impossible side of the transition,
                // and that contradiction is the proof that the change stopped. It is worded
                // separately for each body concerned.
                for (const PartialBody& part : Partials()) {
                    const Words words(x_.bodies[part.body].row);
                    remark(Text("Если считать, что " + ChangeWhole(part.change.kind, words) +
                                ", из уравнения баланса вышло бы ") +
                           doc::Sym("θ") + Rel() + doc::Num(doc::Result(doc::Rounded(*whole, 3))) + doc::Unit("°С") +
                           Text(std::string(" — ") + (*whole < part.change.temperature ? "ниже " : "выше ")) +
                           Full(part.change.temperature) + doc::Unit("°С") +
                           Text(", значит, " + ChangeWhole(part.change.kind, words, false) + "."));
                }
            }
            if (const std::optional<double> plain = PlainTemperature()) {
                // The source's term is named in the quoted formula only when there is a source.
                const std::string source = x_.source.kind == SourceKind::None ? "" : "Qист + ";
                remark(Text("По формуле θ = (" + source + "c₁m₁t₁ + c₂m₂t₂ + …)/(c₁m₁ + c₂m₂ + …), без изменения "
                            "состояния, вышло бы ") +
                       doc::Num(doc::Rounded(*plain, 3)) + doc::Unit("°С") +
                       Text(" — это неверно: формула не учитывает " + ChangesNamed(true) + "."));
            }
        }
        for (const GivenValue& given : task_.given) {
            // A per cent is no unit to convert: «Дано» writes η = 80 % = 0,8.
            if (given.unit && KindOf(*given.unit) != UnitKind::Share) {
                // Degrees Celsius are the program's unit but not the SI unit of temperature, so a
                // converted temperature gets different words.
                const bool celsius = KindOf(*given.unit) == UnitKind::Temperature;
                remark(Text(given.symbol) + Rel() + Full(given.written) + doc::Unit(doc::Chars::Lasting(UnitSymbol(*given.unit))) +
                       Text(doc::Chars::Lasting(celsius ? " переведено в градусы Цельсия: " : " переведено в единицы СИ: ")) +
                       Full(given.value) + doc::Unit(doc::Chars::Lasting(ProgramUnitOf(given))) + Text("."));
            }
            // A bare fraction might have been meant as per cent, so the reading that was used is
            // spelled out: 0,4 is taken as 40 %.
            if (given.symbol == "η" && given.fraction) {
                remark(Text("η = " + given.text + " прочитано как доля: ") + Full(given.value * 100) + doc::Unit("%") +
                       Text("."));
            }
            if (given.symbol == "η" && given.empty) remark({Text("КПД не указан — взят 100 %: вся теплота источника идёт телам.")});
        }
        // The short form of the range's explanation, given only where OtherEndLines could not
        // derive the other end; otherwise the pupil would read the same thing twice.
        if (s_.outcome == Balance::Balanced && s_.range && s_.range->to > s_.range->from && OtherEndLines().empty()) {
            remark(Text("Ту же ") + doc::Sym("θ") + Rel() + Full(s_.finalTemperature) + doc::Unit("°С") +
                   Text(" даёт любое значение ") + SoughtTerm() +
                   Text(" " + RangeText() + ": при θ часть тел может изменить агрегатное состояние. Ответ — "
                        "значение, при котором тела только доходят до θ."));
        }
        if (s_.suggested) {
            // The suggestion is a position in the substance table, so its name and capacity come
            // from the same row.
            const tdani& row = Substances[static_cast<std::size_t>(*s_.suggested)];
            remark(Text("Ближе всего по таблице — " + LowerFirst(row.Name) + " (") + Full(row.HeatCapacity) +
                   doc::Unit(doc::Chars::Lasting(kCapacityUnit)) + Text(")."));
        }
        return remarks;
    }

    // One body alone (with a source): the words speak of it in the singular.
    bool One() const { return x_.bodies.size() == 1; }

    bool CapacitySought(std::size_t body) const {
        // The unknown is tested first, so the body index is converted only when it has a meaning.
        return x_.unknown == ExchangeUnknown::BodyCapacity && static_cast<std::size_t>(x_.body) == body;
    }

    // The words of a body's substance; none for the body whose c is sought.
    std::optional<Words> WordsOf(std::size_t body) const {
        // No words for this body, so that neither a symbol nor a label can betray the substance
        // the pupil is to identify.
        if (CapacitySought(body)) return std::nullopt;
        return Words(x_.bodies[body].row);
    }

    // «вода», «лёд», «тело 2» (its c sought).
    std::string Name(std::size_t body) const {
        // The name follows the state at the starting temperature, so the same row reads «лёд» or
        // «вода». Only the task is consulted, never the solution, and ExchangeBodyName depends on
        // that.
        const std::optional<Words> words = WordsOf(body);
        if (!words) return "тело " + std::to_string(task_.numbers[body]);
        const std::optional<State> state = StateOf(x_.bodies[body]);
        if (PhasesOf(x_.bodies[body].row) && state) return words->Nominative(*state);
        // For a substance with one tabled state, or a body whose state cannot be told, the table's
        // own name is used.
        return std::string(NameOf(x_.bodies[body].row).nominative);
    }

    // Returns the first value with this symbol, or null when the task does not give it. The
    // pointer refers into the task's list, so it lives as long as the task does.
    const GivenValue* Given(const std::string& symbol) const {
        for (const GivenValue& given : task_.given) {
            if (given.symbol == symbol) return &given;
        }
        return nullptr;
    }
    std::string FuelName() const {
        const Fuel* fuel = FuelOf(x_.source.fuel);
        return fuel ? LowerFirst(fuel->Name) : "";
    }

    // A name of the tables in a sentence: its first letter lower-cased
    // (the names are Cyrillic: А…Я, Ё).
    static std::string LowerFirst(std::string_view name) {
        std::string out(name);
        // A Cyrillic letter takes two bytes in UTF-8, so a shorter string has none to change, and
        // reading the second byte would go past the text.
        if (out.size() < 2) return out;
        const auto lead = static_cast<unsigned char>(out[0]);
        const auto next = static_cast<unsigned char>(out[1]);
        // Joins the five low bits of the first byte with the six of the second. «В» is D0 92: 0x10
        // shifted by six, with 0x12, gives 0x412.
        const unsigned code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
        unsigned lower = code;
        // А…Я lie exactly 0x20 below their small letters. Ё stands outside that run and its
        // distance is 0x50, hence the line of its own.
        if (code >= 0x410 && code <= 0x42F) lower = code + 0x20;
        if (code == 0x401) lower = 0x451;
        // The first byte must be the lead of a two-byte character, since masking can make other
        // text look Cyrillic: the Latin «Pa» decodes to 0x421. A letter that has no lower form
        // here is returned unchanged too.
        if ((lead & 0xE0u) != 0xC0u || lower == code) return out;
        // Both bytes are written anew because the first may change as well: «С» is D0 A1, and
        // 0x421 + 0x20 = 0x441 is encoded D1 81.
        out[0] = static_cast<char>(0xC0u | (lower >> 6));
        out[1] = static_cast<char>(0x80u | (lower & 0x3Fu));
        return out;
    }

    // Every body changes no state: θ from the plain formula.
    bool AllPlain() const {
        // A body without stages counts as plain, as does one with a single heating or cooling.
        // Reads a path for each body of the task, so the solution must have them.
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            const HeatPath& path = s_.bodies[i];
            if (path.stages.size() > 1) return false;
            if (path.stages.size() == 1 && IsChange(path.stages.front().kind)) return false;
        }
        return true;
    }
    std::optional<State> StateAtEnd(std::size_t body) const {
        // None where the balance walked no paths or the body was at θ from the start;
        // CapacitySymbol then uses the substance's own state.
        if (s_.bodies.size() != x_.bodies.size() || s_.bodies[body].stages.empty()) return std::nullopt;
        return s_.bodies[body].stages.back().state;
    }

    // The c a plain body's heat is counted with.
    double CapacityUsed(std::size_t body) const {
        const HeatPath& path = s_.bodies[body];
        // The stage's value comes first because the solution was computed with it. A body already
        // at θ has no stage, so its c is looked up by state and then in the substance table, and a
        // row outside the table gives 0.
        if (!path.stages.empty()) return path.stages.front().tableValue;
        const int row = x_.bodies[body].row;
        if (const PhaseRow* phases = PhasesOf(row); phases && StateOf(x_.bodies[body])) {
            if (const auto c = CapacityOf(row, *StateOf(x_.bodies[body]))) return *c;
        }
        return row >= 0 && row < static_cast<int>(Substances.size()) ? Substances[static_cast<std::size_t>(row)].HeatCapacity
                                                                     : 0;
    }

    // Pairs each interrupted change with the body's position, which callers need for the row and
    // the mass. An empty result also serves as the test that every change ran to its end.
    std::vector<PartialBody> Partials() const {
        std::vector<PartialBody> out;
        for (std::size_t i = 0; i < s_.bodies.size(); ++i) {
            if (s_.bodies[i].partial) out.push_back({i, *s_.bodies[i].partial});
        }
        return out;
    }
    // The mass of a body: the one found, for the body whose mass is sought.
    double MassOf(std::size_t body) const {
        // A sought mass is not among the data, so the task's field for that body must not be read.
        if (x_.unknown == ExchangeUnknown::BodyMass && static_cast<std::size_t>(x_.body) == body) return s_.value;
        return x_.bodies[body].mass;
    }

    static std::string_view ProgramUnitOf(const GivenValue& given) {
        // The value must have a written unit: it is read here without a test, and the caller
        // checks it first. Shares are skipped by that caller too, so their empty unit is not
        // printed.
        switch (KindOf(*given.unit)) {
            case UnitKind::Mass: return "кг";
            case UnitKind::Temperature: return "°С";
            case UnitKind::Time: return "с";
            case UnitKind::Power: return "Вт";
            case UnitKind::Heat: return "Дж";
            case UnitKind::SpecificHeat: return kCapacityUnit;
            case UnitKind::Share: return "";
        }
        return "";
    }

    // «плавление льда и парообразование» …; `accusative`: «конденсацию».
    std::string ChangesNamed(bool accusative = false) const {
        std::vector<std::string_view> nouns;
        for (const HeatPath& path : s_.bodies) {
            for (const Stage& stage : path.stages) {
                if (!IsChange(stage.kind)) continue;
                // The remark puts the noun after a verb. Only the condensing noun is changed for
                // the accusative; the others are used as they stand.
                const std::string_view named =
                    accusative && stage.kind == StageKind::Condensing ? "конденсацию" : ChangeNoun(stage.kind);
                bool known = false;
                // Two bodies may undergo the same change, and the sentence names it once, in the
                // order of first appearance.
                for (const std::string_view noun : nouns) known = known || noun == named;
                if (!known) nouns.push_back(named);
            }
        }
        std::string out;
        for (std::size_t i = 0; i < nouns.size(); ++i) {
            // A comma between nouns and « и » before the last: three of them read «…, … и …».
            out += (i == 0 ? "" : i + 1 == nouns.size() ? " и " : ", ") + std::string(nouns[i]);
        }
        return out;
    }


    // θ if every change stopped part way were carried through, and by the
    // plain formula: the remarks' numbers.
    std::optional<double> WholeChangeTemperature() const { return typical::WholeChangeTemperature(x_, s_); }
    std::optional<double> PlainTemperature() const { return typical::PlainFormulaTemperature(x_, s_); }

    static std::string Capitalised(std::string text) {
        // Only a text that begins with «при» is changed. The letter «п» is two bytes in UTF-8, so
        // the cut is measured from the literal and not written as 1.
        if (text.starts_with("при")) return "П" + text.substr(std::string_view("п").size());
        return text;
    }

    // The step that finds the unknown, without its result: where a change
    // stops part way, the heat left for it against what the whole change
    // needs; otherwise the line that finds the unknown (`deciding`), after
    // its lead words.
    Line RightStep(const Line& deciding) const {
        // With an interrupted change no formula yields θ; what decides is comparing two heats, so
        // `deciding` is not used and the comparison is returned without its conclusion.
        for (const PartialBody& part : Partials()) {
            const std::size_t k = part.body;
            for (const Stage& stage : s_.bodies[k].stages) {
                if (!IsChange(stage.kind)) continue;
                const std::string noun(ChangeNoun(stage.kind));
                return {LineKind::Words,
                        Text(doc::Chars::Lasting(One() ? "когда тело придёт к " : "когда все тела придут к ")) + Full(part.change.temperature) +
                            doc::Unit("°С") +
                            Text(", на " + noun + " остаётся ") + doc::Num(Calc(std::fabs(stage.heat))) +
                            doc::Unit("Дж") +
                            Text(", а на " + noun + " " + Words(x_.bodies[k].row).All(stage.state) + " нужно ") +
                            HeatSymbol(stage.kind) + Op("·") + Indexed("m", k) + Rel() +
                            doc::Num(doc::TableHeat(stage.tableValue, PowerOf(stage.kind))) + Op(" · ") +
                            FullAfter(MassOf(k))};
            }
        }
        Line step = doc::WithoutResult(deciding);
        // Lead words such as «Из уравнения баланса» belong to the sentence and not to the step.
        // The empty test matters because a blank line may be passed in.
        if (!step.terms.empty() && step.terms.front().kind == doc::Term::Kind::Words) step.terms.erase(step.terms.begin());
        return step;
    }

    // The line that finds the unknown, built again.
    Line DecidingLine() const {
        // Repeats the choice Write makes between the formulas, so that the step can be had without
        // the whole document. A new form of solution has to be added in both places.
        if (x_.unknown != ExchangeUnknown::FinalTemperature) {
            const std::vector<Line> lines = UnknownLines();
            return lines.empty() ? Line{} : lines.back();
        }
        if (AllPlain() && Partials().empty()) return PlainFormula();
        return WholeFormula().back();
    }

    // Assembles the document in reading order: data, solution, check, answer, remarks, and then
    // the figures for the curve. The outcome fills the solution and the answer; the check stays
    // empty unless the balance closed, and remarks are added only when there are some.
    SolutionDocument Write() const {
        SolutionDocument document;
        document.sections.push_back(GivenSection());
        doc::Section solution{.kind = doc::SectionKind::Solution,
                              .lines = {{LineKind::Heading, {doc::Head("Решение:")}}, BalanceLine()},
                              .blankBefore = true};
        doc::Section check{.kind = doc::SectionKind::Check};
        doc::Section answer{.kind = doc::SectionKind::Answer, .blankBefore = true};
        const auto add = [](doc::Section& section, const std::vector<Line>& lines) {
            section.lines.insert(section.lines.end(), lines.begin(), lines.end());
        };
        const Terms heading = doc::Head("Ответ:") + Text(" ") + SoughtTerm();
        switch (s_.outcome) {
            case Balance::Balanced: {
                // The source's heat goes before the lines that use Qист as a known number.
                if (const std::optional<Line> source = SourceLine()) solution.lines.push_back(*source);
                if (x_.unknown == ExchangeUnknown::FinalTemperature) {
                    // Three ways to θ: the plain formula when no state changes, the formula with
                    // Q′ when every change is completed, and the comparison of heats when one is
                    // not.
                    if (AllPlain() && Partials().empty()) {
                        solution.lines.push_back(PlainFormula());
                        check.lines.push_back({LineKind::Heading, {doc::Head("Проверка:")}});
                    } else {
                        add(solution, Partials().empty() ? WholeFormula() : PartialReasoning());
                        // Here the heats explain how the bodies share the heat and do not just
                        // confirm θ, so they are introduced by a sentence and not by «Проверка».
                        check.lines.push_back(
                            {LineKind::Words,
                             {Text(std::string("Количество теплоты, полученное ") + (One() ? "телом" : "каждым телом") +
                                   " (отданное — со знаком минус):")}});
                    }
                    add(check, CheckLines());
                } else {
                    for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
                        // The sought body's heat is not known at this point: UnknownLines finds it
                        // from the heats written here.
                        if (IsBodyUnknown(x_.unknown) && static_cast<std::size_t>(x_.body) == i) continue;
                        Line line = BodyLine(i);
                        line.kind = LineKind::Stage;
                        solution.lines.push_back(line);
                    }
                    add(solution, UnknownLines());
                    add(solution, OtherEndLines());
                    if (IsBodyUnknown(x_.unknown)) {
                        // With the value found, the body's heat is computed directly from its m, t
                        // and c and should repeat the one the balance gave.
                        Line line = BodyLine(static_cast<std::size_t>(x_.body));
                        line.terms.insert(line.terms.begin(), {doc::Head("Проверка:"), Text(" ")});
                        check.lines.push_back(line);
                    }
                }
                answer.lines.push_back({LineKind::Answer, heading + StatementValue() + PartialAnswer() + Text(".")});
                // The formulas mark their finding line, and the step is taken from it.
                for (const Line& line : solution.lines) {
                    if (line.decides) document.rightStep = RightStep(line);
                }
                // The reasoning about a partial change marks no line. RightStep then builds the
                // comparison from the solution itself and does not need the blank line it is
                // given.
                if (!document.rightStep) document.rightStep = RightStep(Line{});
                break;
            }
            case Balance::Undetermined: {
                // A derived bound replaces the general sentence about the range; that sentence
                // remains for the cases where no derivation is possible.
                if (const std::vector<Line> bound = BoundLines(); !bound.empty()) {
                    add(solution, bound);
                    answer.lines.push_back({LineKind::Answer, heading + Text(" " + BoundedAnswer() + ".")});
                    for (const Line& line : bound) {
                        if (line.decides) document.rightStep = RightStep(line);
                    }
                    break;
                }
                solution.lines.push_back(
                    {LineKind::Words, Text("При ") + doc::Sym("θ") + Rel() + Full(s_.finalTemperature) + doc::Unit("°С") +
                                          Text(" вещество может быть сразу в двух состояниях, поэтому баланс сходится "
                                               "при любом ") +
                                          SoughtTerm() + Text(" " + RangeText() + "; ответ — " + BoundEnd() + " значение.")});
                answer.lines.push_back({LineKind::Answer, heading + Text(" " + BoundedAnswer() + ".")});
                // No line written above finds the value in this case, so the deciding line is
                // built only to supply the step.
                document.rightStep = RightStep(DecidingLine());
                break;
            }
            // The other outcomes have no value to show: the reason stands in place of the
            // solution, and the answer says the data do not give one.
            default:
                solution.lines.push_back({LineKind::Words, {Text(ProblemWords())}});
                answer.lines.push_back({LineKind::Answer, heading + Text(" по этим данным не найти.")});
                break;
        }
        document.sections.push_back(std::move(solution));
        if (!check.lines.empty()) document.sections.push_back(std::move(check));
        document.sections.push_back(std::move(answer));
        const std::vector<Line> remarks = RemarkLines();
        if (!remarks.empty()) {
            doc::Section block{.kind = doc::SectionKind::Remarks,
                               .lines = {{LineKind::Heading, {doc::Head("Замечания:")}}},
                               .blankBefore = true};
            add(block, remarks);
            document.sections.push_back(std::move(block));
        }
        // Every body, with its stages where the balance walked them, and
        // the value the tables lack where it stopped; what its curve needs.
        const bool paths = s_.bodies.size() == x_.bodies.size();
        // Filled in for a failed balance too, with whatever is known. The bound on `numbers` keeps
        // a task with fewer numbers than bodies from being read past its end.
        for (std::size_t i = 0; i < x_.bodies.size() && i < task_.numbers.size(); ++i) {
            const bool missing = s_.missing && s_.missingBody == static_cast<int>(i);
            const bool capacitySought = x_.unknown == ExchangeUnknown::BodyCapacity && x_.body == static_cast<int>(i);
            std::vector<Stage> stages = paths ? s_.bodies[i].stages : std::vector<Stage>{};
            // A body without stages is at θ all along, so its curve starts there. Read before the
            // stages are moved into the document below, after which they could no longer be
            // consulted.
            const std::optional<double> start = stages.empty() ? s_.finalTemperature : stages.front().from;
            document.bodies.push_back({.number = task_.numbers[i],
                                       .row = capacitySought ? -1 : x_.bodies[i].row,
                                       .mass = MassOf(i),
                                       .stages = std::move(stages),
                                       .missing = missing ? s_.missing : std::nullopt,
                                       .partial = paths ? s_.bodies[i].partial : std::nullopt,
                                       .legend = Legend(i),
                                       .start = start,
                                       .heating = paths && s_.bodies[i].heat >= 0});
        }
        if (s_.outcome != Balance::Balanced) {
            document.noCurve = ProblemWords();
            // An undetermined balance has no problem words, yet without a single solution there is
            // still no curve, so a general sentence fills the gap.
            if (document.noCurve.empty()) document.noCurve = "Баланс не сходится: графика нет.";
        }
        // Recorded only for one body heated electrically, where the heater's power and efficiency
        // concern that body alone. If either was the unknown, the found value takes the place of
        // the empty field.
        if (x_.bodies.size() == 1 && x_.source.kind == SourceKind::Heater) {
            document.heater = doc::Heater{x_.unknown == ExchangeUnknown::HeaterPower ? s_.value : x_.source.power,
                                          x_.unknown == ExchangeUnknown::Efficiency ? s_.value : x_.source.efficiency};
        }
        return document;
    }

    // A body's legend on the curve: «тело 1: вода»; a body whose c is
    // sought by its number alone, «тело 2».
    std::string Legend(std::size_t body) const {
        const std::string name = Name(body);
        const std::string numbered = "тело " + Index(body);
        return name == numbered ? name : numbered + ": " + name;
    }

    // Qualified because this member hides the function of the same name outside the class.
    std::string RangeText() const { return kalorin::RangeText(x_.unknown, s_); }

    // Why the data do not balance.
    std::string ProblemWords() const {
        // Empty for the two outcomes that do have an answer, which lets callers use the text
        // itself as a test. The rest get one explanation each, with the body's number wherever the
        // solution names a body.
        switch (s_.outcome) {
            case Balance::Balanced:
            case Balance::Undetermined: return "";
            case Balance::MissingValue: {
                std::string out = "В таблицах нет нужной величины";
                // The general sentence stands unless the solution names both the value and a valid
                // body; the index is tested on both sides because it may be negative.
                if (s_.missing && s_.missingBody >= 0 && static_cast<std::size_t>(s_.missingBody) < x_.bodies.size()) {
                    const std::size_t k = static_cast<std::size_t>(s_.missingBody);
                    const Words words(x_.bodies[k].row);
                    out = "В таблицах нет " + MissingWords(*s_.missing, words, x_.bodies[k].row) + " (тело " +
                          std::to_string(task_.numbers[k]) + ")";
                }
                // Even a balance that stopped for lack of a table value may limit θ, and that much
                // is still told to the pupil.
                if (s_.bound) out += ": можно сказать лишь, что θ " + BoundText(s_) + " °С";
                return out + ".";
            }
            case Balance::BelowAbsoluteZero:
                return "С такими данными " + Sought() +
                       " оказалась бы ниже абсолютного нуля (−273,15 °С): таких данных быть не может.";
            case Balance::SourceCannotGive:
                // The efficiency the data would require is worth showing, for it makes the
                // contradiction plain: a needed 1,25 reads as 125 %, more than the source can
                // give.
                if (x_.unknown == ExchangeUnknown::Efficiency && s_.neededEfficiency > 0) {
                    return "КПД вышел бы ≈ " + Rounded(s_.neededEfficiency * 100) +
                           " % — больше 100 %: столько теплоты этот источник дать не может.";
                }
                if (One()) return "Тело, приходя к θ, отдаёт теплоту, а не получает её: источнику нечего ему передать.";
                return "Тела, приходя к θ, в сумме отдают теплоту, а не получают её: источнику нечего им передать.";
            case Balance::NoPositiveValue:
                return "Искомая величина " + Sought() + " получилась бы не больше нуля: с такими данными теплового "
                       "баланса нет.";
            case Balance::ChangesState:
                // The body's position is used directly, which holds because this outcome concerns
                // a sought m, t or c of one body.
                return "Тело " + std::to_string(task_.numbers[static_cast<std::size_t>(x_.body)]) +
                       " на пути к θ должно было бы изменить агрегатное состояние, а " + Sought() +
                       " здесь ищется только для тела, которое его не меняет: ответа нет.";
            case Balance::Invalid:
                return "Эти данные не складываются в тепловой баланс: проверьте массы, температуры и источник "
                       "теплоты.";
        }
        return "";
    }

private:
    const ExchangeTask& task_;
    const Exchange& x_;
    const ExchangeSolution& s_;
};

}  // namespace

doc::Term ExchangeSymbolTerm(const ExchangeChoice& choice) {
    // The choice counts bodies from zero, and pupils from one: body 1 is written «m₂». Computed
    // for every unknown, though only a body's m, t and c use it.
    const std::string index = std::to_string(choice.body + 1);
    switch (choice.unknown) {
        case ExchangeUnknown::FinalTemperature: return doc::Sym("θ");
        case ExchangeUnknown::BodyMass: return doc::Sym("m", index);
        case ExchangeUnknown::BodyTemperature: return doc::Sym("t", index);
        case ExchangeUnknown::BodyCapacity: return doc::Sym("c", index);
        case ExchangeUnknown::FuelMass: return doc::Sym("m", "т");
        case ExchangeUnknown::HeaterTime: return doc::Sym("τ");
        case ExchangeUnknown::HeaterPower: return doc::Sym("P");
        case ExchangeUnknown::Efficiency: return doc::Sym("η");
    }
    return doc::Sym("");
}

// Made from the same term the document uses, so that the symbol in plain text cannot differ from
// the one in the solution.
std::string ExchangeSymbol(const ExchangeChoice& choice) { return doc::SymbolText(ExchangeSymbolTerm(choice).AsSymbol()); }

double ShownValue(ExchangeUnknown unknown, double value) {
    // Multiplying a binary fraction by 100 leaves a tail: 0,07 · 100 comes out as
    // 7,000000000000001. Fifteen digits remove it, so the value is recognised as exact and gets no
    // «≈».
    return unknown == ExchangeUnknown::Efficiency ? RoundToSignificant(value * 100, 15) : value;
}

// The units of the values after ShownValue, hence «%» for the efficiency although it is held as a
// fraction. The views are of literals and never expire.
std::string_view ShownUnit(ExchangeUnknown unknown) {
    switch (unknown) {
        case ExchangeUnknown::FinalTemperature:
        case ExchangeUnknown::BodyTemperature: return "°С";
        case ExchangeUnknown::BodyMass:
        case ExchangeUnknown::FuelMass: return "кг";
        case ExchangeUnknown::BodyCapacity: return kCapacityUnit;
        case ExchangeUnknown::HeaterTime: return "с";
        case ExchangeUnknown::HeaterPower: return "Вт";
        case ExchangeUnknown::Efficiency: return "%";
    }
    return "";
}

// The one-line text for the result field. An outcome without a value gives an empty string, and
// ExchangeProblemText supplies the reason for it.
std::string ExchangeResultText(const ExchangeTask& task, const ExchangeSolution& solution) {
    const ExchangeUnknown unknown = task.exchange.unknown;
    const std::string unit(ShownUnit(unknown));
    switch (solution.outcome) {
        case Balance::Balanced: break;
        case Balance::Undetermined: return SolutionWriter(task, solution).BoundedAnswer();
        case Balance::MissingValue:
            // A bound limits θ and says nothing of another unknown, so for those the field stays
            // empty.
            if (solution.bound && unknown == ExchangeUnknown::FinalTemperature) return BoundText(solution) + " °С";
            return "";
        default: return "";
    }
    const double shown = ShownValue(unknown, solution.value);
    // «≈» where the field rounds, as the answer line writes it; an exact
    // value stands alone: «40 °С», «≈ 37,6 °С».
    std::string out = (doc::Rounded(shown, 3).Exact() ? "" : "≈ ") + Rounded(shown) + " " + unit;
    // The masses after a partial change are part of the answer only when θ is sought.
    if (unknown != ExchangeUnknown::FinalTemperature) return out;
    // Where a change stopped part way: the temperature and the masses.
    bool first = true;
    for (const PartSplit& split : solution.splits) {
        const PartialChange& part = *solution.bodies[split.body].partial;
        const Words words(task.exchange.bodies[split.body].row);
        // Which state loses mass and which gains it: melting goes from solid to liquid, condensing
        // from gas to liquid, boiling from liquid to gas, and solidifying from liquid to solid.
        const State leaves = part.kind == StageKind::Melting                                      ? State::Solid
                             : part.kind == StageKind::Condensing                                  ? State::Gas
                                                                                                   : State::Liquid;
        const State enters = part.kind == StageKind::Melting || part.kind == StageKind::Condensing ? State::Liquid
                             : part.kind == StageKind::Boiling                                      ? State::Gas
                                                                                                    : State::Solid;
        // The first split replaces the plain temperature written above, and later ones are
        // appended after a semicolon. The subtraction is shown in full, so with 0,1 of 0,5 кг of
        // ice melted the text has «0,5 − 0,1 = 0,4 кг».
        out = (first ? Number(part.temperature) + " °С: " : out + "; ") + words.Short(leaves) + " ≈ " +
              Number(task.exchange.bodies[split.body].mass) + " − " + Number(split.changed) + " = " +
              SchoolNumberRounded(split.left, 6) + " кг, " + words.Short(enters) + " ≈ " + Rounded(split.entered) + " кг";
        first = false;
    }
    return out;
}

// Empty when the balance gave a value or a range of them.
std::string ExchangeProblemText(const ExchangeTask& task, const ExchangeSolution& solution) {
    return SolutionWriter(task, solution).ProblemWords();
}

SolutionDocument ExchangeDocument(const ExchangeTask& task, const ExchangeSolution& solution) {
    return SolutionWriter(task, solution).Write();
}

std::string ExchangeSolutionText(const ExchangeTask& task, const ExchangeSolution& solution) {
    // Rendered from the same document as the structured form, so the copied text and the window
    // cannot drift apart.
    return PlainText(ExchangeDocument(task, solution));
}

std::string ExchangeRightStep(const ExchangeTask& task, const ExchangeSolution& solution) {
    // Named because it is used twice: once to build the deciding line and once to cut it down to
    // the step.
    const SolutionWriter writer(task, solution);
    return PlainLine(writer.RightStep(writer.DecidingLine()));
}

std::string ExchangeBodyName(const ExchangeTask& task, std::size_t body) {
    // Name looks only at the task, so an empty solution is enough. Keep it so: a Name that read
    // the solution's bodies would index an empty list here.
    const ExchangeSolution none;
    return SolutionWriter(task, none).Name(body);
}

std::string ExchangeChangesNamed(const ExchangeSolution& solution) {
    // The mirror case: ChangesNamed goes through the solution's paths alone, and an empty task
    // will do.
    const ExchangeTask none;
    return SolutionWriter(none, solution).ChangesNamed();
}

std::string ExchangeWholeChangeWords(const ExchangeTask& task, const ExchangeSolution& solution) {
    // Stops at the first body whose change was interrupted and words it as if completed, the
    // assumption a pupil tends to make. Both lists limit the loop, since a failed solution may
    // hold fewer bodies than the task; with no such change the text is empty.
    for (std::size_t i = 0; i < solution.bodies.size() && i < task.exchange.bodies.size(); ++i) {
        if (const std::optional<PartialChange>& part = solution.bodies[i].partial) {
            return ChangeWhole(part->kind, Words(task.exchange.bodies[i].row));
        }
    }
    return "";
}

}  // namespace kalorin
