/*
 * Creates the program's windows and keeps each one behind a global form pointer. CreateWindowSet
 * fills the pointers of the fixed set in one go; the three accessors share CreatedOnFirstUse,
 * which fills its pointer at the first call and returns the same window afterwards. The accessors
 * parent their window to Form1, so CreateWindowSet has to run before them.
 */
#include "shell/window_set.h"

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "calculators/unit22.h"
#include "calculators/unit23.h"
#include "reference/unit10.h"
#include "reference/unit11.h"
#include "reference/unit12.h"
#include "reference/unit13.h"
#include "reference/unit14.h"
#include "reference/unit15.h"
#include "reference/unit16.h"
#include "reference/unit17.h"
#include "reference/unit18.h"
#include "reference/unit19.h"
#include "reference/unit20.h"
#include "reference/unit21.h"
#include "reference/unit8.h"
#include "reference/unit9.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit24.h"
#include "toolkit/application.h"

namespace kalorin::shell {

using namespace toolkit;
using namespace calculators;
using namespace reference;

void CreateWindowSet() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->CreateForm(Form7);
    Application->CreateForm(Form8);
    Application->CreateForm(Form3);
    Application->CreateForm(Form9);
    Application->CreateForm(Form10);
    Application->CreateForm(Form11);
    Application->CreateForm(Form12);
    Application->CreateForm(Form13);
    Application->CreateForm(Form14);
    Application->CreateForm(Form15);
    Application->CreateForm(Form16);
    Application->CreateForm(Form17);
    Application->CreateForm(Form18);
    Application->CreateForm(Form19);
    Application->CreateForm(Form20);
    Application->CreateForm(Form21);
}

namespace {

// Creates a window of first use, once: it belongs to the main window (no
// taskbar entry, above it, gone with it).
template <class T>
T& CreatedOnFirstUse(T*& form) {
    // The null pointer is the mark of a window not yet created, so a second call skips both the
    // creation and the new parent.
    if (!form) {
        Application->CreateForm(form);
        // The flags are passed along because setParent with a parent alone clears the window
        // flags, and the form would turn into a child widget drawn inside Form1.
        form->setParent(Form1, form->windowFlags());
    }
    return *form;
}

}  // namespace

calculators::TForm22& HeatExchangeWindow() { return CreatedOnFirstUse(calculators::Form22); }

calculators::TForm23& VariantsWindow() { return CreatedOnFirstUse(calculators::Form23); }

TForm24& VariantCodeWindow() { return CreatedOnFirstUse(Form24); }

}  // namespace kalorin::shell
