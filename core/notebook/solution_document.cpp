#include "core/notebook/solution_document.h"

#include <cmath>

#include "core/notebook/quoted_text.h"
#include "core/notebook/worked_solution.h"
#include "core/number/number_text.h"

namespace kalorin::doc {

namespace {

constexpr std::string_view kMinus = "\u2212";

std::string SubscriptDigits(std::string_view index) {
    static constexpr std::string_view kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    for (const char ch : index) {
        if (ch >= '0' && ch <= '9') {
            out += kDigits[ch - '0'];
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

bool Number::Exact() const { return !std::isfinite(value) || shown == value; }

Number Full(double value) {
    const double model = RoundToSignificant(value, 15);
    return {model, model, SchoolNumberRounded(value, 15)};
}

Number Shortest(double value) { return {value, value, SchoolNumber(value)}; }

Number Rounded(double value, int significant) {
    return {RoundToSignificant(value, 15), RoundToSignificant(value, significant), SchoolNumberRounded(value, significant)};
}

Number TableHeat(double value, int power) {
    static constexpr std::string_view kPowers[] = {"·10⁰", "·10¹", "·10²", "·10³", "·10⁴",
                                                   "·10⁵", "·10⁶", "·10⁷", "·10⁸", "·10⁹"};
    const std::string_view suffix = power >= 0 && power <= 9 ? kPowers[power] : "";
    return {value, value, SchoolNumberRounded(value / std::pow(10.0, power), 15) + std::string(suffix)};
}

Number FieldDigits(double value, double shown, std::string digits) { return {value, shown, std::move(digits)}; }

Number After(Number number) {
    number.bracketed = true;
    return number;
}

Number Result(Number number) {
    number.result = true;
    return number;
}

Term Head(std::string_view text) { return {.kind = Term::Kind::Heading, .text = std::string(text)}; }
Term Sym(std::string_view letter, std::string_view index, bool prime) {
    return {.kind = Term::Kind::Symbol, .symbol = {std::string(letter), std::string(index), prime}};
}
Term Num(Number number) { return {.kind = Term::Kind::Number, .number = std::move(number)}; }
Term Unit(std::string_view unit) { return {.kind = Term::Kind::Unit, .text = std::string(unit)}; }
Term Op(std::string_view text) { return {.kind = Term::Kind::Operator, .text = std::string(text)}; }
Term Rel() { return {.kind = Term::Kind::Relation}; }
Term ProseRel() { return {.kind = Term::Kind::Prose}; }
Term Text(std::string_view words) { return {.kind = Term::Kind::Words, .text = std::string(words)}; }

Line WithoutResult(const Line& line) {
    Line out = line;
    for (std::size_t i = line.terms.size(); i-- > 0;) {
        if (line.terms[i].kind == Term::Kind::Relation) {
            out.terms.resize(i);
            break;
        }
    }
    return out;
}

const Section* SectionOf(const Document& document, SectionKind kind) {
    for (const Section& section : document.sections) {
        if (section.kind == kind) return &section;
    }
    return nullptr;
}

std::string SymbolText(const Symbol& symbol) {
    return symbol.letter + SubscriptDigits(symbol.index) + (symbol.prime ? "′" : "");
}

std::string NumberText(const Number& number) {
    return number.bracketed && number.digits.starts_with(kMinus) ? "(" + number.digits + ")" : number.digits;
}

std::string_view RelationText(const Line& line, std::size_t at) {
    const std::vector<Term>& terms = line.terms;
    if (terms[at].kind == Term::Kind::Prose) {
        for (std::size_t i = at + 1; i < terms.size(); ++i) {
            if (terms[i].kind == Term::Kind::Number) return terms[i].number.Exact() ? " " : " ≈ ";
        }
        return " ";
    }
    for (std::size_t i = at + 1;
         i < terms.size() && terms[i].kind != Term::Kind::Relation && terms[i].kind != Term::Kind::Prose; ++i) {
        const Term& term = terms[i];
        if (term.kind == Term::Kind::Number && term.number.result && !term.number.Exact()) return " ≈ ";
    }
    return " = ";
}

}  // namespace kalorin::doc

namespace kalorin {

namespace {

using doc::Term;

// A line's terms, each through `write`; the relations decided on the line.
template <typename Write>
std::string Render(const doc::Line& line, Write write) {
    std::string out;
    for (std::size_t i = 0; i < line.terms.size(); ++i) {
        const Term& term = line.terms[i];
        if (term.kind == Term::Kind::Relation || term.kind == Term::Kind::Prose) {
            out += write(Term{.kind = Term::Kind::Words, .text = std::string(doc::RelationText(line, i))});
        } else {
            out += write(term);
        }
    }
    return out;
}

std::string PlainTerm(const Term& term) {
    switch (term.kind) {
        case Term::Kind::Symbol: return doc::SymbolText(term.symbol);
        case Term::Kind::Number: return doc::NumberText(term.number);
        case Term::Kind::Unit: return " " + term.text;
        default: return term.text;
    }
}

// The digit a sub- or superscript character stands for ('-' for the
// superscript minus), or 0 for any other character.
char ScriptDigit(char32_t cp, bool& superscript) {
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

// Written text in HTML: special characters escaped, sub- and superscript
// digits in <sub> and <sup>.
std::string HtmlText(std::string_view text) {
    std::string out;
    const char* open = nullptr;
    for (std::size_t i = 0; i < text.size();) {
        const detail::Character ch = detail::DecodeCharacter(text, i);
        bool superscript = false;
        const char digit = ScriptDigit(ch.cp, superscript);
        const char* tag = digit == 0 ? nullptr : superscript ? "sup" : "sub";
        if (open && open != tag) out.append("</").append(open).append(">"), open = nullptr;
        if (tag) {
            if (!open) out.append("<").append(tag).append(">"), open = tag;
            if (digit == '-') {
                out.append("\u2212");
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
    if (open) out.append("</").append(open).append(">");
    return out;
}

std::string HtmlTerm(const Term& term) {
    switch (term.kind) {
        case Term::Kind::Heading: return "<b>" + HtmlText(term.text) + "</b>";
        case Term::Kind::Symbol: {
            const doc::Symbol& s = term.symbol;
            std::string out = HtmlText(s.letter);
            if (!s.index.empty()) out += "<sub>" + HtmlText(s.index) + "</sub>";
            return out + (s.prime ? "′" : "");
        }
        default: return HtmlText(PlainTerm(term));
    }
}

template <typename Write>
std::string RenderDocument(const SolutionDocument& document, Write write, std::string_view lineEnd) {
    std::string out;
    for (const doc::Section& section : document.sections) {
        if (section.blankBefore) out += lineEnd;
        for (const doc::Line& line : section.lines) {
            if (line.kind == doc::LineKind::Remark) out += "• ";
            out += Render(line, write);
            out += lineEnd;
        }
    }
    return out;
}

}  // namespace

std::string PlainLine(const doc::Line& line) { return Render(line, PlainTerm); }

std::string PlainText(const SolutionDocument& document) { return RenderDocument(document, PlainTerm, "\n"); }

std::string SolutionHtml(const SolutionDocument& document) { return RenderDocument(document, HtmlTerm, "<br>\n"); }

std::string RightStepText(const SolutionDocument& document) {
    return document.rightStep ? PlainLine(*document.rightStep) : "";
}

std::size_t RemarkCount(const SolutionDocument& document) {
    std::size_t count = 0;
    for (const doc::Section& section : document.sections) {
        if (section.kind != doc::SectionKind::Remarks) continue;
        for (const doc::Line& line : section.lines) count += line.kind == doc::LineKind::Remark;
    }
    return count;
}

}  // namespace kalorin
