// The mass window: finds the mass m from Q, t1, t2 and the capacity of the
// picked substance.
#pragma once

#include "calculators/calculator_form.h"

namespace kalorin::calculators {

class TForm3 : public TSubstanceForm {
public:
    TForm3();

    TLabel* Label14 = nullptr;
};

extern TForm3* Form3;

}  // namespace kalorin::calculators
