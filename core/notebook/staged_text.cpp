/*
 * Turns a computed staged solution (heating or cooling stages with changes of state between them)
 * into Russian school text: a remark, a section of worked lines, and the data a pupil's answer is
 * checked against. Both StagedAnswerFrom and StagedPartOf first ask Written whether there is
 * anything to say, then build a temporary SectionWriter over the task and the solution. Its
 * constructor works out the direction of the process and the list of changes of state, which the
 * topic, the remark and the table line all read. One writer per sought quantity then lays out the
 * lines and marks the one that decides the answer. Where the tables lack a value, the same writers
 * give a bound instead of a result. PlainTextOf flattens a finished part to plain strings.
 */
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
Terms Approximately(double value) { return {Rel(), doc::Num(doc::Result(doc::Rounded(value, 3)))}; }

// Stages are counted from zero in the vector and from one on paper: index 0 gives «Q₁».
doc::Term Q(std::size_t index) { return doc::Sym("Q", std::to_string(index + 1)); }

// Writes for one task and one solution. Its methods dereference the optionals of the solution
// without testing them again, so it may be built only after Written has returned true. It keeps a
// reference to the solution, which must outlive it; the numbers of the task are copied.
class SectionWriter {
public:
    // PhasesOf is dereferenced here unchecked, so the row of the task must have phase data.
    SectionWriter(const StagedTask& task, const StagedSolution& solution)
        : unknown_(task.unknown), row_(task.row), words_(task.row), phases_(*PhasesOf(task.row)), Q_(task.Q),
          m_(task.m), t1_(task.t1), t2_(task.t2), s_(solution) {
        // Must come before the lookup of the missing value below: MissingChange needs the
        // direction to tell melting from solidifying and boiling from condensing.
        heating_ = Heating();
        for (const Stage& stage : s_.stages) {
            if (IsChange(stage.kind)) AddChange(stage.kind);
        }
        // The partly changed stage can stand among the stages too; AddChange drops the repeat.
        if (s_.partial) AddChange(s_.partial->kind);
        // A missing λ or L still names a change of state, so it enters the topic and the remark
        // though no stage could be computed for it. A missing c gives no change and adds nothing.
        if (s_.missing) {
            if (const std::optional<StageKind> change = MissingChange(*s_.missing, heating_)) AddChange(*change);
        }
    }

    // Gives what happens to the body and then one of three outcomes: a bound where a table value
    // is missing, the mark of an impossible temperature, or the value with a step that leads to
    // it.
    StagedAnswer AnswerToCheck() const {
        Terms happens;
        if (changes_.empty()) {
            const bool none = s_.stages.empty();
            // With no stages the start is where the missing value was needed. Written lets an
            // empty list of stages through only when a missing value is present, so front() below
            // is not reached on an empty vector.
            const double start = none ? (s_.missing ? s_.missing->at : t1_) : s_.stages.front().from;
            const State state = none && s_.missing ? s_.missing->state : s_.stages.front().state;
            happens = Text("при ") + stage_words::NumberTerm(start) + doc::Unit("°С") +
                      doc::Text(" это " + words_.Nominative(state));
        } else {
            // Clauses are joined by commas in the order of changes_: «при 0 °С лёд плавится, при
            // 100 °С вода кипит».
            for (std::size_t i = 0; i < changes_.size(); ++i) {
                if (i > 0) happens += Text(", ");
                happens += ChangeClauseTerms(changes_[i].kind, changes_[i].at, words_);
            }
        }
        // The value starts as NaN and stays so for a bound or an impossible temperature; only the
        // last branch below fills it.
        StagedAnswer answer{.value = std::numeric_limits<double>::quiet_NaN(),
                            .takesIntoAccount = Topic(),
                            .whatHappens = std::move(happens),
                            .expected = StagedAnswer::Expected::StagedOnly};
        if (s_.outcome == Staging::StagedUpToMissing) {
            answer.bound = TheBound();
        } else if (Impossible()) {
            answer.impossible = true;
        } else {
            // Written has already required a result for a staged outcome, so the optional is not
            // tested again.
            answer.value = *s_.result;
            answer.rightStep = Quote(RightStep());
        }
        return answer;
    }

    // Assembles the remark and the section in reading order: heading, table data, worked lines.
    // The right step is filled only for a possible, fully staged solution; with a bound or an
    // impossible temperature it stays unset.
    StagedPart Write() const {
        StagedPart part{.remark = {LineKind::Remark, {Text(Remark())}},
                        .section = {.kind = doc::SectionKind::Staged, .blankBefore = true}};
        std::vector<Line>& out = part.section.lines;
        out.push_back({LineKind::Heading, {doc::Head(Capitalised(Topic()) + ":")}});
        const TableItems tables = Tables();
        // The list is empty when no change of state and no heating or cooling stage is known, for
        // example when the very first c is missing; the line would then be a heading with nothing
        // after it.
        if (!tables.Empty()) out.push_back(tables.Line());
        switch (unknown_) {
            case Quantity::Q: HeatLines(out); break;
            case Quantity::m: MassLines(out); break;
            case Quantity::t2: FinalLines(out); break;
            case Quantity::t1: InitialLines(out); break;
            // Written refuses a sought c before a writer is built, so this case only completes the
            // switch.
            case Quantity::c: break;
        }
        if (s_.outcome == Staging::Staged && !Impossible() && !s_.stages.empty()) {
            // The line that decides, without its result; where none is
            // written (the stages' sum of the initial temperature), the sum.
            for (const Line& line : out) {
                // The last marked line wins. Each of the line writers marks at most one.
                if (line.decides) part.rightStep = doc::WithoutResult(line);
            }
            if (!part.rightStep) part.rightStep = RightStep();
        }
        return part;
    }

private:
    // A change of state and its temperature from the row's phase data.
    struct Change {
        StageKind kind;
        double at;
    };

    // The direction comes from what is given: both temperatures when Q or m is sought, the sign of
    // Q when a temperature is. Equal temperatures and zero heat count as heating.
    bool Heating() const {
        switch (unknown_) {
            case Quantity::Q:
            case Quantity::m: return t2_ >= t1_;
            default: return Q_ >= 0;
        }
    }

    // Keeps each kind once, at its first place, so a change met both as a stage and as the partial
    // change is named once. Where the row has no such point, 0 is stored.
    void AddChange(StageKind kind) {
        for (const Change& change : changes_) {
            if (change.kind == kind) return;
        }
        const bool fusion = IsFusion(kind);
        const double at = fusion ? phases_.meltingPoint.value_or(0) : phases_.boilingPoint.value_or(0);
        changes_.push_back({kind, at});
    }

    // The Cyrillic «с» takes two bytes in UTF-8, so the whole letter is replaced by its encoded
    // size; changing the first byte alone would break the encoding. Text that begins otherwise is
    // returned as it is.
    static std::string Capitalised(std::string text) {
        if (text.starts_with("с")) return "С" + text.substr(std::string_view("с").size());
        return text;
    }

    // «с учётом плавления и парообразования», «с учётом состояния вещества».
    std::string Topic() const {
        if (changes_.empty()) return "с учётом состояния вещества";
        std::string out = "с учётом ";
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            // The last change is joined by «и», earlier ones by a comma; with two changes only «и»
            // appears.
            if (i > 0) out += i + 1 == changes_.size() ? " и " : ", ";
            out += ChangeGenitive(changes_[i].kind);
        }
        return out;
    }

    // Explains why the one-step formula does not fit: either a change of state lies on the way, or
    // the body is in a state other than the one whose c the row gives. Both wordings end by
    // pointing to the section below.
    std::string Remark() const {
        const std::string formula(FormulaOf(unknown_));
        const std::string below = " Решение " + Topic() + " — ниже.";
        if (changes_.empty()) {
            // No change of state on the way, but the body is not in the
            // state whose c the row gives.
            const double start = s_.stages.empty() ? (s_.missing ? s_.missing->at : t1_) : s_.stages.front().from;
            // No test of the missing value is needed here: an empty list of stages passes Written
            // only together with one.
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

    // «Дано из таблиц»: the changes of state with the tables' values, then
    // the capacities of the stages.
    TableItems Tables() const {
        // Goes through changes_ and not the stages alone, so that a change without a known λ or L
        // is listed too: AddChange then writes just its temperature and leaves the heat out.
        TableItems tables;
        for (const Change& change : changes_) {
            const bool fusion = IsFusion(change.kind);
            tables.AddChange(change.kind, change.at, fusion ? phases_.fusionHeat : phases_.vaporisationHeat);
        }
        for (const Stage& stage : s_.stages) {
            if (!IsChange(stage.kind)) tables.AddCapacity(CapacitySymbol(words_, stage.state), stage.tableValue);
        }
        return tables;
    }

    // The symbol of a temperature where stage `index` begins (`from`) or
    // ends: the given t₁ or t₂ at the ends of the process, tпл or tкип at a
    // change of state, else the sought t₁ or t₂.
    doc::Term Symbol(double t, std::size_t index, bool from) const {
        // The temperatures are compared exactly, so a symbol is found only when the stage end
        // holds the very same double as the task or the table. The given t₁ and t₂ are tried
        // first: ice that starts at 0 °С reads «t₁», not «tпл». For ice heated from −10 to 20, the
        // end of stage 0 is not the last one and equals the melting point, which gives «tпл».
        const bool first = from && index == 0;
        const bool last = !from && index + 1 == s_.stages.size() && s_.outcome == Staging::Staged;
        if (first && unknown_ != Quantity::t1 && t == t1_) return doc::Sym("t", "1");
        if (last && unknown_ != Quantity::t2 && t == t2_) return doc::Sym("t", "2");
        if (phases_.meltingPoint && t == *phases_.meltingPoint) return doc::Sym("t", "пл");
        if (phases_.boilingPoint && t == *phases_.boilingPoint) return doc::Sym("t", "кип");
        return doc::Sym("t", from ? "1" : "2");
    }

    // «нагревание льда», «плавление»; with an amount: «нагревание 1 кг льда».
    std::string Label(const Stage& stage, std::string_view amount = "") const {
        // A non-empty amount must end with one space, as «1 кг » does. Before a noun the space is
        // needed («нагревание 1 кг льда»); after a change of state it would trail, so the last
        // byte is cut: «плавление 1 кг».
        if (IsChange(stage.kind)) {
            return std::string(ChangeNoun(stage.kind)) + (amount.empty() ? "" : " " + std::string(amount.substr(0, amount.size() - 1)));
        }
        return std::string(stage.kind == StageKind::Heating ? "нагревание " : "охлаждение ") + std::string(amount) +
               words_.Short(stage.state);
    }

    // «cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10))» or «λ·m = 3,4·10⁵ · 1»;
    // perKilogram leaves out m.
    void AppendFormula(Terms& out, const Stage& stage, std::size_t index, bool perKilogram) const {
        const std::optional<doc::Term> m = perKilogram ? std::nullopt : std::optional(doc::Sym("m"));
        const std::optional<doc::Number> mass = perKilogram ? std::nullopt : std::optional(doc::Full(stage.mass));
        // Solidifying and condensing take a minus before both the letters and the numbers: «−λ·m =
        // −3,4·10⁵ · 1». Cooling needs none, since its temperature difference, end minus start, is
        // already negative.
        const bool sign = GivesOut(stage.kind);
        if (sign) out.push_back(Op(std::string(kMinus)));
        AppendHeatLetters(out, stage, CapacitySymbol(words_, stage.state), m, Symbol(stage.to, index, false),
                          Symbol(stage.from, index, true));
        out.push_back(Rel());
        if (sign) out.push_back(Op(std::string(kMinus)));
        AppendHeatNumbers(out, stage, mass, doc::Full(stage.to), doc::Full(stage.from));
    }

    Line StageLine(const Stage& stage, std::size_t index) const {
        Line line{LineKind::Stage, {}};
        // A heating stage comes to 23 terms: 8 in letters, 8 in numbers and 7 around them. The
        // reserve holds them all without regrowing.
        line.terms.reserve(32);
        line.terms.push_back(Q(index));
        line.terms.push_back(Rel());
        AppendFormula(line.terms, stage, index, false);
        line.terms.push_back(Rel());
        line.terms.push_back(doc::Num(doc::Result(doc::Full(stage.heat))));
        line.terms.push_back(doc::Unit("Дж"));
        line.terms.push_back(Text(" (" + Label(stage) + ")"));
        return line;
    }

    // «Q₁ + Q₂ + Q₃» and «21 000 + 340 000 + 42 000» over stages [from, to).
    Terms Names(std::string_view letter, std::size_t from, std::size_t to) const {  // letter: a literal
        // The names carry the number of the stage in the whole solution, not in the range: stages
        // [1, 3) give «Q₂ + Q₃». An empty range gives no terms.
        Terms out;
        for (std::size_t i = from; i < to; ++i) {
            if (i > from) out += Op(" + ");
            out += doc::Sym(doc::Chars::Lasting(letter), std::to_string(i + 1));
        }
        return out;
    }
    Terms Values(std::size_t from, std::size_t to, bool perKilogram) const {
        Terms out;
        for (std::size_t i = from; i < to; ++i) {
            const double value = perKilogram ? s_.stages[i].perKilogram : s_.stages[i].heat;
            // Only the first value has no operator before it. The later ones go through FullAfter,
            // which brackets a negative number, so the heats of a cooling body read «−21 000 +
            // (−340 000)».
            out += i > from ? Op(" + ") + FullAfter(value) : Terms{Full(value)};
        }
        return out;
    }
    // «Q₁ + Q₂ = 21 000 + 340 000» (one stage: «Q₁»).
    Terms SumOfStages() const {
        // The values are left out for a single stage, since «Q₁ = 21 000» would repeat the result
        // its callers append.
        const std::size_t n = s_.stages.size();
        return Names("Q", 0, n) + (n > 1 ? Rel() + Values(0, n, false) : Terms{});
    }
    // «(q₁ + q₂)», «(21 000 + 340 000)»: the divisor of the mass window.
    Terms PerKilogramNames() const {
        // One stage needs no brackets: «Q / q₁».
        const std::size_t n = s_.stages.size();
        return n > 1 ? Op("(") + Names("q", 0, n) + Op(")") : Names("q", 0, n);
    }
    Terms PerKilogramValues() const {
        const std::size_t n = s_.stages.size();
        return n > 1 ? Op("(") + Values(0, n, true) + Op(")") : Values(0, n, true);
    }

    // The answer line; a temperature below absolute zero is first said to
    // be impossible.
    Line Answer(const Terms& statement) const {
        // The statement passed in is dropped in this case, so callers build it without testing the
        // temperature themselves.
        if (Impossible()) {
            return {LineKind::Words,
                    {Text("Но температуры ниже " + std::string(kMinus) + "273,15 °С не бывает: таких данных быть не может.")}};
        }
        return {LineKind::Answer, doc::Head("Ответ " + Topic() + ":") + Text(" ") + statement + Text(".")};
    }

    // Concerns only a sought temperature with a complete result. The comparison is strict:
    // absolute zero itself passes as possible.
    bool Impossible() const {
        return (unknown_ == Quantity::t1 || unknown_ == Quantity::t2) && s_.outcome == Staging::Staged && s_.result &&
               *s_.result < kAbsoluteZero;
    }

    // What the stages before a value the tables lack show, as the answer
    // line says it, and on which side.
    struct BoundTerms {
        // The side and the value serve the check of an answer, the statement is what is printed.
        // The value is NaN where no number bounds the answer.
        StagedAnswer::Bound::Side side;
        double value;
        Terms statement;
    };
    // Turns the known stages into a one-sided limit. The section and the answer to check both take
    // their wording from here, so they state the same bound.
    BoundTerms Bounded() const {
        using Side = StagedAnswer::Bound::Side;
        const double none = std::numeric_limits<double>::quiet_NaN();
        const Terms notFound{Text(" " + std::string(kNotFound))};
        switch (unknown_) {
            case Quantity::Q:
                if (s_.stages.empty()) return {Side::AtLeast, none, doc::Sym("Q") + notFound};
                // The unknown stage can only add heat of the same sign. A cooling body therefore
                // has Q at most the negative sum, which is said as heat given out: −21 000 becomes
                // «тело отдаёт не меньше 21 000 Дж».
                if (heating_) return {Side::AtLeast, s_.heat, doc::Sym("Q") + Text(" не меньше ") + Full(s_.heat) + doc::Unit("Дж")};
                return {Side::AtMost, s_.heat, Text("тело отдаёт не меньше ") + Full(-s_.heat) + doc::Unit("Дж")};
            case Quantity::m:
                if (s_.stages.empty() || !s_.bound) return {Side::AtMost, none, doc::Sym("m") + notFound};
                // An upper limit, because the stage that lacks a value would only enlarge the
                // divisor: with Q = 420 000 and known stages taking 420 000 per kilogram, m is at
                // most 1 kg.
                return {Side::AtMost, *s_.bound, doc::Sym("m") + Text(" не больше ") + Full(*s_.bound) + doc::Unit("кг")};
            case Quantity::t1:
            case Quantity::t2: {
                // Past a missing λ or L the body may stop part way through
                // the change, at its temperature; past a missing c it goes on.
                const bool strict = s_.missing->value == TableValue::Capacity;
                // A heated body ends above the temperature reached but began below the one its
                // known stages start from, so the side flips between t₂ and t₁; cooling reverses
                // both.
                const bool above = unknown_ == Quantity::t2 ? heating_ : !heating_;
                const std::string side = above ? (strict ? " выше " : " не ниже ") : (strict ? " ниже " : " не выше ");
                return {above ? Side::AtLeast : Side::AtMost, *s_.bound,
                        QuantityTerm(unknown_) + Text(side) + Full(*s_.bound) + doc::Unit("°С")};
            }
            case Quantity::c: break;
        }
        // Reached only for a sought c, which Written refuses.
        return {Side::AtLeast, none, {}};
    }
    StagedAnswer::Bound TheBound() const {
        const BoundTerms bound = Bounded();
        return {bound.side, bound.value, bound.statement,
                MissingWords(*s_.missing, words_, row_) + " в таблице нет"};
    }

    // A step of the solution whose numbers lead to the answer, without it.
    Line RightStep() const {
        // The choice follows the same tests as FinalLines and InitialLines: a part of a change
        // gives the rest of Q, a heating or cooling stage the temperature formula, a whole change
        // the sum. Change them together, or the quoted step will differ from the written one.
        const std::size_t n = s_.stages.size();
        if (n == 0) return {};
        const auto sum = [this] { return Line{LineKind::Equation, doc::Sym("Q") + Rel() + SumOfStages()}; };
        switch (unknown_) {
            // With one stage «Q = Q₁» shows no numbers, so the formula of the stage itself is
            // quoted.
            case Quantity::Q: return n > 1 ? sum() : doc::WithoutResult(StageLine(s_.stages[0], 0));
            case Quantity::m: return doc::WithoutResult(MassLine());
            case Quantity::t2:
                if (s_.partial) return doc::WithoutResult(RestLine(n - 1, 0, n - 1));
                if (!IsChange(s_.stages.back().kind)) return doc::WithoutResult(TemperatureLine(s_.stages.back(), n - 1, true));
                return sum();
            case Quantity::t1:
                if (s_.partial) return doc::WithoutResult(RestLine(0, 1, n));
                if (!IsChange(s_.stages.front().kind)) return doc::WithoutResult(TemperatureLine(s_.stages.front(), 0, false));
                return sum();
            case Quantity::c: break;
        }
        return {};
    }

    // «Дальше — нагревание жидкого железа, но удельной теплоёмкости жидкого
    // железа в таблице нет.»
    // `first`: no stage is written before it. In the initial-temperature
    // window the stage that lacks the value came first and is written first.
    Line MissingLine(bool first) const {
        const MissingValue& missing = *s_.missing;
        std::string next;
        const std::optional<StageKind> change = MissingChange(missing, heating_);
        // A missing λ or L is named by its change of state; a missing c by heating or cooling of
        // the substance in that state.
        if (change) {
            next = std::string(ChangeNoun(*change));
        } else {
            next = std::string(heating_ ? "нагревание " : "охлаждение ") + words_.Genitive(missing.state);
        }
        Terms lead;
        if (unknown_ == Quantity::t1) {
            // Written before the stages that came after it.
            lead = Text(doc::Chars::Lasting(change ? "Сначала, при " : "Сначала, до ")) + Full(missing.at) + doc::Unit("°С") + Text(", шло ");
        } else {
            // With no stage written yet there is nothing for «Дальше» to follow, so the starting
            // temperature is named instead.
            lead = first ? Text("Сразу с ") + Full(missing.at) + doc::Unit("°С") + Text(" идёт ") : Terms{Text("Дальше идёт ")};
        }
        return {LineKind::Words, lead + Text(next + ", но " + MissingWords(missing, words_, row_) + " в таблице нет.")};
    }

    // How many stages came before the one that lacks a value: the walk of
    // the heat and mass windows goes on past a missing c.
    std::size_t BeforeMissing() const {
        // Counts the leading stages that start before the missing temperature in the direction of
        // the process. At the same temperature only a change of state counts, and only when a c is
        // missing. Say liquid iron lacks c at 1539 °С: heating from 20 starts earlier, melting
        // starts exactly at 1539 and precedes the heating of the liquid, so the result is 2. Were
        // λ missing there, a stage starting at 1539 would come after the gap.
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

    void HeatLines(std::vector<Line>& out) const {
        const std::size_t n = s_.stages.size();
        if (s_.outcome == Staging::Staged) {
            for (std::size_t i = 0; i < n; ++i) out.push_back(StageLine(s_.stages[i], i));
            // For one stage the line is «Q = Q₁ = …»; the values in between appear only when there
            // is something to add.
            out.push_back({LineKind::Equation, doc::Sym("Q") + Rel() + Names("Q", 0, n) + Rel() +
                                                   (n > 1 ? Values(0, n, false) + Rel() : Terms{}) +
                                                   doc::Num(doc::Result(doc::Full(s_.heat))) + doc::Unit("Дж")});
            // With several stages the sum just written decides. With one, the sum holds no data,
            // so the mark goes to the stage line before it.
            out[n > 1 ? out.size() - 1 : out.size() - 2].decides = true;
            out.push_back(Answer(doc::Sym("Q") + Rel() + doc::Num(doc::Result(doc::Full(*s_.result))) + doc::Unit("Дж")));
            return;
        }
        const std::size_t k = BeforeMissing();
        for (std::size_t i = 0; i < k; ++i) out.push_back(StageLine(s_.stages[i], i));
        out.push_back(MissingLine(k == 0));
        // Numbering runs on across the gap: the stage that lacks a value gets no number of its
        // own.
        for (std::size_t i = k; i < n; ++i) out.push_back(StageLine(s_.stages[i], i));
        if (n == 0) {
            out.push_back(Answer(Bounded().statement));
            return;
        }
        const Terms sum = SumOfStages() + Rel() + doc::Num(doc::Result(doc::Full(s_.heat))) + doc::Unit("Дж");
        if (heating_) {
            out.push_back({LineKind::Words, Text("Значит, ") + doc::Sym("Q") + Text(" не меньше ") + sum + Text(".")});
        } else {
            out.push_back({LineKind::Words, Text("Значит, ") + doc::Sym("Q") + Text(" не больше ") + sum +
                                                Text(": тело отдаёт не меньше ") + Full(-s_.heat) + doc::Unit("Дж") +
                                                Text(".")});
        }
        out.push_back(Answer(Bounded().statement));
    }

    // «m = Q / (q₁ + q₂) = 403 000 / (… + …) ≈ 0,248 кг».
    Line MassLine() const {
        // Reads the result unchecked, so it belongs to the fully staged case; the bound in
        // MassLines writes its own quotient.
        return {LineKind::Equation, doc::Sym("m") + Rel() + doc::Sym("Q") + Op(" / ") + PerKilogramNames() + Rel() +
                                        Full(Q_) + Op(" / ") + PerKilogramValues() + Approximately(*s_.result) +
                                        doc::Unit("кг")};
    }

    void MassLines(std::vector<Line>& out) const {
        const std::size_t n = s_.stages.size();
        // Writes stage i for one kilogram: the mass is left out of the formula and the result is
        // in Дж/кг, ready to be summed in the divisor of MassLine.
        const auto line = [&](std::size_t i) {
            const Stage& stage = s_.stages[i];
            Line perKilogram{LineKind::Stage, {doc::Sym("q", std::to_string(i + 1)), Rel()}};
            AppendFormula(perKilogram.terms, stage, i, true);
            perKilogram.terms += Rel() + doc::Num(doc::Result(doc::Full(stage.perKilogram))) + doc::Unit("Дж/кг") +
                                 Text(" (" + Label(stage, "1 кг ") + ")");
            out.push_back(std::move(perKilogram));
        };
        if (s_.outcome == Staging::Staged) {
            for (std::size_t i = 0; i < n; ++i) line(i);
            out.push_back(MassLine());
            out.back().decides = true;
            out.push_back(Answer(doc::Sym("m") + Approximately(*s_.result) + doc::Unit("кг")));
            return;
        }
        const std::size_t k = BeforeMissing();
        for (std::size_t i = 0; i < k; ++i) line(i);
        out.push_back(MissingLine(k == 0));
        for (std::size_t i = k; i < n; ++i) line(i);
        // Without a bound the stages are still shown, but the answer can only say that the mass is
        // not to be found.
        if (n == 0 || !s_.bound) {
            out.push_back(Answer(doc::Sym("m") + Text(" " + std::string(kNotFound))));
            return;
        }
        // The bound is given in full, not to three digits: rounding 0,2474 to 0,247 would put the
        // upper limit below the computed one.
        out.push_back({LineKind::Words, Text("Значит, ") + doc::Sym("m") + Text(" не больше ") + doc::Sym("Q") +
                                            Op(" / ") + PerKilogramNames() + Rel() + Full(Q_) + Op(" / ") +
                                            PerKilogramValues() + Rel() + doc::Num(doc::Result(doc::Full(*s_.bound))) +
                                            doc::Unit("кг") + Text(".")});
        out.push_back(Answer(Bounded().statement));
    }

    // The stage where the heat runs out holds what was left of Q.
    Line RestLine(std::size_t index, std::size_t from, std::size_t to) const {
        // The range [from, to) holds the other stages and must not include `index`. With Q = 403
        // 000 and two stages of 21 000 and 340 000 the line is «Q₃ = Q − (Q₁ + Q₂) = 403 000 − (21
        // 000 + 340 000) = 42 000 Дж». When there are no others it shortens to «Q₁ = Q = …».
        const Stage& stage = s_.stages[index];
        Terms line = Q(index) + Rel() + doc::Sym("Q");
        if (to > from) {
            const Terms others = to - from > 1 ? Op("(") + Names("Q", from, to) + Op(")") : Names("Q", from, to);
            // A sum is bracketed whole; a single value goes through FullAfter, which adds brackets
            // only if it is negative.
            const Terms values = to - from > 1 ? Op("(") + Values(from, to, false) + Op(")") : Terms{FullAfter(s_.stages[from].heat)};
            line += Op(" − ") + others + Rel() + Full(Q_) + Op(" − ") + values;
        }
        const std::string label = IsChange(stage.kind)
                                      ? std::string(ChangeNoun(stage.kind)) + " части " + words_.Short(stage.state)
                                      : Label(stage);
        return {LineKind::Stage, line + Rel() + doc::Num(doc::Result(doc::Full(stage.heat))) + doc::Unit("Дж") +
                                     Text(" (" + label + ")")};
    }

    // «t₂ = tпл + Q₃ / (cводы·m) = 0 + 42 000 / (4200 · 1) = 10 °С» (final)
    // or «t₁ = tпл − Q₁ / (cльда·m) = …» (initial).
    Line TemperatureLine(const Stage& stage, std::size_t index, bool final) const {
        // Starts from the known end of the stage: its beginning when t₂ is sought, its end when t₁
        // is. `final` also tells Symbol which end that is. A cooling stage has negative heat, so
        // the same signs serve it: «0 + (−42 000) / (4200 · 1)» gives −10. The result is read from
        // the stage, not computed here.
        const double base = final ? stage.from : stage.to;
        const std::string op = final ? " + " : " − ";
        const double result = final ? stage.to : stage.from;
        return {LineKind::Equation, doc::Sym("t", final ? "2" : "1") + Rel() + Symbol(base, index, final) + Op(op) +
                                        Q(index) + Op(" / (") + CapacitySymbol(words_, stage.state) + Op("·") +
                                        doc::Sym("m") + Op(")") + Rel() + Full(base) + Op(op) + FullAfter(stage.heat) +
                                        Op(" / (") + Full(stage.tableValue) + Op(" · ") + FullAfter(m_) + Op(")") +
                                        Approximately(result) + doc::Unit("°С")};
    }

    // «m′ = Q₂ / λ = 78 880 / 3,4·10⁵ ≈ 0,232 кг»
    Line PartialLine(const Stage& stage, std::size_t index) const {
        // Heat given out is negative, so the table's value gets a minus too and the mass comes out
        // positive: −78 880 / (−3,4·10⁵) = 0,232.
        const bool negative = GivesOut(stage.kind);
        const doc::Term heat = doc::Num(doc::TableHeat(stage.tableValue, PowerOf(stage.kind)));
        const Terms symbol = negative ? Op("(" + std::string(kMinus)) + HeatSymbol(stage.kind) + Op(")")
                                      : Terms{HeatSymbol(stage.kind)};
        const Terms value = negative ? Op("(" + std::string(kMinus)) + heat + Op(")") : Terms{heat};
        return {LineKind::Equation, doc::Sym("m", "", true) + Rel() + Q(index) + Op(" / ") + symbol + Rel() +
                                        Full(stage.heat) + Op(" / ") + value + Rel() +
                                        doc::Num(doc::Result(doc::Rounded(s_.partial->mass, 3))) + doc::Unit("кг")};
    }

    // A temperature window past a value the tables lack: what the stages
    // show, and that as the answer.
    void BoundLines(std::vector<Line>& out) const {
        const Terms bound = Bounded().statement;
        out.push_back({LineKind::Words, Text("Значит, ") + bound + Text(", а насколько — " + std::string(kNotFound) + ".")});
        out.push_back(Answer(bound));
    }

    void FinalLines(std::vector<Line>& out) const {
        const std::size_t n = s_.stages.size();
        const bool staged = s_.outcome == Staging::Staged;
        // The last stage takes what is left, unless the heat ran out exactly
        // at the end of a whole change of state.
        const bool restAtEnd = staged && n > 0 && (s_.partial || !IsChange(s_.stages.back().kind));
        // The stages before the rest are written in full first, because RestLine subtracts their
        // heats from Q.
        const std::size_t whole = restAtEnd ? n - 1 : n;
        for (std::size_t i = 0; i < whole; ++i) out.push_back(StageLine(s_.stages[i], i));
        if (!staged) {
            // The flag is true when no stage line stands above it.
            out.push_back(MissingLine(whole == 0));
            BoundLines(out);
            return;
        }
        const Terms found = doc::Sym("t", "2") + Approximately(*s_.result) + doc::Unit("°С");
        Terms answer = found;
        if (restAtEnd) {
            const Stage& last = s_.stages[n - 1];
            out.push_back(RestLine(n - 1, 0, n - 1));
            if (s_.partial) {
                // For a part of a change the rest of Q decides; PartialLine then only turns it
                // into the mass that the answer adds after the temperature.
                out.back().decides = true;
                out.push_back(PartialLine(last, n - 1));
                answer += Text(": ") + PartialWords(*s_.partial, m_, true, words_);
            } else {
                out.push_back(TemperatureLine(last, n - 1, true));
                out.back().decides = true;
            }
        } else if (n > 0) {
            // The heat ended together with a whole change, so nothing is left to divide: the line
            // shows that the stages add up to Q.
            out.push_back({LineKind::Equation, doc::Sym("Q") + Rel() + SumOfStages() + Rel() +
                                                   doc::Num(doc::Result(doc::Full(Q_))) + doc::Unit("Дж") +
                                                   Text(": теплоты хватает ровно на " +
                                                        std::string(ChangeNoun(s_.stages.back().kind)) + " всего тела.")});
            out.back().decides = true;
        }
        // TemperatureLine already ends with t₂. The other two cases show heat or mass only, so the
        // temperature needs a line of its own.
        if (!restAtEnd || s_.partial) out.push_back({LineKind::Equation, found});
        out.push_back(Answer(answer));
    }

    // Mirrors FinalLines from the other end: the unknown part is the first stage. Stages 2 and on
    // are written first under their own numbers, then Q₁ as what is left. With Q = 403 000, Q₂ =
    // 340 000 and Q₃ = 42 000, Q₁ is 21 000 and t₁ = 0 − 21 000 / (2100 · 1) = −10.
    void InitialLines(std::vector<Line>& out) const {
        const std::size_t n = s_.stages.size();
        const bool staged = s_.outcome == Staging::Staged;
        const bool restAtStart = staged && n > 0 && (s_.partial || !IsChange(s_.stages.front().kind));
        const std::size_t first = restAtStart ? 1 : 0;
        // The stage that lacks a value came first in time, so its line precedes the known stages.
        if (!staged) out.push_back(MissingLine(true));
        for (std::size_t i = first; i < n; ++i) out.push_back(StageLine(s_.stages[i], i));
        if (!staged) {
            BoundLines(out);
            return;
        }
        const Terms found = doc::Sym("t", "1") + Approximately(*s_.result) + doc::Unit("°С");
        Terms answer = found;
        if (restAtStart) {
            const Stage& rest = s_.stages.front();
            out.push_back(RestLine(0, 1, n));
            if (s_.partial) {
                out.back().decides = true;
                out.push_back(PartialLine(rest, 0));
                answer += Text(": сначала ") + PartialWords(*s_.partial, m_, false, words_);
            } else {
                out.push_back(TemperatureLine(rest, 0, false));
                out.back().decides = true;
            }
        }
        // When the process began exactly with a whole change, no line here is marked as deciding,
        // and Write falls back to the sum from RightStep.
        if (!restAtStart || s_.partial) out.push_back({LineKind::Equation, found});
        out.push_back(Answer(answer));
    }

    Quantity unknown_;
    int row_;
    Words words_;
    const PhaseRow& phases_;
    double Q_, m_, t1_, t2_;
    const StagedSolution& s_;
    // Overwritten in the constructor; it chooses the words for each direction and the side of a
    // bound.
    bool heating_ = true;
    // Each kind once, in the order added: the stages, the partial change, the missing value. Empty
    // means that the body stays in one state as far as is known, which switches the topic and the
    // remark to their other wording.
    std::vector<Change> changes_;
};

// Whether the solution has a section to write.
bool Written(Quantity unknown, const StagedSolution& solution) {
    // Holds the preconditions of SectionWriter: a staged outcome needs a result and at least one
    // stage, an incomplete one needs the missing value. A sought temperature also needs a bound,
    // which Bounded reads unchecked; for Q and m there is a wording without one.
    if (unknown == Quantity::c) return false;
    if (solution.outcome == Staging::Staged) return solution.result && !solution.stages.empty();
    if (solution.outcome != Staging::StagedUpToMissing || !solution.missing) return false;
    return unknown == Quantity::Q || unknown == Quantity::m || solution.bound;
}

}  // namespace

// Empty exactly when StagedPartOf is for the same input, since both ask Written.
std::optional<StagedAnswer> StagedAnswerFrom(const StagedTask& task, const StagedSolution& solution) {
    if (!Written(task.unknown, solution)) return std::nullopt;
    return SectionWriter(task, solution).AnswerToCheck();
}

StagedText PlainTextOf(const StagedPart& part) {
    // A copy, so that the part passed in keeps its blank line before the section while the plain
    // text does without it.
    doc::Section section = part.section;
    section.blankBefore = false;
    return {PlainLine(part.remark), PlainText({.sections = {section}})};
}

std::optional<StagedPart> StagedPartOf(const StagedTask& task, const StagedSolution& solution) {
    if (!Written(task.unknown, solution)) return std::nullopt;
    return SectionWriter(task, solution).Write();
}

}  // namespace kalorin
