#include "reference/unit21.h"

namespace kalorin::shell {

TForm21* Form21 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Магический треугольник",
    .frame = FrameKind::Sizeable,
    .outerSize = {750, 481},
    .colour = clSkyBlue,
    .placement = Placement::AsDesigned,
    .designedPosition = {153, 189},
};

}  // namespace

TForm21::TForm21() : TForm(kWindow) {}

}  // namespace kalorin::shell
