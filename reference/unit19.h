// A definition window: "Конвекция".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm19 : public TForm {
public:
    TForm19();
};

extern TForm19* Form19;

}  // namespace kalorin::shell
