// A worked solution as one document: what the notebook writes, built from
// the solved model once, then rendered as plain text, HTML or speech. No
// renderer reads another's output; each walks the same sections, lines and
// terms.
//
// The document of the water case of the heat-quantity window (2 kg from 20 to
// 100 °С):
//
//   section Given:     line Heading   [Heading «Дано:»]
//                      line Given     [Symbol m] [Op " = "] [Number 2] [Unit кг]
//                      …
//                      line Sought    [Heading «Найти:»] [Words " "] [Symbol Q]
//   section Solution (a blank line before it):
//                      line Heading   [Heading «Решение:»]
//                      line Formula   [Symbol Q] [Op " = "] [Symbol m] [Op "·"] …
//                      line Equation  [Symbol Q] [Relation] [Number 2] [Op " · "] [Number 4200] …
//                                     [Relation] [Number 672 000, a result] [Unit Дж]    (decides)
//   section Answer (a blank line before it):
//                      line Answer    [Heading «Ответ:»] [Words " "] [Symbol Q] [Relation]
//                                     [Number 672 000, a result] [Unit Дж] [Words "."]
//
//   PlainText(document) -> "Дано:\nm = 2 кг\n…Найти: Q\n\nРешение:\nQ = m·c·(t₂ − t₁)\n"
//                          "Q = 2 · 4200 · (100 − 20) = 672 000 Дж\n\nОтвет: Q = 672 000 Дж.\n"
//   SolutionHtml(document) -> "<b>Дано:</b><br>\nm = 2 кг<br>\n…"  (t<sub>1</sub>, 10<sup>5</sup>)
//   RightStepText(document) -> "Q = 2 · 4200 · (100 − 20)": the deciding line
//                          without its result (from its last relation on)
//   AnswerSection(document) -> the section whose lines a screen reader says
//
// «=» or «≈». A relation reads «≈» when a result number after it, up to the
// next relation, shows other digits than its value; «=» otherwise. So an
// exact value is written in full with «=», a rounded one with «≈» and the
// digits shown: «Q′ ≈ 446 951 Дж» for 446 950,725 J shown to six digits,
// «m′ = … = 0,5 кг» for 0,5 kg, «Q = 21 000 + 340 000 = 361 000 Дж». A
// number's value is what the model computed, to its 15 significant digits
// (what lies beyond is the double's noise, not a rounding: 0,1 + 10 is 10,1
// exactly); a result field's digits are held against the double itself, as
// the field reads back (103 797,00000000001 J shown as 103 797 is «≈»). A
// value that is not finite has no digits to round and counts as exact.
// Numbers put in for the data (not results) never make a relation «≈»: a
// substitution is exact. In words («растает ≈ 0,232 кг льда») a prose
// relation reads « ≈ » when the number after it is rounded and a blank when
// it is exact; it ends the run of the relation before it.
//
// Layout. Sections follow each other; one with `blankBefore` has an empty
// line before it. Each line's terms are written in order, the line ends in
// "\n" (HTML: "<br>\n"); a Remark line starts with "• ". Headings are terms
// (bold in HTML), so a line may open with one («Дано из таблиц:», «Ответ:»)
// or be one alone («Решение:»). Words are written as they stand; in HTML
// their sub- and superscript digits are tagged, as a Number's are.
//
// Each body's stages (for the calculators, the one body; for the heat
// exchange, every body in the window's order) are in `bodies`, as the solved
// model gives them, so that a heating curve and a spoken walk through the
// stages need not read any text: the curve is drawn from the document alone
// (heating_curve.h), and a curve and its solution cannot disagree.
//
// Nothing here raises; every double, infinities and NaN included, has digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/physics/phase_stages.h"

namespace kalorin::doc {

// A letter with its index and prime: Q₁ {"Q", "1"}, tпл {"t", "пл"},
// cльда {"c", "льда"}, m′ {"m", "", prime}, Δm₂ {"Δm", "2"}, Qист {"Q", "ист"}.
// A digit index is written as subscript digits, a Cyrillic one as it stands.
struct Symbol {
    std::string letter;
    std::string index = {};
    bool prime = false;
    friend bool operator==(const Symbol&, const Symbol&) = default;
};

// A number of the solution: its exact value, the value its digits stand
// for, and those digits in the school's notation (the sign included:
// "672 000", "−10,5", "3,4·10⁵", "0,232").
struct Number {
    double value = 0;  // to the model's 15 significant digits; a field's: the double
    double shown = 0;
    std::string digits;
    bool bracketed = false;  // after an operator: a negative one in brackets, "(−10)"
    bool result = false;     // a value computed on this line, not data put in
    // The digits hold the value; a value that is not finite is exact.
    bool Exact() const;
};

// How a number is shown.
Number Full(double value);                      // the model's 15 significant digits: 21 000, 10,1
Number Shortest(double value);                  // every digit the double has: 0,3333333333333333
Number Rounded(double value, int significant);  // 3 digits: 0,232; 6 digits: 446 951
Number TableHeat(double value, int power);      // the table's notation: 3,4·10⁵, 2,7·10⁷ (power 0 to 9)
Number FieldDigits(double value, double shown, std::string digits);  // a result field's own digits
// The same number after an operator (a negative one bracketed), or as a
// result of its line.
Number After(Number number);
Number Result(Number number);

// The characters a term is made of, as a term's maker takes them: a view of
// text that lasts as long as the program (a literal, a table's name, a
// unit's symbol), nothing copied; or a std::string of run-time text (a
// number's digits, words put together), which the term copies. A view of
// text of unknown life is not taken: say Lasting, or make it a std::string.
// Only a parameter: a Chars of a std::string lives as long as that string.
//   Chars("кг")                       -> a view of the literal
//   Chars(" (" + name + ")")          -> the term copies the words
//   Chars::Lasting(QuantityUnit(q))   -> a view of the table's text
//   Chars(someStringView)             -> does not compile
class Chars {
public:
    Chars() = default;
    template <std::size_t N>
    Chars(const char (&literal)[N]) : view_(literal, N - 1) {}
    Chars(const std::string& run) : view_(run), copy_(true) {}
    static Chars Lasting(std::string_view text) {
        Chars chars;
        chars.view_ = text;
        return chars;
    }
    std::string_view View() const { return view_; }
    bool Copied() const { return copy_; }

private:
    std::string_view view_ = {};
    bool copy_ = false;
};

// One term of a line. Its parts by kind: a heading, unit, operator or words
// in Text() as written; a symbol's letter in Text(), its Index() and prime; a
// number's digits in Text(), its value, the value shown and its marks.
// Fixed words are views; run-time characters are the term's own, inside it
// up to kInside bytes (every number's digits), on the heap beyond. So a line
// of thirty terms is cheap to build, move and drop. AsSymbol and AsNumber
// give the parts whole.
struct Term {
    enum class Kind : std::uint8_t {
        Heading,   // «Дано:», «Ответ с учётом плавления:»: bold in HTML
        Symbol,
        Number,
        Unit,      // written after one blank: " кг", " Дж/(кг·°С)"
        Operator,  // written as it stands: " · ", " + ", " − ", " / ", "(", ")", "·"
        Relation,  // " = " or " ≈ ", from the result numbers after it
        Prose,     // " ≈ " or " ", from the number after it, in words
        Words,     // written as it stands
    };
    Kind kind = Kind::Words;
    bool prime = false;      // Symbol
    bool bracketed = false;  // Number: after an operator, a negative one in brackets
    bool result = false;     // Number: a value computed on this line
    double value = 0;        // Number
    double shown = 0;        // Number

    Term() = default;
    Term(Kind kind, Chars text, Chars index = {})
        : kind(kind),
          text_(text.Copied() ? nullptr : text.View().data()),
          index_(index.Copied() ? nullptr : index.View().data()),
          textSize_(static_cast<std::uint32_t>(text.View().size())),
          indexSize_(static_cast<std::uint32_t>(index.View().size())) {
        const std::size_t owned = (text.Copied() ? textSize_ : 0) + (index.Copied() ? indexSize_ : 0);
        if (!text.Copied() && !index.Copied()) return;
        char* to = Room(owned);
        if (text.Copied()) to = std::copy(text.View().begin(), text.View().end(), to);
        if (index.Copied()) std::copy(index.View().begin(), index.View().end(), to);
    }
    Term(const Term& other)
        : kind(other.kind),
          prime(other.prime),
          bracketed(other.bracketed),
          result(other.result),
          value(other.value),
          shown(other.shown),
          text_(other.text_),
          index_(other.index_),
          textSize_(other.textSize_),
          indexSize_(other.indexSize_) {
        if (const std::size_t owned = OwnedSize(); owned > 0) std::memcpy(Room(owned), other.Own(), owned);
    }
    // A term moved from is only assigned to or dropped.
    Term(Term&&) noexcept = default;
    Term& operator=(Term&&) noexcept = default;
    Term& operator=(const Term& other) {
        if (this == &other) return *this;
        kind = other.kind, prime = other.prime, bracketed = other.bracketed, result = other.result;
        value = other.value, shown = other.shown;
        text_ = other.text_, index_ = other.index_, textSize_ = other.textSize_, indexSize_ = other.indexSize_;
        heap_.reset();
        const std::size_t owned = OwnedSize();
        if (owned > 0) std::memcpy(Room(owned), other.Own(), owned);
        return *this;
    }
    ~Term() = default;

    // Heading, Unit, Operator, Words: as written; a Symbol's letter; a Number's digits.
    std::string_view Text() const { return {text_ ? text_ : Own(), textSize_}; }
    // A Symbol's index: "1", "пл", "льда"; empty for the rest.
    std::string_view Index() const { return {index_ ? index_ : Own() + (text_ ? 0 : textSize_), indexSize_}; }

    Symbol AsSymbol() const { return {std::string(Text()), std::string(Index()), prime}; }
    Number AsNumber() const { return {value, shown, std::string(Text()), bracketed, result}; }
    bool Exact() const { return AsExact(value, shown); }
    static bool AsExact(double value, double shown);

private:
    static constexpr std::size_t kInside = 24;
    // The bytes the term owns: its text's (where text_ is null), then its
    // index's (where index_ is null); on the heap (heap_ set) beyond kInside.
    std::size_t OwnedSize() const { return (text_ ? 0 : textSize_) + (index_ ? 0 : indexSize_); }
    const char* Own() const { return heap_ ? heap_.get() : inside_; }
    char* Room(std::size_t owned) {
        if (owned <= kInside) return inside_;
        heap_ = std::make_unique_for_overwrite<char[]>(owned);
        return heap_.get();
    }

    // Views of lasting text, or null where the term owns the characters.
    const char* text_ = "";
    const char* index_ = "";
    std::uint32_t textSize_ = 0;
    std::uint32_t indexSize_ = 0;
    char inside_[kInside] = {};
    std::unique_ptr<char[]> heap_ = {};
};

inline Term Head(Chars text) { return Term(Term::Kind::Heading, text); }
inline Term Sym(Chars letter, Chars index = {}, bool prime = false) {
    Term term(Term::Kind::Symbol, letter, index);
    term.prime = prime;
    return term;
}
inline Term Num(const Number& number) {
    Term term(Term::Kind::Number, number.digits);
    term.bracketed = number.bracketed;
    term.result = number.result;
    term.value = number.value;
    term.shown = number.shown;
    return term;
}
inline Term Unit(Chars unit) { return Term(Term::Kind::Unit, unit); }
inline Term Op(Chars text) { return Term(Term::Kind::Operator, text); }
inline Term Rel() { return Term(Term::Kind::Relation, {}); }
inline Term ProseRel() { return Term(Term::Kind::Prose, {}); }
inline Term Text(Chars words) { return Term(Term::Kind::Words, words); }
// A line of one term, moved in: [Head «Решение:»], [Words «• …»].
std::vector<Term> OneTerm(Term term);

// Terms in a row, as a writer strings them together: terms + Op(" + ") + Num(…).
using Terms = std::vector<Term>;
inline Terms& operator+=(Terms& terms, const Terms& more) {
    terms.insert(terms.end(), more.begin(), more.end());
    return terms;
}
inline Terms& operator+=(Terms& terms, Terms&& more) {
    if (terms.empty() && more.capacity() >= terms.capacity()) return terms = std::move(more);
    if (terms.capacity() < terms.size() + more.size()) terms.reserve(2 * (terms.size() + more.size()));
    for (Term& term : more) terms.push_back(std::move(term));
    return terms;
}
inline Terms& operator+=(Terms& terms, Term term) {
    terms.push_back(std::move(term));
    return terms;
}
inline Terms operator+(Terms terms, const Terms& more) {
    terms += more;
    return terms;
}
inline Terms operator+(Terms terms, Terms&& more) {
    terms += std::move(more);
    return terms;
}
inline Terms operator+(Terms terms, Term term) {
    terms.push_back(std::move(term));
    return terms;
}
inline Terms operator+(Term term, Terms&& more) {
    Terms terms;
    terms.reserve(more.size() + 8);
    terms.push_back(std::move(term));
    return terms += std::move(more);
}
inline Terms operator+(Term term, const Terms& more) {
    Terms terms;
    terms.reserve(more.size() + 8);
    terms.push_back(std::move(term));
    return terms += more;
}
inline Terms operator+(Term term, Term next) {
    Terms terms;
    terms.reserve(8);
    terms.push_back(std::move(term));
    terms.push_back(std::move(next));
    return terms;
}

enum class LineKind {
    Heading,     // a heading alone: «Решение:», «Замечания:», «С учётом плавления:»
    Given,       // «m = 2 кг», «вода: m₁ = 0,2 кг, t₁ = 100 °С»
    FromTables,  // «Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; …»
    Sought,      // «Найти: Q»
    Formula,     // the letters alone: «Q = m·c·(t₂ − t₁)», the balance
    Stage,       // one stage's heat, or one body's heat over its stages
    Equation,    // an equation solved with its numbers: the substitution, a sum, θ found
    Check,       // a line of «Проверка»
    Answer,      // «Ответ: …», and the lines that go with it
    Remark,      // one remark, «• » before it
    Words,       // reasoning in words
};

struct Line {
    LineKind kind = LineKind::Words;
    std::vector<Term> terms = {};
    // This line's numbers lead to the answer: the answer check's right step
    // is the line without its result.
    bool decides = false;
};

enum class SectionKind {
    Given,      // «Дано», «Дано из таблиц», «Найти»
    Solution,   // «Решение»
    Check,      // «Проверка»
    Answer,     // «Ответ» and what the answer line brings (the nearest row of the table)
    Remarks,    // «Замечания»
    Staged,     // the solution with the changes of state: «С учётом плавления: …»
};

struct Section {
    SectionKind kind;
    std::vector<Line> lines = {};
    bool blankBefore = false;
};

// One body's stages as the model solved them, with what its heating curve
// needs besides: where it starts and, past a missing c, where it goes, its
// direction, and its legend.
//   ice, 1 kg, −10 → 10 °С (the heat-quantity window):
//     {number 1, row kIce, mass 1, stages [heating −10 → 0, melting at 0,
//      heating 0 → 10], start −10, end 10, heating}
//   iron, 1 kg, 20 → 1600 °С: stages [heating 20 → 1539, melting at 1539],
//      missing {c of liquid iron, at 1539}, start 20, end 1600
//   the exchange's body 1, ice melting in part: legend «тело 1: лёд», start
//      from its first stage, partial {melting, 3,45 kg}
struct BodyStages {
    int number = 1;   // the body's number in the window (1 in a calculator)
    int row = -1;     // its row of Substances; -1: a body of no row («тело», its c sought)
    double mass = 0;  // kg
    std::vector<Stage> stages = {};             // kind, state, from, to, heat, mass, table value
    std::optional<MissingValue> missing = {};   // a value the tables lack, and where the stages stop
    std::optional<PartialChange> partial = {};  // a change stopped part way: its mass changed
    std::string legend = {};                    // «тело 1: вода»; empty in a calculator
    std::optional<double> start = {};           // °С; none: the start lies past a missing value
    std::optional<double> end = {};             // °С the process goes on to past a missing c, when known
    bool heating = true;                        // the process's direction
    bool partialAtStart = false;  // the change was under way at the start (the
                                  // initial-temperature window), not stopped at the end
};

// A heater's power and efficiency, where they give the time of the heating.
struct Heater {
    double power = 0;  // W
    double efficiency = 1;
};

struct Document {
    std::vector<Section> sections = {};
    // The answer check's right step: the deciding line without its result,
    // or a step the text words in a sentence (a change stopped part way).
    std::optional<Line> rightStep = {};
    std::vector<BodyStages> bodies = {};
    // Why these data draw no heating curve («Масса тела получилась нулевой
    // или отрицательной: такого тела нет, и графика нет.»); empty where they
    // draw one.
    std::string noCurve = {};
    // One body heated by a heater: the curve runs against time.
    std::optional<Heater> heater = {};
};

// The line without its result: its terms before its last relation.
//   [Q][=][2][·][4200][=][672 000][Дж] -> [Q][=][2][·][4200]
Line WithoutResult(const Line& line);

// The minus of the school's notation, and an index as a symbol writes it:
// digits as subscript digits ("12" -> "₁₂"), letters as they stand.
inline constexpr std::string_view kMinusSign = "\u2212";
void AppendSubscript(std::string& out, std::string_view index);

// What a renderer writes for a symbol, a number and the relation at term
// `at` of a line, in the plain notation: "Q₁", "cльда", "(−10)", " ≈ ".
std::string SymbolText(const Symbol& symbol);
std::string NumberText(const Number& number);
std::string_view RelationText(const Line& line, std::size_t at);

// The first section of a kind, or none.
const Section* SectionOf(const Document& document, SectionKind kind);

}  // namespace kalorin::doc

namespace kalorin {

using SolutionDocument = doc::Document;

// The renderers, each from the structure.
//   PlainText: lines ending in "\n", digits grouped by U+00A0, "−" for minus.
//   SolutionHtml: headings in <b>, subscripts and superscripts as <sub> and <sup>,
//   & < > " escaped, each line ending in "<br>\n".
std::string PlainText(const SolutionDocument& document);
std::string PlainLine(const doc::Line& line);
std::string SolutionHtml(const SolutionDocument& document);
std::string HtmlLine(const doc::Line& line);
// Written text in HTML, as a line's words are: & < > " escaped, sub- and
// superscript digits in <sub> and <sup>: "t₂ & m" -> "t<sub>2</sub> &amp; m".
void AppendHtmlText(std::string& out, std::string_view text);

// The right step, plain: "" when the document has none.
std::string RightStepText(const SolutionDocument& document);

// The number of remarks (lines of the section «Замечания»).
std::size_t RemarkCount(const SolutionDocument& document);

}  // namespace kalorin
