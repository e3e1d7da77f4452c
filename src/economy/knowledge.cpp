/*
 * Derives the bonuses from the upgrade levels, counts the opened levels of common coins and rolls
 * a grade for a newly opened one. A purchase hands the upgrade a callback that derives the values
 * again, so levels are the source and the values only follow. At the start the values come first,
 * then the count is raised to fit the board, and last the knowledge per batch is computed through
 * the hub.
 */
#include "economy/knowledge.hpp"

#include "collections/achievements/achievements.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "collections/gallery/gallery.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "rewards/variant_switch.hpp"
#include "rewards/web_bridge.hpp"

// Adds up the price of each remaining step. With a top grade of 4, going from grade 2 in knowledge
// costs 720 + 1440 = 2160; a grade at the top skips the loop.
int Knowledge::cost_to_top_grade(GradePrice currency, int grade) {
    int cost = 0;
    for (; grade < CoinData::maxUpCommonCoin; ++grade)
        cost += engine::at(upCostCommonKnowldge[currency], grade);
    return cost;
}

void Knowledge::StartBlock() {
    rewardBonus = 1;
    derive_values();
    FindCommonCoins();
    AllKnowProductions();
}

// Computes each value from its level alone, never from its former value, so repeated calls do not
// pile up.
void Knowledge::derive_values() {
    connectValueNow_Knowledge = 1;
    // Each block of ten levels adds twice as much per level as the block before: level 12 gives 1
    // + 10 * 1 + 2 * 2 = 15.
    for (int level = 0; level < connectLvl_Knowledge; ++level)
        connectValueNow_Knowledge += static_cast<float>(1 << (level / 10));
    au_ChanceNow = 2.0 * au_level;
    moreGoldValueNow = 5 * moreGoldLevel;
    quanityGoldAtCreationValueNow = 1 + quanityGoldAtCreationLevel;
    gold_Offline_ValueNow = stepped(0.2, 0.2, gold_Offline_level);
}

void Knowledge::buy(const Upgrade& upgrade) {
    upgrade.buy([this] { derive_values(); });
}

void Knowledge::AUUpgrade() {
    if (moneyProgress->vf_ChanceNow != 0 && moneyProgress->xf_ChanceNow != 0)
        buy(au_chance);
}

void Knowledge::MoreGold() {
    // The values must be derived before the hub recomputes the batch, which reads the new
    // percentage.
    more_gold.buy([this] {
        derive_values();
        hub_->Keys_Profit_Change();
    });
}

void Knowledge::FindCommonCoins() {
    // The level in production is open even if the board is empty.
    qanityOpenCommonCoin = std::max(qanityOpenCommonCoin, moneyProgress->coinage + 1);
    // Coin levels count from 0, so a coin of level 7 means 8 open levels. The maximum keeps the
    // count from falling when high coins have left the board. No grade is rolled here.
    for (const Coin* coin : createCoin->coins())
        qanityOpenCommonCoin = std::max(qanityOpenCommonCoin, coin->coinLevel1 + 1);
    take_collection_size();
}

void Knowledge::MaxCoinLvel(int forComparison) {
    // An open level keeps the grade it has; without this return each further call would roll it
    // anew.
    if (forComparison < qanityOpenCommonCoin)
        return;
    engine::at(coinData->commonCoin_UpLvl, forComparison) = roll_grade();
    qanityOpenCommonCoin = forComparison + 1;
    take_collection_size();
    allCountries->repicture(forComparison);
    if (qanityOpenCommonCoin == 10)
        engine::settings().mark("CollectionSize");
}

// One draw decides all grades, since each chance applies within the one before. Chances of 20, 10
// and 5 percent give the limits 200000, 20000 and 1000: a draw of 500000 yields grade 0, 50000
// grade 1, 5000 grade 2 and 500 grade 3.
int Knowledge::roll_grade() const {
    const double draw = engine::random_int(0, 1'000'000);
    const double vf = moneyProgress->vf_ChanceNow;
    const double xf = moneyProgress->xf_ChanceNow;
    if (draw > vf * 10'000)
        return 0;
    if (draw > vf * xf * 100)
        return 1;
    return draw > vf * xf * au_ChanceNow ? 2 : 3;
}

void Knowledge::take_collection_size() {
    const int size = MoneyCounter::MaxLvl_CommonCoin = qanityOpenCommonCoin;
    // The current size is overwritten each time, but the all-time one only rises, so the
    // leaderboard is written only for a new best.
    if (MoneyCounter::MaxCoinAllTime < size) {
        MoneyCounter::MaxCoinAllTime = size;
        if (AdsControler::instance->CheckYandex())
            YandexSDK::instance->LeaderBoardWr(size);
    }
    Achivement& tracks = *Achivement::instanse;
    tracks.CheckAch_ChangeImage(tracks.sizeCollect_array, tracks.sizeCollect_Lvl, size);
}

void Knowledge::AllKnowProductions() {
    allAncientCoin->CalculateKnowBonus_AnceintCoin();
    CalculationKnowldgeBonus();
}

void Knowledge::CalculationKnowldgeBonus() {
    hub_->Know_Speed_Change();
}

void Knowledge::ClosePanelInfo() {
    infoPanelAboutKnowledge->hide();
}
