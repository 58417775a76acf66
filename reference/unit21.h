// The formula-triangle window: how the heat equation is rearranged.
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm21 : public TForm {
public:
    TForm21();
};

extern TForm21* Form21;

}  // namespace kalorin::shell
