// A definition window: "Охлаждение".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::shell {

class TForm11 : public TDefinitionForm {
public:
    TForm11();
};

extern TForm11* Form11;

}  // namespace kalorin::shell
