/*
 * Ties TForm17 to definition row 17; Form17 starts out null.
 */
#include "reference/unit17.h"

namespace kalorin::reference {

TForm17* Form17 = nullptr;

TForm17::TForm17() : TDefinitionForm(17) {}

}  // namespace kalorin::reference
