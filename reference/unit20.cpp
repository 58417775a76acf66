#include "reference/unit20.h"

namespace kalorin::shell {

TForm20* Form20 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Лучистый теплообмен",
    .frame = FrameKind::ToolWindow,
    .clientSize = {481, 170},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm20::TForm20() : TForm(kWindow) {}

}  // namespace kalorin::shell
