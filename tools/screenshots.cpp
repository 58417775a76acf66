// Renders every window of the program to <folder>/<Form>.png, as it looks
// when first shown, and the heat-quantity and specific-heat windows once more
// after the water example has been calculated (<Form>-result.png):
//   kalorin_screenshots docs/screenshots
//
// Runs with any Qt platform; `make screenshots` uses the offscreen one.
#include <cxxabi.h>

#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "calculators/unit4.h"
#include "calculators/unit7.h"
#include "core/working_format.h"
#include "shell/window_set.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"

namespace {

// "Form9" for a window of class kalorin::reference::TForm9: the instance's name.
QString InstanceName(const kalorin::toolkit::TForm& form) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : typeid(form).name();
    name = name.substr(name.rfind(':') + 1);
    if (name.size() > 1 && name[0] == 'T') name.erase(0, 1);
    return QString::fromStdString(name);
}

// Types the texts into their fields, as a pupil would, and presses the
// window's calculate button.
void Calculate(kalorin::calculators::TCalculatorForm& form,
               std::initializer_list<std::pair<kalorin::toolkit::TEdit*, const char*>> fields) {
    for (const auto& [field, text] : fields) field->setText(QString::fromUtf8(text));
    form.SpeedButton1->click();
}

// The offscreen platform cannot raise windows and says so for every one;
// that is no news here.
void QuietAboutRaising(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kalorin::toolkit;
    using namespace kalorin::calculators;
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
    const auto shoot = [&](TForm& form, const char* suffix) {
        form.Show();
        const QString path = folder.filePath(InstanceName(form) + QLatin1String(suffix) + QStringLiteral(".png"));
        if (!form.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        form.hide();
    };
    for (TForm* form : Application->Forms()) shoot(*form, "");

    // The water example: 2 kg heated from 20 to 100 degrees takes 672000 J.
    Form4->ComboBox1->setCurrentIndex(Form4->ComboBox1->findText(QStringLiteral("Вода")));
    Form4->ComboBox1->OnSelect();
    Calculate(*Form4, {{Form4->Edit1, "2"}, {Form4->Edit4, "20"}, {Form4->Edit5, "100"}});
    shoot(*Form4, "-result");
    Calculate(*Form7, {{Form7->Edit2, "672000"}, {Form7->Edit3, "2"}, {Form7->Edit4, "20"}, {Form7->Edit5, "100"}});
    shoot(*Form7, "-result");
    Application->Finish();
    return failed == 0 ? 0 : 1;
}
