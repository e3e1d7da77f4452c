/*
 * Compares number texts and mended dates with tables of expected results.
 */
#include "engine/number_text.hpp"

#include "engine/date_time.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

TEST(NumberText, RoundsAsTheNumberReadsWithMidpointsAwayFromZero) {
    // Rounding goes by the decimal digits: 1.005 is stored slightly below its midpoint and still
    // gives 1.01. A carry may lengthen the number or raise the exponent, as 9.995e4 becomes
    // 1.00e+5. Infinity reads as the largest double, and NaN as zero.
    const std::pair<std::string, std::string_view> cases[] = {
        {fixed_text(1.005, 2), "1.01"},
        {fixed_text(2.5, 0), "3"},
        {fixed_text(-0.5, 0), "-1"},
        {fixed_text(-0.004, 2), "0.00"},
        {fixed_text(0.04, 0), "0"},
        {fixed_text(0.00005, 4), "0.0001"},
        {fixed_text(999.9995, 3), "1000.000"},
        {fixed_text(1e21, 1), "1000000000000000000000.0"},
        {fixed_text(std::nan(""), 1), "0.0"},
        {exponent_text(0, 2), "0.00e+0"},
        {exponent_text(99950, 2), "1.00e+5"},
        {exponent_text(0.00123, 1), "1.2e-3"},
        {exponent_text(HUGE_VAL, 2), "1.80e+308"},
        {plain_text(1200.0), "1200"},
        {plain_text(1e-7), "0.0000001"},
        {plain_text(0.1F), "0.1"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(DateTime, AnImpossibleDateCountsAsTheNearestRealOne) {
    // Each part is limited by itself, the day by the length of its month: 2024 is a leap year, so
    // February 31 becomes 29.
    const std::pair<DateTime, DateTime> cases[] = {
        {{2024, 2, 31, 24, 60, -1}, {2024, 2, 29, 23, 59, 0}},
        {{-5, 0, 0, 0, 0, 1}, {1, 1, 1, 0, 0, 1}},
        {{2'000'000'000, 13, 99, 1, 2, 3}, {9999, 12, 31, 1, 2, 3}},
    };
    for (const auto& [impossible, real] : cases)
        EXPECT_EQ(DateTime::from_seconds(impossible.seconds()), real);
}

}  // namespace
