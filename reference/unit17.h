// A definition window: "Теплообмен".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm17 : public TDefinitionForm {
public:
    TForm17();
};

extern TForm17* Form17;

}  // namespace kalorin::reference
