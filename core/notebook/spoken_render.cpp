#include "core/notebook/spoken_render.h"

#include "core/notebook/spoken_text.h"

namespace kalorin {

namespace {

// "Замечаний: 1, оно в решении.", "Замечаний: 2, они в решении.".
std::string RemarksSaid(std::size_t count) {
    return "Замечаний: " + std::to_string(count) + (count == 1 ? ", оно в решении." : ", они в решении.");
}

std::string SpokenTerm(const doc::Line& line, std::size_t at) {
    const doc::Term& term = line.terms[at];
    switch (term.kind) {
        case doc::Term::Kind::Symbol: return SpokenSymbol(term.AsSymbol());
        case doc::Term::Kind::Number: return SpokenNumber(term.AsNumber());
        case doc::Term::Kind::Unit: return " " + SpokenUnit(term.text);
        case doc::Term::Kind::Relation:
        case doc::Term::Kind::Prose: return std::string(doc::RelationText(line, at));
        case doc::Term::Kind::Heading:
        case doc::Term::Kind::Operator:
        case doc::Term::Kind::Words: break;
    }
    return term.text;
}

}  // namespace

std::string SpokenNumber(const doc::Number& number) { return doc::NumberText(number); }

std::string SpokenUnit(std::string_view unit) { return std::string(unit); }

std::string SpokenSymbol(const doc::Symbol& symbol) { return doc::SymbolText(symbol); }

std::string SpokenLine(const doc::Line& line) {
    std::string out;
    for (std::size_t i = 0; i < line.terms.size(); ++i) out += SpokenTerm(line, i);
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
            std::string words = SpokenLine(said);
            words.erase(0, words.find_first_not_of(' '));
            detail::AppendSpoken(out, words);
        }
    }
    if (const std::size_t remarks = RemarkCount(document); remarks > 0) detail::AppendSpoken(out, RemarksSaid(remarks));
    return out;
}

std::string SpokenResult(std::string_view symbol, std::string_view resultText, std::string_view message,
                         const SolutionDocument& document) {
    static constexpr std::string_view kAbout = "≈";
    if (resultText.empty()) return std::string(message);
    std::string out(symbol);
    // «=» before a value; none before «≈» or a bound in words («не больше
    // 0,202 кг», «не ниже 80 °С»).
    const bool value = !resultText.empty() && ((resultText.front() >= '0' && resultText.front() <= '9') ||
                                               resultText.starts_with("−") || resultText.starts_with("-"));
    if (value) out += " =";
    detail::AppendSpoken(out, resultText);
    if (!out.ends_with('.')) out += '.';
    if (const std::size_t remarks = RemarkCount(document); remarks > 0) detail::AppendSpoken(out, RemarksSaid(remarks));
    return out;
}

}  // namespace kalorin
