// A definition window: "Лучистый теплообмен".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm20 : public TForm {
public:
    TForm20();
};

extern TForm20* Form20;

}  // namespace kalorin::shell
