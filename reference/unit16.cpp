/*
 * Ties TForm16 to definition row 16; Form16 starts out null.
 */
#include "reference/unit16.h"

namespace kalorin::reference {

TForm16* Form16 = nullptr;

TForm16::TForm16() : TDefinitionForm(16) {}

}  // namespace kalorin::reference
