// A definition window: "Теплообмен".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm17 : public TForm {
public:
    TForm17();
};

extern TForm17* Form17;

}  // namespace kalorin::shell
