// A definition window: "Плавление".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm12 : public TDefinitionForm {
public:
    TForm12();
};

extern TForm12* Form12;

}  // namespace kalorin::reference
