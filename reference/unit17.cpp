#include "reference/unit17.h"

namespace kalorin::shell {

TForm17* Form17 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Теплообмен",
    .frame = FrameKind::ToolWindow,
    .clientSize = {514, 146},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm17::TForm17() : TForm(kWindow) {}

}  // namespace kalorin::shell
