// A definition window: "Парообразование".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm14 : public TForm {
public:
    TForm14();
};

extern TForm14* Form14;

}  // namespace kalorin::shell
