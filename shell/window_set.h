// The program's fixed set of 21 windows, and the heat-exchange window that
// joins them on first use.
#pragma once

namespace kalorin::calculators {
class TForm22;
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

}  // namespace kalorin::shell
