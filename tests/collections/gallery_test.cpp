/*
 * Plays the game through its button handlers and checks the gallery of common coins: what its
 * slots show, how its screens turn, and how coins gain grades one at a time, for free or in bulk.
 * A test starts from a written save, presses handlers by name, and then reads the screen, the live
 * grade list or the static balances. Grades and balances belong to the running game, so open or
 * play must come first. Some tests change a balance behind an open dialog, because the handlers
 * must test the price again at the moment of paying.
 */
#include "support/game_test.hpp"

#include "economy/board/coin_data.hpp"
#include "economy/wallet.hpp"
#include "engine/object.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Prefixes of the handlers of the two grade dialogs, so that one test can drive either: with
// "UpCommonCoin" added, the first pays for the next grade and the second for all the grades up to
// 4.
const std::string one_grade = "ConfirmUpComon.";
const std::string top_grade = "MaxLvlConfirmCoomonCoin.";

class Gallery : public GameTest {
protected:
    /// Opens the gallery of a collection of that size, whose first levels have these grades.
    void open(int size, const std::string& grades = {}, int gold = 0, int knowledge = 0, const Launch& how = {}) {
        // A single board coin of level size - 1 opens all levels up to its own: size 57 stores
        // level 56, and the gallery counts 57. Levels for which the list holds no grade start at
        // 0.
        play({{"FStr", 1},
              {"sv", R"({"allCoinSV": [)" + std::to_string(size - 1) + R"(], "commonCoinUpLvl": [)" + grades +
                         R"(], "allKeyesSV": )" + std::to_string(gold) + R"(, "knowledgeSV": )" +
                         std::to_string(knowledge) + "}"}},
             how);
        press("ButtonUpgrade.AllCountriesBttn");
    }

    /// The pictures on the slot of a level.
    std::vector<std::string> slot(std::size_t level) {
        const engine::Object* const place = controls("SlotAlCounrty.PressSlot").at(level).object;
        std::vector<std::string> pictures;
        // An element belongs to the slot if the slot's object is the element's own or one of its
        // ancestors. The slot occurs at most once on the way up, so no picture is listed twice,
        // and the order is that of the screen.
        for (const Element& element : screen())
            for (const engine::Object* above = element.object; above; above = above->parent())
                if (above == place && !element.picture.empty())
                    pictures.push_back(element.picture);
        return pictures;
    }

    // Copies the first grades from the running game. The count may go past the opened levels but
    // not past the end of the stored list, which is not checked here.
    static std::vector<int> grades(int count) {
        const std::vector<int>& all = engine::find<CoinData>()->commonCoin_UpLvl;
        return {all.begin(), all.begin() + count};
    }
    static std::pair<double, double> balances() { return {MoneyCounter::allKeyes, MoneyCounter::knowledge}; }
};

TEST_F(Gallery, SlotsShowOpenedCoinsThenQuestionMarksThenTheGiftsMultipliers) {
    open(57, "0, 2");
    EXPECT_TRUE(shows("57/438"));
    EXPECT_THAT(slot(0), ElementsAre("coin/0", "icon/click"));
    EXPECT_THAT(slot(1), ElementsAre("coin/1", "star/full", "star/full"));
    // The levels lie at the borders of the badges. From level 100 the number doubles every 25
    // levels, up to 128 at level 250; that badge lasts until 299, and 256 covers the rest up to
    // 437, the last of the 438 levels.
    const std::pair<std::size_t, std::string> pictures[] = {
        {56, "coin/56"},    {57, "badge/unknown"}, {99, "badge/unknown"}, {100, "badge/2"},  {124, "badge/2"},
        {125, "badge/4"},   {150, "badge/8"},      {175, "badge/16"},     {200, "badge/32"}, {225, "badge/64"},
        {250, "badge/128"}, {299, "badge/128"},    {300, "badge/256"},    {437, "badge/256"}};
    for (const auto& [level, picture] : pictures)
        EXPECT_THAT(slot(level), ElementsAre(picture)) << level;

    // Level 57 is the first unopened one and must open no popup, while its neighbour 56 must.
    press("SlotAlCounrty.PressSlot", 57);
    EXPECT_TRUE(controls("SlotAlCounrty.Close").empty());
    press("SlotAlCounrty.PressSlot", 56);
    press("SlotAlCounrty.Close");
    press("ButtonUpgrade.CloseAllCountries");
    EXPECT_TRUE(controls("SlotAlCounrty.PressSlot").empty());
}

TEST_F(Gallery, ALevelThatTheAutoMergeOpensAppearsAtOnce) {
    play({{"sv", R"({"allCoinSV": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0], "conectQuanitySV": 1})"}});
    press("CombineCoins.ConnectPress");
    press("ButtonUpgrade.AllCountriesBttn");
    EXPECT_TRUE(shows("1/438"));
    // The gallery stays open during the wait, so the new coin has to reach its slot without the
    // gallery being opened again.
    wait(55);
    EXPECT_THAT(slot(1), ElementsAre("coin/1"));
}

TEST_F(Gallery, ArrowsAndTabsTurnItsScreensAndStopAtTheEnds) {
    open(1);
    const auto on_common_coins = [this] { return !controls("SlotAlCounrty.PressSlot").empty(); };
    press("AllCountries.BackBttnPress");
    EXPECT_TRUE(on_common_coins());
    // There are three screens, so the third press must have no effect. From the last screen one
    // step back is still not the common coins and the second step is; a gallery that wrapped round
    // would fail here.
    press_times(3, "AllCountries.ForwardBttnPress");
    press("AllCountries.BackBttnPress");
    EXPECT_FALSE(on_common_coins());
    press("AllCountries.BackBttnPress");
    EXPECT_TRUE(on_common_coins());
    press("ButtonUpgrade.OpenUpgradeRareCoin");
    EXPECT_FALSE(on_common_coins());
    press("ButtonUpgrade.OpenUpgradeCommonCoin");
    EXPECT_TRUE(on_common_coins());
}

TEST_F(Gallery, ASecondTapOnABoardCoinOpensItsPopupAndAGradeRaisesItsIncome) {
    // The ninth grade belongs to level 8, the coin on the board. Its income of 0.6561 doubles with
    // each grade: 1.312 at grade 1 and 2.624 at grade 2. The balances are exactly the price of
    // that step, so both end at 0.
    open(9, "0,0,0,0,0,0,0,0,1", 720, 360);
    // Another level's popup is shown first, so that one which kept the data of its last coin would
    // be noticed.
    press("SlotAlCounrty.PressSlot", 2);
    press("SlotAlCounrty.Close");
    press("ButtonUpgrade.CloseAllCountries");
    press_times(2, "Coin.ChooseCoin");
    for (const char* text : {"Indonesia", "Sen", "9", "VF\n(Very Fine)", "0.6561", "1.312"})
        EXPECT_TRUE(shows(text));
    EXPECT_TRUE(shows_picture("badge/2"));

    press("CoinInfoPanel.OpenUpPan");
    press(one_grade + "UpCommonCoin");
    EXPECT_EQ(balances(), std::pair(0.0, 0.0));
    for (const char* text : {"XF\n(Extremely Fine)", "2.624", "+2.624 /sec", "1440", "720"})
        EXPECT_TRUE(shows(text));
    EXPECT_TRUE(shows_picture("badge/4"));
    EXPECT_FALSE(shows_picture("badge/2"));
    EXPECT_FALSE(enabled(one_grade + "UpCommonCoin"));
    reopen();
    EXPECT_EQ(grades(9).back(), 2);
}

TEST_F(Gallery, TheGradeDialogsTakeExactlyTheirPriceAndTestItWhenTheyPay) {
    struct Case {
        bool to_top;
        int grade, gold, knowledge;
    };
    // The four steps cost 480, 720, 1440 and 2880 gold, and half as much knowledge. The way to the
    // top costs the sum of the steps left: 5520 from grade 0, and 1440 + 2880 = 4320 from grade 2.
    for (const auto [to_top, grade, gold, knowledge] :
         {Case{false, 0, 480, 240}, {false, 3, 2880, 1440}, {true, 0, 5520, 2760}, {true, 2, 4320, 2160}}) {
        const std::string confirm = (to_top ? top_grade : one_grade) + "UpCommonCoin";
        open(2, "0, " + std::to_string(grade), gold, knowledge);
        press("SlotAlCounrty.PressSlot", 1);
        press(to_top ? "CoinInfoPanel.OpenMaxUpPan" : "CoinInfoPanel.OpenUpPan");
        // The dialog is already open when one unit is taken away, so only a test made while paying
        // can refuse. The unit is given back before the next round, so that each balance is short
        // on its own.
        for (double* balance : {&MoneyCounter::allKeyes, &MoneyCounter::knowledge}) {
            --*balance;
            press(confirm);
            EXPECT_THAT(grades(2), ElementsAre(0, grade));
            ++*balance;
        }
        press(confirm);
        const int reached = to_top ? 4 : grade + 1;
        EXPECT_THAT(grades(2), ElementsAre(0, reached));
        // The slot holds the coin's picture and one star for each grade.
        EXPECT_EQ(slot(1).size(), 1U + static_cast<unsigned>(reached));
        EXPECT_EQ(balances(), std::pair(0.0, 0.0));
        EXPECT_EQ(static_cast<bool>(shows("Max")), reached == 4);
        EXPECT_FALSE(enabled(confirm));
    }
}

TEST_F(Gallery, FreeGradesWaitForTheCooldownAndEndAtTheTop) {
    open(1);
    press("SlotAlCounrty.PressSlot");
    press("CoinInfoPanel.OpenUpPan");
    // Closes one dialog, lets time pass, and tells whether the dialog opened next offers a free
    // grade. The dialog must be opened anew after the wait, and the closing prefix must name the
    // one now open.
    const auto offered_after = [this](double seconds, const std::string& closing, const std::string& opening) {
        press(closing + "ClosePan");
        wait(seconds);
        press(opening == one_grade ? "CoinInfoPanel.OpenUpPan" : "CoinInfoPanel.OpenMaxUpPan");
        return enabled(opening + "ShowRewardToUp");
    };
    // The waits add up: 58 seconds are too few, and 3 more make 61, which is enough. Closing and
    // opening the dialog therefore does not start the cooldown again.
    EXPECT_FALSE(offered_after(58, one_grade, one_grade));
    EXPECT_TRUE(offered_after(3, one_grade, one_grade));
    const auto before = balances();
    press(one_grade + "ShowRewardToUp");
    EXPECT_THAT(grades(1), ElementsAre(1));
    EXPECT_EQ(balances(), before);
    EXPECT_FALSE(enabled(one_grade + "ShowRewardToUp"));

    // The free grade has started a new cooldown. In this dialog one free use leads from grade 1
    // straight to 4.
    EXPECT_TRUE(offered_after(61, one_grade, top_grade));
    press(top_grade + "ShowRewardToUp");
    EXPECT_THAT(grades(1), ElementsAre(4));
    EXPECT_FALSE(enabled(top_grade + "ShowRewardToUp"));
    // The cooldown has passed once more, but above grade 4 there is nothing left to offer.
    EXPECT_FALSE(offered_after(61, top_grade, one_grade));
    EXPECT_FALSE(enabled(one_grade + "UpCommonCoin"));
}

TEST_F(Gallery, TheBulkUpgradeSkipsWhatItCannotAffordAndTakesCheaperLevelsAfterIt) {
    // Level 0 takes 5520 of the 8400 gold and leaves 2880. Level 2 would need 5040 and level 3
    // needs 5520, so both are skipped; level 4 needs 2880 and takes the rest. Knowledge falls by
    // 2760 + 1440 = 4200, the "4.2 K" on the panel, to 1800.
    open(5, "0, 4, 1, 0, 3", 8400, 6000);
    EXPECT_EQ(caption("MaxMoneyUp.OpenPanel"), "MS ×|2");
    press("MaxMoneyUp.OpenPanel");
    EXPECT_TRUE(shows("4.2 K"));
    press("MaxMoneyUp.UpMaxCoin");
    EXPECT_THAT(grades(5), ElementsAre(4, 4, 1, 0, 4));
    EXPECT_EQ(balances(), std::pair(0.0, 1800.0));
    EXPECT_TRUE(shows("+0.1296 /sec"));
    EXPECT_EQ(slot(4).size(), 5U);

    EXPECT_EQ(caption("MaxMoneyUp.OpenPanel"), "MS ×|0");
    press("MaxMoneyUp.OpenPanel");
    EXPECT_TRUE(controls("MaxMoneyUp.UpMaxCoin").empty());
}

TEST_F(Gallery, TheBulkBonusAddsFreeCoinsWithinTheCollectionAndRestsForThreeSeconds) {
    struct Case {
        int paid;
        std::string free;
        std::vector<int> grades;
    };
    // Knowledge sets how many coins can be paid for, as the gold is ample. With two, levels 0 and
    // 1 are paid and 3 and 4 are free, since level 2 is at the top already. With five, the free
    // ones are 6 and 7, and level 8, outside the collection of eight, stays at 0.
    for (const Case& it : {Case{2, "+|2", {4, 4, 4, 4, 4, 0, 0, 0, 0}}, Case{5, "+|2", {4, 4, 4, 4, 4, 4, 4, 4, 0}}}) {
        open(8, "0, 0, 4", 1'000'000, it.paid * 2760);
        press("MaxMoneyUp.OpenPanel");
        EXPECT_EQ(caption("MaxMoneyUp.ShowReward"), it.free);
        press("MaxMoneyUp.ShowReward");
        EXPECT_EQ(grades(9), it.grades);
        EXPECT_EQ(balances(), std::pair(1e6 - it.paid * 5520, 0.0));
        wait(2.9);
        for (const char* button : {"MaxMoneyUp.UpMaxCoin", "MaxMoneyUp.ClosePan", "MaxMoneyUp.ShowReward"})
            EXPECT_FALSE(enabled(button));
        wait(0.2);
        EXPECT_TRUE(controls("MaxMoneyUp.ClosePan").empty());
    }
}

TEST_F(Gallery, TheBulkUpgradeAndItsBonusTestTheBalanceWhenTheyPay) {
    // The balances cover exactly one coin, so a single missing unit of gold must stop the purchase
    // and the bonus alike.
    open(2, "", 5520, 2760);
    press("MaxMoneyUp.OpenPanel");
    --MoneyCounter::allKeyes;
    press("MaxMoneyUp.UpMaxCoin");
    press("MaxMoneyUp.ShowReward");
    press("MaxMoneyUp.ClosePan");
    EXPECT_THAT(grades(2), ElementsAre(0, 0));
    EXPECT_EQ(balances(), std::pair(5519.0, 2760.0));
}

TEST_F(Gallery, ItsScreensAreTidyInEveryLanguage) {
    for (const char* language : {"ru", "en", "es", "de", "pt", "ja", "fr", "it", "pl"}) {
        SCOPED_TRACE(language);
        // Both balances fit an int and cover every level's way to the top. Grade 3 leaves level 0
        // one step, so both of its dialogs can open.
        open(438, "3", 2'000'000'000, 2'000'000'000, {.language = language});
        // The order matters: each handler is pressed on the screen that the ones before it have
        // left.
        for (const char* handler :
             {"MaxMoneyUp.OpenPanel", "MaxMoneyUp.ClosePan", "SlotAlCounrty.PressSlot", "CoinInfoPanel.OpenUpPan",
              "ConfirmUpComon.ClosePan", "CoinInfoPanel.OpenMaxUpPan"}) {
            press(handler);
            if (!std::string_view(handler).ends_with("ClosePan"))
                expect_tidy_screen();
        }
    }
}

}  // namespace
