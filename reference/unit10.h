// A definition window: "Нагревание".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm10 : public TDefinitionForm {
public:
    TForm10();
};

extern TForm10* Form10;

}  // namespace kalorin::reference
