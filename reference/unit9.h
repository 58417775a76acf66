// A definition window: "Количество теплоты".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm9 : public TForm {
public:
    TForm9();
};

extern TForm9* Form9;

}  // namespace kalorin::shell
