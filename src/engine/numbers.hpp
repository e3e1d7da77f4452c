#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

/// Arithmetic that neither wraps nor leaves the finite numbers.
namespace engine {

inline constexpr int largest_int = std::numeric_limits<int>::max();
inline constexpr double largest_double = std::numeric_limits<double>::max();

/// The nearest finite number; 0 for an undefined one.
constexpr double finite(double value) {
    return value == value ? std::clamp(value, -largest_double, largest_double) : 0;
}

/// The whole part, or the nearest int where that is out of range.
constexpr int to_int(double value) {
    return static_cast<int>(std::clamp<double>(finite(value), std::numeric_limits<int>::min(), largest_int));
}

/// Adds to a balance or counter, which stays between 0 and the largest value of its type.
constexpr void add_to(int& counter, std::int64_t amount) {
    counter = static_cast<int>(std::clamp<std::int64_t>(counter + amount, 0, largest_int));
}
constexpr void add_to(double& balance, double amount) {
    balance = std::clamp(balance + finite(amount), 0.0, largest_double);
}

/// The number of entries of a table, as an int.
constexpr int length(const auto& table) {
    return static_cast<int>(std::size(table));
}

/// The entry of a non-empty table at `index`, or the nearest one.
constexpr decltype(auto) at(auto&& table, int index) {
    return table[static_cast<std::size_t>(std::clamp(index, 0, length(table) - 1))];
}

}  // namespace engine
