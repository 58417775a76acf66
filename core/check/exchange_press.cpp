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
    UnitKind kind;
    std::string_view what;      // «масса», after «нужна»
    std::string_view needed;    // «нужна», «нужно», «нужен»
    std::string_view missing;   // «Не указана»
    std::string_view units;     // the units to write it in
    std::string_view example;   // a value as a pupil writes it
};

constexpr FieldKind kMass{UnitKind::Mass, "масса", "нужна", "Не указана", "кг, г или т", "0,2 или 200 г"};
constexpr FieldKind kTemperature{UnitKind::Temperature, "температура", "нужна", "Не указана", "°С или К",
                                 "25 или −10 °С"};
constexpr FieldKind kPower{UnitKind::Power, "мощность", "нужна", "Не указана", "Вт или кВт", "800 или 2 кВт"};
constexpr FieldKind kTime{UnitKind::Time, "время", "нужно", "Не указано", "с, мин или ч", "600 или 10 мин"};
constexpr FieldKind kShare{UnitKind::Share, "КПД", "нужен", "Не указан", "% или доля", "40 % или 0,4"};

std::string_view Trimmed(std::string_view text) {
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

// Reads the values of a task; the first problem met stops it.
class Reader {
public:
    const std::string& Problem() const { return problem_; }
    bool Failed() const { return !problem_.empty(); }

    // A field's value: none when it is empty (and `whose` then names what
    // is missing, unless empty is allowed) or cannot be read.
    std::optional<GivenValue> Read(std::string_view text, const std::string& symbol, const FieldKind& field,
                                   const std::string& whose, bool required = true) {
        if (Failed()) return std::nullopt;
        const std::string_view typed = Trimmed(text);
        if (typed.empty()) {
            if (required) problem_ = std::string(field.missing) + " " + whose + ".";
            return std::nullopt;
        }
        const std::string quoted = detail::QuotedText(typed);
        const std::optional<WrittenNumber> written = ReadWrittenNumber(typed);
        if (!written) {
            problem_ = "Не понял значение " + symbol + ": «" + quoted + "». Напишите число, например " +
                       std::string(field.example) + ".";
            return std::nullopt;
        }
        GivenValue given;
        given.symbol = symbol;
        given.text = std::string(typed);
        given.written = written->number;
        given.value = written->number;
        if (written->unit) {
            if (KindOf(*written->unit) != field.kind) {
                problem_ = "В поле " + symbol + " стоит " + std::string(UnitKindWords(KindOf(*written->unit))) +
                           " («" + quoted + "»), а там " + std::string(field.needed) + " " +
                           std::string(field.what) + ": " + std::string(field.units) + ".";
                return std::nullopt;
            }
            given.value = ToProgramUnit({written->number, *written->unit});
            if (!IsProgramUnit(*written->unit)) given.unit = written->unit;
        } else if (field.kind == UnitKind::Share) {
            // A bare number up to 1 is a fraction, a larger one per cent.
            given.fraction = std::fabs(written->number) <= 1;
            if (!given.fraction) given.value = ToProgramUnit({written->number, TypedUnit::Percent});
        }
        if (!std::isfinite(given.value)) {
            problem_ = "Значение " + symbol + " = «" + quoted + "» слишком велико.";
            return std::nullopt;
        }
        return given;
    }

    void Fail(std::string problem) {
        if (!Failed()) problem_ = std::move(problem);
    }

private:
    std::string problem_;
};

// A value that must be positive: a mass, P, τ.
void RequirePositive(Reader& reader, const std::optional<GivenValue>& given, std::string_view what) {
    if (given && given->value <= 0) {
        reader.Fail(std::string(what) + " " + given->symbol + " должна быть больше нуля.");
    }
}

void RequireAboveAbsoluteZero(Reader& reader, const std::optional<GivenValue>& given) {
    if (given && given->value < kAbsoluteZero) {
        reader.Fail("Температура " + given->symbol + " = " + given->text +
                    " ниже абсолютного нуля (−273,15 °С): такой температуры не бывает.");
    }
}

bool Blank(std::string_view text) { return Trimmed(text).empty(); }

// A value read goes into the model's data and into «Дано».
void Keep(const std::optional<GivenValue>& given, double& into, ExchangeTask& task) {
    if (!given) return;
    into = given->value;
    task.given.push_back(*given);
}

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
        if (!soughtHere && Blank(row.substance) && Blank(row.mass) && Blank(row.temperature)) continue;
        const int number = i + 1;
        const std::string digit = stage_words::Subscript(number);
        const std::string body = "тела " + std::to_string(number);
        Body model;
        if (!Seeks(sought, ExchangeUnknown::BodyCapacity, i)) {
            const std::string_view shown = Trimmed(row.substance);
            const bool known = row.row >= 0 && row.row < static_cast<int>(Substances.size()) &&
                               shown == Substances[static_cast<std::size_t>(row.row)].Name;
            if (shown.empty()) {
                reader.Fail("Тело " + std::to_string(number) + ": выберите вещество в списке «Тело " +
                            std::to_string(number) + "».");
            } else if (!known) {
                reader.Fail("Тело " + std::to_string(number) + ": вещества «" + detail::QuotedText(shown) +
                            "» нет в списке — выберите вещество из списка.");
            }
            model.row = row.row;
        }
        if (!Seeks(sought, ExchangeUnknown::BodyMass, i)) {
            const std::optional<GivenValue> m = reader.Read(row.mass, "m" + digit, kMass, "масса m" + digit + " " + body);
            RequirePositive(reader, m, "Масса");
            Keep(m, model.mass, task);
        }
        if (!Seeks(sought, ExchangeUnknown::BodyTemperature, i)) {
            const std::optional<GivenValue> t =
                reader.Read(row.temperature, "t" + digit, kTemperature, "температура t" + digit + " " + body);
            RequireAboveAbsoluteZero(reader, t);
            Keep(t, model.temperature, task);
        }
        if (reader.Failed()) return;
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
    if (texts.source == SourceKind::Fuel) {
        if (!FuelOf(texts.fuel)) reader.Fail("Выберите топливо в списке «Топливо».");
        source.fuel = texts.fuel;
        if (sought != ExchangeUnknown::FuelMass) {
            const std::optional<GivenValue> m = reader.Read(texts.fuelMass, "mт", kMass, "масса топлива mт");
            RequirePositive(reader, m, "Масса");
            Keep(m, source.fuelMass, task);
        }
    }
    if (texts.source == SourceKind::Heater) {
        if (sought != ExchangeUnknown::HeaterPower) {
            const std::optional<GivenValue> p = reader.Read(texts.power, "P", kPower, "мощность нагревателя P");
            RequirePositive(reader, p, "Мощность");
            Keep(p, source.power, task);
        }
        if (sought != ExchangeUnknown::HeaterTime) {
            const std::optional<GivenValue> t = reader.Read(texts.time, "τ", kTime, "время работы нагревателя τ");
            if (t && t->value <= 0) reader.Fail("Время τ должно быть больше нуля.");
            Keep(t, source.time, task);
        }
    }
    if (texts.source != SourceKind::None && sought != ExchangeUnknown::Efficiency) {
        std::optional<GivenValue> eta = reader.Read(texts.efficiency, "η", kShare, "КПД η", false);
        if (!eta && !reader.Failed()) {
            eta.emplace();
            eta->symbol = "η";
            eta->value = 1;
            eta->empty = true;
        }
        if (eta && (eta->value <= 0 || eta->value > 1)) {
            reader.Fail("КПД η = " + eta->text + " невозможен: он больше нуля и не больше 100 %.");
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

const std::vector<ExchangeChoiceItem>& ExchangeChoices() {
    static const std::vector<ExchangeChoiceItem> choices = [] {
        std::vector<ExchangeChoiceItem> out;
        out.push_back({{ExchangeUnknown::FinalTemperature, 0}, "θ — общая температура"});
        for (int i = 0; i < kExchangeRows; ++i) {
            const std::string n = std::to_string(i + 1);
            const std::string digit = stage_words::Subscript(i + 1);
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
    if (texts.unknown.unknown != ExchangeUnknown::FinalTemperature) {
        const std::optional<GivenValue> theta = reader.Read(texts.finalTemperature, "θ", kTemperature,
                                                            "общая температура θ, а без неё " +
                                                                ExchangeSymbol(texts.unknown) + " не найти");
        RequireAboveAbsoluteZero(reader, theta);
        Keep(theta, task.exchange.finalTemperature, task);
    }
    RequireSourceOfUnknown(texts, reader);
    ReadSource(texts, reader, task);
    if (!reader.Failed()) {
        const std::size_t bodies = task.exchange.bodies.size();
        const bool source = texts.source != SourceKind::None;
        if (bodies == 0 || (bodies < 2 && !source)) {
            reader.Fail("Для теплообмена нужны хотя бы два тела (или тело и источник теплоты): заполните строки "
                        "«Тело 1» и «Тело 2».");
        }
    }
    if (reader.Failed()) return {std::nullopt, reader.Problem()};
    return {std::move(task), {}};
}

ExchangePress PressExchange(const ExchangeTexts& texts) {
    ExchangeReading reading = ReadExchange(texts);
    ExchangePress press;
    if (!reading.task) {
        press.message = std::move(reading.message);
        return press;
    }
    press.read = true;
    press.task = std::move(*reading.task);
    press.solution = SolveExchange(press.task.exchange);
    press.resultText = ExchangeResultText(press.task, press.solution);
    press.message = ExchangeProblemText(press.task, press.solution);
    press.document = ExchangeDocument(press.task, press.solution);
    press.solutionText = PlainText(press.document);
    return press;
}

}  // namespace kalorin
