/*
 * Reads a number followed by a unit and converts it to kilograms, joules or degrees Celsius.
 * ReadTypedUnit trims the text, copies the number into a plain ASCII form, then looks up what
 * remains in kSpellings; the value it returns is still in the typed unit. ToProgramUnit does the
 * conversion as a separate step. KindOf, UnitSymbol and ToProgramUnit each switch over the same
 * enum, so a new unit needs a case in all three and a row in kSpellings.
 */
#include "core/typed_units.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kalorin {

namespace {

struct UnitSpelling {
    std::string_view text;
    TypedUnit unit;
};

// Longest spellings first where one ends another ("мг" before "г").
constexpr UnitSpelling kSpellings[] = {
    {"мг", TypedUnit::Milligram}, {"г", TypedUnit::Gram},      {"т", TypedUnit::Tonne},
    {"кДж", TypedUnit::Kilojoule}, {"кдж", TypedUnit::Kilojoule}, {"МДж", TypedUnit::Megajoule},
    {"К", TypedUnit::Kelvin},     {"K", TypedUnit::Kelvin},
};

// Drops blanks (spaces, tabs and no-break spaces) from the front.
std::string_view SkipBlanks(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        } else if (text.starts_with("\u00A0")) {
            // A no-break space takes two bytes in UTF-8, so both go at once; looping lets mixed
            // blanks be dropped in any order.
            text.remove_prefix(2);
        } else {
            return text;
        }
    }
}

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
double Rounded(double value) {
    // Zero returns early with its sign kept, and infinities and NaNs skip the trip through text.
    if (!std::isfinite(value) || value == 0) return value;
    char buffer[64];
    // Sign, 15 digits, point and exponent take well under 64 characters.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    double rounded = value;
    if (error == std::errc()) std::from_chars(buffer, end, rounded);
    return rounded;
}

}  // namespace

std::optional<TypedValue> ReadTypedUnit(std::string_view text) {
    text = TrimBlanksAtEnd(SkipBlanks(text));
    std::string number;
    // std::from_chars takes only the ASCII minus and refuses a leading plus, so "−" is rewritten
    // and "+" is dropped.
    if (text.starts_with("−")) {
        number += '-';
        text.remove_prefix(std::string_view("−").size());
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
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
            number += '.';
            point = true;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    // Also rejects a lone "," and a blank between sign and digits, as in "- 5 г".
    if (!digits) return std::nullopt;
    text = SkipBlanks(text);
    for (const UnitSpelling& spelling : kSpellings) {
        // The whole remainder must equal a spelling, so trailing text fails.
        if (text != spelling.text) continue;
        double value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // A number outside the double range gives none, not an infinity.
        if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
        return TypedValue{value, spelling.unit};
    }
    return std::nullopt;
}

UnitKind KindOf(TypedUnit unit) {
    switch (unit) {
        case TypedUnit::Milligram:
        case TypedUnit::Gram:
        case TypedUnit::Tonne: return UnitKind::Mass;
        case TypedUnit::Kilojoule:
        case TypedUnit::Megajoule: return UnitKind::Heat;
        case TypedUnit::Kelvin: return UnitKind::Temperature;
    }
    return UnitKind::Mass;
}

std::string_view UnitSymbol(TypedUnit unit) {
    switch (unit) {
        case TypedUnit::Milligram: return "мг";
        case TypedUnit::Gram: return "г";
        case TypedUnit::Tonne: return "т";
        case TypedUnit::Kilojoule: return "кДж";
        case TypedUnit::Megajoule: return "МДж";
        case TypedUnit::Kelvin: return "К";
    }
    return "";
}

double ToProgramUnit(TypedValue value) {
    switch (value.unit) {
        // Divides because 1e6 and 1e3 are exact doubles, while 1e-6 and 1e-3 are not.
        case TypedUnit::Milligram: return Rounded(value.number / 1e6);
        case TypedUnit::Gram: return Rounded(value.number / 1e3);
        case TypedUnit::Tonne: return Rounded(value.number * 1e3);
        case TypedUnit::Kilojoule: return Rounded(value.number * 1e3);
        case TypedUnit::Megajoule: return Rounded(value.number * 1e6);
        case TypedUnit::Kelvin: return Rounded(value.number - 273.15);
    }
    return value.number;
}

}  // namespace kalorin
