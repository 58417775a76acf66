// The heat-exchange window's press without the window: its fields read as a
// pupil writes values, the result field's text, the message where there is
// no answer, the worked solution, and the answer check with its typical
// mistakes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/check/exchange_check.h"
#include "core/check/exchange_press.h"
#include "core/check/solved_texts.h"
#include "core/notebook/spoken_render.h"
#include "core/physics/substances.h"
#include "tests/core/exchange_rows.h"
#include "tests/core/school_text.h"

namespace kalorin {
namespace {

using namespace row;
// Runs the heat-exchange logic on typed strings alone. Small builders fill an ExchangeTexts as a
// pupil would, PressExchange reads, solves and words it, and tables of cases compare the result
// text, the message and lines of the solution. The same builders feed the answer check, which
// takes a finished press and a typed answer and returns a verdict, so solution and check are held
// to the same numbers. Throughout, a body's index counts from zero while its printed number counts
// from one. This constant selects alcohol as the fuel.
constexpr int kAlcoholFuel = 4;


// The window's default: 0,2 kg of water at 100 °С and 0,8 kg at 25 °С.
ExchangeTexts Textbook() {
    // Each body brings 84 000 J counted from 0 °С, so θ = 168 000 / (4200 · 1) = 40 °С. The
    // unknown is left at its default, which is θ. Many refusal cases start from this task and
    // spoil a single field, so the message they get can only come from that field.
    ExchangeTexts texts;
    texts.bodies[0] = BodyOf(kWater, "0,2", "100");
    texts.bodies[1] = BodyOf(kWater, "0,8", "25");
    return texts;
}

ExchangeTexts IceAndWater(std::string ice, std::string water, std::string waterTemperature) {
    ExchangeTexts texts;
    // The ice starts at 0 °С, and callers that need it colder overwrite the temperature
    // afterwards. A mass may be passed empty where it is the value sought.
    texts.bodies[0] = BodyOf(kIce, std::move(ice), "0");
    texts.bodies[1] = BodyOf(kWater, std::move(water), std::move(waterTemperature));
    return texts;
}

// One body of water heated by a source to θ, `unknown` sought.
ExchangeTexts HeatedWater(std::string mass, std::string temperature, SourceKind source, std::string theta,
                          ExchangeUnknown unknown) {
    ExchangeTexts texts;
    texts.bodies[0] = BodyOf(kWater, std::move(mass), std::move(temperature));
    texts.source = source;
    // Without a fuel source the fuel index stays at −1, none chosen.
    texts.fuel = source == SourceKind::Fuel ? kAlcoholFuel : -1;
    texts.finalTemperature = std::move(theta);
    // Index 0 points the unknown at body 1, the only body filled here. The efficiency is left
    // empty, which the reading takes as 100 %, so callers set it only where it matters.
    texts.unknown = {unknown, 0};
    return texts;
}

// 290 g of water from 20 to 80 °С by 8 g of alcohol burnt: η sought.
ExchangeTexts AlcoholLamp() {
    // The water takes 4200 · 0,29 · 60 = 73 080 J of the 2,7·10⁷ · 0,008 = 216 000 J the alcohol
    // gives, so η ≈ 33,8 %. Both masses are typed in grams, so the case also depends on their
    // conversion.
    ExchangeTexts texts = HeatedWater("290 г", "20", SourceKind::Fuel, "80", ExchangeUnknown::Efficiency);
    texts.fuelMass = "8 г";
    return texts;
}

// 3,5 kg of water from 25 to 60 °С at η = 40 %: the alcohol's mass sought.
ExchangeTexts AlcoholNeeded() {
    // The water takes 4200 · 3,5 · 35 = 514 500 J, and the fuel has to give 514 500 / 0,4, which
    // is ≈ 0,0476 kg of alcohol.
    ExchangeTexts texts = HeatedWater("3,5", "25", SourceKind::Fuel, "60", ExchangeUnknown::FuelMass);
    texts.efficiency = "40";
    return texts;
}

// A kettle: 2 kg of water from 20 to 100 °С by a heater of 1 kW.
ExchangeTexts Kettle() {
    // Takes 4200 · 2 · 80 = 672 000 J, so 1000 W needs 672 s. At θ = 100 °С the water could also
    // boil away in part, and the answer is the time that just brings it to the boil.
    ExchangeTexts texts = HeatedWater("2", "20", SourceKind::Heater, "100", ExchangeUnknown::HeaterTime);
    texts.power = "1 кВт";
    return texts;
}

// A metal of unknown c, 0,2 kg at 100 °С, in 0,3 kg of water at 20 °С,
// 25,5 °С in the end.
ExchangeTexts UnknownMetal() {
    ExchangeTexts texts = Textbook();
    // A body with no row and no name is accepted here because its capacity is what is sought: 4200
    // · 0,3 · 5,5 / (0,2 · 74,5) ≈ 465. With another unknown, a body without a substance is
    // refused, as a later case shows.
    texts.bodies[0] = {-1, "", "0,2", "100"};
    texts.bodies[1] = BodyOf(kWater, "0,3", "20");
    texts.finalTemperature = "25,5";
    texts.unknown = {ExchangeUnknown::BodyCapacity, 0};
    return texts;
}

// One press and what it must show. The texts come from a function, so they are built when the test
// runs and each test gets its own copy. Result and message are compared whole, while line only has
// to occur somewhere in the solution.
struct PressRow {
    const char* name;
    std::function<ExchangeTexts()> texts;
    const char* result;   // the result field's text
    const char* message;  // the window's message
    const char* line;     // a line the solution holds ("" with none)
};

// GoogleTest finds this overload through the parameter's namespace and prints the case by its
// name; without it a failure would show the struct's raw bytes.
void PrintTo(const PressRow& row, std::ostream* os) { *os << row.name; }

class ExchangePressTest : public ::testing::TestWithParam<PressRow> {};

// The columns tell the kinds of outcome apart. A solved task has a result and a solution; readable
// data without an answer has a message and a solution that closes by saying so; refused fields
// have a message alone. Naphthalene fills all three, since a bound on θ is known but not θ itself.
TEST_P(ExchangePressTest, WritesTheResultTheMessageAndTheSolution) {
    const PressRow& row = GetParam();
    const ExchangePress press = PressExchange(row.texts());
    EXPECT_EQ(press.resultText, row.result);
    EXPECT_EQ(press.message, row.message);
    // An empty line in the table is a claim of its own: no solution may be written.
    if (*row.line) {
        EXPECT_NE(press.solutionText.find(row.line), std::string::npos) << press.solutionText;
    } else {
        EXPECT_EQ(press.solutionText, "");
    }
}

// The cases run from solved tasks through data without an answer to fields that are refused. Water
// poured on colder ice shows how a part is found: 0,5 kg at 20 °С gives 42 000 J, the ice takes 21
// 000 J to reach 0 °С, and the other 21 000 J melts 21 000 / 340 000 ≈ 0,0618 kg. The lambda at
// the end supplies test names, which have to be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Presses, ExchangePressTest,
    ::testing::Values(
        PressRow{"water_into_water", Textbook, "40 °С", "",
                 "θ = (cводы·m₁·t₁ + cводы·m₂·t₂) / (cводы·m₁ + cводы·m₂) = (4200 · 0,2 · 100 + 4200 · 0,8 · 25) / "
                 "(4200 · 0,2 + 4200 · 0,8) = 40 °С\n"},
        PressRow{"ice_melts_in_part", [] { return IceAndWater("8,36", "3,1", "90"); },
                 "0 °С: льда ≈ 8,36 − 3,45 = 4,91 кг, воды ≈ 6,55 кг", "",
                 "а на плавление всего льда нужно λ·m₁ = 3,4·10⁵ · 8,36 = 2\u00A0842\u00A0400 Дж.\n"},
        PressRow{"ice_in_grams_melts_in_part", [] { return IceAndWater("50 г", "200 г", "20"); },
                 "0 °С: льда ≈ 0,05 − 0,0494 = 0,0006 кг, воды ≈ 0,249 кг", "",
                 "m₁ = 50 г = 0,05 кг"},
        PressRow{"ice_melts_whole",
                 [] {
                     // The ice takes Q′ = 2100 + 34 000 = 36 100 J to warm and melt, and the water
                     // could give 210 000 J before reaching 0 °С, so it melts whole: θ = 173 900 /
                     // 4620 ≈ 37,6 °С. The temperature is typed with the typographic minus, which
                     // the reading has to accept.
                     ExchangeTexts texts = IceAndWater("0,1", "1", "50");
                     texts.bodies[0].temperature = "−10";
                     return texts;
                 },
                 "≈ 37,6 °С", "",
                 "Из уравнения баланса θ = (−Q′ + cводы·m₁·tпл + cводы·m₂·t₂) / (cводы·m₁ + cводы·m₂) = "
                 "(−36\u00A0100 + 4200 · 0,1 · 0 + 4200 · 1 · 50) / (4200 · 0,1 + 4200 · 1) ≈ 37,6 °С\n"},
        PressRow{"water_freezes_whole",
                 [] {
                     // The opposite case: the water gives only 4200 + 34 000 = 38 200 J down to
                     // ice at 0 °С, while the cold ice could take 105 000 J on the way there. All
                     // of it freezes, and θ = (38 200 − 105 000) / 2310 ≈ −28,9 °С uses the
                     // capacity of ice for both bodies.
                     ExchangeTexts texts = IceAndWater("1", "0,1", "10");
                     texts.bodies[0].temperature = "−50";
                     return texts;
                 },
                 "≈ −28,9 °С", "",
                 "θ = (−Q′ + cльда·m₁·t₁ + cльда·m₂·tпл) / (cльда·m₁ + cльда·m₂) = "
                 "(38\u00A0200 + 2100 · 1 · (−50) + 2100 · 0,1 · 0) / (2100 · 1 + 2100 · 0,1) ≈ −28,9 °С\n"},
        PressRow{"efficiency_of_a_spirit_lamp", AlcoholLamp, "≈ 33,8 %", "",
                 "η = Q₁ / (q·mт) = 73\u00A0080 / 216\u00A0000 ≈ 33,8 %\n"},
        PressRow{"fuel_mass", AlcoholNeeded, "≈ 0,0476 кг", "", "η = 40 % = 0,4\n"},
        PressRow{"heater_time_in_kilowatts", Kettle, "672 с", "", "P = 1 кВт = 1000 Вт\n"},
        PressRow{"capacity_and_the_nearest_row", UnknownMetal, "≈ 465 Дж/(кг·°С)", "",
                 "• Ближе всего по таблице — железо (460 Дж/(кг·°С)).\n"},
        PressRow{"a_capacity_found_is_checked_as_computed", UnknownMetal, "≈ 465 Дж/(кг·°С)", "",
                 "Проверка: Q₁ = c₁·m₁·(θ − t₁) = 465,101 · 0,2 · (25,5 − 100) = −6930 Дж (охлаждение тела 1)\n"},
        PressRow{"a_value_the_tables_lack",
                 [] {
                     // The fields are valid, but liquid iron has no capacity in the tables, so the
                     // press still writes a solution and ends it without a value.
                     ExchangeTexts texts = Textbook();
                     texts.bodies[0] = ListBody("Жидкое железо", "1", "1600");
                     texts.bodies[1] = BodyOf(kWater, "1", "20");
                     return texts;
                 },
                 "", "В таблицах нет удельной теплоёмкости жидкого железа (тело 1).", "Ответ: θ по этим данным не найти.\n"},
        PressRow{"a_source_that_cannot_give",
                 [] {
                     // Water at 20 °С that ends at 10 °С gives heat away, so no running time of
                     // the heater can be the answer.
                     ExchangeTexts texts = Kettle();
                     texts.finalTemperature = "10";
                     return texts;
                 },
                 "", "Тело, приходя к θ, отдаёт теплоту, а не получает её: источнику нечего ему передать.",
                 "Ответ: τ по этим данным не найти.\n"},
        PressRow{"steam_into_water",
                 [] { return HotIntoCold(ListBody("Водяной пар", "20 г", "100"), BodyOf(kWater, "0,4", "15")); },
                 "≈ 45,1 °С", "", "водяной пар: −L·m₁ = −2,3·10⁶ · 0,02 = −46\u00A0000 Дж (конденсация водяного пара)\n"},
        PressRow{"steam_the_plain_formula_leaves_its_condensing_out",
                 [] { return HotIntoCold(ListBody("Водяной пар", "20 г", "100"), BodyOf(kWater, "0,4", "15")); },
                 "≈ 45,1 °С", "", "— это неверно: формула не учитывает конденсацию.\n"},
        PressRow{"molten_lead_into_water",
                 [] { return HotIntoCold(ListBody("Жидкий свинец", "0,1", "327"), BodyOf(kWater, "0,2", "20")); },
                 "≈ 27,5 °С", "", "жидкий свинец: −λ·m₁ = −0,25·10⁵ · 0,1 = −2500 Дж (отвердевание жидкого свинца)\n"},
        PressRow{"alcohol_to_bring_water_to_the_boil",
                 [] {
                     // At the boiling point a range of masses gives the same θ. The least, 714 000
                     // / (0,3 · 2,7·10⁷) ≈ 0,0881 kg, is the answer, and the solution also works
                     // out the other end, where 4 600 000 J more boils everything off.
                     ExchangeTexts texts = HeatedWater("2", "15", SourceKind::Fuel, "100", ExchangeUnknown::FuelMass);
                     texts.efficiency = "30 %";
                     return texts;
                 },
                 "≈ 0,0881 кг", "",
                 "Если при θ = 100 °С вода выкипит вся, на парообразование нужно ещё L·m₁ = 2,3·10⁶ · 2 = "
                 "4\u00A0600\u00A0000 Дж.\nТогда тела получают Q′ = 5\u00A0314\u00A0000 Дж, и mт = Q′ / (η·q) = "
                 "5\u00A0314\u00A0000 / (0,3 · 2,7·10⁷) ≈ 0,656 кг.\n"},
        PressRow{"the_most_water_that_ice_cools_to_zero",
                 [] {
                     // Melting 0,05 kg of ice takes 17 000 J, and each kilogram of water gives 84
                     // 000 J on the way to 0 °С, so up to 17 000 / 84 000 ≈ 0,202 kg leaves θ at
                     // zero. The answer is therefore a bound, and both the result field and the
                     // closing line say "не больше".
                     ExchangeTexts texts = IceAndWater("0,05", "", "20");
                     texts.finalTemperature = "0";
                     texts.unknown = {ExchangeUnknown::BodyMass, 1};
                     return texts;
                 },
                 "не больше 0,202 кг", "",
                 "Так лёд растает весь. Если m₂ меньше, лёд растает не весь, а θ = 0 °С останется той же: m₂ не "
                 "больше 0,202 кг.\n\nОтвет: m₂ не больше 0,202 кг.\n"},
        PressRow{"the_plain_formula_with_the_sources_heat",
                 [] {
                     // One body is enough when there is a source. Of its 500 000 J, 361 000 J
                     // warms and melts the ice and 139 000 J heats the water to ≈ 33,1 °С. The
                     // remark has to keep the source's heat in the plain formula too.
                     ExchangeTexts texts;
                     texts.bodies[0] = BodyOf(kIce, "1", "−10");
                     texts.source = SourceKind::Heater;
                     texts.power = "1000";
                     texts.time = "500";
                     return texts;
                 },
                 "≈ 33,1 °С", "", "• По формуле θ = (Qист + c₁m₁t₁ + c₂m₂t₂ + …)/(c₁m₁ + c₂m₂ + …)"},
        PressRow{"one_body_takes_the_sources_heat",
                 [] {
                     // With one body and no change of state the balance reduces to Q₁ = Qист: 90
                     // 000 / 4200 ≈ 21,4 degrees above 20 °С.
                     ExchangeTexts texts;
                     texts.bodies[0] = BodyOf(kWater, "1", "20");
                     texts.source = SourceKind::Heater;
                     texts.power = "1000";
                     texts.time = "90";
                     return texts;
                 },
                 "≈ 41,4 °С", "", "Q₁ = Qист = 90\u00A0000 Дж\n"},
        PressRow{"the_most_fuel_that_keeps_melting_ice_at_zero",
                 [] {
                     // The ice starts and ends at 0 °С, so any fuel up to 340 000 / 2,7·10⁷ ≈
                     // 0,0126 kg fits, melting some or all of it. The efficiency is left empty and
                     // counts as 100 %.
                     ExchangeTexts texts;
                     texts.bodies[0] = BodyOf(kIce, "1", "0");
                     texts.source = SourceKind::Fuel;
                     texts.fuel = kAlcoholFuel;
                     texts.finalTemperature = "0";
                     texts.unknown = {ExchangeUnknown::FuelMass, 0};
                     return texts;
                 },
                 "не больше 0,0126 кг", "", "; ответ — наибольшее значение.\n\nОтвет: mт не больше 0,0126 кг.\n"},
        PressRow{"kelvins_turned_into_degrees_celsius",
                 [] {
                     // Only one field is in kelvins. It is turned into 24,85 °С before the
                     // balance, which moves θ from 40 to ≈ 39,9 °С, and a remark tells the pupil
                     // of the conversion.
                     ExchangeTexts texts = Textbook();
                     texts.bodies[1].temperature = "298 К";
                     return texts;
                 },
                 "≈ 39,9 °С", "", "• t₂ = 298 К переведено в градусы Цельсия: 24,85 °С.\n"},
        PressRow{"naphthalene_past_its_melting_point_is_not_below_it",
                 [] {
                     // Bringing both bodies to 80 °С takes 78 000 + 252 000 = 330 000 J of the
                     // heater's 1 000 000 J, so naphthalene certainly reaches its melting point.
                     // Its heat of fusion is not in the tables, so only the lower bound on θ can
                     // be stated.
                     ExchangeTexts texts = HotIntoCold(BodyOf(kNaphthalene, "1", "20"), BodyOf(kWater, "1", "20"));
                     texts.source = SourceKind::Heater;
                     texts.power = "10 кВт";
                     texts.time = "100";
                     return texts;
                 },
                 "не ниже 80 °С",
                 "В таблицах нет удельной теплоты плавления нафталина (тело 1): можно сказать лишь, что θ не ниже "
                 "80 °С.",
                 "Ответ: θ по этим данным не найти.\n"},
        PressRow{"an_efficiency_over_a_hundred_says_how_far",
                 [] {
                     // Heating 2 kg of water by 80 degrees takes 672 000 J, and 1 g of alcohol
                     // gives 27 000 J, a ratio of about 24,9. The message states that impossible
                     // percentage instead of a bare refusal.
                     ExchangeTexts texts = HotIntoCold(BodyOf(kWater, "1", "20"), BodyOf(kWater, "1", "20"));
                     texts.source = SourceKind::Fuel;
                     texts.fuel = kAlcoholFuel;
                     texts.fuelMass = "1 г";
                     texts.finalTemperature = "100";
                     texts.unknown = {ExchangeUnknown::Efficiency, 0};
                     return texts;
                 },
                 "", "КПД вышел бы ≈ 2490 % — больше 100 %: столько теплоты этот источник дать не может.",
                 "Ответ: η по этим данным не найти.\n"},
        PressRow{"the_efficiency_that_just_brings_water_to_the_boil",
                 [] {
                     // The efficiency has a range at the boiling point too. The least one answers:
                     // 336 000 / 2 700 000 ≈ 12,4 %.
                     ExchangeTexts texts = HeatedWater("1", "20", SourceKind::Fuel, "100", ExchangeUnknown::Efficiency);
                     texts.fuelMass = "100 г";
                     return texts;
                 },
                 "≈ 12,4 %", "", "Ответ: η ≈ 12,4 %"},
        PressRow{"the_power_that_just_brings_water_to_the_boil",
                 [] {
                     // Kettle's numbers turned round: 672 000 J in 672 s is exactly 1000 W, so the
                     // result carries no "≈".
                     ExchangeTexts texts = HeatedWater("2", "20", SourceKind::Heater, "100", ExchangeUnknown::HeaterPower);
                     texts.time = "672";
                     return texts;
                 },
                 "1000 Вт", "", "Ответ: P = 1000 Вт"},
        PressRow{"the_water_a_heater_just_brings_to_the_boil",
                 [] {
                     // The mass is sought with θ at the boil: 672 000 / (4200 · 80) = 2 kg is the
                     // most that the heater brings fully to 100 °С.
                     ExchangeTexts texts = HeatedWater("", "20", SourceKind::Heater, "100", ExchangeUnknown::BodyMass);
                     texts.power = "1 кВт";
                     texts.time = "672 с";
                     return texts;
                 },
                 "2 кг", "", "Ответ: m₁ = 2 кг"},
        PressRow{"water_poured_on_ice_melts_part_of_it",
                 [] { return HotIntoCold(BodyOf(kWater, "0,5", "20"), BodyOf(kIce, "1", "−10")); },
                 "0 °С: льда ≈ 1 − 0,0618 = 0,9382 кг, воды ≈ 0,562 кг", "",
                 "Ответ: θ = 0 °С; растает ≈ 0,0618 кг льда из 1 кг."},
        PressRow{"water_at_zero_on_colder_ice_freezes_in_part",
                 [] { return HotIntoCold(BodyOf(kWater, "1", "0"), BodyOf(kIce, "1", "−20")); },
                 "0 °С: воды ≈ 1 − 0,124 = 0,876 кг, льда ≈ 1,12 кг", "",
                 "а на отвердевание всей воды нужно λ·m₁ = 3,4·10⁵ · 1 = 340\u00A0000 Дж.\n"},
        PressRow{"ice_above_zero",
                 [] { return HotIntoCold(BodyOf(kWater, "1", "50"), BodyOf(kIce, "0,2", "20")); }, "",
                 "Тело 2: лёд при t₂ = 20 °С быть не может — при 0 °С лёд плавится. Выберите в списке «Вода» или "
                 "исправьте t₂.",
                 ""},
        PressRow{"water_below_zero",
                 [] { return HotIntoCold(BodyOf(kWater, "1", "−5"), BodyOf(kIce, "0,2", "−20")); }, "",
                 "Тело 1: вода при t₁ = −5 °С быть не может — при 0 °С вода замерзает. Выберите в списке «Лёд» или "
                 "исправьте t₁.",
                 ""},
        PressRow{"steam_below_boiling",
                 [] { return HotIntoCold(ListBody("Водяной пар", "0,02", "50"), BodyOf(kWater, "0,4", "15")); }, "",
                 "Тело 1: водяной пар при t₁ = 50 °С быть не может — при 100 °С водяной пар конденсируется. "
                 "Выберите в списке «Вода» или исправьте t₁.",
                 ""},
        PressRow{"solid_lead_above_its_melting_point",
                 [] { return HotIntoCold(BodyOf(kLead, "0,1", "400"), BodyOf(kWater, "0,2", "20")); }, "",
                 "Тело 1: свинец при t₁ = 400 °С быть не может — при 327 °С свинец плавится. Выберите в списке "
                 "«Жидкий свинец» или исправьте t₁.",
                 ""},
        PressRow{"a_mass_of_zero",
                 [] {
                     // Zero reads as a number and is refused for its value, with a different
                     // message from that of unreadable text.
                     ExchangeTexts texts = Textbook();
                     texts.bodies[1].mass = "0";
                     return texts;
                 },
                 "", "Масса m₂ должна быть больше нуля.", ""},
        PressRow{"an_unreadable_field",
                 [] {
                     // The message quotes the typed text and gives an example suited to the field,
                     // here a mass.
                     ExchangeTexts texts = Textbook();
                     texts.bodies[1].mass = "abc";
                     return texts;
                 },
                 "", "Не понял значение m₂: «abc». Напишите число, например 0,2 или 200 г.", ""},
        PressRow{"a_unit_of_another_quantity",
                 [] {
                     // The text is readable, so the complaint is about the quantity: it names what
                     // the unit measures and which units the field takes.
                     ExchangeTexts texts = Textbook();
                     texts.bodies[0].temperature = "5 кг";
                     return texts;
                 },
                 "", "В поле t₁ стоит единица массы («5 кг»), а там нужна температура: °С или К.", ""},
        PressRow{"a_missing_mass",
                 [] {
                     ExchangeTexts texts = Textbook();
                     // Spaces alone count as an empty field.
                     texts.bodies[1].mass = "  ";
                     return texts;
                 },
                 "", "Не указана масса m₂ тела 2.", ""},
        PressRow{"theta_missing_for_another_unknown",
                 [] {
                     ExchangeTexts texts = Textbook();
                     // Once the unknown is no longer θ, the final temperature becomes a required
                     // input, and Textbook leaves it blank.
                     texts.unknown = {ExchangeUnknown::BodyMass, 1};
                     return texts;
                 },
                 "", "Не указана общая температура θ, а без неё m₂ не найти.", ""},
        PressRow{"a_body_without_its_substance",
                 [] {
                     ExchangeTexts texts = Textbook();
                     // A third line with a mass and a temperature but no substance is reported,
                     // not dropped; dropping it would solve a different task from the one typed.
                     texts.bodies[2] = {-1, "", "1", "20"};
                     return texts;
                 },
                 "", "Тело 3: выберите вещество в списке «Тело 3».", ""},
        PressRow{"a_substance_typed_that_the_list_lacks",
                 [] {
                     ExchangeTexts texts = Textbook();
                     // Only the typed name is changed. The beginning of a name is not completed to
                     // "Вода", since a guess could pick the wrong substance.
                     texts.bodies[1].substance = "Вод";
                     return texts;
                 },
                 "", "Тело 2: вещества «Вод» нет в списке — выберите вещество из списка.", ""},
        PressRow{"one_body_without_a_source",
                 [] {
                     ExchangeTexts texts = Textbook();
                     // Clearing the whole line removes the body without an error about that line,
                     // so the complaint is that one body alone has nothing to exchange heat with.
                     texts.bodies[1] = {};
                     return texts;
                 },
                 "",
                 "Для теплообмена нужны хотя бы два тела (или тело и источник теплоты): заполните строки «Тело 1» и "
                 "«Тело 2».",
                 ""},
        PressRow{"below_absolute_zero",
                 [] {
                     ExchangeTexts texts = Textbook();
                     // The value is refused while the fields are read, before any balance is
                     // tried, and the message repeats it with the symbol t₁.
                     texts.bodies[0].temperature = "−300";
                     return texts;
                 },
                 "", "Температура t₁ = −300 ниже абсолютного нуля (−273,15 °С): такой температуры не бывает.", ""},
        PressRow{"an_efficiency_above_a_hundred",
                 [] {
                     ExchangeTexts texts = AlcoholNeeded();
                     // Here the efficiency is an input, so the limit of 100 % is applied to what
                     // was typed, unlike the earlier case where the computed one exceeds it.
                     texts.efficiency = "150 %";
                     return texts;
                 },
                 "", "КПД η = 150 % невозможен: он больше нуля и не больше 100 %.", ""},
        PressRow{"the_fuels_mass_sought_without_fuel",
                 [] {
                     ExchangeTexts texts = Textbook();
                     // Textbook has no source, so there is no heat of combustion to divide by. θ
                     // is filled in so that its absence is not the first complaint.
                     texts.unknown = {ExchangeUnknown::FuelMass, 0};
                     texts.finalTemperature = "40";
                     return texts;
                 },
                 "",
                 "Масса топлива ищется, когда источник теплоты — топливо: выберите его в списке «Источник».", ""}),
    [](const ::testing::TestParamInfo<PressRow>& info) { return std::string(info.param.name); });

// The window's whole solution of its default case, as the notebook has it.
// The window's message where nothing is solved is said from its terms: each
// symbol by its Russian name, each number with its unit declined, the sign
// in words; the check, the result field and the announcement say the same.
TEST(ExchangeMessageTest, IsSaidFromItsSymbolsNumbersAndUnits) {
    // Each row starts from a solvable task and applies one change that makes it unreadable or
    // impossible; said is the full spoken sentence.
    struct Row {
        const char* name;
        std::function<ExchangeTexts()> base;
        std::function<void(ExchangeTexts&)> change;
        const char* said;
    };
    // Numbers the pupil typed stay as digits (20, 150, 300), while the limits the message adds
    // itself, such as the melting point, one hundred per cent and absolute zero, are spelled out
    // in the right case.
    const Row rows[] = {
        {"ice at +20 °С refused",
         Textbook, [](ExchangeTexts& t) { t.bodies[0] = BodyOf(kIce, "0,2", "20"); },
         "Тело 1: лёд при тэ один равно 20 градусов Цельсия быть не может — при нуле градусов Цельсия лёд плавится. Выберите в списке «Вода» или исправьте тэ один."},
        {"a mass not understood",
         Textbook, [](ExchangeTexts& t) { t.bodies[1].mass = "абв"; },
         "Не понял значение эм два: «абв». Напишите число, например 0,2 или 200 граммов."},
        {"a mass of zero",
         Textbook, [](ExchangeTexts& t) { t.bodies[1].mass = "0"; },
         "Масса эм два должна быть больше нуля."},
        {"no θ where a mass is sought",
         Textbook, [](ExchangeTexts& t) { t.bodies[0].mass = ""; t.unknown = {ExchangeUnknown::BodyMass, 0}; },
         "Не указана общая температура тэта, а без неё эм один не найти."},
        {"an impossible η",
         Kettle, [](ExchangeTexts& t) { t.efficiency = "150"; },
         "КПД эта равно 150 невозможен: он больше нуля и не больше ста процентов."},
        {"below absolute zero",
         Textbook, [](ExchangeTexts& t) { t.bodies[1].temperature = "-300"; },
         "Температура тэ два равно минус 300 ниже абсолютного нуля (минус двести семьдесят три целых пятнадцать сотых градуса Цельсия): такой температуры не бывает."},
    };
    for (const Row& row : rows) {
        ExchangeTexts texts = row.base();
        row.change(texts);
        const ExchangePress press = PressExchange(texts);
        // A row that was read after all would have a solution instead of a refusal, and the
        // comparisons below would mean nothing.
        ASSERT_FALSE(press.read) << row.name;
        // The message exists both as plain text and as a document, and speech is made from the
        // document, so the two have to agree.
        EXPECT_EQ(Shown(PlainVerdict(press.messageDocument)), Shown(press.message)) << row.name;
        EXPECT_TRUE(SaidAs(row.name, SpokenResult("θ", "", press.messageDocument, press.document), row.said));
        // The answer 40 plays no part in the result: when the data is refused, the verdict is that
        // refusal.
        EXPECT_TRUE(SaidAs(std::string(row.name) + ", the check's verdict",
                           SpokenVerdict(ExchangeVerdictOf(press, "40").verdict), row.said));
    }
}

// The check presses the fields without writing the solution's plain text,
// and judges as the window's press does.
TEST(ExchangeCheckTest, ThePressForTheCheckLeavesThePlainTextUnwrittenAndJudgesTheSame) {
    // Three bodies, so that leaving one out is a mistake the check can recognise.
    ExchangeTexts vessel;
    vessel.bodies[0] = BodyOf(kWater, "0,5", "20");
    vessel.bodies[1] = BodyOf(kAluminium, "0,2", "20");
    vessel.bodies[2] = BodyOf(kIron, "0,3", "300");
    const ExchangePress shown = PressExchange(vessel);
    const ExchangePress checked = PressExchange(vessel, PlainSolution::Left);
    // Only the plain text is skipped. The document is still built, and rendering it has to give
    // the very text the full press wrote.
    EXPECT_EQ(checked.solutionText, "");
    EXPECT_EQ(Shown(PlainText(checked.document)), Shown(shown.solutionText));
    // The answers take different routes through the check: 36 is right, 37,3 is the balance
    // without the vessel, 123 matches no known mistake and the last cannot be read. The first
    // argument differs as well: one call starts from the typed fields, the other from a finished
    // press.
    for (const char* answer : {"36", "37,3", "123", "абв"}) {
        EXPECT_EQ(Shown(PlainVerdict(CheckTypedExchangeAnswer(vessel, answer).verdict)),
                  Shown(CheckExchangeAnswer(shown, answer).text))
            << answer;
    }
}

TEST(ExchangeSolutionTest, TheTextbookCaseIsWrittenOutInTheNotebookLayout) {
    // The whole text is compared, so any change of wording, order or spacing in this layout shows
    // here first. The check part puts θ back into each body's heat: −50 400 J and 50 400 J sum to
    // zero. Numbers of five digits are grouped with a no-break space, while 4200 stays unbroken.
    EXPECT_EQ(PressExchange(Textbook()).solutionText,
              "Дано:\n"
              "вода: m₁ = 0,2 кг, t₁ = 100 °С\n"
              "вода: m₂ = 0,8 кг, t₂ = 25 °С\n"
              "Дано из таблиц: cводы = 4200 Дж/(кг·°С)\n"
              "Найти: θ\n"
              "\n"
              "Решение:\n"
              "Уравнение теплового баланса: Q₁ + Q₂ = 0 (теплота, отданная одними телами, равна теплоте, "
              "полученной другими: Qотд = Qпол)\n"
              "θ = (cводы·m₁·t₁ + cводы·m₂·t₂) / (cводы·m₁ + cводы·m₂) = (4200 · 0,2 · 100 + 4200 · 0,8 · 25) / "
              "(4200 · 0,2 + 4200 · 0,8) = 40 °С\n"
              "Проверка:\n"
              "Q₁ = cводы·m₁·(θ − t₁) = 4200 · 0,2 · (40 − 100) = −50\u00A0400 Дж (охлаждение воды)\n"
              "Q₂ = cводы·m₂·(θ − t₂) = 4200 · 0,8 · (40 − 25) = 50\u00A0400 Дж (нагревание воды)\n"
              "Q₁ + Q₂ = −50\u00A0400 + 50\u00A0400 = 0\n"
              "\n"
              "Ответ: θ = 40 °С.\n");
}

// Where the ice melts in part, the remarks say what the plain formulas give.
TEST(ExchangeSolutionTest, APartialMeltingNamesWhatThePlainFormulasWouldGive) {
    // The water gives 4200 · 3,1 · 90 = 1 171 800 J down to 0 °С, which melts 3,45 kg; melting
    // everything would take 2 842 400 J. Assuming it all melts gives −1 670 600 / 48 132 ≈ −34,7
    // °С, a contradiction that proves the partial case. The plain formula leaves melting out and
    // gives 1 171 800 / (2100 · 8,36 + 4200 · 3,1) ≈ 38,3 °С.
    const std::string text = PressExchange(IceAndWater("8,36", "3,1", "90")).solutionText;
    EXPECT_NE(text.find("• Если считать, что лёд растает весь, из уравнения баланса вышло бы θ ≈ −34,7 °С — ниже 0 °С, "
                        "значит, лёд растает не весь.\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("вышло бы 38,3 °С — это неверно: формула не учитывает плавление.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ответ: θ = 0 °С; растает ≈ 3,45 кг льда из 8,36 кг.\n"), std::string::npos) << text;
}

// 1,2345 kg of ice at −10,5 °С thrown into 3 kg of water at 60 °С: the ice
// warms to 0 °С and melts whole (446 950,725 J before its last stage).
ExchangeTexts IceWarmedAndMelted() {
    // The ice's two stages take 2100 · 1,2345 · 10,5 = 27 220,725 J and 3,4·10⁵ · 1,2345 = 419 730
    // J. The masses have many digits on purpose, so that the sum does not fit the printed
    // precision.
    ExchangeTexts texts = IceAndWater("1,2345", "3", "60");
    texts.bodies[0].temperature = "−10,5";
    return texts;
}

// A heat the solution shows to six digits is rounded, and says so.
TEST(ExchangeSolutionTest, AHeatShownRoundedFollowsApproximately) {
    // The exact value ends in 950,725, so the printed 446 951 has to follow "≈" and not "=".
    const std::string text = PressExchange(IceWarmedAndMelted()).solutionText;
    EXPECT_NE(text.find("до θ), дают вместе Q′ ≈ 446\u00A0951 Дж.\n"), std::string::npos) << text;
}

// The same ice in the heat-quantity window's staged section and in the
// heat exchange: one order of the tables' values, the same numbers for its
// stages.
TEST(ExchangeSolutionTest, TheSameIceReadsAsInTheCalculatorsStagedSection) {
    const std::string exchange = PressExchange(IceWarmedAndMelted()).solutionText;
    // The final temperature is the exchange's own θ to six digits: (756 000 − 446 950,725) / (4200
    // · 4,2345) ≈ 17,3771. With it the staged section describes the same heating, so the two texts
    // can be compared number by number.
    const std::optional<StagedText> staged = StagedSolutionText(Quantity::Q, kIce, 0, 1.2345, -10.5, 17.3771);
    ASSERT_TRUE(staged.has_value());
    const std::string tables =
        "Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)\n";
    EXPECT_NE(staged->section.find(tables), std::string::npos) << staged->section;
    EXPECT_NE(exchange.find(tables), std::string::npos) << exchange;
    // The staged section has a single body and writes plain m, where the exchange writes m₁. The
    // stage formulas are therefore searched for separately in each text, while the line of table
    // values is the same string in both.
    for (const char* stage : {"cльда·m·(tпл − t₁) = 2100 · 1,2345 · (0 − (−10,5))", "λ·m = 3,4·10⁵ · 1,2345"}) {
        EXPECT_NE(staged->section.find(stage), std::string::npos) << stage << "\n" << staged->section;
    }
    EXPECT_NE(exchange.find("cльда·m₁·(tпл − t₁) + λ·m₁ + cводы·m₁·(θ − tпл) = 2100 · 1,2345 · (0 − (−10,5)) + "
                            "3,4·10⁵ · 1,2345 + 4200 · 1,2345 · (17,3771 − 0)"),
              std::string::npos)
        << exchange;
}

// A per cent is no unit to convert: «Дано» writes η = 40 % = 0,4, and no
// remark says it was converted.
TEST(ExchangeSolutionTest, APerCentIsReadWithoutARemarkOfConversion) {
    // The base task types a bare 40. Adding the sign must change neither the value nor the
    // remarks, although a temperature in kelvins does get a remark.
    ExchangeTexts texts = AlcoholNeeded();
    texts.efficiency = "40 %";
    const std::string text = PressExchange(texts).solutionText;
    EXPECT_NE(text.find("η = 40 % = 0,4\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("η = 40 % переведено"), std::string::npos) << text;
}

// The fields read what a pupil writes; η as per cent or a fraction.
struct ReadingRow {
    const char* name;
    std::function<void(ExchangeTexts&)> edit;
    const char* symbol;
    double value;
    const char* dano;  // the «Дано» line of the value
};

void PrintTo(const ReadingRow& row, std::ostream* os) { *os << row.name; }

class ExchangeReadingTest : public ::testing::TestWithParam<ReadingRow> {};

TEST_P(ExchangeReadingTest, TakesTheValueInTheProgramsUnitAndShowsItInDano) {
    const ReadingRow& row = GetParam();
    ExchangeTexts texts = Kettle();
    // The kettle has one body; the second gives the edits an m₂ and a t₂ to change.
    texts.bodies[1] = BodyOf(kWater, "1", "20");
    row.edit(texts);
    const ExchangeReading reading = ReadExchange(texts);
    ASSERT_TRUE(reading.task) << reading.message;
    // The pointer refers into reading.task, so reading has to outlive it. An unknown has no entry
    // among the given values, and the search would then end in null.
    const GivenValue* found = nullptr;
    for (const GivenValue& given : reading.task->given) {
        if (given.symbol == row.symbol) found = &given;
    }
    ASSERT_NE(found, nullptr);
    // A conversion such as 293,15 − 273,15 may be off in the last bits, which this comparison
    // allows for.
    EXPECT_DOUBLE_EQ(found->value, row.value);
    const std::string solution = PressExchange(texts).solutionText;
    EXPECT_NE(solution.find(row.dano), std::string::npos) << solution;
}

// The efficiency rows fix where a bare number changes meaning: above one it is a per cent, so 80
// becomes 0,8, while 0,8 and 1 are fractions, and 1 is the whole, not one hundredth. An empty
// field counts as 1, and «Дано» notes that it was not given. Spaces between digits, a decimal
// point, an ASCII minus and powers of ten are accepted as typed.
INSTANTIATE_TEST_SUITE_P(
    Fields, ExchangeReadingTest,
    ::testing::Values(
        ReadingRow{"grams", [](ExchangeTexts& t) { t.bodies[0].mass = "2 000 г"; }, "m₁", 2, "m₁ = 2000 г = 2 кг"},
        ReadingRow{"tonnes_with_a_power_of_ten", [](ExchangeTexts& t) { t.bodies[1].mass = "1,5·10⁻³ т"; }, "m₂", 1.5,
                   "m₂ = 0,0015 т = 1,5 кг"},
        ReadingRow{"kelvins", [](ExchangeTexts& t) { t.bodies[0].temperature = "293,15 К"; }, "t₁", 20,
                   "t₁ = 293,15 К = 20 °С"},
        ReadingRow{"a_decimal_point_and_a_minus", [](ExchangeTexts& t) { t.bodies[1] = BodyOf(kIce, "1", "-2.5"); }, "t₂",
                   -2.5, "t₂ = −2,5 °С"},
        ReadingRow{"minutes", [](ExchangeTexts& t) {
                       // The kettle seeks the time, so the unknown is moved to the power first;
                       // only then is τ a given value that can be found.
                       t.unknown = {ExchangeUnknown::HeaterPower, 0};
                       t.time = "10 мин";
                   }, "τ", 600, "τ = 10 мин = 600 с"},
        ReadingRow{"hours", [](ExchangeTexts& t) {
                       t.unknown = {ExchangeUnknown::HeaterPower, 0};
                       t.time = "0,5 ч";
                   }, "τ", 1800, "τ = 0,5 ч = 1800 с"},
        ReadingRow{"per_cent", [](ExchangeTexts& t) { t.efficiency = "80 %"; }, "η", 0.8, "η = 80 % = 0,8"},
        ReadingRow{"a_bare_number_above_one_is_per_cent", [](ExchangeTexts& t) { t.efficiency = "80"; }, "η", 0.8,
                   "η = 80 % = 0,8"},
        ReadingRow{"a_fraction", [](ExchangeTexts& t) { t.efficiency = "0,8"; }, "η", 0.8, "η = 0,8 = 80 %"},
        ReadingRow{"one_is_the_whole_not_one_per_cent", [](ExchangeTexts& t) { t.efficiency = "1"; }, "η", 1,
                   "η = 1 = 100 %"},
        ReadingRow{"an_empty_efficiency_is_a_hundred", [](ExchangeTexts& t) { t.efficiency = ""; }, "η", 1,
                   "η = 100 % = 1 (не указан)"}),
    [](const ::testing::TestParamInfo<ReadingRow>& info) { return std::string(info.param.name); });

// The check of the pupil's answer: right within its tolerance, and the
// typical mistakes of heat balance named.
struct CheckRow {
    const char* name;
    std::function<ExchangeTexts()> texts;
    const char* answer;
    const char* verdict;  // the start of the verdict
};

// Prints the answer next to the name, since the same task appears with several answers.
void PrintTo(const CheckRow& row, std::ostream* os) { *os << row.name << ": «" << row.answer << "»"; }

class ExchangeCheckTest : public ::testing::TestWithParam<CheckRow> {};

// The answer is judged against a finished press, not against numbers kept in the test. As only the
// start is compared, a row is as strict as its text: "Верно." accepts a right answer, and a bare
// "Неверно" accepts any wrong verdict, whichever mistake it names.
TEST_P(ExchangeCheckTest, NamesTheVerdict) {
    const CheckRow& row = GetParam();
    const ExchangeVerdict verdict = CheckExchangeAnswer(PressExchange(row.texts()), row.answer);
    EXPECT_TRUE(verdict.text.starts_with(row.verdict))
        << "the answer «" << row.answer << "»: expected a verdict that begins «" << row.verdict << "», got «"
        << verdict.text << "»";
}

ExchangeTexts WithVessel() {
    // Water in an aluminium vessel, hot iron dropped in.
    ExchangeTexts texts;
    texts.bodies[0] = BodyOf(kWater, "0,5", "20");
    // The vessel is body 2, the number the verdict names when it is left out. Without it θ comes
    // to ≈ 37,3 °С instead of ≈ 36 °С, and averaging by mass gives (0,5 · 20 + 0,2 · 20 + 0,3 ·
    // 300) / 1 = 104 °С, so the three answers are easy to tell apart.
    texts.bodies[1] = BodyOf(0, "0,2", "20");
    texts.bodies[2] = BodyOf(6, "0,3", "300");
    return texts;
}

// Water 0,3 kg at 20 °С in a copper vessel of 0,1 kg, iron 0,05 kg at 80 °С
// dropped in: θ ≈ 21,045 °С; the vessel left out gives ≈ 21,076 °С, within 1 %.
ExchangeTexts LightVessel() {
    // A vessel so light that leaving it out stays within the tolerance of the right answer.
    // Nearness decides: 21,08 is closer to the mistake's 21,076 than to 21,045 and is called
    // wrong, while 21,04 is closer to the right value and passes.
    ExchangeTexts texts;
    texts.bodies[0] = BodyOf(kWater, "0,3", "20");
    texts.bodies[1] = BodyOf(kCopper, "0,1", "20");
    texts.bodies[2] = BodyOf(kIron, "0,05", "80");
    return texts;
}

// The vessel's water and the iron typed in grams.
ExchangeTexts VesselInGrams() {
    ExchangeTexts texts = WithVessel();
    // Only the water and the iron are in grams; the aluminium stays at 0,2 kg. Taken unconverted,
    // 500 and 300 outweigh the vessel so much that it hardly counts, which is why this mistake
    // lands about 0,001 °С from leaving the vessel out. The check has to choose the nearer of the
    // two.
    texts.bodies[0].mass = "500 г";
    texts.bodies[2].mass = "300 г";
    return texts;
}

// 0,5 kg of ice at −10 °С melted and its water warmed to 20 °С by alcohol
// at η = 40 %: ≈ 0,0206 kg of it.
ExchangeTexts FuelForIce() {
    // HeatedWater is used for its source fields, and the body is then replaced by ice. The stages
    // take 10 500 + 170 000 + 42 000 = 222 500 J. Without melting, 52 500 J gives 0,00486 kg;
    // without heating the meltwater, 180 500 J gives 16,7 g. Each omission thus leads to its own
    // answer.
    ExchangeTexts texts = HeatedWater("", "−10", SourceKind::Fuel, "20", ExchangeUnknown::FuelMass);
    texts.bodies[0] = BodyOf(kIce, "0,5", "−10");
    texts.efficiency = "40";
    return texts;
}

// Ice at 0 °С thrown into 5 kg of water at 60 °С, 10 °С in the end: its
// mass ≈ 2,75 kg.
ExchangeTexts IceForWater() {
    // The water gives 4200 · 5 · 50 = 1 050 000 J, and a kilogram of ice takes 340 000 + 42 000 J.
    // Dividing by the second term alone gives 25 kg, by the first alone ≈ 3,09 kg: the two
    // mistakes the table looks for.
    ExchangeTexts texts = IceAndWater("", "5", "60");
    texts.finalTemperature = "10";
    texts.unknown = {ExchangeUnknown::BodyMass, 0};
    return texts;
}

// 2 kg of water at 20 °С warmed by a heater of 1000 W for 5 minutes at
// η = 80 %: θ ≈ 48,6 °С.
ExchangeTexts HeaterForMinutes() {
    // The water gets 1000 · 300 · 0,8 = 240 000 J and warms by ≈ 28,6 degrees. With η left out the
    // rise is 35,7, to 55,7 °С; with 5 taken for seconds it is under half a degree, to 20,5 °С.
    ExchangeTexts texts = HeatedWater("2", "20", SourceKind::Heater, "", ExchangeUnknown::FinalTemperature);
    texts.power = "1000";
    texts.time = "5 мин";
    texts.efficiency = "80";
    return texts;
}

// 1 kg of ice at 0 °С in 4 kg of water at 80 °С: θ ≈ 47,8 °С.
ExchangeTexts IceIntoHotWater() { return IceAndWater("1", "4", "80"); }

// The hot water's t sought: 0,2 kg poured into 0,8 kg at 25 °С gave 40 °С.
ExchangeTexts HotWaterSought() {
    // The cold water takes 50 400 J, which 0,2 kg gives in cooling by 60 degrees, so t₁ = 100 °С.
    // With the sign of that heat flipped it becomes 40 − 60 = −20 °С. An answer of 373 К is 99,85
    // °С and still passes.
    ExchangeTexts texts = Textbook();
    texts.bodies[0].temperature = "";
    texts.finalTemperature = "40";
    texts.unknown = {ExchangeUnknown::BodyTemperature, 0};
    return texts;
}

// Each typical mistake of heat balance where it is the nearest to the
// pupil's answer, and the answers the check takes for the right one.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ExchangeCheckTest,
    ::testing::Values(
        CheckRow{"zero_degrees_in_kelvins", [] { return IceAndWater("8,36", "3,1", "90"); }, "273 К", "Верно."},
        CheckRow{"a_sought_temperature_in_kelvins", HotWaterSought, "373 К", "Верно."},
        // ≈ 0,0206 kg: 0,021 is two figures of it, 1,9 % off; 0,02 is not.
        CheckRow{"rounded_to_two_figures", FuelForIce, "0,021", "Верно."},
        CheckRow{"rounded_to_one_figure", FuelForIce, "0,02", "Неверно. Это не похоже ни на одну из типичных ошибок"},
        CheckRow{"the_vessel_left_out_within_one_percent", LightVessel, "21,08",
                 "Неверно: похоже, в балансе пропущено тело 2 (медь)."},
        CheckRow{"nearer_the_answer_than_the_vessel_left_out", LightVessel, "21,04", "Верно."},
        // Masses in grams land at ≈ 37,264 °С, the vessel left out at ≈ 37,265 °С.
        CheckRow{"grams_not_converted_nearer_than_the_vessel", VesselInGrams, "37,264",
                 "Неверно: похоже, граммы не переведены в килограммы."},
        CheckRow{"the_heat_of_melting_left_out_for_the_fuels_mass", FuelForIce, "0,00486",
                 "Неверно: похоже, не учтена теплота плавления."},
        CheckRow{"the_meltwater_not_heated_for_the_fuels_mass", FuelForIce, "16,7 г",
                 "Неверно: похоже, вода из растаявшего льда не нагрета от 0 °С до θ."},
        CheckRow{"the_heat_of_melting_left_out_for_the_ices_mass", IceForWater, "25",
                 "Неверно: похоже, не учтена теплота плавления."},
        CheckRow{"the_meltwater_not_heated_for_the_ices_mass", IceForWater, "3,09",
                 "Неверно: похоже, вода из растаявшего льда не нагрета от 0 °С до θ."},
        CheckRow{"the_efficiency_left_out_for_theta", HeaterForMinutes, "55,7", "Неверно: похоже, не учтён КПД"},
        CheckRow{"minutes_not_converted", HeaterForMinutes, "20,5", "Неверно: похоже, время не переведено в секунды"},
        CheckRow{"the_mass_average_where_the_ice_melts", IceIntoHotWater, "64",
                 "Неверно: похоже, температуры усреднены по массам, а так не учесть плавление"},
        CheckRow{"the_plain_formula_where_the_ice_melts", IceIntoHotWater, "71,1", "Неверно: похоже, не учтено плавление"},
        CheckRow{"a_sign_flipped_for_a_sought_temperature", HotWaterSought, "−20",
                 "Неверно: похоже, у теплоты тела 1 перепутан знак"}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// 2 kg of water from 15 °С to the boil by alcohol at 30 %: the fuel's mass
// that just brings it to 100 °С (≈ 0,0881 kg; ≈ 0,656 kg boils it all off).
ExchangeTexts AlcoholToTheBoil() {
    // The answer is the lower end of the range. A mass between the two ends gives the same θ but
    // is judged wrong, with a verdict of its own for part of the water boiling and for all of it.
    ExchangeTexts texts = HeatedWater("2", "15", SourceKind::Fuel, "100", ExchangeUnknown::FuelMass);
    texts.efficiency = "30 %";
    return texts;
}

// 50 g of ice at 0 °С: the most water at 20 °С it cools to 0 °С (≈ 0,202 kg).
ExchangeTexts MostWaterOnIce() {
    // Here only an upper bound exists, and it is the answer. A smaller mass also leaves θ at 0 °С
    // but is told that some ice remains, and a mass of zero is wrong although it lies below the
    // bound.
    ExchangeTexts texts = IceAndWater("0,05", "", "20");
    texts.finalTemperature = "0";
    texts.unknown = {ExchangeUnknown::BodyMass, 1};
    return texts;
}

// 0,2 kg of water at 20 °С: the least ice at 0 °С that cools it to 0 °С
// (≈ 0,0494 kg).
ExchangeTexts LeastIceInWater() {
    // The bound is on the other side: the water gives 16 800 J, and 16 800 / 340 000 ≈ 0,0494 kg
    // of ice is just melted by it. More ice also keeps θ at zero, so here the least mass is the
    // answer.
    ExchangeTexts texts = IceAndWater("", "0,2", "20");
    texts.finalTemperature = "0";
    texts.unknown = {ExchangeUnknown::BodyMass, 0};
    return texts;
}

// The problem books' steam and molten lead: the answer right, the plain
// formula's named as the change of state left out.
ExchangeTexts SteamIntoWater() { return HotIntoCold(ListBody("Водяной пар", "20 г", "100"), BodyOf(kWater, "0,4", "15")); }
ExchangeTexts MoltenLeadIntoWater() {
    // Solidifying gives 2500 J, just under 3 degrees for 0,2 kg of water. That is the gap between
    // the right 27,5 °С and the 24,5 °С of lead taken for solid.
    return HotIntoCold(ListBody("Жидкий свинец", "0,1", "327"), BodyOf(kWater, "0,2", "20"));
}

// Steam taken for boiling water leaves a plain mixing of water: (0,4 · 15 + 0,02 · 100) / 0,42 ≈
// 19 °С instead of 45,1. The expected text names condensing or solidifying and not melting, so the
// wording has to follow the direction of the change.
INSTANTIATE_TEST_SUITE_P(
    ProblemBooks, ExchangeCheckTest,
    ::testing::Values(CheckRow{"steam_condensed", SteamIntoWater, "45,1 °С", "Верно."},
                      CheckRow{"steam_taken_for_boiling_water", SteamIntoWater, "19", "Неверно: похоже, не учтена конденсация:"},
                      CheckRow{"molten_lead_solidified", MoltenLeadIntoWater, "27,5", "Верно."},
                      CheckRow{"molten_lead_taken_for_solid", MoltenLeadIntoWater, "24,5",
                               "Неверно: похоже, не учтено отвердевание:"}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// Where θ is a transition temperature, one answer is right: the value that
// just brings the bodies to θ, or the bound where only part of a change
// balances, as printed; the rest of the range is named, and no mass of zero
// is right.
INSTANTIATE_TEST_SUITE_P(
    AtATransition, ExchangeCheckTest,
    ::testing::Values(
        CheckRow{"the_least_fuel", AlcoholToTheBoil, "0,0881 кг", "Верно."},
        CheckRow{"the_least_fuel_to_two_figures", AlcoholToTheBoil, "0,088", "Верно."},
        CheckRow{"more_fuel_boils_part_of_the_water", AlcoholToTheBoil, "0,1",
                 "Неверно: так вода не только закипит, но и частично выкипит. Та же θ = 100 °С получается при любом "
                 "mт от 0,0881 до 0,656 кг, но тела только доходят до θ при наименьшем."},
        CheckRow{"the_ranges_other_end_boils_it_all", AlcoholToTheBoil, "0,656",
                 "Неверно: так вода не только закипит, но и выкипит вся."},
        CheckRow{"the_most_water_as_printed", MostWaterOnIce, "0,202", "Верно."},
        CheckRow{"less_water_leaves_ice", MostWaterOnIce, "0,1",
                 "Неверно: при таком m₂ лёд растает не весь. θ = 0 °С получается при любом m₂ не больше 0,202 кг; "
                 "ответ — наибольшее."},
        CheckRow{"no_water_at_all", MostWaterOnIce, "0", "Неверно."},
        CheckRow{"the_least_ice_as_printed", LeastIceInWater, "0,0494 кг", "Верно."},
        CheckRow{"more_ice_melts_in_part", LeastIceInWater, "0,1",
                 "Неверно: при таком m₁ лёд растает не весь. θ = 0 °С получается при любом m₁ не меньше 0,0494 кг; "
                 "ответ — наименьшее."}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// 50 g of ice at −10 °С in 0,2 kg of water that comes to 0 °С: the water's
// t sought (≈ 1,25 °С just warms the ice to 0 °С; ≈ 21,5 °С melts it all).
ExchangeTexts WaterOnColdIce() {
    // The water's 0,2 kg gives 840 J for each degree. Warming the ice takes 1050 J, hence 1,25 °С;
    // warming and melting it takes 18 050 J, hence ≈ 21,5 °С. The sought temperature is passed as
    // an empty string.
    ExchangeTexts texts = IceAndWater("0,05", "0,2", "");
    texts.bodies[0].temperature = "−10";
    texts.finalTemperature = "0";
    texts.unknown = {ExchangeUnknown::BodyTemperature, 1};
    return texts;
}

// 0,5 kg of a body at 300 °С brings 2 kg of water from 15 °С to the boil:
// its c sought (7140 brings the water to 100 °С; ≈ 53 100 boils it all off).
ExchangeTexts HotBodyBoilsWater() {
    // The unnamed body cools by 200 degrees, and 0,5 · 200 = 100, so its c is the water's heat
    // divided by 100: 714 000 J gives 7140 and 5 314 000 J gives ≈ 53 100. It is the second body,
    // so the unknown has index 1.
    ExchangeTexts texts = HotIntoCold(BodyOf(kWater, "2", "15"), {-1, "", "0,5", "300"});
    texts.finalTemperature = "100";
    texts.unknown = {ExchangeUnknown::BodyCapacity, 1};
    return texts;
}

// 50 g of ice at 0 °С and 0,2 kg of a body at 20 °С end at 0 °С: its c is
// at most ≈ 4250, where all the ice melts.
ExchangeTexts BodyOnIceAtZero() {
    // The ice is already at 0 °С, so no heat is needed merely to reach θ and the range has no
    // lower end. Melting it all takes 17 000 J, and 17 000 / (0,2 · 20) = 4250. The water from the
    // builder is replaced by the unnamed body.
    ExchangeTexts texts = IceAndWater("0,05", "0,2", "20");
    texts.bodies[1] = {-1, "", "0,2", "20"};
    texts.finalTemperature = "0";
    texts.unknown = {ExchangeUnknown::BodyCapacity, 1};
    return texts;
}

// A t or c sought where θ is a transition temperature: the solution derives
// the range's other end (or the bound) step by step, the change at θ
// carried through, the balance there and the value it gives, instead of a
// sentence that only names the range.
struct RangeDerivationRow {
    const char* name;
    std::function<ExchangeTexts()> texts;
    std::vector<std::string> lines;  // whole lines of the solution, in this order
};

void PrintTo(const RangeDerivationRow& row, std::ostream* os) { *os << row.name; }

class ExchangeRangeDerivationTest : public ::testing::TestWithParam<RangeDerivationRow> {};

// Checks the derivation as a sequence: each expected line has to stand whole and come after the
// one before it, while other lines may lie between them.
TEST_P(ExchangeRangeDerivationTest, DerivesTheRangesEndStepByStep) {
    const RangeDerivationRow& row = GetParam();
    const std::string text = PressExchange(row.texts()).solutionText;
    std::size_t at = 0;
    for (const std::string& line : row.lines) {
        // The line breaks on both sides keep a shorter line from matching inside a longer one.
        // ASSERT is needed because the next search starts from this position.
        const std::size_t found = text.find("\n" + line + "\n", at);
        ASSERT_NE(found, std::string::npos) << "the line «" << line << "» is missing, or out of order, in\n" << text;
        // found is the line break before the text, so this lands on the line's last character and
        // leaves its closing break unconsumed. That break is the opening one of the next line;
        // stepping past it would make two adjacent lines look out of order.
        at = found + line.size();
    }
    // Neither phrase may come back: a derived end takes the place of a sentence that merely states
    // the range.
    EXPECT_EQ(text.find("Ту же θ"), std::string::npos) << text;
    EXPECT_EQ(text.find("может быть сразу в двух состояниях"), std::string::npos) << text;
}

// In the first two cases the answer comes from the unprimed heats and the far end from the primed
// ones, with the change at θ added to Q₁′ and Q₂′ = −Q₁′. For ice already at 0 °С the full melting
// gives the bound directly, so no primed heats appear and the closing line itself says "не
// больше".
INSTANTIATE_TEST_SUITE_P(
    SoughtTAndC, ExchangeRangeDerivationTest,
    ::testing::Values(
        RangeDerivationRow{"the_waters_start_on_cold_ice", WaterOnColdIce,
                           {"t₂ = θ − Q₂ / (cводы·m₂) = 0 − (−1050) / (4200 · 0,2) = 1,25 °С",
                            "Пусть при θ = 0 °С лёд растает весь:",
                            "Q₁′ = cльда·m₁·(tпл − t₁) + λ·m₁ = 2100 · 0,05 · (0 − (−10)) + 3,4·10⁵ · 0,05 = 18\u00A0050 Дж "
                            "(нагревание льда, плавление льда)",
                            "Q₂′ = −Q₁′ = −18\u00A0050 Дж",
                            "t₂ = θ − Q₂′ / (cводы·m₂) = 0 − (−18\u00A0050) / (4200 · 0,2) ≈ 21,5 °С",
                            "Любое t₂ от 1,25 до 21,5 °С даёт ту же θ = 0 °С, но при t₂ больше 1,25 °С часть льда "
                            "растает при θ. Тела только доходят до θ при t₂ = 1,25 °С: это и есть ответ."}},
        RangeDerivationRow{"the_c_of_a_body_that_boils_water", HotBodyBoilsWater,
                           {"c₂ = Q₂ / (m₂·(θ − t₂)) = −714\u00A0000 / (0,5 · (100 − 300)) = 7140 Дж/(кг·°С)",
                            "Пусть при θ = 100 °С вода выкипит вся:",
                            "Q₁′ = cводы·m₁·(tкип − t₁) + L·m₁ = 4200 · 2 · (100 − 15) + 2,3·10⁶ · 2 = 5\u00A0314\u00A0000 Дж "
                            "(нагревание воды, парообразование воды)",
                            "Q₂′ = −Q₁′ = −5\u00A0314\u00A0000 Дж",
                            "c₂ = Q₂′ / (m₂·(θ − t₂)) = −5\u00A0314\u00A0000 / (0,5 · (100 − 300)) ≈ 53\u00A0100 Дж/(кг·°С)"}},
        RangeDerivationRow{"the_most_c_that_ice_at_zero_allows", BodyOnIceAtZero,
                           {"Q₁ = λ·m₁ = 3,4·10⁵ · 0,05 = 17\u00A0000 Дж (плавление льда)", "Q₂ = −Q₁ = −17\u00A0000 Дж",
                            "c₂ = Q₂ / (m₂·(θ − t₂)) = −17\u00A0000 / (0,2 · (0 − 20)) = 4250 Дж/(кг·°С)",
                            "Так лёд растает весь. Если c₂ меньше, лёд растает не весь, а θ = 0 °С останется той "
                            "же: c₂ не больше 4250 Дж/(кг·°С).",
                            "Ответ: c₂ не больше 4250 Дж/(кг·°С)."}}),
    [](const ::testing::TestParamInfo<RangeDerivationRow>& info) { return std::string(info.param.name); });

// The check agrees with the derivation: the answer right, the rest of the
// range named, its other end as the solution derives it.
INSTANTIATE_TEST_SUITE_P(
    SoughtTAndCAtATransition, ExchangeCheckTest,
    ::testing::Values(
        CheckRow{"the_least_start", WaterOnColdIce, "1,25 °С", "Верно."},
        CheckRow{"a_warmer_start_melts_part_of_the_ice", WaterOnColdIce, "10",
                 "Неверно: так лёд не только дойдёт до 0 °С, но и частично растает. Та же θ = 0 °С получается при "
                 "любом t₂ от 1,25 до 21,5 °С, но тела только доходят до θ при наименьшем."},
        CheckRow{"the_derived_end_melts_it_all", WaterOnColdIce, "21,5",
                 "Неверно: так лёд не только дойдёт до 0 °С, но и растает весь."},
        CheckRow{"the_least_c", HotBodyBoilsWater, "7140", "Верно."},
        CheckRow{"a_larger_c_boils_part_of_the_water", HotBodyBoilsWater, "20 000",
                 "Неверно: так вода не только закипит, но и частично выкипит. Та же θ = 100 °С получается при "
                 "любом c₂ от 7140 до 53\u00A0100 Дж/(кг·°С), но тела только доходят до θ при наименьшем."},
        CheckRow{"the_derived_c_boils_it_all", HotBodyBoilsWater, "53 100",
                 "Неверно: так вода не только закипит, но и выкипит вся."},
        CheckRow{"the_bound_as_printed", BodyOnIceAtZero, "4250", "Верно."},
        CheckRow{"a_smaller_c_leaves_ice", BodyOnIceAtZero, "2000",
                 "Неверно: при таком c₂ лёд растает не весь. θ = 0 °С получается при любом c₂ не больше 4250 "
                 "Дж/(кг·°С); ответ — наибольшее."}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// The fuel task shows how close the mistakes lie in form. Its 514 500 J gives 0,0476 kg;
// multiplying by 0,4 instead of dividing gives 7,62 г, dividing by 40 gives 0,000476, and q with
// 10⁶ gives 0,476. A bare 47,6 is read in kilograms and called wrong, while "47,6 г" is right. An
// answer that cannot be read gets an example in the unit of the quantity sought.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExchangeCheckTest,
    ::testing::Values(
        CheckRow{"right", Textbook, "40", "Верно."},
        CheckRow{"right_with_the_symbol_and_unit", Textbook, "θ = 40 °С", "Верно."},
        CheckRow{"right_as_the_field_rounds_it", WithVessel, "θ ≈ 36 °С", "Верно."},
        CheckRow{"right_at_zero", [] { return IceAndWater("8,36", "3,1", "90"); }, "0", "Верно."},
        CheckRow{"the_change_of_state_left_out", [] { return IceAndWater("8,36", "3,1", "90"); }, "38,3",
                 "Неверно: похоже, не учтено плавление"},
        CheckRow{"the_ice_taken_as_melted_whole", [] { return IceAndWater("8,36", "3,1", "90"); }, "−34,7",
                 "Неверно: похоже, считалось, что лёд растает весь"},
        CheckRow{"the_meltwater_not_heated",
                 [] {
                     // The task of the press table where the ice melts whole. With the meltwater
                     // left at 0 °С, only the 1 kg of water shares the remaining heat: 173 900 /
                     // 4200 ≈ 41,4 °С instead of 37,6.
                     ExchangeTexts texts = IceAndWater("0,1", "1", "50");
                     texts.bodies[0].temperature = "−10";
                     return texts;
                 },
                 "41,4", "Неверно: похоже, вода из растаявшего льда не нагрета"},
        CheckRow{"the_vessel_left_out", WithVessel, "37,3", "Неверно: похоже, в балансе пропущено тело 2 (алюминий)"},
        CheckRow{"temperatures_averaged_by_mass", WithVessel, "104", "Неверно: похоже, температуры усреднены по массам"},
        CheckRow{"efficiency_applied_the_wrong_way", AlcoholNeeded, "7,62 г", "Неверно: похоже, КПД применён наоборот"},
        CheckRow{"efficiency_as_a_whole_number", AlcoholNeeded, "0,000476", "Неверно: похоже, КПД взят целым числом"},
        CheckRow{"efficiency_as_a_whole_number_in_the_tasks_own_per_cent",
                 [] {
                     ExchangeTexts texts = AlcoholNeeded();
                     // A second percentage shows that the hint quotes the task's own value: 514
                     // 500 / (25 · 2,7·10⁷) ≈ 0,000762.
                     texts.efficiency = "25 %";
                     return texts;
                 },
                 "0,000762", "Неверно: похоже, КПД взят целым числом: 25 % — это 0,25, а не 25."},
        CheckRow{"the_answer_in_grams", AlcoholNeeded, "47,6", "Неверно: похоже, ответ записан в граммах"},
        CheckRow{"the_answer_in_grams_with_its_unit", AlcoholNeeded, "47,6 г", "Верно."},
        CheckRow{"the_power_of_ten_of_q", AlcoholNeeded, "0,476", "Неверно: похоже, удельная теплота сгорания взята с 10⁶"},
        CheckRow{"grams_not_converted", AlcoholLamp, "0,0338", "Неверно"},
        CheckRow{"efficiency_upside_down", AlcoholLamp, "296 %", "Неверно: похоже, поделено наоборот"},
        CheckRow{"a_sign_flipped", Textbook, "0", "Неверно: похоже, у теплоты тела 1 перепутан знак"},
        CheckRow{"an_answer_not_understood", Textbook, "сорок",
                 "Не понял ответ: «сорок». Напишите число, например 25 или −10 °С."},
        CheckRow{"a_mass_not_understood_gets_an_example_in_kilograms", AlcoholNeeded, "немного",
                 "Не понял ответ: «немного». Напишите число, например 0,2 или 200 г."},
        CheckRow{"an_efficiency_not_understood_gets_one_in_per_cent", AlcoholLamp, "треть",
                 "Не понял ответ: «треть». Напишите число, например 40 % или 0,4."},
        CheckRow{"an_answer_of_another_quantity", Textbook, "40 кг", "В ответе «40 кг» стоит единица массы"},
        CheckRow{"no_typical_mistake", Textbook, "123", "Неверно. Это не похоже ни на одну из типичных ошибок"},
        CheckRow{"a_start_below_absolute_zero_is_said_once",
                 [] {
                     ExchangeTexts texts = HeatedWater("1", "10", SourceKind::Heater, "20", ExchangeUnknown::BodyTemperature);
                     // The water has to be copied to the second place before the first is
                     // overwritten with petrol. The unknown still has index 0 and so now means the
                     // petrol's temperature. The heater gives 100 000 J and the water takes 42 000
                     // J, leaving 58 000 J for 10 g of petrol, which would have to start thousands
                     // of degrees below zero.
                     texts.bodies[1] = texts.bodies[0];
                     texts.bodies[0] = BodyOf(kPetrol, "0,01", "");
                     texts.power = "100";
                     texts.time = "1000";
                     return texts;
                 },
                 "40", "С такими данными t₁ оказалась бы ниже абсолютного нуля (−273,15 °С): таких данных быть не может."},
        CheckRow{"data_that_cannot_be_read",
                 [] {
                     ExchangeTexts texts = Textbook();
                     // The typed answer would be right for the unspoilt task, yet the verdict is
                     // about the field that could not be read.
                     texts.bodies[0].mass = "abc";
                     return texts;
                 },
                 "40", "Не понял значение m₁"}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// The verdict never shows the right answer, only the right step without it.
TEST(ExchangeCheckTest, AWrongAnswerGetsTheRightStepWithoutTheAnswer) {
    // A wrong answer of 0 is used, the result of a flipped sign. The step shown has every number
    // put in and stops with a full stop where the result would follow.
    const std::string verdict = CheckExchangeAnswer(PressExchange(Textbook()), "0").text;
    EXPECT_NE(verdict.find("Верный шаг: θ = (cводы·m₁·t₁ + cводы·m₂·t₂) / (cводы·m₁ + cводы·m₂) = (4200 · 0,2 · 100 + "
                           "4200 · 0,8 · 25) / (4200 · 0,2 + 4200 · 0,8)."),
              std::string::npos)
        << verdict;
    // The value is searched for together with its unit, as the solution would print it.
    EXPECT_EQ(verdict.find("40 °С"), std::string::npos) << verdict;
}

// The index matters only for a quantity that belongs to a body: index 1 turns the mass into m₂,
// while θ and η carry no number. The unit shown is the one in which a bare answer is expected.
TEST(ExchangeCheckTest, TheQuestionNamesTheUnknownAndItsUnit) {
    EXPECT_EQ(ExchangeQuestionText({ExchangeUnknown::FinalTemperature, 0}), "Найти: θ (в °С)");
    EXPECT_EQ(ExchangeQuestionText({ExchangeUnknown::BodyMass, 1}), "Найти: m₂ (в кг)");
    EXPECT_EQ(ExchangeQuestionText({ExchangeUnknown::Efficiency, 0}), "Найти: η (в %)");
}

}  // namespace
}  // namespace kalorin
