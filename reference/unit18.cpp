#include "reference/unit18.h"

namespace kalorin::shell {

TForm18* Form18 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Теплопроводность",
    .frame = FrameKind::ToolWindow,
    .clientSize = {479, 162},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm18::TForm18() : TForm(kWindow) {}

}  // namespace kalorin::shell
