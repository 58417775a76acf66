/*
 * Turns a document of sections, lines and terms into plain text or HTML, and makes the numbers its
 * terms carry. A number keeps its value beside the value its digits show; RelationText compares
 * the two at writing time, so «=» or «≈» is not stored but follows from the terms after it. Plain
 * text is measured first and then written into one buffer, so the measuring and the writing
 * functions have to change together. HTML is appended term by term to a growing string, with text
 * escaped on the way.
 */
#include "core/notebook/solution_document.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/notebook/quoted_text.h"
#include "core/notebook/worked_solution.h"
#include "core/number/number_text.h"

namespace kalorin::doc {

// Goes byte by byte: no byte of a Cyrillic letter lies in '0' to '9', so «пл» passes through
// unbroken.
void AppendSubscript(std::string& out, std::string_view index) {
    static constexpr std::string_view kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    for (const char ch : index) {
        if (ch >= '0' && ch <= '9') {
            out += kDigits[ch - '0'];
        } else {
            out += ch;
        }
    }
}

// NaN never equals itself, so without the finite test it would read «≈».
bool Term::AsExact(double value, double shown) { return !std::isfinite(value) || shown == value; }

bool Number::Exact() const { return Term::AsExact(value, shown); }

namespace {

// The model's value: to 15 significant digits. A whole number below 10^15
// has no more: it is its own rounding.
double ModelValue(double value) {
    // 0,1 + 0,2 is 0,30000000000000004 as a double and becomes 0,3 here. Infinity and NaN fail the
    // first test and go to RoundToSignificant.
    return std::fabs(value) < 1e15 && std::trunc(value) == value ? value : RoundToSignificant(value, 15);
}

}  // namespace

// Value and shown are the same double, so a number made here never turns a relation into «≈».
Number Full(double value) {
    const double model = ModelValue(value);
    return {model, model, SchoolNumber(model)};
}

Number Shortest(double value) { return {value, value, SchoolNumber(value)}; }

// Rounded(0,2324, 3) keeps 0,2324 beside the shown 0,232 and reads «≈». For 0,1 + 0,2 the shown
// 0,3 differs from the double, but the value then becomes 0,3 as well, so it reads «=».
Number Rounded(double value, int significant) {
    const double shown = RoundToSignificant(value, significant);
    // The model's value to its 15 digits, where the digits shown differ at all.
    return {shown == value ? value : ModelValue(value), shown, SchoolNumber(shown)};
}

// 340 000 with power 5 is divided to 3,4 and gets "·10⁵"; rounding the quotient to 15 digits drops
// noise the division can leave. The value kept is the undivided one.
Number TableHeat(double value, int power) {
    static constexpr std::string_view kPowers[] = {"·10⁰", "·10¹", "·10²", "·10³", "·10⁴",
                                                   "·10⁵", "·10⁶", "·10⁷", "·10⁸", "·10⁹"};
    const std::string_view suffix = power >= 0 && power <= 9 ? kPowers[power] : "";
    return {value, value, SchoolNumberRounded(value / std::pow(10.0, power), 15) + std::string(suffix)};
}

Number FieldDigits(double value, double shown, std::string digits) { return {value, shown, std::move(digits)}; }

// Only a mark: the brackets are added when the number is written, and only if its digits start
// with a minus.
Number After(Number number) {
    number.bracketed = true;
    return number;
}

Number Result(Number number) {
    number.result = true;
    return number;
}

// An initializer list would copy the term; this way it is moved.
std::vector<Term> OneTerm(Term term) {
    std::vector<Term> terms;
    terms.reserve(1);
    terms.push_back(std::move(term));
    return terms;
}

Line WithoutResult(const Line& line) {
    Line out = line;
    // Goes back from the end, so in «Q = 2 · 4200 = 8400» the second relation is found and cut off
    // with all after it, while the first stays. A line without a Relation comes back whole; a
    // Prose term does not count as one.
    for (std::size_t i = line.terms.size(); i-- > 0;) {
        if (line.terms[i].kind == Term::Kind::Relation) {
            out.terms.resize(i);
            break;
        }
    }
    return out;
}

// The pointer leads into `document` and holds only while its sections stay in place.
const Section* SectionOf(const Document& document, SectionKind kind) {
    for (const Section& section : document.sections) {
        if (section.kind == kind) return &section;
    }
    return nullptr;
}

std::string SymbolText(const Symbol& symbol) {
    std::string out = symbol.letter;
    AppendSubscript(out, symbol.index);
    return out + (symbol.prime ? "′" : "");
}

std::string NumberText(const Number& number) {
    return number.bracketed && number.digits.starts_with(kMinusSign) ? "(" + number.digits + ")" : number.digits;
}

std::string_view RelationText(const Line& line, std::size_t at) {
    const std::vector<Term>& terms = line.terms;
    if (terms[at].kind == Term::Kind::Prose) {
        // In prose the first number decides, marked as a result or not.
        for (std::size_t i = at + 1; i < terms.size(); ++i) {
            if (terms[i].kind == Term::Kind::Number) return terms[i].Exact() ? " " : " ≈ ";
        }
        return " ";
    }
    // In «m = 10 / 3 ≈ 3,33» the first relation meets only 10 and 3, which are no results, and
    // stops at the second, so it reads «=». The second finds the result 3,33, whose value has more
    // digits, and reads «≈».
    for (std::size_t i = at + 1;
         i < terms.size() && terms[i].kind != Term::Kind::Relation && terms[i].kind != Term::Kind::Prose; ++i) {
        const Term& term = terms[i];
        if (term.kind == Term::Kind::Number && term.result && !term.Exact()) return " ≈ ";
    }
    return " = ";
}

}  // namespace kalorin::doc

namespace kalorin {

namespace {

using doc::Term;

// The plain text is written in two passes over the terms: the room a line
// can take at most, then its characters into that room, so that a document
// is one buffer sized once and every piece a short copy.

// A piece's bytes at `to`; short pieces (most are) by two overlapping word
// copies instead of a call.
char* Put(char* to, std::string_view piece) {
    // Returns the place after the piece, so that calls can be chained. No bound is checked: the
    // caller must have made the room.
    const char* from = piece.data();
    const std::size_t n = piece.size();
    // For 11 bytes, head takes bytes 0 to 7 and tail 3 to 10: the shared ones are written twice
    // alike, and nothing lands past the end.
    if (n >= 8 && n <= 16) {
        std::uint64_t head = 0, tail = 0;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t head = 0, tail = 0;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n < 4) {
        // Takes the empty piece too: no byte of it is read, so its pointer may be null.
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    } else {
        std::memcpy(to, from, n);
    }
    return to + n;
}

constexpr std::string_view kPrime = "′";
constexpr std::size_t kSubscriptDigit = 3;  // "₁" in UTF-8
// A term takes only one of these: " ≈ " is 1 + 3 + 1 = 5 bytes, the prime 3, the brackets 2, the
// blank 1. A longer addition in PutPlain needs a larger number here.
constexpr std::size_t kMostAround = 5;      // " ≈ ", "(" and ")", " " before a unit, "′"

// The most bytes a line's plain text takes.
std::size_t PlainRoom(const doc::Line& line) {
    std::size_t room = 0;
    for (const Term& term : line.terms) {
        // Each index byte is counted as a digit that grows to 3 bytes. Q₁ gets 1 + 3 + 5 = 9 bytes
        // of room and fills 4.
        room += term.Text().size() + kSubscriptDigit * term.Index().size() + kMostAround;
    }
    return room;
}

char* PutSubscript(char* to, std::string_view index) {
    static constexpr std::string_view kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    for (const char ch : index) {
        if (ch >= '0' && ch <= '9') {
            to = Put(to, kDigits[ch - '0']);
        } else {
            *to++ = ch;
        }
    }
    return to;
}

// Must write no more than PlainRoom counts for the same line; nothing here checks the end of the
// buffer.
char* PutPlain(char* to, const doc::Line& line) {
    for (std::size_t at = 0; at < line.terms.size(); ++at) {
        const Term& term = line.terms[at];
        switch (term.kind) {
            case Term::Kind::Symbol:
                to = PutSubscript(Put(to, term.Text()), term.Index());
                if (term.prime) to = Put(to, kPrime);
                break;
            case Term::Kind::Number:
                if (term.bracketed && term.Text().starts_with(doc::kMinusSign)) {
                    *to++ = '(';
                    to = Put(to, term.Text());
                    *to++ = ')';
                } else {
                    to = Put(to, term.Text());
                }
                break;
            case Term::Kind::Unit:
                *to++ = ' ';
                to = Put(to, term.Text());
                break;
            case Term::Kind::Relation:
            // The characters depend on the terms that follow, so the line and the place are passed
            // on, not the term.
            case Term::Kind::Prose: to = Put(to, doc::RelationText(line, at)); break;
            case Term::Kind::Heading:
            case Term::Kind::Operator:
            case Term::Kind::Words: to = Put(to, term.Text()); break;
        }
    }
    return to;
}

// The digit a sub- or superscript character stands for ('-' for the
// superscript minus), or 0 for any other character.
char ScriptDigit(char32_t cp, bool& superscript) {
    // Set first so that each superscript case can simply return; a character that is no script
    // digit leaves it false. Unicode keeps ¹, ² and ³ apart from the run ⁴ to ⁹, hence the single
    // cases.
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

// Written text in HTML: special characters escaped, sub- and superscript
// digits in <sub> and <sup>.
void AppendHtmlText(std::string& out, std::string_view text) {
    // The tag now open, or null. Script digits of one kind in a row share a tag: in "10⁻³ м" sup
    // opens at ⁻, stays open for ³ and closes at the blank.
    const char* open = nullptr;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Both shortcuts need `open` to be null: inside a tag even a plain letter has to reach the
        // code below that closes it.
        if (!open && lead < 0x80 && lead != '&' && lead != '<' && lead != '>' && lead != '"') {
            out += text[i++];  // plain ASCII: as it stands
            continue;
        }
        if (!open && (lead == 0xD0 || lead == 0xD1) && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            out.append(text.substr(i, 2));  // a Cyrillic letter: as it stands
            i += 2;
            continue;
        }
        const detail::Character ch = detail::DecodeCharacter(text, i);
        bool superscript = false;
        const char digit = ScriptDigit(ch.cp, superscript);
        const char* tag = digit == 0 ? nullptr : superscript ? "sup" : "sub";
        // Closing comes before opening, so in "²₁" sup ends before sub begins and the tags never
        // nest.
        if (open && open != tag) out.append("</").append(open).append(">"), open = nullptr;
        if (tag) {
            if (!open) out.append("<").append(tag).append(">"), open = tag;
            if (digit == '-') {
                out.append(doc::kMinusSign);
            } else {
                out += digit;
            }
        } else {
            switch (ch.cp) {
                case '&': out.append("&amp;"); break;
                case '<': out.append("&lt;"); break;
                case '>': out.append("&gt;"); break;
                case '"': out.append("&quot;"); break;
                default: out.append(ch.valid ? text.substr(i, ch.length) : std::string_view("\uFFFD"));
            }
        }
        i += ch.length;
    }
    // A text that ends in a script digit, such as "м²", leaves the loop with its tag still open.
    if (open) out.append("</").append(open).append(">");
}

namespace {

void AppendHtml(std::string& out, const doc::Line& line, std::size_t at) {
    const Term& term = line.terms[at];
    switch (term.kind) {
        case Term::Kind::Heading:
            out += "<b>";
            AppendHtmlText(out, term.Text());
            out += "</b>";
            return;
        case Term::Kind::Symbol:
            AppendHtmlText(out, term.Text());
            // The index goes in with ordinary digits, "1" and not "₁": a subscript character would
            // make AppendHtmlText open a second sub inside this one.
            if (!term.Index().empty()) {
                out += "<sub>";
                AppendHtmlText(out, term.Index());
                out += "</sub>";
            }
            if (term.prime) out += "′";
            return;
        case Term::Kind::Number:
            // The same rule as in PutPlain and NumberText; if one changes alone, the texts
            // disagree about brackets.
            if (term.bracketed && term.Text().starts_with(doc::kMinusSign)) {
                out += "(";
                AppendHtmlText(out, term.Text());
                out += ")";
            } else {
                AppendHtmlText(out, term.Text());
            }
            return;
        case Term::Kind::Unit:
            out += " ";
            AppendHtmlText(out, term.Text());
            return;
        case Term::Kind::Relation:
        // Needs no escaping: RelationText gives only " = ", " ≈ " or a blank.
        case Term::Kind::Prose: out += doc::RelationText(line, at); return;
        case Term::Kind::Operator:
        case Term::Kind::Words: AppendHtmlText(out, term.Text()); return;
    }
}

// The writer gets the line and a place in it, not a term, because a relation looks ahead along the
// line.
template <typename Append>
void RenderLine(std::string& out, const doc::Line& line, Append append) {
    for (std::size_t i = 0; i < line.terms.size(); ++i) append(out, line, i);
}

template <typename Append>
std::string RenderDocument(const SolutionDocument& document, Append append, std::string_view lineEnd) {
    std::string out;
    out.reserve(1024);
    for (const doc::Section& section : document.sections) {
        // The line before has already ended, so one more line end makes the empty line.
        if (section.blankBefore) out += lineEnd;
        for (const doc::Line& line : section.lines) {
            if (line.kind == doc::LineKind::Remark) out += "• ";
            RenderLine(out, line, append);
            out += lineEnd;
        }
    }
    return out;
}

}  // namespace

// The renderer as an object of its own type, so that its render inlines its
// writer instead of calling it through a pointer.
constexpr auto kHtml = [](std::string& out, const doc::Line& line, std::size_t at) { AppendHtml(out, line, at); };

// The string is sized to the upper bound, filled, then cut to what was written. A remark's bullet
// and the line end are left to PlainText.
std::string PlainLine(const doc::Line& line) {
    std::string out(PlainRoom(line), '\0');
    out.resize(static_cast<std::size_t>(PutPlain(out.data(), line) - out.data()));
    return out;
}

std::string HtmlLine(const doc::Line& line) {
    std::string out;
    RenderLine(out, line, kHtml);
    return out;
}

std::string PlainText(const SolutionDocument& document) {
    constexpr std::string_view kBullet = "• ";
    std::size_t room = 0;
    for (const doc::Section& section : document.sections) {
        room += section.blankBefore;
        // Room for the bullet is counted for every line, remark or not; the last 1 is for the
        // '\n'.
        for (const doc::Line& line : section.lines) room += kBullet.size() + PlainRoom(line) + 1;
    }
    std::string out(room, '\0');
    char* to = out.data();
    // The same walk as the count above: a byte written here but not counted there would run past
    // the buffer.
    for (const doc::Section& section : document.sections) {
        if (section.blankBefore) *to++ = '\n';
        for (const doc::Line& line : section.lines) {
            if (line.kind == doc::LineKind::Remark) to = Put(to, kBullet);
            to = PutPlain(to, line);
            *to++ = '\n';
        }
    }
    // Without this cut the unused room would stay in the text as zero bytes.
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::string SolutionHtml(const SolutionDocument& document) { return RenderDocument(document, kHtml, "<br>\n"); }

// The step is written as stored: WithoutResult is not applied here, so the result has to be gone
// from it already.
std::string RightStepText(const SolutionDocument& document) {
    return document.rightStep ? PlainLine(*document.rightStep) : "";
}

std::size_t RemarkCount(const SolutionDocument& document) {
    std::size_t count = 0;
    for (const doc::Section& section : document.sections) {
        // Only Remark lines count, so a heading inside the section adds nothing; several such
        // sections are summed.
        if (section.kind != doc::SectionKind::Remarks) continue;
        for (const doc::Line& line : section.lines) count += line.kind == doc::LineKind::Remark;
    }
    return count;
}

}  // namespace kalorin
