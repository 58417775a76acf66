#include "reference/unit9.h"

namespace kalorin::shell {

TForm9* Form9 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Количество теплоты",
    .frame = FrameKind::ToolWindow,
    .clientSize = {342, 131},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm9::TForm9() : TForm(kWindow) {}

}  // namespace kalorin::shell
