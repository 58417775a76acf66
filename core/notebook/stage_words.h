// The words of the stages of a body, shared by the staged sections
// (staged_text.h) and the heat exchange (exchange_text.h): the substance in
// each of its states, the changes of state as nouns and clauses, the
// table's values in its own notation, the numbers of the model as a pupil
// writes them, and the one stage writer of both: a stage's heat in letters
// and in numbers, and the items of «Дано из таблиц» in one order.
//
// Both windows write a body the same way: «Дано из таблиц» gives, body by
// body, the changes of state on its way with their tables' values, then the
// capacities of the states it passes, in the order of its stages
// («tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200
// Дж/(кг·°С)»), each item once; a stage's letters and numbers are
// «cльда·m·(tпл − t₁) = 2100 · 1,2345 · (0 − (−10,5))» and «λ·m = 3,4·10⁵ ·
// 1,2345», the data and the tables' values in full (solution_document.h:
// an exact value with «=», a rounded one with «≈»).
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notebook/solution_document.h"
#include "core/notebook/substance_names.h"
#include "core/notebook/worked_solution.h"
#include "core/physics/phase_stages.h"

namespace kalorin::stage_words {

// The document's parts the writers of stages put together.
using doc::Line;
using doc::LineKind;
using doc::Op;
using doc::Rel;
using doc::Terms;
using doc::Text;

inline constexpr std::string_view kMinus = "\u2212";

// Water is the one substance whose c the tables give in two states.
inline bool IsWater(int row) {
    const PhaseRow* phases = PhasesOf(row);
    return phases && phases->capacityRow[static_cast<int>(State::Solid)] &&
           phases->capacityRow[static_cast<int>(State::Liquid)];
}

inline bool IsChange(StageKind kind) { return kind != StageKind::Heating && kind != StageKind::Cooling; }

// A number of the model, as a pupil would write it.
inline std::string Number(double value) { return SchoolNumberRounded(value, 15); }


inline std::string Subscript(int index) {
    static constexpr std::string_view kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    for (const char ch : std::to_string(index)) out += kDigits[ch - '0'];
    return out;
}

// The power of ten of a table's λ or L: 3,4·10⁵, 2,3·10⁶.
inline int PowerOf(StageKind kind) { return kind == StageKind::Melting || kind == StageKind::Solidifying ? 5 : 6; }

// The words for the substance of a row in each state.
class Words {
public:
    explicit Words(int row) : water_(IsWater(row)), name_(NameOf(row)) {
        if (const PhaseRow* phases = PhasesOf(row)) own_ = phases->own;
    }

    // «лёд», «жидкий свинец», «водяной пар», «пар спирта».
    std::string Nominative(State s) const {
        if (water_) return s == State::Solid ? "лёд" : s == State::Liquid ? "вода" : "водяной пар";
        if (s == State::Gas) return "пар " + std::string(name_.genitive);
        if (s == own_) return std::string(name_.nominative);
        return Adjective(s, false) + " " + std::string(name_.nominative);
    }
    // «льда», «жидкого свинца», «водяного пара», «пара спирта».
    std::string Genitive(State s) const {
        if (water_) return s == State::Solid ? "льда" : s == State::Liquid ? "воды" : "водяного пара";
        if (s == State::Gas) return "пара " + std::string(name_.genitive);
        return Adjective(s, true) + " " + std::string(name_.genitive);
    }
    // The short genitive of a heating stage and of c's subscript: «льда»,
    // «воды», «свинца» (only water has a c in more than one state).
    std::string Short(State s) const {
        if (water_) return Genitive(s);
        return s == own_ ? std::string(name_.genitive) : Genitive(s);
    }
    // «всего льда», «всей воды», «всего водяного пара», «всей ртути»: the
    // whole of the substance in a state, «всего» agreeing with its noun.
    std::string All(State s) const {
        const bool feminine = water_ ? s == State::Liquid : s != State::Gas && name_.gender == Gender::Feminine;
        return (feminine ? "всей " : "всего ") + Short(s);
    }
    bool Water() const { return water_; }
    // The gender of the substance's noun in a state: «лёд», «вода», «пар»,
    // «олово», «ртуть».
    Gender GenderOf(State s) const {
        if (water_) return s == State::Liquid ? Gender::Feminine : Gender::Masculine;
        return s == State::Gas ? Gender::Masculine : name_.gender;
    }
    // «весь», «вся», «всё», agreeing with the noun: «олово расплавится всё».
    std::string WholeWord(State s) const {
        const Gender gender = GenderOf(s);
        return gender == Gender::Masculine ? "весь" : gender == Gender::Feminine ? "вся" : "всё";
    }

private:
    std::string Adjective(State s, bool genitive) const {
        const bool solid = s == State::Solid;
        if (genitive) {
            if (name_.gender == Gender::Feminine) return solid ? "твёрдой" : "жидкой";
            return solid ? "твёрдого" : "жидкого";
        }
        switch (name_.gender) {
            case Gender::Masculine: return solid ? "твёрдый" : "жидкий";
            case Gender::Feminine: return solid ? "твёрдая" : "жидкая";
            case Gender::Neuter: return solid ? "твёрдое" : "жидкое";
        }
        return "";
    }

    bool water_;
    SubstanceName name_;
    State own_ = State::Solid;
};

// The change of state a stage or a missing value stands for, as a noun in
// the genitive for the heading («плавления») and as the stage's label.
inline std::string_view ChangeGenitive(StageKind kind) {
    switch (kind) {
        case StageKind::Melting: return "плавления";
        case StageKind::Solidifying: return "отвердевания";
        case StageKind::Boiling: return "парообразования";
        case StageKind::Condensing: return "конденсации";
        default: return "";
    }
}
inline std::string_view ChangeNoun(StageKind kind) {
    switch (kind) {
        case StageKind::Melting: return "плавление";
        case StageKind::Solidifying: return "отвердевание";
        case StageKind::Boiling: return "парообразование";
        case StageKind::Condensing: return "конденсация";
        default: return "";
    }
}

// A number of the words as a term: its digits as Number writes them.
inline doc::Term NumberTerm(double value) { return doc::Num(doc::FieldDigits(value, value, Number(value))); }

// «При 0 °С лёд плавится», as terms: [при ][0][°С][ лёд плавится].
inline doc::Terms ChangeClauseTerms(StageKind kind, double at, const Words& words) {
    std::string what;
    switch (kind) {
        case StageKind::Melting: what = words.Nominative(State::Solid) + " плавится"; break;
        case StageKind::Solidifying:
            what = words.Nominative(State::Liquid) + (words.Water() ? " замерзает" : " отвердевает");
            break;
        case StageKind::Boiling: what = words.Nominative(State::Liquid) + " кипит"; break;
        case StageKind::Condensing: what = words.Nominative(State::Gas) + " конденсируется"; break;
        default: return {};
    }
    return doc::Text("при ") + NumberTerm(at) + doc::Unit("°С") + doc::Text(" " + what);
}
inline std::string ChangeClause(StageKind kind, double at, const Words& words) {
    return PlainLine({.terms = ChangeClauseTerms(kind, at, words)});
}

// A part of the body that changed state: «растает ≈ 0,232 кг льда из 1 кг»
// (future, for the final temperature) or «растаяло ≈ 0,294 кг льда из 1 кг»
// (past, for a change under way at the start).
inline doc::Terms PartialWords(const PartialChange& partial, double m, bool future, const Words& words) {
    std::string verb;
    State leaves = State::Solid;
    switch (partial.kind) {
        case StageKind::Melting:
            verb = words.Water() ? (future ? "растает" : "растаяло") : (future ? "расплавится" : "расплавилось");
            leaves = State::Solid;
            break;
        case StageKind::Solidifying:
            verb = words.Water() ? (future ? "замёрзнет" : "замёрзло") : (future ? "отвердеет" : "отвердело");
            leaves = State::Liquid;
            break;
        case StageKind::Boiling:
            verb = future ? "выкипит" : "выкипело";
            leaves = State::Liquid;
            break;
        case StageKind::Condensing:
            verb = future ? "сконденсируется" : "сконденсировалось";
            leaves = State::Gas;
            break;
        default: break;
    }
    return {doc::Text(verb), doc::ProseRel(), doc::Num(doc::Result(doc::Rounded(partial.mass, 3))), doc::Unit("кг"),
            doc::Text(" " + words.Short(leaves) + " из "), doc::Num(doc::Full(m)), doc::Unit("кг")};
}

// «удельной теплоёмкости жидкого свинца», «удельной теплоты плавления
// нафталина».
inline std::string MissingWords(const MissingValue& missing, const Words& words, int row) {
    switch (missing.value) {
        case TableValue::Capacity: return "удельной теплоёмкости " + words.Genitive(missing.state);
        case TableValue::FusionHeat: return "удельной теплоты плавления " + std::string(NameOf(row).genitive);
        case TableValue::VaporisationHeat: return "удельной теплоты парообразования " + std::string(NameOf(row).genitive);
    }
    return "";
}

// The change a missing λ or L stands for, in the direction of the process.
inline std::optional<StageKind> MissingChange(const MissingValue& missing, bool heating) {
    switch (missing.value) {
        case TableValue::Capacity: return std::nullopt;
        case TableValue::FusionHeat: return heating ? StageKind::Melting : StageKind::Solidifying;
        case TableValue::VaporisationHeat: return heating ? StageKind::Boiling : StageKind::Condensing;
    }
    return std::nullopt;
}

inline bool IsFusion(StageKind kind) { return kind == StageKind::Melting || kind == StageKind::Solidifying; }
inline bool GivesOut(StageKind kind) { return kind == StageKind::Solidifying || kind == StageKind::Condensing; }

// The symbols of the tables: «tпл», «λ», «cльда».
inline doc::Term PointSymbol(StageKind kind) { return doc::Sym("t", doc::Chars::Lasting(IsFusion(kind) ? "пл" : "кип")); }
inline doc::Term HeatSymbol(StageKind kind) { return doc::Sym(doc::Chars::Lasting(IsFusion(kind) ? "λ" : "L")); }
inline doc::Term CapacitySymbol(const Words& words, State state) { return doc::Sym("c", words.Short(state)); }

// A number of the model in full, and after an operator.
inline doc::Term Full(double value) { return doc::Num(doc::Full(value)); }
inline doc::Term FullAfter(double value) { return doc::Num(doc::After(doc::Full(value))); }

// One stage's heat in letters, appended to `out`: «cльда·m·(tпл − t₁)»,
// «λ·m»; without a mass symbol, per kilogram: «cльда·(tпл − t₁)», «λ». A
// change of state that gives heat out is signed by the caller.
inline void AppendHeatLetters(doc::Terms& out, const Stage& stage, const doc::Term& capacity,
                              const std::optional<doc::Term>& mass, const doc::Term& to, const doc::Term& from) {
    using doc::Op;
    out.push_back(IsChange(stage.kind) ? HeatSymbol(stage.kind) : capacity);
    if (mass) {
        out.push_back(Op("·"));
        out.push_back(*mass);
    }
    if (IsChange(stage.kind)) return;
    out.push_back(Op("·("));
    out.push_back(to);
    out.push_back(Op(" − "));
    out.push_back(from);
    out.push_back(Op(")"));
}

// The same in numbers: «2100 · 1,2345 · (0 − (−10,5))», «3,4·10⁵ · 1,2345».
inline void AppendHeatNumbers(doc::Terms& out, const Stage& stage, const std::optional<doc::Number>& mass,
                              const doc::Number& to, const doc::Number& from) {
    using doc::Op;
    out.push_back(IsChange(stage.kind) ? doc::Num(doc::TableHeat(stage.tableValue, PowerOf(stage.kind)))
                                       : Full(stage.tableValue));
    if (mass) {
        out.push_back(Op(" · "));
        out.push_back(doc::Num(doc::After(*mass)));
    }
    if (IsChange(stage.kind)) return;
    out.push_back(Op(" · ("));
    out.push_back(doc::Num(to));
    out.push_back(Op(" − "));
    out.push_back(doc::Num(doc::After(from)));
    out.push_back(Op(")"));
}

// The items of «Дано из таблиц», each once, in the order they are added.
class TableItems {
public:
    // «tпл = 0 °С» and, where the tables give it, «λ = 3,4·10⁵ Дж/кг».
    void AddChange(StageKind kind, double at, std::optional<double> heat) {
        Add({PointSymbol(kind), doc::Rel(), Full(at), doc::Unit("°С")});
        if (heat) Add({HeatSymbol(kind), doc::Rel(), doc::Num(doc::TableHeat(*heat, PowerOf(kind))), doc::Unit("Дж/кг")});
    }
    // «cльда = 2100 Дж/(кг·°С)».
    void AddCapacity(doc::Term symbol, double value) {
        Add({std::move(symbol), doc::Rel(), Full(value), doc::Unit("Дж/(кг·°С)")});
    }
    void Add(doc::Terms item) {
        const auto same = [&item](const doc::Terms& known) {
            return std::equal(known.begin(), known.end(), item.begin(), item.end(),
                              [](const doc::Term& a, const doc::Term& b) {
                                  return a.kind == b.kind && a.Text() == b.Text() && a.Index() == b.Index() &&
                                         a.prime == b.prime && a.bracketed == b.bracketed;
                              });
        };
        if (std::any_of(items_.begin(), items_.end(), same)) return;
        items_.push_back(std::move(item));
    }
    // A body's items: its changes of state with the tables' values, then
    // the capacities of its stages.
    // `capacity` gives the symbol of the c of a state.
    template <typename CapacityOfState>
    void AddBody(const std::vector<Stage>& stages, CapacityOfState capacity) {
        for (const Stage& stage : stages) {
            if (IsChange(stage.kind)) AddChange(stage.kind, stage.from, stage.tableValue);
        }
        for (const Stage& stage : stages) {
            if (!IsChange(stage.kind)) AddCapacity(capacity(stage.state), stage.tableValue);
        }
    }
    bool Empty() const { return items_.empty(); }
    // «Дано из таблиц: …».
    doc::Line Line() const {
        doc::Line line{.kind = doc::LineKind::FromTables, .terms = {doc::Head("Дано из таблиц:"), doc::Text(" ")}};
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (i > 0) line.terms.push_back(doc::Text("; "));
            line.terms += items_[i];
        }
        return line;
    }

private:
    std::vector<doc::Terms> items_;
};

}  // namespace kalorin::stage_words
