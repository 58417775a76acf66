#include "core/notebook/staged_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/number/number_text.h"
#include "core/physics/phase_stages.h"
#include "core/physics/substances.h"
#include "core/notebook/stage_words.h"
#include "core/notebook/substance_names.h"
#include "core/physics/energy_model.h"

namespace kalorin {

namespace {

using namespace stage_words;

// A staged mass or temperature as the answer gives it: three significant
// digits, after "≈" where that rounds it.
std::string Approximately(double value) {
    return (RoundToSignificant(value, 3) == value ? "= " : "≈ ") + SchoolNumberRounded(value, 3);
}

class SectionWriter {
public:
    SectionWriter(Quantity unknown, int row, double Q, double m, double t1, double t2, const StagedSolution& solution)
        : unknown_(unknown), row_(row), words_(row), phases_(*PhasesOf(row)), Q_(Q), m_(m), t1_(t1), t2_(t2),
          s_(solution) {
        heating_ = Heating();
        for (const Stage& stage : s_.stages) {
            if (IsChange(stage.kind)) AddChange(stage.kind);
        }
        if (s_.partial) AddChange(s_.partial->kind);
        if (s_.missing) {
            if (const std::optional<StageKind> change = MissingChange(*s_.missing, heating_)) AddChange(*change);
        }
    }

    StagedAnswer AnswerToCheck() const {
        std::string happens;
        if (changes_.empty()) {
            const bool none = s_.stages.empty();
            const double start = none ? (s_.missing ? s_.missing->at : t1_) : s_.stages.front().from;
            const State state = none && s_.missing ? s_.missing->state : s_.stages.front().state;
            happens = "при " + Number(start) + " °С это " + words_.Nominative(state);
        } else {
            for (std::size_t i = 0; i < changes_.size(); ++i) {
                happens += (i > 0 ? ", " : "") + ChangeClause(changes_[i].kind, changes_[i].at, words_);
            }
        }
        StagedAnswer answer{.value = std::numeric_limits<double>::quiet_NaN(),
                            .takesIntoAccount = Topic(),
                            .whatHappens = happens,
                            .expected = StagedAnswer::Expected::StagedOnly};
        if (s_.outcome == Staging::StagedUpToMissing) {
            answer.bound = TheBound();
        } else if (Impossible()) {
            answer.impossible = true;
        } else {
            answer.value = *s_.result;
            answer.rightStep = RightStep();
        }
        return answer;
    }

    StagedText Write() {
        StagedText text;
        text.remark = Remark();
        std::string& out = text.section;
        out = Capitalised(Topic()) + ":\n";
        out += Given();
        switch (unknown_) {
            case Quantity::Q: HeatLines(out); break;
            case Quantity::m: MassLines(out); break;
            case Quantity::t2: FinalLines(out); break;
            case Quantity::t1: InitialLines(out); break;
            case Quantity::c: break;
        }
        return text;
    }

private:
    struct Change {
        StageKind kind;
        double at;
    };

    bool Heating() const {
        switch (unknown_) {
            case Quantity::Q:
            case Quantity::m: return t2_ >= t1_;
            default: return Q_ >= 0;
        }
    }

    void AddChange(StageKind kind) {
        for (const Change& change : changes_) {
            if (change.kind == kind) return;
        }
        const bool fusion = kind == StageKind::Melting || kind == StageKind::Solidifying;
        const double at = fusion ? phases_.meltingPoint.value_or(0) : phases_.boilingPoint.value_or(0);
        changes_.push_back({kind, at});
    }

    static std::string Capitalised(std::string text) {
        if (text.starts_with("с")) return "С" + text.substr(std::string_view("с").size());
        return text;
    }

    // «с учётом плавления и парообразования», «с учётом состояния вещества».
    std::string Topic() const {
        if (changes_.empty()) return "с учётом состояния вещества";
        std::string out = "с учётом ";
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            if (i > 0) out += i + 1 == changes_.size() ? " и " : ", ";
            out += ChangeGenitive(changes_[i].kind);
        }
        return out;
    }

    std::string Remark() const {
        const std::string formula(FormulaOf(unknown_));
        const std::string below = " Решение " + Topic() + " — ниже.";
        if (changes_.empty()) {
            // No change of state on the way, but the body is not in the
            // state whose c the row gives.
            const double start = s_.stages.empty() ? (s_.missing ? s_.missing->at : t1_) : s_.stages.front().from;
            const State state = s_.stages.empty() ? s_.missing->state : s_.stages.front().state;
            return "При " + Number(start) + " °С это " + words_.Nominative(state) + ", а формула " + formula +
                   " берёт удельную теплоёмкость " + words_.Genitive(phases_.own) + "." + below;
        }
        std::string out;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            if (i > 0) out += ", ";
            out += ChangeClause(changes_[i].kind, changes_[i].at, words_);
        }
        // The first clause opens the sentence: «При 0 °С лёд плавится».
        return out.replace(0, std::string_view("п").size(), "П") + ", а формула " + formula + " этого не учитывает." +
               below;
    }

    // «Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С)».
    std::string Given() const {
        std::vector<std::string> items;
        for (const Change& change : changes_) {
            const bool fusion = change.kind == StageKind::Melting || change.kind == StageKind::Solidifying;
            items.push_back(std::string(fusion ? "tпл" : "tкип") + " = " + Number(change.at) + " °С");
            const std::optional<double>& heat = fusion ? phases_.fusionHeat : phases_.vaporisationHeat;
            if (heat) items.push_back(std::string(fusion ? "λ" : "L") + " = " + TableHeat(*heat, fusion ? 5 : 6) + " Дж/кг");
        }
        std::vector<State> capacities;
        for (const Stage& stage : s_.stages) {
            if (IsChange(stage.kind)) continue;
            bool known = false;
            for (const State s : capacities) known = known || s == stage.state;
            if (known) continue;
            capacities.push_back(stage.state);
            items.push_back("c" + words_.Short(stage.state) + " = " + Number(stage.tableValue) + " " +
                            std::string(QuantityUnit(Quantity::c)));
        }
        if (items.empty()) return "";
        std::string out = "Дано из таблиц: ";
        for (std::size_t i = 0; i < items.size(); ++i) out += (i > 0 ? "; " : "") + items[i];
        return out + "\n";
    }

    // The symbol of a temperature where stage `index` begins (`from`) or
    // ends: the given t₁ or t₂ at the ends of the process, tпл or tкип at a
    // change of state, else the sought t₁ or t₂.
    std::string Symbol(double t, std::size_t index, bool from) const {
        const bool first = from && index == 0;
        const bool last = !from && index + 1 == s_.stages.size() && s_.outcome == Staging::Staged;
        if (first && unknown_ != Quantity::t1 && t == t1_) return "t₁";
        if (last && unknown_ != Quantity::t2 && t == t2_) return "t₂";
        if (phases_.meltingPoint && t == *phases_.meltingPoint) return "tпл";
        if (phases_.boilingPoint && t == *phases_.boilingPoint) return "tкип";
        return from ? "t₁" : "t₂";
    }

    // «нагревание льда», «плавление»; with an amount: «нагревание 1 кг льда».
    std::string Label(const Stage& stage, std::string_view amount = "") const {
        if (IsChange(stage.kind)) {
            return std::string(ChangeNoun(stage.kind)) + (amount.empty() ? "" : " " + std::string(amount.substr(0, amount.size() - 1)));
        }
        return std::string(stage.kind == StageKind::Heating ? "нагревание " : "охлаждение ") + std::string(amount) +
               words_.Short(stage.state);
    }

    // «cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10))» or «λ·m = 3,4·10⁵ · 1»;
    // perKilogram leaves out m.
    std::string Formula(const Stage& stage, std::size_t index, bool perKilogram) const {
        const std::string m = perKilogram ? "" : "m·";
        const std::string mValue = perKilogram ? "" : " · " + After(stage.mass);
        if (IsChange(stage.kind)) {
            const bool fusion = stage.kind == StageKind::Melting || stage.kind == StageKind::Solidifying;
            const bool negative = stage.kind == StageKind::Solidifying || stage.kind == StageKind::Condensing;
            const std::string sign = negative ? std::string(kMinus) : "";
            const std::string symbol = fusion ? "λ" : "L";
            const std::string letters = perKilogram ? sign + symbol : sign + symbol + "·m";
            return letters + " = " + sign + TableHeat(stage.tableValue, PowerOf(stage.kind)) + mValue;
        }
        const std::string c = "c" + words_.Short(stage.state);
        return c + "·" + m + "(" + Symbol(stage.to, index, false) + " − " + Symbol(stage.from, index, true) +
               ") = " + Number(stage.tableValue) +
               mValue + " · (" + Number(stage.to) + " − " + After(stage.from) + ")";
    }

    std::string StageLine(const Stage& stage, std::size_t index) const {
        return "Q" + Subscript(static_cast<int>(index + 1)) + " = " + Formula(stage, index, false) + " = " +
               Number(stage.heat) + " Дж (" + Label(stage) + ")\n";
    }

    // «Q₁ + Q₂ + Q₃» and «21 000 + 340 000 + 42 000» over stages [from, to).
    std::string Names(char letter, std::size_t from, std::size_t to) const {
        std::string out;
        for (std::size_t i = from; i < to; ++i) out += (i > from ? " + " : "") + std::string(1, letter) + Subscript(static_cast<int>(i + 1));
        return out;
    }
    std::string Values(std::size_t from, std::size_t to, bool perKilogram) const {
        std::string out;
        for (std::size_t i = from; i < to; ++i) {
            const double value = perKilogram ? s_.stages[i].perKilogram : s_.stages[i].heat;
            out += i > from ? " + " + After(value) : Number(value);
        }
        return out;
    }
    double Sum(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += s_.stages[i].heat;
        return sum;
    }

    // The answer line; a temperature below absolute zero is first said to
    // be impossible.
    std::string Answer(const std::string& statement) const {
        if (Impossible()) {
            return "Но температуры ниже " + std::string(kMinus) + "273,15 °С не бывает: таких данных быть не может.\n";
        }
        return "Ответ " + Topic() + ": " + statement + ".\n";
    }

    bool Impossible() const {
        return (unknown_ == Quantity::t1 || unknown_ == Quantity::t2) && s_.outcome == Staging::Staged && s_.result &&
               *s_.result < kAbsoluteZero;
    }

    // What the stages before a value the tables lack show, as the answer
    // line says it.
    StagedAnswer::Bound TheBound() const {
        using Side = StagedAnswer::Bound::Side;
        const std::string why = MissingWords(*s_.missing, words_, row_) + " в таблице нет";
        const double none = std::numeric_limits<double>::quiet_NaN();
        const std::string notFound(kNotFound);
        switch (unknown_) {
            case Quantity::Q:
                if (s_.stages.empty()) return {Side::AtLeast, none, "Q " + notFound, why};
                if (heating_) return {Side::AtLeast, s_.heat, "Q не меньше " + Number(s_.heat) + " Дж", why};
                return {Side::AtMost, s_.heat, "тело отдаёт не меньше " + Number(-s_.heat) + " Дж", why};
            case Quantity::m:
                if (s_.stages.empty() || !s_.bound) return {Side::AtMost, none, "m " + notFound, why};
                return {Side::AtMost, *s_.bound, "m не больше " + Number(*s_.bound) + " кг", why};
            case Quantity::t1:
            case Quantity::t2: {
                // Past a missing λ or L the body may stop part way through
                // the change, at its temperature; past a missing c it goes on.
                const bool strict = s_.missing->value == TableValue::Capacity;
                const bool above = unknown_ == Quantity::t2 ? heating_ : !heating_;
                const std::string side = above ? (strict ? "выше " : "не ниже ") : (strict ? "ниже " : "не выше ");
                return {above ? Side::AtLeast : Side::AtMost, *s_.bound,
                        std::string(QuantitySymbol(unknown_)) + " " + side + Number(*s_.bound) + " °С", why};
            }
            case Quantity::c: break;
        }
        return {Side::AtLeast, none, "", why};
    }

    // A step of the solution whose numbers lead to the answer, without it.
    std::string RightStep() const {
        const std::size_t n = s_.stages.size();
        if (n == 0) return "";
        const std::string sum = Names('Q', 0, n) + (n > 1 ? " = " + Values(0, n, false) : "");
        switch (unknown_) {
            case Quantity::Q: return n > 1 ? "Q = " + sum : WithoutResult(StageLine(s_.stages[0], 0));
            case Quantity::m: {
                const std::string names = n > 1 ? "(" + Names('q', 0, n) + ")" : Names('q', 0, n);
                const std::string values = n > 1 ? "(" + Values(0, n, true) + ")" : Values(0, n, true);
                return "m = Q / " + names + " = " + Number(Q_) + " / " + values;
            }
            case Quantity::t2:
                if (s_.partial) return WithoutResult(RestLine(n - 1, 0, n - 1));
                if (!IsChange(s_.stages.back().kind)) return WithoutResult(TemperatureLine(s_.stages.back(), n - 1, true));
                return "Q = " + sum;
            case Quantity::t1:
                if (s_.partial) return WithoutResult(RestLine(0, 1, n));
                if (!IsChange(s_.stages.front().kind)) return WithoutResult(TemperatureLine(s_.stages.front(), 0, false));
                return "Q = " + sum;
            case Quantity::c: break;
        }
        return "";
    }

    // «Дальше — нагревание жидкого железа, но удельной теплоёмкости жидкого
    // железа в таблице нет.»
    // `first`: no stage is written before it. In the initial-temperature
    // window the stage that lacks the value came first and is written first.
    std::string MissingLine(bool first) const {
        const MissingValue& missing = *s_.missing;
        std::string next;
        const std::optional<StageKind> change = MissingChange(missing, heating_);
        if (change) {
            next = std::string(ChangeNoun(*change));
        } else {
            next = std::string(heating_ ? "нагревание " : "охлаждение ") + words_.Genitive(missing.state);
        }
        std::string lead;
        if (unknown_ == Quantity::t1) {
            // Written before the stages that came after it.
            lead = (change ? "Сначала, при " : "Сначала, до ") + Number(missing.at) + " °С, шло ";
        } else {
            lead = first ? "Сразу с " + Number(missing.at) + " °С идёт " : "Дальше идёт ";
        }
        return lead + next + ", но " + MissingWords(missing, words_, row_) + " в таблице нет.\n";
    }

    // How many stages came before the one that lacks a value: the walk of
    // the heat and mass windows goes on past a missing c.
    std::size_t BeforeMissing() const {
        std::size_t k = 0;
        const double at = s_.missing->at;
        for (const Stage& stage : s_.stages) {
            const bool before = heating_ ? stage.from < at : stage.from > at;
            if (!before && !(stage.from == at && IsChange(stage.kind) && s_.missing->value == TableValue::Capacity)) break;
            ++k;
        }
        return k;
    }

    static constexpr std::string_view kNotFound = "по таблицам учебника не найти";

    void HeatLines(std::string& out) const {
        const std::size_t n = s_.stages.size();
        if (s_.outcome == Staging::Staged) {
            for (std::size_t i = 0; i < n; ++i) out += StageLine(s_.stages[i], i);
            out += "Q = " + Names('Q', 0, n) + " = " + (n > 1 ? Values(0, n, false) + " = " : "") + Number(s_.heat) +
                   " Дж\n";
            out += Answer("Q = " + Number(*s_.result) + " Дж");
            return;
        }
        const std::size_t k = BeforeMissing();
        for (std::size_t i = 0; i < k; ++i) out += StageLine(s_.stages[i], i);
        out += MissingLine(k == 0);
        for (std::size_t i = k; i < n; ++i) out += StageLine(s_.stages[i], i);
        if (n == 0) {
            out += Answer(TheBound().statement);
            return;
        }
        const std::string sum = Names('Q', 0, n) + (n > 1 ? " = " + Values(0, n, false) : "") + " = " + Number(s_.heat) + " Дж";
        if (heating_) {
            out += "Значит, Q не меньше " + sum + ".\n";
        } else {
            out += "Значит, Q не больше " + sum + ": тело отдаёт не меньше " + Number(-s_.heat) + " Дж.\n";
        }
        out += Answer(TheBound().statement);
    }

    void MassLines(std::string& out) const {
        const std::size_t n = s_.stages.size();
        const auto line = [&](std::size_t i) {
            const Stage& stage = s_.stages[i];
            out += "q" + Subscript(static_cast<int>(i + 1)) + " = " + Formula(stage, i, true) + " = " +
                   Number(stage.perKilogram) + " Дж/кг (" + Label(stage, "1 кг ") + ")\n";
        };
        const std::string sum = n > 1 ? "(" + Names('q', 0, n) + ")" : Names('q', 0, n);
        const std::string values = n > 1 ? "(" + Values(0, n, true) + ")" : Values(0, n, true);
        if (s_.outcome == Staging::Staged) {
            for (std::size_t i = 0; i < n; ++i) line(i);
            const std::string m = Approximately(*s_.result);
            out += "m = Q / " + sum + " = " + Number(Q_) + " / " + values + " " + m + " кг\n";
            out += Answer("m " + m + " кг");
            return;
        }
        const std::size_t k = BeforeMissing();
        for (std::size_t i = 0; i < k; ++i) line(i);
        out += MissingLine(k == 0);
        for (std::size_t i = k; i < n; ++i) line(i);
        if (n == 0 || !s_.bound) {
            out += Answer("m " + std::string(kNotFound));
            return;
        }
        out += "Значит, m не больше Q / " + sum + " = " + Number(Q_) + " / " + values + " = " + Number(*s_.bound) +
               " кг.\n";
        out += Answer("m не больше " + Number(*s_.bound) + " кг");
    }

    // The stage where the heat runs out holds what was left of Q.
    std::string RestLine(std::size_t index, std::size_t from, std::size_t to) const {
        const Stage& stage = s_.stages[index];
        std::string line = "Q" + Subscript(static_cast<int>(index + 1)) + " = Q";
        if (to > from) {
            const std::string others = to - from > 1 ? "(" + Names('Q', from, to) + ")" : Names('Q', from, to);
            const std::string values = to - from > 1 ? "(" + Values(from, to, false) + ")" : After(Sum(from, to));
            line += " − " + others + " = " + Number(Q_) + " − " + values;
        }
        const std::string label = IsChange(stage.kind)
                                      ? std::string(ChangeNoun(stage.kind)) + " части " + words_.Short(stage.state)
                                      : Label(stage);
        return line + " = " + Number(stage.heat) + " Дж (" + label + ")\n";
    }

    // «t₂ = tпл + Q₃ / (cводы·m) = 0 + 42 000 / (4200 · 1) = 10 °С» (final)
    // or «t₁ = tпл − Q₁ / (cльда·m) = …» (initial).
    std::string TemperatureLine(const Stage& stage, std::size_t index, bool final) const {
        const std::string q = "Q" + Subscript(static_cast<int>(index + 1));
        const std::string c = "c" + words_.Short(stage.state);
        const double base = final ? stage.from : stage.to;
        const std::string op = final ? " + " : " − ";
        const double result = final ? stage.to : stage.from;
        return std::string(final ? "t₂" : "t₁") + " = " + Symbol(base, index, final) + op + q + " / (" + c + "·m) = " + Number(base) +
               op + After(stage.heat) + " / (" + Number(stage.tableValue) + " · " + After(m_) + ") " +
               Approximately(result) + " °С\n";
    }

    // «m′ = Q₂ / λ = 78 880 / 3,4·10⁵ ≈ 0,232 кг»
    std::string PartialLine(const Stage& stage, std::size_t index) const {
        const bool fusion = stage.kind == StageKind::Melting || stage.kind == StageKind::Solidifying;
        const bool negative = stage.kind == StageKind::Solidifying || stage.kind == StageKind::Condensing;
        const std::string letter = fusion ? "λ" : "L";
        const std::string symbol = negative ? "(" + std::string(kMinus) + letter + ")" : letter;
        const std::string rounded = SchoolNumberRounded(s_.partial->mass, 3);
        const std::string relation = " ≈ ";
        return "m′ = Q" + Subscript(static_cast<int>(index + 1)) + " / " + symbol + " = " + Number(stage.heat) + " / " +
               std::string(negative ? "(" + std::string(kMinus) : "") + TableHeat(stage.tableValue, PowerOf(stage.kind)) +
               (negative ? ")" : "") + relation + rounded + " кг\n";
    }

    void FinalLines(std::string& out) const {
        const std::size_t n = s_.stages.size();
        const bool staged = s_.outcome == Staging::Staged;
        // The last stage takes what is left, unless the heat ran out exactly
        // at the end of a whole change of state.
        const bool restAtEnd = staged && n > 0 && (s_.partial || !IsChange(s_.stages.back().kind));
        const std::size_t whole = restAtEnd ? n - 1 : n;
        for (std::size_t i = 0; i < whole; ++i) out += StageLine(s_.stages[i], i);
        if (!staged) {
            out += MissingLine(whole == 0);
            const std::string bound = TheBound().statement;
            out += "Значит, " + bound + ", а насколько — " + std::string(kNotFound) + ".\n";
            out += Answer(bound);
            return;
        }
        std::string answer = "t₂ " + Approximately(*s_.result) + " °С";
        if (restAtEnd) {
            const Stage& last = s_.stages[n - 1];
            out += RestLine(n - 1, 0, n - 1);
            if (s_.partial) {
                out += PartialLine(last, n - 1);
                answer += ": " + PartialWords(*s_.partial, m_, true, words_);
            } else {
                out += TemperatureLine(last, n - 1, true);
            }
        } else if (n > 0) {
            out += "Q = " + Names('Q', 0, n) + (n > 1 ? " = " + Values(0, n, false) : "") + " = " + Number(Q_) +
                   " Дж: теплоты хватает ровно на " + std::string(ChangeNoun(s_.stages.back().kind)) + " всего тела.\n";
        }
        if (!restAtEnd || s_.partial) out += "t₂ " + Approximately(*s_.result) + " °С\n";
        out += Answer(answer);
    }

    void InitialLines(std::string& out) const {
        const std::size_t n = s_.stages.size();
        const bool staged = s_.outcome == Staging::Staged;
        const bool restAtStart = staged && n > 0 && (s_.partial || !IsChange(s_.stages.front().kind));
        const std::size_t first = restAtStart ? 1 : 0;
        if (!staged) out += MissingLine(true);
        for (std::size_t i = first; i < n; ++i) out += StageLine(s_.stages[i], i);
        if (!staged) {
            const std::string bound = TheBound().statement;
            out += "Значит, " + bound + ", а насколько — " + std::string(kNotFound) + ".\n";
            out += Answer(bound);
            return;
        }
        std::string answer = "t₁ " + Approximately(*s_.result) + " °С";
        if (restAtStart) {
            const Stage& rest = s_.stages.front();
            out += RestLine(0, 1, n);
            if (s_.partial) {
                out += PartialLine(rest, 0);
                answer += ": сначала " + PartialWords(*s_.partial, m_, false, words_);
            } else {
                out += TemperatureLine(rest, 0, false);
            }
        }
        if (!restAtStart || s_.partial) out += "t₁ " + Approximately(*s_.result) + " °С\n";
        out += Answer(answer);
    }

    Quantity unknown_;
    int row_;
    Words words_;
    const PhaseRow& phases_;
    double Q_, m_, t1_, t2_;
    const StagedSolution& s_;
    bool heating_ = true;
    std::vector<Change> changes_;
};

}  // namespace

StagedSolution StagedSolutionOf(Quantity unknown, int row, double Q, double m, double t1, double t2) {
    switch (unknown) {
        case Quantity::Q: return StagedHeat(row, m, t1, t2);
        case Quantity::m: return StagedMass(row, Q, t1, t2);
        case Quantity::t1: return StagedInitialTemperature(row, m, Q, t2);
        case Quantity::t2: return StagedFinalTemperature(row, m, Q, t1);
        case Quantity::c: break;
    }
    return {};
}

namespace {

// Whether the solution has a section to write.
bool Written(Quantity unknown, const StagedSolution& solution) {
    if (solution.outcome == Staging::Staged) return solution.result && !solution.stages.empty();
    if (solution.outcome != Staging::StagedUpToMissing || !solution.missing) return false;
    return unknown == Quantity::Q || unknown == Quantity::m || solution.bound;
}

}  // namespace

std::optional<StagedAnswer> StagedAnswerOf(Quantity unknown, int row, double Q, double m, double t1, double t2) {
    if (unknown == Quantity::c) return std::nullopt;
    const StagedSolution solution = StagedSolutionOf(unknown, row, Q, m, t1, t2);
    if (!Written(unknown, solution)) return std::nullopt;
    return SectionWriter(unknown, row, Q, m, t1, t2, solution).AnswerToCheck();
}

std::optional<StagedText> StagedSolutionText(Quantity unknown, int row, double Q, double m, double t1, double t2) {
    if (unknown == Quantity::c) return std::nullopt;
    const StagedSolution solution = StagedSolutionOf(unknown, row, Q, m, t1, t2);
    if (!Written(unknown, solution)) return std::nullopt;
    return SectionWriter(unknown, row, Q, m, t1, t2, solution).Write();
}

}  // namespace kalorin
