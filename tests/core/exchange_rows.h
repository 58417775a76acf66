// A body row of the heat-exchange window for the tests: the list's row by
// its name, with its mass and temperature as typed («Водяной пар», «20 г»,
// «100»). A name the list lacks fails the test that asks for it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/check/exchange_press.h"
#include "core/physics/substances.h"

namespace kalorin {

inline ExchangeBodyTexts ListBody(const std::string& name, std::string mass, std::string temperature) {
    const std::vector<ExchangeSubstance>& list = ExchangeSubstances();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return {static_cast<int>(i), name, std::move(mass), std::move(temperature)};
    }
    ADD_FAILURE() << "no row «" << name << "» in the window's substance list";
    return {};
}

// A body of a row of the table, by its index: BodyOf(row::kWater, "0,2", "100").
inline ExchangeBodyTexts BodyOf(int row, std::string mass, std::string temperature) {
    return {row, std::string(Substances[static_cast<std::size_t>(row)].Name), std::move(mass), std::move(temperature)};
}

// Two bodies, the first of them hot.
inline ExchangeTexts HotIntoCold(ExchangeBodyTexts hot, ExchangeBodyTexts cold) {
    ExchangeTexts texts;
    texts.bodies[0] = std::move(hot);
    texts.bodies[1] = std::move(cold);
    return texts;
}

}  // namespace kalorin
