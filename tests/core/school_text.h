// Test helpers for texts in the school's notation.
#pragma once

#include <string>

namespace kalorin {

// "~" stands for the no-break space that groups digits: Nb("252~000") is
// "252\u00A0000".
inline std::string Nb(std::string text) {
    for (std::size_t at = text.find('~'); at != std::string::npos; at = text.find('~', at)) {
        text.replace(at, 1, "\u00A0");
    }
    return text;
}

}  // namespace kalorin
