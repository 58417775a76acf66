/*
 * Makes numbered school problems on heat that can be rebuilt from their code alone. A seed mixed
 * from sheet, variant, kind and attempt feeds a generator; a kind's function draws values, puts
 * them through the same press as the calculator or heat-exchange window, and rejects draws with an
 * unsuitable result, whereupon the next attempt gets a new seed. MakeSheet spreads such series
 * over the variants, while ReadProblemCode parses a typed code and draws the series again to reach
 * its problem. Nothing is stored, so changing a table, the order of draws or a check changes what
 * printed codes stand for.
 */
#include "core/check/variants.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>

#include "core/check/calculator_press.h"
#include "core/notebook/quoted_text.h"
#include "core/notebook/stage_words.h"
#include "core/notebook/substance_names.h"
#include "core/number/number_text.h"
#include "core/physics/fuels.h"
#include "core/physics/phase_stages.h"
#include "core/physics/substances.h"

namespace kalorin {

// This is SplitMix64: the state moves by a fixed odd step and the output is a scrambled copy of
// it. Unsigned overflow is intended. The arithmetic is exact on 64 bits, so a seed gives the same
// numbers on any platform, which the standard library's distributions do not promise.
std::uint64_t VariantRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Takes the high 64 bits of a 128-bit product, which scales the draw to 0 … n − 1 without a
// division: for n = 10 a draw of 2^63, half the range, gives 5. One number is taken from the
// generator whatever n is.
std::uint64_t VariantRandom::Below(std::uint64_t n) {
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(Next()) * n) >> 64);
}

// Equal arguments must give equal seeds for good, because a printed code is read back through
// them. Mixing after each part makes the order count: sheet 1, variant 2 is not seeded like sheet
// 2, variant 1, as it would be if the parts were simply XORed together.
std::uint64_t VariantSeed(std::int64_t sheet, int variant, VariantKind kind, int attempt) {
    // Each part stirred into the state by one step of the generator itself.
    std::uint64_t seed = 0x4B414C4F52494EULL;  // "KALORIN"
    for (const std::uint64_t part : {static_cast<std::uint64_t>(sheet), static_cast<std::uint64_t>(variant),
                                     static_cast<std::uint64_t>(kind), static_cast<std::uint64_t>(attempt)}) {
        seed = VariantRandom(seed ^ part).Next();
    }
    return seed;
}

// The order here is the order of problems within a variant, since MakeSheet walks this list and
// not the caller's. The number in a problem's code is the enumerator's value, not the position in
// this list.
const std::array<VariantKindItem, kVariantKinds>& VariantKinds() {
    static constexpr std::array<VariantKindItem, kVariantKinds> kItems{{
        {VariantKind::HeatQuantity, "Q — количество теплоты (масса в граммах)"},
        {VariantKind::Mass, "m — масса (теплота в килоджоулях)"},
        {VariantKind::InitialTemperature, "t₁ — начальная температура остывшего тела"},
        {VariantKind::FinalTemperature, "t₂ — конечная температура"},
        {VariantKind::SpecificHeat, "c — удельная теплоёмкость: какой это металл"},
        {VariantKind::IceMelting, "Q — лёд нагревается и плавится"},
        {VariantKind::WaterBoiling, "t₂ — вода нагревается и кипит"},
        {VariantKind::WaterFreezing, "Q — вода остывает и отвердевает"},
        {VariantKind::Mixing, "θ — смешивание горячей и холодной воды"},
        {VariantKind::Calorimeter, "θ — калориметр с сосудом"},
        {VariantKind::IceMeltsWholly, "θ — лёд в воде растает весь"},
        {VariantKind::IceMeltsInPart, "θ — лёд в воде растает не весь"},
        {VariantKind::FuelBurnt, "mт — масса топлива, с КПД"},
        {VariantKind::Heater, "τ — время работы нагревателя, с КПД"},
        {VariantKind::SteamIntoWater, "θ — пар впустили в воду"},
        {VariantKind::MetalSolidifying, "θ — жидкий металл влили в воду"},
    }};
    return kItems;
}

// Sheet 17, variant 5 gives «17-05», and a variant of three digits would stay as it is. The
// padding is for the eye: CodeParts reads 05 and 5 alike.
std::string VariantCode(std::int64_t sheet, int variant) {
    std::string number = std::to_string(variant);
    if (number.size() < 2) number.insert(0, "0");
    return std::to_string(sheet) + "-" + number;
}

std::string VariantHeading(std::int64_t sheet, int variant) {
    return "Лист " + std::to_string(sheet) + ", вариант " + std::to_string(variant);
}

// Sheet 17, variant 5 and kind 6 give «17-05-6». The enumerator's value is printed on paper, so
// renumbering VariantKind would make old codes lead to other problems.
std::string ProblemCode(std::int64_t sheet, int variant, VariantKind kind) {
    return VariantCode(sheet, variant) + "-" + std::to_string(static_cast<int>(kind));
}

namespace {

// A problem drawn and checked, before its code.
struct Posed {
    std::string sentence;
    std::string answer;
    SolutionDocument document;
    HeatingCurve curve;
    // One of these two is filled, according to the window that solved the problem: Calculator()
    // sets the first, Exchanged() the second. It holds the inputs that were pressed to get the
    // answer.
    std::optional<CalculatorVariant> calculator;
    std::optional<ExchangeTexts> exchange;
};

// ---- Numbers as a problem book writes them ------------------------------

// The value as a pupil's arithmetic gives it, without binary noise.
double Clean(double value) { return RoundToSignificant(value, 12); }

// In the school's notation: «0,25», «−15», «13 500».
std::string Written(double value) { return SchoolNumber(Clean(value)); }

// As a calculator reads it: a full stop, no grouping: «0.25», «-25200».
std::string FieldNumber(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, Clean(value), std::chars_format::fixed).ptr;
    return std::string(text, end);
}

std::string Kilograms(double kg) { return Written(kg) + " кг"; }
std::string Grams(double kg) { return Written(kg * 1000) + " г"; }
std::string Degrees(double t) { return Written(t) + " °С"; }
std::string Kilojoules(double joules) { return Written(joules / 1000) + " кДж"; }
std::string Megajoules(double joules) { return Written(joules / 1e6) + " МДж"; }

// A whole number of `step` J, so that the heat reads as a problem book's:
// 100 J steps give at most one decimal of a kilojoule.
bool WholeSteps(double joules, double step) {
    const double steps = Clean(joules) / step;
    return std::abs(steps - std::round(steps)) < 1e-9;
}

// «1,6» where three significant digits give the value itself, «≈ 0,357»
// where they round it.
std::string Rounded(double value) {
    const std::string text = SchoolNumberRounded(value, 3);
    // The exact comparison relies on both roundings reaching the same double when three digits are
    // enough: 1.25 is written as it is, 0.35714 gets the sign.
    return RoundToSignificant(value, 3) == Clean(value) ? text : "≈ " + text;
}

// The bound itself counts as near. A NaN compares false and so is never near, which makes the
// callers reject the draw.
bool Near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// ---- Drawing --------------------------------------------------------------

template <class T, std::size_t N>
T Pick(VariantRandom& random, const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(random.Below(N))];
}

// One of from, from + step, …, to.
int Step(VariantRandom& random, int from, int to, int step) {
    return from + step * static_cast<int>(random.Below(static_cast<std::uint64_t>((to - from) / step + 1)));
}

constexpr std::array<double, 15> kKilograms{0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.5, 2, 2.5, 3, 4, 5};
// These are kilograms too, as the formulas take them; the name tells how they are worded. Grams()
// multiplies by 1000, so 0.05 is written «50 г».
constexpr std::array<double, 14> kGrams{0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.75, 0.8, 0.9};

std::string_view Genitive(int row) { return NameOf(row).genitive; }

// ---- Solving through the windows' own steps ---------------------------

// What a calculator's press gives on the fields: its result and worked
// solution; none where the press faults.
struct CalculatorResult {
    double value = 0;
    SolutionDocument document;
    HeatingCurve curve;
};

// Fills the fields as a pupil would type them and presses the calculator, so the answer and the
// solution come from the digits that the fields hold and not from the doubles that were drawn.
std::optional<CalculatorResult> Pressed(const CalculatorVariant& variant) {
    CalculatorTexts texts;
    for (const CalculatorFieldText& field : variant.fields) {
        switch (field.quantity) {
            case Quantity::Q: texts.Q = field.text; break;
            case Quantity::m: texts.m = field.text; break;
            case Quantity::t1: texts.t1 = field.text; break;
            case Quantity::t2: texts.t2 = field.text; break;
            // The specific heat is not typed into a field: it comes from the substance's row
            // below, or is the unknown itself.
            case Quantity::c: break;
        }
    }
    // A negative row means that no substance is picked, as in the specific-heat kind, and the
    // substance texts stay at their defaults.
    if (variant.row >= 0) {
        const tdani& substance = Substances[static_cast<std::size_t>(variant.row)];
        texts.row = variant.row;
        texts.capacity = substance.HeatCapacity;
        texts.shown = std::string(substance.Name);
    }
    const CalculatorPress press = PressCalculator(variant.unknown, texts);
    if (press.fault) return std::nullopt;
    return CalculatorResult{press.result, press.document, CurveOf(press.document)};
}

std::vector<StageKind> KindsOf(const std::vector<Stage>& stages) {
    std::vector<StageKind> kinds;
    for (const Stage& stage : stages) kinds.push_back(stage.kind);
    return kinds;
}

// The calculator variant posed and pressed, with the sentence and answer.
std::optional<Posed> Calculator(CalculatorVariant variant, std::string sentence,
                                const std::function<std::optional<std::string>(double)>& answerOf) {
    const std::optional<CalculatorResult> pressed = Pressed(variant);
    // A non-finite result is dropped here, so that `answerOf` is called with a real number.
    if (!pressed || !std::isfinite(pressed->value)) return std::nullopt;
    // `answerOf` both judges and words the result: returning none rejects the draw, and the caller
    // goes on to its next attempt.
    std::optional<std::string> answer = answerOf(pressed->value);
    if (!answer) return std::nullopt;
    return Posed{std::move(sentence), std::move(*answer), pressed->document, pressed->curve, std::move(variant),
                 std::nullopt};
}

// No change of state on the way: the plain formula is the whole answer.
bool Plain(int row, double m, double t1, double t2) {
    const Staging outcome = StagedHeat(row, m, t1, t2).outcome;
    return outcome == Staging::NoTransition || outcome == Staging::NoPhaseData;
}

std::string HeatAnswer(double joules) { return "Q = " + Written(joules) + " Дж"; }

// ---- The calculators' kinds ---------------------------------------------

constexpr std::array<int, 10> kHeatedSolids{row::kAluminium, row::kIron, row::kCopper, row::kBrass, row::kLead,
                                            row::kSteel,     row::kCastIron, row::kBrick, row::kTin, row::kZinc};

// Draws a solid, a mass and a rise of 20 to 200 °С, and asks for the heat. With a c of 500, 0.2 kg
// heated from 20 to 120 °С takes 500 · 0.2 · 100 = 10 000 J.
std::optional<Posed> HeatQuantity(VariantRandom& random) {
    const int row = Pick(random, kHeatedSolids);
    const double m = Pick(random, kGrams);
    const int t1 = Step(random, 10, 40, 5);
    const int t2 = t1 + Step(random, 20, 200, 10);
    // The end temperature can reach 40 + 200 = 240 °С, above the melting point of tin, about 232
    // °С. A body that melts on the way would need more heat than the plain formula gives.
    if (!Plain(row, m, t1, t2)) return std::nullopt;
    return Calculator({Quantity::Q, row, {{Quantity::m, FieldNumber(m)}, {Quantity::t1, FieldNumber(t1)},
                                          {Quantity::t2, FieldNumber(t2)}}},
                      "Какое количество теплоты нужно, чтобы нагреть " + Grams(m) + " " + std::string(Genitive(row)) +
                          " от " + Written(t1) + " до " + Degrees(t2) + "?",
                      [&](double Q) -> std::optional<std::string> {
                          // The pressed result has to agree with the formula worked out here, and
                          // the heat has to lie between 100 J and 2 MJ to make a sensible problem.
                          if (!Near(Q, Substances[static_cast<std::size_t>(row)].HeatCapacity * m * (t2 - t1), 1e-6) ||
                              Q < 100 || Q > 2e6) {
                              return std::nullopt;
                          }
                          return HeatAnswer(Q);
                      });
}

constexpr std::array<int, 8> kMassRows{row::kWater, row::kAluminium, row::kIron,  row::kCopper,
                                       row::kBrick, row::kLead,      row::kSteel, row::kCastIron};

// Works backwards: the mass is drawn first and the heat computed from it, so the mass that the
// pupil finds is a round number from the table and not whatever a division leaves.
std::optional<Posed> Mass(VariantRandom& random) {
    const int row = Pick(random, kMassRows);
    const double m = Pick(random, kKilograms);
    const int t1 = Step(random, 10, 40, 5);
    // Water's rise stops at 55 °С so that it ends at 40 + 55 = 95 °С at most, below boiling. The
    // other rows may rise by up to 150 °С.
    const int t2 = t1 + Step(random, 10, row == row::kWater ? 55 : 150, 5);
    // Cleaned before use, so the sentence and the field are made from one and the same number.
    const double Q = Clean(Substances[static_cast<std::size_t>(row)].HeatCapacity * m * (t2 - t1));
    // With a c of 500 and a rise of 30 °С, 0.2 kg takes 3000 J and is kept; 0.25 kg takes 3750 J,
    // not a whole number of hundreds, and is dropped. Plain stands last because it runs a solver.
    if (Q < 1000 || !WholeSteps(Q, 100) || !Plain(row, m, t1, t2)) return std::nullopt;
    const std::string span = " от " + Written(t1) + " до " + Degrees(t2);
    const std::string sentence =
        row == row::kWater
            ? "Какую массу воды можно нагреть" + span + ", сообщив ей " + Kilojoules(Q) + " теплоты?"
            : "Какова масса куска " + std::string(Genitive(row)) + ", если на его нагревание" + span + " ушло " +
                  Kilojoules(Q) + " теплоты?";
    return Calculator({Quantity::m, row, {{Quantity::t1, FieldNumber(t1)}, {Quantity::Q, FieldNumber(Q)},
                                          {Quantity::t2, FieldNumber(t2)}}},
                      sentence, [&](double found) -> std::optional<std::string> {
                          // The tolerance scales with the mass, since the drawn masses run from
                          // 0.2 to 5 kg.
                          if (!Near(found, m, 1e-9 * m)) return std::nullopt;
                          return "m = " + Kilograms(found);
                      });
}

constexpr std::array<int, 8> kCooledMetals{row::kAluminium, row::kIron,  row::kCopper,   row::kBrass,
                                           row::kLead,      row::kSteel, row::kCastIron, row::kZinc};

// The body cools, so t1 is drawn above t2 and the heat comes out negative. With a c of 500, 2 kg
// going from 120 to 20 °С gives −100 000 J: the field receives the minus, while the sentence says
// that 100 kJ were given off.
std::optional<Posed> InitialTemperature(VariantRandom& random) {
    const int row = Pick(random, kCooledMetals);
    const double m = Pick(random, kKilograms);
    const int t2 = Step(random, 10, 40, 5);
    const int t1 = t2 + Step(random, 20, 200, 10);
    const double Q = Clean(Substances[static_cast<std::size_t>(row)].HeatCapacity * m * (t2 - t1));
    // The sign is turned for the lower bound because Q is negative here; leaving it as it is would
    // reject every draw.
    if (-Q < 1000 || !WholeSteps(Q, 100) || !Plain(row, m, t1, t2)) return std::nullopt;
    return Calculator({Quantity::t1, row, {{Quantity::m, FieldNumber(m)}, {Quantity::Q, FieldNumber(Q)},
                                           {Quantity::t2, FieldNumber(t2)}}},
                      "Кусок " + std::string(Genitive(row)) + " массой " + Kilograms(m) + ", остывая до " +
                          Degrees(t2) + ", отдал " + Kilojoules(-Q) +
                          " теплоты. Какой была его начальная температура?",
                      [&](double found) -> std::optional<std::string> {
                          if (!Near(found, t1, 1e-6)) return std::nullopt;
                          return "t₁ = " + Degrees(found);
                      });
}

constexpr std::array<int, 7> kFinalRows{row::kWater, row::kAluminium, row::kIron, row::kCopper,
                                        row::kBrass, row::kLead,      row::kSteel};

// Like Mass, this fixes the answer first: t2 is drawn, the heat follows from it, and the press
// must lead back to t2 within a millionth of a degree.
std::optional<Posed> FinalTemperature(VariantRandom& random) {
    const int row = Pick(random, kFinalRows);
    const double m = Pick(random, kGrams);
    const int t1 = Step(random, 10, 40, 5);
    const int t2 = t1 + Step(random, 10, row == row::kWater ? 55 : 150, 5);
    const double Q = Clean(Substances[static_cast<std::size_t>(row)].HeatCapacity * m * (t2 - t1));
    // Steps of 10 J, finer than in Mass, suit the smaller masses and leave at most two decimals of
    // a kilojoule. With a c of 500, 0.15 kg and a rise of 25 °С make 1875 J, which is dropped.
    if (Q < 1000 || !WholeSteps(Q, 10) || !Plain(row, m, t1, t2)) return std::nullopt;
    const std::string sentence =
        row == row::kWater
            ? "До какой температуры нагреется " + Grams(m) + " воды, взятой при " + Degrees(t1) +
                  ", если ей сообщить " + Kilojoules(Q) + " теплоты?"
            : "До какой температуры нагреется кусок " + std::string(Genitive(row)) + " массой " + Grams(m) +
                  ", взятый при " + Degrees(t1) + ", если ему сообщить " + Kilojoules(Q) + " теплоты?";
    return Calculator({Quantity::t2, row, {{Quantity::m, FieldNumber(m)}, {Quantity::Q, FieldNumber(Q)},
                                           {Quantity::t1, FieldNumber(t1)}}},
                      sentence, [&](double found) -> std::optional<std::string> {
                          if (!Near(found, t2, 1e-6)) return std::nullopt;
                          return "t₂ = " + Degrees(found);
                      });
}

// Metals whose c no other row of the table shares.
constexpr std::array<int, 5> kTellableMetals{row::kAluminium, row::kCopper, row::kTin, row::kLead, row::kCastIron};

// The metal is drawn but its name is kept out of the sentence. The heat is computed from its c,
// and the pupil has to get back from the heat to c and then to the metal.
std::optional<Posed> SpecificHeat(VariantRandom& random) {
    const int row = Pick(random, kTellableMetals);
    const double m = Pick(random, kGrams);
    const int t1 = Step(random, 10, 30, 5);
    const int t2 = t1 + Step(random, 10, 100, 5);
    const std::int32_t c = Substances[static_cast<std::size_t>(row)].HeatCapacity;
    const double Q = Clean(c * m * (t2 - t1));
    if (Q < 1000 || !WholeSteps(Q, 10) || !Plain(row, m, t1, t2)) return std::nullopt;
    // Row −1 leaves the substance unpicked in the press as well, so the worked solution does not
    // give the metal away through the inputs.
    return Calculator({Quantity::c, -1, {{Quantity::Q, FieldNumber(Q)}, {Quantity::m, FieldNumber(m)},
                                         {Quantity::t1, FieldNumber(t1)}, {Quantity::t2, FieldNumber(t2)}}},
                      "На нагревание куска металла массой " + Grams(m) + " от " + Written(t1) + " до " + Degrees(t2) +
                          " ушло " + Kilojoules(Q) +
                          " теплоты. Какова удельная теплоёмкость металла? Что это за металл?",
                      [&](double found) -> std::optional<std::string> {
                          // The found c must match the table, and the suggestion made from it must
                          // be the drawn row; otherwise the answer would name a different metal
                          // from the one the heat was computed for.
                          if (!Near(found, c, 1e-6) || SuggestSubstance(found) != row) return std::nullopt;
                          return "c = " + Written(found) + " Дж/(кг·°С), " + std::string(NameOf(row).nominative);
                      });
}

// The staged answer of a calculator's press where the body changes state:
// the stages the kind expects, and the answer's words.
std::optional<Posed> Staged(CalculatorVariant variant, std::string sentence, const StagedSolution& staged,
                            const std::vector<StageKind>& stages, std::string answer) {
    // The kinds must match in number and order. Ice warmed from below zero into water gives
    // heating, melting, heating; a path that skips or adds a stage is a different problem and is
    // rejected.
    if (staged.outcome != Staging::Staged || KindsOf(staged.stages) != stages) return std::nullopt;
    return Calculator(std::move(variant), std::move(sentence),
                      [&](double) -> std::optional<std::string> { return answer; });
}

constexpr std::array<double, 16> kIceMasses{0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.5, 2, 2.5, 3, 4, 5};

// Starts at −4 °С or colder and ends at 10 °С or warmer, so the path crosses melting with heating
// on both sides of it.
std::optional<Posed> IceMelting(VariantRandom& random) {
    const double m = Pick(random, kIceMasses);
    const int t1 = -Step(random, 4, 30, 2);
    const int t2 = Step(random, 10, 60, 5);
    const StagedSolution staged = StagedHeat(row::kIce, m, t1, t2);
    // The result is optional, so its presence is tested before it is read; the answer's text below
    // relies on this too.
    if (!staged.result || *staged.result < 1e4 || *staged.result > 1e7) return std::nullopt;
    return Staged({Quantity::Q, row::kIce, {{Quantity::m, FieldNumber(m)}, {Quantity::t1, FieldNumber(t1)},
                                            {Quantity::t2, FieldNumber(t2)}}},
                  "Сколько теплоты нужно, чтобы " + Kilograms(m) + " льда, взятого при " + Degrees(t1) +
                      ", превратить в воду при " + Degrees(t2) + "?",
                  staged, {StageKind::Heating, StageKind::Melting, StageKind::Heating}, HeatAnswer(*staged.result));
}

// Chooses the heat so that the water reaches boiling and only a part of it boils away. That gives
// a definite final temperature and a mass to ask for.
std::optional<Posed> WaterBoiling(VariantRandom& random) {
    const double m = Pick(random, std::array<double, 12>{0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.5, 2, 2.5, 3});
    const int t1 = Step(random, 10, 80, 5);
    // Dereferenced unchecked, here and just below: the water row must have phase data with a
    // boiling point and a heat of vaporisation.
    const PhaseRow& water = *PhasesOf(row::kWater);
    const double heating = Substances[row::kWater].HeatCapacity * m * (*water.boilingPoint - t1);
    const double boiling = *water.vaporisationHeat * m;
    // Heat in tenths of a megajoule, boiling away a tenth to nine tenths.
    const int lowest = static_cast<int>(std::ceil((heating + 0.1 * boiling) / 1e5));
    const int highest = static_cast<int>(std::floor((heating + 0.9 * boiling) / 1e5));
    // Step needs a range that is not empty, and rounding inwards could leave no whole tenth
    // between the limits.
    if (highest < lowest) return std::nullopt;
    const double Q = 1e5 * Step(random, lowest, highest, 1);
    const StagedSolution staged = StagedFinalTemperature(row::kWater, m, Q, t1);
    // An empty result compares unequal to the boiling point, so this one test also makes the
    // dereference in the answer valid.
    if (!staged.partial || staged.partial->kind != StageKind::Boiling || staged.result != *water.boilingPoint) {
        return std::nullopt;
    }
    return Staged({Quantity::t2, row::kWater, {{Quantity::m, FieldNumber(m)}, {Quantity::Q, FieldNumber(Q)},
                                               {Quantity::t1, FieldNumber(t1)}}},
                  "До какой температуры нагреется " + Kilograms(m) + " воды, взятой при " + Degrees(t1) +
                      ", если ей сообщить " + Megajoules(Q) + " теплоты? Сколько воды при этом выкипит?",
                  staged, {StageKind::Heating, StageKind::Boiling},
                  "t₂ = " + Degrees(*staged.result) + ", выкипит " + Rounded(staged.partial->mass) + " кг воды");
}

// The mirror of IceMelting: heat leaves the body, so the result is negative and the bounds are
// turned round.
std::optional<Posed> WaterFreezing(VariantRandom& random) {
    const double m = Pick(random, kIceMasses);
    const int t1 = Step(random, 2, 30, 2);
    const int t2 = -Step(random, 2, 30, 2);
    const StagedSolution staged = StagedHeat(row::kWater, m, t1, t2);
    if (!staged.result || *staged.result > -1e4 || *staged.result < -1e7) return std::nullopt;
    return Staged({Quantity::Q, row::kWater, {{Quantity::m, FieldNumber(m)}, {Quantity::t1, FieldNumber(t1)},
                                              {Quantity::t2, FieldNumber(t2)}}},
                  "Сколько теплоты выделится, если " + Kilograms(m) + " воды, взятой при " + Degrees(t1) +
                      ", превратить в лёд при " + Degrees(t2) + "?",
                  staged, {StageKind::Cooling, StageKind::Solidifying, StageKind::Cooling},
                  HeatAnswer(*staged.result) + " (выделится " + Written(-*staged.result) + " Дж)");
}

// ---- The heat-exchange window's kinds -----------------------------------

ExchangeBodyTexts BodyTexts(int row, std::string mass, std::string temperature) {
    return {row, std::string(Substances[static_cast<std::size_t>(row)].Name), std::move(mass), std::move(temperature)};
}

// A body in the state a row after the table's 28 gives («Водяной пар»,
// «Жидкий свинец»): the list's row of the substance in that state.
ExchangeBodyTexts StateBodyTexts(int row, State state, std::string mass, std::string temperature) {
    const std::vector<ExchangeSubstance>& list = ExchangeSubstances();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].row == row && list[i].state == state) {
            return {static_cast<int>(i), list[i].name, std::move(mass), std::move(temperature)};
        }
    }
    return {};
}

// Bodies keep the order given, and the remaining places stay empty. There must not be more bodies
// than `texts.bodies` has places.
ExchangeTexts Texts(std::vector<ExchangeBodyTexts> bodies, ExchangeChoice unknown) {
    ExchangeTexts texts;
    for (std::size_t i = 0; i < bodies.size(); ++i) texts.bodies[i] = std::move(bodies[i]);
    texts.unknown = unknown;
    return texts;
}

// The press of the window, kept where it balances, the bodies going
// through the kind's stages, and `check` holds.
std::optional<Posed> Exchanged(ExchangeTexts texts, std::string sentence,
                               const std::vector<std::vector<StageKind>>& stages,
                               const std::function<std::optional<std::string>(const ExchangePress&)>& check) {
    const ExchangePress press = PressExchange(texts);
    if (!press.read || press.solution.outcome != Balance::Balanced) return std::nullopt;
    // The counts are compared first because the loop indexes both lists by the same i. The kind's
    // stage lists must therefore stand in the order in which its bodies were entered.
    if (press.solution.bodies.size() != stages.size()) return std::nullopt;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (KindsOf(press.solution.bodies[i].stages) != stages[i]) return std::nullopt;
    }
    std::optional<std::string> answer = check(press);
    if (!answer) return std::nullopt;
    return Posed{std::move(sentence), std::move(*answer), press.document,
                 CurveOf(press.document), std::nullopt, std::move(texts)};
}

// The result's text may already begin with «≈», which then takes the place of the equals sign: «θ
// ≈ 35,7 °С», but «θ = 40 °С».
std::string ExchangeAnswer(const ExchangePress& press) {
    const std::string symbol = ExchangeSymbol(press.task.unknown);
    const bool approximate = press.resultText.starts_with("≈");
    return symbol + (approximate ? " " : " = ") + press.resultText;
}

constexpr ExchangeChoice kTheta{ExchangeUnknown::FinalTemperature, 0};

std::optional<Posed> Mixing(VariantRandom& random) {
    const double hot = Pick(random, kKilograms);
    const double cold = Pick(random, kKilograms);
    const int tHot = Step(random, 50, 95, 5);
    const int tCold = Step(random, 5, 30, 5);
    // Equal masses of water always settle at the mean, which the check below would reject anyway;
    // this saves the press.
    if (hot == cold) return std::nullopt;
    return Exchanged(
        Texts({BodyTexts(row::kWater, Kilograms(cold), Degrees(tCold)),
               BodyTexts(row::kWater, Kilograms(hot), Degrees(tHot))},
              kTheta),
        "В " + Kilograms(cold) + " воды при " + Degrees(tCold) + " влили " + Kilograms(hot) + " воды при " +
            Degrees(tHot) + ". Какая температура установится?",
        {{StageKind::Heating}, {StageKind::Cooling}}, [&](const ExchangePress& press) -> std::optional<std::string> {
            // Not the mean of the two: the masses differ enough to tell.
            if (std::abs(press.solution.value - (tHot + tCold) / 2.0) < 2) return std::nullopt;
            return ExchangeAnswer(press);
        });
}

struct Metal {
    int row;
    std::string_view adjective;  // masculine, as «калориметр» and «брусок» take it
};
constexpr std::array<Metal, 4> kVessels{
    {{row::kAluminium, "алюминиевый"}, {row::kCopper, "медный"}, {row::kBrass, "латунный"}, {row::kSteel, "стальной"}}};
constexpr std::array<Metal, 6> kWeights{{{row::kIron, "железный"},
                                         {row::kCopper, "медный"},
                                         {row::kBrass, "латунный"},
                                         {row::kSteel, "стальной"},
                                         {row::kLead, "свинцовый"},
                                         {row::kAluminium, "алюминиевый"}}};

// Three bodies exchange heat: the vessel and the water start at one temperature and warm up, the
// hot weight cools. The problem is solved a second time without the vessel, to make sure that
// forgetting it spoils the answer.
std::optional<Posed> Calorimeter(VariantRandom& random) {
    const Metal vessel = Pick(random, kVessels);
    const double mVessel = Pick(random, std::array<double, 5>{0.1, 0.12, 0.15, 0.2, 0.25});
    const double mWater = Pick(random, std::array<double, 5>{0.15, 0.2, 0.25, 0.3, 0.4});
    const int tWater = Step(random, 10, 25, 1);
    const Metal weight = Pick(random, kWeights);
    const double mWeight = Pick(random, std::array<double, 7>{0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4});
    const int tWeight = Step(random, 80, 100, 5);
    ExchangeTexts texts = Texts({BodyTexts(vessel.row, Grams(mVessel), Degrees(tWater)),
                                 BodyTexts(row::kWater, Grams(mWater), Degrees(tWater)),
                                 BodyTexts(weight.row, Grams(mWeight), Degrees(tWeight))},
                                kTheta);
    // Copied before `texts` is moved into Exchanged below. Emptying the first place takes the
    // vessel out and leaves the other two bodies where they were.
    ExchangeTexts withoutVessel = texts;
    withoutVessel.bodies[0] = {};
    return Exchanged(
        std::move(texts),
        "В " + std::string(vessel.adjective) + " калориметр массой " + Grams(mVessel) + " налили " + Grams(mWater) +
            " воды при " + Degrees(tWater) + " и опустили " + std::string(weight.adjective) + " брусок массой " +
            Grams(mWeight) + ", нагретый до " + Degrees(tWeight) + ". Какая температура установится в калориметре?",
        {{StageKind::Heating}, {StageKind::Heating}, {StageKind::Cooling}},
        [&](const ExchangePress& press) -> std::optional<std::string> {
            // The vessel's heat counts: leaving it out moves θ visibly.
            const ExchangePress bare = PressExchange(withoutVessel);
            // Say the water takes 840 J per degree and the weight 80, from 20 and 100 °С. Without
            // a vessel θ is 26.96 °С. A vessel of 40 J per degree gives 26.67, only 0.29 lower,
            // and is dropped; one of 92 gives 26.32 and is kept.
            if (bare.solution.outcome != Balance::Balanced ||
                std::abs(bare.solution.value - press.solution.value) < 0.3) {
                return std::nullopt;
            }
            return ExchangeAnswer(press);
        });
}

// Pairs plenty of warm water with little ice, so that melting usually completes. The stage list
// enforces it: the ice must warm up, melt and then warm further as water.
std::optional<Posed> IceMeltsWholly(VariantRandom& random) {
    const double mWater = Pick(random, std::array<double, 8>{0.5, 0.8, 1, 1.2, 1.5, 2, 2.5, 3});
    const int tWater = Step(random, 40, 90, 5);
    const double mIce = Pick(random, std::array<double, 8>{0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5});
    const int tIce = -Step(random, 2, 20, 2);
    ExchangeTexts texts = Texts({BodyTexts(row::kWater, Kilograms(mWater), Degrees(tWater)),
                                 BodyTexts(row::kIce, Grams(mIce), Degrees(tIce))},
                                kTheta);
    return Exchanged(std::move(texts),
                     "В " + Kilograms(mWater) + " воды при " + Degrees(tWater) + " бросили " + Grams(mIce) +
                         " льда, взятого при " + Degrees(tIce) + ". Какая температура установится?",
                     {{StageKind::Cooling}, {StageKind::Heating, StageKind::Melting, StageKind::Heating}},
                     [&](const ExchangePress& press) -> std::optional<std::string> {
                         // A θ under 1 °С is too close to the case where some ice is left. With
                         // 4200 and 2100 J/(kg·°С) and 340 kJ/kg, 1 kg at 60 °С and 0.2 kg of ice
                         // at −10 °С have 252 000 − 72 200 = 179 800 J left for 1.2 kg of water,
                         // so θ is about 35.7 °С.
                         if (press.solution.regime != Regime::Whole || press.solution.value < 1) return std::nullopt;
                         return ExchangeAnswer(press);
                     });
}

// Pairs cooler water with more ice than in IceMeltsWholly, and the ice's list ends with melting:
// it never warms above its melting point, which is then the common temperature.
std::optional<Posed> IceMeltsInPart(VariantRandom& random) {
    const double mWater = Pick(random, std::array<double, 11>{0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.5, 2});
    const int tWater = Step(random, 4, 30, 2);
    const double mIce = Pick(random, std::array<double, 10>{0.5, 0.6, 0.8, 1, 1.2, 1.5, 2, 2.5, 3, 4});
    const int tIce = -Step(random, 2, 20, 2);
    ExchangeTexts texts = Texts({BodyTexts(row::kWater, Kilograms(mWater), Degrees(tWater)),
                                 BodyTexts(row::kIce, Kilograms(mIce), Degrees(tIce))},
                                kTheta);
    return Exchanged(std::move(texts),
                     "В " + Kilograms(mWater) + " воды при " + Degrees(tWater) + " бросили " + Kilograms(mIce) +
                         " льда, взятого при " + Degrees(tIce) +
                         ". Какая температура установится? Сколько льда растает?",
                     {{StageKind::Cooling}, {StageKind::Heating, StageKind::Melting}},
                     [&](const ExchangePress& press) -> std::optional<std::string> {
                         // The ice is the second body entered, hence index 1. The optional is
                         // tested before its fields are read.
                         const std::optional<PartialChange>& melted = press.solution.bodies[1].partial;
                         // Between 5 and 95 % of the ice must melt, so the answer is clearly a
                         // part. With 4200 and 2100 J/(kg·°С) and 340 kJ/kg, 0.5 kg of water at 20
                         // °С gives 42 000 J; 1 kg of ice at −10 °С takes 21 000 to warm, and the
                         // rest melts about 0.062 kg, just over 5 %.
                         if (press.solution.regime != Regime::InPart || !melted ||
                             melted->kind != StageKind::Melting || melted->mass < 0.05 * mIce ||
                             melted->mass > 0.95 * mIce) {
                             return std::nullopt;
                         }
                         return "θ = " + Degrees(press.solution.value) + ", растает " + Rounded(melted->mass) + " кг льда";
                     });
}

struct Burnt {
    int fuel;  // a row of Fuels
    std::string_view genitive;
};
// The numbers are positions in the Fuels table, and nothing here compares them with the names
// beside them. Reordering that table means changing these as well.
constexpr std::array<Burnt, 5> kFuels{
    {{4, "спирта"}, {11, "керосина"}, {8, "природного газа"}, {10, "бензина"}, {3, "каменного угля"}}};

// One body and a source of heat: the final temperature is given and the fuel's mass is sought. The
// water ends at 90 °С at most, so heating is its single stage.
std::optional<Posed> FuelBurnt(VariantRandom& random) {
    const Burnt fuel = Pick(random, kFuels);
    const double m = Pick(random, std::array<double, 8>{0.5, 1, 1.5, 2, 2.5, 3, 4, 5});
    const int t1 = Step(random, 10, 30, 5);
    const int theta = Step(random, 50, 90, 10);
    const int eta = Step(random, 20, 60, 5);
    ExchangeTexts texts = Texts({BodyTexts(row::kWater, Kilograms(m), Degrees(t1))},
                                {ExchangeUnknown::FuelMass, 0});
    texts.source = SourceKind::Fuel;
    texts.fuel = fuel.fuel;
    texts.efficiency = Written(eta) + " %";
    texts.finalTemperature = Degrees(theta);
    return Exchanged(std::move(texts),
                     "Сколько " + std::string(fuel.genitive) + " нужно сжечь, чтобы нагреть " + Kilograms(m) +
                         " воды от " + Written(t1) + " до " + Degrees(theta) + ", если КПД нагревателя " +
                         Written(eta) + " %?",
                     {{StageKind::Heating}}, [&](const ExchangePress& press) -> std::optional<std::string> {
                         // Keeps the mass between 1 g and 5 kg. Heating 2 kg of water from 20 to
                         // 80 °С takes 504 000 J; at 40 % efficiency 1.26 MJ must be released,
                         // which is 0.03 kg of a fuel giving 42 MJ/kg.
                         if (press.solution.value < 0.001 || press.solution.value > 5) return std::nullopt;
                         return ExchangeAnswer(press);
                     });
}

// The same setting as FuelBurnt with an electric source: power replaces the fuel, time is the
// unknown, and the efficiencies drawn are higher, 60 to 95 %.
std::optional<Posed> Heater(VariantRandom& random) {
    const double kilowatts = Pick(random, std::array<double, 10>{0.6, 0.8, 1, 1.2, 1.5, 1.8, 2, 2.2, 2.5, 3});
    const double m = Pick(random, std::array<double, 6>{0.5, 1, 1.5, 2, 2.5, 3});
    const int t1 = Step(random, 10, 30, 5);
    const int theta = Step(random, 50, 90, 10);
    const int eta = Step(random, 60, 95, 5);
    ExchangeTexts texts = Texts({BodyTexts(row::kWater, Kilograms(m), Degrees(t1))},
                                {ExchangeUnknown::HeaterTime, 0});
    texts.source = SourceKind::Heater;
    texts.power = Written(kilowatts) + " кВт";
    texts.efficiency = Written(eta) + " %";
    texts.finalTemperature = Degrees(theta);
    return Exchanged(std::move(texts),
                     "За какое время электрический чайник мощностью " + Written(kilowatts) + " кВт нагреет " +
                         Kilograms(m) + " воды от " + Written(t1) + " до " + Degrees(theta) + ", если его КПД " +
                         Written(eta) + " %?",
                     {{StageKind::Heating}}, [&](const ExchangePress& press) -> std::optional<std::string> {
                         // The value is in seconds: from half a minute to three hours. 2 kg from
                         // 20 to 80 °С at 2 kW and 80 % takes 504 000 / 0.8 / 2000 = 315 s.
                         if (press.solution.value < 30 || press.solution.value > 3 * 3600) return std::nullopt;
                         return ExchangeAnswer(press);
                     });
}

// A hot body at its transition temperature (steam, a molten metal) put
// into water: it changes state wholly, then cools to θ, and the heat of its
// change moves θ by more than `shift` from the plain formula's, which takes
// it in the state it ends in (`plainRow`, at the same temperature); θ stays
// at least 2 °С above the water's `tWater` and below its boiling.
std::optional<Posed> IntoWater(ExchangeTexts texts, std::string sentence, double tWater, StageKind change,
                               int plainRow, double shift) {
    // Copied before `texts` is moved away. The hot body must be the second one entered, because
    // its place is the one rewritten. Row and name change together so that the body still
    // describes one substance.
    ExchangeTexts plain = texts;
    plain.bodies[1].row = plainRow;
    plain.bodies[1].substance = std::string(Substances[static_cast<std::size_t>(plainRow)].Name);
    return Exchanged(std::move(texts), std::move(sentence), {{StageKind::Heating}, {change, StageKind::Cooling}},
                     [&](const ExchangePress& press) -> std::optional<std::string> {
                         const double theta = press.solution.value;
                         if (press.solution.regime != Regime::Whole || theta > 90 || theta < tWater + 2) {
                             return std::nullopt;
                         }
                         const ExchangePress left = PressExchange(plain);
                         // The difference is signed, since the heat of the change can only raise
                         // θ. With 4200 J/(kg·°С) and 2.3 MJ/kg, 0.05 kg of steam in 1 kg of water
                         // at 20 °С gives 220 000 / 4410 ≈ 49.9 °С, against 23.8 °С for the same
                         // mass of boiling water.
                         if (!left.read || left.solution.outcome != Balance::Balanced ||
                             theta - left.solution.value < shift) {
                             return std::nullopt;
                         }
                         return ExchangeAnswer(press);
                     });
}

std::optional<Posed> SteamIntoWater(VariantRandom& random) {
    const double mSteam = Pick(random, std::array<double, 9>{0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.15});
    const double mWater = Pick(random, std::array<double, 10>{0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.5, 2});
    const int tWater = Step(random, 5, 30, 1);
    return IntoWater(Texts({BodyTexts(row::kWater, Kilograms(mWater), Degrees(tWater)),
                            StateBodyTexts(row::kWater, State::Gas, Grams(mSteam), Degrees(100))},
                           kTheta),
                     Grams(mSteam) + " пара при 100 °С впустили в " + Kilograms(mWater) + " воды при " +
                         Degrees(tWater) + ". Какая температура установится?",
                     tWater, StageKind::Condensing, row::kWater, 2);
}

struct Molten {
    int row;
    std::string_view genitive;  // «жидкого свинца»
};
constexpr std::array<Molten, 2> kMolten{{{row::kLead, "жидкого свинца"}, {row::kTin, "жидкого олова"}}};

std::optional<Posed> MetalSolidifying(VariantRandom& random) {
    const Molten metal = Pick(random, kMolten);
    const double mMetal = Pick(random, std::array<double, 9>{0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.8});
    const double mWater = Pick(random, std::array<double, 8>{0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.8, 1});
    const int tWater = Step(random, 5, 30, 1);
    // Each row in kMolten needs a melting point, as it is read unchecked. The cast keeps whole
    // degrees, and the metal must start exactly at its melting point for solidifying to be its
    // first stage.
    const int melting = static_cast<int>(*PhasesOf(metal.row)->meltingPoint);
    return IntoWater(Texts({BodyTexts(row::kWater, Kilograms(mWater), Degrees(tWater)),
                            StateBodyTexts(metal.row, State::Liquid, Grams(mMetal), Degrees(melting))},
                           kTheta),
                     "В " + Kilograms(mWater) + " воды при " + Degrees(tWater) + " влили " + Grams(mMetal) + " " +
                         std::string(metal.genitive) + ", взятого при температуре плавления " + Degrees(melting) +
                         ". Какая температура установится?",
                     tWater, StageKind::Solidifying, metal.row, 0.5);
}

// Makes a single attempt; none means that this draw was rejected, not that the kind is impossible.
// A new kind needs a case here, an item in VariantKinds and a larger kVariantKinds.
std::optional<Posed> Pose(VariantKind kind, VariantRandom& random) {
    switch (kind) {
        case VariantKind::HeatQuantity: return HeatQuantity(random);
        case VariantKind::Mass: return Mass(random);
        case VariantKind::InitialTemperature: return InitialTemperature(random);
        case VariantKind::FinalTemperature: return FinalTemperature(random);
        case VariantKind::SpecificHeat: return SpecificHeat(random);
        case VariantKind::IceMelting: return IceMelting(random);
        case VariantKind::WaterBoiling: return WaterBoiling(random);
        case VariantKind::WaterFreezing: return WaterFreezing(random);
        case VariantKind::Mixing: return Mixing(random);
        case VariantKind::Calorimeter: return Calorimeter(random);
        case VariantKind::IceMeltsWholly: return IceMeltsWholly(random);
        case VariantKind::IceMeltsInPart: return IceMeltsInPart(random);
        case VariantKind::FuelBurnt: return FuelBurnt(random);
        case VariantKind::Heater: return Heater(random);
        case VariantKind::SteamIntoWater: return SteamIntoWater(random);
        case VariantKind::MetalSolidifying: return MetalSolidifying(random);
    }
    return std::nullopt;
}

// Needed because a kind can come from a typed number cast to the enumeration. It relies on the
// enumerators running from 1 to kVariantKinds without gaps.
bool KnownKind(VariantKind kind) {
    const int number = static_cast<int>(kind);
    return number >= 1 && number <= kVariantKinds;
}

// Attempts before a variant is given up: far more than any kind needs (the
// test of a thousand variants of each kind finds every one).
constexpr int kAttempts = 10000;

}  // namespace

// Variant n depends on the variants before it, whose sentences it may not repeat, so the series is
// always drawn from 1. `count` only decides where it stops: variant 5 is the same problem in a
// series of 5 or of 30.
std::vector<VariantProblem> SeriesOf(std::int64_t sheet, int count, VariantKind kind) {
    std::vector<VariantProblem> series;
    if (!KnownKind(kind)) return series;
    std::set<std::string> posed;
    for (int variant = 1; variant <= count; ++variant) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // A fresh generator for each attempt, so it does not matter how many numbers a
            // rejected draw has used.
            VariantRandom random(VariantSeed(sheet, variant, kind, attempt));
            std::optional<Posed> problem = Pose(kind, random);
            // The sentence is inserted only once the problem has passed its checks. One already on
            // this sheet for this kind counts as a failed attempt. If the attempts run out, the
            // variant is left out and the series is shorter than `count`.
            if (!problem || !posed.insert(problem->sentence).second) continue;
            series.push_back({.kind = kind,
                              .sheet = sheet,
                              .variant = variant,
                              .code = ProblemCode(sheet, variant, kind),
                              .sentence = std::move(problem->sentence),
                              .answer = std::move(problem->answer),
                              .document = std::move(problem->document),
                              .curve = std::move(problem->curve),
                              .calculator = std::move(problem->calculator),
                              .exchange = std::move(problem->exchange)});
            break;
        }
    }
    return series;
}

// Draws kind by kind, not variant by variant, because a series has to know its earlier sentences.
// The problems are then dealt out to the variants, each of which gets them in the order of
// `out.kinds`.
VariantSheet MakeSheet(std::int64_t sheet, int count, const std::vector<VariantKind>& kinds) {
    VariantSheet out{.number = sheet, .kinds = {}, .variants = {}};
    if (sheet < 1 || sheet > kMaxSheet || count < 1 || count > kMaxVariants || kinds.empty()) return out;
    for (const VariantKindItem& item : VariantKinds()) {
        // Walking the full list puts the chosen kinds into its order and drops repeats, so the
        // order of ticking does not alter the sheet.
        if (std::find(kinds.begin(), kinds.end(), item.kind) != kinds.end()) out.kinds.push_back(item.kind);
    }
    for (const VariantKind kind : kinds) {
        // The loop above passes over unknown kinds silently, so they are looked for here. One of
        // them voids the whole request, and a new empty sheet is returned because `out` already
        // holds kinds.
        if (!KnownKind(kind)) return {.number = sheet, .kinds = {}, .variants = {}};
    }
    for (int variant = 1; variant <= count; ++variant) {
        // The variants are created before any problem is drawn, so that the indexing below finds
        // its place and a variant keeps its heading even if a problem is missing.
        out.variants.push_back({.number = variant,
                                .code = VariantCode(sheet, variant),
                                .heading = VariantHeading(sheet, variant),
                                .problems = {}});
    }
    for (const VariantKind kind : out.kinds) {
        std::vector<VariantProblem> series = SeriesOf(sheet, count, kind);
        for (VariantProblem& problem : series) {
            // Placed by the problem's own variant number and not by its position in the series,
            // which may have gaps.
            out.variants[static_cast<std::size_t>(problem.variant - 1)].problems.push_back(std::move(problem));
        }
    }
    return out;
}

// Draws the whole series up to the asked variant, since the earlier sentences decide which attempt
// was accepted. The cost therefore grows with the variant number.
std::optional<VariantProblem> ProblemOf(std::int64_t sheet, int variant, VariantKind kind) {
    if (sheet < 1 || sheet > kMaxSheet || variant < 1 || variant > kMaxVariants || !KnownKind(kind)) {
        return std::nullopt;
    }
    std::vector<VariantProblem> series = SeriesOf(sheet, variant, kind);
    // Only a full series proves that its last problem belongs to the asked variant; a shorter one
    // may end with an earlier variant.
    if (series.size() != static_cast<std::size_t>(variant)) return std::nullopt;
    return std::move(series.back());
}

namespace {

// The code's numbers, split at hyphens (a minus or a dash typed for one
// counts), blanks around them allowed; none where a part is not digits.
std::optional<std::vector<std::int64_t>> CodeParts(std::string_view text) {
    std::string plain(text);
    for (const std::string_view dash : {"−", "–", "—"}) {
        for (std::size_t at = plain.find(dash); at != std::string::npos; at = plain.find(dash)) {
            // A dash takes several bytes in UTF-8 and is replaced by the one-byte hyphen, so the
            // text shrinks and the search starts again from the beginning.
            plain.replace(at, dash.size(), "-");
        }
    }
    std::vector<std::int64_t> parts;
    std::size_t start = 0;
    while (true) {
        // After the last hyphen `find` returns npos, which the minimum turns into the end of the
        // text, so the final part is handled like the others.
        const std::size_t end = std::min(plain.find('-', start), plain.size());
        std::string_view part = std::string_view(plain).substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        // An empty part means a doubled, leading or trailing hyphen, or empty text. Nine digits at
        // most keep the value within 999 999 999, so neither the sum here nor a later cast to int
        // can overflow.
        if (part.empty() || part.size() > 9) return std::nullopt;
        std::int64_t value = 0;
        for (const char digit : part) {
            if (digit < '0' || digit > '9') return std::nullopt;
            value = value * 10 + (digit - '0');
        }
        parts.push_back(value);
        if (end == plain.size()) return parts;
        start = end + 1;
    }
}

}  // namespace

namespace {

// Strips plain spaces only, not tabs. The result is a view into the caller's text and must not
// outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A whole number from `from` to `to`, or none.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t from, std::int64_t to) {
    const std::optional<std::vector<std::int64_t>> parts = CodeParts(Trimmed(text));
    if (!parts || parts->size() != 1 || parts->front() < from || parts->front() > to) return std::nullopt;
    return parts->front();
}

}  // namespace

// Reports the first mistake only, in the order count, sheet, kinds. With a message set, the sheet,
// count and kinds keep their defaults, so the message has to be looked at first. Whether the kinds
// are known is left to MakeSheet.
SheetRequest ReadSheetRequest(std::string_view count, std::string_view sheet, std::vector<VariantKind> kinds) {
    SheetRequest request;
    const std::optional<std::int64_t> variants = WholeNumber(count, 1, kMaxVariants);
    const std::optional<std::int64_t> number = WholeNumber(sheet, 1, kMaxSheet);
    if (!variants) {
        request.message = "Число вариантов — целое число от 1 до " + std::to_string(kMaxVariants) + ".";
    } else if (!number) {
        // The limit is spelled out to show its digits grouped, here and in ReadProblemCode, so
        // both texts must change together with kMaxSheet.
        request.message = "Номер листа — целое число от 1 до 999 999.";
    } else if (kinds.empty()) {
        request.message = "Отметьте в списке «Вид задачи» хотя бы один вид (пробелом).";
    } else {
        request.sheet = *number;
        request.count = static_cast<int>(*variants);
        request.kinds = std::move(kinds);
    }
    return request;
}

// Returns either a problem or a message for the pupil, not both. Each way in which a code can be
// wrong gets its own text, from the shape of the code down to the range of each number.
ProblemCodeReading ReadProblemCode(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) return {std::nullopt, "Напишите код задачи, например 17-05-6: он стоит на листе у задачи."};
    const std::string quoted = "«" + detail::QuotedText(trimmed) + "»";
    const std::optional<std::vector<std::int64_t>> parts = CodeParts(trimmed);
    // Two numbers are most likely the variant's code, such as 17-05, copied without the problem's
    // number, so this case is told apart from the general message about shape below.
    if (parts && parts->size() == 2) {
        return {std::nullopt, "В коде " + quoted +
                                  " нет номера вида задачи: он стоит на листе у задачи после номера варианта, "
                                  "например 17-05-6."};
    }
    if (!parts || parts->size() != 3) {
        return {std::nullopt,
                "Не понял код " + quoted + ": код — это три числа через дефис, например 17-05-6."};
    }
    const std::int64_t sheet = (*parts)[0];
    const std::int64_t variant = (*parts)[1];
    const std::int64_t kind = (*parts)[2];
    // The three ranges are checked here although ProblemOf checks them again, because it returns a
    // bare none and could not say which number was wrong.
    if (sheet < 1 || sheet > kMaxSheet) {
        return {std::nullopt, "Листа " + std::to_string(sheet) + " не бывает: номера листов от 1 до 999 999."};
    }
    if (variant < 1 || variant > kMaxVariants) {
        return {std::nullopt, "Варианта " + std::to_string(variant) + " не бывает: на листе варианты от 1 до " +
                                  std::to_string(kMaxVariants) + "."};
    }
    if (kind < 1 || kind > kVariantKinds) {
        return {std::nullopt, "Вида задачи " + std::to_string(kind) + " нет: виды задач пронумерованы от 1 до " +
                                  std::to_string(kVariantKinds) + "."};
    }
    std::optional<VariantProblem> problem =
        ProblemOf(sheet, static_cast<int>(variant), static_cast<VariantKind>(kind));
    // Reached when the numbers are all in range but the series could not be completed up to this
    // variant.
    if (!problem) return {std::nullopt, "Задачи с кодом " + quoted + " нет."};
    return {std::move(problem), {}};
}

}  // namespace kalorin
