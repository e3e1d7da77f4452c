#pragma once

#include "engine/event.hpp"

#include <functional>
#include <span>
#include <vector>

/// An upgrade that is bought level by level with gold bars or knowledge. Its owner keeps the level.
struct Upgrade {
    enum PaidIn : std::uint8_t { GoldBars, KnowledgePoints };

    PaidIn paid_in;
    int& level;
    std::span<const double> prices;
    int max_level = static_cast<int>(prices.size()) - 1;

    bool at_maximum() const { return level >= max_level; }
    double price() const;
    /// Whether there is a next level and the balance covers it.
    bool affordable() const;
    /// If affordable: raises the level, runs `take_effect`, and pays through the hub.
    void buy(const std::function<void()>& take_effect) const;
    /// Takes a stored level, or the nearest one that the table has.
    void load(int stored_level) const;
};

/// An upgrade of the board, bought with money, one level or many at a time. Its prices are divided by the big discount.
struct MoneyUpgrade {
    int& level;
    const std::vector<double>& prices;
    std::vector<double>& totals;  ///< Entry i is the sum of the discounted prices of levels 0 to i.
    engine::Event& changed;
    const double& discount;

    int levels_left() const { return static_cast<int>(prices.size()) - 1 - level; }
    /// Of the next level.
    double price() const;
    /// Of the next `count` levels together.
    double total(int count) const;
    /// Pays `cost` and raises the level by `count`, unless that passes the maximum or the balance falls short.
    bool buy(int count, double cost) const;
    void build_totals() const;
    void load(int stored_level) const;
};
