// Renders every window of the program to <folder>/<Form>.png, as it looks
// when first shown: kalorin_screenshots docs/screenshots
//
// Runs with any Qt platform; `make screenshots` uses the offscreen one.
#include <cxxabi.h>

#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/working_format.h"
#include "shell/application.h"
#include "shell/fonts.h"
#include "shell/form.h"
#include "shell/window_set.h"

namespace {

// "Form9" for a window of class kalorin::shell::TForm9: the instance's name.
QString InstanceName(const kalorin::shell::TForm& form) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : typeid(form).name();
    name = name.substr(name.rfind(':') + 1);
    if (name.size() > 1 && name[0] == 'T') name.erase(0, 1);
    return QString::fromStdString(name);
}

// The offscreen platform cannot raise windows and says so for every one;
// that is no news here.
void QuietAboutRaising(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kalorin::shell;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    qInstallMessageHandler(QuietAboutRaising);
    kalorin::SetFloatingPointEnvironment();
    Application->Initialize(argv[0]);
    RegisterFonts();
    CreateWindowSet();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    int failed = 0;
    for (TForm* form : Application->Forms()) {
        form->Show();
        const QString path = folder.filePath(InstanceName(*form) + QStringLiteral(".png"));
        if (!form->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        form->hide();
    }
    Application->Finish();
    return failed == 0 ? 0 : 1;
}
