// The heating curve of a solution, as the textbook draws it: temperature
// (vertical, «t, °С») against the heat the body has taken or given off from
// its start (horizontal, «Q, кДж», from 0), or against the time where a
// heater's power gives it («τ, мин»). Each heating or cooling is a slanting
// segment, each change of state a horizontal one at its temperature; the
// break points are lettered А, Б, В, Г … as textbooks letter them (Ё, Й, Ъ,
// Ы, Ь left out), on through every body of a heat exchange, so that each
// segment has a name of its own («АБ», «ГД»). It is drawn from a solution's
// document alone (its bodies' solved stages, solution_document.h) and never
// from text, so that a curve and its solution cannot disagree; the words are
// those of the staged sections (stage_words.h).
//
// Ice, 1 kg, from −10 to 10 °С (the heat-quantity window):
//
//   points   А (0; −10)  Б (21; 0)  В (361; 0)  Г (403; 10)        x in kJ
//   segments АБ «нагревание льда» −10 → 0, Q 21 000 J
//            БВ «плавление льда» 0 → 0, Q 340 000 J (plateau)
//            ВГ «нагревание воды» 0 → 10, Q 42 000 J
//   plateaus {0}; horizontal 0 … 450 step 50; vertical −15 … 15 step 5
//            (a twentieth of the span left above and below: −11 … 11)
//   spoken   «участок АБ: нагревание льда от минус десяти до нуля градусов
//            Цельсия, 21 килоджоуль»
//   table    «АБ» «нагревание льда» «−10» «0» «21 кДж»
//
// Iron, 1 kg, from 20 to 1600 °С: АБ heating to 1539, БВ melting, then a
// missing part ВГ, dashed, from 1539 to 1600 with no heat: «нет данных:
// удельная теплоёмкость жидкого железа». A missing part takes a fifth of the
// known run along Q (it has no heat of its own), and the horizontal axis's
// numbers hold only up to its start (`knownUpTo`). A missing λ or L is a
// missing plateau where the curve ends; a missing c of the state the body
// starts in (mercury from −50 °С) is a missing part before the known ones.
// A temperature the solution cannot give past a missing value (the final
// temperature window) ends the missing part a seventh of the vertical span
// on, in the direction of the process.
//
// Heat exchange: every body's curve on the same axes, from its own t to θ,
// the hot bodies falling and the cold rising, each with a legend «тело 1:
// вода» («тело 2» alone for the body whose c is sought, its segments
// «нагревание тела»). Where a change stops part way (ice melting in part at
// 0 °С), the plateau is as long as the heat that went into it and the
// segment's note says how much: «растает ≈ 3,45 кг льда из 8,36 кг»; in the
// initial-temperature window the change under way at the start is the first
// segment: «растаяло ≈ 0,294 кг льда из 1 кг». One body heated by a heater:
// the horizontal axis is time, τ = Q / (η·P), in minutes.
//
// Data that draw no curve (a mass or c of zero or less, a temperature below
// −273,15 °С, a body that neither warms nor cools, a mass the tables leave
// unknown (the mass window past a missing value), numbers out of range, a
// balance with no answer) leave `segments` empty and say why in `problem`.
// Numbers are in the school's notation (decimal comma, «−»), rounded to four
// significant digits. Nothing here raises.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/notebook/exchange_text.h"
#include "core/notebook/worked_solution.h"
#include "core/physics/phase_stages.h"

namespace kalorin {

enum class CurveAxis { Heat, Time };

struct CurvePoint {
    double x = 0;        // kJ (Heat) or min (Time) from the body's start
    double t = 0;        // °С
    std::string letter;  // «А», «Б», …
};

struct CurveSegment {
    int body = 0;         // in `bodies`
    int from = 0;         // the body's points at its ends
    int to = 0;
    std::string name;     // «АБ»
    std::string process;  // «нагревание льда»; a missing part: «нет данных:
                          // удельная теплоёмкость жидкого железа»
    double tFrom = 0;     // °С
    double tTo = 0;
    std::optional<double> heat;  // J, negative when given off; none: missing
    bool missing = false;        // dashed: the tables lack a value
    bool plateau = false;        // a change of state
    doc::Line note;              // a change carried through in part only:
                                 // «растает ≈ 3,45 кг льда из 8,36 кг»
};

struct CurveBody {
    std::string legend;  // «тело 1: вода»; empty for a calculator's body
    std::vector<CurvePoint> points;
};

// An axis from `from` to `to`, both multiples of `step` (1, 2 or 5 times a
// power of ten).
struct CurveScale {
    double from = 0;
    double to = 1;
    double step = 1;
};

struct HeatingCurve {
    CurveAxis axis = CurveAxis::Heat;
    std::vector<CurveBody> bodies;
    std::vector<CurveSegment> segments;  // in time order, body after body
    std::vector<double> plateaus;        // the plateaus' temperatures, ascending, once each
    CurveScale horizontal;
    CurveScale vertical;
    double knownUpTo = 0;  // the horizontal axis's numbers hold up to here
    std::string problem;   // why there is no curve; empty with one
};

// The bodies a calculator's press's document carries for its curve (and
// why it draws none), from the staged solution of its window (`solved`, the
// task as meant and solved once for the press's document), where the press
// has one;
// otherwise the plain formula's one segment from (0; t₁) to (|Q|; t₂). The
// document's writer calls it; the curve is then drawn from the document.
//   Q window, «Вода», m 2, t₁ 20, t₂ 100 -> АБ «нагревание воды», 672 000 J
//   c window, m 1, t₁ 20, t₂ 10, Q −4200 -> АБ «охлаждение тела»
//   m window, Q 100, t₁ 20, t₂ 10, «Вода» -> noCurve: m ≤ 0
// `values`: the press's PressValues as read.
void PutPressBodies(SolutionDocument& document, const Press& press, const std::array<double, 5>& values,
                    const SolvedTask* solved);

// The curve of a solution, from its document alone: its bodies, its heater
// (the time axis) and why it draws none (`noCurve`, or a balance of the
// heat exchange that does not hold).
HeatingCurve CurveOf(const SolutionDocument& document);

// An axis's name: «t, °С»; «Q, кДж», «τ, мин».
std::string VerticalAxisName();
std::string HorizontalAxisName(CurveAxis axis);

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most
// `most` parts: (403, 10) -> 50, (20, 10) -> 2, (0,3, 10) -> 0,05. A span
// below the normal doubles (4,9·10⁻³²³) gets a step of the least normal
// double, never a step of zero.
double RoundStep(double span, int most);

// A number as the curve writes it: (−10) -> «−10», (50,4) -> «50,4»,
// (968,74) -> «968,7».
std::string CurveNumber(double value);

// A segment's heat as the graph labels it and the table writes it: «21 кДж»,
// «−50,4 кДж»; «нет данных» for a missing part.
std::string SegmentHeat(const CurveSegment& segment);

// The table's row of a segment: участок, процесс, t от, t до, Q.
std::array<std::string, 5> SegmentCells(const CurveSegment& segment);

// What a screen reader says for a segment: «участок АБ: нагревание льда от
// минус десяти до нуля градусов Цельсия, 21 килоджоуль» (after «от» and «до»
// the genitive, «до одного градуса»); a plateau «участок БВ: плавление льда
// при температуре 0 градусов Цельсия, 340 килоджоулей»; with the body's legend
// first in a heat exchange («тело 1: вода, участок АБ: …»), and a note said
// from its terms («…, растает примерно три целых сорок пять сотых килограмма
// льда из восьми целых тридцати шести сотых килограмма»).
std::string SpokenSegment(const HeatingCurve& curve, const CurveSegment& segment);

}  // namespace kalorin
