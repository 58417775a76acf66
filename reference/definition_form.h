// The definition windows: twelve small windows of one family, each showing
// the definition of one term of the topic in a sky-blue box on the desktop
// colour. The family is one table; each window class only names its row.
#pragma once

#include <QPoint>
#include <QSize>

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace kalorin::reference {

// These windows are written in the terms of the window toolkit.
using namespace toolkit;

// One definition window as its layout gives it.
struct Definition {
    int number;               // the class number: TForm9 to TForm20
    const char* caption;      // the term being defined
    QSize clientSize;
    Placement placement;
    QPoint designedPosition;  // outer frame, screen coordinates (AsDesigned)
    Box label;                // design box of Label10; its width is the wrapping width
    int textHeight;           // character height of the bold text
    const char* text;
};

// The row of the window of class number `number` (9 to 20).
const Definition& DefinitionOf(int number);

// A definition window: the desktop colour with one opaque sky-blue label,
// Label10, whose lines are centred and whose box hugs its wrapped text.
// Nothing in it reacts to clicks or keys.
class TDefinitionForm : public TForm {
public:
    TLabel* Label10 = nullptr;

protected:
    explicit TDefinitionForm(int number);
};

}  // namespace kalorin::reference
