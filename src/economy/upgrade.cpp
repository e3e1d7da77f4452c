/*
 * Prices the upgrades, checks them against the balances and moves their levels. The level is a
 * reference to a number that the owner keeps, which is why const methods can change it. The price
 * tables need at least one entry, since load clamps to the last index.
 */
#include "economy/upgrade.hpp"

#include "economy/hub.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"

double Upgrade::price() const {
    return engine::at(prices, level);
}

bool Upgrade::affordable() const {
    return !at_maximum() && (paid_in == GoldBars ? MoneyCounter::allKeyes : MoneyCounter::knowledge) >= price();
}

void Upgrade::buy(const std::function<void()>& take_effect) const {
    if (!affordable())
        return;
    // The cost is read before the level rises, because price() looks it up by level. The effect
    // comes before the payment, so whatever reacts to the payment finds the new level in force.
    const double cost = price();
    ++level;
    take_effect();
    if (paid_in == GoldBars)
        LinkForCoins::instanse->Gold_Increase(-cost);
    else
        LinkForCoins::instanse->Know_Inc(-cost);
}

void Upgrade::load(int stored_level) const {
    level = std::clamp(stored_level, 0, engine::length(prices) - 1);
}

double MoneyUpgrade::price() const {
    return engine::at(prices, level) / discount;
}

double MoneyUpgrade::total(int count) const {
    if (count < 1)
        return 0;
    // A difference of running sums: at level 2, three levels cost entries 2, 3 and 4, which is
    // totals[4] - totals[1]. At level 0 there is nothing to subtract.
    return engine::at(totals, level + count - 1) - (level > 0 ? engine::at(totals, level - 1) : 0);
}

bool MoneyUpgrade::buy(int count, double cost) const {
    // The cost is taken as given, so the caller must have worked it out for this same count.
    if (count > levels_left() || MoneyCounter::allMoney < cost)
        return false;
    engine::add_to(MoneyCounter::allMoney, -cost);
    level += count;
    return true;
}

void MoneyUpgrade::build_totals() const {
    totals.clear();
    double sum = 0;
    for (const double entry : prices)
        totals.push_back(sum += entry / discount);
}

void MoneyUpgrade::load(int stored_level) const {
    level = std::clamp(stored_level, 0, engine::length(prices) - 1);
}
