#include "core/notebook/spoken_render.h"

#include "core/notebook/spoken_text.h"
#include "core/notebook/spoken_words.h"

namespace kalorin {

namespace {

// "Замечаний: 1, оно в решении.", "Замечаний: 2, они в решении.".
std::string RemarksSaid(std::size_t count) {
    return "Замечаний: " + std::to_string(count) + (count == 1 ? ", оно в решении." : ", они в решении.");
}

// Signs that close what stands before them: no blank before them.
bool Closes(char c) { return c == ',' || c == '.' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')'; }

// Appends spoken words: one blank between words, none before a closing sign,
// blanks at either end of `words` dropped.
void Say(std::string& out, std::string_view words) {
    while (!words.empty() && words.front() == ' ') words.remove_prefix(1);
    while (!words.empty() && words.back() == ' ') words.remove_suffix(1);
    if (words.empty()) return;
    if (!out.empty() && out.back() != ' ' && !Closes(words.front())) out += ' ';
    out += words;
}

// Whether the term after `at` is a unit said in the feminine (минута,
// секунда, тонна): a number before it agrees in words.
bool BeforeFeminineUnit(const doc::Line& line, std::size_t at) {
    if (at + 1 >= line.terms.size() || line.terms[at + 1].kind != doc::Term::Kind::Unit) return false;
    const std::string_view unit = line.terms[at + 1].Text();
    return unit == "мин" || unit == "с" || unit == "т";
}

}  // namespace

std::string SpokenNumber(const doc::Number& number) { return spoken::Number(number.digits); }

std::string SpokenSymbol(const doc::Symbol& symbol) {
    return spoken::Symbol(symbol.letter, symbol.index, symbol.prime);
}

std::string SpokenLine(const doc::Line& line) {
    std::string out;
    std::string digits;  // the number said last, which a unit after it follows, and its case
    spoken::Case digitsCase = spoken::Case::Nominative;
    bool inModulus = false;
    for (std::size_t i = 0; i < line.terms.size(); ++i) {
        const doc::Term& term = line.terms[i];
        // «|Q|»: «модуль ку», the closing bar unsaid.
        if (term.Text() == "|" && (term.kind == doc::Term::Kind::Operator || term.kind == doc::Term::Kind::Words)) {
            if (!inModulus) Say(out, spoken::Sign(term.Text()));
            inModulus = !inModulus;
            continue;
        }
        switch (term.kind) {
            case doc::Term::Kind::Symbol: Say(out, SpokenSymbol(term.AsSymbol())); break;
            case doc::Term::Kind::Number:
                // After a preposition («из», «до»), in its case; after «равно»,
                // «примерно» in the nominative.
                digitsCase = i > 0 && line.terms[i - 1].kind == doc::Term::Kind::Relation
                                 ? spoken::Case::Nominative
                                 : spoken::CaseAfter(out);
                {
                    const std::string words = spoken::Number(term.Text(), digitsCase, BeforeFeminineUnit(line, i));
                    spoken::SayPreposition(out, words);
                    Say(out, words);
                }
                digits = term.Text();
                continue;
            case doc::Term::Kind::Unit: Say(out, spoken::Unit(term.Text(), digits, digitsCase)); break;
            case doc::Term::Kind::Relation:
            case doc::Term::Kind::Prose: Say(out, spoken::Sign(doc::RelationText(line, i))); break;
            case doc::Term::Kind::Operator: Say(out, spoken::Sign(term.Text())); break;
            case doc::Term::Kind::Heading:
            case doc::Term::Kind::Words: Say(out, spoken::Prose(term.Text(), digits, digitsCase)); break;
        }
        digits.clear();
        digitsCase = spoken::Case::Nominative;
    }
    return out;
}

std::vector<std::string> SpokenLines(const SolutionDocument& document) {
    std::vector<std::string> lines;
    for (const doc::Section& section : document.sections) {
        if (section.blankBefore) lines.emplace_back();
        for (const doc::Line& line : section.lines) lines.push_back(SpokenLine(line));
    }
    return lines;
}

std::string SpokenSolution(const SolutionDocument& document) {
    std::string out;
    for (const std::string& line : SpokenLines(document)) out += line + "\n";
    return out;
}

std::string SpokenAnswer(const SolutionDocument& document) {
    std::string out;
    if (const doc::Section* answer = doc::SectionOf(document, doc::SectionKind::Answer)) {
        for (const doc::Line& line : answer->lines) {
            doc::Line said = line;
            if (!said.terms.empty() && said.terms.front().kind == doc::Term::Kind::Heading) {
                said.terms.erase(said.terms.begin());
            }
            Say(out, SpokenLine(said));
        }
    }
    if (const std::size_t remarks = RemarkCount(document); remarks > 0) Say(out, RemarksSaid(remarks));
    return out;
}

std::string SpokenResult(std::string_view, std::string_view resultText, const VerdictDocument& message,
                         const SolutionDocument& document) {
    if (resultText.empty() || doc::SectionOf(document, doc::SectionKind::Answer) == nullptr) {
        return SpokenVerdict(message);
    }
    return SpokenAnswer(document);
}

}  // namespace kalorin
