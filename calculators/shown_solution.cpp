/*
 * Holds one press's solution in a block shared by all copies and fills in each rendered form when
 * it is first asked for. HTML, speech and curve come from the document; the spoken lines are cut
 * from the speech.
 */
#include "calculators/shown_solution.h"

#include <optional>
#include <utility>

#include "calculators/core_text.h"
#include "core/notebook/spoken_render.h"

namespace kalorin::calculators {

// An empty `plain` means there is no solution. The optionals tell a form not yet made from one
// that came out empty.
struct ShownSolution::Kept {
    SolutionDocument document;
    std::string plain;
    // Made on first asking.
    std::optional<QString> shownPlain;
    std::optional<QString> html;
    std::optional<QString> spoken;
    std::optional<QStringList> spokenLines;
    std::optional<HeatingCurve> curve;
};

ShownSolution::ShownSolution(SolutionDocument document, const std::string& plain)
    : kept_(std::make_shared<Kept>(Kept{.document = std::move(document), .plain = plain})) {}

// The curve is set in advance, so Curve() returns the message and never calls CurveOf on the empty
// document.
ShownSolution ShownSolution::Problem(const std::string& message) {
    ShownSolution problem;
    HeatingCurve curve;
    curve.problem = message;
    problem.kept_ = std::make_shared<Kept>(Kept{.curve = std::move(curve)});
    return problem;
}

ShownSolution ShownSolution::Of(ExchangePress press) {
    return press.read ? ShownSolution(std::move(press.document), press.solutionText) : Problem(press.message);
}

namespace {

// The getters return references, so their empty answers need objects that outlive the call.
const QString kNone;
const QStringList kNoLines;

}  // namespace

bool ShownSolution::Empty() const { return !kept_ || kept_->plain.empty(); }

const QString& ShownSolution::Plain() const {
    if (Empty()) return kNone;
    // A const method may store this because the constness of the shared pointer does not reach
    // what it points to.
    if (!kept_->shownPlain) kept_->shownPlain = Text(kept_->plain);
    return *kept_->shownPlain;
}

const QString& ShownSolution::Html() const {
    if (Empty()) return kNone;
    if (!kept_->html) kept_->html = Text(SolutionHtml(kept_->document));
    return *kept_->html;
}

const QString& ShownSolution::Spoken() const {
    if (Empty()) return kNone;
    if (!kept_->spoken) kept_->spoken = Text(SpokenSolution(kept_->document));
    return *kept_->spoken;
}

const QStringList& ShownSolution::SpokenLines() const {
    if (Empty()) return kNoLines;
    if (!kept_->spokenLines) kept_->spokenLines = Spoken().split(QLatin1Char('\n'));
    return *kept_->spokenLines;
}

const HeatingCurve* ShownSolution::Curve() const {
    // Tests the pointer and not Empty(): a problem has no text, yet its curve carries the message.
    if (!kept_) return nullptr;
    if (!kept_->curve) kept_->curve = CurveOf(kept_->document);
    return &*kept_->curve;
}

}  // namespace kalorin::calculators
