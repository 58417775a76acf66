/*
 * Defines the window's global pointer and gives its base number 9.
 */
#include "reference/unit9.h"

namespace kalorin::reference {

TForm9* Form9 = nullptr;

TForm9::TForm9() : TDefinitionForm(9) {}

}  // namespace kalorin::reference
