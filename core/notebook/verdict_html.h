// A verdict of the answer check as the check window draws it: rich text
// rendered from the solution's document, as the solution window's is. The
// verdict's words are a line's words (their digit subscripts and powers set
// as such); its right step, where the verdict quotes the document's, is that
// line of the document itself, so that «cводы» is drawn as c with the
// subscript «воды», never read as «своды».
//
//   VerdictHtml("Верно.", none)                    -> "Верно."
//   VerdictHtml("… перепутан знак. Верный шаг: θ = (cводы·m₁·t₁ + …) / (…).",
//               <the document whose right step that is>)
//       -> "… перепутан знак. Верный шаг: θ = (c<sub>воды</sub>·m<sub>1</sub>·…) / (…)."
//   VerdictHtml("Неверно: t₂ − t₁ …", none)       -> "Неверно: t<sub>2</sub> − t<sub>1</sub> …"
//
// Nothing here raises.
#pragma once

#include <string>
#include <string_view>

#include "core/notebook/solution_document.h"

namespace kalorin {

std::string VerdictHtml(std::string_view verdict, const SolutionDocument* document = nullptr);

}  // namespace kalorin
