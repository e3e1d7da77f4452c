#pragma once

#include <string>

/// Numbers as text: a point in every locale, midpoints rounded away from zero. An infinite number is written as the
/// largest finite one, an undefined one as 0.
namespace engine {

/// With exactly that many decimals: 1.5 with 3 is "1.500".
std::string fixed_text(double value, int decimals);
/// One digit, the decimals and a bare exponent: 123456 with 2 is "1.23e+5".
std::string exponent_text(double value, int decimals);
/// The fewest digits that tell the number from its neighbours: "0.5", "12.25", "3".
std::string plain_text(double value);
std::string plain_text(float value);
/// At least two digits, as on a clock.
std::string two_digits(int value);

}  // namespace engine
