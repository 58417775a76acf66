// The formula-triangle window: how the heat equation is rearranged with the
// magic triangle, and the formula for the mass as the worked example.
#pragma once

#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace kalorin::reference {

// These windows are written in the terms of the window toolkit.
using namespace toolkit;

class TForm21 : public TForm {
public:
    TForm21();

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label17 = nullptr;
    TLabel* Label18 = nullptr;
    TLabel* Label19 = nullptr;
    TLabel* Label20 = nullptr;
    TLabel* Label21 = nullptr;
    TLabel* Label22 = nullptr;
    TLabel* Label23 = nullptr;
    TLabel* Label24 = nullptr;
    TLabel* Label25 = nullptr;
    TLabel* Label26 = nullptr;
    TLabel* Label27 = nullptr;
    TLabel* Label28 = nullptr;
    TLabel* Label29 = nullptr;
    TLabel* Label30 = nullptr;
    TLabel* Label31 = nullptr;
    TLabel* Label32 = nullptr;
    TLabel* Label33 = nullptr;
    TLabel* Label34 = nullptr;

    // The symbol labels of the heat equation and of the derived formula for
    // the mass, each in reading order.
    std::vector<TLabel*> HeatEquation() const;
    std::vector<TLabel*> MassFormula() const;
};

extern TForm21* Form21;

}  // namespace kalorin::reference
