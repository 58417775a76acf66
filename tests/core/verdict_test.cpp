// The answer check's verdict as a document of its own: its words hold no
// notation (every symbol, number and unit is a term), and its rich text and
// spoken words are rendered from its terms — indices set lower, units
// declined after their numbers, the right step said as the solution's line
// is, what the pupil typed kept as written — never read back from its text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/check/answer_check.h"
#include "core/check/exchange_check.h"
#include "core/check/exchange_press.h"
#include "core/notebook/spoken_render.h"
#include "core/notebook/verdict.h"
#include "core/physics/substances.h"
#include "tests/core/exchange_rows.h"

namespace kalorin {
namespace {

using namespace row;

// The first sign of the school's notation in words, as UTF-8, or "": a
// Latin or Greek letter, a digit, a sub- or superscript, °, ·, −, ≈, =, /.
std::string NotationIn(std::string_view words) {
    for (std::size_t i = 0; i < words.size();) {
        const unsigned char lead = static_cast<unsigned char>(words[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < words.size(); ++k) cp = (cp << 6) | (words[i + k] & 0x3F);
        const bool sign = (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z') || (cp >= U'0' && cp <= U'9') ||
                          (cp >= 0x0370 && cp <= 0x03FF) || (cp >= 0x2070 && cp <= 0x209F) || cp == U'°' ||
                          cp == U'·' || cp == U'−' || cp == U'≈' || cp == U'=' || cp == U'/';
        if (sign) return std::string(words.substr(i, length));
        i += length;
    }
    return "";
}

// The check's own words that hold notation, each with the sign found.
std::string WordsWithNotation(const VerdictDocument& verdict) {
    std::string found;
    for (const verdict::Term& term : verdict.terms) {
        if (term.kind != verdict::Kind::Words) continue;
        if (const std::string sign = NotationIn(term.Text()); !sign.empty()) {
            found += "«" + std::string(term.Text()) + "» holds «" + sign + "»; ";
        }
    }
    return found;
}

struct Given {
    Quantity quantity;
    const char* text;
    double read;  // what the calculator reads of it
};

// A calculator's task, the row picked by its index into the table.
AnswerTask TaskOfFields(Quantity unknown, const std::vector<Given>& given, int row) {
    std::vector<GivenField> fields;
    for (const Given& g : given) fields.push_back({g.quantity, g.text, g.read, true});
    const std::int32_t c = row < 0 ? 0 : Substances[static_cast<std::size_t>(row)].HeatCapacity;
    return TaskOf(unknown, fields, c, row < 0 ? std::nullopt : std::optional<int>(row));
}

using Q = Quantity;

TEST(VerdictWordsTest, TheChecksOwnWordsHoldNoSymbolNumberOrUnitEveryOneIsATermOfItsOwn) {
    struct Row {
        const char* what;
        AnswerTask task;
        std::vector<const char*> answers;
    };
    const std::vector<Row> rows = {
        {"water heated, Q sought", TaskOfFields(Q::Q, {{Q::m, "2", 2}, {Q::t1, "20", 20}, {Q::t2, "100", 100}}, kWater),
         {"672000", "-672000", "840000", "160000", "672", "672000000", "3,36·10⁵", "5", "сорок", "672 кг"}},
        {"ice through melting", TaskOfFields(Q::Q, {{Q::m, "1", 1}, {Q::t1, "-10", -10}, {Q::t2, "10", 10}}, kIce),
         {"403000", "42000", "21000", "-403000"}},
        {"ice with a decimal comma", TaskOfFields(Q::Q, {{Q::m, "0,5", 0}, {Q::t1, "-20", -20}, {Q::t2, "30", 30}}, kIce),
         {"254000", "230000", "105000", "1000"}},
        {"aluminium from below zero", TaskOfFields(Q::Q, {{Q::m, "1", 1}, {Q::t1, "-10", -10}, {Q::t2, "20", 20}}, kAluminium),
         {"9200"}},
        {"aluminium past its melting point",
         TaskOfFields(Q::Q, {{Q::m, "2", 2}, {Q::t1, "700", 700}, {Q::t2, "20", 20}}, kAluminium), {"-1251200"}},
        {"lead past its melting point", TaskOfFields(Q::Q, {{Q::m, "0.5", 0.5}, {Q::t1, "100", 100}, {Q::t2, "350", 350}}, kLead),
         {"30 кДж", "1"}},
        {"water, m sought", TaskOfFields(Q::m, {{Q::Q, "672000", 672000}, {Q::t1, "20", 20}, {Q::t2, "100", 100}}, kWater),
         {"0,5", "2000", "0,002", "8", "0", "5 кДж"}},
        {"water, m sought, no change", TaskOfFields(Q::m, {{Q::Q, "672000", 672000}, {Q::t1, "20", 20}, {Q::t2, "20", 20}}, kWater),
         {"2"}},
        {"water, t₁ sought", TaskOfFields(Q::t1, {{Q::Q, "672000", 672000}, {Q::m, "2", 2}, {Q::t2, "100", 100}}, kWater),
         {"180", "80", "-20", "100"}},
        {"water boiling, t₂ sought", TaskOfFields(Q::t2, {{Q::Q, "5000000", 5e6}, {Q::m, "1", 1}, {Q::t1, "20", 20}}, kWater),
         {"1210", "293 К"}},
        {"mercury frozen, t₁ sought", TaskOfFields(Q::t1, {{Q::Q, "50000", 50000}, {Q::m, "1", 1}, {Q::t2, "20", 20}}, kMercury),
         {"-340", "-20"}},
        {"c sought", TaskOfFields(Q::c, {{Q::Q, "672000", 672000}, {Q::m, "2", 2}, {Q::t1, "20", 20}, {Q::t2, "100", 100}}, -1),
         {"4200000", "2100"}},
    };
    for (const Row& row : rows) {
        for (const char* answer : row.answers) {
            const VerdictDocument verdict = CheckVerdict(row.task, answer);
            EXPECT_EQ(WordsWithNotation(verdict), "") << row.what << ", «" << answer << "»: " << PlainVerdict(verdict);
        }
    }
    struct ExchangeRow {
        const char* what;
        ExchangeTexts texts;
        std::vector<const char*> answers;
    };
    const std::vector<ExchangeRow> exchange = {
        {"two waters", HotIntoCold(BodyOf(kWater, "0,2", "100"), BodyOf(kWater, "0,8", "25")),
         {"40", "0", "60", "123", "абв", "5 кг"}},
        {"ice melting in part", HotIntoCold(BodyOf(kIce, "8,36", "0"), BodyOf(kWater, "3,1", "90")), {"0", "-34,7", "90"}},
        {"a mass left out", HotIntoCold(BodyOf(kWater, "", "100"), BodyOf(kWater, "0,8", "25")), {"40"}},
    };
    for (const ExchangeRow& row : exchange) {
        const ExchangePress press = PressExchange(row.texts);
        for (const char* answer : row.answers) {
            const VerdictDocument verdict = ExchangeVerdictOf(press, answer).verdict;
            EXPECT_EQ(WordsWithNotation(verdict), "") << row.what << ", «" << answer << "»: " << PlainVerdict(verdict);
        }
    }
}

// A verdict built by hand: a symbol with a Cyrillic index, numbers before
// units, words a reader of its text would take for a unit («2 с лишним»:
// «с» after a number), and a right step with a subscript and a unit.
VerdictDocument Fixture() {
    using namespace verdict;
    VerdictDocument v;
    v += Words("Неверно: похоже, взята ");
    v += Symbol("c", "воды");
    v += Sign(" = ");
    v += Number(4200);
    v += Words(", а ответ вышел в ");
    v += Number(2);
    v += Words(" с лишним раза больше, чем для массы ");
    v += Number(2);
    v += Unit("кг");
    v += Words(". Верный шаг: ");
    v.AddStep(Quote({.kind = doc::LineKind::Equation,
                     .terms = {doc::Sym("m", "2"), doc::Rel(), doc::Num(doc::Full(0.5)), doc::Unit("кг")}}));
    v += Words(".");
    return v;
}

TEST(VerdictRenderTest, PlainRichAndSpokenTextsAreEachRenderedFromTheTerms) {
    const VerdictDocument verdict = Fixture();
    EXPECT_EQ(PlainVerdict(verdict),
              "Неверно: похоже, взята cводы = 4200, а ответ вышел в 2 с лишним раза больше, чем для массы 2 кг. "
              "Верный шаг: m₂ = 0,5 кг.");
    EXPECT_EQ(VerdictHtml(verdict),
              "Неверно: похоже, взята c<sub>воды</sub> = 4200, а ответ вышел в 2 с лишним раза больше, чем для массы "
              "2 кг. Верный шаг: m<sub>2</sub> = 0,5 кг.");
    EXPECT_EQ(SpokenVerdict(verdict),
              "Неверно: похоже, взята це воды равно 4200, а ответ вышел в 2 с лишним раза больше, чем для массы 2 "
              "килограмма. Верный шаг: эм два равно 0,5 килограмма.");
}

TEST(VerdictRenderTest, TheRightStepIsSaidAndDrawnAsTheSolutionsOwnLine) {
    // The ice's staged slip: the step is the staged solution's sum.
    const AnswerTask ice = TaskOfFields(Q::Q, {{Q::m, "0.5", 0.5}, {Q::t1, "-20", -20}, {Q::t2, "30", 30}}, kIce);
    ASSERT_TRUE(ice.staged && ice.staged->rightStep);
    const VerdictDocument verdict = CheckVerdict(ice, "105 000");
    const std::string said = SpokenVerdict(verdict);
    const std::string step = SpokenLine(ice.staged->rightStep->line);
    EXPECT_NE(said.find("Верный шаг: " + step + "."), std::string::npos) << said;
    EXPECT_NE(VerdictHtml(verdict).find("Q<sub>1</sub> + Q<sub>2</sub> + Q<sub>3</sub>"), std::string::npos)
        << VerdictHtml(verdict);
    // The water's substitution, brackets and all, as the solution says it.
    const AnswerTask water = TaskOfFields(Q::Q, {{Q::m, "2", 2}, {Q::t1, "20", 20}, {Q::t2, "100", 100}}, kWater);
    const std::string substitution = SpokenLine(SubstitutionLine(Q::Q, {0, 2, 20, 100, 4200}));
    EXPECT_NE(SpokenVerdict(CheckVerdict(water, "840000")).find("Верный шаг: " + substitution + "."), std::string::npos)
        << SpokenVerdict(CheckVerdict(water, "840000")) << "\n  the step said: " << substitution;
    // The heat exchange's step: its «cводы» set lower, said «це воды».
    const ExchangePress press = PressExchange(HotIntoCold(BodyOf(kWater, "0,2", "100"), BodyOf(kWater, "0,8", "25")));
    const VerdictDocument flipped = ExchangeVerdictOf(press, "0").verdict;
    EXPECT_NE(VerdictHtml(flipped).find("c<sub>воды</sub>"), std::string::npos) << VerdictHtml(flipped);
    EXPECT_NE(SpokenVerdict(flipped).find("це воды"), std::string::npos) << SpokenVerdict(flipped);
}

TEST(VerdictRenderTest, WhatThePupilTypedIsEscapedInRichTextAndSaidAsWritten) {
    const AnswerTask water = TaskOfFields(Q::Q, {{Q::m, "2", 2}, {Q::t1, "20", 20}, {Q::t2, "100", 100}}, kWater);
    const VerdictDocument typed = CheckVerdict(water, "<b>два</b>");
    EXPECT_EQ(VerdictHtml(typed),
              "Не понял ответ: «&lt;b&gt;два&lt;/b&gt;». Напишите число, например 672\u00A0000 или 6,72·10<sup>5</sup>.");
    // A unit the pupil wrote is said in words, the units to write the answer
    // in as the question's are.
    EXPECT_EQ(SpokenVerdict(CheckVerdict(water, "672 кг")),
              "В ответе «672 килограмма» стоит единица массы, а в этом окне ищется количество теплоты ку: напишите "
              "ответ в джоулях, килоджоулях или мегаджоулях.");
}

}  // namespace
}  // namespace kalorin
