/*
 * Describes a tool window for the initial temperature and passes that description to the form's
 * base class on construction.
 */
#include "calculators/unit5.h"

namespace kalorin::shell {

TForm5* Form5 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Определение начальной температуры",
    .frame = FrameKind::ToolWindow,
    .clientSize = {548, 451},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

}  // namespace

TForm5::TForm5() : TForm(kWindow) {}

}  // namespace kalorin::shell
