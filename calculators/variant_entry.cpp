/*
 * Enters a ready-made problem into a window by setting its lists and fields from code. Lists are
 * set first and their handlers called, then the given texts are written over whatever the handlers
 * left, and the old answer is cleared last.
 */
#include "calculators/variant_entry.h"

#include "calculators/core_text.h"
#include "core/check/exchange_press.h"

namespace kalorin::calculators {

namespace {

// The input field of a quantity (FieldQuantity).
TEdit* FieldOf(TCalculatorForm& calculator, Quantity quantity) {
    for (TEdit* field : {calculator.Edit1, calculator.Edit2, calculator.Edit3, calculator.Edit4, calculator.Edit5}) {
        // A window may lack some of the five fields, hence the null test. Read-only fields hold
        // outputs, so a value given for one finds no field and is dropped by the caller.
        if (field && !field->isReadOnly() && FieldQuantity(field) == quantity) return field;
    }
    return nullptr;
}

}  // namespace

void EnterVariant(TCalculatorForm& calculator, const CalculatorVariant& variant) {
    if (auto* listed = dynamic_cast<TSubstanceForm*>(&calculator); listed && variant.row >= 0) {
        listed->ComboBox1->setCurrentIndex(variant.row);
        // In Qt, setting an index from code does not send the signal of a user's pick, so the
        // handler is called directly.
        listed->ComboBox1Select(listed->ComboBox1);
    }
    for (const CalculatorFieldText& given : variant.fields) {
        if (TEdit* field = FieldOf(calculator, given.quantity)) field->SetText(Text(given.text));
    }
    calculator.ResultField()->SetText({});
}

void EnterVariant(TForm22& exchange, const ExchangeTexts& texts) {
    // The unknown first: its field becomes the result field, the one before
    // gets back its typed text, which the values below then replace.
    const auto& choices = ExchangeChoices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].choice == texts.unknown) {
            exchange.ComboBox7->setCurrentIndex(static_cast<int>(i));
            exchange.ComboBox7Select(exchange.ComboBox7);
        }
    }
    // Asks for the result field at each call, so it follows the unknown picked above.
    const auto input = [&](TEdit* field, const std::string& text) {
        if (field != exchange.ResultField()) field->SetText(Text(text));
    };
    const auto rows = exchange.Bodies();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Needs at least as many bodies in the texts as the window has rows.
        const ExchangeBodyTexts& body = texts.bodies[i];
        if (body.row >= 0) {
            rows[i].substance->setCurrentIndex(body.row);
            exchange.BodySelect(rows[i].substance);
        } else {
            // An editable list can hold typed text with no row picked, so index and text are both
            // cleared.
            rows[i].substance->setCurrentIndex(-1);
            rows[i].substance->setEditText({});
            if (rows[i].capacity != exchange.ResultField()) rows[i].capacity->SetText({});
        }
        input(rows[i].mass, body.mass);
        input(rows[i].temperature, body.temperature);
    }
    // The enumerators must keep the order of the list's rows.
    exchange.ComboBox5->setCurrentIndex(static_cast<int>(texts.source));
    exchange.ComboBox5Select(exchange.ComboBox5);
    exchange.ComboBox6->setCurrentIndex(texts.fuel);
    exchange.ComboBox6Select(exchange.ComboBox6);
    input(exchange.Edit13, texts.fuelMass);
    input(exchange.Edit14, texts.power);
    input(exchange.Edit15, texts.time);
    input(exchange.Edit16, texts.efficiency);
    input(exchange.Edit17, texts.finalTemperature);
    exchange.ResultField()->SetText({});
    exchange.Message()->SetText({});
}

}  // namespace kalorin::calculators
