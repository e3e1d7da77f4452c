/*
 * Holds the price tables, turns upgrade levels into the values that the game uses, and carries out
 * the purchases. The levels are the source: derive_values works the other values out from them and
 * must run after a level changes and before listeners are told. Money purchases pay first and then
 * derive and announce; those in gold bars or knowledge derive and announce before the payment.
 * Coin age has a path of its own, because the coins on the board have to follow it.
 */
#include "collections/gallery/gallery.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/counters.hpp"
#include "economy/ui/upgrade_rows.hpp"
#include "economy/wallet.hpp"
#include "engine/settings.hpp"

namespace {

constexpr double changeBigDiscountKeyes = 1.5;

std::vector<double> coin_age_prices(double rare_factor) {
    // The price grows by a factor of 4 per step, with 6 at every fifth step from 100 to 199 and 5
    // from 200 on: step 105 takes 6, step 106 takes 4. The rare factor scales the first price and
    // also each step, so it compounds.
    return growth_table(CoinData::level_count, 0.4 * rare_factor, [=](double price, int i) {
        const int factor = i >= 200 ? 5 : i >= 100 && i % 5 == 0 ? 6 : 4;
        return price * factor * rare_factor;
    });
}

}  // namespace

// The length of a table sets the highest level, which is one less than its entries. With 26
// entries vf_level ends at 25, where the chance is 4 * 25 = 100%; a change of length moves that
// end value too.
MoneyProgress::MoneyProgress()
    : creationTimeUpgradeArray(growth_table(61, 0.075, [](double price, int i) { return price * (i < 40 ? 5 : 10); })),
      TwoCoinUpgradeArray(growth_table(201, 0.005, [](double price, int i) { return price * (i <= 100 ? 8 : 14); })),
      coinAgeArray(coin_age_prices(1)),
      crazyProfitUpgradeArray(growth_table(100, 0.015, [](double price, int) { return price * 50; })),
      vf_costNowArray(growth_table(26, 0.2, [](double price, int) { return price * 100; })),
      costNowArrayAnncient(growth_table(maxCoinToBy + 1, 2.25e15, [](double price, int) { return price * 2.25e15; })) {}

std::array<const MoneyUpgrade*, 5> MoneyProgress::money_upgrades() const {
    return {&creation_time, &two_coins, &coin_age, &crazy_profit, &vf_chance};
}

void MoneyProgress::derive_values() {
    creationTime = stepped(8.0F, -0.1F, levelCreationTime);
    twoCoinChance = stepped(0.0F, 0.5F, levelTwoCoin);
    coinage = levelCoinAge;
    crazyProfitChance = stepped(0.0F, 0.1F, levelCrazyCrofit);
    vf_ChanceNow = 4.0 * vf_level;
    xf_ChanceNow = 2.0 * xf_level;
    // The period falls by 10 per level: level 5 gives 10, and level 6 would give 0, so the floor
    // of 1 keeps it above zero.
    timeForCreateKeyes = std::max(1.0F, stepped(60.0F, -10.0F, levelCreateKeyes));
    moneyBoom = compounded(1.1, levelMoneyBoom);
    bigDiscountKeyes = compounded(changeBigDiscountKeyes, levelBigDiscount);
    openSlotKeyes = levelOpenSlot;
    moreKnowValueNow = 5 * moreKnowLevel;
    know_Offline_ValueNow = stepped(0.2, 0.2, know_Offline_level);
}

// A refused purchase changes nothing and announces nothing. Otherwise the values are derived
// before the event, because its listeners read them.
void MoneyProgress::buy(const MoneyUpgrade& upgrade, int count, double cost) {
    if (!upgrade.buy(count, cost))
        return;
    derive_values();
    upgrade.changed.raise();
    TextAllMoney::FormatToString();
}

void MoneyProgress::CreationTime10Ups() {
    // Count and cost are the pair that the row last worked out. MoneyUpgrade::buy still compares
    // them with the levels left and the present balance.
    buy(creation_time, CreationTimeUpp::maxUpLvl, CreationTimeUpp::costMaxUps);
}

void MoneyProgress::TwoCoin10Ups() {
    buy(two_coins, TwoCoinTextUpp::maxUpLvl, TwoCoinTextUpp::costMaxUps);
}

void MoneyProgress::CrazyProfit10Up() {
    buy(crazy_profit, CrazyProfitTex::maxUpLvl, CrazyProfitTex::costMaxUps);
}

void MoneyProgress::VFUpgrade10Ups() {
    buy(vf_chance, VFTxt::maxUpLvl, VFTxt::costMaxUps);
}

void MoneyProgress::CoinAge() {
    // Checked first, so that at the maximum neither the setting is marked nor a price looked up.
    // The mark is made before the balance is checked.
    if (coin_age.levels_left() < 1)
        return;
    engine::settings().mark("FirstUpdate_Coin_Age");
    buy_coin_age(1, coin_age.price());
}

void MoneyProgress::CoinAge10Ups() {
    buy_coin_age(CoinAgeText::maxUpLvl, CoinAgeText::costMaxUps);
}

void MoneyProgress::buy_coin_age(int count, double cost) {
    if (!coin_age.buy(count, cost))
        return;
    // coinage still holds the old level here, because this path does not call derive_values, which
    // would set it at once and leave the loop nothing to do. Going from 3 to 6 reports 4, 5 and 6
    // in turn.
    while (coinage < levelCoinAge) {
        AllCountries::MaxLevelCoinNow = std::max(AllCountries::MaxLevelCoinNow, ++coinage);
        knowledge->MaxCoinLvel(coinage);
    }
    ChangeLevelRealMoney();
    CoinAgeEvent.raise();
    TextAllMoney::FormatToString();
    createCoin->SpeedMoneyMining();
}

void MoneyProgress::ChangeLevelRealMoney() const {
    for (Coin* coin : createCoin->coins()) {
        // Coins are only ever raised; one that already has a higher level keeps it.
        if (coin->coinLevel1 < coinage) {
            coin->coinLevel1 = coinage;
            coin->ChangeCoinAge();
        }
    }
}

void MoneyProgress::CalculateCoinAgeBonus(float rare_factor) {
    coinAgeArray = coin_age_prices(rare_factor);
    // The running sums come from the table just replaced, so without this the price of many levels
    // would still follow the old one.
    coin_age.build_totals();
    CoinAgeEvent.raise();
}

void MoneyProgress::ResetCommonCoins() {
    MoneyCounter::allMoney = 0;
    // Only the upgrades bought with money go back to level 0. Their events wait until every level
    // is reset and the values are derived, so no listener sees a half-reset state.
    for (const MoneyUpgrade* upgrade : money_upgrades())
        upgrade->level = 0;
    derive_values();
    knowledge->MaxCoinLvel(0);
    for (const MoneyUpgrade* upgrade : money_upgrades())
        upgrade->changed.raise();
    OfflinePercentEvent.raise();
    TextAllMoney::FormatToString();
}

void MoneyProgress::buy(const Upgrade& upgrade, const std::function<void()>& announce) {
    upgrade.buy([&] {
        derive_values();
        if (announce)
            announce();
    });
}

void MoneyProgress::CreationKeyes() {
    buy(batch_period, [this] {
        CreatoinKeyesEvent.raise();
        restart(batches_, produce_batches());
    });
}

void MoneyProgress::MoneyBoom() {
    buy(money_boom, [this] {
        Coin::CalcBonusMultiplier();
        MoneyBoomEvent.raise();
        createCoin->SpeedMoneyMining();
    });
}

void MoneyProgress::OpenSlot() {
    buy(open_slot, [this] { OpenSlotEvent.raise(); });
}

void MoneyProgress::BigDiscount() {
    buy(big_discount, [this] {
        // The running sums are already discounted, so dividing them by the same 1.5 by which the
        // discount has grown keeps them in step: 300 becomes 200. The price tables stay as they
        // are, since MoneyUpgrade::price divides on reading.
        for (const MoneyUpgrade* upgrade : money_upgrades())
            for (double& total : upgrade->totals)
                total /= changeBigDiscountKeyes;
        BigDiscountEvent.raise();
    });
}

void MoneyProgress::MoreKnowledge() {
    buy(more_knowledge, [this] { link->Know_Speed_Change(); });
}

void MoneyProgress::XFUpgrade() {
    if (vf_ChanceNow != 0)
        buy(xf_chance);
}
