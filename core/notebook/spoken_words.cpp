#include "core/notebook/spoken_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalorin::spoken {

namespace {

// ---- Numbers in words --------------------------------------------------

constexpr std::size_t kCases = 5;
constexpr std::size_t At(Case c) { return static_cast<std::size_t>(c); }
// The genitive, the dative and the prepositional, where a number's words
// all differ from the nominative's.
constexpr bool Oblique(Case c) { return c == Case::Genitive || c == Case::Dative || c == Case::Prepositional; }

// A word by case: nominative, genitive, dative, accusative, prepositional.
using ByCase = std::array<std::string_view, kCases>;

constexpr std::array<ByCase, 10> kOnesIn = {{
    {"ноль", "нуля", "нулю", "ноль", "нуле"},
    {"один", "одного", "одному", "один", "одном"},
    {"два", "двух", "двум", "два", "двух"},
    {"три", "трёх", "трём", "три", "трёх"},
    {"четыре", "четырёх", "четырём", "четыре", "четырёх"},
    {"пять", "пяти", "пяти", "пять", "пяти"},
    {"шесть", "шести", "шести", "шесть", "шести"},
    {"семь", "семи", "семи", "семь", "семи"},
    {"восемь", "восьми", "восьми", "восемь", "восьми"},
    {"девять", "девяти", "девяти", "девять", "девяти"},
}};
constexpr ByCase kOneFeminine = {"одна", "одной", "одной", "одну", "одной"};
constexpr ByCase kTwoFeminine = {"две", "двух", "двум", "две", "двух"};
// 10 to 19 and the tens: the nominative (and accusative), and the one form
// of the other cases.
struct TwoForms {
    std::string_view nominative, oblique;
    std::string_view In(Case c) const { return Oblique(c) ? oblique : nominative; }
};
constexpr std::array<TwoForms, 10> kTeensIn = {{{"десять", "десяти"},
                                                {"одиннадцать", "одиннадцати"},
                                                {"двенадцать", "двенадцати"},
                                                {"тринадцать", "тринадцати"},
                                                {"четырнадцать", "четырнадцати"},
                                                {"пятнадцать", "пятнадцати"},
                                                {"шестнадцать", "шестнадцати"},
                                                {"семнадцать", "семнадцати"},
                                                {"восемнадцать", "восемнадцати"},
                                                {"девятнадцать", "девятнадцати"}}};
constexpr std::array<TwoForms, 10> kTensIn = {{{"", ""},
                                               {"", ""},
                                               {"двадцать", "двадцати"},
                                               {"тридцать", "тридцати"},
                                               {"сорок", "сорока"},
                                               {"пятьдесят", "пятидесяти"},
                                               {"шестьдесят", "шестидесяти"},
                                               {"семьдесят", "семидесяти"},
                                               {"восемьдесят", "восьмидесяти"},
                                               {"девяносто", "девяноста"}}};
constexpr std::array<ByCase, 10> kHundredsIn = {{
    {"", "", "", "", ""},
    {"сто", "ста", "ста", "сто", "ста"},
    {"двести", "двухсот", "двумстам", "двести", "двухстах"},
    {"триста", "трёхсот", "трёмстам", "триста", "трёхстах"},
    {"четыреста", "четырёхсот", "четырёмстам", "четыреста", "четырёхстах"},
    {"пятьсот", "пятисот", "пятистам", "пятьсот", "пятистах"},
    {"шестьсот", "шестисот", "шестистам", "шестьсот", "шестистах"},
    {"семьсот", "семисот", "семистам", "семьсот", "семистах"},
    {"восемьсот", "восьмисот", "восьмистам", "восемьсот", "восьмистах"},
    {"девятьсот", "девятисот", "девятистам", "девятьсот", "девятистах"},
}};

std::string_view OneDigit(std::size_t digit) { return kOnesIn[digit][0]; }

// The three forms a noun takes after a whole number: 1, 21 -> one; 2, 3,
// 4, 22 -> few; 5, 11, 12, 100 -> many.
enum class Form { One, Few, Many };

Form FormOf(unsigned long long n) {
    const unsigned long long lastTwo = n % 100;
    if (lastTwo >= 11 && lastTwo <= 14) return Form::Many;
    const unsigned long long last = n % 10;
    if (last == 1) return Form::One;
    if (last >= 2 && last <= 4) return Form::Few;
    return Form::Many;
}

// What a noun after a number agrees with: a whole number's last digits, a
// fraction, or a number that is itself a noun governing the genitive
// plural in every case (zero, a round thousand or million, a power of ten,
// infinity: «при нуле градусов», «к тысяче градусов»).
enum class After { One, Few, Many, Fraction, Counted };

After AfterCount(unsigned long long n) {
    switch (FormOf(n)) {
        case Form::One: return After::One;
        case Form::Few: return After::Few;
        case Form::Many: return After::Many;
    }
    return After::Many;
}

// A noun's forms after a number.
struct Noun {
    std::string_view nominative, genitive, genitivePlural, dative, dativePlural, accusative, prepositional,
        prepositionalPlural;
};

// The one rule of agreement of a noun with the number before it, in the
// number's case: after 1 the singular of the case (in the nominative and
// accusative after 2, 3, 4 the genitive singular, after 5 the genitive
// plural; in the other cases after 2 and more the plural of the case); after a
// fraction the genitive singular, after a counted number the genitive
// plural, whatever the case.
std::string_view Agreeing(const Noun& noun, After after, Case c) {
    if (after == After::Fraction) return noun.genitive;
    if (after == After::Counted) return noun.genitivePlural;
    switch (c) {
        case Case::Nominative:
        case Case::Accusative:
            return after == After::One ? (c == Case::Nominative ? noun.nominative : noun.accusative)
                   : after == After::Few ? noun.genitive
                                         : noun.genitivePlural;
        case Case::Genitive: return after == After::One ? noun.genitive : noun.genitivePlural;
        case Case::Dative: return after == After::One ? noun.dative : noun.dativePlural;
        case Case::Prepositional: return after == After::One ? noun.prepositional : noun.prepositionalPlural;
    }
    return noun.genitivePlural;
}

void Append(std::string& out, std::string_view word) {
    if (word.empty()) return;
    if (!out.empty()) out += ' ';
    out += word;
}

// 1 to 999, in the given gender and case.
void AppendHundreds(std::string& out, unsigned n, bool feminine, Case c) {
    Append(out, kHundredsIn[n / 100][At(c)]);
    const unsigned rest = n % 100;
    if (rest >= 10 && rest < 20) {
        Append(out, kTeensIn[rest - 10].In(c));
        return;
    }
    Append(out, kTensIn[rest / 10].In(c));
    const unsigned one = rest % 10;
    if (one == 0) return;
    if (feminine && one == 1) return Append(out, kOneFeminine[At(c)]);
    if (feminine && one == 2) return Append(out, kTwoFeminine[At(c)]);
    Append(out, kOnesIn[one][At(c)]);
}

struct Scale {
    Noun noun;
    bool feminine;
};
constexpr std::array<Scale, 6> kScales = {{
    {{"тысяча", "тысячи", "тысяч", "тысяче", "тысячам", "тысячу", "тысяче", "тысячах"}, true},
    {{"миллион", "миллиона", "миллионов", "миллиону", "миллионам", "миллион", "миллионе", "миллионах"}, false},
    {{"миллиард", "миллиарда", "миллиардов", "миллиарду", "миллиардам", "миллиард", "миллиарде", "миллиардах"},
     false},
    {{"триллион", "триллиона", "триллионов", "триллиону", "триллионам", "триллион", "триллионе", "триллионах"},
     false},
    {{"квадриллион", "квадриллиона", "квадриллионов", "квадриллиону", "квадриллионам", "квадриллион",
      "квадриллионе", "квадриллионах"},
     false},
    {{"квинтиллион", "квинтиллиона", "квинтиллионов", "квинтиллиону", "квинтиллионам", "квинтиллион",
      "квинтиллионе", "квинтиллионах"},
     false},
}};

// ---- Ordinals: «в пятой степени» ------------------------------------

constexpr std::array<std::string_view, 10> kOrdinalOnes = {"",      "первой", "второй",  "третьей",  "четвёртой",
                                                           "пятой", "шестой", "седьмой", "восьмой", "девятой"};
constexpr std::array<std::string_view, 10> kOrdinalTeens = {
    "десятой",      "одиннадцатой", "двенадцатой",  "тринадцатой",  "четырнадцатой",
    "пятнадцатой", "шестнадцатой", "семнадцатой", "восемнадцатой", "девятнадцатой"};
constexpr std::array<std::string_view, 10> kOrdinalTens = {"",           "",            "двадцатой",  "тридцатой",
                                                           "сороковой",  "пятидесятой", "шестидесятой",
                                                           "семидесятой", "восьмидесятой", "девяностой"};
constexpr std::array<std::string_view, 10> kOrdinalHundreds = {
    "",           "сотой",       "двухсотой",   "трёхсотой",  "четырёхсотой",
    "пятисотой", "шестисотой", "семисотой", "восьмисотой", "девятисотой"};

// 1 to 999 as the feminine prepositional ordinal: 5 -> «пятой», 21 ->
// «двадцать первой», 308 -> «триста восьмой», 300 -> «трёхсотой».
std::string Ordinal(unsigned n) {
    std::string out;
    const unsigned hundreds = n / 100;
    const unsigned rest = n % 100;
    if (rest == 0) return std::string(kOrdinalHundreds[hundreds]);
    Append(out, kHundredsIn[hundreds][At(Case::Nominative)]);
    if (rest >= 10 && rest < 20) {
        Append(out, kOrdinalTeens[rest - 10]);
    } else if (rest % 10 == 0) {
        Append(out, kOrdinalTens[rest / 10]);
    } else {
        Append(out, kTensIn[rest / 10].nominative);
        Append(out, kOrdinalOnes[rest % 10]);
    }
    return out;
}

// ---- Reading the school's digits ---------------------------------------

// The code point at `at` and its length in bytes (a broken byte is one
// byte of its own).
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 1;
    if (at + length > text.size()) length = 1;
    if (length == 1) return {byte, 1};
    char32_t point = byte & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return {point, length};
}

// The code point that ends before `at`.
char32_t CodePointBefore(std::string_view text, std::size_t at) {
    std::size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return CodePointAt(text, start).first;
}

constexpr char32_t kMinusSign = U'\u2212';

bool IsGroupSeparator(char32_t c) { return c == U'\u00A0' || c == U'\u202F' || c == U'\u2009'; }

int SuperscriptDigit(char32_t c) {
    switch (c) {
        case U'⁰': return 0;
        case U'¹': return 1;
        case U'²': return 2;
        case U'³': return 3;
        default: return c >= U'⁴' && c <= U'⁹' ? static_cast<int>(c - U'⁴') + 4 : -1;
    }
}

// A number as the school writes it, in parts.
struct Digits {
    bool negative = false;
    std::string whole;     // the integer part's digits, without separators
    std::string fraction;  // the digits after the comma
    std::optional<int> power;  // ·10ⁿ
    bool mantissa = true;      // false for a bare power "10⁵"
    enum class Special { None, Infinity, NotANumber } special = Special::None;
};

// Reads a number from the start of `text`; its length in bytes (0 when
// none stands there).
std::pair<Digits, std::size_t> ReadDigits(std::string_view text) {
    Digits d;
    std::size_t at = 0;
    const auto peek = [&](std::size_t from) {
        return from < text.size() ? CodePointAt(text, from) : std::pair<char32_t, std::size_t>{0, 0};
    };
    if (auto [c, n] = peek(at); c == kMinusSign || c == U'-' || c == U'+') {
        d.negative = c != U'+';
        at += n;
    }
    for (const std::string_view word : {std::string_view("∞"), std::string_view("Inf"), std::string_view("inf")}) {
        if (text.substr(at).starts_with(word)) {
            d.special = Digits::Special::Infinity;
            return {d, at + word.size()};
        }
    }
    if (at == 0) {
        for (const std::string_view word : {std::string_view("NaN"), std::string_view("Nan"), std::string_view("nan")}) {
            if (text.starts_with(word)) {
                d.special = Digits::Special::NotANumber;
                return {d, word.size()};
            }
        }
    }
    const auto isDigit = [&](std::size_t from) { return from < text.size() && text[from] >= '0' && text[from] <= '9'; };
    if (!isDigit(at)) return {d, 0};
    // The digits since the last plain blank that joined groups; none yet.
    std::optional<std::size_t> plainGroup;
    while (true) {
        if (isDigit(at)) {
            d.whole += text[at++];
            if (plainGroup) ++*plainGroup;
            continue;
        }
        // A separator counts only between digit groups; a plain blank only
        // before a group of three, after at most three digits or after a
        // group of three it joined before («2 000 г», «2 000 000 Дж» as a
        // pupil types them).
        if (auto [c, n] = peek(at); IsGroupSeparator(c) && isDigit(at + n)) {
            at += n;
            continue;
        }
        const bool groupBefore = plainGroup ? *plainGroup == 3 : d.whole.size() <= 3;
        if (text.size() > at && text[at] == ' ' && groupBefore && isDigit(at + 1) && isDigit(at + 2) &&
            isDigit(at + 3) && !isDigit(at + 4)) {
            at += 1;
            plainGroup = 0;
            continue;
        }
        break;
    }
    if (at < text.size() && (text[at] == ',' || text[at] == '.') && isDigit(at + 1)) {
        ++at;
        while (isDigit(at)) d.fraction += text[at++];
    }
    // A power of ten: "·10⁵", "·10⁻⁵"; or the number itself "10⁵".
    const auto readPower = [&](std::size_t from) -> std::optional<std::pair<int, std::size_t>> {
        bool minus = false;
        std::size_t i = from;
        if (auto [c, n] = peek(i); c == U'⁻') {
            minus = true;
            i += n;
        }
        int power = 0;
        std::size_t digits = 0;
        while (true) {
            auto [c, n] = peek(i);
            const int digit = SuperscriptDigit(c);
            if (digit < 0 || n == 0) break;
            power = power * 10 + digit;
            i += n;
            if (++digits > 4) return std::nullopt;
        }
        if (digits == 0) return std::nullopt;
        return std::pair{minus ? -power : power, i};
    };
    if (d.whole == "10" && d.fraction.empty()) {
        if (const auto power = readPower(at)) {
            d.mantissa = false;
            d.power = power->first;
            return {d, power->second};
        }
    }
    static constexpr std::string_view kTimesTen = "·10";
    if (text.substr(at).starts_with(kTimesTen)) {
        if (const auto power = readPower(at + kTimesTen.size())) {
            d.power = power->first;
            at = power->second;
        }
    }
    return {d, at};
}

// The stems of the denominators and of «целая»: «десят-ая», «сот-ых»,
// their endings by case, after one and after more.
constexpr std::array<std::string_view, 7> kDenominators = {"",          "десят",      "сот",       "тысячн",
                                                           "десятитысячн", "стотысячн", "миллионн"};
constexpr std::size_t kMostDecimals = kDenominators.size() - 1;
constexpr ByCase kAdjectiveOne = {"ая", "ой", "ой", "ую", "ой"};
constexpr ByCase kAdjectiveMany = {"ых", "ых", "ым", "ых", "ых"};

// «целая», «десятых», «сотым»: the stem agreeing with the number before it.
std::string FractionWord(std::string_view stem, unsigned long long before, Case c) {
    return std::string(stem) + std::string((FormOf(before) == Form::One ? kAdjectiveOne : kAdjectiveMany)[At(c)]);
}

// Digit strings the engine reads as one number: up to 12 digits.
constexpr std::size_t kEngineDigits = 12;

std::optional<unsigned long long> WholeOf(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (digits.size() - first > 18) return std::nullopt;
    return std::stoull(digits.substr(first));
}

std::string DigitByDigit(std::string_view digits) {
    std::string out;
    for (const char c : digits) Append(out, OneDigit(static_cast<std::size_t>(c - '0')));
    return out;
}

// The mantissa of a number in words, in a case: «восьми целых двух десятых».
std::string MantissaIn(unsigned long long whole, const std::string& fraction, bool feminine, Case c) {
    if (fraction.empty()) return Cardinal(whole, feminine, c);
    std::string out = Cardinal(whole, true, c);
    if (fraction.size() > kMostDecimals) {
        Append(out, "запятая");
        Append(out, DigitByDigit(fraction));
        return out;
    }
    // Zero and a round thousand are nouns that govern the genitive, in the
    // whole part and the fractional alike: «к нулю целых», «к одной целой
    // нулю десятых», as «к нулю градусов».
    const auto governed = [c](unsigned long long n) { return n % 1000 == 0 ? Case::Genitive : c; };
    Append(out, FractionWord("цел", whole, governed(whole)));
    const unsigned long long numerator = std::stoull(fraction);
    Append(out, Cardinal(numerator, true, c));
    Append(out, FractionWord(kDenominators[fraction.size()], numerator, governed(numerator)));
    return out;
}

// Whether a whole number's accusative words differ from its nominative's:
// a feminine one («одну», «двадцать одну тысячу»), or a leading one before a
// scale word, unsaid («тысячу», «миллион»).
bool AccusativeDiffers(unsigned long long n, bool feminine) {
    if (feminine && FormOf(n % 1000) == Form::One) return true;
    for (std::size_t scale = 0; n >= 1000; ++scale) {
        n /= 1000;
        const unsigned group = static_cast<unsigned>(n % 1000);
        if (n < 1000 && group == 1) return true;
        if (scale == 0 && FormOf(group) == Form::One) return true;
    }
    return false;
}

// The mantissa of a number: in the nominative digits where the engine
// reads them right, words where it does not; in the accusative the same
// where its words are the nominative's; in the other cases words.
std::string MantissaWords(const Digits& d, bool feminine, Case c) {
    const std::optional<unsigned long long> whole = WholeOf(d.whole);
    if (!whole) return DigitByDigit(d.whole);
    if (Oblique(c)) return MantissaIn(*whole, d.fraction, feminine, c);
    if (c == Case::Accusative) {
        const bool fraction = !d.fraction.empty() && d.fraction.size() <= kMostDecimals;
        const unsigned long long numerator = fraction ? std::stoull(d.fraction) : 0;
        if (AccusativeDiffers(*whole, feminine || !d.fraction.empty()) ||
            (fraction && (FormOf(*whole) == Form::One || FormOf(numerator) == Form::One ||
                          AccusativeDiffers(numerator, true)))) {
            return MantissaIn(*whole, d.fraction, feminine, c);
        }
    }
    if (d.fraction.empty()) {
        const std::string plain = std::to_string(*whole);
        const bool genderMatters = feminine && FormOf(*whole) != Form::Many && *whole % 10 <= 2;
        if (plain.size() <= kEngineDigits && !genderMatters) return plain;
        return Cardinal(*whole, feminine);
    }
    // One decimal the engine reads right: «34,8» -> «тридцать четыре и
    // восемь десятых».
    if (d.fraction.size() == 1 && std::to_string(*whole).size() <= kEngineDigits) {
        return std::to_string(*whole) + "," + d.fraction;
    }
    return MantissaIn(*whole, d.fraction, feminine, Case::Nominative);
}

constexpr ByCase kInfinity = {"бесконечность", "бесконечности", "бесконечности", "бесконечность", "бесконечности"};

std::string NumberWords(const Digits& d, bool feminine, Case c) {
    std::string out = d.negative ? "минус" : "";
    switch (d.special) {
        case Digits::Special::Infinity: Append(out, kInfinity[At(c)]); return out;
        case Digits::Special::NotANumber: return "не число";
        case Digits::Special::None: break;
    }
    // After a preposition «1·10³⁰» is said as the power it is: «при десяти
    // в тридцатой степени», not «при одном умножить на десять …».
    const bool saidAsPower =
        !d.mantissa || (c != Case::Nominative && d.fraction.empty() && WholeOf(d.whole) == 1ULL);
    if (d.power && !saidAsPower) {
        Append(out, MantissaWords(d, false, c));
        Append(out, "умножить на");
    } else if (!d.power) {
        Append(out, MantissaWords(d, feminine, c));
    }
    if (d.power) {
        // A power standing alone is the number, in the case; after
        // «умножить на» it stays «десять».
        Append(out, saidAsPower ? Cardinal(10, false, c) : "десять");
        Append(out, "в");
        if (*d.power < 0) Append(out, "минус");
        const int power = *d.power < 0 ? -*d.power : *d.power;
        Append(out, power == 0 ? "нулевой" : Ordinal(static_cast<unsigned>(power % 1000)));
        Append(out, "степени");
    }
    return out;
}

// What a unit after the number agrees with.
After AfterOf(const Digits& d) {
    if (d.special != Digits::Special::None || d.power) return After::Counted;
    if (!d.fraction.empty()) return After::Fraction;
    const std::optional<unsigned long long> whole = WholeOf(d.whole);
    if (!whole || *whole % 1000 == 0) return After::Counted;
    return AfterCount(*whole);
}

// ---- Units ---------------------------------------------------------------

struct UnitWords {
    std::string_view sign;
    Noun noun;                   // «джоуль», «джоуля», «джоулей», …
    std::string_view plural;     // «джоули», a unit named alone
    std::string_view tail = {};  // what follows the noun unchanged: « Цельсия»
    bool feminine = false;
};

constexpr std::string_view kPerDegree = " на килограмм-градус Цельсия";
constexpr Noun kJoule = {"джоуль", "джоуля", "джоулей", "джоулю", "джоулям", "джоуль", "джоуле", "джоулях"};
constexpr Noun kKilojoule = {"килоджоуль", "килоджоуля", "килоджоулей", "килоджоулю",
                             "килоджоулям", "килоджоуль", "килоджоуле", "килоджоулях"};
constexpr Noun kDegree = {"градус", "градуса", "градусов", "градусу", "градусам", "градус", "градусе", "градусах"};

// The longest signs first, so that a reader of prose takes "кДж/(кг·°С)"
// whole and not "кДж".
const std::vector<UnitWords>& Units() {
    static const std::vector<UnitWords> units = {
        {"кДж/(кг·°С)", kKilojoule, "килоджоули", kPerDegree},
        {"Дж/(кг·°С)", kJoule, "джоули", kPerDegree},
        {"Дж/(кг·К)", kJoule, "джоули", kPerDegree},
        {"Дж/кг", kJoule, "джоули", " на килограмм"},
        {"МДж",
         {"мегаджоуль", "мегаджоуля", "мегаджоулей", "мегаджоулю", "мегаджоулям", "мегаджоуль", "мегаджоуле",
          "мегаджоулях"},
         "мегаджоули"},
        {"кДж", kKilojoule, "килоджоули"},
        {"Дж", kJoule, "джоули"},
        {"кВт",
         {"киловатт", "киловатта", "киловатт", "киловатту", "киловаттам", "киловатт", "киловатте", "киловаттах"},
         "киловатты"},
        {"Вт", {"ватт", "ватта", "ватт", "ватту", "ваттам", "ватт", "ватте", "ваттах"}, "ватты"},
        {"мин", {"минута", "минуты", "минут", "минуте", "минутам", "минуту", "минуте", "минутах"}, "минуты", {}, true},
        {"мг",
         {"миллиграмм", "миллиграмма", "миллиграммов", "миллиграмму", "миллиграммам", "миллиграмм", "миллиграмме",
          "миллиграммах"},
         "миллиграммы"},
        {"кг",
         {"килограмм", "килограмма", "килограммов", "килограмму", "килограммам", "килограмм", "килограмме",
          "килограммах"},
         "килограммы"},
        {"°С", kDegree, "градусы", " Цельсия"},
        {"°C", kDegree, "градусы", " Цельсия"},
        {"г", {"грамм", "грамма", "граммов", "грамму", "граммам", "грамм", "грамме", "граммах"}, "граммы"},
        {"т", {"тонна", "тонны", "тонн", "тонне", "тоннам", "тонну", "тонне", "тоннах"}, "тонны", {}, true},
        {"К", {"кельвин", "кельвина", "кельвинов", "кельвину", "кельвинам", "кельвин", "кельвине", "кельвинах"},
         "кельвины"},
        {"с", {"секунда", "секунды", "секунд", "секунде", "секундам", "секунду", "секунде", "секундах"}, "секунды", {},
         true},
        {"ч", {"час", "часа", "часов", "часу", "часам", "час", "часе", "часах"}, "часы"},
        {"%", {"процент", "процента", "процентов", "проценту", "процентам", "процент", "проценте", "процентах"},
         "проценты"},
    };
    return units;
}

// The units by the first letter of their signs, longest signs first, so
// that a reader of prose tries only those that can stand where it is.
const std::vector<std::pair<char32_t, const UnitWords*>>& UnitsByFirst() {
    static const std::vector<std::pair<char32_t, const UnitWords*>> byFirst = [] {
        std::vector<std::pair<char32_t, const UnitWords*>> list;
        for (const UnitWords& unit : Units()) list.emplace_back(CodePointAt(unit.sign, 0).first, &unit);
        return list;
    }();
    return byFirst;
}

// A unit sign that is a word of its own in prose too: not a single letter
// («с», «т», «г» are words as well).
bool NamedAlone(const UnitWords& unit) {
    return unit.sign == "%" || CodePointAt(unit.sign, 0).second < unit.sign.size();
}

const UnitWords* UnitOf(std::string_view sign) {
    for (const UnitWords& unit : Units()) {
        if (unit.sign == sign) return &unit;
    }
    return nullptr;
}

// A unit after a number, agreeing with it in its case: «градусах Цельсия».
std::string Declined(const UnitWords& unit, After after, Case c) {
    const std::string_view noun = Agreeing(unit.noun, after, c);
    std::string out;
    out.reserve(noun.size() + unit.tail.size());
    out += noun;
    out += unit.tail;
    return out;
}

// «в джоулях», «в градусах Цельсия»: a unit asked for.
std::string UnitAsked(const UnitWords& unit) {
    return "в " + std::string(unit.noun.prepositionalPlural) + std::string(unit.tail);
}

// «джоули», «градусы Цельсия»: a unit named alone.
std::string UnitNamed(const UnitWords& unit) { return std::string(unit.plural) + std::string(unit.tail); }

// ---- Symbols ---------------------------------------------------------------

struct Letter {
    std::string_view sign, name;
};
// The Cyrillic «с» stands for c where a window draws the letter in it.
constexpr std::array<Letter, 15> kLetters = {{
    {"с", "це"},
    {"Q", "ку"},     {"q", "ку"},      {"m", "эм"},   {"t", "тэ"},     {"c", "це"},
    {"P", "пэ"},     {"L", "эль"},     {"θ", "тэта"}, {"η", "эта"},    {"τ", "тау"},
    {"λ", "лямбда"}, {"Δ", "дельта"},  {"C", "це"},   {"T", "тэ"},
}};

struct Index {
    std::string_view sign, words;
};
constexpr std::array<Index, 8> kIndices = {{
    {"пл", "плавления"},
    {"кип", "кипения"},
    {"т", "топлива"},
    {"ист", "источника"},
    {"отд", "отданное"},
    {"пол", "полученное"},
    {"общ", "общее"},
    {"нагр", "нагревателя"},
}};

std::optional<std::string_view> LetterName(std::string_view sign) {
    for (const Letter& letter : kLetters) {
        if (letter.sign == sign) return letter.name;
    }
    return std::nullopt;
}

bool IsLatin(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool IsGreek(char32_t c) { return c >= U'\u0370' && c <= U'\u03FF'; }
bool IsCyrillic(char32_t c) { return (c >= U'\u0400' && c <= U'\u04FF'); }
bool IsSubscriptDigit(char32_t c) { return c >= U'₀' && c <= U'₉'; }
bool IsLetter(char32_t c) { return IsLatin(c) || IsGreek(c) || IsCyrillic(c); }

std::string IndexWords(std::string_view index) {
    // Subscript or plain digits: a number.
    std::string digits;
    for (std::size_t at = 0; at < index.size();) {
        auto [c, n] = CodePointAt(index, at);
        if (IsSubscriptDigit(c)) {
            digits += static_cast<char>('0' + (c - U'₀'));
        } else if (c >= U'0' && c <= U'9') {
            digits += static_cast<char>(c);
        } else {
            digits.clear();
            break;
        }
        at += n;
    }
    if (!digits.empty()) {
        const std::optional<unsigned long long> n = WholeOf(digits);
        return n ? Cardinal(*n) : DigitByDigit(digits);
    }
    for (const Index& known : kIndices) {
        if (known.sign == index) return std::string(known.words);
    }
    return std::string(index);
}

// The length of a number typed with «e» for its power at `at` ("9,2e3",
// "1.5E-4"), 0 where none stands there.
std::size_t TypedPowerAt(std::string_view text, std::size_t at) {
    std::size_t i = at;
    const auto digits = [&text, &i] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > from;
    };
    if (!digits()) return 0;
    if (i < text.size() && (text[i] == ',' || text[i] == '.') && i + 1 < text.size() && text[i + 1] >= '0' &&
        text[i + 1] <= '9') {
        ++i;
        digits();
    }
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return 0;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return 0;
    if (i < text.size() && IsLetter(CodePointAt(text, i).first)) return 0;
    return i - at;
}

std::string SpelledTyping(std::string_view typed) {
    std::string out;
    for (const char c : typed) {
        if (c >= '0' && c <= '9') {
            Append(out, OneDigit(static_cast<std::size_t>(c - '0')));
        } else {
            Append(out, c == ',' ? "запятая" : c == '.' ? "точка" : c == '-' ? "минус" : c == '+' ? "плюс" : "е");
        }
    }
    return out;
}

}  // namespace

std::string Cardinal(unsigned long long number, bool feminine, Case grammaticalCase) {
    if (number == 0) return std::string(kOnesIn[0][At(grammaticalCase)]);
    std::vector<unsigned> groups;
    for (unsigned long long n = number; n > 0; n /= 1000) groups.push_back(static_cast<unsigned>(n % 1000));
    std::string out;
    for (std::size_t i = groups.size(); i-- > 0;) {
        const unsigned group = groups[i];
        if (group == 0) continue;
        if (i == 0) {
            AppendHundreds(out, group, feminine, grammaticalCase);
            continue;
        }
        const Scale& scale = kScales[i - 1];
        // «до тысячи», «в тысячу раз»: a leading one unsaid where the case
        // declines the scale word.
        if (!(grammaticalCase != Case::Nominative && group == 1 && out.empty())) {
            AppendHundreds(out, group, scale.feminine, grammaticalCase);
        }
        Append(out, Agreeing(scale.noun, AfterCount(group), grammaticalCase));
    }
    return out;
}

std::string Number(std::string_view digits) { return Number(digits, false); }

std::string Number(std::string_view digits, bool feminine) { return Number(digits, Case::Nominative, feminine); }

std::string Number(std::string_view digits, Case grammaticalCase, bool feminine) {
    const auto [d, length] = ReadDigits(digits);
    if (length == 0 || length != digits.size()) return std::string(digits);
    return NumberWords(d, feminine, grammaticalCase);
}

std::string Unit(std::string_view unit, std::string_view digits, Case grammaticalCase) {
    const UnitWords* words = UnitOf(unit);
    if (!words) return std::string(unit);
    const auto [d, length] = ReadDigits(digits);
    return Declined(*words, length == 0 ? After::Many : AfterOf(d), grammaticalCase);
}

std::string Quantity(std::string_view digits, std::string_view unit, Case grammaticalCase) {
    const UnitWords* words = UnitOf(unit);
    std::string out = Number(digits, grammaticalCase, words && words->feminine);
    if (!unit.empty()) Append(out, Unit(unit, digits, grammaticalCase));
    return out;
}

Case CaseAfter(std::string_view wordsBefore) {
    struct Governs {
        std::string_view word;
        Case grammaticalCase;
    };
    static constexpr Governs kPrepositions[] = {
        {"от", Case::Genitive},        {"до", Case::Genitive},      {"из", Case::Genitive},
        {"с", Case::Genitive},         {"со", Case::Genitive},      {"около", Case::Genitive},
        {"без", Case::Genitive},       {"для", Case::Genitive},     {"после", Case::Genitive},
        {"кроме", Case::Genitive},     {"вместо", Case::Genitive},  {"больше", Case::Genitive},
        {"меньше", Case::Genitive},    {"выше", Case::Genitive},    {"ниже", Case::Genitive},
        {"свыше", Case::Genitive},     {"более", Case::Genitive},   {"менее", Case::Genitive},
        {"при", Case::Prepositional},  {"о", Case::Prepositional},  {"об", Case::Prepositional},
        {"к", Case::Dative},           {"ко", Case::Dative},        {"на", Case::Accusative},
        {"в", Case::Accusative},       {"во", Case::Accusative},    {"за", Case::Accusative},
        {"через", Case::Accusative},   {"про", Case::Accusative},
    };
    // The last word, without the signs that open it: «(к», ««от». A
    // Cyrillic letter is two bytes, the first 0xD0 or 0xD1; the longest
    // preposition six letters.
    constexpr std::size_t kLongest = 12;
    std::size_t end = wordsBefore.size();
    while (end > 0 && wordsBefore[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start >= 2 && end - start <= kLongest &&
           (wordsBefore[start - 2] == '\xD0' || wordsBefore[start - 2] == '\xD1')) {
        start -= 2;
    }
    if (start == end || end - start > kLongest) return Case::Nominative;
    // Its first letter small: «При», «От» (А to П are 0xD0 0x90…0x9F, small
    // 0xD0 0xB0…0xBF; Р to Я 0xD0 0xA0…0xAF, small 0xD1 0x80…0x8F).
    char small[kLongest];
    const std::size_t length = end - start;
    wordsBefore.copy(small, length, start);
    const auto second = static_cast<unsigned char>(small[1]);
    if (small[0] == '\xD0' && second >= 0x90 && second <= 0xAF) {
        small[0] = second < 0xA0 ? '\xD0' : '\xD1';
        small[1] = static_cast<char>(second < 0xA0 ? second + 0x20 : second - 0x20);
    }
    const std::string_view word(small, length);
    for (const Governs& preposition : kPrepositions) {
        if (preposition.word == word) return preposition.grammaticalCase;
    }
    return Case::Nominative;
}

void SayPreposition(std::string& said, std::string_view next) {
    // «с» before «ст» is «со» («со ста»); «о» before a vowel is «об» («об
    // одном»).
    static constexpr std::string_view kSt[] = {"ст"};
    static constexpr std::string_view kVowels[] = {"а", "о", "у", "э", "и"};
    struct Joined {
        std::string_view small, capital, added;
        std::span<const std::string_view> before;
    };
    static constexpr Joined kJoined[] = {{"с", "С", "о", kSt}, {"о", "О", "б", kVowels}};
    std::size_t end = said.size();
    while (end > 0 && said[end - 1] == ' ') --end;
    const std::string_view last = std::string_view(said).substr(0, end);
    for (const Joined& joined : kJoined) {
        if (std::none_of(joined.before.begin(), joined.before.end(),
                         [next](std::string_view start) { return next.starts_with(start); })) {
            continue;
        }
        for (const std::string_view with : {joined.small, joined.capital}) {
            if (last.ends_with(with) && (last.size() == with.size() || last[last.size() - with.size() - 1] == ' ')) {
                said.insert(end, joined.added);
                return;
            }
        }
    }
}

std::string UnitIn(std::string_view unit) {
    const UnitWords* words = UnitOf(unit);
    return words ? UnitAsked(*words) : "в " + std::string(unit);
}

std::string Symbol(std::string_view letter, std::string_view index, bool prime) {
    // A symbol written whole: its letters (Latin or Greek, «Δm» two), then
    // its index, subscript digits, plain digits or Cyrillic: "t₂", "m1", "mт".
    if (letter.ends_with("′")) {
        letter.remove_suffix(std::string_view("′").size());
        prime = true;
    }
    std::size_t end = 0;
    while (end < letter.size()) {
        auto [c, n] = CodePointAt(letter, end);
        if (!IsLatin(c) && !IsGreek(c)) break;
        end += n;
    }
    if (index.empty() && end > 0 && end < letter.size()) {
        index = letter.substr(end);
        letter = letter.substr(0, end);
    }
    std::string out;
    for (std::size_t at = 0; at < letter.size();) {
        auto [c, n] = CodePointAt(letter, at);
        const std::string_view sign = letter.substr(at, n);
        Append(out, LetterName(sign).value_or(sign));
        at += n;
    }
    if (!index.empty()) Append(out, IndexWords(index));
    if (prime) Append(out, "штрих");
    return out;
}

std::string Sign(std::string_view sign) {
    struct Said {
        std::string_view sign, words;
    };
    static constexpr Said kSigns[] = {
        {"=", "равно"},         {"≈", "примерно"}, {"·", "умножить на"},        {"×", "умножить на"},
        {"/", "разделить на"},  {"+", "плюс"},     {"−", "минус"},              {"-", "минус"},
        {"(", "скобка открывается"},                {")", "скобка закрывается"}, {"|", "модуль"},
        {"<", "меньше"},        {">", "больше"},   {"≤", "не больше"},          {"≥", "не меньше"},
    };
    // Each sign of the text in words, blanks between them dropped: " · ("
    // -> "умножить на скобка открывается".
    std::string out;
    for (std::size_t at = 0; at < sign.size();) {
        const std::size_t n = CodePointAt(sign, at).second;
        const std::string_view one = sign.substr(at, n);
        at += n;
        if (one == " ") continue;
        const Said* said = std::find_if(std::begin(kSigns), std::end(kSigns), [one](const Said& s) { return s.sign == one; });
        if (said == std::end(kSigns)) return std::string(sign);
        Append(out, said->words);
    }
    return out;
}

std::string Prose(std::string_view text, std::string_view numberBefore, Case caseBefore) {
    std::string out;
    // Appends a word, one blank after what came before unless that ends in
    // a blank or an opening sign.
    const auto word = [&out](std::string_view w) {
        if (w.empty()) return;
        if (!out.empty() && out.back() != ' ' && out.back() != '(' && !out.ends_with("«")) out += ' ';
        out += w;
    };
    // A unit sign standing at `at` as a word of its own (not the start of a
    // longer word).
    const auto unitAt = [&text](std::size_t at) -> const UnitWords* {
        if (at >= text.size()) return nullptr;
        const char32_t first = CodePointAt(text, at).first;
        for (const auto& [firstOfSign, unit] : UnitsByFirst()) {
            if (firstOfSign != first || !text.substr(at).starts_with(unit->sign)) continue;
            const std::size_t end = at + unit->sign.size();
            if (end < text.size() && IsLetter(CodePointAt(text, end).first)) continue;
            return unit;
        }
        return nullptr;
    };
    const auto skipBlanks = [&text](std::size_t at) {
        while (at < text.size()) {
            auto [c, n] = CodePointAt(text, at);
            if (c != U' ' && !IsGroupSeparator(c)) break;
            at += n;
        }
        return at;
    };
    bool inModulus = false;
    std::string lastDigits(numberBefore);
    Case lastCase = caseBefore;
    bool afterNumber = !numberBefore.empty();
    std::size_t at = 0;
    while (at < text.size()) {
        auto [c, n] = CodePointAt(text, at);
        const char32_t before = at == 0 ? U' ' : CodePointBefore(text, at);
        // The rest of a Cyrillic word stands as it is.
        if (!afterNumber && IsCyrillic(c) && IsCyrillic(before)) {
            std::size_t end = at;
            while (end < text.size()) {
                const auto [next, m] = CodePointAt(text, end);
                if (!IsCyrillic(next)) break;
                end += m;
            }
            out += text.substr(at, end - at);
            at = end;
            continue;
        }
        // A unit after the number before it.
        if (afterNumber) {
            const std::size_t unitStart = skipBlanks(at);
            if (const UnitWords* unit = unitAt(unitStart)) {
                const auto [d, length] = ReadDigits(lastDigits);
                word(Declined(*unit, length == 0 ? After::Many : AfterOf(d), lastCase));
                at = unitStart + unit->sign.size();
                afterNumber = false;
                continue;
            }
        }
        // A number typed with its power as a letter («9.2e3», a pupil's
        // typing or what to type): said sign by sign, «девять точка два е три».
        if (c >= U'0' && c <= U'9' && !IsLetter(before)) {
            if (const std::size_t typed = TypedPowerAt(text, at); typed > 0) {
                word(SpelledTyping(text.substr(at, typed)));
                at += typed;
                continue;
            }
        }
        // A number.
        const bool signed_ = (c == kMinusSign || c == U'-') && !IsLetter(before) && !(before >= U'0' && before <= U'9');
        const bool special = c == U'∞' || text.substr(at).starts_with("NaN") || text.substr(at).starts_with("Inf");
        if ((c >= U'0' && c <= U'9' && !IsLetter(before)) || signed_ || (special && !IsLetter(before))) {
            const auto [d, length] = ReadDigits(text.substr(at));
            if (length > 0 && !(at + length < text.size() && IsLetter(CodePointAt(text, at + length).first))) {
                const std::size_t unitStart = skipBlanks(at + length);
                const UnitWords* unit = unitAt(unitStart);
                // After a preposition said just before it, in its case.
                lastCase = CaseAfter(out);
                const std::string words = NumberWords(d, unit && unit->feminine, lastCase);
                SayPreposition(out, words);
                word(words);
                lastDigits = std::string(text.substr(at, length));
                afterNumber = true;
                at += length;
                continue;
            }
        }
        afterNumber = afterNumber && (c == U' ' || IsGroupSeparator(c));
        // A unit named alone: «(в Дж)», «°С или К».
        if (!IsLetter(before)) {
            if (const UnitWords* unit = unitAt(at); unit && NamedAlone(*unit)) {
                const bool in = out.ends_with(" в ") || out == "в " || out.ends_with("(в ");
                if (in) {
                    out.resize(out.size() - std::string_view("в ").size());
                    word(UnitAsked(*unit));
                } else {
                    word(UnitNamed(*unit));
                }
                at += unit->sign.size();
                continue;
            }
        }
        // A symbol: a Latin or Greek letter, with its index and prime.
        if ((IsLatin(c) || IsGreek(c)) && !IsLetter(before)) {
            std::size_t end = at + n;
            std::string letter(text.substr(at, n));
            // «Δm»: the delta and its letter.
            if (c == U'Δ' && end < text.size()) {
                auto [next, m] = CodePointAt(text, end);
                if (IsLatin(next) || IsGreek(next)) {
                    letter += text.substr(end, m);
                    end += m;
                }
            }
            // A Latin word («NaN», «Inf», «KaTeX») is not a symbol.
            bool latinWord = false;
            if (end < text.size()) {
                auto [next, m] = CodePointAt(text, end);
                latinWord = IsLatin(next) && IsLatin(c);
            }
            if (!latinWord) {
                std::string index;
                while (end < text.size()) {
                    auto [next, m] = CodePointAt(text, end);
                    if (!IsSubscriptDigit(next)) break;
                    index += text.substr(end, m);
                    end += m;
                }
                if (index.empty()) {
                    // A Cyrillic index glued to the letter: «tпл», «Qист», «mт».
                    std::size_t i = end;
                    while (i < text.size() && IsCyrillic(CodePointAt(text, i).first)) i += CodePointAt(text, i).second;
                    index = std::string(text.substr(end, i - end));
                    end = i;
                    // Plain digits: a field's name «t1», «m2».
                    if (index.empty()) {
                        i = end;
                        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
                        if (i > end && (i == text.size() || !IsLetter(CodePointAt(text, i).first))) {
                            index = std::string(text.substr(end, i - end));
                            end = i;
                        }
                    }
                }
                bool prime = false;
                if (text.substr(end).starts_with("′")) {
                    prime = true;
                    end += std::string_view("′").size();
                }
                if (LetterName(std::string_view(letter).substr(0, CodePointAt(letter, 0).second))) {
                    word(Symbol(letter, index, prime));
                    at = end;
                    continue;
                }
            }
        }
        // The signs of a formula standing between words.
        const std::string_view sign = text.substr(at, n);
        if (sign == "≈" || sign == "=" || sign == "·" || sign == "+" || sign == "<" || sign == ">" || sign == "≤" ||
            sign == "≥" || (sign == "−" && before == U' ')) {
            word(Sign(sign));
            at += n;
            continue;
        }
        if (sign == "/" && !IsLetter(before)) {
            word(Sign(sign));
            at += n;
            continue;
        }
        if (sign == "|") {
            if (!inModulus) word(Sign(sign));
            inModulus = !inModulus;
            at += n;
            continue;
        }
        if (sign == "•") {
            at += n;
            continue;
        }
        if (IsGroupSeparator(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            at += n;
            continue;
        }
        out += sign;
        at += n;
    }
    return out;
}

}  // namespace kalorin::spoken
