/*
 * Drives the achievements from saved records: a test stores statistics, starts the game, presses
 * buttons by their handlers' names, then compares balances, captions and stored fields. Three
 * kinds of reward are covered: the tracks with rising thresholds, the nine exhibition milestones
 * and the click milestones that appear unasked. Each can be taken plain or doubled, and a doubled
 * one keeps its dialog locked for a moment. `reopen` starts the game again from what was stored;
 * `kill` before it plays a crash instead of an orderly end.
 */
#include "support/game_test.hpp"

#include "collections/achievements/track_views.hpp"
#include "collections/rating/rating.hpp"
#include "economy/wallet.hpp"
#include "engine/object.hpp"

namespace {

class Achievements : public GameTest {
protected:
    void play_with(const std::string& statistics, Store more = {}, const Launch& how = {}) {
        // The defaults go in front, so a caller's own "sv", such as the board in the first test,
        // comes later and can replace the empty one.
        more.insert(more.begin(), {{"sv", "{}"}, {"sSt", "{" + statistics + "}"}});
        play(more, how);
    }
    void open_with(const std::string& statistics, const Store& more = {}, const Launch& how = {}) {
        play_with(statistics, more, how);
        press("ButtonUpgrade.OpenAchievementPanel");
    }
    static bool lit() { return engine::find<ButtonAchive>()->Ach->shown(); }
    // In the order gold, knowledge, rating, which is also that of the last columns of `tracks`.
    static std::array<double, 3> balances() {
        return {MoneyCounter::allKeyes, MoneyCounter::knowledge, Raiting::raitingAll};
    }
    /// One character for each of the nine: whether it can be claimed.
    std::string open_milestones() {
        std::string open;
        for (const Element& button : controls("ExpoCoinAch.PressBttn"))
            open += button.enabled ? 'x' : '-';
        return open;
    }
};

TEST_F(Achievements, EachTrackPaysOncePlainOrDoubledAndACrashLosesNothing) {
    // Each row sets its value exactly at the first threshold. The size track reads the board
    // instead: coin 29, counted from 0, meets the threshold of 30. Time is stored in seconds and
    // shown as a clock, so 300 reads 00:05:00.
    const struct {
        std::string statistics, board, open, take, take_doubled, level, threshold;
        double gold, knowledge, rating;
    } tracks[]{
        {R"("tapsAllStatsSv": 500)", "", "Click_Bonus", "Clicks", "", "clicks", "500", 250, 125, 0},
        {R"("createCoinAllStatsSv": 75)", "", "CreateCoin_Bonus", "CreateCoin", "_CreateCoin", "createCoin", "75", 225,
         150, 0},
        {"", "29", "SizeCollect", "SizeCollect", "_SizeCollect", "sizeCollection", "30", 0, 0, 50},
        {R"("giftCommonStatsSv": 50)", "", "GiftCommon", "GiftCommon", "_GiftCommon", "giftCommon", "50", 0, 0, 50},
        {R"("timeInGameSv": 300)", "", "TimeInGamePanel", "TimeInGame", "_TimeInGame", "timeInGame", "00:05:00", 250,
         150, 0},
        {R"("allFindCoinSv": 100)", "", "FindCoins", "FindCoins", "_FindCoins", "findCoins", "100", 500, 250, 0},
    };
    for (const auto& track : tracks)
        for (const double factor : {1, 2}) {
            SCOPED_TRACE(track.level + " times " + std::to_string(factor));
            const std::string open = "Achivement.OpenGoldKnow_" + track.open;
            const std::string take = "Achivement.Get" + track.take + "Bonus";
            const std::string take_doubled = "Achivement.PressRewardBttn" + track.take_doubled;
            // Starts afresh for each factor, so the plain claim cannot add to the balance of the
            // doubled one.
            open_with(track.statistics, {{"sv", R"({"allCoinSV": [)" + track.board + "]}"}});
            EXPECT_TRUE(lit());
            press(open);
            EXPECT_TRUE(shows(track.threshold));
            press(factor == 1 ? take : take_doubled);
            if (factor == 2) {
                // A doubled reward is paid only after a delay. At 1.4 seconds the dialog shows the
                // sum, nothing has been credited and the ways out are locked; 0.2 seconds later it
                // is over.
                wait(1.4);
                // In each row either the gold or the rating is 0, so the sum is whichever is paid:
                // 250 gold shows as 500, 50 rating as 100.
                EXPECT_TRUE(shows(std::to_string(2 * static_cast<int>(track.gold + track.rating))));
                EXPECT_EQ(balances(), (std::array<double, 3>{}));
                for (const std::string& locked : {take, take_doubled, std::string("Achivement.close_claim"),
                                                  std::string("ButtonUpgrade.CloseAchievementPAnel")})
                    EXPECT_FALSE(enabled(locked)) << locked;
                wait(0.2);
            }
            EXPECT_FALSE(lit());
            EXPECT_FALSE(enabled(open));
            press("ButtonUpgrade.CloseAchievementPAnel");
            // No orderly end comes before the restart, so the claim and its reward must both have
            // been stored already. One without the other would lose the reward or let it be taken
            // twice.
            kill();
            reopen();
            EXPECT_EQ(stored("SAN", track.level + "Achive"), "1");
            EXPECT_EQ(balances(), (std::array{track.gold * factor, track.knowledge * factor, track.rating * factor}));
        }
}

TEST_F(Achievements, TheThresholdLightsTheButtonAndADoubledClaimOutlivesAQuit) {
    // One below the first threshold, so the single tap that follows reaches 500.
    play_with(R"("tapsAllStatsSv": 499)");
    EXPECT_FALSE(lit());
    press("CreateCoin.CreatCoinToTap");
    EXPECT_TRUE(lit());
    press("ButtonUpgrade.OpenAchievementPanel");
    press("Achivement.OpenGoldKnow_Click_Bonus");
    // Reaching a threshold stores nothing under this key; the claim does.
    EXPECT_EQ(stored("SAN"), "null");
    press("Achivement.PressRewardBttn");
    // Reopened straight after the press, within the delay, when nothing has been credited yet. The
    // doubled 250 and 125 must still arrive, once.
    reopen();
    EXPECT_EQ(balances(), (std::array<double, 3>{500, 250, 0}));
    press("ButtonUpgrade.OpenAchievementPanel");
    EXPECT_TRUE(shows("500 / 1000"));
}

TEST_F(Achievements, RowsFollowTheirValuesAndEndAtTheTop) {
    open_with(R"("timeInGameSv": 199)");
    // One second is already added at the start, so 199 shows as 200, which is 00:03:20. After 2.6
    // seconds two more have passed.
    EXPECT_TRUE(shows("00:03:20 / 00:05:00"));
    wait(2.6);
    EXPECT_TRUE(shows("00:03:22 / 00:05:00"));

    // The saved levels are out of range on purpose: -4 is taken as 0, so the clicks row asks for
    // 500, and 99 is cut to 17, the top of the size track.
    open_with(R"("timeInGameSv": 99999)",
              {{"SAN", R"({"clicksAchive": -4, "timeInGameAchive": 29, "sizeCollectionAchive": 99,
                           "expoAncientArr": [true]})"}});
    press("Achivement.OpenGoldKnow_TimeInGamePanel");
    // One day, one hour and thirty minutes, or 91800 seconds. After this last threshold is claimed
    // the row keeps it, but in plain seconds and with its button off.
    EXPECT_TRUE(shows("1.01:30:00"));
    press("Achivement.GetTimeInGameBonus");
    for (const char* text : {"100000 / 91800", "0 / 500", "1 / 415"})
        EXPECT_TRUE(shows(text));
    EXPECT_FALSE(enabled("Achivement.OpenGoldKnow_TimeInGamePanel"));
    // The claim writes the whole record, so the repaired values of the other fields are stored
    // with it, and the short list is filled up to nine.
    EXPECT_EQ(stored("SAN", "sizeCollectionAchive"), "17");
    EXPECT_EQ(stored("SAN", "expoAncientArr"), "[true,false,false,false,false,false,false,false,false]");
}

TEST_F(Achievements, TheOlderRecordIsMigratedOnce) {
    // The old flags become a level by counting those set before the first gap: true, true, false,
    // true gives 2, and a list that begins with false gives 0. The exhibition list is carried over
    // as it is.
    const std::string older = R"({"click1000": true, "click2000": true, "click5K": false, "click10K": true,
        "createCoinArr": [true, false, true], "collectLenghtArr": [true, true, true], "giftCommontArr": [false, true],
        "expoAncientArr": [false, true, false, false, false, false, false, false, true]})";
    play_with("", {{"SA", older}});
    EXPECT_EQ(stored_fields("SAN"), "clicksAchive createCoinAchive sizeCollectionAchive giftCommonAchive "
                                    "timeInGameAchive findCoinsAchive expoAncientArr");
    for (const auto& [field, value] : {std::pair{"clicksAchive", "2"},
                                       {"createCoinAchive", "1"},
                                       {"sizeCollectionAchive", "3"},
                                       {"giftCommonAchive", "0"},
                                       {"expoAncientArr", "[false,true,false,false,false,false,false,false,true]"}})
        EXPECT_EQ(stored("SAN", field), value);

    // With both records present the newer one decides. Level 4 puts the next threshold at 3000;
    // reading the old flags again would fall back to level 2.
    open_with("", {{"SA", older}, {"SAN", R"({"clicksAchive": 4})"}});
    EXPECT_TRUE(shows("0 / 3000"));
}

TEST_F(Achievements, ExhibitionsCountForTheirGradeAndAllBelowIt) {
    // A coin also counts for the lower grades: 7 `vf`, 1 `xf` and 2 `au` make 10 for `vf`, 3 for
    // `xf` and 2 for `au`. The last milestone follows the gifts instead, so fifty `f` coins open
    // none of the first eight. In the last case the sum exceeds a 32-bit integer and must not turn
    // negative.
    const std::pair<std::string, std::string> cases[]{
        {R"("ms_AncientStatsSv": 3, "giftAncientStatsSv": 3)", "xxxx-----"},
        {R"("f_AncientStatsSv": 50, "giftAncientStatsSv": 50)", "--------x"},
        {R"("vf_AncientStatsSv": 7, "xf_AncientStatsSv": 1, "au_AncientStatsSv": 2)", "xx--x----"},
        {R"("au_AncientStatsSv": 2147483647, "ms_AncientStatsSv": 2)", "xxx-xxx--"},
    };
    for (const auto& [statistics, open] : cases) {
        open_with(statistics);
        EXPECT_EQ(open_milestones(), open);
        EXPECT_TRUE(lit());
    }
    EXPECT_TRUE(shows("2/10"));
}

TEST_F(Achievements, AnExhibitionMilestoneRaisesTheWeightOncePlainOrDoubled) {
    open_with(R"("xf_AncientStatsSv": 3, "tapsAllStatsSv": 500)", {{"sr", R"({"raitingAllSR": 100})"}});
    press("ExpoCoinAch.PressBttn", 1);
    EXPECT_TRUE(shows("3.60 %"));
    press("ExpoCoinAch.PressRewardBttn");
    EXPECT_TRUE(shows("7.20 %"));
    // The weight rises with the press itself. Only the dialog's buttons wait: they are still
    // locked at 0.9 seconds, and the next milestone can be pressed at 1.1.
    EXPECT_NEAR(Raiting::raitingIncrease, 9.2, 1e-5);
    wait(0.9);
    EXPECT_FALSE(enabled("ExpoCoinAch.GetExpoBonus"));
    EXPECT_FALSE(enabled("ExpoCoinAch.close_claim"));
    wait(0.2);
    press("ExpoCoinAch.PressBttn", 0);
    press("ExpoCoinAch.GetExpoBonus");
    EXPECT_TRUE(lit()) << "the clicks can still be claimed";
    kill();
    reopen();
    // 7.2 is the second milestone's 3.6 doubled and 2.4 is the first one's plain reward, on top of
    // the basic 1. With the saved 100 points the rating panel then shows 10.60%.
    EXPECT_NEAR(Raiting::oneRaitingCost, 1 + 7.2 + 2.4, 1e-5);
    press("ButtonUpgrade.OpenAchievementPanel");
    EXPECT_EQ(open_milestones(), "---------");
    press("OpenRaitingPanel.OpenPanel");
    EXPECT_TRUE(shows(" = 10.60%"));
}

TEST_F(Achievements, AClickMilestoneIsOfferedOnlyIfItWasNotPassedBeforeTheStart) {
    play_with(R"("tapsAllStatsSv": 1999)");
    // An offer appears within 2 seconds, as the tap below shows, so only after such a wait does an
    // empty list mean that none came.
    wait(2.1);
    EXPECT_TRUE(controls("ClicksAchievement.PressOkBttn").empty());
    press("CreateCoin.CreatCoinToTap");
    wait(2);
    EXPECT_TRUE(shows("2 000"));
    press("ClicksAchievement.PressOkBttn");
    wait(2);
    EXPECT_TRUE(controls("ClicksAchievement.PressOkBttn").empty());
    EXPECT_EQ(balances(), (std::array<double, 3>{250, 120, 0}));
}

TEST_F(Achievements, AGameSavedAtAClickMilestoneOffersItUntilItIsTaken) {
    play_with(R"("tapsAllStatsSv": 1000)");
    wait(2.1);
    // The offer was left unanswered, so it has to come back after the restart.
    reopen();
    wait(2.1);
    press("ClicksAchievement.PressOkBttn");
    // Two more starts, because the taps still stand exactly at 1000 and only the stored claim can
    // keep the offer away.
    for (int start = 0; start < 2; ++start) {
        reopen();
        wait(2.1);
        EXPECT_TRUE(controls("ClicksAchievement.PressOkBttn").empty());
    }
    EXPECT_EQ(balances(), (std::array<double, 3>{150, 70, 0}));
}

TEST_F(Achievements, ADoubledClickMilestoneLeavesTheClicksTrackAlone) {
    play_with(R"("tapsAllStatsSv": 1000)");
    wait(2.1);
    press("ClicksAchievement.PressRewardBttn");
    EXPECT_TRUE(shows("300"));
    EXPECT_FALSE(enabled("ClicksAchievement.PressOkBttn"));
    wait(1.6);
    EXPECT_TRUE(controls("ClicksAchievement.PressOkBttn").empty());
    EXPECT_EQ(balances(), (std::array<double, 3>{300, 140, 0}));
    // The click milestones and the clicks track count the same taps but keep separate records, so
    // the track's rewards at 500 and 1000 remain to be claimed.
    EXPECT_EQ(stored("SAN"), "null");
}

TEST_F(Achievements, TheirScreensAreTidyInEveryLanguage) {
    for (const char* language : {"ru", "en", "es", "de", "pt", "ja", "fr", "it", "pl"}) {
        open_with(R"("tapsAllStatsSv": 1000000, "giftCommonStatsSv": 2000000000, "ms_AncientStatsSv": 3)", {},
                  {.language = language});
        press("Achivement.OpenGoldKnow_GiftCommon");
        expect_tidy_screen();
        press("Achivement.close_claim");
        press("ExpoCoinAch.PressBttn", 3);
        // Gives the milestone for the million taps time to appear while the exhibition dialog is
        // open, so the second check sees the two together.
        wait(2);
        EXPECT_TRUE(shows("1 000 000"));
        expect_tidy_screen();
    }
}

}  // namespace
