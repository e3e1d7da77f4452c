/*
 * Checks the panels that break gold bars, knowledge and money down into their sources, the bonus
 * that pays a doubled batch, and the tap statistics. Each test starts a game from stored records,
 * presses controls by handler name, moves time on with waits, and then compares shown texts or
 * static counters. The counters belong to the running game, so a test calls play before it reads
 * or raises them.
 */
#include "support/game_test.hpp"

#include "economy/economy.hpp"
#include "economy/statistics.hpp"
#include "economy/ui/details.hpp"
#include "economy/wallet.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"

namespace {

class Details : public GameTest {
protected:
    // The bar is written only once the result holds something, so an empty first label would leave
    // no bar behind it.
    static std::string texts(std::initializer_list<engine::Link<engine::Text>> labels) {
        std::string joined;
        for (const auto& label : labels)
            joined += (joined.empty() ? "" : "|") + label->text();
        return joined;
    }
    // Ends with the reward pressed but not yet paid. After 62 seconds the first 60-second batch
    // has brought 508 gold bars, and the doubled batch follows about a second after the press.
    void take_gold_bonus() {
        play({{"sv", "{}"}});
        press("KeyScoreOpenPanel.OpenPanelInfo");
        EXPECT_FALSE(enabled("KeyScoreOpenPanel.OpenBonusPopup"));
        wait(62);
        press("KeyScoreOpenPanel.OpenBonusPopup");
        press("UsualGoldBonusTXT.PressRwrdBttn");
    }
};

TEST_F(Details, ABatchIsBrokenIntoItsSources) {
    // The stored 15 seconds leave 45 of a 60-second batch, and the total has to equal its parts:
    // 32 + 180 + 2000 = 2212.
    play({{"sv", R"({"openCoinListSv": [0, 1], "moreGoldLevelSv": 20, "moreKnowLevelSv": 20,
                     "goldTimerRewardNowSv": 100, "timeForCreateKeyesNowSV": 15})"}});
    press("KeyScoreOpenPanel.OpenPanelInfo");
    const auto& gold = *engine::find<KeyScoreOpenPanel>();
    EXPECT_EQ(texts({gold.goldBarsNowText, gold.goldBaseNowText, gold.goldAncientNowText, gold.shopCoinTxt,
                     gold.mergeGoldCountText, gold.grade_texts[0], gold.grade_texts[1], gold.timeText}),
              "2212|32|180|2000|2|90|0|00:00:45");
    // 45 - 2.1 leaves 42.9 seconds, written as 43, so the countdown goes on while the panel is
    // open.
    wait(2.1);
    EXPECT_TRUE(shows("00:00:43"));

    press("KnowledgeScoreOpenPanel.OpenPanel");
    EXPECT_FALSE(gold.infoPanelAboutGoldBars->shown());
    // The total of 810 is twice 405, the amount shown beside 100%.
    const auto& knowledge = *engine::find<KnowledgeScoreOpenPanel>();
    EXPECT_EQ(texts({knowledge.allProfit, knowledge.ancientProfit, knowledge.shopCoinTxt, knowledge.percentTxt,
                     knowledge.createGoldCountText, knowledge.grade_texts[0]}),
              "810|60|375|405 (100%)|1|60");
    press("KnowledgeScoreOpenPanel.OpenPanel");
    EXPECT_FALSE(knowledge.infoPanelAboutKnowledge->shown());
}

TEST_F(Details, EachVariantHasItsMoneyPanel) {
    for (const auto variant : {scenes::Variant::Mobile, scenes::Variant::Web}) {
        // Two coins of kind 0 earn 0.0001 a second each.
        play({{"sv", R"({"allCoinSV": [0, 0]})"}}, {.variant = variant});
        press("KnowledgeScoreOpenPanel.OpenMoneyPanel");
        EXPECT_TRUE(shows("0.0002 /sec"));
        EXPECT_EQ(engine::find<KnowledgeScoreOpenPanel>()->infoPanelAboutMoney2->shown(),
                  variant == scenes::Variant::Web);
        press("KnowledgeScoreOpenPanel.CloseMoneyPanel");
        EXPECT_FALSE(shows("0.0002 /sec"));
    }
}

TEST_F(Details, TheWayToTheExchangeOpensItEvenIfItIsOpen) {
    play({{"sv", "{}"}});
    press("KeyScoreOpenPanel.OpenPanelInfo");
    press("KeyScoreOpenPanel.OpenTapShop");
    press("TapShop.UpgradeAncientCoin");
    // The exchange is still open beneath the ancient coins here, so the second way to it must not
    // work as a toggle and close it. The last press needs ShopAll on the screen.
    press("KnowledgeScoreOpenPanel.OpenPanel");
    press("KnowledgeScoreOpenPanel.OpenTapShop");
    press("TapShop.ShopAll");
}

TEST_F(Details, TheBonusPaysADoubledBatchOnceAndThenWaitsForTheCooldown) {
    take_gold_bonus();
    EXPECT_TRUE(shows("1016"));
    EXPECT_FALSE(enabled("CloseButton.Close"));
    // A second call before the payment arrives must not add another 1016.
    engine::find<UsualGoldBonusTXT>()->PressRwrdBttn();
    EXPECT_EQ(MoneyCounter::allKeyes, 508);
    wait(1.1);
    EXPECT_EQ(MoneyCounter::allKeyes, 508 + 1016);
    // The bonus pays two batches but leaves the size of the coming batches at 508.
    EXPECT_EQ(engine::find<MoneyProgress>()->quanityMoreKeyes, 508);
    EXPECT_TRUE(controls("UsualGoldBonusTXT.PressRwrdBttn").empty());
    EXPECT_FALSE(enabled("KeyScoreOpenPanel.OpenBonusPopup"));
}

TEST_F(Details, QuittingDoesNotLoseTheBonus) {
    take_gold_bonus();
    // The game ends before the delayed payment, so the save has to include the 1016 still due.
    quit();
    EXPECT_EQ(stored_number("sv", "allKeyesSV"), 508 + 1016);
}

using Statistics = GameTest;

TEST_F(Statistics, ThePanelShowsTheCounters) {
    play(
        {{"sv", "{}"}, {"FStr", 1}, {"sSt", R"({"timeInGameSv": 90030, "goldAllStatsSv": 1500, "au_CommonStatsSv": 4321,
                                              "ms_AncientStatsSv": 77, "maxTapHoursStatsSv": 812})"}});
    press("ButtonUpgrade.OpenStatisticPanel");
    for (const auto* text : {"1.5 K", "4321", "77", "812"})
        EXPECT_TRUE(shows(text));
    // 90030 seconds are one day, one hour and 30 seconds; one more second may pass before the
    // panel is read.
    EXPECT_TRUE(shows("1.01:00:30") || shows("1.01:00:31"));
    press("StatsText.OpenWorldStats");
    EXPECT_TRUE(shows("Is in development"));
    press("StatsText.CloseWorldStats");
    EXPECT_FALSE(shows("Is in development"));
}

TEST_F(Statistics, TheBestMinuteAndTheBestHourAreKept) {
    play({{"sv", "{}"}, {"feedpanel", "true"}});
    for (const int taps : {30, 20}) {
        press_times(taps, "CreateCoin.CreatCoinToTap");
        wait(60);
    }
    EXPECT_EQ(Stats::maxTapMinuteStats, 30);
    EXPECT_EQ(Stats::maxTapHoursStats, 50);
    // Two minutes have passed, so this reaches second 3480 and the five taps still belong to the
    // first hour: 30 + 20 + 5 = 55. The 40 taps fall into the next hour. An hour that slid along
    // would hold 20 + 5 + 40 = 65.
    wait(3360);
    Stats::tapsAllStats += 5;
    wait(120);
    Stats::tapsAllStats += 40;
    wait(120);
    EXPECT_EQ(Stats::maxTapHoursStats, 55);
}

TEST_F(Statistics, MoreThan45TapsASecondLockBothCreateButtonsFor90Seconds) {
    constexpr std::string_view create = "CreateCoin.CreatCoinToTap";
    play({{"sv", "{}"}});
    press("ButtonUpgrade.Upgrade");
    // 225 taps in 5 seconds are exactly 45 a second, which is still allowed; the 226 that follow
    // are over the limit.
    Stats::tapsAllStats += 225;
    wait(5);
    EXPECT_TRUE(enabled(create));
    Stats::tapsAllStats += 226;
    // The first wait reaches the check that locks the buttons. The lock still holds 89 seconds
    // later and ends with one second more.
    for (const double seconds : {5, 89}) {
        wait(seconds);
        EXPECT_FALSE(enabled(create, 0) || enabled(create, 1));
    }
    wait(1);
    EXPECT_TRUE(enabled(create, 0) && enabled(create, 1));
}

}  // namespace
