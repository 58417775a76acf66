// The specific-heat window: finds c from Q, m, t1 and t2 and names the
// substance whose capacity lies nearest.
#pragma once

#include "calculators/calculator_form.h"

namespace kalorin::calculators {

class TForm7 : public TCalculatorForm {
public:
    TForm7();

    TLabel* Label29 = nullptr;
    TLabel* Label32 = nullptr;
};

extern TForm7* Form7;

}  // namespace kalorin::calculators
