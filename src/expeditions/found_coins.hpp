#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"
#include "expeditions/catalogue.hpp"

class SaveDigger;

/// The store of the coins found on expeditions: how many of each kind are held, and which were ever discovered.
class AllDiggerCoins : public engine::Component {
public:
    static inline int& allDiggerBonus = engine::class_wide(1);  ///< The completed regions' factor of all income.

    engine::Event ChangeDiggBonus_Event;
    ByRegion<std::vector<int>> allcoins;        ///< Held, by kind.
    ByRegion<std::vector<bool>> allcoins_Bool;  ///< Discovered, by kind.
    ByRegion<int> qanityOpenCoin{};             ///< Discovered kinds, as of the latest discovery.

    /// The rows of the current region.
    std::vector<int>& held();
    std::vector<bool>& discovered();
    int discovered_count(int region) const;
    /// Adds coins of a kind of the current region, and counts them in the statistics.
    void add_found(int kind, int count);

    /// Multiplies the factor by that of a completed region, and prices the board again.
    void ChangeBonusData(int num);
    /// Empties the store, for a new game.
    void RestartData1();

private:
    void on_create() override;
    void on_start() override;
    void clear_rows(int region);
    void mend_loaded_rows();

    engine::Single<SaveDigger> saveDigger;
};
