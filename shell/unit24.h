// The window «Вариант по коду»: a pupil types the code of a problem from a
// sheet of variants («17-05-6», as the sheet prints it beside the problem)
// and the window that solves it opens — a calculator or «Теплообмен тел» —
// with the problem's data in its fields. A code that does not exist says so
// in the window's message line. Created on first use.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace kalorin::shell {

using namespace toolkit;

class TForm24 : public TForm {
public:
    TForm24();

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;

    // «Открыть» (and Enter in the code's field): the problem's window opens
    // with its data, this window closes; or the message says why not.
    void Button1Click(TObject* Sender);

    TLabel* Message() const { return Label3; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TForm24* Form24;

}  // namespace kalorin::shell
