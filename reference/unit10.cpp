#include "reference/unit10.h"

namespace kalorin::shell {

TForm10* Form10 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Нагревание",
    .frame = FrameKind::ToolWindow,
    .clientSize = {345, 106},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm10::TForm10() : TForm(kWindow) {}

}  // namespace kalorin::shell
