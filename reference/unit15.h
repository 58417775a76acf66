// A definition window: "Конденсация".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm15 : public TDefinitionForm {
public:
    TForm15();
};

extern TForm15* Form15;

}  // namespace kalorin::reference
