/*
 * Turns the text a pupil types into a number in the window's unit, and words the reply when that
 * fails. ReadPupilAnswer trims the text, passes over "≈" and the window's own symbol, and hands
 * the rest to ReadWrittenNumber. There TakeNumber respells the number as plain ASCII decimal text
 * for from_chars, and whatever follows it must be a known unit. The unit's kind is then held
 * against the kSought row of the unknown before converting. Reading moves a Cursor forward; where
 * a piece may turn out not to fit, a copy goes ahead and replaces the original only once the piece
 * is read. AnswerReadingVerdict later turns the resulting status into words.
 */
#include "core/check/pupil_answer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/notebook/quoted_text.h"
#include "core/notebook/verdict.h"

namespace kalorin {

namespace {

constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0", "\u202F", "\u2009"};
constexpr std::string_view kTimes[] = {"·", "⋅", "*", "×", "х", "x"};
constexpr std::string_view kExponentLetters[] = {"e", "E", "е", "Е"};  // Latin, then Cyrillic
// The index of an entry is the digit it stands for, so the order must stay 0 to 9.
constexpr std::string_view kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// The most exponent digits that count: any more only leave the double range.
constexpr int kExponentCap = 100000;

// The rest of the text, read from the front.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    std::string_view Rest() const { return rest_; }

    // Compares bytes, so each piece must be a whole UTF-8 character or several. A failed Take
    // moves nothing, which lets callers chain alternatives with ||. An empty piece would match
    // without moving and keep SkipBlanks looping for ever.
    bool Take(std::string_view piece) {
        if (!rest_.starts_with(piece)) return false;
        rest_.remove_prefix(piece.size());
        return true;
    }

    template <std::size_t N>
    bool TakeAny(const std::string_view (&pieces)[N]) {
        for (const std::string_view piece : pieces) {
            if (Take(piece)) return true;
        }
        return false;
    }

    // Takes blanks; how many.
    int SkipBlanks() {
        int count = 0;
        while (TakeAny(kBlanks)) ++count;
        return count;
    }

    // Takes ASCII digits onto `into`; how many.
    int TakeDigits(std::string& into) {
        // Appends without clearing `into`, so TakeNumber can gather "672" and then "000" into one
        // "672000". The explicit range test keeps bytes of multi-byte characters out, whatever the
        // locale.
        int count = 0;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
            into += rest_.front();
            rest_.remove_prefix(1);
            ++count;
        }
        return count;
    }

    // The digit a superscript at the front stands for, taken; or none.
    std::optional<int> TakeSuperscriptDigit() {
        for (int d = 0; d < 10; ++d) {
            if (Take(kSuperscripts[d])) return d;
        }
        return std::nullopt;
    }

    // Three digits and no fourth at the front.
    bool AtGroupOfThree() const {
        if (rest_.size() < 3) return false;
        for (int k = 0; k < 3; ++k) {
            if (rest_[k] < '0' || rest_[k] > '9') return false;
        }
        // A fourth digit means the blank before was no thousands separator: "672 0000" is not read
        // as one number.
        return rest_.size() == 3 || rest_[3] < '0' || rest_[3] > '9';
    }

private:
    // A view of the caller's text, which must outlive the cursor. Copying a Cursor copies just
    // this view, so looking ahead on a copy costs next to nothing.
    std::string_view rest_;
};

// Stops growing once the cap is reached, so however many digits are typed the result stays at or
// below 99 999·10 + 9 = 999 999 and neither it nor its negative overflows an int.
int Accumulate(int exponent, int digit) { return exponent >= kExponentCap ? exponent : exponent * 10 + digit; }

// An exponent of ASCII digits after an optional sign; none without a digit.
std::optional<int> PlainExponent(Cursor& in) {
    // The sign is consumed even when no digit follows, so after a failure the cursor must be
    // dropped or the whole reading given up.
    const bool negative = in.Take("-") || in.Take("−");
    if (!negative) in.Take("+");
    std::string digits;
    if (in.TakeDigits(digits) == 0) return std::nullopt;
    int exponent = 0;
    for (const char ch : digits) exponent = Accumulate(exponent, ch - '0');
    return negative ? -exponent : exponent;
}

// The exponent after "10": superscript digits (after "⁻" for a negative
// one), or "^" and a plain exponent, in brackets or not.
std::optional<int> ExponentAfterTen(Cursor& in) {
    if (in.Take("^")) {
        const bool bracket = in.Take("(");
        const std::optional<int> exponent = PlainExponent(in);
        // An opening bracket must be closed: "10^(−5)" gives −5, "10^(−5" gives none.
        if (bracket && !in.Take(")")) return std::nullopt;
        return exponent;
    }
    in.SkipBlanks();  // "10 ⁵"
    const bool negative = in.Take("⁻");
    int exponent = 0;
    bool any = false;
    while (const std::optional<int> digit = in.TakeSuperscriptDigit()) {
        exponent = Accumulate(exponent, *digit);
        any = true;
    }
    if (!any) return std::nullopt;
    return negative ? -exponent : exponent;
}

struct SymbolSpelling {
    Quantity quantity;
    std::string_view text;
};

// The spellings of each window's own symbol before "=", longest first.
constexpr SymbolSpelling kSymbols[] = {
    {Quantity::Q, "Q"},   {Quantity::m, "m"},   {Quantity::m, "м"},   {Quantity::t1, "t₁"},
    {Quantity::t1, "t1"}, {Quantity::t1, "t"},  {Quantity::t2, "t₂"}, {Quantity::t2, "t2"},
    {Quantity::t2, "t"},  {Quantity::c, "c"},   {Quantity::c, "с"},
};

// Takes "symbol =" (or "≈") of the window's own symbol from the front, when
// it stands there.
void SkipOwnSymbol(Cursor& in, Quantity unknown) {
    for (const SymbolSpelling& symbol : kSymbols) {
        // Works on a copy, so a symbol with no "=" or "≈" after it leaves the text untouched.
        // Another window's symbol is not skipped either: "m = 2" in the Q window still starts with
        // "m", and TakeNumber then finds no digits.
        Cursor probe = in;
        if (symbol.quantity != unknown || !probe.Take(symbol.text)) continue;
        probe.SkipBlanks();
        if (probe.Take("=") || probe.Take("≈")) {
            probe.SkipBlanks();
            in = probe;
            return;
        }
    }
}

// The number at the front, as a decimal text for from_chars; none when the
// front is no number.
std::optional<std::string> TakeNumber(Cursor& in) {
    std::string text;
    // Both minus signs become the ASCII one, and a plus is dropped, because from_chars accepts
    // neither "−" nor a leading "+".
    if (in.Take("-") || in.Take("−")) {
        text += '-';
    } else {
        in.Take("+");
    }
    std::string integer;
    const int leading = in.TakeDigits(integer);
    bool grouped = false;
    // Only one to three leading digits can open a grouped number. "1 234 567,5" grows from "1" to
    // "1234" to "1234567"; "6720 000" stops at 6720 and leaves " 000" to be refused as a unit.
    if (leading >= 1 && leading <= 3) {
        for (;;) {
            Cursor probe = in;
            // Tested on a copy, so that when no group of three follows, the blank and what comes
            // after stay in place for the unit, as in "20 °С".
            if (probe.SkipBlanks() == 0 || !probe.AtGroupOfThree()) break;
            probe.TakeDigits(integer);
            in = probe;
            grouped = true;
        }
    }
    std::string fraction;
    const bool separator = in.Take(",") || in.Take(".");
    if (separator) in.TakeDigits(fraction);
    if (integer.empty() && fraction.empty()) return std::nullopt;
    // The added zeros give every spelling digits on both sides of the point without changing its
    // value: ",5" becomes "0.50", "5," becomes "5.0" and "672" becomes "672.0".
    text += (integer.empty() ? "0" : integer) + "." + fraction + "0";

    // A power of ten standing alone: "10⁵", "10^5".
    if (integer == "10" && !grouped && !separator) {
        // "10" may also be an ordinary number, as in "10 кг". ExponentAfterTen then fails after
        // passing the blank, and since it ran on a copy, reading goes on from just behind the
        // "10".
        Cursor probe = in;
        if (const std::optional<int> exponent = ExponentAfterTen(probe)) {
            in = probe;
            // The typed 10 is itself the base, so the mantissa is 1: "−10⁵" gives "-1e5", where
            // keeping the 10 would make it ten times too large.
            return (text.starts_with('-') ? "-1e" : "1e") + std::to_string(*exponent);
        }
    }

    // A power of ten after the number: "·10⁵", "*10^5", "e5".
    Cursor probe = in;
    probe.SkipBlanks();
    // Once a multiplication sign is taken, a complete power of ten must follow. "1,5·10" or "2·3"
    // is refused as a whole rather than read as 1,5 or 2.
    if (probe.TakeAny(kTimes)) {
        probe.SkipBlanks();
        if (!probe.Take("10")) return std::nullopt;
        const std::optional<int> exponent = ExponentAfterTen(probe);
        if (!exponent) return std::nullopt;
        in = probe;
        return text + "e" + std::to_string(*exponent);
    }
    // The letter must touch the number, since the blanks above were skipped only on the copy. From
    // here a missing exponent refuses the whole text: "1,5e" is not 1,5.
    if (in.TakeAny(kExponentLetters)) {
        const std::optional<int> exponent = PlainExponent(in);
        if (!exponent) return std::nullopt;
        return text + "e" + std::to_string(*exponent);
    }
    return text;
}

// What each window seeks, in the order of Quantity.
struct Sought {
    UnitKind kind;
    std::string_view name;                // "количество теплоты"
    std::array<std::string_view, 3> units;  // the units to write it in
};
// One row for each Quantity, found by its numeric value. Rows with fewer than three units leave
// the last places empty, and AddUnits stops at the first empty one.
constexpr Sought kSought[] = {
    {UnitKind::Heat, "количество теплоты", {"Дж", "кДж", "МДж"}},
    {UnitKind::Mass, "масса", {"кг", "г"}},
    {UnitKind::Temperature, "начальная температура", {"°С", "К"}},
    {UnitKind::Temperature, "конечная температура", {"°С", "К"}},
    {UnitKind::SpecificHeat, "удельная теплоёмкость", {"Дж/(кг·°С)"}},
};

// «Дж, кДж или МДж»: the units as terms, each after its blank.
void AddUnits(VerdictDocument& out, const std::array<std::string_view, 3>& units) {
    std::size_t count = 0;
    while (count < units.size() && !units[count].empty()) ++count;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += verdict::Words(i + 1 == count ? " или" : ",");
        out += verdict::Unit(units[i]);
    }
}
// SoughtIn uses the enum's value as an index into kSought. Reordering Quantity without the table
// would pair a window with another's unit kind and name, so the build stops instead.
static_assert(static_cast<int>(Quantity::Q) == 0 && static_cast<int>(Quantity::m) == 1 &&
              static_cast<int>(Quantity::t1) == 2 && static_cast<int>(Quantity::t2) == 3 &&
              static_cast<int>(Quantity::c) == 4);

const Sought& SoughtIn(Quantity unknown) { return kSought[static_cast<int>(unknown)]; }

}  // namespace

std::string_view UnitKindWords(UnitKind kind) {
    switch (kind) {
        case UnitKind::Mass: return "единица массы";
        case UnitKind::Heat: return "единица количества теплоты";
        case UnitKind::Temperature: return "единица температуры";
        case UnitKind::SpecificHeat: return "единица удельной теплоёмкости";
        case UnitKind::Time: return "единица времени";
        case UnitKind::Power: return "единица мощности";
        case UnitKind::Share: return "знак процента";
    }
    return "";
}

std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text) {
    Cursor in(text);
    in.SkipBlanks();
    const std::optional<std::string> number = TakeNumber(in);
    if (!number) return std::nullopt;
    double value = 0;
    const char* const first = number->data();
    const char* const last = first + number->size();
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars reports an error both above and below the double range, so "1e400" and "1e-400"
    // are refused instead of becoming infinity or 0. The test of `end` demands that the whole text
    // was used.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;

    in.SkipBlanks();
    const std::string_view unitText = in.Rest();
    if (unitText.empty()) return WrittenNumber{value, std::nullopt};
    // The unit gets everything left over, so stray characters after the number, such as the second
    // comma in "1,2,3", make the whole text unreadable rather than being ignored.
    const std::optional<TypedUnit> unit = UnitNamed(unitText);
    if (!unit) return std::nullopt;
    return WrittenNumber{value, unit};
}

PupilAnswer ReadPupilAnswer(std::string_view text, Quantity unknown) {
    constexpr PupilAnswer kNotUnderstood{PupilAnswer::Status::NotUnderstood};
    // A final period ends the sentence: "252 000 Дж.", "1 кг.".
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
    // Trailing blanks go first so that the period is really the last character. Just one period is
    // removed, and none where two or more stand together.
    if (trimmed.ends_with('.') && !trimmed.ends_with("..")) trimmed.remove_suffix(1);
    Cursor in(trimmed);
    in.SkipBlanks();
    if (in.Take("≈")) in.SkipBlanks();
    SkipOwnSymbol(in, unknown);
    const std::optional<WrittenNumber> written = ReadWrittenNumber(in.Rest());
    if (!written) return kNotUnderstood;
    // Without a unit the number is taken to be in the window's own unit already.
    if (!written->unit) return {PupilAnswer::Status::Number, written->number};
    const TypedUnit unit = *written->unit;
    // Checked before converting, because a number of another quantity has no meaning in this
    // window. The 0 is a filler; the verdict uses the unit's kind.
    if (KindOf(unit) != SoughtIn(unknown).kind) return {PupilAnswer::Status::OtherQuantity, 0, KindOf(unit)};
    const double converted = ToProgramUnit({written->number, unit});
    // A number that fits a double can still leave its range on conversion, as 1e308 МДж does in
    // joules.
    if (!std::isfinite(converted)) return kNotUnderstood;
    PupilAnswer answer{PupilAnswer::Status::Number, converted};
    if (!IsProgramUnit(unit)) answer.typed = TypedValue{written->number, unit};
    return answer;
}

std::string QuestionText(Quantity unknown) {
    switch (unknown) {
        case Quantity::Q: return "Найти: Q (в Дж)";
        case Quantity::m: return "Найти: m (в кг)";
        case Quantity::t1: return "Найти: t₁ (в °С)";
        case Quantity::t2: return "Найти: t₂ (в °С)";
        case Quantity::c: return "Найти: c (в Дж/(кг·°С))";
    }
    return {};
}

namespace {

// «672 000 или 6,72·10⁵».
VerdictDocument NumberExample() {
    VerdictDocument example;
    example += verdict::Number(672000) + verdict::Words(" или ") + verdict::Digits("6,72·10⁵");
    return example;
}

}  // namespace

VerdictDocument NotUnderstoodVerdict(std::string_view text, const VerdictDocument& example) {
    VerdictDocument out;
    out += verdict::Words("Не понял ответ: «");
    out += verdict::AsWritten(detail::QuotedText(text));
    out += verdict::Words("». Напишите число, например ");
    out += example;
    out += verdict::Words(".");
    return out;
}

std::string NotUnderstoodText(std::string_view text) {
    return PlainVerdict(NotUnderstoodVerdict(text, NumberExample()));
}

// Expects the same text and unknown that ReadPupilAnswer was given: the case comes from the
// status, while the text is only quoted. A Number gives an empty document, meaning there is
// nothing to complain of.
VerdictDocument AnswerReadingVerdict(std::string_view text, const PupilAnswer& answer, Quantity unknown) {
    VerdictDocument out;
    switch (answer.status) {
        case PupilAnswer::Status::Number: break;
        case PupilAnswer::Status::NotUnderstood:
            // With only spaces and tabs there is nothing to quote, so the pupil is asked for an
            // answer instead.
            if (text.find_first_not_of(" \t") == std::string_view::npos) {
                out += verdict::Words("Введите ответ.");
                break;
            }
            return NotUnderstoodVerdict(text, NumberExample());
        case PupilAnswer::Status::OtherQuantity:
            out += verdict::Words("В ответе «");
            out += verdict::AsWritten(detail::QuotedText(text));
            out += verdict::Words("» стоит " + std::string(UnitKindWords(answer.unitKind)) + ", а в этом окне ищется " +
                                  std::string(SoughtIn(unknown).name) + " ");
            out += verdict::Symbol(unknown);
            out += verdict::Words(": напишите ответ в");
            AddUnits(out, SoughtIn(unknown).units);
            out += verdict::Words(".");
            break;
    }
    return out;
}

// Flattens the same document, so the plain text and the verdict's terms cannot drift apart.
std::string AnswerReadingText(std::string_view text, const PupilAnswer& answer, Quantity unknown) {
    return PlainVerdict(AnswerReadingVerdict(text, answer, unknown));
}

}  // namespace kalorin
