// A definition window: "Охлаждение".
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm11 : public TForm {
public:
    TForm11();
};

extern TForm11* Form11;

}  // namespace kalorin::shell
