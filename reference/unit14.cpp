/*
 * Ties TForm14 to definition row 14; Form14 starts out null.
 */
#include "reference/unit14.h"

namespace kalorin::reference {

TForm14* Form14 = nullptr;

TForm14::TForm14() : TDefinitionForm(14) {}

}  // namespace kalorin::reference
