/*
 * Ties TForm19 to definition row 19; Form19 starts out null.
 */
#include "reference/unit19.h"

namespace kalorin::reference {

TForm19* Form19 = nullptr;

TForm19::TForm19() : TDefinitionForm(19) {}

}  // namespace kalorin::reference
