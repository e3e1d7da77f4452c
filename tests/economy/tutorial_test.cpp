/*
 * Works through the tutorials by pressing their buttons: the paged FirstLearning panel with its
 * number table, and the timed SecondLearning hints of a new game. A test puts a chosen store in
 * place with play and then goes on in that session, so the order of its presses matters. Results
 * are read from the screen, from MoneyCounter and from the store, and reopen shows what outlasts a
 * launch.
 */
#include "support/game_test.hpp"

#include "economy/wallet.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"

namespace {

class Tutorial : public GameTest {
protected:
    // Needs the tutorial closed and leaves its end panel open, so that the caller can check it and
    // close it. The loop ends when the forward button disappears, which leaves the finish button
    // to press.
    void page_through() {
        press("ButtonUpgrade.LearningPanel");
        for (; !controls("FirstLearning.Forvard").empty(); press("FirstLearning.Forvard"))
            expect_tidy_screen();
        press("FirstLearning.finish");
    }
    /// The label in the number table's highlighted row, and whether that can be seen.
    std::string highlighted_row() {
        // Relies on the build of a row: the label lies two levels below it, and the row's first
        // child is its background, which is white unless highlighted.
        for (const Element& element : screen()) {
            // Labels of the form "1 K" are wanted; one with an equals sign also starts with "1 "
            // but explains a unit.
            if (!element.text || !element.text->starts_with("1 ") || element.text->find('=') != std::string::npos)
                continue;
            const engine::Object& row = *element.object->parent()->parent();
            // A highlighted row outside 400 to 1700 adds " out of view" to the result, so a
            // comparison with the bare label fails and its message says why.
            if (row.child(0).get<engine::Image>()->color != engine::white)
                return *element.text + (element.rect.y > 400 && element.rect.bottom() < 1700 ? "" : " out of view");
        }
        return "none";
    }
};

// Each play starts from an empty record, so the balance is 200 after every language instead of
// growing by 200 each time.
TEST_F(Tutorial, ItsEndPaysOnceAndEveryPageFitsInEveryLanguage) {
    for (int language = 0; language < 9; ++language) {
        play({{"sv", "{}"}, {"Lang", language}});
        page_through();
        expect_tidy_screen();
        press("FirstLearning.CloseEndPanel");
        EXPECT_EQ(MoneyCounter::knowledge, 200);
    }
    // This goes on in the last language's session, where the reward has been paid. The second run
    // must offer neither the paying button nor a way back, and the balance must stay at 200.
    page_through();
    EXPECT_TRUE(controls("FirstLearning.CloseEndPanel").empty());
    EXPECT_TRUE(controls("FirstLearning.Back").empty());
    EXPECT_EQ(MoneyCounter::knowledge, 200);
}

// The first page has no number, so three steps forward reach 3 / 8 and one step back gives the 2 /
// 8 checked below.
TEST_F(Tutorial, ItCanBePutAsideDeclinedAndEndedEarly) {
    play({{"sv", R"({"allCoinSV": [0, 0]})"}});
    press("ButtonUpgrade.LearningPanel");
    press("FirstLearning.NoLearning");
    press("ButtonUpgrade.LearningPanel");
    press_times(3, "FirstLearning.Forvard");
    press("FirstLearning.Back");
    press("FirstLearning.MinimizeWindows");
    // The board can be played while the tutorial is minimized: two coins of level 0 merge into one
    // of level 1.
    press("Coin.ChooseCoin", 0);
    press("Coin.ChooseCoin", 1);
    EXPECT_EQ(board(), std::vector{1});
    press("FirstLearning.ExpandWindows");
    press("FirstLearning.EndLearning");
    // Declining to end must return to the same page.
    press("FirstLearning.NoEndLearning");
    EXPECT_TRUE(shows("2 / 8"));
    press("FirstLearning.EndLearning");
    press("FirstLearning.CloseLearning");
    // Tapping for a coin shows that the board is in use again. Ending early pays nothing, so
    // knowledge stays at 0.
    press("CreateCoin.CreatCoinToTap");
    EXPECT_FALSE(shows("2 / 8"));
    EXPECT_EQ(MoneyCounter::knowledge, 0);
}

// The page and the minimized state both survive closing the panel, but they belong to the loaded
// scene and are not stored.
TEST_F(Tutorial, ItOpensAgainAsItWasLeftUntilTheSceneIsLoadedAgain) {
    play({{"sv", "{}"}});
    press("ButtonUpgrade.LearningPanel");
    press_times(3, "FirstLearning.Forvard");
    press("FirstLearning.EndLearning");
    press("FirstLearning.CloseLearning");
    press("ButtonUpgrade.LearningPanel");
    EXPECT_TRUE(shows("3 / 8"));
    press("FirstLearning.Back");
    press("ButtonUpgrade.LearningPanel");  // The navigation button closes it too.
    press("ButtonUpgrade.LearningPanel");
    EXPECT_TRUE(shows("2 / 8"));

    press("FirstLearning.MinimizeWindows");
    // Each pass starts and ends with the tutorial open and minimized, so both ways of closing are
    // tried from the same state. Reopening must bring back the expand button and not the page.
    for (const std::string_view closer : {"ButtonUpgrade.LearningPanel", "ButtonUpgrade.MenuPanelPressed"}) {
        press(closer);
        EXPECT_TRUE(controls("FirstLearning.ExpandWindows").empty()) << closer;
        press("ButtonUpgrade.LearningPanel");
        EXPECT_FALSE(controls("FirstLearning.ExpandWindows").empty()) << closer;
        EXPECT_FALSE(shows("2 / 8")) << closer;
    }
    press("FirstLearning.ExpandWindows");
    EXPECT_TRUE(shows("2 / 8"));
    EXPECT_TRUE(controls("FirstLearning.ExpandWindows").empty());

    // A new game loads the scene again, and with it a new tutorial.
    press("FirstLearning.MinimizeWindows");
    press("ButtonUpgrade.MenuPanelPressed");
    press("ButtonUpgrade.OpenWarningPanel");
    press("ButtonUpgrade.RestartGame");
    press("ToMainScene.LoadScene");
    press("ButtonUpgrade.LearningPanel");
    // The button that declines the tutorial belongs to the first page, so its presence shows a
    // fresh start.
    EXPECT_FALSE(controls("FirstLearning.NoLearning").empty());
    EXPECT_TRUE(controls("FirstLearning.ExpandWindows").empty());
    press("FirstLearning.Forvard");
    // A new launch also forgets the page, even though one step forward was made before it.
    reopen();
    press("ButtonUpgrade.LearningPanel");
    EXPECT_FALSE(controls("FirstLearning.NoLearning").empty());
}

// Without an "sv" entry in the store the game counts as new, which is what brings the hints.
TEST_F(Tutorial, ANewGameGetsFourTimedHintsThatCoverNoOpenSlot) {
    const std::pair<double, std::string_view> hints[]{{2, "SecondLearning.Close1Panel"},
                                                      {45, "SecondLearning.Close3Panel"},
                                                      {90, "SecondLearning.Close2Panel"},
                                                      {135, "SecondLearning.Close4Panel"}};
    for (int language = 0; language < 9; ++language) {
        play({{"Lang", language}});
        double now = 0;
        for (const auto& [due, close] : hints) {
            // Each hint is checked half a second before it is due and 0.1 s after. For the second
            // one, 45 - 0.5 - 2.1 waits 42.4 s to reach 44.5 s, and 0.6 s more reach 45.1 s.
            wait(due - 0.5 - now);
            EXPECT_TRUE(controls(close).empty()) << due;
            wait(0.6);
            expect_tidy_screen();
            // Index 19 is the last of the 20 slots. As y grows downwards, a close button beyond
            // its bottom edge lies below the board.
            EXPECT_GT(controls(close).at(0).rect.y, controls("Slot.ClickToSlot")[19].rect.bottom());
            press(close);
            now = due + 0.1;
        }
    }
    EXPECT_EQ(stored("Ending_Learning"), R"("Ending_Learning")");
    reopen();
    // Three seconds are past the first hint's 2 s, so its absence shows that the stored mark holds
    // the hints back.
    wait(3);
    EXPECT_TRUE(controls("SecondLearning.Close1Panel").empty());
}

// The highlighted row is that of the largest unit reached. Below the first unit there is none,
// exactly 1e6 still counts as K, and 1.7e308 lies close to the largest double.
TEST_F(Tutorial, TheNumberTableShowsWhereTheMoneyStands) {
    const std::pair<std::string, std::string> cases[]{{"999", "none"},  {"1e6", "1 K"},     {"2.5e6", "1 M"},
                                                      {"5e40", "1 ac"}, {"2e273", "1 AAA"}, {"1.7e308", "1 BAA"}};
    for (const auto& [money, row] : cases) {
        play({{"sv", R"({"allmoneySV": )" + money + "}"}, {"FStr", 3}});
        press("ButtonUpgrade.LearningPanel");
        press("FirstLearning.toggle_number_table");
        EXPECT_EQ(highlighted_row(), row) << money;
    }
}

}  // namespace
