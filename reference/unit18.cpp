/*
 * Ties TForm18 to definition row 18; Form18 starts out null.
 */
#include "reference/unit18.h"

namespace kalorin::reference {

TForm18* Form18 = nullptr;

TForm18::TForm18() : TDefinitionForm(18) {}

}  // namespace kalorin::reference
