// Renders every window of the program to <folder>/<Form>.png, as it looks
// when first shown, and the heat-quantity and specific-heat windows once more
// after the water example has been calculated (<Form>-result.png). Each
// calculator window is then shown after one calculation with the worked
// solution in its result field's tooltip (<Form>-tooltip.png), and the
// solution window over it (<Form>-solution.png). The heat-exchange window,
// opened from the main window's menu, is shown as it opens (Form22.png) and
// after ice thrown into hot water (Form22-result.png, -tooltip, -solution);
// the graph window shows the ice warmed through melting (Form6-graph.png)
// and the ice and the water coming to 0 °С (Form22-graph.png):
//   kalorin_screenshots docs/screenshots
//
// Runs with any Qt platform; `make screenshots` uses the offscreen one.
#include <cxxabi.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "calculators/graph_window.h"
#include "calculators/solution_window.h"
#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "calculators/unit22.h"
#include "core/number/working_format.h"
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

// Picks a substance in a window's list, as a click in the opened list does.
void Pick(kalorin::calculators::TSubstanceForm& form, const char* name) {
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(QString::fromUtf8(name)));
    form.ComboBox1->OnSelect();
}

// The window with the tooltip of its result field shown below the field:
// the tooltip is a window of its own, so it is drawn onto the window's
// picture where it stands, on a canvas that holds both.
QPixmap WithTooltip(QWidget& form, QWidget* field) {
    QToolTip::showText(field->mapToGlobal(QPoint(field->width() / 2, field->height() + 4)), field->toolTip(), field);
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
    }
    const QPixmap window = form.grab();
    if (!tip) return window;
    const QPoint origin = form.mapToGlobal(QPoint(0, 0));
    const QRect windowBox(QPoint(0, 0), window.size() / window.devicePixelRatio());
    const QRect tipBox(tip->pos() - origin, tip->size());
    const QRect canvasBox = windowBox.united(tipBox);
    QPixmap canvas(canvasBox.size() * window.devicePixelRatio());
    canvas.setDevicePixelRatio(window.devicePixelRatio());
    canvas.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter painter(&canvas);
    painter.drawPixmap(windowBox.topLeft() - canvasBox.topLeft(), window);
    painter.drawPixmap(tipBox.topLeft() - canvasBox.topLeft(), tip->grab());
    painter.end();
    QToolTip::hideText();
    return canvas;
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
    const auto save = [&](const QPixmap& picture, const QString& name) {
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        if (!picture.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    };
    const auto shoot = [&](TForm& form, const char* suffix) {
        form.Show();
        save(form.grab(), InstanceName(form) + QLatin1String(suffix));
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

    // One calculation in each calculator window, its solution in the
    // result field's tooltip and in the solution window.
    Pick(*Form3, "Вода");
    Calculate(*Form3, {{Form3->Edit2, "1400"}, {Form3->Edit4, "0"}, {Form3->Edit5, "1"}});
    Pick(*Form5, "Железо");
    Calculate(*Form5, {{Form5->Edit2, "92000"}, {Form5->Edit1, "2"}, {Form5->Edit4, "120"}});
    Pick(*Form6, "Лёд");
    Calculate(*Form6, {{Form6->Edit2, "403000"}, {Form6->Edit1, "1"}, {Form6->Edit4, "-10"}});
    for (TCalculatorForm* form : {static_cast<TCalculatorForm*>(Form3), static_cast<TCalculatorForm*>(Form4),
                                  static_cast<TCalculatorForm*>(Form5), static_cast<TCalculatorForm*>(Form6),
                                  static_cast<TCalculatorForm*>(Form7)}) {
        form->Show();
        const QString name = InstanceName(*form);
        save(WithTooltip(*form, form->ResultField()), name + QStringLiteral("-tooltip"));
        form->ShowSolution();
        if (TSolutionWindow* solution = TSolutionWindow::Existing()) {
            save(solution->grab(), name + QStringLiteral("-solution"));
            solution->hide();
        }
        form->hide();
    }
    // The graph of the ice warmed through melting.
    Form6->Show();
    ShowGraphOver(Form6);
    if (TGraphWindow* graph = TGraphWindow::Existing()) {
        save(graph->grab(), QStringLiteral("Form6-graph"));
        graph->hide();
    }
    Form6->hide();

    // The heat-exchange window: 8,36 kg of ice at 0 °С thrown into 3,1 kg of
    // water at 90 °С; part of the ice melts.
    TForm22& exchange = HeatExchangeWindow();
    shoot(exchange, "");
    exchange.ComboBox1->setCurrentIndex(exchange.ComboBox1->findText(QStringLiteral("Лёд")));
    exchange.ComboBox1->OnSelect();
    for (const auto& [field, text] : {std::pair{exchange.Edit1, "8,36"}, std::pair{exchange.Edit2, "0"},
                                      std::pair{exchange.Edit4, "3,1"}, std::pair{exchange.Edit5, "90"}}) {
        field->setText(QString::fromUtf8(text));
    }
    exchange.SpeedButton1->click();
    shoot(exchange, "-result");
    exchange.Show();
    save(WithTooltip(exchange, exchange.ResultField()), QStringLiteral("Form22-tooltip"));
    exchange.ShowSolution();
    if (TSolutionWindow* solution = TSolutionWindow::Existing()) {
        save(solution->grab(), QStringLiteral("Form22-solution"));
        solution->hide();
    }
    ShowGraphOver(&exchange);
    if (TGraphWindow* graph = TGraphWindow::Existing()) {
        save(graph->grab(), QStringLiteral("Form22-graph"));
        graph->hide();
    }
    exchange.hide();
    Application->Finish();
    return failed == 0 ? 0 : 1;
}
