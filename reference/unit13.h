// A definition window: "Отвердевание".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm13 : public TForm {
public:
    TForm13();
};

extern TForm13* Form13;

}  // namespace kalorin::shell
