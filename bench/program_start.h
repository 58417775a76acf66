// The start of a benchmark of the windows: the same start-up as the
// program's own (floating-point environment, application object, faces, the
// 21 windows), on the offscreen platform unless another is asked for.
#pragma once

#include <cstdlib>

#include "core/number/working_format.h"
#include "shell/window_set.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

inline void StartAsTheProgram(char* argv0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    kalorin::SetFloatingPointEnvironment();
    kalorin::toolkit::Application->Initialize(argv0);
    kalorin::toolkit::RegisterFonts();
    kalorin::shell::CreateWindowSet();
}
