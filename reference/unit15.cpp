#include "reference/unit15.h"

namespace kalorin::shell {

TForm15* Form15 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Конденсация",
    .frame = FrameKind::ToolWindow,
    .clientSize = {374, 104},
    .colour = clBackground,
    .placement = Placement::AsDesigned,
    .designedPosition = {241, 347},
};

}  // namespace

TForm15::TForm15() : TForm(kWindow) {}

}  // namespace kalorin::shell
