/*
 * Builds a verdict as a row of typed terms and renders that row as plain text, rich text or
 * speech. The factories decide whether a term views its text or holds it; the appending operators
 * then string terms, wordings and whole verdicts together. A Step term has no text of its own:
 * each renderer takes the line from the document's single step slot. The plain renderer measures
 * before it writes, so a change to how a kind is written there must be made in both passes. The
 * spoken one depends on term order, since what was already said sets a number's case.
 */
#include "core/notebook/verdict.h"

#include <cmath>
#include <cstring>
#include <ostream>

#include "core/notebook/spoken_render.h"
#include "core/notebook/spoken_words.h"
#include "core/notebook/worked_solution.h"

namespace kalorin {

namespace verdict {

Term Words(std::string words) { return {.kind = Kind::Words, .owned = std::move(words)}; }
Term TableWords(std::string_view words) { return {.kind = Kind::Words, .fixed = words}; }
Term AsWritten(std::string text) {
    // Empty text is held as a view of nothing, not read as fixed.
    return {.kind = Kind::AsWritten, .owned = std::move(text)};
}
Term Symbol(std::string_view letter, std::string_view index) {
    return {.kind = Kind::Symbol, .fixed = letter, .index = index};
}
Term SymbolWritten(std::string symbol) { return {.kind = Kind::Symbol, .owned = std::move(symbol)}; }
Term Number(double value) { return Digits(SchoolNumber(value)); }
// The shortcut starts at 15 digits because a whole number below 10^15 has at most 15, so rounding
// cannot change it. With 3 asked, 4256 must still go through the rounding. NaN and infinity fail
// the size test and go there too.
Term Number(double value, int significant) {
    // A whole number of fewer digits than asked is its own rounding: the
    // school's notation of it at once (-20, 4200).
    if (significant >= 15 && std::fabs(value) < 1e15 && value == std::trunc(value)) return Number(value);
    return Digits(SchoolNumberRounded(value, significant));
}
Term Digits(std::string digits) { return {.kind = Kind::Number, .owned = std::move(digits)}; }
Term Unit(std::string_view unit) { return {.kind = Kind::Unit, .fixed = unit}; }
Term Sign(std::string_view sign) { return {.kind = Kind::Sign, .fixed = sign}; }

// With `lasting` set, the result views the source's texts, so the source must outlive every
// verdict made from it. Numbers and primed symbols are composed here and held either way.
Terms From(const doc::Terms& terms, bool lasting) {
    Terms out;
    // Eight spare places let the sentence around the wording be added without moving the row.
    out.reserve(terms.size() + 8);
    const auto text = [lasting](Kind kind, std::string_view text) {
        return lasting ? Term{.kind = kind, .fixed = text} : Term{.kind = kind, .owned = std::string(text)};
    };
    for (const doc::Term& term : terms) {
        switch (term.kind) {
            case doc::Term::Kind::Symbol:
                // A prime has no place in a letter and index pair, so such a symbol is written out
                // whole and held.
                if (lasting && !term.prime) {
                    out.push_back(Symbol(term.Text(), term.Index()));
                } else {
                    out.push_back(SymbolWritten(SymbolText(term.AsSymbol())));
                }
                break;
            case doc::Term::Kind::Number: out.push_back(Digits(NumberText(term.AsNumber()))); break;
            case doc::Term::Kind::Unit: out.push_back(text(Kind::Unit, term.Text())); break;
            case doc::Term::Kind::Operator: out.push_back(text(Kind::Sign, term.Text())); break;
            // A wording's relation stands before data, never before a rounded result.
            case doc::Term::Kind::Relation: out.push_back(Sign(" = ")); break;
            case doc::Term::Kind::Prose: out.push_back(Sign(" ")); break;
            case doc::Term::Kind::Heading:
            case doc::Term::Kind::Words: out.push_back(text(Kind::Words, term.Text())); break;
        }
    }
    return out;
}

// The index is kept apart from its letter so that each renderer can set it in its own way: t1
// becomes "t₁" in plain text and "t<sub>1</sub>" in rich text.
Term Symbol(Quantity quantity) {
    switch (quantity) {
        case Quantity::Q: return Symbol("Q");
        case Quantity::m: return Symbol("m");
        case Quantity::t1: return Symbol("t", "1");
        case Quantity::t2: return Symbol("t", "2");
        case Quantity::c: return Symbol("c");
    }
    return Symbol("");
}

Term Unit(Quantity quantity) { return Unit(QuantityUnit(quantity)); }

}  // namespace verdict

namespace {

using verdict::Kind;

// Signs after which no blank is said, and before which none is.
bool EndsOpening(std::string_view said) { return said.ends_with("«") || said.ends_with("("); }
// The closing quote takes two bytes in UTF-8, so it is matched as a string, while the other signs
// are single bytes that never occur inside a longer character.
bool Closes(std::string_view said, std::size_t at) {
    const char c = said[at];
    return c == ',' || c == '.' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')' ||
           said.substr(at).starts_with("»");
}

// One blank between words: runs of blanks made one, none at either end,
// before a closing sign or after an opening one.
std::string Tidied(std::string_view said) {
    std::string out;
    out.reserve(said.size());
    // A blank is only remembered here and written when the next character proves to need it, which
    // is how trailing blanks vanish: " 2 килограмма  , «  вода " becomes "2 килограмма, «вода".
    bool blank = false;
    for (std::size_t i = 0; i < said.size(); ++i) {
        if (said[i] == ' ') {
            blank = true;
            continue;
        }
        if (blank && !out.empty() && !Closes(said, i) && !EndsOpening(out)) out += ' ';
        blank = false;
        out += said[i];
    }
    return out;
}

// A unit with no number before it, as a question's unit is said without
// its «в»: "Дж" -> "джоулях".
std::string UnitAlone(std::string_view unit) {
    std::string in = spoken::UnitIn(unit);
    // «в» alone is two bytes, so the erase leaves the blank after it; Tidied later folds that
    // blank into those around it.
    if (in.starts_with("в ")) in.erase(0, 2);
    return in;
}

}  // namespace

// Null and "" both give a wording without terms, so Empty() holds for them. The words are copied,
// as a bare pointer does not tell how long its text lasts.
Wording::Wording(const char* words) {
    if (words && *words) terms.push_back(verdict::Words(std::string(words)));
}

// Compares the rendered text, so two wordings split into different terms are equal to the same
// plain string.
bool operator==(const Wording& wording, std::string_view plain) { return PlainWording(wording) == plain; }

std::string PlainWording(const Wording& wording) {
    VerdictDocument alone;
    alone += wording;
    return PlainVerdict(alone);
}

std::ostream& operator<<(std::ostream& out, const Wording& wording) { return out << '"' << PlainWording(wording) << '"'; }

VerdictDocument& VerdictDocument::operator+=(verdict::Term term) {
    terms.push_back(std::move(term));
    return *this;
}

// An empty document takes over the given row with its storage; otherwise the terms are moved in
// one by one.
VerdictDocument& VerdictDocument::operator+=(verdict::Terms&& more) {
    terms += std::move(more);
    return *this;
}

VerdictDocument& VerdictDocument::operator+=(const Wording& wording) {
    terms += wording.terms;
    return *this;
}

// The step is replaced only when the added verdict brings one, so adding a verdict without a step
// keeps the one already held.
VerdictDocument& VerdictDocument::operator+=(const VerdictDocument& more) {
    terms += more.terms;
    if (more.step) step = more.step;
    return *this;
}

// The plain text has to be made first, because the line is moved away in the next statement.
// Verdicts then share the result through the pointer.
std::shared_ptr<const QuotedLine> Quote(doc::Line line) {
    std::string plain = PlainLine(line);
    return std::make_shared<const QuotedLine>(QuotedLine{std::move(line), std::move(plain)});
}

// The term only marks where the step stands in the sentence. With a null line it renders as
// nothing.
void VerdictDocument::AddStep(std::shared_ptr<const QuotedLine> line) {
    step = std::move(line);
    terms.push_back({.kind = Kind::Step});
}

// Indexed by the digit's value. PlainVerdict counts three bytes for each entry, so its count
// depends on these staying that long.
constexpr std::string_view kSubscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

// The count must equal what is written: too small and the copying runs past the string, too large
// and blanks are left at the end. For t₂ it is 1 byte for the letter and 1 + 2 for the index, 4 in
// all.
std::string PlainVerdict(const VerdictDocument& verdict) {
    // Each term's bytes counted first, then copied in: one string, made once.
    const auto indexSize = [](std::string_view index) {
        std::size_t size = index.size();
        for (const char ch : index) size += ch >= '0' && ch <= '9' ? 2 : 0;  // a subscript digit takes three bytes
        return size;
    };
    std::size_t size = 0;
    for (const verdict::Term& term : verdict.terms) {
        switch (term.kind) {
            case Kind::Unit: size += 1 + term.Text().size(); break;
            case Kind::Symbol: size += term.Text().size() + indexSize(term.index); break;
            case Kind::Step: size += verdict.step ? verdict.step->plain.size() : 0; break;
            default: size += term.Text().size(); break;
        }
    }
    std::string out(size, ' ');
    char* at = out.data();
    const auto put = [&at](std::string_view text) {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        at += text.size();
    };
    for (const verdict::Term& term : verdict.terms) {
        switch (term.kind) {
            case Kind::Unit:
                ++at;  // the blank before it, already there
                put(term.Text());
                break;
            case Kind::Symbol:
                put(term.Text());
                // Digits as subscript digits, letters as they stand, as a line writes a symbol's index.
                for (const char ch : term.index) {
                    if (ch >= '0' && ch <= '9') {
                        put(kSubscripts[ch - '0']);
                    } else {
                        *at++ = ch;
                    }
                }
                break;
            case Kind::Step:
                if (verdict.step) put(verdict.step->plain);
                break;
            case Kind::Words:
            case Kind::AsWritten:
            case Kind::Number:
            case Kind::Sign: put(term.Text()); break;
        }
    }
    return out;
}

// Tags are added only around a symbol's separate index; the other texts pass through
// AppendHtmlText, and the step is rendered from its line's terms, not from its stored plain text.
std::string VerdictHtml(const VerdictDocument& verdict) {
    std::string out;
    out.reserve(512);
    for (const verdict::Term& term : verdict.terms) {
        switch (term.kind) {
            case Kind::Unit:
                out += ' ';
                AppendHtmlText(out, term.Text());
                break;
            case Kind::Symbol:
                AppendHtmlText(out, term.Text());
                if (!term.index.empty()) {
                    out += "<sub>";
                    AppendHtmlText(out, term.index);
                    out += "</sub>";
                }
                break;
            case Kind::Step:
                if (verdict.step) out += HtmlLine(verdict.step->line);
                break;
            case Kind::Words:
            case Kind::AsWritten:
            case Kind::Number:
            case Kind::Sign: AppendHtmlText(out, term.Text()); break;
        }
    }
    return out;
}

// The string being built is also the context for what follows, so it keeps its surplus blanks
// until the single tidying at the end.
std::string SpokenVerdict(const VerdictDocument& verdict) {
    const verdict::Terms& terms = verdict.terms;
    std::string said;
    said.reserve(512);
    // Blanks on both sides keep neighbouring terms from running together, as in "тэ два минус".
    // The check's own words are appended without them, since they carry their own spacing.
    const auto say = [&said](std::string_view words) { said.append(" ").append(words).append(" "); };
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const verdict::Term& term = terms[i];
        switch (term.kind) {
            case Kind::Words: said += term.Text(); break;
            case Kind::AsWritten: said += spoken::Prose(term.Text()); break;
            case Kind::Symbol: say(spoken::Symbol(term.Text(), term.index)); break;
            case Kind::Number: {
                // In the case the word before it asks («при нуле», «от минус
                // двадцати»); a unit after its number is declined by it.
                const spoken::Case grammaticalCase = spoken::CaseAfter(said);
                // Looks one term ahead, because a number and its unit are declined together: 0,5
                // and "кг" give "ноль целых пять десятых килограмма". The unit is then skipped, so
                // the Unit case below sees only units with no number directly before them.
                const bool withUnit = i + 1 < terms.size() && terms[i + 1].kind == Kind::Unit;
                const std::string words = withUnit
                                              ? spoken::Quantity(term.Text(), terms[i + 1].Text(), grammaticalCase)
                                              : spoken::Number(term.Text(), grammaticalCase);
                if (withUnit) ++i;
                // Takes both the text so far and the words about to follow, so it must run before
                // those words are appended.
                spoken::SayPreposition(said, words);
                say(words);
                break;
            }
            case Kind::Unit: say(UnitAlone(term.Text())); break;
            case Kind::Sign: say(spoken::Sign(term.Text())); break;
            case Kind::Step:
                // The right step as the solution's own line is said.
                if (verdict.step) say(SpokenLine(verdict.step->line));
                break;
        }
    }
    return Tidied(said);
}

}  // namespace kalorin
