/*
 * Ties TForm11 to definition row 11; Form11 starts out null.
 */
#include "reference/unit11.h"

namespace kalorin::reference {

TForm11* Form11 = nullptr;

TForm11::TForm11() : TDefinitionForm(11) {}

}  // namespace kalorin::reference
