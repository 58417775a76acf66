#include "calculators/unit6.h"

namespace kalorin::shell {

TForm6* Form6 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Определение конечной температуры",
    .frame = FrameKind::ToolWindow,
    .clientSize = {550, 451},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

}  // namespace

TForm6::TForm6() : TForm(kWindow) {}

}  // namespace kalorin::shell
