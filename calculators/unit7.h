// The specific-heat window: finds the specific heat capacity.
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm7 : public TForm {
public:
    TForm7();
};

extern TForm7* Form7;

}  // namespace kalorin::shell
