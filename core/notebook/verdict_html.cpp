/*
 * Draws a verdict by wrapping it as one line of a temporary solution document and rendering that;
 * a right step quoted in the text is replaced by the step's own terms, which keep their indices.
 */
#include "core/notebook/verdict_html.h"

namespace kalorin {

std::string VerdictHtml(std::string_view verdict, const SolutionDocument* document) {
    doc::Line line{.kind = doc::LineKind::Words};
    const std::string step = document ? RightStepText(*document) : std::string();
    // An empty step must not be searched for: rfind would find it at the end of any text, and the
    // branch below would then read a right step that may be absent.
    const std::size_t at = step.empty() ? std::string_view::npos : verdict.rfind(step);
    if (at == std::string_view::npos) {
        line.terms.push_back(doc::Text(std::string(verdict)));
    } else {
        line.terms.push_back(doc::Text(std::string(verdict.substr(0, at))));
        line.terms.insert(line.terms.end(), document->rightStep->terms.begin(), document->rightStep->terms.end());
        line.terms.push_back(doc::Text(std::string(verdict.substr(at + step.size()))));
    }
    const SolutionDocument alone{.sections = {{.kind = doc::SectionKind::Answer, .lines = {line}}}};
    std::string html = SolutionHtml(alone);
    while (html.ends_with("<br>\n")) html.resize(html.size() - 5);
    return html;
}

}  // namespace kalorin
