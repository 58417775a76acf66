// The window «Варианты для класса»: the teacher checks the kinds of problem
// in the list «Вид задачи» (a sheet may mix them, one problem of each per
// variant), writes the number of variants (1 to 40) and the sheet's number,
// and saves the sheet — variants, answer key and worked solutions — as a
// PDF («Сохранить PDF…») or as ODF text to edit («Сохранить для правки…»),
// only where the save dialog says. The same number and kinds give the same
// sheet. Created on first use.
#pragma once

#include <QString>
#include <functional>

#include "calculators/calculator_form.h"
#include "core/check/variants.h"

namespace kalorin::calculators {

class TForm23 : public TForm {
public:
    TForm23();

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TCheckList* CheckListBox1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;

    void FormCreate(TObject* Sender);
    // «Сохранить PDF…» and «Сохранить для правки…».
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    // The line that says what was written, or why nothing was.
    TLabel* Message() const { return Label5; }
    // The sheet the fields ask for now, or why there is none.
    SheetRequest RequestOfFields() const;

    // Asks where to write (the window, the name offered, the filter); an
    // empty name: the teacher cancelled. Qt's save dialog unless replaced.
    using SaveDialog = std::function<QString(QWidget*, const QString&, const QString&)>;
    static SaveDialog ChooseFile;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reads the fields, asks where, writes; says what came of it.
    void Save(bool editable);
    void Say(const QString& text);
};

// The window, once the main window's menu has asked for it; nullptr before.
extern TForm23* Form23;

}  // namespace kalorin::calculators
