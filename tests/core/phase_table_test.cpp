// The school table of phase changes beside the substance table, and the
// state of a body at a temperature.
#include "core/physics/phase_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/physics/substances.h"
#include "tests/core/state_names.h"

namespace kalorin {

namespace {

// Linear search by exact name, so the tests don't depend on the order of the substance table. A
// missing name records a failure without stopping the caller and returns -1, so a caller must
// check the result before using it as an array index.
int RowNamed(std::string_view name) {
    for (int i = 0; i < static_cast<int>(Substances.size()); ++i) {
        if (Substances[static_cast<std::size_t>(i)].Name == name) return i;
    }
    ADD_FAILURE() << "no row named " << name << " in the substance table";
    return -1;
}

// Shorthand that keeps the expectation tables narrow; it converts to an empty optional of a number
// or of a State.
constexpr std::nullopt_t none = std::nullopt;

// Checks both directions: each listed substance has exactly these phase values, and a row not
// listed has no phase data at all.
TEST(PhaseTable, EveryRowHoldsTheSchoolValuesUnderItsName) {
    struct Row {
        const char* name;
        State own;
        // An empty optional differs from zero: ice melts at 0, a real value, while glycerine's
        // none demands that the table give no melting point.
        std::optional<double> melting, fusion, boiling, vaporisation;
    };
    // The school tables, normal pressure; "–" there is none here.
    const Row school[] = {
        {"Лёд", State::Solid, 0, 3.4e5, 100, 2.3e6},
        {"Вода", State::Liquid, 0, 3.4e5, 100, 2.3e6},
        {"Спирт", State::Liquid, -114, 1.1e5, 78, 0.9e6},
        {"Ртуть", State::Liquid, -39, 0.12e5, 357, 0.3e6},
        {"Парафин", State::Solid, 55, 1.5e5, none, none},
        {"Нафталин", State::Solid, 80, none, none, none},
        {"Олово", State::Solid, 232, 0.59e5, none, none},
        {"Свинец", State::Solid, 327, 0.25e5, 1740, none},
        {"Цинк", State::Solid, 420, none, none, none},
        {"Алюминий", State::Solid, 660, 3.9e5, none, none},
        {"Серебло", State::Solid, 962, 0.87e5, none, none},
        {"Латунь", State::Solid, 1000, none, none, none},
        {"Медь", State::Solid, 1085, 2.1e5, 2567, none},
        {"Чугун", State::Solid, 1200, none, none, none},
        {"Сталь", State::Solid, 1500, 0.84e5, none, none},
        {"Железо", State::Solid, 1539, 2.7e5, 2750, none},
        {"Глицерин", State::Liquid, none, none, 290, none},
    };
    // Marks the substance rows the school table reached. The size 28 must agree with the loop
    // bound and the past-the-end index below, and with the rows RowNamed can return.
    bool covered[28] = {};
    for (const Row& row : school) {
        SCOPED_TRACE(row.name);
        const int index = RowNamed(row.name);
        // ASSERT leaves the whole test, which keeps a -1 from indexing covered; the null check
        // below likewise comes before phases is dereferenced.
        ASSERT_GE(index, 0);
        covered[index] = true;
        const PhaseRow* phases = PhasesOf(index);
        ASSERT_NE(phases, nullptr);
        EXPECT_EQ(phases->own, row.own);
        EXPECT_EQ(phases->meltingPoint, row.melting);
        EXPECT_EQ(phases->fusionHeat, row.fusion);
        EXPECT_EQ(phases->boilingPoint, row.boiling);
        EXPECT_EQ(phases->vaporisationHeat, row.vaporisation);
    }
    // What the school table left unmarked must give a null pointer, so phase data added for a
    // further substance fails here until it is listed above.
    for (int i = 0; i < 28; ++i) {
        if (covered[i]) continue;
        EXPECT_EQ(PhasesOf(i), nullptr) << Substances[static_cast<std::size_t>(i)].Name;
    }
    // The nearest indices outside the table on either side give null too.
    EXPECT_EQ(PhasesOf(-1), nullptr);
    EXPECT_EQ(PhasesOf(28), nullptr);
}

// Rows without phase data are skipped; for the others, each of the three states is checked, the
// own one against the substance table.
TEST(PhaseTable, TheOnlyCapacitiesAreTheSubstanceTablesOwnAndWaterHasTwoStates) {
    for (int i = 0; i < 28; ++i) {
        const PhaseRow* phases = PhasesOf(i);
        if (!phases) continue;
        const std::string_view name = Substances[static_cast<std::size_t>(i)].Name;
        SCOPED_TRACE(std::string(name));
        const bool water = name == "Лёд" || name == "Вода";
        // The row's own state has the row's own c.
        EXPECT_EQ(CapacityOf(i, phases->own), Substances[static_cast<std::size_t>(i)].HeatCapacity);
        for (const State s : {State::Solid, State::Liquid, State::Gas}) {
            if (s == phases->own) continue;
            SCOPED_TRACE(static_cast<int>(s));
            // Ice and water lend each other their capacities: «Лёд» is asked for liquid and gets
            // 4200, «Вода» for solid and gets 2100. Steam falls to the other branch, with no
            // capacity.
            if (water && s != State::Gas) {
                EXPECT_EQ(CapacityOf(i, s), s == State::Solid ? 2100 : 4200);
            } else {
                EXPECT_EQ(CapacityOf(i, s), std::nullopt) << "a c the tables do not give";
            }
        }
    }
    // The loop skipped this row for its lack of phase data; without it, CapacityOf yields nothing.
    EXPECT_EQ(CapacityOf(RowNamed("Бензин"), State::Liquid), std::nullopt);
}

// At an exact transition temperature the body keeps the adjoining state nearer its row's own
// state. At 0 «Лёд» is solid and «Вода» liquid, but at 100 both are liquid, since solid doesn't
// adjoin boiling.
TEST(StateAt, FollowsTheTableAndAtATransitionTheSideOfTheRowsOwnState) {
    struct Row {
        const char* name;
        const char* substance;
        double t;
        std::optional<State> state;
    };
    // The nextafter values are the closest doubles above a transition, and -1e-300 lies barely
    // below zero, so any tolerance in the comparison would fail these rows. Negative zero equals
    // zero and counts as the transition itself.
    const Row rows[] = {
        {"«Вода» below 0 is ice", "Вода", -10, State::Solid},
        {"«Лёд» above 0 is water", "Лёд", 10, State::Liquid},
        {"«Лёд» above 100 is steam", "Лёд", 101, State::Gas},
        {"«Лёд» at 0 is ice", "Лёд", 0, State::Solid},
        {"«Вода» at 0 is water", "Вода", 0, State::Liquid},
        {"«Вода» at 100 is water", "Вода", 100, State::Liquid},
        {"«Лёд» at 100 is water", "Лёд", 100, State::Liquid},
        {"«Лёд» at −0 is ice", "Лёд", -0.0, State::Solid},
        {"«Вода» just below 0 is ice", "Вода", -1e-300, State::Solid},
        {"«Вода» just above 100 is steam", "Вода", std::nextafter(100.0, 200.0), State::Gas},
        {"lead at its melting point is solid", "Свинец", 327, State::Solid},
        {"lead just above it is liquid", "Свинец", std::nextafter(327.0, 400.0), State::Liquid},
        {"lead at its boiling point is liquid", "Свинец", 1740, State::Liquid},
        {"alcohol at its boiling point is liquid", "Спирт", 78, State::Liquid},
        {"alcohol at its melting point is liquid", "Спирт", -114, State::Liquid},
        {"alcohol below it is solid", "Спирт", -115, State::Solid},
        {"mercury at −39 is liquid", "Ртуть", -39, State::Liquid},
        {"glycerine, no melting point: liquid however cold", "Глицерин", -200, State::Liquid},
        {"glycerine above 290 is vapour", "Глицерин", 291, State::Gas},
        {"paraffin, no boiling point: liquid however hot", "Парафин", 1e6, State::Liquid},
        {"a row without phase data has no state", "Бензин", 20, none},
        {"a NaN has no state", "Вода", std::numeric_limits<double>::quiet_NaN(), none},
        {"+inf is above everything", "Вода", std::numeric_limits<double>::infinity(), State::Gas},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StateAt(RowNamed(row.substance), row.t), row.state);
    }
    // An index of -1 gives no state even at an ordinary temperature.
    EXPECT_EQ(StateAt(-1, 20), std::nullopt) << "no substance picked";
}

}  // namespace
}  // namespace kalorin
