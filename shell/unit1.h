// The main window: the problem, the scientist, the continue and exit
// buttons and the main menu.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace kalorin::shell {

// The shell's windows are written in the terms of the window toolkit.
using namespace toolkit;

// The window's members are public because the tables in unit1.cpp name them by member pointer. A
// control or menu item needs both a member here and a row there; a member without a row stays
// null.
class TForm1 : public TForm {
public:
    TForm1();

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    // Label3 to Label9 are the symbols of the problem text: m, с, two letters t, their subscripts
    // 2 and 1, and Q. Label8 belongs to Label5 and Label7 to Label6.
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    // Items are numbered without regard to their place: N21 and N6 sit under N1, while N2 is
    // itself a menu of the bar.
    TMenuItem* N1 = nullptr;
    TMenuItem* N21 = nullptr;
    TMenuItem* N6 = nullptr;
    TMenuItem* N4 = nullptr;
    TMenuItem* N5 = nullptr;
    TMenuItem* N14 = nullptr;
    TMenuItem* N15 = nullptr;
    TMenuItem* N16 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* N17 = nullptr;
    TMenuItem* N7 = nullptr;
    TMenuItem* N8 = nullptr;
    TMenuItem* N10 = nullptr;
    TMenuItem* N9 = nullptr;
    TMenuItem* N11 = nullptr;
    TMenuItem* N12 = nullptr;
    TMenuItem* N13 = nullptr;
    TMenuItem* N22 = nullptr;
    TMenuItem* N23 = nullptr;
    TMenuItem* N24 = nullptr;
    TMenuItem* N25 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* N18 = nullptr;
    TMenuItem* N20 = nullptr;

    // Same action as N21Click; the exit button and N6Click are paired in the same way, so change
    // both of a pair together.
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void N21Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void N5Click(TObject* Sender);
    void N14Click(TObject* Sender);
    void N15Click(TObject* Sender);
    void N16Click(TObject* Sender);
    void N17Click(TObject* Sender);
    void N7Click(TObject* Sender);
    void N8Click(TObject* Sender);
    void N10Click(TObject* Sender);
    void N9Click(TObject* Sender);
    void N11Click(TObject* Sender);
    void N12Click(TObject* Sender);
    void N13Click(TObject* Sender);
    void N23Click(TObject* Sender);
    void N24Click(TObject* Sender);
    void N25Click(TObject* Sender);
    void N18Click(TObject* Sender);
    void N20Click(TObject* Sender);
};

extern TForm1* Form1;

}  // namespace kalorin::shell
