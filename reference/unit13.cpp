#include "reference/unit13.h"

namespace kalorin::shell {

TForm13* Form13 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Отвердевание",
    .frame = FrameKind::ToolWindow,
    .clientSize = {402, 133},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm13::TForm13() : TForm(kWindow) {}

}  // namespace kalorin::shell
