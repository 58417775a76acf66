// The program's entry: the floating-point environment, the application
// object, the faces, the 21 windows, the message loop, the end.
#include "core/number/working_format.h"
#include "shell/window_set.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

int main(int, char** argv) {
    using namespace kalorin::toolkit;
    using kalorin::shell::CreateWindowSet;
    kalorin::SetFloatingPointEnvironment();
    Application->Initialize(argv[0]);
    RegisterFonts();
    CreateWindowSet();
    Application->Run();
    Application->Finish();
    return 0;
}
