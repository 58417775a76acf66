// A definition window: "Количество теплоты".
#pragma once

#include "reference/definition_form.h"

namespace kalorin::reference {

class TForm9 : public TDefinitionForm {
public:
    TForm9();
};

extern TForm9* Form9;

}  // namespace kalorin::reference
