// The question window: which quantity of the heat equation is wanted.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace kalorin::shell {

// The shell's windows are written in the terms of the window toolkit.
using namespace toolkit;

class TForm2 : public TForm {
public:
    TForm2();

    TLabel* Label1 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label13 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TImage* Image5 = nullptr;
    TImage* Image6 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
    TRadioButton* RadioButton5 = nullptr;
    TRadioButton* RadioButton1 = nullptr;

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void RadioButton5Click(TObject* Sender);
};

extern TForm2* Form2;

}  // namespace kalorin::shell
