/*
 * Follows the ancient coins from purchase through grading to restart, with balances and
 * collections set up in the saved record. The yields are read from the statics of
 * `AllAncientCoin`, the rest from captions, buttons and storage. The helpers build on each other:
 * `open_payment` passes through `open_grid`, and `buy` needs the payment open and leaves it open
 * for the next coin, so calls to `buy` can follow one another as long as a coin remains.
 */
#include "support/game_test.hpp"

#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_panels.hpp"
#include "collections/ancient/ancient_shop.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "economy/board/coin.hpp"
#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/wallet.hpp"
#include "engine/object.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr std::string_view for_gold = "ConfirmPurchase.BuyCoinForGold";
constexpr std::string_view for_merges = "ConfirmPurchase.BuyCoinForConnect";
constexpr std::string_view for_money = "ConfirmPurchase.ByCoinForMoney";
constexpr std::string_view to_shop = "ButtonUpgrade.OpenAncientShop";

/// An economy record that owns the first `count` ancient coins.
std::string owning(int count, const std::string& further_fields = {}) {
    std::string list;
    for (int coin = 0; coin < count; ++coin)
        list += (coin ? "," : "") + std::to_string(coin);
    // The extra fields must bring their own leading comma. `owning(3)` gives {"openCoinListSv":
    // [0,1,2]}.
    return R"({"openCoinListSv": [)" + list + "]" + further_fields + "}";
}

class AncientCoins : public GameTest {
protected:
    static const std::vector<int>& owned() { return engine::find<AllAncientCoin>()->openCoinList; }
    void open_grid() {
        press("ButtonUpgrade.AllCountriesBttn");
        press("ButtonUpgrade.OpenUpgradeAncientCoin");
    }
    void open_payment() {
        open_grid();
        press(to_shop);
        press("AncientShop.ChooseAncientCoin");
    }
    /// Buys, and goes on to the payment for the next coin.
    void buy(std::string_view way) {
        press(way);
        press("AncenInfoPanel.CloseAncienIfnoPanel");
        press("AncientShop.ChooseAncientCoin");
    }
};

TEST_F(AncientCoins, TheTotalsFollowTheGradesAndReachTheEconomy) {
    play({{"sv", R"({"openCoinListSv": [0, 7]})"}, {"sa", R"({"lvlAncientCoinArraySave": [0,0,0,0,0,0,0,4]})"}});
    EXPECT_EQ(AllAncientCoin::bonusCrazy_AncientCoin, 3);
    EXPECT_EQ(Coin::allBonusCoef, 35);
    EXPECT_TRUE(shows("+743 /min"));  // 508 + 235
    EXPECT_TRUE(shows("+438 /min"));  // 375 + 63

    // Set from outside, so the production has to be worked out again before the caption follows: 2
    // * 438 = 876.
    engine::find<Knowledge>()->rewardBonus = 2;
    engine::find<Knowledge>()->AllKnowProductions();
    EXPECT_TRUE(shows("+876 /min"));
}

TEST_F(AncientCoins, ALargerCollectionMultipliesEveryYield) {
    struct Case {
        int count, gold, knowledge, money;
    };
    // The counts lie on both sides of the sizes where a yield leaps: the fifth coin lifts gold
    // from 110 to 260, the ninth knowledge from 94 to 208, the thirteenth money from 33 to 73, and
    // the seventeenth more than doubles all three.
    for (const Case& it : {Case{0, 0, 0, 1},
                           {4, 110, 55, 13},
                           {5, 260, 64, 16},
                           {8, 440, 94, 22},
                           {9, 480, 208, 26},
                           {12, 610, 282, 33},
                           {13, 640, 314, 73},
                           {16, 780, 370, 87},
                           {17, 1720, 772, 189},
                           {22, 2220, 1076, 241}}) {
        SCOPED_TRACE(it.count);
        play({{"sv", owning(it.count)}});
        EXPECT_EQ(AllAncientCoin::bonusGoldBar_AncientCoin, it.gold);
        EXPECT_EQ(AllAncientCoin::bonusKnowledge_AncientCoin, it.knowledge);
        EXPECT_EQ(AllAncientCoin::bonusMuchMoney_AncientCoin, it.money);
    }
    // The last case is still running, so these hold for the full set of 22.
    EXPECT_EQ(caption("CreateCoin.CreatCoinToTap"), "2");
    EXPECT_FLOAT_EQ(AllAncientCoin::bonusCreationTime_AncientCoin, 0.5F);
    EXPECT_FLOAT_EQ(AllAncientCoin::bonusCrazy_AncientCoin, 14.1F);
}

TEST_F(AncientCoins, DamagedRecordsAreRepaired) {
    // Coins are numbered 0 to 21, so 22 and -1 are dropped, as is the second 3. Grade 9 is cut to
    // 4 and -2 raised to 0. The 7 purchases for money cannot exceed the coins owned and become 2.
    play({{"sv", R"({"openCoinListSv": [3, 22, 3, -1, 5]})"},
          {"sa", R"({"lvlAncientCoinArraySave": [0, 0, 0, 9, 0, -2]})"},
          {"byCoinForMoney_Ancient", 7}});
    EXPECT_THAT(owned(), ElementsAre(3, 5));
    // Coin 3 yields 35 and the top grade makes that six times as much; coin 5 adds its ungraded
    // 25.
    EXPECT_EQ(AllAncientCoin::bonusGoldBar_AncientCoin, 35 * 6 + 25);
    EXPECT_EQ(MoneyProgress::byCoinForColdBars_Ancient, 0);
    EXPECT_EQ(stored("byCoinForMoney_Ancient"), "2");

    // A record that cannot be parsed is replaced by a complete one with a grade for each of the 22
    // coins.
    play({{"sv", owning(1)}, {"sa", "{"}});
    EXPECT_EQ(stored_fields("sa"), "lvlAncientCoinArraySave");
    EXPECT_EQ(stored("sa", "lvlAncientCoinArraySave"), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
}

TEST_F(AncientCoins, ARestartLeavesNothingOfThem) {
    play({{"sv", owning(22)}, {"CnEx", 1}, {"byCoinForMoney_Ancient", 3}});
    ButtonUpgrade::instanse->RestartGame();
    wait(0.1);
    press("ToMainScene.LoadScene");
    EXPECT_DOUBLE_EQ(MoneyCounter::allMoney, 0.0001);
    // The value without any coins; the full set had brought it down to 2.
    EXPECT_EQ(caption("CreateCoin.CreatCoinToTap"), "10");
    EXPECT_EQ(MoneyProgress::byCoinForMoney_Ancient, 0);
    EXPECT_FALSE(shows_picture("museum/ready"));
}

TEST_F(AncientCoins, OneIsBoughtEachOfTheThreeWaysAndKept) {
    // The balances decide the order below: the merges cover one coin at 4000, the money one at
    // 2.25e15, and the gold none until it is raised.
    play({{"FStr", 1}, {"sv", owning(0, R"(, "allKeyesSV": 6000, "quanityConnecoinSV": 4001, "allmoneySV": 3e15)")}});
    open_payment();
    const int first = engine::find<AncientShop>()->chosen_coin();
    EXPECT_TRUE(shows_picture(AncientCoinData::reverse(first)));
    buy(for_merges);
    EXPECT_THAT(owned(), ElementsAre(first));
    EXPECT_EQ(stored("First_Ancient_Coin"), "null");
    EXPECT_EQ(caption(for_gold), "10 K");
    EXPECT_FALSE(enabled(for_gold));
    // Only one merge is left of the 4001, so this press must buy nothing.
    press(for_merges);
    EXPECT_EQ(owned().size(), 1);

    EXPECT_EQ(caption(for_money), "2.250 Qa");
    buy(for_money);
    EXPECT_NEAR(MoneyCounter::allMoney, 0.75e15, 10);
    EXPECT_FALSE(enabled(for_money));

    // The balance is changed behind the open panel, and the short wait lets the button take
    // notice. Gold has to exceed the price: exactly 10000 is refused, and 10001 buys the coin and
    // leaves 1.
    MoneyCounter::allKeyes = 10'000;
    wait(0.2);
    EXPECT_FALSE(enabled(for_gold));
    MoneyCounter::allKeyes = 10'001;
    wait(0.2);
    buy(for_gold);
    EXPECT_EQ(MoneyCounter::allKeyes, 1);
    press("ConfirmPurchase.Close");
    press("ButtonUpgrade.CLoseAncientCoinShop");
    EXPECT_TRUE(shows("3 / 22"));

    const std::vector<int> bought = owned();
    reopen();
    // The coins are drawn by chance, so the list is compared with the one from before the restart.
    EXPECT_EQ(owned(), bought);
    EXPECT_EQ(stored("sv", "quanityConnecoinSV"), "1");
    EXPECT_EQ(stored("First_Ancient_Coin"), R"("First_Ancient_Coin")");
    EXPECT_EQ(stored("byCoinForColdBars_Ancient"), "2");
    press("ButtonUpgrade.Upgrade");
    EXPECT_TRUE(shows("3/22"));
    press("ButtonUpgrade.KeyUp");
    EXPECT_EQ(caption(to_shop), "15 K");
}

TEST_F(AncientCoins, GoldAndMoneyStopAtTheirLimitsAndMergesBuyTheRest) {
    const std::string rich = R"(, "allKeyesSV": 1e9, "quanityConnecoinSV": 99000, "allmoneySV": 1e308)";
    play({{"sv", owning(15, rich)}});
    open_payment();
    buy(for_gold);
    // The sixteenth coin costs 215000 and is the last to be had for gold. The caption then reads
    // "Max" however much is left, and merges buy the seventeenth.
    EXPECT_EQ(MoneyCounter::allKeyes, 1e9 - 215'000);
    EXPECT_EQ(caption(for_gold), "Max");
    EXPECT_FALSE(enabled(for_gold));
    buy(for_merges);
    EXPECT_EQ(owned().size(), 17);

    play({{"sv", owning(19, rich)}, {"byCoinForMoney_Ancient", 19}});
    open_payment();
    // Three coins remain, 19 to 21, so the shop's fourth place has nothing to offer.
    EXPECT_EQ(engine::find<AncientShop>()->numbersAncientCoin.back(), 21);
    EXPECT_FALSE(enabled("AncientShop.ChooseAncientCoin", 3));
    buy(for_money);
    // The coin costs about 1.106e307, close to the top of what a double holds; the next one can no
    // longer be bought with money.
    EXPECT_NEAR(MoneyCounter::allMoney / 1e307, 8.894, 0.001);
    EXPECT_EQ(caption(for_money), "Max");
    EXPECT_FALSE(enabled(for_money));
    buy(for_merges);
    // The 22nd coin is bought without `buy`, which would go on to choose a next coin when none is
    // left.
    press(for_merges);
    press("AncenInfoPanel.CloseAncienIfnoPanel");
    EXPECT_FALSE(enabled("AncientShop.ChooseAncientCoin"));
    press("ButtonUpgrade.CLoseAncientCoinShop");
    EXPECT_FALSE(enabled(to_shop));
    press("ButtonUpgrade.Upgrade");
    press("ButtonUpgrade.KeyUp");
    EXPECT_EQ(caption(to_shop), "Max");
    EXPECT_FALSE(enabled(to_shop));
}

TEST_F(AncientCoins, ACoinIsGradedUpToMintStateForExactlyItsPrices) {
    play({{"sv", R"({"openCoinListSv": [8, 2], "allKeyesSV": 205000, "knowledgeSV": 149000,
                     "quanityConnecoinSV": 610})"}});
    MoneyCounter::knowledge = 149'000;
    open_grid();
    press("SlotAncient.pressBttnAcnient", 1);
    for (const char* text : {"Aureus 47 BC - Caesar", "* 3", "+30 /min", "+17 /min", "+ 1.5 %"})
        EXPECT_TRUE(shows(text));
    // Four steps lead to the top grade. Each doubles the multiplier, from 3 over 6, 12 and 24 to
    // 48, while the yields end at six times their start: 30 becomes 180 and 17 becomes 102.
    for (int grade = 0; grade < 4; ++grade) {
        press("AncientPanel.OpenConfirmPanel");
        press("AncientPanel.ConfirmUpgrade");
    }
    for (const char* text : {"MS\n(Mint State)", "* 48", "+180 /min", "+102 /min"})
        EXPECT_TRUE(shows(text));
    EXPECT_FALSE(enabled("AncientPanel.OpenConfirmPanel"));
    // The balances were set to the exact total of the four prices, so a sum of 0 shows that
    // nothing was left over.
    EXPECT_EQ(MoneyCounter::allKeyes + MoneyCounter::knowledge + engine::find<MoneyProgress>()->quanityConnections, 0);
    EXPECT_TRUE(engine::find<StorageAncientCoin>()->coinSlots[1]->stars[3]->active());
    reopen();
    // The basic 1, the other coin's ungraded 4 and the graded coin's 48, worked out again from
    // storage.
    EXPECT_EQ(Coin::allBonusCoef, 1 + 4 + 48);
}

TEST_F(AncientCoins, AGradeIsRefusedWhenABalanceFallsShort) {
    play({{"sv", owning(1, R"(, "allKeyesSV": 10000, "knowledgeSV": 4000, "quanityConnecoinSV": 60)")}});
    open_grid();
    press("SlotAncient.pressBttnAcnient");
    press("AncientPanel.OpenConfirmPanel");
    // Falls below the price after the panel was opened, so the confirmation has to check again.
    // The gold must stay whole: no part of the price may be taken when another part is lacking.
    engine::find<MoneyProgress>()->quanityConnections = 59;
    press("AncientPanel.ConfirmUpgrade");
    EXPECT_EQ(MoneyCounter::allKeyes, 10'000);
    EXPECT_TRUE(shows("F\n(Fine)"));
    press("AncientPanel.CloseConfirmPanel");
    // Opening the panel again compares the balances anew, and this time the button itself is off.
    press("AncientPanel.OpenConfirmPanel");
    EXPECT_FALSE(enabled("AncientPanel.ConfirmUpgrade"));
}

TEST_F(AncientCoins, TheirScreensAreTidyInEveryLanguage) {
    for (int language = 0; language < 9; ++language) {
        SCOPED_TRACE(language);
        play({{"Lang", language}, {"sv", owning(16, R"(, "quanityConnecoinSV": 4000)")}});
        open_payment();
        expect_tidy_screen();
        // The order matters, as each press needs the screen the one before it left: buy, close the
        // coin's page, leave the shop, open a coin, ask for its upgrade.
        for (const char* handler :
             {"ConfirmPurchase.BuyCoinForConnect", "AncenInfoPanel.CloseAncienIfnoPanel",
              "ButtonUpgrade.CLoseAncientCoinShop", "SlotAncient.pressBttnAcnient", "AncientPanel.OpenConfirmPanel"}) {
            press(handler);
            expect_tidy_screen();
        }
        press("AncientPanel.CloseConfirmPanel");
        press("AncientPanel.ClosePanel");
        // Two coins with long names.
        for (const int cell : {6, 9}) {
            press("SlotAncient.pressBttnAcnient", cell);
            press("AncientPanel.OpenAboutCoinPanel");
            expect_tidy_screen();
            press("AncientPanel.CloseAboutCoinPanel");
            press("AncientPanel.ClosePanel");
        }
    }
}

}  // namespace
