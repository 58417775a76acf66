#include "reference/unit20.h"

namespace kalorin::shell {

TForm20* Form20 = nullptr;

TForm20::TForm20() : TDefinitionForm(20) {}

}  // namespace kalorin::shell
