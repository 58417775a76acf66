// A press of a calculator's calculate button, without the window: the
// fields' texts read as the button reads them (ReadNumber, number_text.h),
// the window's solver (formula_solvers.h), and what the window then shows —
// the result field's text, the specific-heat window's suggested substance,
// the worked solution (worked_solution.h) and the answer heard — or the
// fault that stops the press. The solution comes as its document and its
// plain text; its HTML, its spoken lines and its heating curve are rendered
// from the document by whoever shows them (SolutionHtml, SpokenSolution,
// CurveOf), not by the press. The answer check takes the task of the same
// fields, read the same way (CalculatorTask; TaskOf, answer_check.h): a
// press does not pose it, as the window does not check.
//
// The five windows, by the quantity each solves for:
//
//   solves  window  reads, in order  solver                   result text
//   Q       TForm4  m, t1, t2        SolveHeatQuantity        width 17, 6 decimals
//   m       TForm3  t1, Q, t2        SolveMass                width 17, 6 decimals
//   t1      TForm5  m, Q, t2         SolveInitialTemperature  width 17, 2 decimals
//   t2      TForm6  m, Q, t1         SolveFinalTemperature    width 17, 2 decimals
//   c       TForm7  Q, m, t1, t2     SolveSpecificHeat, then  width 9, 2 decimals
//                                    SuggestSubstance
//
// Each result text is cut to as many characters as its width (FormatFixed).
// The four windows with a list take c from the window's SelectedCapacity (0
// until the first pick); the specific-heat window has no list and reads no c.
// The unknown's own text is not read, whatever it holds; an empty text
// reads 0.
//
//   Q, water picked, m "2", t1 "20", t2 "100"
//       -> resultText "    672000.000000", the solution «Дано: … Ответ: Q =
//          672 000 Дж.», spoken «ку равно 672000 джоулей.»
//   m, water picked, Q "1400", t1 "0", t2 "1"      -> "         0.333333"
//   t2, copper picked, Q "3800", m "1", t1 ""       -> "            10.00"
//   c, Q "672000", m "2", t1 "20", t2 "100"         -> "  4200.00", suggestion «Вода»
//   c, Q "20000", m "1", t1 "0", t2 "1"             -> " 20000.00", no suggestion (empty)
//   c, Q "1e9", m "1", t1 "0", t2 "1"               -> "100000000" (the first nine characters)
//
// Faults (faults.h), as the window's error box shows them:
//   a divisor of zero and Q ≠ 0                         -> EZeroDivide
//   the same with Q = 0 (0/0)                            -> EInvalidOp
//     where the divisor is: m, c: t2 = t1 (m: also nothing picked, c = 0);
//     t1, t2: m = 0 or empty, or nothing picked; c: m = 0 or empty
//   any field read beyond the double range ("1e400")    -> EOverflow
//   Q: the product beyond the double range (m "1e305")   -> EOverflow
//   c: a capacity too large for the search (|c| ≥ 2⁶³, ±∞) -> EInvalidOp
// A press that faults shows nothing: its result field, the suggestion and
// the solution keep what they showed, and every text of the press is empty.
//
// PressCalculator raises nothing of these: the fault comes back in the
// press. CalculatorTask raises EOverflow where a field's reading does, as
// the button would.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "core/check/answer_check.h"
#include "core/notebook/worked_solution.h"

namespace kalorin {

// What a calculator window holds when its calculate button is pressed.
struct CalculatorTexts {
    // The input fields' texts, by the quantity each carries.
    std::string Q = {};
    std::string m = {};
    std::string t1 = {};
    std::string t2 = {};
    // The substance list (the windows with one): the row last picked (-1
    // before the first pick), the window's SelectedCapacity, and the text
    // standing in the list's text part.
    int row = -1;
    std::int32_t capacity = 0;
    std::string shown = {};
};

// What a press shows, or the fault that stopped it.
struct CalculatorPress {
    Quantity unknown = Quantity::Q;
    // The fault the press met (EZeroDivide, EInvalidOp, EOverflow); null when
    // it finished. With a fault every other member stays empty.
    std::exception_ptr fault = {};
    double result = 0;              // the solver's result
    std::string resultText = {};    // the result field's new text
    // The specific-heat window: the row nearest to c, none outside the
    // search's limit; and its name label's new text (the row's name, or
    // empty so that no earlier name stands beside the new value).
    std::optional<int> suggestion = {};
    std::string suggestionText = {};
    SolutionDocument document = {};  // the worked solution, as written once
    std::string solution = {};      // the same, plain
    std::string spoken = {};        // the answer as a screen reader says it

    // Raises the press's fault, if it met one.
    void RaiseFault() const {
        if (fault) std::rethrow_exception(fault);
    }
};

// The press of the window that solves for `unknown`.
CalculatorPress PressCalculator(Quantity unknown, const CalculatorTexts& texts);

// The answer check's task of the fields a press of the same window reads:
// the values the solution says were meant, c and the row picked (none in the
// specific-heat window), also where the solver would fault (the check then
// says why nothing is solved). Raises EOverflow where a field's reading does.
//   Q, water picked, m "200 г", t1 "20", t2 "30" -> m = 0,2 (read 200, noted
//       in its readings), t1 = 20, t2 = 30, c = 4200, the row of water
AnswerTask CalculatorTask(Quantity unknown, const CalculatorTexts& texts);

}  // namespace kalorin
