#include "calculators/unit3.h"

namespace kalorin::shell {

TForm3* Form3 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Определение массы",
    .frame = FrameKind::ToolWindow,
    .clientSize = {550, 450},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

}  // namespace

TForm3::TForm3() : TForm(kWindow) {}

}  // namespace kalorin::shell
