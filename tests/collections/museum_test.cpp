/*
 * Checks the museum, which borrows an ancient coin for an exhibition and pays with a higher weight
 * of the rating. The tests follow its cycle: a wait, the gift of a coin, the exhibition, and a
 * reward that starts the next wait. Most begin from a save placed shortly before the moment of
 * interest, then quit or kill the game to see what outlives the session. The state is partly in
 * static members and partly in the stored records, and both are read.
 */
#include "support/game_test.hpp"

#include "collections/ancient/ancient_panels.hpp"
#include "collections/museum/museum.hpp"
#include "collections/rare/rare_coins.hpp"
#include "collections/rating/rating.hpp"
#include "economy/statistics.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"

namespace {

// Handlers that several tests press or look for. The reward panel counts as gone when no control
// with the first of them is on the screen.
constexpr std::string_view take = "MusiumExpo.GetMuseumBonus";
constexpr std::string_view shorten_wait = "MusiumExpo.SpeedTimeBeforeExpoReward";
constexpr std::string_view shorten_exhibition = "MusiumExpo.SpeedTimeInExpoReward";
constexpr std::string_view to_coins = "Raiting.PuchaseAncientCoin";

class Museum : public GameTest {
protected:
    /// Owns coin 4 at grade F and coin 1 at grade MS.
    void play_with_coins(Store store = {}) {
        store.emplace_back("sv", R"({"openCoinListSv": [4, 1]})");
        // Grade 0 is F and grade 4 is MS. The MS coin brings 6.40 to the weight, the F coin 0.8.
        store.emplace_back("sa", R"({"lvlAncientCoinArraySave": [0, 4]})");
        play(store);
    }
    /// Plays up to the reward of an exhibition.
    void finish_exhibition(int coin) {
        // An exhibition of 300 seconds that has run for 299 is past its end after two more seconds
        // of play.
        play_with_coins({{"sr", R"({"raitingAllSR": 100, "timerNowSR": 299, "numberCoinToExpoSR": )" +
                                    std::to_string(coin) + "}"}});
        wait(2.1);
    }
    void open_grid() {
        press("ButtonUpgrade.AllCountriesBttn");
        press("ButtonUpgrade.OpenUpgradeAncientCoin");
    }
    // A cell is a position in the grid and not the number of a coin: cell 0 holds coin 4 and cell
    // 1 holds coin 1.
    void open_terms(int cell) {
        open_grid();
        press("SlotAncient.pressBttnAcnient", cell);
        press("AncientPanel.OpenGiftToMuseiumPAn");
    }
    void give(int cell) {
        open_terms(cell);
        press("MusiumExpo.GiftAncientCoin");
    }
};

TEST_F(Museum, TheFirstCoinOpensItAndTheWaitRunsOnlyWhileTheGameDoes) {
    play({{"sv", R"({"quanityConnecoinSV": 8000})"}});
    press("ButtonUpgrade.RaitingPanelOpen");
    EXPECT_FALSE(enabled(to_coins));
    open_grid();
    press("ButtonUpgrade.OpenAncientShop");
    // The second purchase must not start the wait again: ten seconds after it the countdown is
    // just ten lower.
    for (const char* countdown : {"4:49", "4:39"}) {
        press("AncientShop.ChooseAncientCoin");
        press("ConfirmPurchase.BuyCoinForConnect");
        press("AncenInfoPanel.CloseAncienIfnoPanel");
        wait(10);
        EXPECT_TRUE(shows(countdown));
    }
    // The countdown goes on from 4:39 to 4:38 in spite of the 30 given to reopen, so time away
    // does not count. The 278 seconds that are left are not over after 278.5 but are a second
    // later, which bounds the end from both sides.
    reopen(30);
    EXPECT_TRUE(shows("4:38"));
    wait(278.5);
    EXPECT_FALSE(MusiumExpo::canExpo);
    wait(1);
    EXPECT_EQ(stored("CnEx"), "1");
    reopen();
    EXPECT_TRUE(shows_picture("museum/ready"));
}

TEST_F(Museum, AnExhibitionSurvivesAQuitAndRaisesTheWeightOnce) {
    play_with_coins({{"CnEx", 1}, {"sr", R"({"raitingAllSR": 100})"}});
    open_terms(1);
    EXPECT_TRUE(shows("5 min"));
    EXPECT_TRUE(shows("(1.00) + 6.40 %"));
    press("MusiumExpo.GiftAncientCoin");
    EXPECT_TRUE(controls("AncientPanel.CloseGiftToMuseiumPAn").empty());
    EXPECT_EQ(stored("CnEx"), "0");
    // About a third of the exhibition runs before the quit and the rest after it. The reward must
    // be missing after 200.5 more seconds and present one second later, so the time played earlier
    // has been kept.
    wait(100.5);
    reopen();
    open_grid();
    // The picture belongs to the session that reopen has just begun, so the reference is taken
    // here and not used after the next reopen.
    const engine::Image& exhibited = *engine::find<StorageAncientCoin>()->coinSlots[1]->picture;
    EXPECT_EQ(exhibited.color.a, 0.5F);
    wait(200.5);
    EXPECT_TRUE(controls(take).empty());
    wait(1);
    EXPECT_TRUE(shows("6.40%"));
    // The next wait is already running while the reward is still on offer.
    EXPECT_TRUE(shows("4:59"));
    EXPECT_TRUE(try_press("SlotAncient.pressBttnAcnient"));
    press(take);
    // The handler is called directly because its button has gone with the panel. A second payment
    // would raise the weight beyond 7.4, which is the 1 at the start plus 6.4.
    engine::find<MusiumExpo>()->GetMuseumBonus();
    EXPECT_EQ(exhibited.color.a, 1);
    EXPECT_DOUBLE_EQ(Raiting::raitingIncrease, 8.4);
    reopen();
    EXPECT_DOUBLE_EQ(Raiting::oneRaitingCost, 7.4);
    EXPECT_EQ(stored("sr", "numberCoinToExpoSR"), "-1");
    EXPECT_EQ(stored("sr", "timeOfExpozitionCoinSR"), "60");
    EXPECT_EQ(Stats::giftAncientStats, 1);
    EXPECT_EQ(Stats::ms_AncientStats, 1);
}

TEST_F(Museum, ARewardLeftUnansweredIsOfferedAgainAndPaidOnce) {
    // With 0 the game is reopened during the next wait, when no coin can be given. After 301
    // seconds that wait is over, and the old reward must still come first.
    for (const double unanswered : {0, 301}) {  // In the next wait, and after it.
        SCOPED_TRACE(unanswered);
        finish_exhibition(1);
        wait(unanswered);
        reopen();
        EXPECT_EQ(MusiumExpo::canExpo, unanswered > 0);
        EXPECT_TRUE(shows("6.40%"));
        press(take);
        reopen();
        EXPECT_TRUE(controls(take).empty());
        EXPECT_DOUBLE_EQ(Raiting::oneRaitingCost, 7.4);
        EXPECT_EQ(Stats::giftAncientStats, 1);
    }
}

TEST_F(Museum, AnExhibitionThatHasJustBegunOrBeenSpedUpGoesOn) {
    play_with_coins({{"CnEx", 1}, {"sr", R"({"timeBeforeExpoNowSR": 30})"}});
    give(1);
    // Killing the game straight after the gift shows that the exhibition is stored when it begins,
    // not only at a quit.
    kill();
    reopen();
    EXPECT_TRUE(MusiumExpo::coinInExpo);
    wait(5);
    press("ButtonUpgrade.RaitingPanelOpen");
    // A shortened exhibition has between 15 and 16.5 seconds left. The reopen in between must keep
    // the shortened time.
    press(shorten_exhibition);
    reopen();
    wait(15);
    EXPECT_TRUE(controls(take).empty());
    wait(1.5);
    press(take);
    EXPECT_DOUBLE_EQ(Raiting::oneRaitingCost, 7.4);
}

TEST_F(Museum, ItSaysForTwoSecondsWhyItTakesNoCoin) {
    play_with_coins();
    // Without a record that the museum is ready, owning coins starts the first wait, and the
    // refusal shows what is left of it.
    give(0);
    EXPECT_TRUE(shows("0:04:59"));
    wait(2.1);
    EXPECT_FALSE(shows("0:04:59"));

    // Here the refusal has another reason: coin 1 is on show, and it must remain the recorded one.
    play_with_coins({{"sr", R"({"timerNowSR": 5, "numberCoinToExpoSR": 1})"}});
    give(0);
    EXPECT_TRUE(shows("Only 1 coin can participate in the exhibition"));
    EXPECT_EQ(Raiting::numberCoinToExpo, 1);
}

TEST_F(Museum, OnlyTheFirstWaitAndTheFirstExhibitionCanBeSpedUp) {
    play_with_coins();
    wait(100.5);
    press("ButtonUpgrade.RaitingPanelOpen");
    press(shorten_wait);
    // After the speed-up the wait lasts between 15 and 16 seconds, however much of it was left,
    // and its button stays off meanwhile.
    wait(15);
    EXPECT_FALSE(enabled(shorten_wait));
    wait(1);
    EXPECT_TRUE(enabled(to_coins));

    give(0);
    press("ButtonUpgrade.RaitingPanelOpen");
    press(shorten_exhibition);
    wait(15);
    EXPECT_FALSE(enabled(shorten_exhibition));
    wait(1);
    press(take);
    EXPECT_DOUBLE_EQ(Raiting::oneRaitingCost, 1.8);
    // From the second round on nothing can be sped up, but the wait ends within 60 seconds instead
    // of 300.
    EXPECT_FALSE(enabled(shorten_wait));
    wait(60);
    EXPECT_TRUE(enabled(to_coins));
}

TEST_F(Museum, TheDoubledRewardIsPaidOnceWithTheDimesFactorAndOutlivesAKill) {
    finish_exhibition(4);
    EXPECT_TRUE(controls("MusiumExpo.DoubleMuseiumBonusReward").empty());
    // The factor is set by hand, as no dime is owned here. This coin's 0.8 times 1.5 is 1.2, so
    // the weight becomes 2.2; paying for the second call as well would give 3.4.
    AllRareCoin::barberBonusToWeidthRairing = 1.5F;
    engine::find<MusiumExpo>()->DoubleMuseiumBonusReward();
    engine::find<MusiumExpo>()->DoubleMuseiumBonusReward();
    EXPECT_DOUBLE_EQ(Raiting::oneRaitingCost, 2.2);
    EXPECT_EQ(Stats::f_AncientStats, 1);
    EXPECT_TRUE(engine::find<MusiumExpo>()->doubleExpoBonusRewardPanel->shown());
    wait(1.9);
    EXPECT_FALSE(engine::find<MusiumExpo>()->doubleExpoBonusRewardPanel->shown());
    // A kill leaves no chance to save on the way out, so the payment must already be stored.
    kill();
    reopen();
    EXPECT_DOUBLE_EQ(Raiting::oneRaitingCost, 2.2);
    EXPECT_EQ(Stats::f_AncientStats, 1);
    EXPECT_TRUE(controls(take).empty());
}

TEST_F(Museum, WithNoCoinRecordedNothingIsPaid) {
    // The reward panel still appears and can be answered, but without a coin neither the weight
    // nor the statistics may change.
    finish_exhibition(-1);
    press(take);
    EXPECT_EQ(Raiting::oneRaitingCost, 1);
    EXPECT_EQ(Stats::giftAncientStats, 0);
}

TEST_F(Museum, ItsScreensAreTidyInEveryLanguage) {
    for (int language = 0; language < 9; ++language) {
        SCOPED_TRACE(language);
        // The long weight tests the width of the texts. The timer leaves about two seconds for the
        // first two screens, and the reward then appears during the wait of three.
        play_with_coins({{"Lang", language}, {"sr", R"({"oneRaitingCostSR": 123456.789, "timerNowSR": 298})"}});
        press("ButtonUpgrade.RaitingPanelOpen");
        expect_tidy_screen();
        give(1);
        expect_tidy_screen();
        wait(3);
        expect_tidy_screen();
        press(take);
        press("MusiumExpo.GiftAncientCoin");
        press("AncientPanel.OpenLearningPercentForRaitingPan");
        expect_tidy_screen();
    }
}

}  // namespace
