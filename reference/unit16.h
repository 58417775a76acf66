// A definition window: "Горение".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm16 : public TDefinitionForm {
public:
    TForm16();
};

extern TForm16* Form16;

}  // namespace kalorin::reference
