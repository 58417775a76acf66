#include "reference/unit9.h"

namespace kalorin::shell {

TForm9* Form9 = nullptr;

TForm9::TForm9() : TDefinitionForm(9) {}

}  // namespace kalorin::shell
