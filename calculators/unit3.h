// The mass window: finds the mass.
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm3 : public TForm {
public:
    TForm3();
};

extern TForm3* Form3;

}  // namespace kalorin::shell
