// The words of the stages of a body, shared by the staged sections
// (staged_text.h) and the heat exchange (exchange_text.h): the substance in
// each of its states, the changes of state as nouns and clauses, the
// table's values in its own notation, and the numbers of the model as a
// pupil writes them.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/notebook/substance_names.h"
#include "core/notebook/worked_solution.h"
#include "core/physics/phase_stages.h"

namespace kalorin::stage_words {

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

// A number after an operator: a negative one in brackets.
inline std::string After(double value) {
    std::string text = Number(value);
    return text.starts_with(kMinus) ? "(" + text + ")" : text;
}

inline std::string Subscript(int index) {
    static constexpr std::string_view kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    for (const char ch : std::to_string(index)) out += kDigits[ch - '0'];
    return out;
}

// A table's λ or L in the table's own notation: 3,4·10⁵, 0,12·10⁵, 2,3·10⁶.
inline std::string TableHeat(double value, int power) {
    return Number(value / std::pow(10.0, power)) + (power == 5 ? "·10⁵" : "·10⁶");
}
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

// «При 0 °С лёд плавится».
inline std::string ChangeClause(StageKind kind, double at, const Words& words) {
    const std::string when = "при " + Number(at) + " °С ";
    switch (kind) {
        case StageKind::Melting: return when + words.Nominative(State::Solid) + " плавится";
        case StageKind::Solidifying:
            return when + words.Nominative(State::Liquid) + (words.Water() ? " замерзает" : " отвердевает");
        case StageKind::Boiling: return when + words.Nominative(State::Liquid) + " кипит";
        case StageKind::Condensing: return when + words.Nominative(State::Gas) + " конденсируется";
        default: return "";
    }
}

// A part of the body that changed state: «растает ≈ 0,232 кг льда из 1 кг»
// (future, for the final temperature) or «растаяло ≈ 0,294 кг льда из 1 кг»
// (past, for a change under way at the start).
inline std::string PartialWords(const PartialChange& partial, double m, bool future, const Words& words) {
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
    const std::string rounded = SchoolNumberRounded(partial.mass, 3);
    return verb + " ≈ " + rounded + " кг " + words.Short(leaves) + " из " + Number(m) + " кг";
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

// A line up to its last " = " or " ≈ ", without the result (and its "\n").
inline std::string WithoutResult(const std::string& line) {
    const std::size_t equals = line.rfind(" = ");
    const std::size_t about = line.rfind(" ≈ ");
    const std::size_t at = equals == std::string::npos ? about
                           : about == std::string::npos ? equals
                                                        : std::max(equals, about);
    return at == std::string::npos ? line : line.substr(0, at);
}

}  // namespace kalorin::stage_words
