// A definition window: "Охлаждение".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm11 : public TDefinitionForm {
public:
    TForm11();
};

extern TForm11* Form11;

}  // namespace kalorin::reference
