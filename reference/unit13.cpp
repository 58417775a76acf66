#include "reference/unit13.h"

namespace kalorin::shell {

TForm13* Form13 = nullptr;

TForm13::TForm13() : TDefinitionForm(13) {}

}  // namespace kalorin::shell
