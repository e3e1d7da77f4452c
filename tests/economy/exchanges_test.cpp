/*
 * Checks the shops that turn merges and taps into gold bars, knowledge and charges, and the ways
 * from them to other panels. A test stores a balance of merges or taps, buys with it, and compares
 * what was paid with what is left. The store opened from the tap shop chooses amounts with two
 * sliders, can double them, and pays only when the profit is taken.
 */
#include "support/game_test.hpp"

#include "collections/gallery/gallery.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/statistics.hpp"
#include "economy/ui/exchanges.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/wallet.hpp"
#include "engine/object.hpp"

namespace {

class Exchanges : public GameTest {
protected:
    // The empty statistics record makes the totals start at zero; without a record they would
    // start from the balances.
    void open_store() {
        play({{"sv", R"({"tapQuanitySV": 500, "quanityConnecoinSV": 30, "connectLvl_Gold": 1})"}, {"sSt", "{}"}});
        press("ButtonUpgrade.OpenTapShop");
        press("ManStoreTap.Open");
    }
    static int merges() { return engine::find<MoneyProgress>()->quanityConnections; }
    static int charges() { return engine::find<CombineCoins>()->conectQuanity; }
};

TEST_F(Exchanges, MergesBuyGoldBarsAndCharges) {
    // The merges go 630 - 350 = 280, then 80, then 30. The 350 buy charges and the others two gold
    // bars each, so 200, 50 and the last 30 bring 400 + 100 + 60 = 560.
    play({{"sv", R"({"quanityConnecoinSV": 630, "connectLvl_KnowledgeSv": 1})"}, {"sSt", "{}"}});
    press("OpenCoonectShop.OpenConnectShop");
    EXPECT_TRUE(shows("1 = 2"));
    press("ConnectShop.Shop350");
    EXPECT_EQ(charges(), 10);
    EXPECT_FALSE(enabled("ConnectShop.Shop350"));
    press("ConnectShop.Shop200");
    EXPECT_EQ(MoneyCounter::allKeyes, 400);
    press("ConnectShop.Shop50");
    EXPECT_FALSE(enabled("ConnectShop.Shop50"));
    // The disabled button cannot be pressed, so the handler is called to show that it also refuses
    // when 30 merges are left.
    engine::find<ConnectShop>()->Shop50();
    EXPECT_EQ(merges(), 30);
    press_times(2, "ConnectShop.ShopAll");
    EXPECT_EQ(caption("OpenCoonectShop.OpenConnectShop"), "0");
    EXPECT_EQ(MoneyCounter::allKeyes, 560);
    EXPECT_EQ(Stats::goldAllStats, 560);
}

TEST_F(Exchanges, TapsBuyWholeGoldBarsAndCharges) {
    // The 1500 taps buy charges and no gold bars. The next 600 bring 600 × 0.25 = 150 and leave
    // 123.
    play({{"sv", R"({"tapQuanitySV": 2223})"}, {"sSt", "{}"}});
    press("ButtonUpgrade.OpenTapShop");
    EXPECT_TRUE(shows("1 = 0.25"));
    press("TapShop.Shop1500Tap");
    press("TapShop.Shop500");
    press("TapShop.Shop100");
    EXPECT_EQ(charges(), 10);
    EXPECT_EQ(MoneyCounter::allKeyes, 150);
    EXPECT_FALSE(enabled("TapShop.Shop500"));
    // 123 × 0.25 is 30.75: only 30 whole gold bars are paid, yet all the taps are spent.
    press("TapShop.ShopAll");
    EXPECT_EQ(MoneyCounter::allKeyes, 180);
    EXPECT_EQ(MoneyCounter::tapQuanity, 0);
    EXPECT_EQ(Stats::tapsAllStats, 0);
}

TEST_F(Exchanges, TheirWaysLeadToTheUpgradesTheAncientShopAndTheGallery) {
    using Link = ButtonUpgrade::Panel ButtonUpgrade::*;
    // Pointers to members name the panels without a game, because the loop starts a new one for
    // each way and must look the panel up in the current instance.
    const std::pair<std::string, Link> ways[] = {
        {"TapShop.KnowledgeUpgrade", &ButtonUpgrade::usdUpPanel},
        {"TapShop.AncientShop", &ButtonUpgrade::ancientCoinPanel},
        {"ConnectShop.KnowledgeUpgrade", &ButtonUpgrade::usdUpPanel},
        {"ConnectShop.AncientShop", &ButtonUpgrade::ancientCoinPanel},
        {"ConnectShop.AncientShoInUpgp", &ButtonUpgrade::ancientCoinPanel},
    };
    for (const auto& [way, panel] : ways) {
        play({{"sv", "{}"}});
        press(way.starts_with("TapShop") ? "ButtonUpgrade.OpenTapShop" : "OpenCoonectShop.OpenConnectShop");
        press(way);
        EXPECT_TRUE((*ButtonUpgrade::instanse.*panel)->shown()) << way;
        EXPECT_TRUE(controls(way).empty()) << way;
    }
    play({{"sv", "{}"}});
    press("ButtonUpgrade.OpenTapShop");
    // This way is checked apart from the table because its panel belongs to AllCountries and not
    // to ButtonUpgrade.
    press("TapShop.UpgradeAncientCoin");
    EXPECT_TRUE(engine::find<AllCountries>()->anceintCoinPanel->shown());
}

TEST_F(Exchanges, TheStoreDoublesEachSideAtMostOnce) {
    open_store();
    EXPECT_FALSE(enabled("ManStoreTap.ShowReward"));
    // Three taps are worth 0.75 of a gold bar, so there is no whole one to take.
    slide("ManStoreTap.SetValueGold", 3);
    EXPECT_FALSE(enabled("ManStoreTap.GetProfit"));
    slide("ManStoreTap.SetValueGold", 400);
    slide("ManStoreTap.SetValueKnow", 10);
    press("ManStoreTap.ShowReward");
    EXPECT_FALSE(enabled("ManStoreTap.ShowReward"));
    EXPECT_FALSE(enabled("CloseButton.Close"));
    // Moving a slider ends the doubling of its own side: 20 merges show 40 again. The second
    // reward doubles that to 80, while the gold bars stay at 400 × 0.25 × 2 = 200.
    slide("ManStoreTap.SetValueKnow", 20);
    EXPECT_TRUE(shows("40"));
    press("ManStoreTap.ShowReward");
    press("ManStoreTap.GetProfit");
    EXPECT_EQ(MoneyCounter::allKeyes, 200);
    EXPECT_EQ(Stats::knowledgeAllStats, 80);
    EXPECT_EQ(MoneyCounter::tapQuanity, 100);
    EXPECT_EQ(merges(), 10);
    EXPECT_FALSE(enabled("ManStoreTap.GetProfit"));
    press("CloseButton.Close");
    wait(0.2);
    // Only 100 taps are left, and the shop beneath the store has to show it.
    EXPECT_FALSE(enabled("TapShop.Shop500"));
}

TEST_F(Exchanges, TheStoreCanBeLeftWhenABonusHasBeenSlidAway) {
    open_store();
    // Four taps are the fewest that make a whole gold bar. Sliding back to zero takes the doubled
    // amount away, so nothing holds the store open and no taps are spent.
    slide("ManStoreTap.SetValueGold", 4);
    press("ManStoreTap.ShowReward");
    slide("ManStoreTap.SetValueGold", 0);
    press("CloseButton.Close");
    EXPECT_EQ(MoneyCounter::tapQuanity, 500);
}

}  // namespace
