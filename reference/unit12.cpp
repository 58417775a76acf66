/*
 * Ties TForm12 to definition row 12; Form12 starts out null.
 */
#include "reference/unit12.h"

namespace kalorin::reference {

TForm12* Form12 = nullptr;

TForm12::TForm12() : TDefinitionForm(12) {}

}  // namespace kalorin::reference
