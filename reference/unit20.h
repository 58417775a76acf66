// A definition window: "Лучистый теплообмен".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm20 : public TDefinitionForm {
public:
    TForm20();
};

extern TForm20* Form20;

}  // namespace kalorin::reference
