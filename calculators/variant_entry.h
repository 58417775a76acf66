// A pupil's problem from a sheet of variants put into the window that
// solves it, as that window reads its fields: a calculator gets the given
// values with a full stop («0.25», «-25200») and the substance picked in its
// list; «Теплообмен тел» the bodies, the source, the values as the sheet
// writes them («250 г», «2 кВт», «40 %») and the unknown picked in «Найти».
// The result field is emptied; the pupil presses Enter and checks the answer
// with «Проверить свой ответ…».
//
//   17-05-6 (ice melting) into the heat-quantity window: the list on «Лёд»
//       (c 2100), m «3», t1 «-10», t2 «60», Q empty
//   17-05-12 (ice in water, melting in part) into «Теплообмен тел»: «Найти»
//       on θ, body 1 «Вода» «1,5 кг» «24 °С», body 2 «Лёд» «2 кг» «−8 °С»,
//       bodies 3 and 4 emptied, the source «нет»
//   17-01-13 (fuel): the source «топливо», «Спирт», η «45 %», θ «60 °С»,
//       «Найти» on mт
// Nothing here raises; a window's own handlers run for each pick.
#pragma once

#include "calculators/unit22.h"
#include "core/check/variants.h"

namespace kalorin::calculators {

void EnterVariant(TCalculatorForm& calculator, const CalculatorVariant& variant);
void EnterVariant(TForm22& exchange, const ExchangeTexts& texts);

}  // namespace kalorin::calculators
