// The about window: the program, its version and date, and its authors.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace kalorin::reference {

// These windows are written in the terms of the window toolkit.
using namespace toolkit;

class TForm8 : public TForm {
public:
    TForm8();

    TSpeedButton* SpeedButton1 = nullptr;
    TPanel* Panel2 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Comments = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;

    void SpeedButton1Click(TObject* Sender);
};

extern TForm8* Form8;

}  // namespace kalorin::reference
