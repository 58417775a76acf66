#include "calculators/unit4.h"

namespace kalorin::shell {

TForm4* Form4 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Определение количества теплоты",
    .frame = FrameKind::ToolWindow,
    .clientSize = {551, 452},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

}  // namespace

TForm4::TForm4() : TForm(kWindow) {}

}  // namespace kalorin::shell
