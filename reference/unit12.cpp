#include "reference/unit12.h"

namespace kalorin::shell {

TForm12* Form12 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Плавление",
    .frame = FrameKind::ToolWindow,
    .clientSize = {342, 110},
    .colour = clBackground,
    .placement = Placement::Centred,
};

}  // namespace

TForm12::TForm12() : TForm(kWindow) {}

}  // namespace kalorin::shell
