// A definition window: "Отвердевание".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm13 : public TDefinitionForm {
public:
    TForm13();
};

extern TForm13* Form13;

}  // namespace kalorin::reference
