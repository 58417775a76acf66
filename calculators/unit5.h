// The initial-temperature window: finds the initial temperature.
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm5 : public TForm {
public:
    TForm5();
};

extern TForm5* Form5;

}  // namespace kalorin::shell
