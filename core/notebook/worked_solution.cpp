#include "core/notebook/worked_solution.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/physics/substances.h"
#include "core/number/number_text.h"
#include "core/notebook/heating_curve.h"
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

// Integer digits grouped by threes from five digits on: "12345" -> "12 345",
// "4200" as it stands; the size first, then the digits written at `at`.
std::size_t GroupedSize(std::size_t digits) {
    return digits < 5 ? digits : digits + (digits - 1) / 3 * kNoBreakSpace.size();
}
char* PutGrouped(char* at, std::string_view integer) {
    const auto put = [&at](std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    };
    if (integer.size() < 5) {
        put(integer);
        return at;
    }
    const std::size_t lead = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
    put(integer.substr(0, lead));
    for (std::size_t i = lead; i < integer.size(); i += 3) {
        put(kNoBreakSpace);
        put(integer.substr(i, 3));
    }
    return at;
}
std::string Grouped(std::string_view integer) {
    std::string out(GroupedSize(integer.size()), ' ');
    PutGrouped(out.data(), integer);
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

doc::Term QuantityTerm(Quantity q) {
    switch (q) {
        case Quantity::Q: return doc::Sym("Q");
        case Quantity::m: return doc::Sym("m");
        case Quantity::t1: return doc::Sym("t", "1");
        case Quantity::t2: return doc::Sym("t", "2");
        case Quantity::c: return doc::Sym("c");
    }
    return doc::Sym("");
}

namespace {

doc::Line BuildFormulaLine(Quantity unknown) {
    using doc::Op;
    const auto q = QuantityTerm;
    using enum Quantity;
    std::vector<doc::Term> right;
    switch (unknown) {
        case Q: right = {q(m), Op("·"), q(c), Op("·("), q(t2), Op(" − "), q(t1), Op(")")}; break;
        case m: right = {q(Q), Op(" / ("), q(c), Op("·("), q(t2), Op(" − "), q(t1), Op("))")}; break;
        case t1: right = {q(t2), Op(" − "), q(Q), Op(" / ("), q(m), Op("·"), q(c), Op(")")}; break;
        case t2: right = {q(Q), Op(" / ("), q(m), Op("·"), q(c), Op(") + "), q(t1)}; break;
        case c: right = {q(Q), Op(" / ("), q(m), Op("·("), q(t2), Op(" − "), q(t1), Op("))")}; break;
    }
    doc::Line line{.kind = doc::LineKind::Formula, .terms = {q(unknown), doc::Rel()}};
    line.terms.insert(line.terms.end(), right.begin(), right.end());
    return line;
}

}  // namespace

const doc::Line& FormulaLine(Quantity unknown) {
    // Built once: every press of a window writes the same formula.
    static const std::array<doc::Line, 5> kLines = {
        BuildFormulaLine(Quantity::Q), BuildFormulaLine(Quantity::m), BuildFormulaLine(Quantity::t1),
        BuildFormulaLine(Quantity::t2), BuildFormulaLine(Quantity::c)};
    return kLines[static_cast<std::size_t>(unknown)];
}

const std::string& FormulaOf(Quantity unknown) {
    // Rendered once from the formula's line.
    static const std::array<std::string, 5> kFormulas = {
        PlainLine(FormulaLine(Quantity::Q)), PlainLine(FormulaLine(Quantity::m)), PlainLine(FormulaLine(Quantity::t1)),
        PlainLine(FormulaLine(Quantity::t2)), PlainLine(FormulaLine(Quantity::c))};
    return kFormulas[static_cast<std::size_t>(unknown)];
}

namespace {

std::string WithUnit(std::string number, Quantity q) { return number + " " + std::string(QuantityUnit(q)); }

// The formula with the values put in. A value that opens the expression or a
// bracket keeps its sign bare: "(−10 − (−30))", "−8400 / (1 · (10 − 20))".
// Each window's layout is a row of pieces: a value first (bare), a value
// after an operator (a negative one bracketed), or an operator.
struct Piece {
    enum class Is { First, After, Operator };
    Is is;
    Quantity q = Quantity::Q;
    std::string_view op = {};
};
using Layout = std::array<Piece, 8>;

const Layout& LayoutOf(Quantity unknown) {
    using enum Quantity;
    using Is = Piece::Is;
    const auto first = [](Quantity q) { return Piece{Is::First, q}; };
    const auto after = [](Quantity q) { return Piece{Is::After, q}; };
    const auto op = [](std::string_view text) { return Piece{Is::Operator, Q, text}; };
    static const std::array<Layout, 5> kLayouts = {
        Layout{first(m), op(" · "), after(c), op(" · ("), first(t2), op(" − "), after(t1), op(")")},
        Layout{first(Q), op(" / ("), first(c), op(" · ("), first(t2), op(" − "), after(t1), op("))")},
        Layout{first(t2), op(" − "), after(Q), op(" / ("), first(m), op(" · "), after(c), op(")")},
        Layout{first(Q), op(" / ("), first(m), op(" · "), after(c), op(") + "), after(t1), op("")},
        Layout{first(Q), op(" / ("), first(m), op(" · ("), first(t2), op(" − "), after(t1), op("))")}};
    return kLayouts[static_cast<std::size_t>(unknown)];
}

// The known values of a press as its lines write them, each formatted once:
// indexed by Quantity, the unknown's own left empty.
using ValueNumbers = std::array<doc::Number, 5>;
ValueNumbers NumbersOf(Quantity unknown, const std::array<double, 5>& v) {
    ValueNumbers numbers;
    for (std::size_t q = 0; q < v.size(); ++q) {
        if (q != static_cast<std::size_t>(unknown)) numbers[q] = doc::Shortest(v[q]);
    }
    return numbers;
}

// `unknown` = the formula with the values put in, with room for `more`
// terms after it (the relation, the result and its unit).
doc::Line Substitution(Quantity unknown, const ValueNumbers& numbers, std::size_t more) {
    const Layout& layout = LayoutOf(unknown);
    doc::Line line{.kind = doc::LineKind::Equation};
    line.terms.reserve(2 + layout.size() + more);
    line.terms.push_back(QuantityTerm(unknown));
    line.terms.push_back(doc::Rel());
    for (const Piece& piece : layout) {
        if (piece.is == Piece::Is::Operator) {
            if (!piece.op.empty()) line.terms.push_back(doc::Op(doc::Chars::Lasting(piece.op)));
            continue;
        }
        line.terms.push_back(doc::Num(numbers[static_cast<std::size_t>(piece.q)]));
        line.terms.back().bracketed = piece.is == Piece::Is::After;
    }
    return line;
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

doc::Line SubstitutionLine(Quantity unknown, const std::array<double, 5>& values) {
    return Substitution(unknown, NumbersOf(unknown, values), 0);
}

std::string SubstitutionText(Quantity unknown, const std::array<double, 5>& values) {
    return PlainLine(SubstitutionLine(unknown, values));
}

namespace {

// A whole number in the school's notation: "−12 345", "0".
std::string WholeNumber(long long value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value < 0 ? -value : value);
    if (error != std::errc()) return "0";
    // The minus and the grouped digits written into one string of their size.
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t minus = value < 0 ? kMinus.size() : 0;
    std::string out(minus + GroupedSize(digits.size()), ' ');
    if (minus > 0) std::memcpy(out.data(), kMinus.data(), minus);
    PutGrouped(out.data() + minus, digits);
    return out;
}

}  // namespace

std::string SchoolNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? std::string(kMinus) + "∞" : "∞";
    // A whole number below 10^15 is its integer digits, grouped: the same
    // text as the shortest decimal gives, without its search.
    if (std::fabs(value) < 1e15) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value) return WholeNumber(whole);
    }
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

std::optional<StagedTask> StagedTaskOf(const Press& press) {
    if (!press.substance || press.substance->name.empty() || press.unknown == Quantity::c) return std::nullopt;
    const std::array<double, 5> meant = PressValues(press, true);
    const auto at = [&](Quantity q) { return meant[static_cast<int>(q)]; };
    return StagedTask{press.unknown, RowNamed(press.substance->name), at(Quantity::Q), at(Quantity::m),
                      at(Quantity::t1), at(Quantity::t2)};
}

SolutionDocument WorkedDocument(const Press& press, std::optional<StagedPart> staged, const SolvedTask* solved) {
    using doc::Line;
    using doc::LineKind;
    using doc::Text;
    const std::array<double, 5> v = PressValues(press, false);
    const auto unit = [](Quantity q) { return doc::Unit(doc::Chars::Lasting(QuantityUnit(q))); };

    SolutionDocument document;
    document.sections.reserve(5);
    doc::Section given{.kind = doc::SectionKind::Given};
    given.lines.reserve(press.fields.size() + 3);
    given.lines.push_back({LineKind::Heading, doc::OneTerm(doc::Head("Дано:"))});
    // The fields in the order of the quantities, each line's terms moved in.
    std::vector<const GivenField*> fields;
    fields.reserve(press.fields.size());
    for (const GivenField& field : press.fields) fields.push_back(&field);
    std::stable_sort(fields.begin(), fields.end(),
                     [](const GivenField* a, const GivenField* b) { return a->quantity < b->quantity; });
    // Each value written once: a field's as the substitution writes it,
    // unless another field of its quantity stands there.
    const ValueNumbers numbers = NumbersOf(press.unknown, v);
    const auto number = [&](Quantity q, double value) {
        const std::size_t at = static_cast<std::size_t>(q);
        return q != press.unknown && std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(v[at])
                   ? doc::Num(numbers[at])
                   : doc::Num(doc::Shortest(value));
    };
    for (const GivenField* field : fields) {
        given.lines.push_back({LineKind::Given, QuantityTerm(field->quantity) + doc::Rel() +
                                                    number(field->quantity, field->value) + unit(field->quantity)});
    }
    if (press.substance) {
        const std::string name = press.substance->name.empty() ? "вещество не выбрано" : std::string(press.substance->name);
        given.lines.push_back({LineKind::Given,
                               QuantityTerm(Quantity::c) + doc::Rel() +
                                   number(Quantity::c, static_cast<double>(press.substance->capacity)) +
                                   unit(Quantity::c) + Text(" (" + name + ")")});
    }
    given.lines.push_back({LineKind::Sought, doc::Head("Найти:") + Text(" ") + QuantityTerm(press.unknown)});
    document.sections.push_back(std::move(given));

    // The answer: the result field's text, "=" when it reads back as the
    // computed double. A field that could show only the first integer digits
    // is no answer: the computed value is given instead.
    const std::string_view shown = TrimSpaces(press.resultText);
    const bool finite = std::isfinite(press.result);
    doc::Number answer = doc::FieldDigits(press.result, press.result, std::string(shown));
    bool digitsCut = false;
    if (finite) {
        const double readBack = ReadNumber(shown).value;
        digitsCut = std::fabs(press.result) >= 1 && std::fabs(press.result) >= 5 * std::fabs(readBack);
        answer = digitsCut ? doc::Shortest(press.result) : doc::FieldDigits(press.result, readBack, SchoolFieldText(shown));
    }
    answer = doc::Result(answer);
    Line substitution = Substitution(press.unknown, numbers, 3);
    document.rightStep = substitution;
    substitution.terms += doc::Rel();
    substitution.terms += doc::Num(answer);
    substitution.terms += unit(press.unknown);
    substitution.decides = true;
    doc::Section solution{.kind = doc::SectionKind::Solution, .blankBefore = true};
    solution.lines.reserve(3);
    solution.lines.push_back({LineKind::Heading, doc::OneTerm(doc::Head("Решение:"))});
    solution.lines.push_back(FormulaLine(press.unknown));
    solution.lines.push_back(std::move(substitution));
    document.sections.push_back(std::move(solution));

    doc::Section said{.kind = doc::SectionKind::Answer, .blankBefore = true};
    said.lines.push_back({LineKind::Answer, doc::Head("Ответ:") + Text(" ") + QuantityTerm(press.unknown) + doc::Rel() +
                                                doc::Num(answer) + unit(press.unknown) + Text(".")});
    const auto sayAlso = [&said](std::string words) {
        said.lines.push_back({LineKind::Answer, doc::OneTerm(doc::Text(std::move(words)))});
    };
    if (!finite) sayAlso("Такие данные лежат за пределами того, что программа может вычислить.");
    if (press.unknown == Quantity::c && finite) {
        if (press.suggestion) {
            const tdani& row = Substances[static_cast<std::size_t>(*press.suggestion)];
            const double c = press.result;
            const std::string nearest = std::string(row.Name) + " (" + CapacityText(row.HeatCapacity) + ")";
            if (c > 0 && std::fabs(row.HeatCapacity - c) <= 0.1 * c) {
                sayAlso("По таблице ближе всего: " + nearest + ".");
            } else if (c > 0) {
                sayAlso("Такого вещества в таблице нет: ближе всего " + nearest + ", но у него c " +
                        HowFar(row.HeatCapacity, c) + ".");
            } else {
                sayAlso("Такого вещества в таблице нет: ближе всего " + nearest + ".");
            }
        } else {
            sayAlso("В таблице нет вещества с удельной теплоёмкостью, близкой к этому значению.");
        }
    }
    document.sections.push_back(std::move(said));

    std::vector<Line> remarks;
    const auto remark = [&remarks](std::string words) {
        remarks.push_back({LineKind::Remark, doc::OneTerm(doc::Text(std::move(words)))});
    };
    for (const GivenField& field : press.fields) {
        if (std::optional<std::string> words = FieldRemark(field)) remark(std::move(*words));
    }
    if (press.substance) {
        const PickedSubstance& substance = *press.substance;
        if (substance.name.empty()) {
            remark("Вещество в списке не выбрано, поэтому c = 0.");
        } else if (substance.shown != substance.name) {
            remark("В списке записано «" + detail::QuotedText(substance.shown) + "», но выбрано вещество " +
                   std::string(substance.name) + ": c = " + CapacityText(substance.capacity) + ".");
        }
    }
    const double Q = v[static_cast<int>(Quantity::Q)];
    if (Q < 0) remark("Q < 0: тело отдаёт теплоту, то есть охлаждается.");
    if (press.unknown != Quantity::m && v[static_cast<int>(Quantity::m)] < 0) remark("Масса не бывает отрицательной.");
    if ((press.unknown == Quantity::m || press.unknown == Quantity::c) && press.result <= 0) {
        remark(std::string(press.unknown == Quantity::m ? "Масса" : "Удельная теплоёмкость") +
               " получилась нулевой или отрицательной, а так не бывает: проверьте знаки Q и t₂ − t₁.");
    }
    for (const Quantity t : {Quantity::t1, Quantity::t2}) {
        const double value = v[static_cast<int>(t)];
        if (value < kAbsoluteZero) {
            // A computed temperature as the answer writes it.
            const doc::Number written = t == press.unknown ? answer : doc::Shortest(value);
            remarks.push_back({LineKind::Remark,
                               {Text("Температура "), QuantityTerm(t), doc::Rel(), doc::Num(written), unit(t),
                                Text(" ниже абсолютного нуля (" + std::string(kMinus) +
                                     "273,15 °С): такой температуры не бывает.")}});
        }
    }
    // A change of state on the way: one remark here, the staged solution
    // after the remarks.
    if (staged) remarks.push_back(staged->remark);
    if (digitsCut) {
        remark("Поле результата показывает только первые знаки этого числа: «" + std::string(shown) +
               "». Полное значение дано в ответе.");
    }
    if (!remarks.empty()) {
        doc::Section block{.kind = doc::SectionKind::Remarks, .lines = {{LineKind::Heading, {doc::Head("Замечания:")}}},
                           .blankBefore = true};
        block.lines.insert(block.lines.end(), std::make_move_iterator(remarks.begin()),
                           std::make_move_iterator(remarks.end()));
        document.sections.push_back(std::move(block));
    }
    if (staged) {
        // The staged answer alone is right: its step decides, not the formula's.
        if (staged->rightStep) {
            document.rightStep = staged->rightStep;
            for (doc::Section& section : document.sections) {
                for (Line& line : section.lines) line.decides = false;
            }
        }
        document.sections.push_back(std::move(staged->section));
    }
    PutPressBodies(document, press, v, solved);
    return document;
}

}  // namespace kalorin
