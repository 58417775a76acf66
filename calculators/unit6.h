// The final-temperature window: finds the final temperature.
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

namespace kalorin::shell {

class TForm6 : public TForm {
public:
    TForm6();
};

extern TForm6* Form6;

}  // namespace kalorin::shell
