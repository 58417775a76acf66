// The final-temperature window: finds t2 from Q, m, t1 and the capacity of
// the picked substance.
#pragma once

#include "calculators/calculator_form.h"

namespace kalorin::calculators {

class TForm6 : public TSubstanceForm {
public:
    TForm6();
};

extern TForm6* Form6;

}  // namespace kalorin::calculators
