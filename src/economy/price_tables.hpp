#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

/// The two ways in which prices grow. Entry i of a price table is the price of going from level i to the next; the
/// last index is the maximum level, which is never charged.

/// Each entry is the one before plus a step, which is multiplied by `growth(index)` before it is added.
template <int Length>
constexpr std::array<double, Length> step_table(double first, double step, const auto& growth) {
    std::array<double, Length> table{first};
    for (int i = 1; i < Length; ++i)
        table[i] = table[i - 1] + (step *= growth(i));
    return table;
}

/// The same, for a step that grows only at the listed indices.
struct StepRule {
    double first = 0;
    double step = 0;
    std::initializer_list<int> doubled_at;
    std::initializer_list<int> quadrupled_at;
};

template <int Length>
constexpr std::array<double, Length> step_table(const StepRule& rule) {
    return step_table<Length>(rule.first, rule.step, [&](int i) {
        return std::ranges::count(rule.doubled_at, i) ? 2 : std::ranges::count(rule.quadrupled_at, i) ? 4 : 1;
    });
}

/// Each entry is `next(entry before, index)`, rounded to four decimals with ties to even.
std::vector<double> growth_table(int length, double first, const auto& next) {
    constexpr double no_decimals_left = 1e16;
    std::vector<double> table{first};
    for (int i = 1; i < length; ++i) {
        const double price = next(table.back(), i);
        table.push_back(price < no_decimals_left ? std::nearbyint(price * 1e4) / 1e4 : price);
    }
    return table;
}

/// `base` with `step` added once per level, in the precision of its type.
template <class Number>
constexpr Number stepped(Number base, Number step, int level) {
    for (int i = 0; i < level; ++i)
        base += step;
    return base;
}

/// 1 multiplied by `factor` once per level.
constexpr double compounded(double factor, int level) {
    double value = 1;
    for (int i = 0; i < level; ++i)
        value *= factor;
    return value;
}
