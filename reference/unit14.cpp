#include "reference/unit14.h"

namespace kalorin::shell {

TForm14* Form14 = nullptr;

TForm14::TForm14() : TDefinitionForm(14) {}

}  // namespace kalorin::shell
