// Windows declared as data: a window's control table and menu table, in
// creation order, built by one builder.
//
//   const Control<TForm1> kControls[] = {
//       {.name = "Label3", .field = &TForm1::Label3, .box = {256, 43, 29, 37}, .text = "m",
//        .font = {Face::Sans, 35, Bold}, .colour = clBlue},
//       ...
//   };
//   Build(this, kControls, kMenu);
//
// The kind of a control follows from the type of its member.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QRadioButton>
#include <span>
#include <type_traits>
#include <variant>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"

namespace kalorin::toolkit {

template <class F>
using Handler = void (F::*)(TObject* Sender);

template <class F>
using ControlField = std::variant<TLabel* F::*, TImage* F::*, TSpeedButton* F::*, TEdit* F::*,
                                  TRadioButton* F::*, TPanel* F::*, TComboBox* F::*, TButton* F::*,
                                  TCheckList* F::*>;

// One row of a control table.
template <class F>
struct Control {
    const char* name;
    ControlField<F> field;
    Box box;
    const char* text = nullptr;
    std::optional<Picture> picture;
    TextFont font;
    TColor colour;
    TColor fill;
    Settings settings;
    Handler<F> handler = nullptr;
};

// One row of a menu table.
template <class F>
struct MenuItem {
    const char* name;
    TMenuItem* F::*field;
    const char* caption;
    const char* parent = nullptr;
    Handler<F> handler = nullptr;
};

namespace detail {

template <class T> constexpr ControlKind KindOf();
template <> constexpr ControlKind KindOf<TLabel>() { return ControlKind::Label; }
template <> constexpr ControlKind KindOf<TImage>() { return ControlKind::Image; }
template <> constexpr ControlKind KindOf<TSpeedButton>() { return ControlKind::SpeedButton; }
template <> constexpr ControlKind KindOf<TEdit>() { return ControlKind::Edit; }
template <> constexpr ControlKind KindOf<TRadioButton>() { return ControlKind::RadioButton; }
template <> constexpr ControlKind KindOf<TPanel>() { return ControlKind::Panel; }
template <> constexpr ControlKind KindOf<TComboBox>() { return ControlKind::ComboBox; }
template <> constexpr ControlKind KindOf<TButton>() { return ControlKind::Button; }
template <> constexpr ControlKind KindOf<TCheckList>() { return ControlKind::CheckList; }

template <class F>
ControlKind KindOfField(const ControlField<F>& field) {
    return std::visit([]<class T>(T * F::*) { return KindOf<T>(); }, field);
}

// Connects a control's event to its guarded handler: the click of a picture
// button or a push button, the change of a radio button to selected, the
// select of a list, the check of a row of a check list.
template <class F>
void ConnectEvent(F* form, QWidget* widget, ControlKind kind, Handler<F> handler) {
    auto guarded = Guarded(form, handler, widget);
    switch (kind) {
        case ControlKind::SpeedButton:
        case ControlKind::Button:
            QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, form,
                             [guarded] { guarded(); });
            break;
        case ControlKind::RadioButton:
            QObject::connect(static_cast<QRadioButton*>(widget), &QRadioButton::toggled, form,
                             [guarded](bool checked) {
                                 if (checked) guarded();
                             });
            break;
        case ControlKind::ComboBox:
            static_cast<TComboBox*>(widget)->OnSelect = guarded;
            break;
        case ControlKind::CheckList:
            static_cast<TCheckList*>(widget)->OnCheck = guarded;
            break;
        default:
            break;
    }
}

}  // namespace detail

// Builds a window's controls and menu from its tables, in their order; sets
// each member, connects each handler through the guard.
template <class F>
void Build(F* form, std::span<const Control<F>> controls, std::span<const MenuItem<F>> menu = {}) {
    form->ReserveControls(controls.size());
    for (const Control<F>& row : controls) {
        const ControlKind kind = detail::KindOfField<F>(row.field);
        ControlDesc desc{row.name,   kind,      row.box,      row.text,          row.picture,
                         row.font,   row.colour, row.fill,    row.settings,      row.handler != nullptr};
        QWidget* widget = form->AddControl(desc);
        std::visit([&]<class T>(T * F::*field) { form->*field = static_cast<T*>(widget); }, row.field);
        if (row.handler) detail::ConnectEvent(form, widget, kind, row.handler);
    }
    form->FinishControls();
    for (const MenuItem<F>& row : menu) {
        QAction* action = form->AddMenuItem(MenuDesc{row.name, row.caption, row.parent, row.handler != nullptr});
        form->*(row.field) = action;
        if (row.handler) {
            auto guarded = Guarded(form, row.handler, action);
            QObject::connect(action, &QAction::triggered, form, [guarded] { guarded(); });
        }
    }
}

template <class F, std::size_t N>
void Build(F* form, const Control<F> (&controls)[N]) {
    Build(form, std::span<const Control<F>>(controls, N));
}

template <class F, std::size_t N, std::size_t M>
void Build(F* form, const Control<F> (&controls)[N], const MenuItem<F> (&menu)[M]) {
    Build(form, std::span<const Control<F>>(controls, N), std::span<const MenuItem<F>>(menu, M));
}

// Sets a window's creation handler (FormCreate); it runs, guarded, right
// after CreateForm has stored the window in its reference.
template <class F>
void SetCreateHandler(F* form, Handler<F> handler) {
    form->SetCreateHandler([form, handler] { RunGuarded([&] { (form->*handler)(form); }); });
}

}  // namespace kalorin::toolkit
