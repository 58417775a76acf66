#include "reference/unit16.h"

namespace kalorin::shell {

TForm16* Form16 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Горение",
    .frame = FrameKind::ToolWindow,
    .clientSize = {489, 198},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm16::TForm16() : TForm(kWindow) {}

}  // namespace kalorin::shell
