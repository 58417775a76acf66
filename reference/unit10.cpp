/*
 * Ties TForm10 to definition row 10; Form10 starts out null.
 */
#include "reference/unit10.h"

namespace kalorin::reference {

TForm10* Form10 = nullptr;

TForm10::TForm10() : TDefinitionForm(10) {}

}  // namespace kalorin::reference
