// The typical mistakes the answer check names, one catalogue for the
// calculators (answer_check.h) and the heat exchange (exchange_check.h):
// each mistake is one entry, with the value it gives on a task's data (the
// wrong physics of typical_mistakes.h) and the words that name it. Beside
// it, the one tolerance rule and the one rule that judges a pupil's answer.
//
// Tolerance: a value is taken for another within 1 % of it (of exactly 0:
// below 10⁻⁹); a temperature within a band of degrees, 1 % of the task's
// change of temperature and never less than 0,5 °С, nor than the answer's
// rounding to three significant digits (5 °С from 1000 °С on), so that
// 273 К is 0 °С. An answer equal to a value rounded to two or three
// significant figures (half up or half down) is taken for it too: 1,1 for
// 1,0526.
//
// Judge: an answer that is a right answer, or one rounded to two or three
// figures, is right. Otherwise, of the right answers and the typical
// mistakes' answers that the pupil's answer is taken for, the nearest: the
// answer is right only when no mistake lies nearer than a right answer.
// Among equals the first right answer, and the first mistake in the
// catalogue's order (below). A mistake
// that gives a right answer on the task's data (within 0,05 % of it, which
// three figures cannot tell apart) is no mistake there and is passed over;
// one that lands within 1 % of the right answer is still named where the
// pupil's answer lies nearer to it (the calorimeter's vessel left out).
//
// The catalogue, in the order its mistakes are named among equals, with
// where each is made (C: the calculators; S: their staged answer; X: the
// heat exchange) and its words:
//
//   GivenTemperatureCopied C  «похоже, взята t₂ = −10 °С, а не найдена t₁»
//   SwappedTemperatures    C  «похоже, перепутаны t₁ и t₂: изменение
//                             температуры — это t₂ − t₁, конечная минус начальная»
//   FinalTemperatureAlone  C  «… вместо изменения температуры t₂ − t₁ взята одна t₂»
//   InitialTemperatureAlone C «… взята одна t₁»
//   ChangeAsTemperature    C  «… в ответе изменение температуры Q / (m·c), а не сама t₂»
//   SumOfTemperatures      C  «… температуры сложены, а изменение температуры — это разность t₂ − t₁»
//   ThousandTimesMore      CSX «похоже, ответ записан в граммах, а его просят в килограммах»
//   ThousandTimesLess      CS «похоже, ответ записан в килоджоулях, а его просят в джоулях»
//   PhaseChangeLeftOut     CX the formula's answer where the change of state
//                             counts: «похоже, не учтено, что лёд при этом тает:
//                             нужен ответ с учётом плавления»; θ by the plain
//                             formula: «похоже, не учтено плавление: формула
//                             θ = (c₁m₁t₁ + c₂m₂t₂)/(c₁m₁ + c₂m₂) годится, только
//                             пока ни одно тело не меняет агрегатного состояния»
//   ChangeLeftOut          SX «похоже, не учтена теплота плавления»
//   StageLeftOut           SX «похоже, не учтено нагревание льда от −20 до 0 °С»;
//                             «похоже, вода из растаявшего льда не нагрета от 0 °С до θ»
//   OtherStateCapacity     S  «похоже, на всём промежутке от −20 до 30 °С взята
//                             удельная теплоёмкость воды, 4200»
//   PhaseChangeCounted     C  «похоже, ответ дан с учётом плавления, а в этой
//                             задаче так считать не нужно»
//   BeyondBound            C  (no value: the solution's bound) «по таблицам
//                             учебника Q не меньше 26 801 Дж (точнее посчитать
//                             нельзя: …)»
//   OtherRow               C  «похоже, взята удельная теплоёмкость льда, 2100, а не воды, 4200»
//   OperationsSwapped      C  «похоже, перепутаны умножение и деление: …»
//   AnswerSign             CS «похоже, в ответе лишний знак минус»
//   GivenSign              C  «похоже, потерян знак минус у t₂ = −10 °С»
//   ChangeTakenWhole       X  «похоже, считалось, что лёд растает весь, а
//                             теплоты на это не хватает: …»
//   BodyLeftOut            X  «похоже, в балансе пропущено тело 2 (алюминий)»
//   MassAverage            X  «похоже, температуры усреднены по массам, а у тел
//                             разные удельные теплоёмкости: …»; where a body
//                             changes state «…, а так не учесть плавление: …»
//   EfficiencyInverted     X  «похоже, КПД применён наоборот: …»
//   EfficiencyWhole        X  «похоже, КПД взят целым числом: 40 % — это 0,4, а не 40» (the press's η)
//   EfficiencyLeftOut      X  «похоже, не учтён КПД: …»
//   GramsNotConverted      X  «похоже, граммы не переведены в килограммы»
//   MinutesNotConverted    X  «похоже, минуты не переведены в секунды»
//   FuelPower              X  «похоже, удельная теплота сгорания взята с 10⁶ вместо 10⁷ …»
//   SignFlipped            X  «похоже, у теплоты тела 1 перепутан знак: …»
//
// A wrong answer's verdict: «Неверно: » and the words, with the right step
// after «Верный шаг: »; like no mistake, «Неверно. Это не похоже ни на одну
// из типичных ошибок: сравните своё решение с решением программы.»
//
// Nothing here raises.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/notebook/typed_units.h"
#include "core/notebook/verdict.h"
#include "core/physics/formula_solvers.h"

namespace kalorin {

struct AnswerTask;
struct ExchangePress;

enum class Mistake {
    GivenTemperatureCopied,
    SwappedTemperatures,
    FinalTemperatureAlone,
    InitialTemperatureAlone,
    ChangeAsTemperature,
    SumOfTemperatures,
    ThousandTimesMore,
    ThousandTimesLess,
    PhaseChangeLeftOut,
    ChangeLeftOut,
    StageLeftOut,
    OtherStateCapacity,
    PhaseChangeCounted,
    BeyondBound,
    OtherRow,
    OperationsSwapped,
    AnswerSign,
    GivenSign,
    ChangeTakenWhole,
    BodyLeftOut,
    MassAverage,
    EfficiencyInverted,
    EfficiencyWhole,
    EfficiencyLeftOut,
    GramsNotConverted,
    MinutesNotConverted,
    FuelPower,
    SignFlipped,
};

// One typical mistake's answer on a task's data, in the unit of the
// unknown (the heat exchange's η a fraction); the rest says which case of
// the mistake it is.
struct MistakeAnswer {
    Mistake mistake;
    double value;
    int row = -1;                   // OtherRow: the row whose c it takes
    Quantity given = Quantity::t1;  // GivenSign: the value taken without its minus;
                                    // GivenTemperatureCopied: the value copied
    int slip = -1;                  // a slip of the staged answer: its index
    int body = -1;                  // the heat exchange: the body (in the task's order)
};

// |p − reference| ≤ 0,01·|reference|; |p| < 1e-9 for a reference of exactly
// 0; false when either is not finite.
bool WithinOnePercent(double pupil, double reference);

// The band of a temperature: 1 % of the change, at least 0,5 °С and the
// answer's rounding to three significant digits.
double DegreesBand(double change, double answer);

//   OnePercent().Near(678 720, 672 000) -> true   (678 721 -> false)
//   Degrees(0,5).Near(−0,15, 0)         -> true   (273 К for 0 °С)
//   Tolerance::Rounds(1,1, 1,0525)      -> true   Rounds(1,2, 1,25) -> true
//   DegreesBand(80, 100) -> 0,8   DegreesBand(1, 21) -> 0,5   DegreesBand(10, 1500) -> 5
class Tolerance {
public:
    static Tolerance OnePercent() { return Tolerance(-1); }
    static Tolerance Degrees(double band) { return Tolerance(band); }
    // Whether `pupil` is taken for `reference` within the tolerance.
    bool Near(double pupil, double reference) const {
        if (band_ < 0) return WithinOnePercent(pupil, reference);
        return std::isfinite(pupil) && std::isfinite(reference) && std::fabs(pupil - reference) <= band_;
    }
    // `reference` rounded to two or three significant figures, half up or
    // half down: 1,1 for 1,0526.
    static bool Rounds(double pupil, double reference);
    // Near, or Rounds.
    bool Matches(double pupil, double reference) const {
        // Most values lie far off: two figures are at most 5 % off, and the
        // band is no wider.
        if (band_ < 0 && reference != 0 && !(std::fabs(pupil - reference) <= 0.05 * std::fabs(reference))) return false;
        return Near(pupil, reference) || Rounds(pupil, reference);
    }

private:
    explicit Tolerance(double band) : band_(band) {}
    double band_;  // degrees; negative: 1 %
};

// What the judge finds: the right answer taken (its index among those
// given), or the mistake named, or neither.
//   Judge(1,1, {1,0525}, {}, OnePercent())                -> right 0 (two figures)
//   Judge(672 000, {672 000}, {…}, OnePercent())         -> right 0
//   Judge(21,5, {21}, {OtherRow 21,4 (paraffin)}, Degrees(0,5)) -> OtherRow
//   Judge(21,08, {21,045}, {BodyLeftOut 21,076}, Degrees(0,6))  -> BodyLeftOut
//   Judge(123, {672 000}, {…}, OnePercent())             -> neither
struct Judgement {
    std::optional<std::size_t> right;
    std::optional<MistakeAnswer> mistake;
};
Judgement Judge(double pupil, std::span<const double> rights, const std::vector<MistakeAnswer>& mistakes,
                const Tolerance& tolerance);

// The typical mistakes' answers of the calculators' task for the calculate
// button's answer `answer`; of a press of the heat-exchange window.
std::vector<MistakeAnswer> MistakeAnswersOf(const AnswerTask& task, double answer);
std::vector<MistakeAnswer> MistakeAnswersOf(const ExchangePress& press);

// The words that name a mistake, after «Неверно: », as terms: every symbol,
// number and unit a term of its own. The calculators' take the pupil's
// answer and the number and unit typed, where not the window's.
//   GivenSign, t₂ = −10 -> [«похоже, потерян знак минус у »][t₂][" = "][−10][°С]
verdict::Terms MistakeWords(const AnswerTask& task, const MistakeAnswer& mistake, double pupil,
                            const std::optional<TypedValue>& typed);
verdict::Terms MistakeWords(const ExchangePress& press, const MistakeAnswer& mistake);

// «температуры ниже −273,15 °С не бывает».
verdict::Terms BelowAbsoluteZero();

// The window's formula as a verdict's terms, made once for each unknown and
// kept: Quantity::Q -> [Symbol Q] [Sign " = "] [Symbol m] [Sign "·"] [Symbol c] …
const verdict::Terms& FormulaWords(Quantity unknown);

// The verdict of a wrong answer: the mistake's words and the right step, the
// solution's line itself (none or empty: «Верный шаг» left out), or the
// sentence of an answer like no typical mistake.
VerdictDocument WrongVerdict(std::optional<verdict::Terms>&& words, std::shared_ptr<const QuotedLine> rightStep);

}  // namespace kalorin
