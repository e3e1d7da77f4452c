/*
 * Plays the reward panel against the game's clock and checks when its button comes on, what a
 * boost changes, how long it lasts and what is saved. The tests start from a prepared store and
 * read labels, bars and game objects after measured waits. Those waits end a little off the whole
 * second, so the order and length of them matter.
 */
#include "support/game_test.hpp"

#include "economy/board/board.hpp"
#include "economy/economy.hpp"
#include "engine/ui/image.hpp"
#include "rewards/timed_boosts.hpp"

namespace {

constexpr std::string_view reward_button = "RewardADS.PressToReward_FirstBlock";

class TimedBoosts : public GameTest {
protected:
    void take(const std::string& boost) {
        press(reward_button);
        press("FirstRewardBlock." + boost);
    }
    // Looks half a second before and after the moment: for 15, the button must be off at 14.5
    // seconds and on at 15.5.
    void expect_button_comes_on_after(double seconds) {
        wait(seconds - 0.5);
        EXPECT_FALSE(enabled(reward_button)) << seconds;
        wait(1);
        EXPECT_TRUE(enabled(reward_button)) << seconds;
    }
    static float money_bar() { return engine::find<TimerRewBonus>()->moneyBonus->fillingBarsImg->fill_amount; }
};

TEST_F(TimedBoosts, TheButtonWaitsAMinuteButOnceInASavedGameFifteenSeconds) {
    play({{"sv", R"({"conectQuanitySV": 8})"}});
    expect_button_comes_on_after(15);
    take("PressConnectReward");
    EXPECT_EQ(caption("CombineCoins.ConnectPress"), "28");
    EXPECT_TRUE(controls("FirstRewardBlock.CloseFirstBlock").empty());
    expect_button_comes_on_after(60);

    // Without a stored "sv" record the first wait is a full minute too.
    play();
    wait(59);
    EXPECT_FALSE(enabled(reward_button));
    wait(2);
    EXPECT_TRUE(enabled(reward_button));
}

TEST_F(TimedBoosts, EachBoostTakesEffectAtTheNextStepAndIsStored) {
    const struct {
        std::string boost, field;
        int seconds;
        std::string rate;
    } cases[] = {
        {"PressX2Reward", "adsTimeBonusSV", 1800, "+0.0004 /sec"},
        {"DoubleGoldMining", "goldTimerRewardNowSv", 1800, "+1016 /min"},
        {"PressKnowReward", "timerKnowledge", 1800, "+750 /min"},
        {"PressX2CreationSpeed", "timerSpeed", 300, ""},
    };
    for (const auto& [boost, field, seconds, rate] : cases) {
        SCOPED_TRACE(boost);
        const auto in_force = [&] {
            // The creation speed has no rate label, so its case is told by the interval, 8 seconds
            // divided by 5.
            return rate.empty() ? engine::find<CreateCoin>()->timeForInstatiate == 8.0F / 5 : bool(shows(rate));
        };
        play({{"sv", "{}"}});
        wait(15.2);
        take(boost);
        EXPECT_FALSE(in_force());
        wait(1);
        EXPECT_TRUE(in_force());
        wait(1);
        quit();
        // Two seconds after the grant just one has been taken off: 1800 is stored as 1799, and 300
        // as 299.
        EXPECT_EQ(stored_number("sv", field), seconds - 1);
    }
}

TEST_F(TimedBoosts, StoredBoostsResumeAndRunOutWhateverTheTimeAway) {
    play({{"sv", R"({"adsTimeBonusSV": 900, "goldTimerRewardNowSv": 20, "timerKnowledge": 20, "timerSpeed": 20})"}});
    // The bar is full until the first step, and then shows 899 of 1800.
    EXPECT_EQ(money_bar(), 1);
    EXPECT_TRUE(shows("+750 /min"));
    wait(1.2);
    EXPECT_EQ(money_bar(), 899.0F / 1800);
    wait(14);
    press(reward_button);
    for (const std::string boost : {"PressX2Reward", "DoubleGoldMining", "PressKnowReward", "PressX2CreationSpeed"})
        EXPECT_FALSE(enabled("FirstRewardBlock." + boost)) << boost;
    EXPECT_TRUE(enabled("FirstRewardBlock.PressConnectReward"));
    // Now 20.2 seconds in: a boost stored with 20 is still in force, and ends by 21.2.
    wait(5);
    EXPECT_TRUE(shows("+750 /min"));
    wait(1);
    EXPECT_TRUE(shows("+375 /min"));
    EXPECT_TRUE(shows("+508 /min"));
    EXPECT_EQ(engine::find<CreateCoin>()->timeForInstatiate, 8);
    reopen(3600);
    // 900 less the 21 seconds played; the hour away takes nothing off.
    EXPECT_EQ(MoneyProgress::adsTimeBonus, 879);
}

TEST_F(TimedBoosts, AGrantInTheLastSecondGoesOnWithoutABreak) {
    play({{"sv", R"({"adsTimeBonusSV": 16})"}});
    // The 16 seconds are used up, but the boost has not yet been ended, so the grant falls into
    // that gap.
    wait(16.2);
    take("PressX2Reward");
    wait(1);
    EXPECT_EQ(MoneyProgress::adsCoefBonus, 2);
    EXPECT_EQ(money_bar(), 1799.0F / 1800);
}

TEST_F(TimedBoosts, ThePanelIsTidyInEveryLanguage) {
    for (int language = 0; language < 9; ++language) {
        play({{"sv", "{}"}, {"Lang", language}});
        wait(16);
        press(reward_button);
        expect_tidy_screen();
    }
}

}  // namespace
