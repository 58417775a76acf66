#include "reference/unit8.h"

namespace kalorin::shell {

TForm8* Form8 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "О программе",
    .frame = FrameKind::ToolWindow,
    .clientSize = {319, 291},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

}  // namespace

TForm8::TForm8() : TForm(kWindow) {}

}  // namespace kalorin::shell
