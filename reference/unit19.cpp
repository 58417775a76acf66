#include "reference/unit19.h"

namespace kalorin::shell {

TForm19* Form19 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Конвекция",
    .frame = FrameKind::ToolWindow,
    .clientSize = {417, 135},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm19::TForm19() : TForm(kWindow) {}

}  // namespace kalorin::shell
