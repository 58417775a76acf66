// A body row of the heat-exchange window for the tests: the list's row by
// its name, with its mass and temperature as typed («Водяной пар», «20 г»,
// «100»). A name the list lacks fails the test that asks for it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/check/exchange_press.h"

namespace kalorin {

inline ExchangeBodyTexts ListBody(const std::string& name, std::string mass, std::string temperature) {
    const std::vector<ExchangeSubstance>& list = ExchangeSubstances();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return {static_cast<int>(i), name, std::move(mass), std::move(temperature)};
    }
    ADD_FAILURE() << "no row «" << name << "» in the window's substance list";
    return {};
}

}  // namespace kalorin
