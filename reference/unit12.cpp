#include "reference/unit12.h"

namespace kalorin::shell {

TForm12* Form12 = nullptr;

TForm12::TForm12() : TDefinitionForm(12) {}

}  // namespace kalorin::shell
