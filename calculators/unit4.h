// The heat-quantity window: finds the quantity of heat Q from m, t1, t2 and
// the capacity of the picked substance.
#pragma once

#include "calculators/calculator_form.h"

namespace kalorin::calculators {

class TForm4 : public TSubstanceForm {
public:
    TForm4();

    TLabel* Label14 = nullptr;
    TLabel* Label29 = nullptr;
};

extern TForm4* Form4;

}  // namespace kalorin::calculators
