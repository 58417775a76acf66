// A definition window: "Конденсация".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm15 : public TForm {
public:
    TForm15();
};

extern TForm15* Form15;

}  // namespace kalorin::shell
