#include "reference/unit11.h"

namespace kalorin::shell {

TForm11* Form11 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Охлаждение",
    .frame = FrameKind::ToolWindow,
    .clientSize = {361, 105},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm11::TForm11() : TForm(kWindow) {}

}  // namespace kalorin::shell
