/*
 * Reads a number followed by a unit, recognises the unit's spelling and converts the value to the
 * unit the program counts in. ReadTypedUnit peels off blanks, sign and digits and hands the rest
 * to UnitNamed, which brings look-alike characters to one form and then searches a table, or goes
 * to CapacityUnitNamed when there is a fraction bar. ToProgramUnit takes the pair that results.
 * The tables are constant and nothing is kept between calls.
 */
#include "core/notebook/typed_units.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/number/number_text.h"

namespace kalorin {

namespace {

// The text must already be in the form kCanonical leaves, without blanks and with Cyrillic С and
// К, because whole strings are compared; an entry with a Latin C or K would never match.
struct UnitSpelling {
    std::string_view text;
    TypedUnit unit;
};

// The spellings of the units without a fraction bar, after kCanonical.
constexpr UnitSpelling kSpellings[] = {
    {"мг", TypedUnit::Milligram}, {"г", TypedUnit::Gram},          {"т", TypedUnit::Tonne},
    {"кг", TypedUnit::Kilogram},  {"Дж", TypedUnit::Joule},        {"дж", TypedUnit::Joule},
    {"кДж", TypedUnit::Kilojoule}, {"кдж", TypedUnit::Kilojoule},  {"МДж", TypedUnit::Megajoule},
    {"Мдж", TypedUnit::Megajoule}, {"°С", TypedUnit::Celsius},     {"С", TypedUnit::Celsius},
    {"К", TypedUnit::Kelvin},       {"с", TypedUnit::Second},      {"мин", TypedUnit::Minute},
    {"ч", TypedUnit::Hour},         {"Вт", TypedUnit::Watt},       {"кВт", TypedUnit::Kilowatt},
    {"%", TypedUnit::Percent},
};

// The denominators of a capacity's unit, after kCanonical and kBare.
constexpr std::string_view kPerKilogramDegree[] = {"кг°С", "кгС", "кгК"};

// An empty `to` drops the matched text. `from` must not be empty: it would match everywhere,
// remove nothing and keep Replaced looping.
struct Replacement {
    std::string_view from;
    std::string_view to;
};

// A unit's text with its blanks dropped, the Latin C and K, the ordinal sign
// and the one-character degree Celsius written as the Cyrillic unit is.
constexpr Replacement kCanonical[] = {
    {" ", ""}, {"\t", ""}, {"\u00A0", ""}, {"\u202F", ""}, {"\u2009", ""},
    {"C", "С"}, {"K", "К"}, {"º", "°"}, {"℃", "°С"},
};

// A capacity's unit without its brackets and multiplication signs.
constexpr Replacement kBare[] = {{"(", ""}, {")", ""}, {"·", ""}, {"⋅", ""}, {"*", ""}, {"×", ""}, {".", ""}};

// Makes one pass from left to right; where several entries fit, the first in the table wins, and
// what is written out is not scanned again. With kJouleLetters, "kJ" gives "к" and then "дж", so
// "кдж".
template <std::size_t N>
std::string Replaced(std::string_view text, const Replacement (&replacements)[N]) {
    std::string out;
    while (!text.empty()) {
        const Replacement* found = nullptr;
        for (const Replacement& r : replacements) {
            if (text.starts_with(r.from)) {
                found = &r;
                break;
            }
        }
        if (found) {
            out += found->to;
            text.remove_prefix(found->from.size());
        } else {
            // Unmatched text is copied byte by byte. In UTF-8 this cannot split a match, because a
            // whole character never begins in the middle of another.
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

// Strips the optional signs and splits at the first bar: "кДж/(кг·°С)" becomes "кДж/кг°С", then
// "кДж" and "кг°С". A second bar stays in the denominator, and a bar at the end leaves it empty;
// neither is in the list, so the result is none.
std::optional<TypedUnit> CapacityUnitNamed(std::string_view canonical) {
    const std::string bare = Replaced(canonical, kBare);
    const std::size_t bar = bare.find('/');
    const std::string_view numerator = std::string_view(bare).substr(0, bar);
    const std::string_view denominator = std::string_view(bare).substr(bar + 1);
    bool known = false;
    for (const std::string_view d : kPerKilogramDegree) known = known || denominator == d;
    if (!known) return std::nullopt;
    if (numerator == "Дж" || numerator == "дж") return TypedUnit::JoulePerKilogramDegree;
    if (numerator == "кДж" || numerator == "кдж") return TypedUnit::KilojoulePerKilogramDegree;
    return std::nullopt;
}

// Drops blanks (spaces, tabs and no-break spaces) from the front.
std::string_view SkipBlanks(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        } else if (text.starts_with("\u00A0")) {
            // A no-break space is two bytes in UTF-8, and both must go together.
            text.remove_prefix(2);
        } else {
            return text;
        }
    }
}

// Takes the same blanks as SkipBlanks from the other end. Each removal starts the tests again, so
// mixed runs go too, and text of blanks alone becomes empty.
std::string_view TrimBlanksAtEnd(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        } else if (text.ends_with("\u00A0")) {
            text.remove_suffix(2);
        } else {
            return text;
        }
    }
}

// Rounds to 15 significant digits: the decimal a pupil's arithmetic gives.
double Rounded(double value) { return RoundToSignificant(value, 15); }

}  // namespace

// Collects the number in a separate string in the form std::from_chars accepts, while `text`
// shrinks to the unit. For "1,5 кДж" they end as "1.5" and " кДж"; UnitNamed drops the blank.
std::optional<TypedValue> ReadTypedUnit(std::string_view text) {
    text = TrimBlanksAtEnd(SkipBlanks(text));
    std::string number;
    // This minus takes several bytes, so it is matched as a string and not through front().
    if (text.starts_with("−")) {
        number += '-';
        text.remove_prefix(std::string_view("−").size());
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        // A plus is consumed but not copied, since from_chars does not accept one.
        if (text.front() == '-') number += '-';
        text.remove_prefix(1);
    }
    bool digits = false;
    bool point = false;
    while (!text.empty()) {
        const char ch = text.front();
        if (ch >= '0' && ch <= '9') {
            number += ch;
            digits = true;
        } else if ((ch == '.' || ch == ',') && !point) {
            // A second point or comma ends the number: "1,2,3 г" leaves ",3 г", which is no unit.
            number += '.';
            point = true;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    // A sign or a point alone is no number; "- 5 г" also stops here, because the blank after the
    // sign ends the loop before a digit.
    if (!digits) return std::nullopt;
    const std::optional<TypedUnit> unit = UnitNamed(text);
    // None therefore covers the program's own units as well as unknown ones, and a caller cannot
    // tell the two apart.
    if (!unit || IsProgramUnit(*unit)) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Digits too many for a double's range give an error here, and so none.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return TypedValue{value, *unit};
}

// Joules and kilojoules in any case of their letters, Latin too ("kJ",
// "КДЖ"); the other units keep their case ("мДж" is no megajoule).
constexpr Replacement kJouleLetters[] = {
    {"К", "к"}, {"k", "к"}, {"Д", "д"}, {"Ж", "ж"}, {"J", "дж"}, {"j", "дж"},
};

// The exact table comes before the folding of case, so "К" is found as the kelvin before it could
// turn into "к". Folding leaves "М" and "м" alone, which keeps "мДж" from matching. An empty
// spelling gives none.
std::optional<TypedUnit> UnitNamed(std::string_view spelling) {
    const std::string canonical = Replaced(spelling, kCanonical);
    if (canonical.find('/') != std::string::npos) return CapacityUnitNamed(canonical);
    for (const UnitSpelling& known : kSpellings) {
        if (canonical == known.text) return known.unit;
    }
    const std::string folded = Replaced(canonical, kJouleLetters);
    if (folded == "кдж") return TypedUnit::Kilojoule;
    if (folded == "дж") return TypedUnit::Joule;
    return std::nullopt;
}

// A unit added to the enum needs a case here, or it comes out as Mass through the last return.
UnitKind KindOf(TypedUnit unit) {
    switch (unit) {
        case TypedUnit::Milligram:
        case TypedUnit::Gram:
        case TypedUnit::Tonne:
        case TypedUnit::Kilogram: return UnitKind::Mass;
        case TypedUnit::Kilojoule:
        case TypedUnit::Megajoule:
        case TypedUnit::Joule: return UnitKind::Heat;
        case TypedUnit::Kelvin:
        case TypedUnit::Celsius: return UnitKind::Temperature;
        case TypedUnit::KilojoulePerKilogramDegree:
        case TypedUnit::JoulePerKilogramDegree: return UnitKind::SpecificHeat;
        case TypedUnit::Second:
        case TypedUnit::Minute:
        case TypedUnit::Hour: return UnitKind::Time;
        case TypedUnit::Watt:
        case TypedUnit::Kilowatt: return UnitKind::Power;
        case TypedUnit::Percent: return UnitKind::Share;
    }
    return UnitKind::Mass;
}

// These must stay the same units that ToProgramUnit returns unchanged. Percent is not among them,
// so ReadTypedUnit accepts "40 %".
bool IsProgramUnit(TypedUnit unit) {
    return unit == TypedUnit::Kilogram || unit == TypedUnit::Joule || unit == TypedUnit::Celsius ||
           unit == TypedUnit::JoulePerKilogramDegree || unit == TypedUnit::Second || unit == TypedUnit::Watt;
}

// The views point at string literals, so they stay valid after the call. UnitNamed reads each
// symbol back as the same unit.
std::string_view UnitSymbol(TypedUnit unit) {
    switch (unit) {
        case TypedUnit::Milligram: return "мг";
        case TypedUnit::Gram: return "г";
        case TypedUnit::Tonne: return "т";
        case TypedUnit::Kilojoule: return "кДж";
        case TypedUnit::Megajoule: return "МДж";
        case TypedUnit::Kelvin: return "К";
        case TypedUnit::KilojoulePerKilogramDegree: return "кДж/(кг·°С)";
        case TypedUnit::Kilogram: return "кг";
        case TypedUnit::Joule: return "Дж";
        case TypedUnit::Celsius: return "°С";
        case TypedUnit::JoulePerKilogramDegree: return "Дж/(кг·°С)";
        case TypedUnit::Minute: return "мин";
        case TypedUnit::Hour: return "ч";
        case TypedUnit::Kilowatt: return "кВт";
        case TypedUnit::Percent: return "%";
        case TypedUnit::Second: return "с";
        case TypedUnit::Watt: return "Вт";
    }
    return "";
}

// Converts without checking the range: a negative mass stays negative, and 150 % gives 1.5.
double ToProgramUnit(TypedValue value) {
    switch (value.unit) {
        case TypedUnit::Milligram: return Rounded(value.number / 1e6);
        case TypedUnit::Gram: return Rounded(value.number / 1e3);
        case TypedUnit::Tonne: return Rounded(value.number * 1e3);
        case TypedUnit::Kilojoule: return Rounded(value.number * 1e3);
        case TypedUnit::Megajoule: return Rounded(value.number * 1e6);
        // The one conversion that shifts the zero as well as the scale, so it suits a temperature
        // and not a difference: 10 К gives −263.15.
        case TypedUnit::Kelvin: return Rounded(value.number - 273.15);
        // Here the degree is a step, the same for both scales, so only the kilo counts.
        case TypedUnit::KilojoulePerKilogramDegree: return Rounded(value.number * 1e3);
        case TypedUnit::Minute: return Rounded(value.number * 60);
        case TypedUnit::Hour: return Rounded(value.number * 3600);
        case TypedUnit::Kilowatt: return Rounded(value.number * 1e3);
        case TypedUnit::Percent: return Rounded(value.number / 100);
        case TypedUnit::Second:
        case TypedUnit::Watt:
        case TypedUnit::Kilogram:
        case TypedUnit::Joule:
        case TypedUnit::Celsius:
        // Returned without rounding, so the number keeps all its digits.
        case TypedUnit::JoulePerKilogramDegree: return value.number;
    }
    return value.number;
}

}  // namespace kalorin
