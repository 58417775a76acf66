#include "core/notebook/worked_solution.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/physics/substances.h"
#include "core/number/number_text.h"
#include "core/notebook/quoted_text.h"
#include "core/notebook/staged_text.h"
#include "core/notebook/substance_names.h"
#include "core/notebook/typed_units.h"
#include "core/physics/energy_model.h"

namespace kalorin {

namespace {

constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kCapacityUnit = "Дж/(кг·°С)";

// A finite decimal: sign, significant digits without leading or trailing
// zeros ("" for zero), and the place of the point counted from the left of
// the digits (digits "18", point 16 is 1.8·10^15; point -1 is 0.0…).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

void Trim(Decimal& d) {
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

std::string Superscript(int exponent) {
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = exponent < 0 ? "⁻" : "";
    const std::string number = std::to_string(std::abs(exponent));
    for (const char ch : number) out += kDigits[ch - '0'];
    return out;
}

std::string Grouped(std::string_view integer) {
    if (integer.size() < 5) return std::string(integer);
    std::string out;
    const std::size_t lead = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
    out.append(integer.substr(0, lead));
    for (std::size_t i = lead; i < integer.size(); i += 3) {
        out += kNoBreakSpace;
        out.append(integer.substr(i, 3));
    }
    return out;
}

// How a decimal is written: in the school's notation, or as a pupil types it
// into a field (a point, "-", no grouping, "e" before a power of ten).
enum class Notation { School, Field };

// Writes a decimal: fixed from 10^-4 up to below 10^15, with powers of ten
// outside that span.
std::string Render(Decimal d, Notation notation = Notation::School) {
    Trim(d);
    if (d.digits.empty()) return "0";
    const bool school = notation == Notation::School;
    const std::string separator = school ? "," : ".";
    std::string out = d.negative ? std::string(school ? kMinus : "-") : std::string();
    if (d.point >= 16 || d.point <= -4) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += separator + d.digits.substr(1);
        out += school ? "·10" + Superscript(d.point - 1) : "e" + std::to_string(d.point - 1);
        return out;
    }
    std::string integer = "0";
    std::string fraction;
    const int size = static_cast<int>(d.digits.size());
    if (d.point <= 0) {
        fraction = std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    } else if (d.point >= size) {
        integer = d.digits + std::string(static_cast<std::size_t>(d.point - size), '0');
    } else {
        integer = d.digits.substr(0, static_cast<std::size_t>(d.point));
        fraction = d.digits.substr(static_cast<std::size_t>(d.point));
    }
    out += school ? Grouped(integer) : integer;
    if (!fraction.empty()) out += separator + fraction;
    return out;
}

// Parses "[-]digits[.digits][E±digits]" (the forms a field can show); false
// for anything else.
bool ParseFieldDecimal(std::string_view text, Decimal& d) {
    std::size_t i = 0;
    d = {};
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative = text[i++] == '-';
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        d.digits += text[i++];
        ++d.point;
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            d.digits += text[i++];
            any = true;
        }
    }
    if (!any) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        int exponent = 0;
        bool digit = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && exponent < 100000) {
            exponent = exponent * 10 + (text[i++] - '0');
            digit = true;
        }
        if (!digit) return false;
        d.point += negativeExponent ? -exponent : exponent;
    }
    return i == text.size();
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string_view QuantitySymbol(Quantity q) {
    switch (q) {
        case Quantity::Q: return "Q";
        case Quantity::m: return "m";
        case Quantity::t1: return "t₁";
        case Quantity::t2: return "t₂";
        case Quantity::c: return "c";
    }
    return "";
}

std::string_view QuantityUnit(Quantity q) {
    switch (q) {
        case Quantity::Q: return "Дж";
        case Quantity::m: return "кг";
        case Quantity::t1:
        case Quantity::t2: return "°С";
        case Quantity::c: return kCapacityUnit;
    }
    return "";
}

std::string_view FormulaOf(Quantity unknown) {
    switch (unknown) {
        case Quantity::Q: return "Q = m·c·(t₂ − t₁)";
        case Quantity::m: return "m = Q / (c·(t₂ − t₁))";
        case Quantity::t1: return "t₁ = t₂ − Q / (m·c)";
        case Quantity::t2: return "t₂ = Q / (m·c) + t₁";
        case Quantity::c: return "c = Q / (m·(t₂ − t₁))";
    }
    return "";
}

namespace {

std::string WithUnit(std::string number, Quantity q) { return number + " " + std::string(QuantityUnit(q)); }

// A value after an operator: a negative one in brackets, so that no sign
// follows an operator ("2 · (−3)", "5 − (−10)").
std::string Operand(double value) {
    std::string text = SchoolNumber(value);
    return text.starts_with(kMinus) ? "(" + text + ")" : text;
}

// The formula with the values put in. A value that opens the expression or a
// bracket keeps its sign bare: "(−10 − (−30))", "−8400 / (1 · (10 − 20))".
std::string Substitution(Quantity unknown, const std::array<double, 5>& v) {
    const auto after = [&](Quantity q) { return Operand(v[static_cast<int>(q)]); };
    const auto first = [&](Quantity q) { return SchoolNumber(v[static_cast<int>(q)]); };
    using enum Quantity;
    switch (unknown) {
        case Q: return first(m) + " · " + after(c) + " · (" + first(t2) + " − " + after(t1) + ")";
        case m: return first(Q) + " / (" + first(c) + " · (" + first(t2) + " − " + after(t1) + "))";
        case t1: return first(t2) + " − " + after(Q) + " / (" + first(m) + " · " + after(c) + ")";
        case t2: return first(Q) + " / (" + first(m) + " · " + after(c) + ") + " + after(t1);
        case c: return first(Q) + " / (" + first(m) + " · (" + first(t2) + " − " + after(t1) + "))";
    }
    return "";
}

std::string CommaToPoint(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), ',', '.');
    return out;
}

std::string CapacityText(std::int32_t capacity) {
    return SchoolNumber(static_cast<double>(capacity)) + " " + std::string(kCapacityUnit);
}

// The shortest decimal that reads back as the same finite double, in a
// notation.
std::string Shortest(double value, Notation notation) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc()) return "NaN";
    // "-d.ddde+XX": the shortest digits that read back as the same double.
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    Decimal d;
    const bool parsed = ParseFieldDecimal(text, d);
    return parsed ? Render(d, notation) : std::string(text);
}

// A value rounded to two significant digits, in the school's notation.
std::string TwoDigits(double value) { return SchoolNumberRounded(value, 2); }

// "раз" or "раза" after a number of times, as Russian wants it.
std::string_view TimesWord(std::string_view number) {
    if (number.find(',') != std::string_view::npos) return "раза";
    const int last = number.back() - '0';
    const int tens = number.size() > 1 ? number[number.size() - 2] - '0' : 0;
    return last >= 2 && last <= 4 && tens != 1 ? "раза" : "раз";
}

// How a row's capacity compares with a computed one: "больше в 380 раз",
// "меньше на 25 %". The percentage is of the computed value.
std::string HowFar(double row, double computed) {
    const bool more = row > computed;
    const double times = more ? row / computed : computed / row;
    std::string out = more ? "больше " : "меньше ";
    if (times >= 2) {
        const std::string number = TwoDigits(times);
        return out + "в " + number + " " + std::string(TimesWord(number));
    }
    return out + "на " + TwoDigits(std::fabs(row - computed) / computed * 100) + " %";
}

// What the program counts a quantity in, for a remark on a typed unit.
std::string_view CountedIn(Quantity q) {
    switch (q) {
        case Quantity::Q: return "количество теплоты в джоулях";
        case Quantity::m: return "массу в килограммах";
        case Quantity::t1:
        case Quantity::t2: return "температуру в градусах Цельсия";
        case Quantity::c: return "удельную теплоёмкость в джоулях на килограмм-градус";
    }
    return "";
}

bool Measures(UnitKind kind, Quantity q) {
    switch (kind) {
        case UnitKind::Mass: return q == Quantity::m;
        case UnitKind::Heat: return q == Quantity::Q;
        case UnitKind::Temperature: return q == Quantity::t1 || q == Quantity::t2;
        case UnitKind::SpecificHeat: return q == Quantity::c;
        case UnitKind::Time:
        case UnitKind::Power:
        case UnitKind::Share: return false;  // no calculator field holds these
    }
    return false;
}

// What a field was read as; a minus the pupil typed and the reading lost is
// named: "273 — без знака минус".
std::string ReadAs(const GivenField& field) {
    std::string out = SchoolNumber(field.value);
    std::string_view text = TrimSpaces(field.text);
    if ((text.starts_with('-') || text.starts_with(kMinus)) && field.value > 0) out += " — без знака минус";
    return out;
}

// A unit of the field's own quantity after its number, that converts.
std::optional<TypedValue> TypedIn(const GivenField& field) {
    const std::optional<TypedValue> typed = ReadTypedUnit(TrimSpaces(field.text));
    if (typed && Measures(KindOf(typed->unit), field.quantity) && std::isfinite(ToProgramUnit(*typed))) return typed;
    return std::nullopt;
}

// A number written with one decimal comma, as the point would give it.
std::optional<std::string> WithPoint(std::string_view text) {
    Decimal withPoint;
    std::string pointed = CommaToPoint(text);
    if (std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string_view::npos &&
        ParseFieldDecimal(pointed, withPoint)) {
        return pointed;
    }
    return std::nullopt;
}

// The remark on a field the program did not read as the pupil meant, or none.
std::optional<std::string> FieldRemark(const GivenField& field) {
    const std::string name(QuantitySymbol(field.quantity));
    const std::string_view text = TrimSpaces(field.text);
    if (text.empty()) return "Поле " + name + " пустое — прочитано 0.";
    if (field.isNumber) return std::nullopt;
    const std::string quoted = "В поле " + name + " записано «" + detail::QuotedText(field.text) + "»";
    if (const std::optional<TypedValue> typed = TypedIn(field)) {
        const double converted = ToProgramUnit(*typed);
        return quoted + ": программа считает " + std::string(CountedIn(field.quantity)) + " и прочитала " +
               ReadAs(field) + ". " + SchoolNumber(typed->number) + " " + std::string(UnitSymbol(typed->unit)) +
               " = " + WithUnit(SchoolNumber(converted), field.quantity) + " — введите " +
               Shortest(converted, Notation::Field) + ".";
    }
    if (const std::optional<std::string> pointed = WithPoint(text)) {
        return quoted + ": программа отделяет дробную часть только точкой и прочитала " + ReadAs(field) +
               ". Введите " + detail::QuotedText(*pointed) + ".";
    }
    return quoted + " — это не число; прочитано " + ReadAs(field) + ".";
}

}  // namespace

std::array<double, 5> PressValues(const Press& press, bool meant) {
    std::array<double, 5> v{};
    for (const GivenField& field : press.fields) {
        const std::optional<double> value = meant ? MeantValue(field) : std::nullopt;
        v[static_cast<int>(field.quantity)] = value.value_or(field.value);
    }
    if (press.substance) v[static_cast<int>(Quantity::c)] = press.substance->capacity;
    v[static_cast<int>(press.unknown)] = press.result;
    return v;
}

std::optional<double> MeantValue(const GivenField& field) {
    if (field.isNumber || TrimSpaces(field.text).empty()) return std::nullopt;
    if (const std::optional<TypedValue> typed = TypedIn(field)) return ToProgramUnit(*typed);
    if (const std::optional<std::string> pointed = WithPoint(TrimSpaces(field.text))) {
        double value = 0;
        const auto [end, error] = std::from_chars(pointed->data(), pointed->data() + pointed->size(), value);
        if (error == std::errc() && end == pointed->data() + pointed->size() && std::isfinite(value)) return value;
    }
    return std::nullopt;
}

std::string SubstitutionText(Quantity unknown, const std::array<double, 5>& values) {
    return std::string(QuantitySymbol(unknown)) + " = " + Substitution(unknown, values);
}

std::string SchoolNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? std::string(kMinus) + "∞" : "∞";
    return Shortest(value, Notation::School);
}

std::string SchoolNumberRounded(double value, int significant) {
    return SchoolNumber(RoundToSignificant(value, significant));
}

std::string SchoolFieldText(std::string_view fieldText) {
    const std::string_view text = TrimSpaces(fieldText);
    Decimal d;
    if (!ParseFieldDecimal(text, d)) return std::string(text);  // "+Inf", "-Inf", "Nan"
    return Render(d);
}

std::string WorkedSolution(const Press& press) {
    // The five values of the equation: the given ones as read, c from the
    // list where the window has one, the unknown as computed.
    const std::array<double, 5> v = PressValues(press, false);

    std::string out = "Дано:\n";
    std::vector<GivenField> given = press.fields;
    std::stable_sort(given.begin(), given.end(),
                     [](const GivenField& a, const GivenField& b) { return a.quantity < b.quantity; });
    for (const GivenField& field : given) {
        out += std::string(QuantitySymbol(field.quantity)) + " = " + WithUnit(SchoolNumber(field.value), field.quantity) + "\n";
    }
    if (press.substance) {
        out += "c = " + CapacityText(press.substance->capacity);
        if (press.substance->name.empty()) {
            out += " (вещество не выбрано)\n";
        } else {
            out += " (" + std::string(press.substance->name) + ")\n";
        }
    }
    out += "Найти: " + std::string(QuantitySymbol(press.unknown)) + "\n\n";

    // The answer: the result field's text, "=" when it reads back as the
    // computed double. A field that could show only the first integer digits
    // is no answer: the computed value is given instead.
    const std::string_view shown = TrimSpaces(press.resultText);
    const bool finite = std::isfinite(press.result);
    std::string answer;
    std::string relation = " = ";
    bool digitsCut = false;
    if (!finite) {
        answer = std::string(shown);
    } else {
        const double readBack = ReadNumber(shown).value;
        digitsCut = std::fabs(press.result) >= 1 && std::fabs(press.result) >= 5 * std::fabs(readBack);
        if (digitsCut) {
            answer = SchoolNumber(press.result);
        } else {
            answer = SchoolFieldText(shown);
            if (readBack != press.result) relation = " ≈ ";
        }
    }
    const std::string symbol(QuantitySymbol(press.unknown));
    out += "Решение:\n";
    out += std::string(FormulaOf(press.unknown)) + "\n";
    out += SubstitutionText(press.unknown, v) + relation + WithUnit(answer, press.unknown) + "\n\n";
    out += "Ответ: " + symbol + relation + WithUnit(answer, press.unknown) + ".\n";
    if (!finite) out += "Такие данные лежат за пределами того, что программа может вычислить.\n";
    if (press.unknown == Quantity::c && finite) {
        if (press.suggestion) {
            const tdani& row = Substances[static_cast<std::size_t>(*press.suggestion)];
            const double c = press.result;
            const std::string nearest = std::string(row.Name) + " (" + CapacityText(row.HeatCapacity) + ")";
            if (c > 0 && std::fabs(row.HeatCapacity - c) <= 0.1 * c) {
                out += "По таблице ближе всего: " + nearest + ".\n";
            } else if (c > 0) {
                out += "Такого вещества в таблице нет: ближе всего " + nearest + ", но у него c " +
                       HowFar(row.HeatCapacity, c) + ".\n";
            } else {
                out += "Такого вещества в таблице нет: ближе всего " + nearest + ".\n";
            }
        } else {
            out += "В таблице нет вещества с удельной теплоёмкостью, близкой к этому значению.\n";
        }
    }

    std::vector<std::string> remarks;
    for (const GivenField& field : press.fields) {
        if (std::optional<std::string> remark = FieldRemark(field)) remarks.push_back(std::move(*remark));
    }
    if (press.substance) {
        const PickedSubstance& substance = *press.substance;
        if (substance.name.empty()) {
            remarks.push_back("Вещество в списке не выбрано, поэтому c = 0.");
        } else if (substance.shown != substance.name) {
            remarks.push_back("В списке записано «" + detail::QuotedText(substance.shown) +
                              "», но выбрано вещество " + std::string(substance.name) + ": c = " +
                              CapacityText(substance.capacity) + ".");
        }
    }
    const double Q = v[static_cast<int>(Quantity::Q)];
    if (Q < 0) remarks.push_back("Q < 0: тело отдаёт теплоту, то есть охлаждается.");
    if (press.unknown != Quantity::m && v[static_cast<int>(Quantity::m)] < 0) {
        remarks.push_back("Масса не бывает отрицательной.");
    }
    if ((press.unknown == Quantity::m || press.unknown == Quantity::c) && press.result <= 0) {
        remarks.push_back(std::string(press.unknown == Quantity::m ? "Масса" : "Удельная теплоёмкость") +
                          " получилась нулевой или отрицательной, а так не бывает: проверьте знаки Q и t₂ − t₁.");
    }
    for (const Quantity t : {Quantity::t1, Quantity::t2}) {
        const double value = v[static_cast<int>(t)];
        if (value < kAbsoluteZero) {
            // A computed temperature as the answer writes it.
            const std::string written =
                t == press.unknown ? relation + WithUnit(answer, t) : " = " + WithUnit(SchoolNumber(value), t);
            remarks.push_back("Температура " + std::string(QuantitySymbol(t)) + written +
                              " ниже абсолютного нуля (" + std::string(kMinus) +
                              "273,15 °С): такой температуры не бывает.");
        }
    }
    // A change of state on the way: one remark here, the staged solution
    // after the remarks.
    std::optional<StagedText> staged;
    if (press.substance && !press.substance->name.empty()) {
        // What the pupil meant in a field the remark explains.
        const std::array<double, 5> meant = PressValues(press, true);
        const auto at = [&](Quantity q) { return meant[static_cast<int>(q)]; };
        staged = StagedSolutionText(press.unknown, RowNamed(press.substance->name), at(Quantity::Q), at(Quantity::m),
                                    at(Quantity::t1), at(Quantity::t2));
        if (staged) remarks.push_back(staged->remark);
    }
    if (digitsCut) {
        remarks.push_back("Поле результата показывает только первые знаки этого числа: «" + std::string(shown) +
                          "». Полное значение дано в ответе.");
    }
    if (!remarks.empty()) {
        out += "\nЗамечания:\n";
        for (const std::string& remark : remarks) out += "• " + remark + "\n";
    }
    if (staged) out += "\n" + staged->section;
    return out;
}

namespace {

// The digit a sub- or superscript character stands for ('-' for the
// superscript minus), or 0 for any other character.
char ScriptDigit(char32_t cp, bool& superscript) {
    superscript = true;
    switch (cp) {
        case U'⁰': return '0';
        case U'¹': return '1';
        case U'²': return '2';
        case U'³': return '3';
        case U'⁻': return '-';
        default: break;
    }
    if (cp >= U'⁴' && cp <= U'⁹') return static_cast<char>('4' + (cp - U'⁴'));
    superscript = false;
    if (cp >= U'₀' && cp <= U'₉') return static_cast<char>('0' + (cp - U'₀'));
    return 0;
}

}  // namespace

std::string SolutionHtml(std::string_view plain) {
    static constexpr std::string_view kHeadings[] = {"Дано из таблиц:", "Дано:", "Найти:", "Решение:", "Ответ:",
                                                     "Замечания:"};
    std::string out;
    out.reserve(plain.size() + plain.size() / 4);
    std::size_t lineStart = 0;
    while (lineStart < plain.size()) {
        std::size_t lineEnd = plain.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = plain.size();
        std::string_view line = plain.substr(lineStart, lineEnd - lineStart);
        for (const std::string_view heading : kHeadings) {
            if (line.starts_with(heading)) {
                out.append("<b>").append(heading).append("</b>");
                line.remove_prefix(heading.size());
                break;
            }
        }
        // The staged solution's headings run to their colon: «С учётом
        // плавления:», «Ответ с учётом плавления:».
        if (line.starts_with("С учётом ") || line.starts_with("Ответ с учётом ")) {
            const std::size_t colon = line.find(':');
            if (colon != std::string_view::npos) {
                out.append("<b>").append(line.substr(0, colon + 1)).append("</b>");
                line.remove_prefix(colon + 1);
            }
        }
        const char* open = nullptr;  // "sub" or "sup" while inside one
        bool afterSymbol = false;    // the last character was a Latin t or c
        bool letterSubscript = false;  // inside the Cyrillic subscript of one
        for (std::size_t i = 0; i < line.size();) {
            const detail::Character ch = detail::DecodeCharacter(line, i);
            bool superscript = false;
            const char digit = ScriptDigit(ch.cp, superscript);
            // «tпл», «cльда»: the Cyrillic letters after a Latin t or c are a
            // subscript.
            const bool lowerCyrillic = (ch.cp >= U'а' && ch.cp <= U'я') || ch.cp == U'ё';
            letterSubscript = lowerCyrillic && (afterSymbol || letterSubscript);
            afterSymbol = ch.cp == 't' || ch.cp == 'c';
            const char* tag = letterSubscript ? "sub" : digit == 0 ? nullptr : superscript ? "sup" : "sub";
            if (open && open != tag) out.append("</").append(open).append(">"), open = nullptr;
            if (letterSubscript) {
                if (!open) out.append("<sub>"), open = tag;
                out.append(line.substr(i, ch.length));
            } else if (tag) {
                if (!open) out.append("<").append(tag).append(">"), open = tag;
                if (digit == '-') {
                    out.append(kMinus);
                } else {
                    out += digit;
                }
            } else {
                switch (ch.cp) {
                    case '&': out.append("&amp;"); break;
                    case '<': out.append("&lt;"); break;
                    case '>': out.append("&gt;"); break;
                    case '"': out.append("&quot;"); break;
                    default: out.append(ch.valid ? line.substr(i, ch.length) : std::string_view("\uFFFD"));
                }
            }
            i += ch.length;
        }
        if (open) out.append("</").append(open).append(">");
        out.append("<br>\n");
        lineStart = lineEnd + 1;
    }
    return out;
}

}  // namespace kalorin
