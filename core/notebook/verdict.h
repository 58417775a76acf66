// A verdict of the answer check as a small document of its own: its
// sentences are the solution document's terms (words, symbols with their
// indices, numbers with their digits, units, signs), and the right step it
// quotes is the solution's deciding line itself, its terms put in whole.
// Plain text, rich text and the words a screen reader is handed are each
// rendered from these terms; none reads another's output.
//
// The check's own words hold no notation: every symbol, number and unit in
// a verdict is a term of its own, so that the spoken form names it («тэ
// два», «2 килограмма») and the rich text sets its index lower
// (c<sub>воды</sub>). Text the verdict quotes as it was typed (the pupil's
// answer, a field's text) or a sentence another part of the program wrote
// whole is kept apart as written, and said as prose.
//
// The water case's wrong answer 840 000:
//   terms     [Words «Неверно: похоже, вместо изменения температуры »]
//             [Symbol t₂] [Op " − "] [Symbol t₁] [Words « взята одна »] [Symbol t₂]
//             [Words «. Верный шаг: »] <step: [Symbol Q] [Rel] [2] [Op " · "] …> [Words «.»]
//   PlainVerdict  -> "Неверно: похоже, вместо изменения температуры t₂ − t₁ взята одна t₂. "
//                    "Верный шаг: Q = 2 · 4200 · (100 − 20)."
//   VerdictHtml   -> "… t<sub>2</sub> − t<sub>1</sub> взята одна t<sub>2</sub>. Верный шаг: Q = …"
//   SpokenVerdict -> "… тэ два минус тэ один взята одна тэ два. Верный шаг: ку равно 2 умножить
//                    на 4200 умножить на скобка открывается 100 минус 20 скобка закрывается."
//   [Words «масса »] [Symbol m] [Op " = "] [Number 0,5] [Unit кг]
//       -> "масса m = 0,5 кг", "масса m = 0,5 кг", "масса эм равно ноль целых пять десятых килограмма"
//   [Words «напишите ответ в»] [Unit Дж] [Words «,»] [Unit кДж] (a unit with no number before it)
//       -> "напишите ответ в Дж, кДж", said "напишите ответ в джоулях, килоджоулях"
//
// Nothing here raises.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/notebook/solution_document.h"

namespace kalorin {

// Words of the check with their notation as terms: «при 0 °С лёд плавится»
// is [Words «при »] [Number 0] [Unit °С] [Words « лёд плавится»]. Plain
// words («лёд при этом тает») make one term.
struct Wording {
    doc::Terms terms;
    Wording() = default;
    Wording(const char* words);  // NOLINT: plain words read as a wording
    Wording(doc::Terms wording) : terms(std::move(wording)) {}
    bool Empty() const { return terms.empty(); }
    friend bool operator==(const Wording& wording, std::string_view plain);
};
// The wording's plain text: "при 0 °С лёд плавится".
std::string PlainWording(const Wording& wording);
std::ostream& operator<<(std::ostream& out, const Wording& wording);

struct VerdictDocument {
    // Every term in order, the right step's among them.
    doc::Line line = {.kind = doc::LineKind::Words};
    // The right step's terms: [stepFrom, stepTo); none when equal.
    std::size_t stepFrom = 0;
    std::size_t stepTo = 0;
    // The terms that are text as it was written (Words said as prose).
    std::vector<std::size_t> asWritten = {};

    VerdictDocument& operator+=(doc::Term term);
    VerdictDocument& operator+=(const doc::Terms& terms);
    VerdictDocument& operator+=(const Wording& wording) { return *this += wording.terms; }
    // The solution's right step, its terms put in whole.
    void AddStep(const doc::Line& step);
    // Text as the pupil or another part of the program wrote it.
    void AddAsWritten(std::string_view text);
    // Another verdict's terms, what is written in them kept as written.
    VerdictDocument& operator+=(const VerdictDocument& more);
    bool Empty() const { return line.terms.empty(); }
};

// A number of the check's words in the school's notation: (26801) -> "26 801",
// (−273.15) -> "−273,15"; rounded first to `significant` digits: (0.23200001, 3) -> "0,232".
doc::Term VerdictNumber(double value);
doc::Term VerdictNumber(double value, int significant);

std::string PlainVerdict(const VerdictDocument& verdict);
// Rich text: indices in <sub>, powers in <sup>, & < > " escaped.
std::string VerdictHtml(const VerdictDocument& verdict);
// The words a screen reader is handed: each term said (spoken_words.h), the
// right step as the solution's line is said (spoken_render.h).
std::string SpokenVerdict(const VerdictDocument& verdict);

}  // namespace kalorin
