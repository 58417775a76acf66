/*
 * Turns the texts of the heat-exchange window into a solved exchange, or into one message saying
 * what stands in the way. PressExchange calls ReadExchange, which passes a single Reader through
 * the bodies, θ and the source. The Reader keeps the first problem and gives no values after it,
 * so the order of reading decides which message the pupil sees. A value read goes two ways, as a
 * number into the model and as a record into «Дано». Only a task read without a problem reaches
 * SolveExchange, and its solution then feeds the result text, the message and the worked document.
 */
#include "core/check/exchange_press.h"

#include <cmath>

#include "core/check/pupil_answer.h"
#include "core/notebook/quoted_text.h"
#include "core/notebook/stage_words.h"
#include "core/physics/fuels.h"
#include "core/physics/substances.h"

namespace kalorin {

namespace {

// The quantity a field holds, for reading it and for its messages.
struct FieldKind {
    // Decides which typed units the field accepts, and which example its message shows.
    UnitKind kind;
    std::string_view what;      // «масса», after «нужна»
    // Agrees in gender with `what`, since the wrong-unit message joins the two: «нужна масса»,
    // «нужно время».
    std::string_view needed;    // «нужна», «нужно», «нужен»
    // Here the noun comes from the caller's `whose`, not from `what`, so the two must agree: «Не
    // указано» goes with «время работы нагревателя».
    std::string_view missing;   // «Не указана»
    std::string_view units;     // the units to write it in
};

constexpr FieldKind kMass{UnitKind::Mass, "масса", "нужна", "Не указана", "кг, г или т"};
constexpr FieldKind kTemperature{UnitKind::Temperature, "температура", "нужна", "Не указана", "°С или К"};
constexpr FieldKind kPower{UnitKind::Power, "мощность", "нужна", "Не указана", "Вт или кВт"};
constexpr FieldKind kTime{UnitKind::Time, "время", "нужно", "Не указано", "с, мин или ч"};
constexpr FieldKind kShare{UnitKind::Share, "КПД", "нужен", "Не указан", "% или доля"};

// Strips blanks from both ends until a whole pass finds none, so mixed runs such as space, tab,
// no-break space go too. The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    // The no-break space takes two bytes in UTF-8, so blanks are compared and cut as strings, not
    // as single characters.
    constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0"};
    for (bool again = true; again;) {
        again = false;
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size()), again = true;
            if (text.ends_with(blank)) text.remove_suffix(blank.size()), again = true;
        }
    }
    return text;
}

using verdict::AsWritten;
using verdict::Digits;
using verdict::SymbolWritten;
using verdict::Terms;
using verdict::Unit;
using verdict::Words;

// A value of the field's quantity as a pupil writes it, as a message's
// terms: «0,2 или 200 г».
Terms ExampleTerms(UnitKind kind) {
    // A bare number counts in the program's unit, and several pairs show this by writing one value
    // twice: 0,2 (kg) and 200 г, 600 (s) and 10 мин, 40 % and 0,4.
    switch (kind) {
        case UnitKind::Mass: return Digits("0,2") + Words(" или ") + Digits("200") + Unit("г");
        case UnitKind::Temperature: return Digits("25") + Words(" или ") + Digits("−10") + Unit("°С");
        case UnitKind::Power: return Digits("800") + Words(" или ") + Digits("2") + Unit("кВт");
        case UnitKind::Time: return Digits("600") + Words(" или ") + Digits("10") + Unit("мин");
        case UnitKind::Share: return Digits("40") + Unit("%") + Words(" или ") + Digits("0,4");
        // No field of this window has a kind that ends here; it is reached through WrittenExample,
        // for a quantity such as a capacity.
        default: return Digits("460") + Words(" или ") + Digits("4,6·10²");
    }
}
// Reads the values of a task; the first problem met stops it, its message
// kept as terms: «Не указана масса » [m₂] « тела 2.»
class Reader {
public:
    // Given by mutable reference so that ReadExchange can move the terms out once reading is over.
    Terms& Problem() { return problem_; }
    // An empty message means no problem, so a problem must have at least one term to count.
    bool Failed() const { return !problem_.empty(); }

    // A field's value: none when it is empty (and `whose` then names what
    // is missing, unless empty is allowed) or cannot be read.
    std::optional<GivenValue> Read(std::string_view text, const std::string& symbol, const FieldKind& field,
                                   const Terms& whose, bool required = true) {
        // After a problem each further read gives nothing and leaves the message alone. Callers
        // can therefore run on without testing after each field.
        if (Failed()) return std::nullopt;
        const std::string_view typed = Trimmed(text);
        if (typed.empty()) {
            // An optional field left empty also gives no value, but without a problem. The caller
            // tells the two apart by Failed().
            if (required) problem_ = Words(std::string(field.missing) + " ") + whose + Words(".");
            return std::nullopt;
        }
        const std::string quoted = detail::QuotedText(typed);
        const std::optional<WrittenNumber> written = ReadWrittenNumber(typed);
        if (!written) {
            problem_ = Words("Не понял значение ") + SymbolWritten(symbol) + Words(": «") + AsWritten(quoted) +
                       Words("». Напишите число, например ") + ExampleTerms(field.kind) + Words(".");
            return std::nullopt;
        }
        GivenValue given;
        given.symbol = symbol;
        given.text = std::string(typed);
        // `written` and `text` keep what the pupil typed, while `value` is what the model counts
        // with: for «200 г» these are 200 and 0,2.
        given.written = written->number;
        given.value = written->number;
        if (written->unit) {
            // A unit of another quantity is refused rather than dropped: «5 кг» in a temperature
            // field must not pass as 5 °С.
            if (KindOf(*written->unit) != field.kind) {
                problem_ = Words("В поле ") + SymbolWritten(symbol) +
                           Words(" стоит " + std::string(UnitKindWords(KindOf(*written->unit))) + " («") +
                           AsWritten(quoted) +
                           Words("»), а там " + std::string(field.needed) + " " + std::string(field.what) + ": ") +
                           AsWritten(std::string(field.units)) + Words(".");
                return std::nullopt;
            }
            given.value = ToProgramUnit({written->number, *written->unit});
            // The unit is recorded only when it differs from the program's own, so a set `unit`
            // marks a value that was converted.
            if (!IsProgramUnit(*written->unit)) given.unit = written->unit;
        } else if (field.kind == UnitKind::Share) {
            // A bare number up to 1 is a fraction, a larger one per cent.
            given.fraction = std::fabs(written->number) <= 1;
            if (!given.fraction) given.value = ToProgramUnit({written->number, TypedUnit::Percent});
        }
        // Tested after the conversion, because a number that fits a double can overflow when
        // multiplied into the program's unit. The checks that follow can then rely on a finite
        // value.
        if (!std::isfinite(given.value)) {
            problem_ = Words("Значение ") + SymbolWritten(symbol) + verdict::Sign(" = ") + Words("«") + AsWritten(quoted) +
                       Words("» слишком велико.");
            return std::nullopt;
        }
        return given;
    }

    void Fail(Terms&& problem) {
        // The first problem stands. Range checks may call this after a failed read without hiding
        // the message already made.
        if (!Failed()) problem_ = std::move(problem);
    }
    void Fail(verdict::Term problem) { Fail(verdict::One(std::move(problem))); }
    void Fail(const char* problem) { Fail(Words(std::string(problem))); }

private:
    Terms problem_;
};

// A value that must be positive: a mass, P, τ.
void RequirePositive(Reader& reader, const std::optional<GivenValue>& given, std::string_view what) {
    // A missing value passes, as Read has already dealt with it. The sentence is feminine
    // («должна»), so it suits nouns such as «масса» and «мощность».
    if (given && given->value <= 0) {
        reader.Fail(Words(std::string(what) + " ") + SymbolWritten(given->symbol) + Words(" должна быть больше нуля."));
    }
}

void RequireAboveAbsoluteZero(Reader& reader, const std::optional<GivenValue>& given) {
    // Compared in °С, after any conversion from kelvins, so one limit serves both units. The limit
    // itself is allowed; −300 °С is refused.
    if (given && given->value < kAbsoluteZero) {
        reader.Fail(Words("Температура ") + SymbolWritten(given->symbol) + verdict::Sign(" = ") + AsWritten(given->text) +
                    Words(" ниже абсолютного нуля (") + Digits("−273,15") + Unit("°С") +
                    Words("): такой температуры не бывает."));
    }
}

bool Blank(std::string_view text) { return Trimmed(text).empty(); }

// The first letter of a lower-case Russian name in capitals: «водяной пар»
// -> «Водяной пар».
std::string UpperFirst(std::string name) {
    // Plain char may be signed, and a byte such as 0xD0 would then be negative and equal none of
    // the constants below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
    if (name.size() < 2) return name;
    if (byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {  // а…п
        // In UTF-8 the capitals А…П share the lead byte 0xD0 and lie 0x20 lower: «в» D0 B2 becomes
        // «В» D0 92.
        name[1] = static_cast<char>(byte(1) - 0x20);
    } else if (byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {  // р…я
        // The capitals Р…Я are under the other lead byte, so both bytes change: «с» D1 81 becomes
        // «С» D0 A1. A name beginning with anything else, «ё» included, is returned as it came.
        name[0] = static_cast<char>(0xD0);
        name[1] = static_cast<char>(byte(1) + 0x20);
    }
    return name;
}

// The state a row of the list stands for.
std::optional<State> StateOfItem(const ExchangeSubstance& item) {
    if (item.state) return item.state;
    // Without a state of its own the row takes the one in the phase table. A substance that table
    // lacks has no state, and its temperature is then not checked against one.
    if (const PhaseRow* phases = PhasesOf(item.row)) return phases->own;
    return std::nullopt;
}

// Water has more than one row in the table, so «Лёд» and «Вода» must count as one substance though
// their rows differ.
bool SameSubstance(int a, int b) { return a == b || (stage_words::IsWater(a) && stage_words::IsWater(b)); }

// The row of the list that gives the substance of `row` in state s; none.
const ExchangeSubstance* ItemInState(const std::vector<ExchangeSubstance>& list, int row, State s) {
    // The list is a parameter because ExchangeSubstances calls this while still building its own.
    // Calling ExchangeSubstances() from here would re-enter the initialisation of its static,
    // which is undefined. The pointer returned is valid only while the list does not grow.
    for (const ExchangeSubstance& item : list) {
        if (SameSubstance(item.row, row) && StateOfItem(item) == s) return &item;
    }
    return nullptr;
}

// A body whose temperature its substance's state cannot have: the state's
// end it is past, and what happens there.
void RequireStateAtTemperature(Reader& reader, const ExchangeSubstance& item, const GivenValue& t, int number) {
    const std::optional<State> s = StateOfItem(item);
    if (!s) return;
    const StateSpan span = *SpanOf(item.row, *s);
    const bool above = t.value > span.to;
    // Both ends belong to the state, so at exactly 0 °С ice and water are each accepted. This is
    // what lets a body stand at its transition temperature.
    if (!above && t.value >= span.from) return;
    const stage_words::Words words(item.row);
    // The change named is the one met on leaving the state: «Лёд» at 20 °С is past its upper end,
    // so it melts; «Водяной пар» at 50 °С is below its lower end, so it condenses.
    const StageKind change = above ? (*s == State::Solid ? StageKind::Melting : StageKind::Boiling)
                                   : (*s == State::Liquid ? StageKind::Solidifying : StageKind::Condensing);
    Terms problem = Words("Тело ") + Digits(std::to_string(number)) + Words(": " + words.Nominative(*s) + " при ") +
                    SymbolWritten(t.symbol) + verdict::Sign(" = ") + Digits(stage_words::Number(t.value)) + Unit("°С") +
                    Words(" быть не может — ") +
                    verdict::From(stage_words::ChangeClauseTerms(change, above ? span.to : span.from, words)) +
                    Words(". ");
    // Looks for the row that fits the typed temperature: for «Лёд» at 20 °С that is «Вода». Where
    // the list has no such row, the message asks only for the temperature to be corrected.
    const ExchangeSubstance* meant = ItemInState(ExchangeSubstances(), item.row, *StateAt(item.row, t.value));
    problem += meant ? Words("Выберите в списке «" + meant->name + "» или исправьте ") : Words("Исправьте ");
    reader.Fail(std::move(problem) + SymbolWritten(t.symbol) + Words("."));
}

// A value read goes into the model's data and into «Дано».
void Keep(const std::optional<GivenValue>& given, double& into, ExchangeTask& task) {
    // With no value the model keeps its default and «Дано» gets no line. Since the record is
    // appended, the order of the calls is the order of `given`.
    if (!given) return;
    into = given->value;
    task.given.push_back(*given);
}

// `body` is the window's row counted from 0, not the place in exchange.bodies; the two part when
// an earlier row is empty.
bool Seeks(const ExchangeChoice& choice, ExchangeUnknown unknown, int body) {
    return choice.unknown == unknown && choice.body == body;
}

// The body rows of the task, by the window's rows.
void ReadBodies(const ExchangeTexts& texts, Reader& reader, ExchangeTask& task) {
    const ExchangeChoice& sought = texts.unknown;
    for (int i = 0; i < kExchangeRows; ++i) {
        const ExchangeBodyTexts& row = texts.bodies[static_cast<std::size_t>(i)];
        const bool soughtHere = (sought.unknown == ExchangeUnknown::BodyMass ||
                                 sought.unknown == ExchangeUnknown::BodyTemperature ||
                                 sought.unknown == ExchangeUnknown::BodyCapacity) &&
                                sought.body == i;
        // Emptiness is judged by the texts alone; a picked index with no text beside it does not
        // count. The row holding the unknown is kept even when blank, so that what it lacks is
        // asked for.
        if (!soughtHere && Blank(row.substance) && Blank(row.mass) && Blank(row.temperature)) continue;
        // The pupil's number for the row, kept when rows are skipped: with rows 1 and 3 filled,
        // the bodies at 0 and 1 carry the numbers 1 and 3.
        const int number = i + 1;
        const std::string digit = stage_words::Subscript(number);
        const auto body = [&] { return Words(" тела ") + Digits(std::to_string(number)); };
        Body model;
        const std::vector<ExchangeSubstance>& list = ExchangeSubstances();
        // The index comes from the window and may be −1, so it is checked before use.
        const ExchangeSubstance* item =
            row.row >= 0 && row.row < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(row.row)] : nullptr;
        // When the capacity is sought the substance is itself unknown, so the row's list is
        // neither required nor read.
        if (!Seeks(sought, ExchangeUnknown::BodyCapacity, i)) {
            const std::string_view shown = Trimmed(row.substance);
            // Index and text must agree. If the text was changed after a row was picked, the old
            // index no longer speaks for it, and the substance is refused rather than guessed.
            const bool known = item && shown == item->name;
            if (shown.empty()) {
                reader.Fail(Words("Тело ") + Digits(std::to_string(number)) +
                            Words(": выберите вещество в списке «Тело ") + Digits(std::to_string(number)) +
                            Words("»."));
            } else if (!known) {
                reader.Fail(Words("Тело ") + Digits(std::to_string(number)) + Words(": вещества «") +
                            AsWritten(detail::QuotedText(shown)) + Words(
"» нет в списке — выберите вещество из списка."));
            }
            if (known) {
                model.row = item->row;
                model.state = item->state;
            }
        }
        if (!Seeks(sought, ExchangeUnknown::BodyMass, i)) {
            const std::optional<GivenValue> m = reader.Read(row.mass, "m" + digit, kMass,
                                                            Words("масса ") + SymbolWritten("m" + digit) + body());
            RequirePositive(reader, m, "Масса");
            Keep(m, model.mass, task);
        }
        if (!Seeks(sought, ExchangeUnknown::BodyTemperature, i)) {
            const std::optional<GivenValue> t =
                reader.Read(row.temperature, "t" + digit, kTemperature,
                            Words("температура ") + SymbolWritten("t" + digit) + body());
            RequireAboveAbsoluteZero(reader, t);
            // Needs a recognised substance, since `item` is dereferenced; model.row is filled only
            // from one. A body whose capacity is sought has no known state to hold its temperature
            // against.
            if (t && !reader.Failed() && model.row >= 0) RequireStateAtTemperature(reader, *item, *t, number);
            Keep(t, model.temperature, task);
        }
        // Leaves before the body is added, so a half-read body does not enter the task.
        if (reader.Failed()) return;
        // Turns the window's row into the place in exchange.bodies, and must come before
        // push_back, while size() is still this body's index. With rows 1 and 3 filled and m₃
        // sought, row 2 (from 0) becomes body 1.
        if (soughtHere) task.exchange.body = static_cast<int>(task.exchange.bodies.size());
        task.exchange.bodies.push_back(model);
        task.numbers.push_back(number);
    }
}

// The source's values.
void ReadSource(const ExchangeTexts& texts, Reader& reader, ExchangeTask& task) {
    HeatSource& source = task.exchange.source;
    source.kind = texts.source;
    const ExchangeUnknown sought = texts.unknown.unknown;
    // Only the fields of the picked source are read. Text left in the power field does no harm
    // while the source is fuel.
    if (texts.source == SourceKind::Fuel) {
        if (!FuelOf(texts.fuel)) reader.Fail("Выберите топливо в списке «Топливо».");
        source.fuel = texts.fuel;
        if (sought != ExchangeUnknown::FuelMass) {
            const std::optional<GivenValue> m = reader.Read(texts.fuelMass, "mт", kMass, Words("масса топлива ") + SymbolWritten("mт"));
            RequirePositive(reader, m, "Масса");
            Keep(m, source.fuelMass, task);
        }
    }
    if (texts.source == SourceKind::Heater) {
        if (sought != ExchangeUnknown::HeaterPower) {
            const std::optional<GivenValue> p = reader.Read(texts.power, "P", kPower, Words("мощность нагревателя ") + SymbolWritten("P"));
            RequirePositive(reader, p, "Мощность");
            Keep(p, source.power, task);
        }
        if (sought != ExchangeUnknown::HeaterTime) {
            const std::optional<GivenValue> t = reader.Read(texts.time, "τ", kTime, Words("время работы нагревателя ") + SymbolWritten("τ"));
            // Checked here and not by RequirePositive because «время» is neuter and needs
            // «должно».
            if (t && t->value <= 0) reader.Fail(Words("Время ") + SymbolWritten("τ") + Words(" должно быть больше нуля."));
            Keep(t, source.time, task);
        }
    }
    if (texts.source != SourceKind::None && sought != ExchangeUnknown::Efficiency) {
        std::optional<GivenValue> eta = reader.Read(texts.efficiency, "η", kShare, Words("КПД ") + SymbolWritten("η"), false);
        // No value means either an empty field or an unreadable one; only the empty one stands for
        // 100 %. `empty` marks the value as assumed rather than typed.
        if (!eta && !reader.Failed()) {
            eta.emplace();
            eta->symbol = "η";
            eta->value = 1;
            eta->empty = true;
        }
        // The value is a fraction by now: «140» has become 1,4 and is refused, as are zero and
        // negatives, while exactly 1 is allowed.
        if (eta && (eta->value <= 0 || eta->value > 1)) {
            reader.Fail(Words("КПД ") + SymbolWritten("η") + verdict::Sign(" = ") + AsWritten(eta->text) +
                        Words(" невозможен: он больше нуля и не больше ") + Digits("100") + Unit("%") + Words("."));
        }
        Keep(eta, source.efficiency, task);
    }
}

// The unknown needs a source that the window does not have picked.
void RequireSourceOfUnknown(const ExchangeTexts& texts, Reader& reader) {
    switch (texts.unknown.unknown) {
        case ExchangeUnknown::FuelMass:
            if (texts.source != SourceKind::Fuel) {
                reader.Fail("Масса топлива ищется, когда источник теплоты — топливо: выберите его в списке «Источник».");
            }
            break;
        case ExchangeUnknown::HeaterTime:
        case ExchangeUnknown::HeaterPower:
            if (texts.source != SourceKind::Heater) {
                reader.Fail("Мощность и время работы ищутся, когда источник теплоты — нагреватель: выберите его "
                            "в списке «Источник».");
            }
            break;
        case ExchangeUnknown::Efficiency:
            if (texts.source == SourceKind::None) {
                reader.Fail("КПД ищется, когда есть источник теплоты: выберите в списке «Источник» топливо или "
                            "нагреватель.");
            }
            break;
        default: break;
    }
}

}  // namespace

// Gives other files the examples this one uses, so that messages elsewhere word them alike.
verdict::Terms WrittenExample(UnitKind kind) { return ExampleTerms(kind); }

// Built once, on first use, and unchanged after, so references and pointers into it stay valid.
// The first pass puts each substance at the index equal to its row in Substances; the rows with a
// state of their own come after.
const std::vector<ExchangeSubstance>& ExchangeSubstances() {
    static const std::vector<ExchangeSubstance> list = [] {
        std::vector<ExchangeSubstance> out;
        for (int row = 0; row < static_cast<int>(Substances.size()); ++row) {
            out.push_back({row, std::nullopt, std::string(Substances[static_cast<std::size_t>(row)].Name)});
        }
        // A second pass, because whether a state is already named can be told only when all the
        // plain rows are in. Otherwise water could gain a solid row although «Лёд» stands in the
        // list.
        for (int row = 0; row < static_cast<int>(Substances.size()); ++row) {
            const PhaseRow* phases = PhasesOf(row);
            if (!phases) continue;
            const int own = static_cast<int>(phases->own);
            // Only the states next to the substance's own are tried: solid lead gains a liquid row
            // but no vapour.
            for (const int next : {own - 1, own + 1}) {
                if (next < 0 || next > 2) continue;
                const State s = static_cast<State>(next);
                // Left out are states for which the substance has no temperature span, and states
                // a row already gives, including rows added earlier in this pass.
                if (!SpanOf(row, s) || ItemInState(out, row, s)) continue;
                out.push_back({row, s, UpperFirst(stage_words::Words(row).Nominative(s))});
            }
        }
        return out;
    }();
    return list;
}

const std::vector<ExchangeChoiceItem>& ExchangeChoices() {
    static const std::vector<ExchangeChoiceItem> choices = [] {
        std::vector<ExchangeChoiceItem> out;
        // The 0 is only a filler here and for the source's unknowns, which belong to no body.
        out.push_back({{ExchangeUnknown::FinalTemperature, 0}, "θ — общая температура"});
        for (int i = 0; i < kExchangeRows; ++i) {
            const std::string n = std::to_string(i + 1);
            const std::string digit = stage_words::Subscript(i + 1);
            // The choice counts bodies from 0, its words from 1.
            out.push_back({{ExchangeUnknown::BodyMass, i}, "m" + digit + " — масса тела " + n});
            out.push_back({{ExchangeUnknown::BodyTemperature, i}, "t" + digit + " — начальная температура тела " + n});
            out.push_back({{ExchangeUnknown::BodyCapacity, i}, "c" + digit + " — удельная теплоёмкость тела " + n});
        }
        out.push_back({{ExchangeUnknown::FuelMass, 0}, "mт — масса топлива"});
        out.push_back({{ExchangeUnknown::HeaterTime, 0}, "τ — время работы нагревателя"});
        out.push_back({{ExchangeUnknown::HeaterPower, 0}, "P — мощность нагревателя"});
        out.push_back({{ExchangeUnknown::Efficiency, 0}, "η — КПД"});
        return out;
    }();
    return choices;
}

const std::array<std::string_view, 3>& SourceWords() {
    static constexpr std::array<std::string_view, 3> kWords{"нет", "топливо", "нагреватель"};
    // The words are looked up by the number of the SourceKind, so a reordered enum must stop the
    // build rather than label a source wrongly.
    static_assert(static_cast<int>(SourceKind::None) == 0 && static_cast<int>(SourceKind::Fuel) == 1 &&
                  static_cast<int>(SourceKind::Heater) == 2);
    return kWords;
}

ExchangeReading ReadExchange(const ExchangeTexts& texts) {
    Reader reader;
    ExchangeTask task;
    task.unknown = texts.unknown;
    task.exchange.unknown = texts.unknown.unknown;
    ReadBodies(texts, reader, task);
    // With any other unknown θ is a datum the balance cannot do without, so it is required; when θ
    // is sought, its field is not read at all.
    if (texts.unknown.unknown != ExchangeUnknown::FinalTemperature) {
        const std::optional<GivenValue> theta = reader.Read(texts.finalTemperature, "θ", kTemperature,
                                                            Words("общая температура ") + SymbolWritten("θ") +
                                                                Words(", а без неё ") +
                                                                SymbolWritten(ExchangeSymbol(texts.unknown)) +
                                                                Words(" не найти"));
        RequireAboveAbsoluteZero(reader, theta);
        Keep(theta, task.exchange.finalTemperature, task);
    }
    // Comes before the source's fields. With the fuel's mass sought and a heater picked, the pupil
    // is told to change the source and not first asked for P.
    RequireSourceOfUnknown(texts, reader);
    ReadSource(texts, reader, task);
    if (!reader.Failed()) {
        const std::size_t bodies = task.exchange.bodies.size();
        const bool source = texts.source != SourceKind::None;
        // Counted last, so that a fault in a particular field is reported before this general one.
        // One body is enough with a source; with none filled even a source does not help. A row
        // holding the unknown counts as a body.
        if (bodies == 0 || (bodies < 2 && !source)) {
            reader.Fail(Words("Для теплообмена нужны хотя бы два тела (или тело и источник теплоты): заполните "
                              "строки «Тело ") +
                        Digits("1") + Words("» и «Тело ") + Digits("2") + Words("»."));
        }
    }
    if (reader.Failed()) {
        ExchangeReading reading;
        reading.messageDocument = VerdictDocument(std::move(reader.Problem()));
        // The plain text is made from the terms, so the two forms of the message cannot differ.
        reading.message = PlainVerdict(reading.messageDocument);
        return reading;
    }
    ExchangeReading reading;
    reading.task = std::move(task);
    return reading;
}

ExchangePress PressExchange(const ExchangeTexts& texts, PlainSolution plain) {
    ExchangeReading reading = ReadExchange(texts);
    ExchangePress press;
    if (!reading.task) {
        press.message = std::move(reading.message);
        press.messageDocument = std::move(reading.messageDocument);
        return press;
    }
    // Means that the fields were read, not that an answer exists: data that do not balance still
    // leave this true, with the reason in `message`.
    press.read = true;
    press.task = std::move(*reading.task);
    press.solution = SolveExchange(press.task.exchange);
    press.resultText = ExchangeResultText(press.task, press.solution);
    press.message = ExchangeProblemText(press.task, press.solution);
    // This message arrives as finished text, not as terms, so it is wrapped whole.
    if (!press.message.empty()) press.messageDocument = VerdictDocument(verdict::AsWritten(press.message));
    press.document = ExchangeDocument(press.task, press.solution);
    // The document is made in either case; only its plain text is left out when the caller, such
    // as the answer check, has no use for it.
    if (plain == PlainSolution::Written) press.solutionText = PlainText(press.document);
    return press;
}

}  // namespace kalorin
