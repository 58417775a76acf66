// The program's entry: the floating-point environment, the application
// object, the faces, the 21 windows, the message loop, the end.
#include "core/working_format.h"
#include "shell/application.h"
#include "shell/fonts.h"
#include "shell/window_set.h"

int main(int, char** argv) {
    using namespace kalorin::shell;
    kalorin::SetFloatingPointEnvironment();
    Application->Initialize(argv[0]);
    RegisterFonts();
    CreateWindowSet();
    Application->Run();
    Application->Finish();
    return 0;
}
