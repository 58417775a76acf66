// A definition window: "Плавление".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm12 : public TForm {
public:
    TForm12();
};

extern TForm12* Form12;

}  // namespace kalorin::shell
