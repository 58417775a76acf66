#include "calculators/unit7.h"

namespace kalorin::shell {

TForm7* Form7 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Определение удельной теплоемкости",
    .frame = FrameKind::ToolWindow,
    .clientSize = {550, 450},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

}  // namespace

TForm7::TForm7() : TForm(kWindow) {}

}  // namespace kalorin::shell
