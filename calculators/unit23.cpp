/*
 * Turns the window's three inputs (checked kinds, variant count, sheet number) into a sheet file.
 * The list is filled from VariantKinds, and a checked row is turned back into a kind by its
 * position there. Both buttons go through Save, which reads the request, asks for a path, builds
 * the sheet, writes it as PDF or ODF and reports through Say. The request is taken once, before
 * the dialog opens, so the name offered and the sheet written come from the same values.
 */
#include "calculators/unit23.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>

#include "calculators/core_text.h"
#include "calculators/variant_sheet.h"
#include "toolkit/announcement.h"
#include "toolkit/builder.h"

namespace kalorin::calculators {

// The constructor below does not assign this pointer, so code that uses it has to allow for null.
TForm23* Form23 = nullptr;

// UseQtsRussian is called first because a dialog takes its texts when it is built. getSaveFileName
// blocks until the dialog closes and returns an empty string on cancel, which Save takes as the
// signal to stop. A replacement must keep that meaning.
TForm23::SaveDialog TForm23::ChooseFile = [](QWidget* parent, const QString& offered, const QString& filter) {
    toolkit::Application->UseQtsRussian();
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить лист"), offered, filter);
};

namespace {

using namespace calculator;

const WindowProperties kWindow{
    .caption = "Варианты для класса",
    .frame = FrameKind::ToolWindow,
    .clientSize = {560, 470},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

constexpr TextFont kList{Face::Serif, 16, Regular};
constexpr TextFont kMessage{Face::Sans, 13, Bold};
constexpr TextFont kButton{Face::Sans, 14, Bold};

using F = TForm23;
// The tab numbers follow the order of work: list, count, sheet number, then the two buttons.
// Label5 starts empty and has a fixed, word-wrapped box, 44 high, for the messages from Say.
const Control<F> kControls[] = {
    {.name = "Label1", .field = &F::Label1, .box = {30, 14, 500, 29}, .text = "Варианты для класса", .font = kTitle,
     .colour = clRed, .settings = {.centred = true, .wordWrap = true}},
    {.name = "Label2", .field = &F::Label2, .box = {20, 52, 200, 24}, .text = "Вид задачи:", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label3", .field = &F::Label3, .box = {20, 328, 170, 24}, .text = "Число вариантов:", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label4", .field = &F::Label4, .box = {300, 328, 140, 24}, .text = "Номер листа:", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label5", .field = &F::Label5, .box = {20, 404, 520, 44}, .text = "", .font = kMessage, .colour = clRed,
     .settings = {.wordWrap = true, .fixedSize = true}},
    {.name = "Image1", .field = &F::Image1, .box = {-1, -5, 10, 480}, .picture = Picture::FrameStrip},
    {.name = "Image2", .field = &F::Image2, .box = {551, 0, 9, 470}, .picture = Picture::FrameStrip},
    {.name = "Image3", .field = &F::Image3, .box = {-33, 453, 600, 17}, .picture = Picture::FrameStrip},
    {.name = "Image4", .field = &F::Image4, .box = {-19, -4, 600, 13}, .picture = Picture::FrameStrip},
    {.name = "CheckListBox1", .field = &F::CheckListBox1, .box = {20, 80, 520, 236}, .font = kList,
     .settings = {.tab = 0, .accessibleName = "Вид задачи"}},
    {.name = "Edit1", .field = &F::Edit1, .box = {196, 330, 70, 21}, .text = "30",
     .settings = {.tab = 1, .accessibleName = "Число вариантов"}},
    {.name = "Edit2", .field = &F::Edit2, .box = {440, 330, 90, 21}, .text = "1",
     .settings = {.tab = 2, .accessibleName = "Номер листа"}},
    {.name = "Button1", .field = &F::Button1, .box = {20, 364, 250, 30}, .text = "Сохранить PDF…", .font = kButton,
     .settings = {.tab = 3, .accessibleName = "Сохранить PDF…"}, .handler = &F::Button1Click},
    {.name = "Button2", .field = &F::Button2, .box = {290, 364, 250, 30}, .text = "Сохранить для правки…",
     .font = kButton, .settings = {.tab = 4, .accessibleName = "Сохранить для правки…"},
     .handler = &F::Button2Click},
};

}  // namespace

TForm23::TForm23() : TForm(kWindow) {
    // Build must come first: the control pointers start as nullptr, and the lines after it
    // dereference them.
    Build(this, kControls);
    toolkit::SetCreateHandler(this, &TForm23::FormCreate);
    CheckListBox1->setAccessibleDescription(
        QStringLiteral("виды задач листа; пробел отмечает вид, в каждом варианте по задаче каждого отмеченного вида"));
    Edit1->setAccessibleDescription(QStringLiteral("от 1 до 40"));
    Edit2->setAccessibleDescription(QStringLiteral("тот же номер листа даёт те же варианты"));
    Label5->setAccessibleName(QStringLiteral("Сообщение"));
    Label2->setBuddy(CheckListBox1);
    Label3->setBuddy(Edit1);
    Label4->setBuddy(Edit2);
}

void TForm23::FormCreate(TObject*) {
    QStringList rows;
    // Rows are added in the order of VariantKinds with none skipped, because RequestOfFields uses
    // a row's index to look the kind up again. The number in front of the words is the kind's enum
    // value, not its row: a kind of value 5 in row 0 still reads "5.".
    for (const VariantKindItem& item : VariantKinds()) {
        rows << QString::number(static_cast<int>(item.kind)) + QStringLiteral(". ") + Text(item.words);
    }
    CheckListBox1->SetRows(rows);
}

SheetRequest TForm23::RequestOfFields() const {
    std::vector<VariantKind> kinds;
    for (const int row : CheckListBox1->CheckedRows()) kinds.push_back(VariantKinds()[static_cast<std::size_t>(row)].kind);
    // The fields go over as typed, and an empty selection is passed on too; a refusal comes back
    // as a non-empty message in the request.
    return ReadSheetRequest(Edit1->text().toStdString(), Edit2->text().toStdString(), std::move(kinds));
}

void TForm23::Button1Click(TObject*) { Save(false); }

void TForm23::Button2Click(TObject*) { Save(true); }

void TForm23::Save(bool editable) {
    const SheetRequest request = RequestOfFields();
    if (!request.message.empty()) {
        Say(Text(request.message));
        return;
    }
    const QString ending = editable ? QStringLiteral(".odt") : QStringLiteral(".pdf");
    // For sheet 7 saved as PDF this offers лист-7.pdf in the home folder.
    const QString offered =
        QDir(QDir::homePath()).filePath(QStringLiteral("лист-") + QString::number(request.sheet) + ending);
    const QString filter = editable ? QStringLiteral("Документ ODF (*.odt)") : QStringLiteral("Документ PDF (*.pdf)");
    // The dialog runs its own event loop, in which the focused widget could be destroyed; QPointer
    // then becomes null instead of dangling. It is also null if nothing had the focus.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QString path = ChooseFile(this, offered, filter);
    // The keyboard comes back where it was when the dialog closes, whatever
    // window the window manager takes for the active one then.
    activateWindow();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    // Cancelling comes after the focus is restored and leaves the previous message in place.
    if (path.isEmpty()) return;
    if (!path.endsWith(ending, Qt::CaseInsensitive)) path += ending;
    QString failure;
    {
        // A sheet of 40 variants takes about a second to write, in which the
        // window cannot answer: the pointer shows the wait, and is itself
        // again whatever comes of the write.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Qt keeps override cursors on a stack, so the one pushed above needs exactly one restore.
        // The guard needs its name: an unnamed temporary would restore the cursor at once, before
        // the write.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        const VariantSheet sheet = MakeSheet(request.sheet, request.count, request.kinds);
        // The button pressed picks the format, not the path's ending. Either writer returns an
        // empty string on success and otherwise the text to show.
        failure = editable ? WriteSheetOdf(sheet, path) : WriteSheetPdf(sheet, path);
    }
    if (!failure.isEmpty()) {
        Say(failure);
        return;
    }
    Say(QStringLiteral("Лист ") + QString::number(request.sheet) + QStringLiteral(" (вариантов: ") +
        QString::number(request.count) + QStringLiteral(") записан в файл «") + QDir::toNativeSeparators(path) +
        QStringLiteral("»."));
}

// The text goes out three ways: on the label, as its accessible description, since its accessible
// name stays «Сообщение», and as an announcement, so that it is heard without moving the focus.
void TForm23::Say(const QString& text) {
    Label5->SetText(text);
    Label5->setAccessibleDescription(text);
    toolkit::AnnounceFrom(this, text);
}

void TForm23::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    TForm::keyPressEvent(event);
}

}  // namespace kalorin::calculators
