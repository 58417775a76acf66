// The heat-quantity window: finds the quantity of heat.
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm4 : public TForm {
public:
    TForm4();
};

extern TForm4* Form4;

}  // namespace kalorin::shell
