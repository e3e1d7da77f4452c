/*
 * Checks what is written to the store and read back, and how time away is paid. A test starts from
 * a stored record with a chosen clock, lets time pass by playing, being away or closing the game,
 * and compares balances and records. Time away does not go straight into the balances: it becomes
 * an offer, stored under its own key, that can grow, be doubled and be collected once. So the
 * tests end the game at different points and check that nothing is lost or paid twice.
 */
#include "support/game_test.hpp"

#include "economy/board/coin_data.hpp"
#include "economy/wallet.hpp"

#include <gmock/gmock.h>

using testing::StartsWith;

namespace {

class Saving : public GameTest {
protected:
    /// Comes back that many seconds after a save with an income of 10 a second.
    void return_after(int seconds, const std::string& further_fields = {}) {
        // The clock is set relative to the saved date, so a negative number of seconds means a
        // clock that was put back.
        const engine::DateTime saved{2026, 3, 1, 12, 0, 0};
        play({{"sv", R"({"allCoinBonusSV": 10, "dateSV": [2026, 3, 1, 12, 0, 0])" + further_fields + "}"}},
             {.now = engine::DateTime::from_seconds(saved.seconds() + seconds)});
    }
    bool offers_offline_income() { return !controls("MoneyProgress.GetOfflineBonus").empty(); }
    // The order is money, gold bars, knowledge, and the expected arrays below keep to it.
    static std::array<double, 3> balances() {
        return {MoneyCounter::allMoney, MoneyCounter::allKeyes, MoneyCounter::knowledge};
    }
};

TEST_F(Saving, TheRecordsHaveTheirFieldsInOrderAndReadBackUnchanged) {
    // Nearly all the numbers differ, so two swapped fields would show. The first value needs all
    // its 17 digits to be read back as the same double.
    const std::string record =
        R"({"allmoneySV":0.30000000000000004,"allKeyesSV":2.5,"knowledgeSV":1e+300,"levelCreationTimeSV":4,)"
        R"("levelTwoCoinSV":5,"levelCoinAgeSV":6,"levelCrazyProfitSV":7,"vf_levelSv":8,"xf_levelSv":9,"connectLvl_Gold":10,)"
        R"("levelCreateKeyesSV":1,"levelMoreKeyesSV":0,"levelMoneyBoomKeyesSV":13,"levelBigDiscountSV":14,"levelOpenSlotSV":2,)"
        R"("moreKnowLevelSv":16,"know_Offline_levelSv":17,"gold_Offline_levelSv":18,"quanityConnecoinSV":19,"tapQuanitySV":20,)"
        R"("allCoinBonusSV":0.0,"allCoinSV":[-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2],)"
        R"("dateSV":[2026,3,1,12,0,0],"bonusToOfflineSV":0.0,"conectQuanitySV":25,"adsCoefBonusSV":2.0,"adsTimeBonusSV":27.0,)"
        R"("goldTimerRewardNowSv":28.0,"goldReawrdCoefSv":2.0,"timeForCreateKeyesNowSV":30.0,"openCoinListSv":[3,1],)"
        R"("knowledgeCommonCoinsArraySv":[],"commonCoinUpLvl":[GRADES],"tapLvl_KnowledgeSv":34,"connectLvl_KnowledgeSv":35,)"
        R"("au_levelSv":36,"moreGoldLevelSv":37,"quanityGoldAtCreationLevelSv":38,"timerKnowledge":39,"timerSpeed":40,"MaxCoinLvl":41})";
    // The grade list needs one entry for each coin level, so it is generated and put in place of
    // the six letters of GRADES. The entries run through 0 to 4.
    std::string grades = "4";
    for (int level = 1; level < CoinData::level_count; ++level)
        grades += "," + std::to_string(level % 5);
    const std::string text = std::string(record).replace(record.find("GRADES"), 6, grades);
    // The clock equals the saved date, so no time away is paid and the date written on quitting is
    // unchanged.
    play({{"sv", text}}, {.now = engine::DateTime{2026, 3, 1, 12, 0, 0}});
    quit();
    std::string written = stored("sv");
    // The record is stored as a string inside JSON, so its quotes are escaped and it has quotes
    // around it. Dropping the backslashes is enough here because the record has none of its own.
    std::erase(written, '\\');
    EXPECT_EQ(written, '"' + text + '"');
    EXPECT_EQ(
        stored_fields("sSt"),
        "maxTapMinuteStatsSv maxTapHoursStatsSv goldAllStatsSv knowledgeAllStatsSv combineAllStatsSv tapsAllStatsSv "
        "giftCommonStatsSv giftAncientStatsSv createCoinAllStatsSv ratingAllStatsSv f_CommonStatsSv vf_CommonStatsSv "
        "xf_CommonStatsSv au_CommonStatsSv ms_CommonStatsSv f_AncientStatsSv vf_AncientStatsSv xf_AncientStatsSv "
        "au_AncientStatsSv ms_AncientStatsSv timeInGameSv allFindCoinSv");
    EXPECT_EQ(stored_number("sSt", "goldAllStatsSv"), 2.5) << "without a record the statistics start from the balances";
}

TEST_F(Saving, ImpossibleFieldsTakeTheNearestValidValueAndOlderGradesLoad) {
    // The two coefficients are of different kinds: 2 is a valid value but has no time left, and 0
    // is not valid; both become 1. The last list is the older form of the grades, read in pairs: 1
    // with 10 gives coin 1 grade 4, and 3 with 6 gives coin 3 grade 3.
    play({{"sv", R"({"allmoneySV": -5, "allKeyesSV": 70, "knowledgeSV": "much", "levelCoinAgeSV": -1, "vf_levelSv": 99,
        "levelCreateKeyesSV": 20, "allCoinSV": [-2, 9000], "dateSV": [2026], "adsCoefBonusSV": 2, "adsTimeBonusSV": 0,
        "goldReawrdCoefSv": 0, "knowledgeCommonCoinsArraySv": [1, 10, 3, 6]})"}});
    // The -2 is a free slot and gives no coin, while 9000 becomes 437, the highest level.
    EXPECT_EQ(board(), std::vector{437});
    quit();
    for (const auto& [field, value] : {std::pair{"allKeyesSV", 70},
                                       {"knowledgeSV", 0},
                                       {"levelCoinAgeSV", 0},
                                       {"vf_levelSv", 25},
                                       {"levelCreateKeyesSV", 20},
                                       {"adsCoefBonusSV", 1},
                                       {"goldReawrdCoefSv", 1}})
        EXPECT_EQ(stored_number("sv", field), value) << field;
    EXPECT_THAT(stored("sv", "commonCoinUpLvl"), StartsWith("[0,4,0,3,0,"));
}

TEST_F(Saving, AnUnreadableRecordIsKeptAsideAndANewGameBegins) {
    // The closing brace is missing, so the record cannot be read at all. The text is moved to
    // another key instead of being overwritten by the new game's save.
    play({{"sv", R"({"allKeyesSV": 7)"}});
    EXPECT_EQ(board(), std::vector{0});
    EXPECT_THAT(stored("sv.damaged"), testing::HasSubstr("allKeyesSV"));
}

TEST_F(Saving, TheGameSavesItselfAtItsVariantsIntervalWithStatisticsAndRating) {
    for (const auto& [variant, seconds] : {std::pair{scenes::Variant::Mobile, 180}, {scenes::Variant::Web, 5}}) {
        play({}, {.variant = variant});
        wait(seconds - 0.5);
        EXPECT_EQ(stored("sv"), "null");
        wait(1);
        // The game is killed and not quit, so the records can come only from the save at the
        // interval.
        kill();
        for (const std::string_view key : {"sv", "sSt", "sr"})
            EXPECT_NE(stored(key), "null") << key;
    }
}

TEST_F(Saving, ABatchGoesOnWhereItWasLeftAndNeverTakesLessThanASecond) {
    // 59 stored seconds and 0.9 more stay below 60; the next 0.2 finish the batch, which pays gold
    // bars and knowledge together.
    play({{"sv", R"({"timeForCreateKeyesNowSV": 59})"}});
    wait(0.9);
    EXPECT_EQ(MoneyCounter::allKeyes, 0);
    wait(0.2);
    EXPECT_EQ(balances(), (std::array<double, 3>{0, 508, 375}));
    // At this level a batch has reached its shortest time of one second, so 3.5 seconds hold three
    // whole batches.
    play({{"sv", R"({"levelCreateKeyesSV": 30})"}});
    wait(3.5);
    EXPECT_EQ(MoneyCounter::allKeyes, 3 * 508);
}

TEST_F(Saving, TimeAwayPaysByItsFormulas) {
    // Money is seconds × 10. An hour holds 60 batches: 1% of 60 × 508 is 304.8 gold bars and 2% of
    // 60 × 375 is 450 knowledge. Short times get the least amounts, 150 and 100. The third row has
    // running bonuses, which must not change the pay.
    const std::tuple<int, std::string, std::array<double, 3>> cases[]{
        {90, "", {900, 150, 100}},
        {3600, R"(, "gold_Offline_levelSv": 4, "know_Offline_levelSv": 9)", {36'000, 304.8, 450}},
        {3600,
         R"(, "gold_Offline_levelSv": 4, "know_Offline_levelSv": 9, "goldReawrdCoefSv": 2, "goldTimerRewardNowSv": 99,
                "timerKnowledge": 99)",
         {36'000, 304.8, 450}},
    };
    for (const auto& [seconds, fields, paid] : cases) {
        return_after(seconds, fields);
        EXPECT_FALSE(offers_offline_income());
        wait(1.1);
        press("MoneyProgress.GetOfflineBonus");
        EXPECT_THAT(balances(), testing::Pointwise(testing::DoubleNear(1e-9), paid)) << seconds;
    }
    // Pay starts at 90 seconds, so 89 bring no offer, and neither does a clock that was put back
    // by a day.
    for (const int seconds : {89, -86'400}) {
        return_after(seconds);
        wait(2);
        EXPECT_FALSE(offers_offline_income()) << seconds;
    }
}

TEST_F(Saving, TheOfferDoublesOnceAtEachOpeningAndClosingTakesOnlyTheMoney) {
    return_after(93'600, R"(, "allCoinSV": [0])");
    wait(1.1);
    EXPECT_TRUE(shows("93600 sec \n1.02:00:00"));
    press("MoneyProgress.ShowReward");
    EXPECT_FALSE(enabled("MoneyProgress.ShowReward"));
    press("MoneyProgress.CloseThisPanel");
    // 93,600 × 10 × 2 is 1,872,000. Closing gives up the gold bars and knowledge, and the
    // tolerance covers what the one coin earns meanwhile.
    EXPECT_THAT(balances(), testing::Pointwise(testing::DoubleNear(0.01), std::array<double, 3>{1'872'000, 0, 0}));
    away(100);
    EXPECT_TRUE(shows("100 sec \n00:01:40"));
    EXPECT_TRUE(enabled("MoneyProgress.ShowReward"));
}

TEST_F(Saving, OfflineIncomeThatIsNotCollectedIsNotLostAndNotPaidTwice) {
    return_after(3600, R"(, "allCoinSV": [10])");
    away(5);
    EXPECT_TRUE(shows("3600 sec \n01:00:00"));
    // The five seconds away were too short to pay, and the 95 closed are added to the same offer.
    reopen(95);
    wait(1.1);
    EXPECT_TRUE(shows("3695 sec \n01:01:35"));
    EXPECT_TRUE(shows("300")) << "each of the two times away has its least amount of gold bars";
    // Collecting must also remove the stored offer, or the reopened game would show it again.
    press("MoneyProgress.GetOfflineBonus");
    reopen();
    wait(2);
    EXPECT_FALSE(offers_offline_income());
}

TEST_F(Saving, AnOfferOfTwoTimesAwayPaysTheSameWhenTheBonusDoublesEachOrBothAtOnce) {
    // Each of the two times away earns less gold bars and knowledge than the least amounts.
    const std::pair<std::string_view, bool> cases[]{{"doubled after each time away", true},
                                                    {"doubled once after both", false}};
    for (const auto& [doubled, between] : cases) {
        return_after(3600, R"(, "allCoinSV": [0])");
        wait(1.1);
        if (between)
            press("MoneyProgress.ShowReward");
        // The second time away is paid by the coin on the board, at 0.0001 a second, and no longer
        // by the stored income of 10.
        away(100);
        press("MoneyProgress.ShowReward");
        // The balances are taken just before collecting, so that what was earned by playing does
        // not count as paid. Both ways must bring 72,000.02 money, 600 gold bars and 400
        // knowledge.
        const std::array<double, 3> held = balances();
        press("MoneyProgress.GetOfflineBonus");
        const std::array<double, 3> paid{MoneyCounter::allMoney - held[0], MoneyCounter::allKeyes - held[1],
                                         MoneyCounter::knowledge - held[2]};
        EXPECT_THAT(paid, testing::Pointwise(
                              testing::DoubleNear(1e-6),
                              std::array<double, 3>{2 * (36'000 + 100 * 0.0001), 2 * (150 + 150), 2 * (100 + 100)}))
            << doubled;
    }
}

TEST_F(Saving, ADamagedOfferIsReadAsTheNearestOneThatTheGameCouldHaveStored) {
    // The rules show in the rows. Seconds lose their fraction and stay between zero and the
    // longest span that can be written. The plain part is raised to the least amounts, but counts
    // only if it has money: [-1, 7, 7] and [0, 500, 500] pay nothing. The doubled part is paid as
    // stored, with no least amounts, so the fourth row gives 100 + 1, 150 + 2 and 100 + 0.
    const std::tuple<std::string, std::string, std::array<double, 3>> cases[]{
        {R"({"seconds": 12.7, "plain": [100]})", "12 sec \n00:00:12", {100, 150, 100}},
        {R"({"seconds": 1e308, "plain": [100]})", "315537897599 sec \n3652058.23:59:59", {100, 150, 100}},
        {R"({"seconds": -5, "plain": [-1, 7, 7], "doubled": [5]})", "0 sec \n00:00:00", {5, 0, 0}},
        {R"({"seconds": 100, "plain": [100, 1, 2, 3], "doubled": [1, 2, "much"]})",
         "100 sec \n00:01:40",
         {101, 152, 100}},
        {R"({"seconds": 100, "plain": [0, 500, 500], "doubled": {}})", "", {0, 0, 0}},
        {"[100]", "", {0, 0, 0}},
    };
    for (const auto& [offer, time, paid] : cases) {
        // The clock is 30 seconds past the save, too short a time to pay, so the stored offer is
        // the only source of income.
        play({{"sv", R"({"allCoinBonusSV": 10, "dateSV": [2026, 3, 1, 12, 0, 0]})"}, {"OfflineOffer", offer}},
             {.now = engine::DateTime{2026, 3, 1, 12, 0, 30}});
        wait(1.1);
        // Stops the test on a mismatch, because the steps below depend on whether the panel is
        // there.
        ASSERT_EQ(offers_offline_income(), !time.empty()) << offer;
        if (!time.empty()) {
            EXPECT_TRUE(shows(time)) << offer;
            expect_tidy_screen();
            press("MoneyProgress.GetOfflineBonus");
        }
        EXPECT_THAT(balances(), testing::Pointwise(testing::DoubleNear(1e-9), paid)) << offer;
    }
}

TEST_F(Saving, AnOfferLeftOpenWhilePlayingIsNotPaidAgainAfterAQuitOrACrash) {
    for (const bool crash : {false, true}) {
        return_after(36'000, R"(, "allCoinSV": [10, 10, 10])");
        wait(1.1);
        ASSERT_TRUE(shows("36000 sec \n10:00:00"));
        // With the waits around it this makes 3601.1 seconds, just past a save at 20 × 180 = 3600.
        // A crash therefore loses about a second of play, which the allowance of five seconds of
        // income covers.
        wait(3590);
        const double before = MoneyCounter::allMoney;
        wait(10);
        const double played = MoneyCounter::allMoney;
        const double income = (played - before) / 10;
        crash ? kill() : quit();
        reopen();
        wait(1.1);
        // The hour of play must neither lengthen the offer nor use it up.
        EXPECT_TRUE(shows("36000 sec \n10:00:00")) << crash;
        press("MoneyProgress.GetOfflineBonus");
        EXPECT_NEAR(MoneyCounter::allMoney, played + 360'000, 5 * income) << crash;
        // A minute is below the 90 seconds that pay, so an offer here could only be the collected
        // one coming back.
        reopen(60);
        wait(2);
        EXPECT_FALSE(offers_offline_income()) << crash;
    }
}

TEST_F(Saving, ADoubledOfferStaysDoubledAfterAQuitAndTimeAwayWithThePanelShownIsAdded) {
    return_after(3600, R"(, "allCoinSV": [0])");
    wait(1.1);
    press("MoneyProgress.ShowReward");
    reopen();
    wait(1.1);
    EXPECT_TRUE(shows("3600 sec \n01:00:00"));
    // The offer is already doubled, and the store has to remember this, or reopening the game
    // would allow a second doubling.
    EXPECT_FALSE(enabled("MoneyProgress.ShowReward"));
    away(100);
    EXPECT_TRUE(shows("3700 sec \n01:01:40"));
    // Only the hundred seconds are doubled by a second bonus.
    press("MoneyProgress.ShowReward");
    const double money = MoneyCounter::allMoney;
    press("MoneyProgress.GetOfflineBonus");
    // The first part stays at 72,000 and is not doubled again; the hundred seconds add 0.02. Each
    // part also brings its own 150 gold bars, doubled once.
    EXPECT_NEAR(MoneyCounter::allMoney - money, 2 * 36'000 + 2 * 100 * 0.0001, 1e-6);
    EXPECT_EQ(MoneyCounter::allKeyes, 2 * 150 + 2 * 150);
}

}  // namespace
