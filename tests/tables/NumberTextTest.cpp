#include <gtest/gtest.h>

#include <stdexcept>

#include "tables/NumberText.h"

namespace stillpoint {
namespace {

TEST(NumberText, ReadsDecimalAndWholeTexts) {
    EXPECT_EQ(ParseFloat("-0.973"), -0.973f);
    EXPECT_EQ(ParseFloat("0.8645735"), 0.8645735f);
    EXPECT_EQ(ParseFloat("90"), 90.0f);
    // A mode's parameters are views into one text, with no terminator between them.
    EXPECT_EQ(ParseInt(std::string_view("305").substr(0, 2)), 30);
}

TEST(NumberText, RefusesWhatIsNotWhollyANumber) {
    for (const char* text : {"", "-0,973", "1.5x", " 1", "Role"}) {
        EXPECT_THROW(ParseFloat(text), std::invalid_argument) << text;
    }
    EXPECT_THROW(ParseInt("2.5"), std::invalid_argument);
}

} // namespace
} // namespace stillpoint
