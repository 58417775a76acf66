/*
 * Ties TForm20 to definition row 20; Form20 starts out null.
 */
#include "reference/unit20.h"

namespace kalorin::reference {

TForm20* Form20 = nullptr;

TForm20::TForm20() : TDefinitionForm(20) {}

}  // namespace kalorin::reference
