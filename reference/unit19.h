// A definition window: "Конвекция".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm19 : public TDefinitionForm {
public:
    TForm19();
};

extern TForm19* Form19;

}  // namespace kalorin::reference
