// A definition window: "Теплопроводность".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm18 : public TDefinitionForm {
public:
    TForm18();
};

extern TForm18* Form18;

}  // namespace kalorin::reference
