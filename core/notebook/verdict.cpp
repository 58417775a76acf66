#include "core/notebook/verdict.h"

#include <algorithm>
#include <ostream>

#include "core/notebook/spoken_render.h"
#include "core/notebook/spoken_words.h"
#include "core/notebook/worked_solution.h"

namespace kalorin {

namespace {

using Kind = doc::Term::Kind;

// Signs after which no blank is said, and before which none is.
bool EndsOpening(std::string_view said) { return said.ends_with("«") || said.ends_with("("); }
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
    bool blank = false;
    for (std::size_t i = 0; i < said.size(); ++i) {
        if (said[i] == ' ') {
            blank = true;
            continue;
        }
        if (blank && !out.empty() && !Closes(said, i) && !EndsOpening(out)) {
            out += ' ';
        }
        blank = false;
        out += said[i];
    }
    return out;
}

// A unit with no number before it, as a question's unit is said without
// its «в»: "Дж" -> "джоулях".
std::string UnitAlone(std::string_view unit) {
    std::string in = spoken::UnitIn(unit);
    if (in.starts_with("в ")) in.erase(0, 2);
    return in;
}

}  // namespace

Wording::Wording(const char* words) {
    if (words && *words) terms.push_back(doc::Text(words));
}

bool operator==(const Wording& wording, std::string_view plain) { return PlainWording(wording) == plain; }

std::string PlainWording(const Wording& wording) { return PlainLine({.terms = wording.terms}); }

std::ostream& operator<<(std::ostream& out, const Wording& wording) { return out << '"' << PlainWording(wording) << '"'; }

VerdictDocument& VerdictDocument::operator+=(doc::Term term) {
    line.terms.push_back(std::move(term));
    return *this;
}

VerdictDocument& VerdictDocument::operator+=(const doc::Terms& terms) {
    line.terms.insert(line.terms.end(), terms.begin(), terms.end());
    return *this;
}

void VerdictDocument::AddStep(const doc::Line& step) {
    stepFrom = line.terms.size();
    line.terms.insert(line.terms.end(), step.terms.begin(), step.terms.end());
    stepTo = line.terms.size();
}

VerdictDocument& VerdictDocument::operator+=(const VerdictDocument& more) {
    const std::size_t at = line.terms.size();
    for (const std::size_t i : more.asWritten) asWritten.push_back(at + i);
    if (more.stepTo > more.stepFrom) stepFrom = at + more.stepFrom, stepTo = at + more.stepTo;
    return *this += more.line.terms;
}

void VerdictDocument::AddAsWritten(std::string_view text) {
    asWritten.push_back(line.terms.size());
    line.terms.push_back(doc::Text(text));
}

doc::Term VerdictNumber(double value) { return doc::Num(doc::FieldDigits(value, value, SchoolNumber(value))); }

doc::Term VerdictNumber(double value, int significant) {
    return doc::Num(doc::FieldDigits(value, value, SchoolNumberRounded(value, significant)));
}

std::string PlainVerdict(const VerdictDocument& verdict) { return PlainLine(verdict.line); }

std::string VerdictHtml(const VerdictDocument& verdict) {
    const SolutionDocument alone{.sections = {{.kind = doc::SectionKind::Answer, .lines = {verdict.line}}}};
    std::string html = SolutionHtml(alone);
    while (html.ends_with("<br>\n")) html.resize(html.size() - 5);
    return html;
}

std::string SpokenVerdict(const VerdictDocument& verdict) {
    const std::vector<doc::Term>& terms = verdict.line.terms;
    std::string said;
    said.reserve(2 * PlainVerdict(verdict).size());
    const auto say = [&said](std::string_view words) { said.append(" ").append(words).append(" "); };
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i == verdict.stepFrom && verdict.stepTo > verdict.stepFrom) {
            // The right step as the solution's own line is said.
            doc::Line step{.kind = doc::LineKind::Equation};
            step.terms.assign(terms.begin() + static_cast<std::ptrdiff_t>(verdict.stepFrom),
                              terms.begin() + static_cast<std::ptrdiff_t>(verdict.stepTo));
            say(SpokenLine(step));
            i = verdict.stepTo - 1;
            continue;
        }
        const doc::Term& term = terms[i];
        switch (term.kind) {
            case Kind::Heading:
            case Kind::Words:
                if (std::find(verdict.asWritten.begin(), verdict.asWritten.end(), i) != verdict.asWritten.end()) {
                    said += spoken::Prose(term.text);
                } else {
                    said += term.text;
                }
                break;
            case Kind::Symbol: say(SpokenSymbol(term.AsSymbol())); break;
            case Kind::Number: {
                // A unit after its number is declined by it.
                if (i + 1 < terms.size() && terms[i + 1].kind == Kind::Unit && i + 1 != verdict.stepFrom) {
                    say(spoken::Quantity(term.text, terms[i + 1].text));
                    ++i;
                } else {
                    say(SpokenNumber(term.AsNumber()));
                }
                break;
            }
            case Kind::Unit: say(UnitAlone(term.text)); break;
            case Kind::Operator: say(spoken::Sign(term.text)); break;
            case Kind::Relation:
            case Kind::Prose: say(spoken::Sign(doc::RelationText(verdict.line, i))); break;
        }
    }
    return Tidied(said);
}

}  // namespace kalorin
