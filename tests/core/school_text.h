// Test helpers for texts in the school's notation.
#pragma once

#include <gtest/gtest.h>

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

// A text as a failure prints it: between «», the no-break space as «~»
// (gtest would print the bytes of a UTF-8 string).
inline std::string Shown(std::string text) {
    for (std::size_t at = text.find("\u00A0"); at != std::string::npos; at = text.find("\u00A0", at)) {
        text.replace(at, 2, "~");
    }
    return "«" + text + "»";
}

// What `what` is said as, against what is wanted, readable when it fails:
// EXPECT_TRUE(SaidAs("4200", SpokenNumber("4200"), "4200")).
inline testing::AssertionResult SaidAs(const std::string& what, const std::string& said, const std::string& wanted) {
    if (said == wanted) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Shown(what) << " is said " << Shown(said) << ", wanted " << Shown(wanted);
}

}  // namespace kalorin
