/*
 * Keeps the held counts and the discovery flags of each region, and feeds every find into the
 * statistics and the achievement track. It starts with empty rows of the right length, then loads
 * the saved ones and mends them before they are used. Completing a region raises the shared income
 * factor and has the board priced again.
 */
#include "expeditions/found_coins.hpp"

#include "collections/achievements/achievements.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/hub.hpp"
#include "economy/statistics.hpp"
#include "engine/numbers.hpp"
#include "engine/settings.hpp"
#include "expeditions/records.hpp"
#include "expeditions/region_map.hpp"

using engine::at;

namespace {

void check_found_coins_track() {
    Achivement& tracks = *Achivement::instanse;
    tracks.CheckAch_ChangeImage(tracks.findCoins_array, tracks.findCoins_Lvl, Stats::findsCoinStats);
}

}  // namespace

void AllDiggerCoins::on_create() {
    allDiggerBonus = 1;
    ChCountry::LandNum = ChCountry::proba;
    RestartData1();
}

void AllDiggerCoins::on_start() {
    saveDigger->LoadDgData();
    mend_loaded_rows();
    // A factor of 1 changes no income, so listeners are told only of another one.
    if (allDiggerBonus != 1)
        ChangeDiggBonus_Event.raise();

    // A game from before the achievements has found at least what it holds.
    if (!engine::settings().has("SAN")) {
        int total = 0;
        for (const std::vector<int>& row : allcoins)
            for (const int count : row)
                engine::add_to(total, count);
        // Takes the larger number, so a total already recorded is never lowered.
        Stats::findsCoinStats = std::max(Stats::findsCoinStats, total);
    }
    check_found_coins_track();
}

// If either row has the wrong length both are cleared, which keeps counts and flags matched kind
// by kind. Negative counts become 0, and a discovered number of 9 in region 0 is cut to its 7
// kinds.
void AllDiggerCoins::mend_loaded_rows() {
    for (int region = 0; region < region_count; ++region) {
        const int kinds = at(CountryData::totalCoins, region);
        // Rows of another length are from another catalogue, whose numbers meant other coins.
        if (engine::length(at(allcoins, region)) != kinds || engine::length(at(allcoins_Bool, region)) != kinds)
            clear_rows(region);
        for (int& count : at(allcoins, region))
            count = std::max(0, count);
        at(qanityOpenCoin, region) = std::clamp(at(qanityOpenCoin, region), 0, kinds);
    }
}

void AllDiggerCoins::clear_rows(int region) {
    const auto kinds = static_cast<std::size_t>(at(CountryData::totalCoins, region));
    at(allcoins, region).assign(kinds, 0);
    at(allcoins_Bool, region).assign(kinds, false);
}

void AllDiggerCoins::RestartData1() {
    for (int region = 0; region < region_count; ++region)
        clear_rows(region);
    qanityOpenCoin = {};
}

// Hands out the stored row itself, so changes through it are kept. It must be fetched again after
// the region changes.
std::vector<int>& AllDiggerCoins::held() {
    return at(allcoins, ChCountry::LandNum);
}

std::vector<bool>& AllDiggerCoins::discovered() {
    return at(allcoins_Bool, ChCountry::LandNum);
}

int AllDiggerCoins::discovered_count(int region) const {
    return static_cast<int>(std::ranges::count(at(allcoins_Bool, region), true));
}

// Leaves the discovery flag alone; FrontCountry::OpenNewDiggerCoin sets it, and has to run after
// this to show the new count.
void AllDiggerCoins::add_found(int kind, int count) {
    engine::add_to(at(held(), kind), count);
    engine::add_to(Stats::findsCoinStats, count);
    check_found_coins_track();
}

// The factors multiply: regions 0 and 1 together give 3 * 5 = 15, and all five 25920. Call it once
// per completion, as each call multiplies again. The product is formed as a double, so it cannot
// overflow an int before the conversion.
void AllDiggerCoins::ChangeBonusData(int num) {
    allDiggerBonus = engine::to_int(static_cast<double>(allDiggerBonus) * at(CountryData::collectionBonus, num));
    Coin::CalcBonusMultiplier();
    ChangeDiggBonus_Event.raise();
    LinkForCoins::instanse->createCoin->SpeedMoneyMining();
}
