// The initial-temperature window: finds t1 from Q, m, t2 and the capacity of
// the picked substance.
#pragma once

#include "calculators/calculator_form.h"

namespace kalorin::calculators {

class TForm5 : public TSubstanceForm {
public:
    TForm5();
};

extern TForm5* Form5;

}  // namespace kalorin::calculators
