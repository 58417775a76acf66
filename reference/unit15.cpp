/*
 * Ties TForm15 to definition row 15; Form15 starts out null.
 */
#include "reference/unit15.h"

namespace kalorin::reference {

TForm15* Form15 = nullptr;

TForm15::TForm15() : TDefinitionForm(15) {}

}  // namespace kalorin::reference
