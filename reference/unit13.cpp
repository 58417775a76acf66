/*
 * Ties TForm13 to definition row 13; Form13 starts out null.
 */
#include "reference/unit13.h"

namespace kalorin::reference {

TForm13* Form13 = nullptr;

TForm13::TForm13() : TDefinitionForm(13) {}

}  // namespace kalorin::reference
