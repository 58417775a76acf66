// The about window: the program and its author.
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm8 : public TForm {
public:
    TForm8();
};

extern TForm8* Form8;

}  // namespace kalorin::shell
