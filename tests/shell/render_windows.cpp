// Renders every window of the set into PNG files in the folder given, to
// look at them next to their control tables.
#include <QDir>
#include <cstdio>
#include <QString>

#include "core/working_format.h"
#include "shell/application.h"
#include "shell/fonts.h"
#include "shell/controls.h"
#include "shell/form.h"
#include "shell/window_set.h"

int main(int argc, char** argv) {
    using namespace kalorin::shell;
    kalorin::SetFloatingPointEnvironment();
    Application->Initialize(argv[0]);
    RegisterFonts();
    CreateWindowSet();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    int number = 0;
    for (TForm* form : Application->Forms()) {
        ++number;
        form->adjustSize();
        // Each label's fitted box next to its stored one.
        for (const ControlDesc& row : form->Layout()) {
            if (row.kind != ControlKind::Label) continue;
            const auto* label = form->findChild<TLabel*>(QString::fromLatin1(row.name));
            std::printf("window %2d %-8s fitted %3dx%-3d stored %3dx%-3d lines %d\n", number, row.name, label->width(),
                        label->height(), row.box.width, row.box.height, label->LineCount());
        }
        form->grab().save(folder.filePath(QStringLiteral("window%1.png").arg(number, 2, 10, QLatin1Char('0'))));
    }
    Application->Finish();
    return 0;
}
