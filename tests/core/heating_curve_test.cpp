// The heating curve built from the solved stages: its points and letters,
// the segments' words and heats, the missing parts, the axes' round steps,
// the heat exchange's bodies, and what a screen reader says for a segment.
#include <gtest/gtest.h>


#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/check/exchange_press.h"
#include "core/check/solved_texts.h"
#include "core/notebook/heating_curve.h"
#include "core/physics/stage_runs.h"
#include "core/physics/substances.h"
#include "school_text.h"
#include "tests/core/exchange_rows.h"

namespace kalorin {
namespace {

using namespace row;

// Two texts compared, a difference printed as the texts themselves.
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    // The equal case builds no message. Otherwise each text is set between « and », so a stray
    // space at either end shows in the failure.
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  actual: «" << actual << "»\nexpected: «" << expected << "»";
}
// ASSERT_TEXT returns from the calling function on a difference, so it fits only functions that
// return void. EXPECT_TEXT records the failure and goes on. Both parenthesise their arguments, but
// the preprocessor still splits a braced list at its commas unless the list stands inside
// parentheses.
#define EXPECT_TEXT(actual, expected) EXPECT_TRUE(SameText((actual), (expected)))
#define ASSERT_TEXT(actual, expected) ASSERT_TRUE(SameText((actual), (expected)))

// The row must be a valid index into Substances: nothing checks it, and the cast turns −1 into a
// huge index. A body without a row therefore has to be built by hand, as the sought-capacity case
// does.
PickedSubstance Picked(int row) {
    const tdani& substance = Substances[static_cast<std::size_t>(row)];
    return {substance.Name, substance.HeatCapacity, std::string(substance.Name)};
}

// A press of the heat-quantity window: m, t₁, t₂ typed, Q computed by the
// formula (the staged curve does not use it).
Press HeatPress(int row, double m, double t1, double t2) {
    // One capacity is used over the whole interval, with no melting in between. For 1 kg of ice
    // from −10 to 10 °С this gives 2100 · 1 · 20 = 42 000 J, while the staged curve ends at 403
    // kJ. The two must not be compared where a change of state lies on the way.
    const double c = Substances[static_cast<std::size_t>(row)].HeatCapacity;
    return {Quantity::Q,
            {{Quantity::m, "", m, true}, {Quantity::t1, "", t1, true}, {Quantity::t2, "", t2, true}},
            Picked(row),
            c * m * (t2 - t1),
            ""};
}

// A press of the final-temperature window: m, t₁, Q typed.
Press FinalTemperaturePress(int row, double m, double t1, double Q) {
    // The answer ignores changes of state too: 2 636 000 J to 1 kg of water at 20 °С gives about
    // 648 °С here, while the curve stops at 100 °С. The division needs a mass other than zero.
    const double c = Substances[static_cast<std::size_t>(row)].HeatCapacity;
    return {Quantity::t2,
            {{Quantity::Q, "", Q, true}, {Quantity::m, "", m, true}, {Quantity::t1, "", t1, true}},
            Picked(row),
            t1 + Q / (c * m),
            ""};
}

// Every point of a curve as «А(0; −10)», body after body.
std::string PointsOf(const HeatingCurve& curve) {
    std::string out;
    for (const CurveBody& body : curve.bodies) {
        for (const CurvePoint& point : body.points) {
            // The separator is chosen while the text still lacks this point, so the first point
            // gets none. CurveNumber rounds, writes a decimal comma and a true minus sign: 968.74
            // comes out as 968,7. Checks that need the full value therefore compare the doubles.
            out += (out.empty() ? "" : " ") + point.letter + "(" + CurveNumber(point.x) + "; " + CurveNumber(point.t) + ")";
        }
    }
    return out;
}

// Every segment as «АБ нагревание льда», one after another with « | ».
std::string ProcessesOf(const HeatingCurve& curve) {
    std::string out;
    for (const CurveSegment& segment : curve.segments) {
        // Segments are taken in the curve's own order and carry no heat or temperatures here, so a
        // match proves names, words and order alone.
        out += (out.empty() ? "" : " | ") + segment.name + " " + segment.process;
    }
    return out;
}

TEST(HeatingCurveTest, IceWarmedThroughMeltingIsThreeLetteredSegmentsWithAPlateauAtZero) {
    // The stages are 2100 · 10 = 21 kJ, 340 kJ to melt 1 kg and 4200 · 10 = 42 kJ. Summed from
    // zero, they put the points at 21, 361 and 403.
    const HeatingCurve curve = PressCurve(HeatPress(kIce, 1, -10, 10));
    ASSERT_TEXT(curve.problem, "");
    EXPECT_TEXT(PointsOf(curve), "А(0; −10) Б(21; 0) В(361; 0) Г(403; 10)");
    EXPECT_TEXT(ProcessesOf(curve), "АБ нагревание льда | БВ плавление льда | ВГ нагревание воды");
    // The count is asserted, not just expected, because the lines below index the segments and
    // would read past the end of a shorter list.
    ASSERT_EQ(curve.segments.size(), 3u);
    EXPECT_FALSE(curve.segments[0].plateau);
    EXPECT_TRUE(curve.segments[1].plateau);
    // The cells run name, process, start temperature, end temperature, heat. A plateau fills both
    // temperature cells with the same value.
    const std::array<std::string, 5> cells = SegmentCells(curve.segments[1]);
    EXPECT_TEXT(cells[0] + " / " + cells[1] + " / " + cells[2] + " / " + cells[3] + " / " + cells[4],
              "БВ / плавление льда / 0 / 0 / 340 кДж");
    EXPECT_EQ(curve.plateaus, std::vector<double>{0});
    EXPECT_EQ(curve.axis, CurveAxis::Heat);
    EXPECT_TEXT(HorizontalAxisName(curve.axis), "Q, кДж");
    EXPECT_TEXT(VerticalAxisName(), "t, °С");
    EXPECT_DOUBLE_EQ(curve.horizontal.from, 0);
    // The curve ends at 403 and the axis must end on a multiple of its step, so 50 carries it up
    // to 450.
    EXPECT_DOUBLE_EQ(curve.horizontal.to, 450);
    EXPECT_DOUBLE_EQ(curve.horizontal.step, 50);
    // A twentieth of the span left above and below: −11 … 11, in fives.
    EXPECT_DOUBLE_EQ(curve.vertical.from, -15);
    EXPECT_DOUBLE_EQ(curve.vertical.to, 15);
    EXPECT_DOUBLE_EQ(curve.vertical.step, 5);
    // A slanting segment is said with both temperatures in words, in the genitive case. A plateau
    // has one temperature and is said with it once, in digits.
    EXPECT_TEXT(SpokenSegment(curve, curve.segments[0]),
              "участок АБ: нагревание льда от минус десяти до нуля градусов Цельсия, 21 килоджоуль");
    EXPECT_TEXT(SpokenSegment(curve, curve.segments[1]),
              "участок БВ: плавление льда при температуре 0 градусов Цельсия, 340 килоджоулей");
}

TEST(HeatingCurveTest, WaterHeatedUntilItHasBoiledAwayEndsOnItsPlateauAtOneHundred) {
    // 1 kg at 20 °С takes 336 000 J to 100 °С and 2 300 000 J to boil away.
    const HeatingCurve curve = PressCurve(FinalTemperaturePress(kWater, 1, 20, 2'636'000));
    ASSERT_TEXT(curve.problem, "");
    EXPECT_TEXT(PointsOf(curve), Nb("А(0; 20) Б(336; 100) В(2636; 100)"));
    EXPECT_TEXT(ProcessesOf(curve), "АБ нагревание воды | БВ парообразование воды");
    EXPECT_EQ(curve.plateaus, std::vector<double>{100});
    // A step of 200 would cut 2636 into more than ten parts, so the next round step, 500, is
    // taken, and the axis ends at 3000.
    EXPECT_DOUBLE_EQ(curve.horizontal.step, 500);
    EXPECT_DOUBLE_EQ(curve.horizontal.to, 3000);
}

TEST(HeatingCurveTest, CoolingCountsTheHeatGivenOffFromZeroAndSaysItNegative) {
    // The answer field is filled with 0 although the body ends at −10 °С: the curve works from the
    // typed values and not from the answer. Of the 445 kJ given off, 84 cool the water, 340 freeze
    // it, and the last 21 cool the ice by ten degrees.
    const Press press{Quantity::t2,
                      {{Quantity::Q, "", -445'000, true}, {Quantity::m, "", 1, true}, {Quantity::t1, "", 20, true}},
                      Picked(kWater), 0, ""};
    const HeatingCurve curve = PressCurve(press);
    // Heat given off still moves the points to the right, since the runs use its size. The sign
    // survives in the segment's own heat, which the next checks read.
    EXPECT_TEXT(PointsOf(curve), "А(0; 20) Б(84; 0) В(424; 0) Г(445; −10)");
    EXPECT_TEXT(ProcessesOf(curve), "АБ охлаждение воды | БВ отвердевание воды | ВГ охлаждение льда");
    EXPECT_TEXT(SegmentHeat(curve.segments[0]), "−84 кДж");
    EXPECT_TEXT(SpokenSegment(curve, curve.segments[2]),
              "участок ВГ: охлаждение льда от нуля до минус десяти градусов Цельсия, минус 21 килоджоуль");
}

TEST(HeatingCurveTest, AChangeCarriedThroughInPartSaysHowMuchAtTheEndOrAtTheStart) {
    // 78 880 J melt 0,232 kg of 1 kg of ice at 0 °С (exactly, so no «≈»):
    // the curve ends on it.
    const HeatingCurve end = PressCurve(FinalTemperaturePress(kIce, 1, 0, 78'880));
    ASSERT_EQ(end.segments.size(), 1u);
    EXPECT_TEXT(PlainLine(end.segments[0].note), "растает 0,232 кг льда из 1 кг");
    // The note about the partial change follows the heat after a comma. The mass is exact here, so
    // «примерно» must not appear; the heat exchange below has the rounded case.
    EXPECT_TEXT(SpokenSegment(end, end.segments[0]),
                "участок АБ: плавление льда при температуре 0 градусов Цельсия, семьдесят восемь целых восемьдесят "
                "восемь сотых килоджоуля, растает ноль "
                "целых двести тридцать две тысячных килограмма льда из одного килограмма");
    // 184 000 J brought 1 kg to 20 °С from 0 °С, 0,294 kg of it ice at the
    // start: the curve begins on it.
    const Press initial{Quantity::t1,
                        {{Quantity::Q, "", 184'000, true}, {Quantity::m, "", 1, true}, {Quantity::t2, "", 20, true}},
                        Picked(kWater), 0, ""};
    // Warming 1 kg from 0 to 20 °С takes 84 000 of the 184 000 J. The other 100 000 J melted 100
    // 000 / 340 000 ≈ 0,294 kg, hence the rounding sign and the past tense of the note.
    const HeatingCurve start = PressCurve(initial);
    EXPECT_TEXT(ProcessesOf(start), "АБ плавление льда | БВ нагревание воды");
    EXPECT_TEXT(PlainLine(start.segments[0].note), "растаяло ≈ 0,294 кг льда из 1 кг");
    EXPECT_TEXT(PlainLine(start.segments[1].note), "");
    EXPECT_TEXT(PointsOf(start), "А(0; 0) Б(100; 0) В(184; 20)");
}

TEST(HeatingCurveTest, AMissingCapacityIsADashedPartNamedWithoutHeatWhereTheAxisNumbersStop) {
    const HeatingCurve curve = PressCurve(HeatPress(kIron, 1, 20, 1600));
    ASSERT_TEXT(curve.problem, "");
    ASSERT_EQ(curve.segments.size(), 3u);
    EXPECT_TEXT(ProcessesOf(curve), "АБ нагревание железа | БВ плавление железа | ВГ нет данных: удельная теплоёмкость жидкого железа");
    // A reference into the curve's own list, valid while the curve lives and its segments stay
    // unchanged.
    const CurveSegment& missing = curve.segments[2];
    EXPECT_TRUE(missing.missing);
    // An absent heat is kept as an empty optional, not as zero, so it can be told from a stage
    // that takes no heat and is written as «нет данных».
    EXPECT_FALSE(missing.heat.has_value());
    EXPECT_DOUBLE_EQ(missing.tFrom, 1539);
    EXPECT_DOUBLE_EQ(missing.tTo, 1600);
    // Warming takes 460 · 1519 = 698,74 kJ and melting 270 kJ, together 968,74. The dashed part
    // adds a fifth, 193,748, and so ends at 1162,488, shown as 1162.
    EXPECT_NEAR(curve.knownUpTo, 968.74, 1e-9);
    // A fifth of the known run along Q, to 1600 °С.
    EXPECT_TEXT(PointsOf(curve), "А(0; 20) Б(698,7; 1539) В(968,7; 1539) Г(1162; 1600)");
    EXPECT_FALSE(curve.segments[1].missing);
    EXPECT_TEXT(SegmentHeat(missing), "нет данных");
    EXPECT_TEXT(SpokenSegment(curve, missing),
              "участок ВГ: нет данных: удельная теплоёмкость жидкого железа от тысячи пятисот тридцати девяти до "
              "тысячи шестисот градусов Цельсия");
}

TEST(HeatingCurveTest, AMissingValueFirstOrAtAChangeStandsWhereTheSolutionLacksIt) {
    // Mercury from −50 °С: the c of solid mercury first, then what is known.
    const HeatingCurve mercury = PressCurve(HeatPress(kMercury, 1, -50, 20));
    EXPECT_TEXT(ProcessesOf(mercury),
              "АБ нет данных: удельная теплоёмкость твёрдой ртути | БВ плавление ртути | ВГ нагревание ртути");
    // The gap comes first, so no heat is known before it and the axis numbers stop at zero. The
    // later segments still have their own heats and are not marked missing.
    EXPECT_DOUBLE_EQ(mercury.knownUpTo, 0);
    EXPECT_TRUE(mercury.segments[0].missing);
    EXPECT_FALSE(mercury.segments[1].missing);
    // Naphthalene: no λ in the tables, the missing melting is the last part.
    const HeatingCurve naphthalene = PressCurve(HeatPress(12, 1, 20, 90));
    ASSERT_EQ(naphthalene.segments.size(), 2u);
    EXPECT_TEXT(naphthalene.segments[1].process, "нет данных: удельная теплота плавления нафталина");
    // Without a heat the melting is still flat: the plateau depends on the kind of stage and not
    // on whether its value is known.
    EXPECT_TRUE(naphthalene.segments[1].plateau);
    EXPECT_TRUE(naphthalene.segments[1].missing);
    // The final temperature window cannot say where a missing c ends: the
    // dashed part rises a seventh of the span past 1539 °С.
    const HeatingCurve iron = PressCurve(FinalTemperaturePress(kIron, 1, 20, 2e6));
    ASSERT_EQ(iron.segments.size(), 3u);
    EXPECT_TRUE(iron.segments[2].missing);
    // The span runs from 20 to 1539 °С; a seventh of 1519 is 217, so the dashed part is drawn up
    // to 1756 °С.
    EXPECT_NEAR(iron.segments[2].tTo, 1539 + (1539 - 20) / 7.0, 1e-9);
}

TEST(HeatingCurveTest, APressWithoutAChangeOfStateIsOneSlantingSegment) {
    struct Case {
        const char* what;
        Press press;
        std::string points;
        std::string process;
    };
    // Water warmed just to 100 °С gets no boiling segment, because no heat is left for it: 2 ·
    // 4200 · 80 = 672 000 J is the warming alone. The c window has no picked substance, so its
    // process speaks of «тело».
    const Case cases[] = {
        {"water warmed", HeatPress(kWater, 2, 20, 100), Nb("А(0; 20) Б(672; 100)"), "нагревание воды"},
        {"petrol, no phase data", HeatPress(kPetrol, 1, 20, 70), "А(0; 20) Б(70; 70)", "нагревание бензина"},
        {"the c window, cooling",
         {Quantity::c,
          {{Quantity::Q, "", -4200, true}, {Quantity::m, "", 1, true}, {Quantity::t1, "", 20, true},
           {Quantity::t2, "", 10, true}},
          std::nullopt, 420, ""},
         "А(0; 20) Б(4,2; 10)", "охлаждение тела"},
    };
    for (const Case& c : cases) {
        // The row's name is added to each failure inside the loop. An ASSERT that fails there ends
        // the whole test, so the rows after it do not run.
        SCOPED_TRACE(c.what);
        const HeatingCurve curve = PressCurve(c.press);
        ASSERT_TEXT(curve.problem, "");
        EXPECT_TEXT(PointsOf(curve), c.points);
        ASSERT_EQ(curve.segments.size(), 1u);
        EXPECT_TEXT(curve.segments[0].process, c.process);
        EXPECT_TRUE(curve.plateaus.empty());
    }
}

TEST(HeatingCurveTest, DataThatCannotBeDrawNoCurveAndSayWhy) {
    struct Case {
        const char* what;
        Press press;
        std::string problem;
    };
    // The mass is passed in as the window's answer instead of being computed, which lets a row
    // give a negative one.
    const auto mass = [](int row, double Q, double t1, double t2, double m) {
        return Press{Quantity::m,
                     {{Quantity::Q, "", Q, true}, {Quantity::t1, "", t1, true}, {Quantity::t2, "", t2, true}},
                     Picked(row), m, ""};
    };
    // The negative mass is 100 / (4200 · (10 − 20)). Cooling water from 20 °С to absolute zero
    // would give off about 84 000 + 340 000 + 573 615 J, far less than 10 000 000. The iron row's
    // 1 937 480 J is 2 · 968 740, which takes 2 kg just through melting, but 1600 °С needs the
    // missing c as well.
    const Case cases[] = {
        {"a mass below zero", mass(kWater, 100, 20, 10, -100.0 / 42000),
         "Масса тела получилась нулевой или отрицательной: такого тела нет, и графика нет."},
        {"t₁ = t₂", HeatPress(kWater, 1, 20, 20), "Температура тела не меняется: график — одна точка, графика нет."},
        {"below absolute zero", HeatPress(kPetrol, 1, -300, 20),
         "Температура ниже абсолютного нуля (−273,15 °С) не бывает: графика нет."},
        {"cooled past absolute zero", FinalTemperaturePress(kWater, 1, 20, -1e7),
         "Тело пришлось бы охладить ниже абсолютного нуля (−273,15 °С), а так не бывает: графика нет."},
        {"the mass past a missing c", mass(kIron, 1'937'480, 20, 1600, 2),
         "нет данных: удельная теплоёмкость жидкого железа — масса не найдена, и графика нет."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HeatingCurve curve = PressCurve(c.press);
        EXPECT_TEXT(curve.problem, c.problem);
        // A stated problem comes with an empty curve, so no half-built segments are left to draw.
        EXPECT_TRUE(curve.segments.empty());
    }
}

ExchangeBodyTexts BodyOf(int row, std::string mass, std::string temperature) {
    // Mass and temperature stay texts as a user types them, with a decimal comma, and are read
    // later by PressExchange. As with Picked, the row must be a valid index.
    return {row, std::string(Substances[static_cast<std::size_t>(row)].Name), std::move(mass), std::move(temperature)};
}

// Ice at −10 °С in water, with copper and iron: the ice melts in part.
ExchangeTexts FourBodies() {
    // The final temperature and the unknown keep their defaults. Warming 2 kg of ice to zero takes
    // 42 kJ; the water alone gives 63 kJ on cooling to zero, so melting begins. Melting it all
    // would take another 680 kJ, far more than the others can give, so the ice melts in part.
    ExchangeTexts texts;
    texts.bodies[0] = BodyOf(kIce, "2", "-10");
    texts.bodies[1] = BodyOf(kWater, "0,5", "30");
    texts.bodies[2] = BodyOf(kCopper, "0,4", "100");
    texts.bodies[3] = BodyOf(kIron, "0,3", "80");
    return texts;
}

TEST(HeatingCurveTest, FourBodiesFallAndRiseToTheCommonTemperatureWithEqualRunsAndTheIceMeltsInPart) {
    const ExchangeTexts texts = FourBodies();
    const ExchangePress press = PressExchange(texts);
    ASSERT_TRUE(press.read) << press.message;
    // The outcome and the regime are asserted first: with another regime the expected segments
    // below would be wrong for a reason that has nothing to do with the curve.
    ASSERT_EQ(press.solution.outcome, Balance::Balanced);
    ASSERT_EQ(press.solution.regime, Regime::InPart);
    const HeatingCurve curve = CurveOf(press.document);
    ASSERT_TEXT(curve.problem, "");
    ASSERT_EQ(curve.bodies.size(), 4u);
    EXPECT_TEXT(curve.bodies[0].legend, "тело 1: лёд");
    EXPECT_TEXT(curve.bodies[1].legend, "тело 2: вода");
    EXPECT_TEXT(curve.bodies[2].legend, "тело 3: медь");
    EXPECT_TEXT(curve.bodies[3].legend, "тело 4: железо");
    // The ice rises and melts in part; the others fall to 0 °С.
    EXPECT_TEXT(ProcessesOf(curve),
              "АБ нагревание льда | БВ плавление льда | ГД охлаждение воды | ЕЖ охлаждение меди | ЗИ охлаждение железа");
    // The melted mass is a rounded result, so the fixed words around it are searched for and the
    // number itself is left out.
    const std::string note = PlainLine(curve.segments[1].note);
    EXPECT_NE(note.find("растает ≈ "), std::string::npos) << note;
    EXPECT_NE(note.find(" кг льда из 2 кг"), std::string::npos) << note;
    const std::string said = SpokenSegment(curve, curve.segments[1]);
    EXPECT_NE(said.find(", растает примерно "), std::string::npos) << said;
    EXPECT_NE(said.find(" килограмма льда из двух килограммов"), std::string::npos) << said;
    // Qотд = Qпол: the ice's run along Q is the sum of the others'.
    double given = 0;
    // Each body's run starts from zero, so the x of its last point is the whole heat it exchanged.
    // Index 0 is the ice, the one body that takes heat.
    for (int b = 1; b < 4; ++b) given += curve.bodies[b].points.back().x;
    EXPECT_NEAR(curve.bodies[0].points.back().x, given, 1e-9);
    for (const CurveBody& body : curve.bodies) EXPECT_DOUBLE_EQ(body.points.back().t, 0) << body.legend;
    // With several bodies the legend is said before the segment's name; a curve of one body leaves
    // it out.
    EXPECT_TEXT(SpokenSegment(curve, curve.segments[2]),
              "тело 2: вода, участок ГД: охлаждение воды от тридцати до нуля градусов Цельсия, минус 63 килоджоуля");
}

TEST(HeatingCurveTest, ABodyWhoseCapacityIsSoughtIsNamedByItsNumberAlone) {
    ExchangeTexts texts;
    // The row −1 stands for no substance, with an empty name, so the body is written out by hand:
    // BodyOf would use the row as an index.
    texts.bodies[0] = {-1, "", "0,2", "100"};
    texts.bodies[1] = BodyOf(kWater, "0,3", "20");
    texts.finalTemperature = "25,5";
    // The second value is the body's index from zero, so 0 means the body called «тело 1» in the
    // legend.
    texts.unknown = {ExchangeUnknown::BodyCapacity, 0};
    const ExchangePress press = PressExchange(texts);
    ASSERT_EQ(press.solution.outcome, Balance::Balanced) << press.message;
    const HeatingCurve curve = CurveOf(press.document);
    ASSERT_EQ(curve.bodies.size(), 2u);
    EXPECT_TEXT(curve.bodies[0].legend, "тело 1");
    EXPECT_TEXT(curve.bodies[1].legend, "тело 2: вода");
    EXPECT_TEXT(ProcessesOf(curve), "АБ охлаждение тела | ВГ нагревание воды");
}

TEST(HeatingCurveTest, OneBodyAndAHeaterTakeTheTimeAxisInMinutes) {
    ExchangeTexts texts;
    texts.bodies[0] = BodyOf(kWater, "2", "20");
    texts.source = SourceKind::Heater;
    texts.power = "1000";
    texts.finalTemperature = "100";
    texts.unknown = {ExchangeUnknown::HeaterTime, 0};
    const ExchangePress press = PressExchange(texts);
    ASSERT_EQ(press.solution.outcome, Balance::Balanced);
    const HeatingCurve curve = CurveOf(press.document);
    EXPECT_EQ(curve.axis, CurveAxis::Time);
    EXPECT_TEXT(HorizontalAxisName(curve.axis), "τ, мин");
    // Warming takes 2 · 4200 · 80 = 672 000 J; at 1000 W that is 672 s, and 672 / 60 = 11,2 min.
    // The x of a point is in the axis unit, here minutes and not kilojoules.
    EXPECT_TEXT(PointsOf(curve), "А(0; 20) Б(11,2; 100)");  // 672 s
}

TEST(HeatingCurveTest, ABalanceWithoutAnAnswerDrawsNothingAndSaysTheWindowsWords) {
    ExchangeTexts texts;
    // Molten iron, a row of the window's list: the tables lack its c.
    texts.bodies[0] = ListBody("Жидкое железо", "1", "1600");
    texts.bodies[1] = BodyOf(kWater, "1", "20");
    const ExchangePress press = PressExchange(texts);
    ASSERT_EQ(press.solution.outcome, Balance::MissingValue) << press.message;
    const HeatingCurve curve = CurveOf(press.document);
    EXPECT_TRUE(curve.segments.empty());
    EXPECT_TEXT(curve.problem, press.message);
    // The comparison above would also hold for two empty texts, so the message must be shown to
    // say something.
    EXPECT_FALSE(curve.problem.empty());
}

// The segments of a curve that carry a stage, body by body, against the
// stages: one segment a stage, in order, at the stage's temperatures and
// heat, a plateau where the stage is a change of state; a missing part
// (which carries none) only in a body whose tables lack a value. Empty
// where they agree; otherwise what differs.
struct SolvedBody {
    std::vector<Stage> stages;
    // False by default, so an entry built from stages alone claims that no value is missing, and a
    // dashed part in that body counts as a disagreement.
    bool missing = false;
};
std::string DisagreementOf(const HeatingCurve& curve, const std::vector<SolvedBody>& bodies) {
    // The body counts are compared first, since the loop below pairs bodies by index. The function
    // returns at the first difference it finds.
    if (curve.bodies.size() != bodies.size()) {
        return std::to_string(curve.bodies.size()) + " bodies on the curve, " + std::to_string(bodies.size()) +
               " in the solution";
    }
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        const std::string body = "body " + std::to_string(b + 1) + ": ";
        std::vector<const CurveSegment*> drawn;
        for (const CurveSegment& segment : curve.segments) {
            // The segments of all bodies lie in one list, and each carries its body's index from
            // zero, while the messages count from one.
            if (segment.body != static_cast<int>(b)) continue;
            if (!segment.missing) {
                drawn.push_back(&segment);
            } else if (!bodies[b].missing) {
                return body + "a missing part " + segment.name + " «" + segment.process + "» " +
                       CurveNumber(segment.tFrom) + " → " + CurveNumber(segment.tTo) + ", though the tables lack nothing";
            }
        }
        const std::vector<Stage>& stages = bodies[b].stages;
        if (drawn.size() != stages.size()) {
            return body + std::to_string(drawn.size()) + " segments with a heat, " + std::to_string(stages.size()) +
                   " stages";
        }
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const CurveSegment& segment = *drawn[k];
            const Stage& stage = stages[k];
            // Doubles are compared exactly on purpose: the curve must carry the stage's values as
            // they are, and even a rounding in the last digit counts. The heat is tested for
            // presence before it is read. A plateau is any stage that neither heats nor cools.
            if (segment.tFrom != stage.from || segment.tTo != stage.to || !segment.heat || *segment.heat != stage.heat ||
                segment.plateau != (stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling)) {
                return body + "segment " + segment.name + " «" + segment.process + "» " + CurveNumber(segment.tFrom) +
                       " → " + CurveNumber(segment.tTo) + ", " + SegmentHeat(segment) + "; its stage " +
                       CurveNumber(stage.from) + " → " + CurveNumber(stage.to) + ", " + CurveNumber(stage.heat / 1000) +
                       " кДж";
            }
        }
    }
    return "";
}

std::vector<SolvedBody> StagesOf(const SolutionDocument& document) {
    std::vector<SolvedBody> out;
    // The document's optional missing value is reduced to whether there is one; what is missing
    // plays no part in the comparison.
    for (const doc::BodyStages& body : document.bodies) out.push_back({body.stages, body.missing.has_value()});
    return out;
}

// A curve is drawn from its solution's document alone: its segments are the
// stages the solution was written from, for the calculators and the heat
// exchange alike, through a missing value and a change stopped part way.
TEST(HeatingCurveTest, APressesCurveHasTheStagesOfItsSolution) {
    const Press initial{Quantity::t1,
                        {{Quantity::Q, "", 184'000, true}, {Quantity::m, "", 1, true}, {Quantity::t2, "", 20, true}},
                        Picked(kWater), 0, ""};
    const struct {
        const char* what;
        Press press;
    } presses[] = {{"ice through its melting", HeatPress(kIce, 1, -10, 10)},
                   {"iron past its melting, liquid iron's c missing", HeatPress(kIron, 1, 20, 1600)},
                   {"water boiled away", FinalTemperaturePress(kWater, 1, 20, 2'636'000)},
                   {"ice melting in part", FinalTemperaturePress(kIce, 1, 0, 78'880)},
                   {"ice melting at the start", initial}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        const std::optional<StagedSolution> solved = PressStages(p.press);
        ASSERT_TRUE(solved.has_value());
        const SolutionDocument document = WorkedSolutionDocument(p.press, solved);
        const HeatingCurve curve = CurveOf(document);
        ASSERT_TEXT(curve.problem, "");
        EXPECT_TEXT(DisagreementOf(curve, StagesOf(document)), "");
        // The document is checked against the solver's own stages as well. The comparison above
        // alone would pass if the document and the curve shared the same wrong stages.
        EXPECT_TEXT(DisagreementOf(curve, {{solved->stages, solved->missing.has_value()}}), "");
        // Both ways to a curve, from the press and from its document, must put the points in the
        // same places.
        EXPECT_TEXT(PointsOf(curve), PointsOf(PressCurve(p.press)));
    }

    const ExchangeTexts texts = FourBodies();
    const ExchangePress exchange = PressExchange(texts);
    ASSERT_EQ(exchange.solution.outcome, Balance::Balanced) << exchange.message;
    std::vector<SolvedBody> solved;
    for (const HeatPath& path : exchange.solution.bodies) solved.push_back({path.stages});
    const HeatingCurve curve = CurveOf(exchange.document);
    EXPECT_TEXT(DisagreementOf(curve, StagesOf(exchange.document)), "");
    EXPECT_TEXT(DisagreementOf(curve, solved), "");
}

TEST(HeatingCurveTest, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    // The step is the smallest round one that cuts the span into at most ten parts. Exactly ten is
    // allowed, as in 20 / 2. For 0.3 a step of 0.02 would give fifteen parts, so 0.05 is taken,
    // which gives six.
    const std::pair<double, double> cases[] = {{403, 50}, {20, 2}, {0.3, 0.05}, {2636, 500}, {1, 0.1}, {7e6, 1e6}};
    for (const auto& [span, step] : cases) EXPECT_DOUBLE_EQ(RoundStep(span, 10), step) << "span " << span;
}

TEST(HeatingCurveTest, ASpanBelowTheNormalDoublesGetsAStepAndNoEndlessSearch) {
    // The power of ten of such a span underflows to zero, and no multiple of
    // zero ever cuts the span.
    for (const double span : {4.9e-323, 1e-310, std::numeric_limits<double>::denorm_min()}) {
        const double step = RoundStep(span, 10);
        // The properties are checked and not an exact step, because doubles this small keep few
        // digits. The span 4.9e-323 is ten of the smallest doubles, so a step of one such unit
        // just meets the limit.
        EXPECT_TRUE(std::isfinite(step) && step > 0 && span / step <= 10) << "span " << span << ": step " << step;
    }
}

TEST(HeatingCurveTest, TheSpokenUnitsAgreeWithTheirNumbers) {
    CurveSegment segment;
    segment.name = "АБ";
    segment.process = "нагревание воды";
    // A curve without bodies, so no legend is said before the segment.
    const HeatingCurve none;
    struct Case {
        double tTo;
        double heat;
        std::string said;
    };
    // The ending follows the last digits, with 11 and 12 as exceptions: 21 takes «градуса» but 12
    // «градусов», and 22 takes «килоджоуля» but 11 «килоджоулей». A fraction takes the genitive
    // singular, and a minus changes nothing in the ending.
    const Case cases[] = {
        {1, 1000, "от нуля до одного градуса Цельсия, 1 килоджоуль"},
        {21, 22'000, "от нуля до двадцати одного градуса Цельсия, 22 килоджоуля"},
        {12, 11'000, "от нуля до двенадцати градусов Цельсия, 11 килоджоулей"},
        {2, 3'000, "от нуля до двух градусов Цельсия, 3 килоджоуля"},
        {37.5, 500, "от нуля до тридцати семи целых пяти десятых градуса Цельсия, 0,5 килоджоуля"},
        {-1, -1000, "от нуля до минус одного градуса Цельсия, минус 1 килоджоуль"},
    };
    for (const Case& c : cases) {
        // One segment serves every row, so both fields are set anew each time. Its start
        // temperature keeps the default, which is said as «от нуля».
        segment.tTo = c.tTo;
        segment.heat = c.heat;
        EXPECT_TEXT(SpokenSegment(none, segment), "участок АБ: нагревание воды " + c.said);
    }
}

TEST(StageRunsTest, RunsAddTheStagesHeatsAsGivenOrTakenAndRefuseTheOutOfRange) {
    // Each run is the sum up to and including its stage: 21 000, then 361 000, then 403 000. The
    // expected vector stands in parentheses because the macro would otherwise split it at its
    // commas.
    EXPECT_EQ(HeatRuns({21'000, 340'000, 42'000}), (std::vector<double>{21'000, 361'000, 403'000}));
    EXPECT_EQ(HeatRuns({-84'000, -340'000}), (std::vector<double>{84'000, 424'000}));
    EXPECT_EQ(HeatRuns({}), std::vector<double>{});
    // The sum 2e308 is beyond the largest double, about 1.8e308, and would become infinity; the
    // result is empty instead. A NaN among the heats is refused in the same way.
    EXPECT_FALSE(HeatRuns({1e308, 1e308}).has_value());
    EXPECT_FALSE(HeatRuns({std::nan("")}).has_value());
    EXPECT_EQ(HeaterTime(672'000, 1000, 1), 672);
    // The third argument is the share of the power that reaches the body: at one half, 672 000 /
    // (1000 · 0.5) gives twice the time.
    EXPECT_EQ(HeaterTime(672'000, 1000, 0.5), 1344);
    EXPECT_FALSE(HeaterTime(1, 0, 1).has_value());
    // Both arguments are ordinary doubles, but their quotient, 1e608, is not, so the result is
    // checked and not just the input.
    EXPECT_FALSE(HeaterTime(1e308, 1e-300, 1).has_value());
}

}  // namespace
}  // namespace kalorin
