/*
 * Turns a class number into a finished definition window. The constructor finds the number's row
 * in the table, hands the window properties made from it to the TForm base, and then builds the
 * one label from the same row. Rows are matched by their stored number and not by position, so a
 * new window needs a row here with its own number, and a number without a row throws before
 * anything is built.
 */
#include "reference/definition_form.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/builder.h"

namespace kalorin::reference {
namespace {

// Short names for the table. Rows marked kCentred leave the position as {}, which is the point (0,
// 0); only 14 and 15 are kDesigned and carry real coordinates.
constexpr Placement kCentred = Placement::Centred;
constexpr Placement kDesigned = Placement::AsDesigned;

// The twelve, in class order.
const Definition kDefinitions[] = {
    {9, "Количество теплоты", {342, 131}, kCentred, {}, {8, 8, 328, 116}, 24,
     "Количество теплоты - это энергия, какую тело получает или теряет при теплообмене"},
    {10, "Нагревание", {345, 106}, kCentred, {}, {8, 8, 329, 89}, 24,
     "Нагревание - это процесс увеличения температуры тела"},
    {11, "Охлаждение", {361, 105}, kCentred, {}, {8, 8, 345, 89}, 24,
     "Охлаждение - это процесс уменшения температуры тела"},
    {12, "Плавление", {342, 110}, kCentred, {}, {11, 9, 318, 88}, 24,
     "Плавление - это переход вещества из твердого состояния в жидкий"},
    {13, "Отвердевание", {402, 133}, kCentred, {}, {8, 8, 385, 116}, 24,
     "Отвердевание (кристализация) - это переход вещества из жидкого состояния в твердый"},
    {14, "Парообразование", {452, 104}, kDesigned, {192, 114}, {8, 8, 435, 87}, 24,
     "Парообразование - это переход вещества из жидкого состояния в газообразный"},
    {15, "Конденсация", {374, 104}, kDesigned, {241, 347}, {8, 8, 357, 87}, 24,
     "Конденсация - это переход вещества из газообразного состояния в жидкий"},
    {16, "Горение", {489, 198}, kCentred, {}, {16, 16, 456, 168}, 19,
     "Горение топлива - это самоускоряющийся процесс окисления все новых и новых атомов Углерода (Карбона) "
     "атомами Кислорода (Оксигена); соединение атомов Углерода с атомами Кислорода, содержащегося в воздухе, "
     "в результате чего образуются молекулы углекислого газа"},
    {17, "Теплообмен", {514, 146}, kCentred, {}, {16, 16, 481, 116}, 24,
     "Теплообмен - это процесс изменения внутренней энергии без совершения работы над телом или самим телом"},
    {18, "Теплопроводность", {479, 162}, kCentred, {}, {8, 8, 457, 145}, 24,
     "Теплопроводность - это перенос энергии от более нагретых частей тела к менее нагретым вследствии "
     "теплового движения и взаимодействия частиц"},
    {19, "Конвекция", {417, 135}, kCentred, {}, {8, 8, 401, 116}, 24,
     "Конвекция - это теплообмен в жидких и газообразных средах, осуществляемый потоками (или струями) вещества"},
    {20, "Лучистый теплообмен", {481, 170}, kCentred, {}, {8, 8, 465, 153}, 24,
     "Лучистый теплообмен - это процесс переноса внутренней энергии от одного тела к другому вследствии "
     "выпускания, распостранения и поглощения излучения"},
};

// Gives the size as a client size and leaves outerSize at its default. The designated initializers
// have to stay in the order in which WindowProperties declares its members, or this no longer
// compiles.
WindowProperties PropertiesOf(const Definition& d) {
    return WindowProperties{
        .caption = d.caption,
        .frame = FrameKind::ToolWindow,
        .clientSize = d.clientSize,
        .colour = clBackground,
        .placement = d.placement,
        .designedPosition = d.designedPosition,
    };
}

}  // namespace

// The reference points into the static table, so callers may keep it. If two rows shared a number,
// the first would win; 8 or 21 matches no row and throws.
const Definition& DefinitionOf(int number) {
    const auto found = std::find_if(std::begin(kDefinitions), std::end(kDefinitions),
                                    [number](const Definition& d) { return d.number == number; });
    if (found == std::end(kDefinitions)) throw std::out_of_range("no definition window of this number");
    return *found;
}

// The row is looked up twice because the base class needs its properties before the body, and with
// it `d`, exists. An unknown number therefore throws while the base's argument is being made.
TDefinitionForm::TDefinitionForm(int number) : TForm(PropertiesOf(DefinitionOf(number))) {
    const Definition& d = DefinitionOf(number);
    const Control<TDefinitionForm> controls[] = {
        {.name = "Label10", .field = &TDefinitionForm::Label10, .box = d.label, .text = d.text,
         .font = {Face::Sans, d.textHeight, Bold}, .colour = clWindowText, .fill = clSkyBlue,
         // The sky-blue box hugs the wrapped text, unlike a title's.
         .settings = {.centred = true, .wordWrap = true, .hugsText = true}},
    };
    // Runs while the object is still only a TDefinitionForm: the constructor body of the derived
    // window class comes later.
    Build(this, controls);
}

}  // namespace kalorin::reference
