/*
 * Keeps the list of owned ancient coins and sums their bonuses into class-wide totals. The sums
 * are rebuilt from the whole list each time, not adjusted, so a recalculation can be repeated
 * without drift. `load` only fills the list; the totals follow it when `StartBlock` or
 * `AddNewCoin` runs. The hub and the listeners are told last, once the sums are complete.
 */
#include "collections/ancient/ancient_totals.hpp"

#include "collections/ancient/ancient_data.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "engine/numbers.hpp"
#include "engine/settings.hpp"

using engine::at;

// The header repeats the count as a plain number because it only forward-declares the data class;
// a change to one alone stops the build.
static_assert(AllAncientCoin::totalCoinsAncient == AncientCoinData::coin_count);

bool AllAncientCoin::owns(int coin) const {
    return std::ranges::count(openCoinList, coin) > 0;
}

void AllAncientCoin::load(const std::vector<int>& stored) {
    openCoinList.clear();
    // `owns` searches the list built so far, so the first of several equal numbers stays and the
    // order is kept: {3, 3, 40, 1} becomes {3, 1}.
    for (const int coin : stored)
        if (coin >= 0 && coin < totalCoinsAncient && !owns(coin))
            openCoinList.push_back(coin);
}

void AllAncientCoin::StartBlock() {
    // This count is stored at the purchase and the list only later, so after a crash it may be ahead of the list.
    int& for_money = MoneyProgress::byCoinForMoney_Ancient;
    // A stored 5 with only 3 coins in the list becomes 3, and a negative count becomes 0.
    const int possible = std::clamp(for_money, 0, std::min(owned_count(), MoneyProgress::maxCoinToBy));
    // `exchange` returns the old count, so the setting is written only if the clamp changed it.
    if (std::exchange(for_money, possible) != possible)
        engine::settings().set_int("byCoinForMoney_Ancient", for_money);
    // Derived after the clamp, so it can't be negative: 7 owned with 3 bought for money leaves 4.
    MoneyProgress::byCoinForColdBars_Ancient = owned_count() - for_money;
    CalculateTotalBonusAncientCoin();
}

// Checks neither range nor ownership, so the caller passes a valid number not yet owned; a
// repeated one would be summed twice.
void AllAncientCoin::AddNewCoin(int coinNum) {
    openCoinList.push_back(coinNum);
    CalculateTotalBonusAncientCoin();
}

void AllAncientCoin::ZeroBonus() {
    bonusGoldBar_AncientCoin = bonusKnowledge_AncientCoin = bonusTap_AncientCoin = 0;
    bonusCrazy_AncientCoin = bonusCreationTime_AncientCoin = 0;
    bonusMuchMoney_AncientCoin = 1;
}

void AllAncientCoin::CalculateTotalBonusAncientCoin() {
    ZeroBonus();
    AncientCoinData& data = *ancientCoinData;
    data.CalculationAncientBonus_DependesLevel();
    for (const int coin : openCoinList) {
        bonusGoldBar_AncientCoin += at(data.increaseGoldBarsMinningArray, coin);
        // The shares add up and don't compound: 0.5 and 0.25 make the factor 1.75, not 1.875.
        bonusMuchMoney_AncientCoin += at(data.increaseValueMoneyArray, coin);
        bonusCrazy_AncientCoin += at(AncientCoinData::increaseCrazyBonusArray, coin);
        bonusTap_AncientCoin += at(AncientCoinData::reduceTapsCoinProductionArray, coin);
        bonusCreationTime_AncientCoin += at(AncientCoinData::reduceCreationTimeArray, coin);
        bonusKnowledge_AncientCoin += at(data.increasingKnowledgeArray, coin);
    }

    LinkForCoins& hub = *LinkForCoins::instanse;
    hub.Keys_Profit_Change();
    hub.Know_Speed_Change();
    Coin::CalcBonusMultiplier();
    for (engine::Event* event :
         {&ChangeMoneyBonus_Event, &ChangeCrazyBonus_Event, &ChangeTaps_Event, &ChangeCreationTime_Event})
        event->raise();
    hub.createCoin->SpeedMoneyMining();
}

// Starts from zero, so calling it again doesn't apply the boost twice. It raises no event.
void AllAncientCoin::CalculateKnowBonus_AnceintCoin() {
    bonusKnowledge_AncientCoin = 0;
    for (const int coin : openCoinList)
        bonusKnowledge_AncientCoin += at(ancientCoinData->increasingKnowledgeArray, coin) * knowledge->rewardBonus;
}

// Announces the totals as they stand, without summing the list again. The coin multiplier is
// recomputed before the events, so that listeners find it up to date.
void AllAncientCoin::CallAllEvents() {
    Coin::CalcBonusMultiplier();
    ChangeMoneyBonus_Event.raise();
    ChangeCrazyBonus_Event.raise();
    LinkForCoins::instanse->createCoin->SpeedMoneyMining();
}
