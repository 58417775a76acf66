#include "reference/unit14.h"

namespace kalorin::shell {

TForm14* Form14 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Парообразование",
    .frame = FrameKind::ToolWindow,
    .clientSize = {452, 104},
    .colour = clBackground,
    .placement = Placement::AsDesigned,
    .designedPosition = {192, 114},
};

}  // namespace

TForm14::TForm14() : TForm(kWindow) {}

}  // namespace kalorin::shell
