// The program's fixed set of 21 windows.
#pragma once

namespace kalorin::shell {

// Creates the 21 windows, hidden, in the order of creation: the main window,
// the question window, the heat-quantity, initial- and final-temperature and
// specific-heat windows, the about window, the mass window, then the
// definition windows and the formula-triangle window.
void CreateWindowSet();

}  // namespace kalorin::shell
