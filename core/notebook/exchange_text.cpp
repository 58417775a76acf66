#include "core/notebook/exchange_text.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/notebook/stage_words.h"
#include "core/number/number_text.h"
#include "core/physics/fuels.h"
#include "core/physics/substances.h"
#include "core/physics/typical_mistakes.h"

namespace kalorin {

using namespace stage_words;

namespace {

constexpr std::string_view kCapacityUnit = "Дж/(кг·°С)";

// A result as the field shows it: three significant digits.
std::string Rounded(double value) { return SchoolNumberRounded(value, 3); }

// "=" where three digits hold the value exactly, "≈" otherwise.
std::string_view Equals(double value) { return RoundToSignificant(value, 3) == value ? "=" : "≈"; }

bool IsBodyUnknown(ExchangeUnknown unknown) {
    return unknown == ExchangeUnknown::BodyMass || unknown == ExchangeUnknown::BodyTemperature ||
           unknown == ExchangeUnknown::BodyCapacity;
}

// «2,7·10⁷», as the table of fuels prints q.
std::string FuelHeat(double q) { return Number(q / 1e7) + "·10⁷"; }

// «от 0 до 0,202 кг», «от 0,0494 кг»: the values that balance.
std::string RangeText(ExchangeUnknown unknown, const ExchangeSolution& solution) {
    const std::string unit(ShownUnit(unknown));
    const ValueRange range = solution.range.value_or(ValueRange{solution.value, solution.value});
    const std::string low = Rounded(ShownValue(unknown, range.from));
    if (std::isinf(range.to)) return "от " + low + " " + unit;
    return "от " + low + " до " + Rounded(ShownValue(unknown, range.to)) + " " + unit;
}

// The part of the bodies that stopped part way through a change of state.
struct PartialBody {
    std::size_t body;
    PartialChange change;
};

class SolutionWriter {
public:
    SolutionWriter(const ExchangeTask& task, const ExchangeSolution& solution)
        : task_(task), x_(task.exchange), s_(solution) {}

    // A number the solution computed, to six significant digits; notes
    // when that dropped digits, so that the line says «≈».
    std::string Calc(double value) const {
        const std::string shown = SchoolNumberRounded(value, 6);
        if (shown != Number(value)) approx_ = true;
        return shown;
    }
    std::string CalcAfter(double value) const {
        const std::string shown = Calc(value);
        return shown.starts_with(kMinus) ? "(" + shown + ")" : shown;
    }
    // «=» or «≈» after the numbers written since the last call.
    std::string_view Sign() const {
        const bool approx = std::exchange(approx_, false);
        return approx ? " ≈ " : " = ";
    }

    // «θ», «m₂» …
    std::string Sought() const { return ExchangeSymbol(task_.unknown); }

    std::string Digit(std::size_t body) const { return Subscript(task_.numbers[body]); }

    bool CapacitySought(std::size_t body) const {
        return x_.unknown == ExchangeUnknown::BodyCapacity && static_cast<std::size_t>(x_.body) == body;
    }

    // The words of a body's substance; none for the body whose c is sought.
    std::optional<Words> WordsOf(std::size_t body) const {
        if (CapacitySought(body)) return std::nullopt;
        return Words(x_.bodies[body].row);
    }

    // «вода», «лёд», «тело 2» (its c sought).
    std::string Name(std::size_t body) const {
        const std::optional<Words> words = WordsOf(body);
        if (!words) return "тело " + std::to_string(task_.numbers[body]);
        const std::optional<State> state = StateOf(x_.bodies[body]);
        if (PhasesOf(x_.bodies[body].row) && state) return words->Nominative(*state);
        return std::string(NameOf(x_.bodies[body].row).nominative);
    }

    const GivenValue* Given(const std::string& symbol) const {
        for (const GivenValue& given : task_.given) {
            if (given.symbol == symbol) return &given;
        }
        return nullptr;
    }

    // «m₁ = 200 г = 0,2 кг», «t₁ = 100 °С», «η = 40 % = 0,4».
    static std::string GivenText(const GivenValue& given, std::string_view unit) {
        const std::string value = Number(given.value);
        if (given.symbol == "η") {
            if (given.empty) return "η = 100 % = 1 (не указан)";
            if (given.fraction) return "η = " + value + " = " + Number(given.value * 100) + " %";
            return "η = " + Number(given.value * 100) + " % = " + value;
        }
        const std::string own = value + (unit.empty() ? "" : " " + std::string(unit));
        if (!given.unit) return given.symbol + " = " + own;
        return given.symbol + " = " + Number(given.written) + " " + std::string(UnitSymbol(*given.unit)) + " = " + own;
    }

    std::string GivenLines() const {
        std::string out = "Дано:\n";
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            std::vector<std::string> items;
            for (const auto& [letter, unit] : {std::pair{"m", "кг"}, std::pair{"t", "°С"}}) {
                if (const GivenValue* given = Given(letter + Digit(i))) items.push_back(GivenText(*given, unit));
            }
            std::string line = Name(i) + ": ";
            for (std::size_t k = 0; k < items.size(); ++k) line += (k > 0 ? ", " : "") + items[k];
            out += line + "\n";
        }
        for (const auto& [symbol, unit] : {std::pair{"θ", "°С"}, std::pair{"mт", "кг"}, std::pair{"P", "Вт"},
                                           std::pair{"τ", "с"}, std::pair{"η", ""}}) {
            const GivenValue* given = Given(symbol);
            if (!given) continue;
            std::string line = GivenText(*given, unit);
            if (given->symbol == "mт") line += " (" + FuelName() + ")";
            out += line + "\n";
        }
        const std::string tables = TableLine();
        if (!tables.empty()) out += "Дано из таблиц: " + tables + "\n";
        return out + "Найти: " + Sought() + "\n";
    }

    std::string FuelName() const {
        const Fuel* fuel = FuelOf(x_.source.fuel);
        return fuel ? LowerFirst(fuel->Name) : "";
    }

    // A name of the tables in a sentence: its first letter lower-cased
    // (the names are Cyrillic: А…Я, Ё).
    static std::string LowerFirst(std::string_view name) {
        std::string out(name);
        if (out.size() < 2) return out;
        const auto lead = static_cast<unsigned char>(out[0]);
        const auto next = static_cast<unsigned char>(out[1]);
        const unsigned code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
        unsigned lower = code;
        if (code >= 0x410 && code <= 0x42F) lower = code + 0x20;
        if (code == 0x401) lower = 0x451;
        if ((lead & 0xE0u) != 0xC0u || lower == code) return out;
        out[0] = static_cast<char>(0xC0u | (lower >> 6));
        out[1] = static_cast<char>(0x80u | (lower & 0x3Fu));
        return out;
    }

    // «c₁ = 4200 Дж/(кг·°С)» and the like: every value of the tables the
    // solution uses, once.
    std::string TableLine() const {
        std::vector<std::string> items;
        const auto add = [&items](std::string item) {
            for (const std::string& known : items) {
                if (known == item) return;
            }
            items.push_back(std::move(item));
        };
        const bool paths = s_.bodies.size() == x_.bodies.size();
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            if (CapacitySought(i)) continue;
            const int row = x_.bodies[i].row;
            if (!paths) {
                const PhaseRow* phases = PhasesOf(row);
                const std::optional<State> state = StateOf(x_.bodies[i]);
                const bool own = !phases || (state && *state == phases->own);
                if (own && row >= 0 && row < static_cast<int>(Substances.size())) {
                    add(CapacitySymbol(i, std::nullopt) + " = " +
                        Number(Substances[static_cast<std::size_t>(row)].HeatCapacity) + " " + std::string(kCapacityUnit));
                }
                continue;
            }
            for (const Stage& stage : s_.bodies[i].stages) {
                if (!IsChange(stage.kind)) {
                    add(CapacitySymbol(i, stage.state) + " = " + Number(stage.tableValue) + " " +
                        std::string(kCapacityUnit));
                    continue;
                }
                const bool fusion = stage.kind == StageKind::Melting || stage.kind == StageKind::Solidifying;
                add(std::string(fusion ? "tпл" : "tкип") + " = " + Number(stage.from) + " °С");
                add(std::string(fusion ? "λ" : "L") + " = " + TableHeat(stage.tableValue, PowerOf(stage.kind)) +
                    " Дж/кг");
            }
        }
        if (const Fuel* fuel = FuelOf(x_.source.fuel); fuel && x_.source.kind == SourceKind::Fuel) {
            add("q = " + FuelHeat(fuel->HeatOfCombustion) + " Дж/кг (" + FuelName() + ")");
        }
        std::string out;
        for (std::size_t k = 0; k < items.size(); ++k) out += (k > 0 ? "; " : "") + items[k];
        return out;
    }

    // «cводы», «cльда», «cсвинца»: the c of a body's substance in a state,
    // as the staged sections write it; «c₂» for a body whose c is sought.
    std::string CapacitySymbol(std::size_t body, std::optional<State> state) const {
        const std::optional<Words> words = WordsOf(body);
        if (!words) return "c" + Digit(body);
        const PhaseRow* phases = PhasesOf(x_.bodies[body].row);
        const State s = state.value_or(phases ? phases->own : State::Solid);
        return "c" + words->Short(phases ? s : State::Solid);
    }

    // The terms of a body's heat: «cльда·m₁·(tпл − t₁)», «λ·m₁» and their
    // numbers, over its stages.
    struct Terms {
        std::string letters;
        std::string numbers;
        std::string labels;
    };
    Terms TermsOf(std::size_t body) const {
        const HeatPath& path = s_.bodies[body];
        const std::string m = "m" + Digit(body);
        Terms out;
        for (std::size_t k = 0; k < path.stages.size(); ++k) {
            const Stage& stage = path.stages[k];
            const std::string plus = k > 0 ? " + " : "";
            const bool whole = stage.mass == MassOf(body);
            const std::string mass = whole ? m : "Δ" + m;
            if (IsChange(stage.kind)) {
                const bool fusion = stage.kind == StageKind::Melting || stage.kind == StageKind::Solidifying;
                const bool negative = stage.kind == StageKind::Solidifying || stage.kind == StageKind::Condensing;
                const std::string sign = negative ? (k > 0 ? " " + std::string(kMinus) + " " : std::string(kMinus)) : plus;
                out.letters += sign + std::string(fusion ? "λ" : "L") + "·" + mass;
                out.numbers += sign + TableHeat(stage.tableValue, PowerOf(stage.kind)) + " · " + CalcAfter(stage.mass);
                const State leaves = stage.kind == StageKind::Melting     ? State::Solid
                                     : stage.kind == StageKind::Condensing ? State::Gas
                                                                           : State::Liquid;
                const std::optional<Words> words = WordsOf(body);
                out.labels += (k > 0 ? ", " : "") + std::string(ChangeNoun(stage.kind)) +
                              (whole || !words ? "" : " " + Rounded(stage.mass) + " кг " + words->Short(leaves));
                continue;
            }
            const std::string from = k == 0 ? "t" + Digit(body) : Point(body, stage.from);
            const std::string to = k + 1 == path.stages.size() ? "θ" : Point(body, stage.to);
            out.letters += plus + CapacitySymbol(body, stage.state) + "·" + mass + "·(" + to + " − " + from + ")";
            out.numbers += plus + Number(stage.tableValue) + " · " + CalcAfter(stage.mass) + " · (" + Calc(stage.to) +
                           " − " + CalcAfter(stage.from) + ")";
            const std::optional<Words> words = WordsOf(body);
            const std::string what = words ? (PhasesOf(x_.bodies[body].row) ? words->Short(stage.state)
                                                                              : std::string(NameOf(x_.bodies[body].row).genitive))
                                           : "тела " + std::to_string(task_.numbers[body]);
            out.labels += (k > 0 ? ", " : "") + std::string(stage.to >= stage.from ? "нагревание " : "охлаждение ") + what;
        }
        return out;
    }

    // A transition temperature inside a body's path: «tпл», «tкип».
    std::string Point(std::size_t body, double t) const {
        if (const PhaseRow* phases = PhasesOf(x_.bodies[body].row)) {
            if (phases->meltingPoint && *phases->meltingPoint == t) return "tпл";
            if (phases->boilingPoint && *phases->boilingPoint == t) return "tкип";
        }
        return Number(t);
    }

    // «Q₁ = cводы·m₁·(θ − t₁) = 4200 · 0,2 · (40 − 100) = −50 400 Дж (охлаждение воды)»
    std::string BodyLine(std::size_t body) const {
        const HeatPath& path = s_.bodies[body];
        const std::string q = "Q" + Digit(body);
        if (path.stages.empty()) return q + " = 0 (" + Name(body) + " уже при θ)\n";
        Sign();
        const Terms terms = TermsOf(body);
        const std::string heat = Calc(path.heat);
        return q + " = " + terms.letters + " = " + terms.numbers + std::string(Sign()) + heat + " Дж (" + terms.labels +
               ")\n";
    }

    // «Q₁ + Q₂» over the bodies but `skip`.
    std::string SumLetters(std::optional<std::size_t> skip = std::nullopt) const {
        std::string out;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            if (skip && *skip == i) continue;
            out += (out.empty() ? "" : " + ") + ("Q" + Digit(i));
        }
        return out;
    }
    std::string SumNumbers(std::optional<std::size_t> skip = std::nullopt) const {
        std::string out;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            if (skip && *skip == i) continue;
            out += out.empty() ? Calc(s_.bodies[i].heat) : " + " + CalcAfter(s_.bodies[i].heat);
        }
        return out;
    }
    double SumHeat(std::optional<std::size_t> skip = std::nullopt) const {
        double sum = 0;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            if (!(skip && *skip == i)) sum += s_.bodies[i].heat;
        }
        return sum;
    }

    // «Qист = η·q·mт», «Qист = η·P·τ», or none.
    std::string SourceLetters() const {
        switch (x_.source.kind) {
            case SourceKind::Fuel: return "η·q·mт";
            case SourceKind::Heater: return "η·P·τ";
            case SourceKind::None: return "";
        }
        return "";
    }

    std::string BalanceLine() const {
        const std::string sum = SumLetters();
        if (x_.source.kind == SourceKind::None) {
            return "Уравнение теплового баланса: " + sum +
                   " = 0 (теплота, отданная одними телами, равна теплоте, полученной другими: Qотд = Qпол)\n";
        }
        const std::string what = x_.source.kind == SourceKind::Fuel ? "сгорания топлива" : "нагревателя";
        return "Уравнение теплового баланса: " + sum + " = Qист, Qист = " + SourceLetters() +
               " (тела получают долю η теплоты " + what + ")\n";
    }

    // «Qист = 0,4 · 2,7·10⁷ · 0,0476 = … Дж»
    std::string SourceLine() const {
        if (x_.source.kind == SourceKind::None) return "";
        const HeatSource& src = x_.source;
        switch (x_.unknown) {
            case ExchangeUnknown::FuelMass:
            case ExchangeUnknown::HeaterTime:
            case ExchangeUnknown::HeaterPower: return "";
            case ExchangeUnknown::Efficiency:
                return src.kind == SourceKind::Fuel
                           ? "q·mт = " + FuelHeat(FuelOf(src.fuel)->HeatOfCombustion) + " · " + After(src.fuelMass) +
                                 " = " + Number(s_.released) + " Дж (теплота сгорания топлива)\n"
                           : "P·τ = " + After(src.power) + " · " + After(src.time) + " = " + Number(s_.released) +
                                 " Дж (работа нагревателя)\n";
            default: break;
        }
        const std::string numbers =
            src.kind == SourceKind::Fuel
                ? Number(src.efficiency) + " · " + FuelHeat(FuelOf(src.fuel)->HeatOfCombustion) + " · " + After(src.fuelMass)
                : Number(src.efficiency) + " · " + After(src.power) + " · " + After(src.time);
        return "Qист = " + SourceLetters() + " = " + numbers + " = " + Number(s_.sourceHeat) + " Дж\n";
    }

    // Every body changes no state: θ from the plain formula.
    bool AllPlain() const {
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            const HeatPath& path = s_.bodies[i];
            if (path.stages.size() > 1) return false;
            if (path.stages.size() == 1 && IsChange(path.stages.front().kind)) return false;
        }
        return true;
    }

    // θ = (Qист + c₁·m₁·t₁ + …) / (c₁·m₁ + …), with its numbers.
    std::string PlainFormula() const {
        std::string top = x_.source.kind == SourceKind::None ? "" : "Qист";
        std::string topNumbers = x_.source.kind == SourceKind::None ? "" : Number(s_.sourceHeat);
        std::string bottom;
        std::string bottomNumbers;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
            const double c = CapacityUsed(i);
            const std::string cm = CapacitySymbol(i, StateAtEnd(i)) + "·m" + Digit(i);
            top += (top.empty() ? "" : " + ") + cm + "·t" + Digit(i);
            topNumbers += (topNumbers.empty() ? "" : " + ") + Number(c) + " · " + After(x_.bodies[i].mass) + " · " +
                          After(x_.bodies[i].temperature);
            bottom += (bottom.empty() ? "" : " + ") + cm;
            bottomNumbers += (bottomNumbers.empty() ? "" : " + ") + Number(c) + " · " + After(x_.bodies[i].mass);
        }
        return "θ = (" + top + ") / (" + bottom + ") = (" + topNumbers + ") / (" + bottomNumbers + ") " +
               std::string(Equals(s_.finalTemperature)) + " " + Rounded(s_.finalTemperature) + " °С\n";
    }

    std::optional<State> StateAtEnd(std::size_t body) const {
        if (s_.bodies.size() != x_.bodies.size() || s_.bodies[body].stages.empty()) return std::nullopt;
        return s_.bodies[body].stages.back().state;
    }

    // The c a plain body's heat is counted with.
    double CapacityUsed(std::size_t body) const {
        const HeatPath& path = s_.bodies[body];
        if (!path.stages.empty()) return path.stages.front().tableValue;
        const int row = x_.bodies[body].row;
        if (const PhaseRow* phases = PhasesOf(row); phases && StateOf(x_.bodies[body])) {
            if (const auto c = CapacityOf(row, *StateOf(x_.bodies[body]))) return *c;
        }
        return row >= 0 && row < static_cast<int>(Substances.size()) ? Substances[static_cast<std::size_t>(row)].HeatCapacity
                                                                     : 0;
    }

    // θ where every change is carried through: all stages but each body's
    // last (its heating or cooling to θ) give a fixed heat Q′, the last ones
    // c·m·(θ − t′) from where they start.
    std::string WholeFormula() const {
        double fixed = 0;
        // The numerator: its letters, and its terms' numbers (a negative
        // one is subtracted).
        std::string letters = x_.source.kind == SourceKind::None ? std::string(kMinus) + "Q′" : "Qист − Q′";
        std::vector<double> values;
        if (x_.source.kind != SourceKind::None) values.push_back(s_.sourceHeat);
        std::string bottom;
        std::string bottomNumbers;
        std::string lastNumbers;
        for (std::size_t i = 0; i < s_.bodies.size(); ++i) {
            const std::vector<Stage>& stages = s_.bodies[i].stages;
            for (std::size_t k = 0; k < stages.size(); ++k) {
                const Stage& stage = stages[k];
                if (k + 1 < stages.size() || IsChange(stage.kind)) {
                    fixed += stage.heat;
                    continue;
                }
                const std::string cm = CapacitySymbol(i, stage.state) + "·m" + Digit(i);
                const std::string cmNumbers = Number(stage.tableValue) + " · " + After(stage.mass);
                bottom += (bottom.empty() ? "" : " + ") + cm;
                bottomNumbers += (bottomNumbers.empty() ? "" : " + ") + cmNumbers;
                letters += " + " + cm + "·" + (k == 0 ? "t" + Digit(i) : Point(i, stage.from));
                lastNumbers += " + " + cmNumbers + " · " + After(stage.from);
            }
        }
        values.push_back(-fixed);
        Sign();
        std::string numbers;
        for (const double value : values) {
            const std::string shown = Calc(value);
            if (numbers.empty()) {
                numbers = shown;
            } else {
                numbers += value < 0 ? " − " + shown.substr(kMinus.size()) : " + " + shown;
            }
        }
        std::string out = "Все этапы, кроме последнего у каждого тела (нагревания или охлаждения до θ), дают вместе Q′ = " +
                          Calc(fixed) + " Дж.\n";
        if (RoundToSignificant(s_.finalTemperature, 3) != s_.finalTemperature) approx_ = true;
        out += "Из уравнения баланса θ = (" + letters + ") / (" + bottom + ") = (" + numbers + lastNumbers + ") / (" +
               bottomNumbers + ")" + std::string(Sign()) + Rounded(s_.finalTemperature) + " °С\n";
        return out;
    }

    std::vector<PartialBody> Partials() const {
        std::vector<PartialBody> out;
        for (std::size_t i = 0; i < s_.bodies.size(); ++i) {
            if (s_.bodies[i].partial) out.push_back({i, *s_.bodies[i].partial});
        }
        return out;
    }

    // The reasoning that finds a change stopped part way: what the bodies
    // give on their way to the transition temperature against what the
    // whole change needs.
    std::string PartialReasoning() const {
        std::string out;
        for (const PartialBody& part : Partials()) {
            const std::size_t k = part.body;
            const Words words(x_.bodies[k].row);
            const Stage* change = nullptr;
            for (const Stage& stage : s_.bodies[k].stages) {
                if (IsChange(stage.kind)) change = &stage;
            }
            if (!change) continue;
            const double whole = change->perKilogram * MassOf(k);
            const double available = change->heat;
            const bool fusion = change->kind == StageKind::Melting || change->kind == StageKind::Solidifying;
            const std::string letter = fusion ? "λ" : "L";
            const std::string noun(ChangeNoun(change->kind));
            const std::string at = Number(part.change.temperature) + " °С";
            out += Capitalised(ChangeClause(part.change.kind, part.change.temperature, words)) + ". Когда все тела " +
                   "придут к " + at + ", на " + noun + " остаётся |Q| = " + Calc(std::fabs(available)) + " Дж,\n";
            const State leaves = change->state;
            out += "а на " + noun + " всего " + words.Short(leaves) + " нужно " + letter + "·m" + Digit(k) + " = " +
                   TableHeat(change->tableValue, PowerOf(change->kind)) + " · " + After(MassOf(k)) + " = " +
                   Number(std::fabs(whole)) + " Дж.\n";
            out += "Теплоты не хватает, поэтому θ = " + at + " и " +
                   PartialWords(part.change, MassOf(k), true, words) + ": Δm" + Digit(k) + " = |Q| / " + letter + " = " +
                   Calc(std::fabs(available)) + " / " + TableHeat(change->tableValue, PowerOf(change->kind)) + " ≈ " +
                   Rounded(part.change.mass) + " кг.\n";
        }
        return out;
    }

    std::string CheckLines() const {
        std::string out;
        for (std::size_t i = 0; i < x_.bodies.size(); ++i) out += BodyLine(i);
        Sign();
        const std::string numbers = SumNumbers();
        const std::string right = x_.source.kind == SourceKind::None ? "0" : Calc(s_.sourceHeat) + " Дж";
        out += SumLetters() + std::string(Sign()) + numbers + " = " + right + "\n";
        return out;
    }

    // The answer's statement: «θ = 40 °С», «m₂ ≈ 0,0476 кг».
    std::string Statement() const {
        const double shown = ShownValue(x_.unknown, s_.value);
        return Sought() + " " + std::string(Equals(shown)) + " " + Rounded(shown) + " " +
               std::string(ShownUnit(x_.unknown));
    }

    // The masses at θ where a change stopped part way.
    std::string PartialAnswer() const {
        std::string out;
        for (const PartialBody& part : Partials()) {
            const Words words(x_.bodies[part.body].row);
            out += "; " + PartialWords(part.change, x_.bodies[part.body].mass, true, words);
        }
        return out;
    }

    // The line that solves the balance for an unknown other than θ.
    // «Q₁» or «(Q₁ + Q₂)» over the bodies but `skip`.
    std::string Grouped(std::optional<std::size_t> skip = std::nullopt) const {
        const std::string sum = SumLetters(skip);
        return sum.find(" + ") == std::string::npos ? sum : "(" + sum + ")";
    }

    // The line that solves the balance for an unknown other than θ.
    std::string UnknownLine() const {
        const HeatSource& src = x_.source;
        const std::string value = Statement();
        Sign();
        switch (x_.unknown) {
            case ExchangeUnknown::FinalTemperature: return "";
            case ExchangeUnknown::FuelMass:
                return "mт = " + Grouped() + " / (η·q) = " + Calc(SumHeat()) + " / (" + Number(src.efficiency) + " · " +
                       FuelHeat(FuelOf(src.fuel)->HeatOfCombustion) + ") " + Tail(value);
            case ExchangeUnknown::HeaterTime:
                return "τ = " + Grouped() + " / (η·P) = " + Calc(SumHeat()) + " / (" + Number(src.efficiency) + " · " +
                       After(src.power) + ") " + Tail(value);
            case ExchangeUnknown::HeaterPower:
                return "P = " + Grouped() + " / (η·τ) = " + Calc(SumHeat()) + " / (" + Number(src.efficiency) + " · " +
                       After(src.time) + ") " + Tail(value);
            case ExchangeUnknown::Efficiency: {
                const std::string released = src.kind == SourceKind::Fuel ? "q·mт" : "P·τ";
                return "η = " + Grouped() + " / (" + released + ") = " + Calc(SumHeat()) + " / " + Calc(s_.released) +
                       " " + Tail(value);
            }
            default: break;
        }
        // A body's m, t or c: its heat is what the others and the source
        // leave.
        const std::size_t k = static_cast<std::size_t>(x_.body);
        const std::string q = "Q" + Digit(k);
        const bool others = x_.bodies.size() > 1;
        const bool source = x_.source.kind != SourceKind::None;
        std::string balance;
        if (source) balance = others ? "Qист − " + Grouped(k) : "Qист";
        if (!source) balance = std::string(kMinus) + Grouped(k);
        std::string out = q + " = " + balance + " = " + Calc(s_.bodies[k].heat) + " Дж\n";
        Sign();
        const std::string d = Digit(k);
        const Body& b = x_.bodies[k];
        switch (x_.unknown) {
            case ExchangeUnknown::BodyMass:
                out += "m" + d + " = " + q + " / (" + PerKilogramLetters(k) + ") = " + Calc(s_.bodies[k].heat) + " / " +
                       CalcAfter(s_.bodies[k].perKilogram) + " " + Tail(value);
                break;
            case ExchangeUnknown::BodyTemperature:
                out += "t" + d + " = θ − " + q + " / (" + CapacitySymbol(k, StateAtEnd(k)) + "·m" + d + ") = " +
                       Number(s_.finalTemperature) + " − " + CalcAfter(s_.bodies[k].heat) + " / (" +
                       Number(CapacityUsed(k)) + " · " + After(b.mass) + ") " + Tail(value);
                break;
            case ExchangeUnknown::BodyCapacity:
                out += "c" + d + " = " + q + " / (m" + d + "·(θ − t" + d + ")) = " + Calc(s_.bodies[k].heat) + " / (" +
                       Number(b.mass) + " · (" + Number(s_.finalTemperature) + " − " + After(b.temperature) + ")) " +
                       Tail(value);
                break;
            default: break;
        }
        return out;
    }

    // The mass of a body: the one found, for the body whose mass is sought.
    double MassOf(std::size_t body) const {
        if (x_.unknown == ExchangeUnknown::BodyMass && static_cast<std::size_t>(x_.body) == body) return s_.value;
        return x_.bodies[body].mass;
    }

    static std::string Tail(const std::string& statement) {
        const std::size_t space = statement.find(' ');
        return statement.substr(space + 1) + "\n";
    }

    // What one kilogram of the body whose mass is sought takes on its way.
    std::string PerKilogramLetters(std::size_t body) const {
        std::string letters = TermsOf(body).letters;
        const std::string m = "·m" + Digit(body);
        for (std::size_t at = letters.find(m); at != std::string::npos; at = letters.find(m, at)) letters.erase(at, m.size());
        return letters;
    }

    std::string Remarks() const {
        std::vector<std::string> remarks;
        if (x_.unknown == ExchangeUnknown::FinalTemperature && s_.outcome == Balance::Balanced && !AllPlain()) {
            if (const std::optional<double> whole = WholeChangeTemperature()) {
                for (const PartialBody& part : Partials()) {
                    const Words words(x_.bodies[part.body].row);
                    remarks.push_back("Если считать, что " + ChangeWhole(part.change.kind, words) +
                                      ", из уравнения баланса вышло бы θ ≈ " + Rounded(*whole) + " °С — " +
                                      (*whole < part.change.temperature ? "ниже " : "выше ") +
                                      Number(part.change.temperature) + " °С, значит, " +
                                      ChangeWhole(part.change.kind, words, false) + ".");
                }
            }
            if (const std::optional<double> plain = PlainTemperature()) {
                remarks.push_back("По формуле θ = (c₁m₁t₁ + c₂m₂t₂ + …)/(c₁m₁ + c₂m₂ + …), без изменения состояния, "
                                  "вышло бы " + Rounded(*plain) + " °С — это неверно: формула не учитывает " +
                                  ChangesNamed() + ".");
            }
        }
        for (const GivenValue& given : task_.given) {
            if (given.unit) {
                remarks.push_back(given.symbol + " = " + Number(given.written) + " " +
                                  std::string(UnitSymbol(*given.unit)) + " переведено в единицы СИ: " +
                                  Number(given.value) + " " + std::string(ProgramUnitOf(given)) + ".");
            }
            if (given.symbol == "η" && given.fraction) {
                remarks.push_back("η = " + given.text + " прочитано как доля: " + Number(given.value * 100) + " %.");
            }
            if (given.symbol == "η" && given.empty) {
                remarks.push_back("КПД не указан — взят 100 %: вся теплота источника идёт телам.");
            }
        }
        if (s_.outcome == Balance::Balanced && s_.range && s_.range->to > s_.range->from) {
            remarks.push_back("Ту же θ = " + Number(s_.finalTemperature) + " °С даёт любое значение " + Sought() + " " +
                              RangeText() + ": сверх наименьшего теплота идёт на изменение агрегатного состояния "
                              "при θ. Ответ — наименьшее значение.");
        }
        if (s_.suggested) {
            const tdani& row = Substances[static_cast<std::size_t>(*s_.suggested)];
            remarks.push_back("Ближе всего по таблице — " + LowerFirst(row.Name) + " (" +
                              Number(row.HeatCapacity) + " " + std::string(kCapacityUnit) + ").");
        }
        if (remarks.empty()) return "";
        std::string out = "\nЗамечания:\n";
        for (const std::string& remark : remarks) out += "• " + remark + "\n";
        return out;
    }

    static std::string_view ProgramUnitOf(const GivenValue& given) {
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

    // «плавление льда и парообразование» …
    std::string ChangesNamed() const {
        std::vector<std::string_view> nouns;
        for (const HeatPath& path : s_.bodies) {
            for (const Stage& stage : path.stages) {
                if (!IsChange(stage.kind)) continue;
                bool known = false;
                for (const std::string_view noun : nouns) known = known || noun == ChangeNoun(stage.kind);
                if (!known) nouns.push_back(ChangeNoun(stage.kind));
            }
        }
        std::string out;
        for (std::size_t i = 0; i < nouns.size(); ++i) {
            out += (i == 0 ? "" : i + 1 == nouns.size() ? " и " : ", ") + std::string(nouns[i]);
        }
        return out;
    }

    // «лёд растает весь», «вода замёрзнет вся»; with `whole` false «… не
    // весь», «… не вся».
    static std::string ChangeWhole(StageKind kind, const Words& words, bool whole = true) {
        const std::string not_ = whole ? "" : "не ";
        switch (kind) {
            case StageKind::Melting:
                return words.Nominative(State::Solid) + (words.Water() ? " растает " : " расплавится ") + not_ + "весь";
            case StageKind::Solidifying:
                return words.Nominative(State::Liquid) + (words.Water() ? " замёрзнет " + not_ + "вся"
                                                                        : " отвердеет " + not_ + "весь");
            case StageKind::Boiling: return words.Nominative(State::Liquid) + " выкипит " + not_ + "вся";
            case StageKind::Condensing: return words.Nominative(State::Gas) + " сконденсируется " + not_ + "весь";
            default: return "";
        }
    }

    // θ if every change stopped part way were carried through, and by the
    // plain formula: the remarks' numbers.
    std::optional<double> WholeChangeTemperature() const { return typical::WholeChangeTemperature(x_, s_); }
    std::optional<double> PlainTemperature() const { return typical::PlainFormulaTemperature(x_, s_); }

    static std::string Capitalised(std::string text) {
        if (text.starts_with("при")) return "П" + text.substr(std::string_view("п").size());
        return text;
    }

    std::string RightStep() const {
        std::string step;
        for (const PartialBody& part : Partials()) {
            // The heat left for the change against what the whole change needs.
            const std::size_t k = part.body;
            for (const Stage& stage : s_.bodies[k].stages) {
                if (!IsChange(stage.kind)) continue;
                const bool fusion = stage.kind == StageKind::Melting || stage.kind == StageKind::Solidifying;
                return "когда все тела придут к " + Number(part.change.temperature) + " °С, на " +
                       std::string(ChangeNoun(stage.kind)) + " остаётся " + Calc(std::fabs(stage.heat)) +
                       " Дж, а на " + std::string(ChangeNoun(stage.kind)) + " всего " + Words(x_.bodies[k].row).Short(stage.state) + " нужно " +
                       (fusion ? "λ" : "L") + "·m" + Digit(k) + " = " + TableHeat(stage.tableValue, PowerOf(stage.kind)) +
                       " · " + After(MassOf(k));
            }
        }
        if (x_.unknown != ExchangeUnknown::FinalTemperature) {
            step = UnknownLine();
        } else if (AllPlain() && Partials().empty()) {
            step = PlainFormula();
        } else {
            // Every change carried through (one stopped part way returned above).
            step = WholeFormula();
        }
        // The last line, without its result.
        while (!step.empty() && step.back() == '\n') step.pop_back();
        step = step.substr(step.rfind('\n') == std::string::npos ? 0 : step.rfind('\n') + 1);
        constexpr std::string_view kLead = "Из уравнения баланса ";
        if (step.starts_with(kLead)) step.erase(0, kLead.size());
        return WithoutResult(step);
    }

    std::string Write() const {
        std::string out = GivenLines() + "\nРешение:\n" + BalanceLine();
        switch (s_.outcome) {
            case Balance::Balanced: {
                out += SourceLine();
                if (x_.unknown == ExchangeUnknown::FinalTemperature) {
                    if (AllPlain() && !Partials().size()) {
                        out += PlainFormula();
                        out += "Проверка:\n" + CheckLines();
                    } else {
                        out += Partials().empty() ? WholeFormula() : PartialReasoning();
                        out += "Количество теплоты, полученное каждым телом (отданное — со знаком минус):\n" + CheckLines();
                    }
                } else {
                    for (std::size_t i = 0; i < x_.bodies.size(); ++i) {
                        if (IsBodyUnknown(x_.unknown) && static_cast<std::size_t>(x_.body) == i) continue;
                        out += BodyLine(i);
                    }
                    out += UnknownLine();
                    if (IsBodyUnknown(x_.unknown)) out += "Проверка: " + BodyLine(static_cast<std::size_t>(x_.body));
                }
                out += "\nОтвет: " + Statement() + PartialAnswer() + ".\n";
                break;
            }
            case Balance::Undetermined: {
                out += "При θ = " + Number(s_.finalTemperature) +
                       " °С вещество может быть сразу в двух состояниях, поэтому баланс сходится при любом " + Sought() +
                       " " + RangeText() + ": однозначного ответа эти данные не дают.\n";
                out += "\nОтвет: " + Sought() + " " + RangeText() + ".\n";
                break;
            }
            default:
                out += ProblemWords() + "\n";
                out += "\nОтвет: " + Sought() + " по этим данным не найти.\n";
                break;
        }
        return out + Remarks();
    }

    std::string RangeText() const { return kalorin::RangeText(x_.unknown, s_); }

    // Why the data do not balance.
    std::string ProblemWords() const {
        switch (s_.outcome) {
            case Balance::Balanced:
            case Balance::Undetermined: return "";
            case Balance::MissingValue: {
                std::string out = "В таблицах нет нужной величины";
                if (s_.missing && s_.missingBody >= 0 && static_cast<std::size_t>(s_.missingBody) < x_.bodies.size()) {
                    const std::size_t k = static_cast<std::size_t>(s_.missingBody);
                    const Words words(x_.bodies[k].row);
                    out = "В таблицах нет " + MissingWords(*s_.missing, words, x_.bodies[k].row) + " (тело " +
                          std::to_string(task_.numbers[k]) + ")";
                }
                if (s_.bound) {
                    out += ": можно сказать лишь, что θ " + std::string(s_.boundAbove ? "выше " : "ниже ") +
                           Number(*s_.bound) + " °С";
                }
                return out + ".";
            }
            case Balance::BelowAbsoluteZero:
                return "С такими данными " + Sought() +
                       " оказалась бы ниже абсолютного нуля (−273,15 °С): таких данных быть не может.";
            case Balance::SourceCannotGive:
                if (x_.unknown == ExchangeUnknown::Efficiency) {
                    return "КПД вышел бы больше 100 % или тела в сумме отдают теплоту, а не получают её: такого "
                           "источника не бывает.";
                }
                return "Тела, приходя к θ, в сумме отдают теплоту, а не получают её: источнику нечего им передать.";
            case Balance::NoPositiveValue:
                return "Искомая величина " + Sought() + " получилась бы не больше нуля: с такими данными теплового "
                       "баланса нет.";
            case Balance::ChangesState:
                return "Тело " + std::to_string(task_.numbers[static_cast<std::size_t>(x_.body)]) +
                       " на пути к θ должно было бы изменить агрегатное состояние, а " + Sought() +
                       " здесь ищется только для тела, которое его не меняет: ответа нет.";
            case Balance::Invalid:
                return "С такими данными задача не решается: проверьте массы, температуры и источник теплоты.";
        }
        return "";
    }

private:
    const ExchangeTask& task_;
    const Exchange& x_;
    const ExchangeSolution& s_;
    mutable bool approx_ = false;
};

}  // namespace

std::string ExchangeSymbol(const ExchangeChoice& choice) {
    const std::string digit = Subscript(choice.body + 1);
    switch (choice.unknown) {
        case ExchangeUnknown::FinalTemperature: return "θ";
        case ExchangeUnknown::BodyMass: return "m" + digit;
        case ExchangeUnknown::BodyTemperature: return "t" + digit;
        case ExchangeUnknown::BodyCapacity: return "c" + digit;
        case ExchangeUnknown::FuelMass: return "mт";
        case ExchangeUnknown::HeaterTime: return "τ";
        case ExchangeUnknown::HeaterPower: return "P";
        case ExchangeUnknown::Efficiency: return "η";
    }
    return "";
}

double ShownValue(ExchangeUnknown unknown, double value) {
    return unknown == ExchangeUnknown::Efficiency ? RoundToSignificant(value * 100, 15) : value;
}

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

std::string ExchangeResultText(const ExchangeTask& task, const ExchangeSolution& solution) {
    const ExchangeUnknown unknown = task.exchange.unknown;
    const std::string unit(ShownUnit(unknown));
    switch (solution.outcome) {
        case Balance::Balanced: break;
        case Balance::Undetermined: return RangeText(unknown, solution);
        case Balance::MissingValue:
            if (solution.bound && unknown == ExchangeUnknown::FinalTemperature) {
                return std::string(solution.boundAbove ? "выше " : "ниже ") + Number(*solution.bound) + " °С";
            }
            return "";
        default: return "";
    }
    const double shown = ShownValue(unknown, solution.value);
    std::string out = "≈ " + Rounded(shown) + " " + unit;
    if (unknown != ExchangeUnknown::FinalTemperature) return out;
    // Where a change stopped part way: the temperature and the masses.
    bool first = true;
    for (std::size_t i = 0; i < solution.bodies.size(); ++i) {
        const std::optional<PartialChange>& part = solution.bodies[i].partial;
        if (!part) continue;
        const Body& body = task.exchange.bodies[i];
        const Words words(body.row);
        const State leaves = part->kind == StageKind::Melting                                      ? State::Solid
                             : part->kind == StageKind::Condensing                                  ? State::Gas
                                                                                                    : State::Liquid;
        const State enters = part->kind == StageKind::Melting || part->kind == StageKind::Condensing ? State::Liquid
                             : part->kind == StageKind::Boiling                                      ? State::Gas
                                                                                                     : State::Solid;
        // The rest of the same substance at θ in the state the change enters.
        const double changed = RoundToSignificant(part->mass, 3);
        double entered = changed;
        for (std::size_t j = 0; j < solution.bodies.size(); ++j) {
            if (j == i || solution.bodies[j].partial) continue;
            const Body& other = task.exchange.bodies[j];
            const bool same = other.row == body.row || (words.Water() && Words(other.row).Water());
            if (same && solution.bodies[j].state == enters) entered += other.mass;
        }
        out = (first ? Number(part->temperature) + " °С: " : out + "; ") + words.Short(leaves) + " ≈ " +
              Number(body.mass) + " − " + Number(changed) + " = " + SchoolNumberRounded(body.mass - changed, 6) + " кг, " +
              words.Short(enters) + " ≈ " + Rounded(entered) + " кг";
        first = false;
    }
    return out;
}

std::string ExchangeProblemText(const ExchangeTask& task, const ExchangeSolution& solution) {
    return SolutionWriter(task, solution).ProblemWords();
}

std::string ExchangeSolutionText(const ExchangeTask& task, const ExchangeSolution& solution) {
    return SolutionWriter(task, solution).Write();
}

std::string ExchangeRightStep(const ExchangeTask& task, const ExchangeSolution& solution) {
    return SolutionWriter(task, solution).RightStep();
}

std::string ExchangeBodyName(const ExchangeTask& task, std::size_t body) {
    const ExchangeSolution none;
    return SolutionWriter(task, none).Name(body);
}

std::string ExchangeChangesNamed(const ExchangeSolution& solution) {
    const ExchangeTask none;
    return SolutionWriter(none, solution).ChangesNamed();
}

std::string ExchangeWholeChangeWords(const ExchangeTask& task, const ExchangeSolution& solution) {
    for (std::size_t i = 0; i < solution.bodies.size() && i < task.exchange.bodies.size(); ++i) {
        if (const std::optional<PartialChange>& part = solution.bodies[i].partial) {
            return SolutionWriter::ChangeWhole(part->kind, Words(task.exchange.bodies[i].row));
        }
    }
    return "";
}

}  // namespace kalorin
