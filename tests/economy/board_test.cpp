/*
 * Plays the board by taps, drags and waiting, and checks how coins are made, paid, merged, moved
 * and sorted. Most tests seed the levels with play_board and then read them through board(), which
 * leaves out empty slots; where the exact slot matters, the game is quit and the stored list is
 * read. Expected amounts rest on one rule: a coin pays 0.0001 × 3^level each second, doubled at
 * grade VF.
 */
#include "support/game_test.hpp"

#include "economy/board/board.hpp"
#include "economy/wallet.hpp"
#include "engine/application.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Board : public GameTest {
protected:
    /// Plays with these levels on the first slots, -2 being an empty one.
    void play_board(const std::vector<int>& levels, const std::string& further_fields = {}) {
        // The list starts at slot 0. further_fields is pasted straight after it, so it must begin
        // with a comma.
        std::string list;
        for (const int level : levels)
            list += (list.empty() ? "" : ",") + std::to_string(level);
        play({{"sv", R"({"allCoinSV": [)" + list + "]" + further_fields + "}"}});
    }
    // Looked up anew at each call, so the position is that of the slot at this moment; at() throws
    // if there is no such slot.
    engine::Vec2 slot(std::size_t index) { return controls("Slot.ClickToSlot").at(index).rect.centre(); }
    void tap_slots(std::initializer_list<std::size_t> indices) {
        for (const std::size_t index : indices)
            tap(slot(index));
    }
};

TEST_F(Board, ANewGameHasOneCoinAndMakesMoreByTapsAndByTheCountdown) {
    play();
    EXPECT_THAT(board(), ElementsAre(0));
    EXPECT_TRUE(shows("Venezuela - Centimo"));
    // Ten taps make a coin: nine bring the caption from 10 down to 1, and the tenth makes the coin
    // and resets it.
    press_times(9, "CreateCoin.CreatCoinToTap");
    EXPECT_EQ(caption("CreateCoin.CreatCoinToTap"), "1");
    press("CreateCoin.CreatCoinToTap");
    EXPECT_THAT(board(), ElementsAre(0, 0));
    EXPECT_EQ(caption("CreateCoin.CreatCoinToTap"), "10");
    wait(8);
    EXPECT_THAT(board(), ElementsAre(0, 0, 0));
    // Three coins of level 0 at 0.0001 each.
    EXPECT_TRUE(shows("+0.0003 /sec"));
    quit();
    EXPECT_EQ(stored("sv", "tapQuanitySV"), "10");
    EXPECT_EQ(stored_number("sv", "knowledgeSV"), 3);
    EXPECT_EQ(stored("sSt", "createCoinAllStatsSv"), "3");
    EXPECT_EQ(stored("sv", "conectQuanitySV"), "8");
}

TEST_F(Board, ACoinPaysEverySecondByItsLevelAndGrade) {
    play_board({10}, R"(, "commonCoinUpLvl": [0,0,0,0,0,0,0,0,0,0,1])");
    // 0.0001 × 3^10 = 5.9049, doubled by grade VF. The first payment comes at launch, so 2.2
    // seconds later there have been three.
    EXPECT_NEAR(MoneyCounter::allMoney, 11.8098, 1e-9);
    wait(2.2);
    EXPECT_NEAR(MoneyCounter::allMoney, 3 * 11.8098, 1e-9);
    EXPECT_TRUE(shows("11.81"));
    EXPECT_TRUE(shows("35.43"));
}

TEST_F(Board, ACrazyPaymentIsFiftyFoldAndComesAtItsChance) {
    // A full board makes no new coins, so the number of payers stays at 20.
    play_board(std::vector(20, 0), R"(, "levelCrazyProfitSV": 50)");
    wait(499.5);
    // Twenty coins paid 500 times, at launch and in 499 further seconds, give 10,000 payments. A
    // crazy one adds 49 ordinary ones on top, so a whole number here proves the factor of fifty.
    // At a chance of 5% about 500 are due, with a standard deviation near 22, so 70 leaves room
    // for luck.
    const double crazy_payments = (MoneyCounter::allMoney / 0.0001 - 10'000) / 49;
    EXPECT_NEAR(crazy_payments, std::round(crazy_payments), 1e-4);
    EXPECT_NEAR(crazy_payments, 500, 70);
}

TEST_F(Board, TapsMergeEqualCoinsAndMoveACoinToAnEmptySlot) {
    play_board({5, 5, 7, 437, 437});
    // A tap that merges nothing ends the selection, so that the empty slot has no coin to take.
    tap_slots({0, 2, 9, 3, 4, 9});
    EXPECT_THAT(board(), ElementsAre(5, 5, 7, 437, 437));
    // The merged coin lands in the slot tapped second and leaves slot 0 empty.
    tap_slots({0, 1});
    EXPECT_THAT(board(), ElementsAre(6, 7, 437, 437));
    // The 7 travels from slot 2 by way of 9 to slot 0, and the tap on the locked slot 25 leaves it
    // there.
    tap_slots({2, 9, 0, 25});
    quit();
    EXPECT_THAT(stored("sv", "allCoinSV"), testing::StartsWith("[7,6,-2,437,437,-2,-2,-2,-2,-2,"));
    EXPECT_EQ(stored("sv", "quanityConnecoinSV"), "1");
    EXPECT_EQ(stored_number("sv", "allKeyesSV"), 1);
}

TEST_F(Board, ADragMergesOrMovesWhereItEndsAndOtherwiseChangesNothing) {
    play_board({3, 3, 9, 3});
    // Slot 2 holds another level and slot 27 is locked, so neither drag may change anything.
    drag(slot(0), slot(2));
    drag(slot(0), slot(27));
    EXPECT_THAT(board(), ElementsAre(3, 3, 9, 3));
    // Were coin 0 still selected after its drags, the tap on slot 3 would merge there and leave 3,
    // 9, 4.
    tap_slots({3, 0});
    EXPECT_THAT(board(), ElementsAre(4, 3, 9)) << "a dropped coin must not stay selected";
    const engine::Rect resting = controls("Slot.ClickToSlot")[12].rect;
    drag(slot(1), slot(12));
    EXPECT_THAT(board(), ElementsAre(4, 9, 3));
    // The control that was the target must be back in its place once the drag is over.
    EXPECT_EQ(controls("Slot.ClickToSlot")[12].rect, resting);

    play_board({3, 1, 3});
    drag(slot(2), slot(0));
    EXPECT_THAT(board(), ElementsAre(4, 1));
}

TEST_F(Board, TheFirstCoinOfANewLevelEarnsByItsRolledGrade) {
    play_board({5, 5}, R"(, "vf_levelSv": 25)");
    tap_slots({0, 1});
    // Level 6 pays 0.0001 × 729 = 0.0729, so twice that shows the new coin rolled VF.
    EXPECT_TRUE(shows("+0.1458 /sec"));
}

TEST_F(Board, AFullBoardRestsUntilASlotIsBought) {
    play_board(std::vector(20, 0), R"(, "knowledgeSV": 320)");
    // Two taps more than a coin takes: with no free slot the counter stops at 1.
    press_times(12, "CreateCoin.CreatCoinToTap");
    wait(20);
    EXPECT_EQ(board().size(), 20U);
    EXPECT_EQ(caption("CreateCoin.CreatCoinToTap"), "1");
    EXPECT_FALSE(enabled("Slot.ClickToSlot", 20));
    press("ButtonUpgrade.Upgrade");
    press("ButtonUpgrade.UsdUp");
    press("MoneyProgress.OpenSlot");
    wait(8.1);
    EXPECT_EQ(board().size(), 21U);
}

TEST_F(Board, OneChargeMergesEveryPairOfAFullBoard) {
    play_board(std::vector(20, 0), R"(, "conectQuanitySV": 8)");
    press("CombineCoins.ConnectPress");
    wait(4);
    // Twenty coins become ten, then five, then two of level 3 with one of level 2 left over, and
    // at last 4 and 2. That is 10 + 5 + 2 + 1 = 18 merges, each worth a key, for one charge.
    EXPECT_THAT(board(), ElementsAre(4, 2));
    EXPECT_EQ(caption("CombineCoins.ConnectPress"), "7");
    EXPECT_EQ(MoneyCounter::allKeyes, 18);
}

TEST_F(Board, TheAutoMergeAndTheFingerNeverUseTheSameCoinTwice) {
    // Whatever merges happen, the coins' worth in level-0 coins stays 20.
    for (const std::size_t dragged : {0, 1, 3}) {
        play_board(std::vector(20, 0), R"(, "conectQuanitySV": 1)");
        press("CombineCoins.ConnectPress");
        drag(slot(dragged), slot(2));
        // Holds a second coin in the air while the automatic merge runs on, and drops it only
        // after five seconds.
        application().pointer_down(0, slot(5));
        application().pointer_move(0, slot(18));
        wait(5);
        application().pointer_up(0, slot(18));
        int worth = 0;
        // A coin of level n stands for 2^n coins of level 0, so a merge keeps the sum, and a coin
        // used twice or lost changes it.
        for (const int level : board())
            worth += 1 << level;
        EXPECT_EQ(worth, 20);
        EXPECT_EQ(CreateCoin::filledSlots, static_cast<int>(board().size()));
    }
}

TEST_F(Board, SortingPutsTheHighestFirstAndTheEmptySlotsLast) {
    play_board({2, -2, 7, 2, -2, 5});
    press("SortCoin.SortCoins");
    // Read from storage, because board() would not show where the empty slots ended up.
    quit();
    EXPECT_THAT(stored("sv", "allCoinSV"), testing::StartsWith("[7,5,2,2,-2,-2,"));
}

}  // namespace
