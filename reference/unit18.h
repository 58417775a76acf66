// A definition window: "Теплопроводность".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm18 : public TForm {
public:
    TForm18();
};

extern TForm18* Form18;

}  // namespace kalorin::shell
