// A definition window: "Парообразование".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm14 : public TDefinitionForm {
public:
    TForm14();
};

extern TForm14* Form14;

}  // namespace kalorin::reference
