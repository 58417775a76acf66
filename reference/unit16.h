// A definition window: "Горение".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm16 : public TForm {
public:
    TForm16();
};

extern TForm16* Form16;

}  // namespace kalorin::shell
