// The worked solution of a window's last press, as the windows keep it: the
// solution document and its plain text, made with the press; the plain text
// as a window's text, the HTML, the spoken lines and the heating curve
// rendered the first time a window asks for them (the solution window shown,
// the tooltip, a screen reader, the graph, the clipboard), then kept. Copies share what is rendered, so a
// solution shown in the result field and in the solution window is rendered
// once; the next press makes a new one.
//
//   ShownSolution(<the water case>, "Дано: …")
//       Empty() -> false, nothing rendered yet
//       Plain() -> «Дано:\nm = 2 кг\n…Ответ: Q = 672 000 Дж.\n», the plain
//       text the press wrote
//       Html()  -> «<b>Дано:</b><br>m = 2 кг<br>…» (SolutionHtml), made now
//       Spoken() -> «Дано:\nэм равно 2 килограмма\n…» (SpokenSolution), a
//       spoken line for each line of Plain(), each ending in "\n"
//       SpokenLines() -> Spoken() split at its line breaks: {"Дано:", "эм
//       равно 2 килограмма", …, ""}, the last empty as after Plain()'s last
//       Curve() -> CurveOf(<the document>)
//   ShownSolution::Problem("Не указана масса m₂ тела 2.")
//       Empty(): no solution, every text empty; Curve() -> a curve without
//       segments whose problem is the message
//   ShownSolution::Of(<a heat-exchange press>) -> its solution, or Problem
//       of its message where the fields could not be read
//   ShownSolution() -> no press yet: Pressed() is false, every text empty
//
// Nothing here raises but what allocating raises.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "core/check/exchange_press.h"
#include "core/notebook/heating_curve.h"
#include "core/notebook/solution_document.h"

namespace kalorin::calculators {

class ShownSolution {
public:
    ShownSolution() = default;
    ShownSolution(SolutionDocument document, const std::string& plain);
    // A press that found no solution, only the message why.
    static ShownSolution Problem(const std::string& message);
    // A heat-exchange press: its document and plain text where its fields
    // were read, else the problem of its message.
    static ShownSolution Of(ExchangePress press);

    // A press has made it (with a solution or with a problem).
    bool Pressed() const { return kept_ != nullptr; }
    // There is no solution to show.
    bool Empty() const;

    const QString& Plain() const;
    const QString& Html() const;
    const QString& Spoken() const;
    const QStringList& SpokenLines() const;
    // Null before a press.
    const HeatingCurve* Curve() const;

private:
    struct Kept;
    std::shared_ptr<Kept> kept_;
};

}  // namespace kalorin::calculators
