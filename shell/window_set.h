// The program's fixed set of 21 windows, and the windows that join them on
// first use: the heat-exchange window, the variants for a class and the
// variant by its code.
#pragma once

namespace kalorin::calculators {
class TForm22;
class TForm23;
}

namespace kalorin::shell {

// Creates the 21 windows, hidden, in the order of creation: the main window,
// the question window, the heat-quantity, initial- and final-temperature and
// specific-heat windows, the about window, the mass window, then the
// definition windows and the formula-triangle window.
void CreateWindowSet();

// The heat-exchange window, created hidden on first use (not at start-up)
// as a tool window of the main window; afterwards the same window, which
// keeps what was typed.
calculators::TForm22& HeatExchangeWindow();

// The same for the window «Варианты для класса» and the window «Вариант по
// коду».
calculators::TForm23& VariantsWindow();
class TForm24;
TForm24& VariantCodeWindow();

}  // namespace kalorin::shell
