/*
 * Plays the gift of the common coin collection through its panels and checks the outcome in
 * storage and in the static fields of Raiting, MoneyCounter and CreateCoin. A press on a gift
 * button does not pay at once: the gift is on show first and is applied a moment later, so the
 * tests wait, interrupt or save in between. The remaining tests follow earned money into pending
 * points, the forms of the numbers, the repair of the stored record and the layout in nine
 * languages.
 */
#include "support/game_test.hpp"

#include "collections/rating/rating.hpp"
#include "collections/rating/rating_panel.hpp"
#include "economy/board/board.hpp"
#include "economy/wallet.hpp"
#include "engine/object.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using testing::ElementsAre;

namespace {

class Rating : public GameTest {
protected:
    /// 130 levels, ten of them VF and two MS, and 25 pending points at a price that the board cannot pay.
    void open_gift(const Launch& how = {}) {
        // Levels count from 0, so a highest coin of 129 makes 130 levels. Grade 1 is VF and 4 is
        // MS, which leaves 118 levels at F. The keys and the three upgrade levels start above zero
        // so that a test can tell what a gift resets from what it leaves alone.
        play({{"sv", R"({"allCoinSV": [129, 3, 3], "allKeyesSV": 77, "levelCoinAgeSV": 3, "levelCreationTimeSV": 4,
                         "levelMoneyBoomKeyesSV": 1, "commonCoinUpLvl": [0,1,1,1,1,1,1,1,1,1,1,4,4]})"},
              {"sr", R"({"allBonusWithoutPercentSR": 25, "tagSR": 30, "firstPriceSR": 1e200})"}},
             how);
        press("ButtonUpgrade.RaitingPanelOpen");
        press("RaitingPanel.OpenCommonGiftPanel");
    }
    // Holds only for the collection seeded in open_gift and has to change with it. At a weight of
    // 1.00% it makes the multiplier 1 + 179.35 × 0.01 = 2.7935.
    static constexpr double gift_rating = 179.35;
};

TEST_F(Rating, AGiftTradesTheCollectionForRatingThatRaisesIncome) {
    open_gift();
    for (const char* text : {"179", "+2.5%", "+3%", "+0%", "×4", " = 1.00%"})
        EXPECT_TRUE(shows(text));
    // The second press, and the press on the doubling button after it, must add nothing: the
    // rating has to come out as one plain gift, 179.35.
    press_times(2, "RaitingPanel.ConfirmGiftCoin");
    press("RaitingPanel.Showreward");
    wait(2);
    EXPECT_TRUE(controls("RaitingPanel.ConfirmGiftCoin").empty());
    EXPECT_THAT(board(), ElementsAre(0));
    EXPECT_EQ(MoneyCounter::MaxLvl_CommonCoin, 1);
    // Taken before the restart and compared after it, so a multiplier lost or applied twice on
    // loading would show.
    const double income = engine::find<CreateCoin>()->income_per_second();

    reopen();
    EXPECT_NEAR(stored_number("sr", "raitingAllSR"), gift_rating, 1e-4);
    EXPECT_NEAR(stored_number("sSt", "ratingAllStatsSv"), gift_rating, 1e-4);
    EXPECT_NEAR(Raiting::raitingIncrease, 2.7935, 1e-6);
    // 0.0001 is what a coin of level 0 and grade F pays each second before the multiplier.
    EXPECT_GT(income, 0.0001 * 2.7935);
    EXPECT_DOUBLE_EQ(engine::find<CreateCoin>()->income_per_second(), income);
    // The seeded coins pay far more than 1 as soon as the game starts, so a balance below 1 shows
    // that the gift took the money too.
    EXPECT_LT(stored_number("sv", "allmoneySV"), 1);
    // One entry for each of the 438 levels, 0 to 437, all back at grade F.
    EXPECT_THAT(stored("sv", "commonCoinUpLvl"), testing::MatchesRegex(R"(\[0(,0){437}\])"));
    // Pending points, price and next growth return to their starting values of 0, 1e9 and 10, and
    // two upgrade levels to 0, while levelMoneyBoomKeyesSV and the keys survive. The counts by
    // grade must add up to the gift: 118 + 10 + 2 = 130.
    const std::tuple<const char*, const char*, double> expected[]{
        {"sr", "allBonusWithoutPercentSR", 0},
        {"sr", "tagSR", 10},
        {"sr", "firstPriceSR", 1e9},
        {"sv", "levelCoinAgeSV", 0},
        {"sv", "levelCreationTimeSV", 0},
        {"sv", "levelMoneyBoomKeyesSV", 1},
        {"sv", "allKeyesSV", 77},
        {"sSt", "giftCommonStatsSv", 130},
        {"sSt", "f_CommonStatsSv", 118},
        {"sSt", "vf_CommonStatsSv", 10},
        {"sSt", "ms_CommonStatsSv", 2},
    };
    for (const auto& [key, field, value] : expected)
        EXPECT_EQ(stored_number(key, field), value) << field;
}

TEST_F(Rating, ADoubledGiftIsShownFirstAndNoCoinMadeMeanwhileSurvivesIt) {
    open_gift();
    press("RaitingPanel.Showreward");
    // Late enough for the doubled amount, 358.7 shown as 359, yet before it is paid.
    wait(1.1);
    EXPECT_TRUE(shows("359"));
    for (const char* handler : {"ConfirmGiftCoin", "CloseCommonGiftPanel", "Showreward"})
        EXPECT_FALSE(enabled(std::string("RaitingPanel.") + handler));
    CreateCoin& coins = *engine::find<CreateCoin>();
    // This coin joins the old board while the gift is still pending, so it has to go with that
    // board. If it stayed, all_Coins or filledSlots would count two.
    coins.CreateOneCoin();
    EXPECT_EQ(Raiting::raitingAll, 0);
    wait(0.3);
    EXPECT_NEAR(Raiting::raitingAll, 2 * gift_rating, 1e-4);
    EXPECT_THAT(board(), ElementsAre(0));
    EXPECT_EQ(coins.all_Coins.size(), 1);
    EXPECT_EQ(CreateCoin::filledSlots, 1);

    // The buttons disabled during the show must work again, and confirming once more right after a
    // gift must not raise the rating.
    press("RaitingPanel.OpenCommonGiftPanel");
    EXPECT_TRUE(enabled("RaitingPanel.Showreward"));
    press("RaitingPanel.ConfirmGiftCoin");
    wait(1);
    EXPECT_NEAR(Raiting::raitingAll, 2 * gift_rating, 1e-4);
}

TEST_F(Rating, AnInterruptedGiftIsAppliedWholeAndOnce) {
    // Three ways to cut the show short: a restart, a kill while the game is away, and hiding the
    // panel that shows the gift.
    const std::function<void()> interruptions[]{
        [&] { reopen(); },
        [&] {
            away(5);
            kill();
            reopen();
        },
        [&] { engine::find<RaitingPanel>()->object().hide(); },
    };
    for (const auto& interrupt : interruptions)
        for (const auto& [handler, factor] : {std::pair{"ConfirmGiftCoin", 1}, {"Showreward", 2}}) {
            open_gift();
            press(std::string("RaitingPanel.") + handler);
            interrupt();
            // Leaves time for a timer that outlived the interruption to pay the gift a second
            // time, which the exact rating below would reveal.
            wait(2);
            EXPECT_NEAR(Raiting::raitingAll, factor * gift_rating, 1e-4);
            EXPECT_EQ(Raiting::allBonusWithoutPercent, 0);
            EXPECT_THAT(board(), ElementsAre(0));
        }
}

// A language is stored at once, and the whole game with it as the frame ends. That save leaves the gift on show to be
// given in its time: given there, it would empty the board after the frame had settled, and the count of filled slots
// would miss the new coin.
TEST_F(Rating, AChoiceStoredWhileTheGiftIsOnShowLeavesTheGiftToItsTime) {
    open_gift();
    press("RaitingPanel.ConfirmGiftCoin");
    press("RaitingPanel.CloseCommonGiftPanel");
    press("ButtonUpgrade.CloseRaitingPanel");
    press("ButtonUpgrade.MenuPanelPressed");
    press("Language.spn_SpainPressed");
    // Asserted because the checks that follow only mean something if a save really happened while
    // the gift was pending.
    ASSERT_EQ(stored("Lang"), "2");
    EXPECT_EQ(Raiting::raitingAll, 0);
    EXPECT_THAT(board(), ElementsAre(129, 3, 3));
    EXPECT_EQ(CreateCoin::filledSlots, 3);

    wait(0.2);
    EXPECT_NEAR(Raiting::raitingAll, gift_rating, 1e-4);
    EXPECT_THAT(board(), ElementsAre(0));
    EXPECT_EQ(CreateCoin::filledSlots, 1);
}

TEST_F(Rating, MoneyAboveThePriceBuysPendingPointsWhosePriceGrowsEveryTenth) {
    // A point is bought only while the money exceeds the price, so exactly 1e9 buys none. Ten
    // points at 1e9 use up 10e9 and raise the price by the factor 1.5; ten more at 1.5e9 use 15e9,
    // which is why 25e9 + 1 gives 20 points and a price of 2.25e9.
    const struct {
        double earned, points, price, next_growth;
    } cases[]{{1e9, 0, 1e9, 10}, {1e9 + 1, 1, 1e9, 10}, {10e9 + 1, 10, 1.5e9, 20}, {25e9 + 1, 20, 2.25e9, 30}};
    for (const auto& [earned, points, price, next_growth] : cases) {
        play({{"sv", "{}"},
              {"sr", R"({"coeficentRaitings": 1.5, "allMoneytToGameSR": )" + std::to_string(earned) + "}"}});
        EXPECT_EQ(Raiting::allBonusWithoutPercent, points);
        EXPECT_EQ(Raiting::fisrtPrice, price);
        EXPECT_EQ(Raiting::tags, next_growth);
    }
}

TEST_F(Rating, PointsAreBoughtEveryFiveSecondsAndEverySecondWhileThePanelIsOpen) {
    play({{"sv", "{}"}});
    // Each call earns 1.1 times the first price. Two calls leave 2.2e9 for the purchase at five
    // seconds, hence 2 points and 0.2e9 over; with the panel open the next call makes 1.3e9 and
    // buys one more.
    const auto points_after = [&](double seconds) {
        MoneyCounter::earn(1.1e9);
        wait(seconds);
        return Raiting::allBonusWithoutPercent;
    };
    EXPECT_EQ(points_after(4.5), 0);
    EXPECT_EQ(points_after(1), 2);
    press("ButtonUpgrade.RaitingPanelOpen");
    EXPECT_EQ(points_after(1.1), 3);
    press("ButtonUpgrade.CloseRaitingPanel");
    // Closing the panel starts a fresh wait of five seconds, so 1.4e9 lies unspent here. The last
    // call brings it to 2.5e9, enough for two points.
    EXPECT_EQ(points_after(4.5), 3);
    EXPECT_EQ(points_after(1), 5);
}

TEST(RatingMultiplier, DoublesAtEachStepOfTheCollectionSize) {
    int multiplier = 1;
    // Checks both sides of each threshold. EXPECT_EQ evaluates its arguments once, so the
    // multiplier doubles once per pass. A collection of 130 lies between 125 and 150 and gets ×4.
    for (const int size : {100, 125, 150, 175, 200, 225, 250, 300}) {
        EXPECT_EQ(RaitingPanel::CollectSizeRaitingBonus(size - 1), multiplier);
        EXPECT_EQ(RaitingPanel::CollectSizeRaitingBonus(size), multiplier *= 2);
    }
    // The full collection: eight doublings give 256, with no further step after 300.
    EXPECT_EQ(RaitingPanel::CollectSizeRaitingBonus(438), 256);
}

TEST_F(Rating, TheCounterAndTheWeightHaveTheirOwnForms) {
    // Each row sits at the edge of a form: 9.9996e32 is still below 1e33 but rounds up to it, and
    // must already look the same.
    const std::tuple<int, std::string, std::string> counters[]{
        {1, "999", "999"},       {1, "1000", "1.000 K"},       {2, "1e6", "1.000 M"},
        {2, "1e33", "1.00e+33"}, {2, "9.9996e32", "1.00e+33"}, {3, "9999", "9999"},
        {3, "10000", "1.00e+4"},
    };
    for (const auto& [notation, points, text] : counters) {
        play({{"FStr", notation}, {"sv", "{}"}, {"sr", R"({"raitingAllSR": )" + points + "}"}});
        EXPECT_TRUE(shows(text));
    }
    // A weight of exactly a million keeps two decimals; anything above it turns to an exponent.
    for (const auto& [weight, text] : {std::pair{"1000000", " = 1000000.00%"}, {"1000001", " = 1.000e+6%"}}) {
        play({{"sv", "{}"}, {"sr", std::string(R"({"oneRaitingCostSR": )") + weight + "}"}});
        press("ButtonUpgrade.RaitingPanelOpen");
        EXPECT_TRUE(shows(text));
    }
}

TEST_F(Rating, TheRecordKeepsItsOrderAndImpossibleFieldsAreRepaired) {
    play({{"sv", R"({"allmoneySV": 50})"},
          {"sr", R"({"raitingAllSR": 7, "oneRaitingCostSR": "x", "firstPriceSR": -1, "allBonusWithoutPercentSR": -3,
                     "coeficentRaitings": 1, "tagSR": 0, "timeOfExpozitionCoinSR": 0, "timerNowSR": -5,
                     "numberCoinToExpoSR": 22, "timeBeforeExpoSR": 60, "timeBeforeExpoNowSR": 99})"}});
    quit();
    // The record is a JSON text held inside a JSON string, hence the two parses. ordered_json also
    // compares the order of the fields. The missing allMoneytToGameSR is filled from the 50 coins
    // of money, and timeBeforeExpoNowSR is cut from 99 to the 60 of timeBeforeExpoSR.
    EXPECT_EQ(nlohmann::ordered_json::parse(nlohmann::json::parse(stored("sr")).get<std::string>()),
              nlohmann::ordered_json::parse(R"({"raitingAllSR": 7, "oneRaitingCostSR": 1, "allMoneytToGameSR": 50,
                  "firstPriceSR": 1e9, "allBonusWithoutPercentSR": 0, "tagSR": 10, "coeficentRaitings": 2,
                  "timeOfExpozitionCoinSR": 300, "timerNowSR": 0, "numberCoinToExpoSR": -1, "timeBeforeExpoSR": 60,
                  "timeBeforeExpoNowSR": 60})"));

    // With these values, buying point by point would practically never end: the price is tiny,
    // hardly grows, or grows only after 1e300 points. In the last one, adding 1 to 1e300 does not
    // even change a double. Loading must still finish with no more money than the price.
    for (const std::string endless : {R"("firstPriceSR": 5e-324)", R"("coeficentRaitings": 1.0000001)",
                                      R"("tagSR": 1e300)", R"("allBonusWithoutPercentSR": 1e300, "tagSR": 1e301)"}) {
        play({{"sv", "{}"}, {"sr", R"({"allMoneytToGameSR": 1.7e308, )" + endless + "}"}});
        EXPECT_LE(Raiting::allMoneytToGame, Raiting::fisrtPrice) << endless;
    }
}

TEST_F(Rating, ItsScreensAreTidyInEveryLanguage) {
    for (const char* language : {"ru", "en", "es", "de", "pt", "ja", "fr", "it", "pl"}) {
        // Launched anew for each language, so every pass sees the same gift.
        open_gift({.language = language});
        expect_tidy_screen();
        press("RaitingPanel.CloseCommonGiftPanel");
        press("RaitingPanel.OpenLearningPanel");
        expect_tidy_screen();
        press("RaitingPanel.CloseLearningPanel");
        press("ButtonUpgrade.CloseRaitingPanel");
    }
}

}  // namespace
