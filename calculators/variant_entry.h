// A pupil's problem from a sheet of variants put into the window that
// solves it, as that window reads its fields: a calculator gets the given
// values with a full stop («0.25», «-25200») and the substance picked in its
// list; «Теплообмен тел» the bodies, the source, the values as the sheet
// writes them («250 г», «2 кВт», «40 %») and the unknown picked in «Найти».
// The result field is emptied; the pupil presses Enter and checks the answer
// with «Проверить свой ответ…».
#pragma once

#include "calculators/unit22.h"
#include "core/check/variants.h"

namespace kalorin::calculators {

void EnterVariant(TCalculatorForm& calculator, const CalculatorVariant& variant);
void EnterVariant(TForm22& exchange, const ExchangeTexts& texts);

}  // namespace kalorin::calculators
