// A definition window: "Нагревание".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm10 : public TForm {
public:
    TForm10();
};

extern TForm10* Form10;

}  // namespace kalorin::shell
