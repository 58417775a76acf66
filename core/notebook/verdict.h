// A verdict of the answer check as a small document of its own: its
// sentences are terms of the solution document's kinds (words, symbols with
// their indices, numbers with their digits, units, signs), and the right
// step it quotes is the solution's deciding line itself. Plain text, rich
// text and the words a screen reader is handed are each rendered from these
// terms; none reads another's output.
//
// The check's own words hold no notation: every symbol, number and unit of
// a verdict is a term of its own, so that the spoken form names it («тэ
// два», «2 килограмма») and the rich text sets its index lower
// (c<sub>воды</sub>). Text the verdict quotes as it was typed (the pupil's
// answer, a field's text) or a sentence another part of the program wrote
// whole is kept apart as written, and said as prose.
//
// The water case's wrong answer 840 000:
//   [Words «Неверно: похоже, вместо изменения температуры »] [Symbol t₂] [Sign " − "]
//   [Symbol t₁] [Words « взята одна »] [Symbol t₂] [Words «. Верный шаг: »]
//   [Step: the line «Q = 2 · 4200 · (100 − 20)»] [Words «.»]
//   PlainVerdict  -> "Неверно: похоже, вместо изменения температуры t₂ − t₁ взята одна t₂. "
//                    "Верный шаг: Q = 2 · 4200 · (100 − 20)."
//   VerdictHtml   -> "… t<sub>2</sub> − t<sub>1</sub> взята одна t<sub>2</sub>. Верный шаг: Q = …"
//   SpokenVerdict -> "… тэ два минус тэ один взята одна тэ два. Верный шаг: ку равно 2 умножить
//                    на 4200 умножить на скобка открывается 100 минус 20 скобка закрывается."
//   [Words «масса »] [Symbol m] [Sign " = "] [Number 0,5] [Unit кг]
//       -> "масса m = 0,5 кг", said "масса эм равно ноль целых пять десятых килограмма"
//   [Words «напишите ответ в»] [Unit Дж] [Words «,»] [Unit кДж] (a unit with no number before it)
//       -> "напишите ответ в Дж, кДж", said "напишите ответ в джоулях, килоджоулях"
//   [Words «в поле »] [Symbol m] [Words « записано «»] [AsWritten «200 г»] [Words «»»]
//       -> "в поле m записано «200 г»", said "в поле эм записано «200 граммов»"
//
// A term's text is fixed (a literal, or a table's text that lasts as long
// as the program) or its own: Words("…") of a literal and Unit, Sign and
// Symbol keep a view of their text, so that a verdict of constant words
// costs no copy of them.
//
// Nothing here raises.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/notebook/solution_document.h"
#include "core/physics/formula_solvers.h"

namespace kalorin {

namespace verdict {

enum class Kind {
    Words,      // the check's own words, as they stand
    AsWritten,  // text as the pupil or another part of the program wrote it
    Symbol,     // a letter and its index: t₂, cводы
    Number,     // digits in the school's notation: 26 801, −273,15, 6,72·10⁵
    Unit,       // written after one blank: " кг"
    Sign,       // written as it stands: " = ", " − ", "·(", ")"
    Step,       // the right step: the solution's line
};

struct Term {
    Kind kind = Kind::Words;
    std::string_view fixed = {};  // the text, where it lasts
    std::string owned = {};       // the text, where the term holds it
    std::string_view index = {};  // Symbol: digits or Cyrillic
    std::string_view Text() const { return owned.empty() ? fixed : std::string_view(owned); }
};

// A literal's words, kept as a view.
template <std::size_t N>
Term Words(const char (&words)[N]) {
    return {.kind = Kind::Words, .fixed = std::string_view(words, N - 1)};
}
Term Words(std::string words);
// Words of a table that lasts as long as the program, kept as a view: a
// substance's name in its cases.
Term TableWords(std::string_view words);
Term AsWritten(std::string text);
// A letter and its index, both lasting (literals, tables); a symbol written
// whole, held: "m₂", "mт", "θ".
Term Symbol(std::string_view letter, std::string_view index = {});
Term SymbolWritten(std::string symbol);
// A number in the school's notation (SchoolNumber): 26801 -> "26 801";
// rounded first to `significant` digits: (0.23200001, 3) -> "0,232"; or as
// digits given: "6,72·10⁵", "10⁷".
Term Number(double value);
Term Number(double value, int significant);
Term Digits(std::string digits);
Term Unit(std::string_view unit);  // lasting: "кг", "Дж/(кг·°С)"
Term Sign(std::string_view sign);  // lasting: " = ", "·("

// Terms in a row, as the check strings them together: Words(…) + Symbol(…) + …
using Terms = std::vector<Term>;
// Room for a verdict's terms: most have fewer, and a row of this many
// stays within the allocator's fast bins.
inline constexpr std::size_t kVerdictRoom = 14;

// A term alone, room made for a verdict's more.
inline Terms One(Term term) {
    Terms terms;
    terms.reserve(kVerdictRoom);
    terms.push_back(std::move(term));
    return terms;
}
inline Terms& operator+=(Terms& terms, Term term) {
    terms.push_back(std::move(term));
    return terms;
}
inline Terms& operator+=(Terms& terms, Terms&& more) {
    if (terms.empty()) return terms = std::move(more);
    terms.reserve(terms.size() + more.size());
    for (Term& term : more) terms.push_back(std::move(term));
    return terms;
}
inline Terms& operator+=(Terms& terms, const Terms& more) {
    terms.insert(terms.end(), more.begin(), more.end());
    return terms;
}
// A row grows in place: a + b + c moves no row, only its terms.
inline Terms&& operator+(Terms&& terms, Term term) { return std::move(terms += std::move(term)); }
inline Terms&& operator+(Terms&& terms, Terms&& more) { return std::move(terms += std::move(more)); }
inline Terms&& operator+(Terms&& terms, const Terms& more) { return std::move(terms += more); }
inline Terms operator+(const Terms& terms, Term term) {
    Terms out = terms;
    return std::move(out += std::move(term));
}
inline Terms operator+(Term term, Term next) {
    Terms terms = One(std::move(term));
    terms.push_back(std::move(next));
    return terms;
}
inline Terms operator+(Term term, Terms&& more) {
    Terms terms;
    terms.reserve(std::max(more.size() + 1, kVerdictRoom));
    terms.push_back(std::move(term));
    return std::move(terms += std::move(more));
}
inline Terms operator+(Term term, const Terms& more) {
    Terms terms;
    terms.reserve(std::max(more.size() + 1, kVerdictRoom));
    terms.push_back(std::move(term));
    return std::move(terms += more);
}
// A few terms of fixed texts that go together («t₂ − t₁»), put in a row as
// they are, with no row of their own made.
template <std::size_t N>
using Group = std::array<Term, N>;
template <std::size_t N>
Terms& operator+=(Terms& terms, const Group<N>& group) {
    terms.insert(terms.end(), group.begin(), group.end());
    return terms;
}
template <std::size_t N>
Terms&& operator+(Terms&& terms, const Group<N>& group) {
    return std::move(terms += group);
}
template <std::size_t N>
Terms operator+(Term term, const Group<N>& group) {
    return One(std::move(term)) + group;
}

// The notebook's terms of a wording as a verdict's: «при 0 °С лёд плавится».
// `lasting`: the terms last as long as the program (a formula's line), and
// their texts are kept as views.
Terms From(const doc::Terms& terms, bool lasting = false);

// A quantity's symbol and unit: Quantity::t1 -> t₁, Quantity::c -> "Дж/(кг·°С)".
Term Symbol(Quantity quantity);
Term Unit(Quantity quantity);

// Short names for the check's sentences: W(«words»), S(Quantity::t1),
// U(Quantity::m), N(26801).
namespace shorthand {
template <std::size_t N>
Term W(const char (&words)[N]) {
    return Words(words);
}
inline Term W(std::string&& words) { return Words(std::move(words)); }
inline Term S(Quantity quantity) { return Symbol(quantity); }
inline Term U(Quantity quantity) { return Unit(quantity); }
inline Term N(double value) { return Number(value); }
}  // namespace shorthand

}  // namespace verdict

// Words of the check that the notebook writes, with their notation as a
// verdict's terms, made once where the notebook writes them: «при 0 °С лёд
// плавится» is [Words «при »] [Number 0] [Unit °С] [Words « лёд плавится»].
// Plain words («лёд при этом тает») make one term.
struct Wording {
    verdict::Terms terms;
    Wording() = default;
    Wording(const char* words);  // NOLINT: plain words read as a wording
    Wording(const doc::Terms& wording) : terms(verdict::From(wording)) {}  // NOLINT: the notebook's terms
    bool Empty() const { return terms.empty(); }
    friend bool operator==(const Wording& wording, std::string_view plain);
};
// The wording's plain text: "при 0 °С лёд плавится".
std::string PlainWording(const Wording& wording);
std::ostream& operator<<(std::ostream& out, const Wording& wording);

// A line of the solution a verdict quotes as its right step, and the line's
// plain text, written once where the line is (PlainLine): each verdict that
// quotes it holds the same.
struct QuotedLine {
    doc::Line line;
    std::string plain;
};
std::shared_ptr<const QuotedLine> Quote(doc::Line line);

struct VerdictDocument {
    verdict::Terms terms = {};
    // The right step, at its Step term.
    std::shared_ptr<const QuotedLine> step = {};

    // Room for a verdict's terms made at once; or the terms given; or a
    // verdict of one term alone («Верно.»).
    VerdictDocument() { terms.reserve(verdict::kVerdictRoom); }
    explicit VerdictDocument(verdict::Terms&& given) : terms(std::move(given)) {}
    explicit VerdictDocument(verdict::Term alone) {
        terms.reserve(1);
        terms.push_back(std::move(alone));
    }

    VerdictDocument& operator+=(verdict::Term term);
    VerdictDocument& operator+=(verdict::Terms&& terms);
    VerdictDocument& operator+=(const Wording& wording);
    // Another verdict's terms, its step too.
    VerdictDocument& operator+=(const VerdictDocument& more);
    // The solution's right step: the line itself, held, not copied.
    void AddStep(std::shared_ptr<const QuotedLine> line);
    bool Empty() const { return terms.empty(); }
};

std::string PlainVerdict(const VerdictDocument& verdict);
// Rich text: indices in <sub>, powers in <sup>, & < > " escaped.
std::string VerdictHtml(const VerdictDocument& verdict);
// The words a screen reader is handed: each term said (spoken_words.h), the
// right step as the solution's line is said (spoken_render.h), text as
// written read as prose.
std::string SpokenVerdict(const VerdictDocument& verdict);

}  // namespace kalorin
