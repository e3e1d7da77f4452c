// The game from its first coin to its last level.

#include "engine/application.hpp"
#include "engine/ui/controls.hpp"
#include "player/random_player.hpp"
#include "support/game_test.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using testing::ContainsRegex;
using testing::Not;

/// Decides by nothing but what the screen shows: the pictures, the texts, and which controls can be pressed.
class Playthrough : public GameTest {
protected:
    /// Presses the first control with that handler that can be pressed, if there is one, and waits a moment.
    bool touch(std::string_view handler) {
        // An empty refusal means that the press went through, which ends the search. Other
        // refusals lead on to the next control with the same handler. The loop has no bound of its
        // own: it relies on try_press answering with the wording "is not shown" once nth has run
        // past the last one.
        for (int nth = 0;; ++nth) {
            const Refusal refusal = try_press(handler, nth);
            if (!refusal)
                break;
            if (refusal->ends_with("is not shown"))
                return false;
        }
        wait(0.2);
        return true;
    }

    // Answers one popup at a time and looks again at what is within reach after each, since one
    // answer can uncover another popup. It gives up after twenty, so a popup that will not go away
    // cannot hang the test.
    void answer_popups() {
        const auto is_answer = [](const std::string& handler) {
            return handler == "MoneyProgress.ShowReward" || handler == "MoneyProgress.GetOfflineBonus" ||
                   handler == "ClicksAchievement.PressOkBttn" || handler == "MusiumExpo.GetMuseumBonus" ||
                   handler == "Feedback.ClosePan" || handler.starts_with("SecondLearning.");
        };
        const auto handler_of = [](const engine::Object* control) { return control->control()->handler.name(); };
        for (int popups = 0; popups < 20; ++popups) {
            const std::vector<engine::Object*> reach = within_reach();
            const auto answer = std::ranges::find_if(reach, is_answer, handler_of);
            if (answer == reach.end())
                return;
            // The press may destroy the object behind answer, so its handler's name is copied
            // first.
            const std::string handler = handler_of(*answer);
            if (touch(handler) && handler == "MusiumExpo.GetMuseumBonus")
                reached("an exhibition");
        }
    }

    /// As `touch`, but first answers whatever has come up over the control.
    bool choose(std::string_view handler) {
        if (touch(handler))
            return true;
        answer_popups();
        return touch(handler);
    }

    // A failed press does not stop the route, as EXPECT_TRUE only records it. Loops that could go
    // on for long look at HasFailure instead.
    void go(std::initializer_list<std::string_view> route) {
        for (const std::string_view handler : route)
            EXPECT_TRUE(choose(handler)) << handler << " cannot be pressed";
    }

    void merge_pairs() {
        for (int merges = 0; merges < 30; ++merges) {
            std::vector<Element> coins = controls("Coin.ChooseCoin");
            // Sorting by picture brings equal coins side by side, so pictures b, a, b become a, b,
            // b and the pair found is the two b. The board is read anew for each merge, because
            // the last one has changed it.
            std::ranges::stable_sort(coins, {}, &Element::picture);
            const auto pair = std::ranges::adjacent_find(coins, {}, &Element::picture);
            if (pair == coins.end())
                return;
            drag(pair[0].rect.centre(), pair[1].rect.centre());
            wait(0.3);
        }
    }

    // Popups are answered before the taps and again after the wait, because merge_pairs drags
    // between points on the screen and does not answer popups itself.
    void work_the_board() {
        answer_popups();
        for (int taps = 0; taps < 16; ++taps)
            touch("CreateCoin.CreatCoinToTap");
        wait(30);
        answer_popups();
        merge_pairs();
    }

    // The condition of the inner loop does the buying, so its body is empty. An upgrade that
    // cannot be pressed, whether too dear, complete or not on this tab, ends its turn without a
    // failure. The 500 bounds an upgrade that never runs out.
    void buy_all(std::initializer_list<std::string_view> upgrades) {
        for (const std::string_view upgrade : upgrades)
            for (int presses = 0; presses < 500 && choose(upgrade); ++presses) {
            }
    }

    void buy_money_upgrades() {
        go({"ButtonUpgrade.Upgrade"});
        buy_all({"MoneyProgress.CoinAge10Ups", "MoneyProgress.CreationTime10Ups", "MoneyProgress.TwoCoin10Ups",
                 "MoneyProgress.VFUpgrade10Ups", "MoneyProgress.CrazyProfit10Up"});
        go({"ButtonUpgrade.CloseUpPanel"});
    }

    void claim_achievements() {
        go({"ButtonUpgrade.OpenAchievementPanel"});
        // The button that opens a track and the one that takes its reward do not always share a
        // suffix: _TimeInGamePanel goes with _TimeInGame, and _Click_Bonus with no suffix at all.
        for (const auto& [open, doubled] : {std::pair{"_Click_Bonus", ""},
                                            {"_CreateCoin_Bonus", "_CreateCoin"},
                                            {"_SizeCollect", "_SizeCollect"},
                                            {"_GiftCommon", "_GiftCommon"},
                                            {"_TimeInGamePanel", "_TimeInGame"},
                                            {"_FindCoins", "_FindCoins"}})
            while (!HasFailure() && touch(std::string("Achivement.OpenGoldKnow") + open)) {
                // If this press fails, HasFailure ends the loop, which could otherwise open the
                // same track again and again.
                go({std::string("Achivement.PressRewardBttn") + doubled});
                wait(2);
            }
        go({"ButtonUpgrade.CloseAchievementPAnel"});
    }

    void buy_lasting_upgrades() {
        go({"ButtonUpgrade.Upgrade"});
        for (const char* tab : {"ButtonUpgrade.KeyUp", "ButtonUpgrade.UsdUp"}) {
            go({tab});
            buy_all({"MoneyProgress.MoneyBoom", "MoneyProgress.BigDiscount"});
        }
        go({"ButtonUpgrade.CloseUpPanel"});
    }

    /// The museum's indicator, where it is shown, opens the same panel and comes first.
    std::string shown_rating() {
        constexpr std::string_view handler = "ButtonUpgrade.RaitingPanelOpen";
        return caption(handler, static_cast<int>(controls(handler).size()) - 1);
    }

    void give_collection() {
        go({"ButtonUpgrade.RaitingPanelOpen"});
        const std::string rating = shown_rating();
        go({"RaitingPanel.OpenCommonGiftPanel", "RaitingPanel.Showreward"});
        wait(2);
        go({"ButtonUpgrade.CloseRaitingPanel"});
        // The gift counts only if the rating has changed and the board begins with level 0 again,
        // so a press that gave nothing away is not taken for a gift.
        if (shown_rating() != rating && board().front() == 0)
            reached("the first gift");
    }

    void try_for_ancient_coin() {
        go({"ButtonUpgrade.AllCountriesBttn", "ButtonUpgrade.OpenUpgradeAncientCoin", "ButtonUpgrade.OpenAncientShop",
            "AncientShop.ChooseAncientCoin"});
        if (touch("ConfirmPurchase.ByCoinForMoney") || touch("ConfirmPurchase.BuyCoinForGold")) {
            go({"AncenInfoPanel.CloseAncienIfnoPanel"});  // The view of the coin just bought.
            reached("an ancient coin");
        }
        // Closes from the innermost panel outwards. After a purchase some may be gone already, so
        // a close that cannot be pressed is no failure here.
        for (const char* close :
             {"ConfirmPurchase.Close", "ButtonUpgrade.CLoseAncientCoinShop", "ButtonUpgrade.CloseAllCountries"})
            choose(close);
    }

    // Works over several visits: one gives a coin to the museum, later ones shorten the waiting.
    // The goal itself is not recorded here but in answer_popups, when the museum's bonus is
    // claimed.
    void try_for_exhibition() {
        go({"ButtonUpgrade.RaitingPanelOpen"});
        if (touch("Raiting.PuchaseAncientCoin")) {
            go({"SlotAncient.pressBttnAcnient", "AncientPanel.OpenGiftToMuseiumPAn", "MusiumExpo.GiftAncientCoin"});
            return;
        }
        touch("MusiumExpo.SpeedTimeBeforeExpoReward");
        touch("MusiumExpo.SpeedTimeInExpoReward");
        go({"ButtonUpgrade.CloseRaitingPanel"});
    }

    void try_for_region() {
        go({"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenProba"});
        if (!controls("ManagerDigger.BeginExpedition").empty()) {
            press("RentLand.ChooseLand", 1);
            buy_all({"Worker.HireMaxWorker"});
            if (touch("ManagerDigger.BeginExpedition"))
                dig();
            go({"ButtonUpgrade.CloseAustraliaDig"});
        }
        choose("ButtonUpgrade.CloseMaps");
    }

    void dig() {
        // Each round first tries to close the result, so the digging ends as soon as that is
        // possible. A blow that cannot be made may mean that the completion prize lies over the
        // field, which is then taken.
        for (int strokes = 0; strokes < 500 && !touch("OneExpeditionREsult.Close"); ++strokes) {
            if (!choose("ArchField.BlockDevelopment") && touch("BonusAllCoin.YesBttn"))
                reached("a completed region");
        }
        if (touch("BonusAllCoin.YesBttn"))
            reached("a completed region");
        go({"OpenDiger.OpenSalertPan"});
        touch("Saler.CallReward");
        go({"Saler.SellAllCoins"});
    }

    void try_for_rare_coin() {
        go({"ButtonUpgrade.AllCountriesBttn", "ButtonUpgrade.OpenUpgradeRareCoin", "ButtonUpgrade.OpenRareShop",
            "ButtonUpgrade.OpenBrasherCoinPanel"});
        // A purchase leads to a view of the coin with its own close button, so the two outcomes
        // leave through different panels.
        if (touch("ShopRare.ByBrasherCoin")) {
            EXPECT_TRUE(shows_picture("rare/0/obverse"));
            go({"BrasherDoublon.CloseBrasherInfoPanel", "ButtonUpgrade.CloseAllCountries"});
            reached("a rare coin");
        } else {
            go({"ButtonUpgrade.CloseBrasherCoinPanel", "ButtonUpgrade.CloseRareShop"});
            choose("ButtonUpgrade.CloseAllCountries");
        }
    }

    /// Prints how long it took to get there first.
    void reached(const std::string& goal) {
        // The steady clock includes the absences, which seconds_away takes out again. With 9 hours
        // on the clock and two absences of 4 hours, it prints 9.0 h and 60 min played.
        const double seconds = static_cast<double>(device.instant.steady) / engine::one_second;
        if (goals.insert(goal).second)
            fmt::print("{}: after {:.1f} h, {:.0f} min of them played\n", goal, seconds / 3600,
                       (seconds - seconds_away) / 60);
    }

    // The first test stops when this set holds five names, so a goal must be spelt the same
    // wherever it appears.
    std::set<std::string> goals;
    double seconds_away = 0;
};

// Some goals depend on others: the exhibition is tried once an ancient coin is owned, and the rare
// coin once a collection has been given away. The loop ends with five goals, a failure or the
// hundredth visit, and the checks after it name the goals still missing.
TEST_F(Playthrough, ANewPlayerGetsToEveryCollection) {
    constexpr double absence = 4 * 3600;
    play();
    int last_level = -1;
    for (int visit = 0; visit < 100 && goals.size() < 5 && !HasFailure(); ++visit) {
        claim_achievements();
        if (!goals.contains("an ancient coin"))
            try_for_ancient_coin();
        else if (!goals.contains("an exhibition"))
            try_for_exhibition();
        for (int round = 0; round < 3; ++round) {
            buy_money_upgrades();
            work_the_board();
        }
        if (!goals.contains("a completed region"))
            try_for_region();
        else
            buy_lasting_upgrades();
        if (!goals.contains("a rare coin") && goals.contains("the first gift"))
            try_for_rare_coin();

        // The collection is given away once it has all but stopped growing.
        const int level = std::ranges::max(board());
        // exchange stores the new level and hands back the old one. With 12 last time, 13 now
        // gives the collection away, as 13 <= 12 + 1, while 14 goes on to the next absence. After
        // a gift, -1 makes the next visit compare against 0, and continue skips the absence.
        if (level <= std::exchange(last_level, level) + 1) {
            give_collection();
            last_level = -1;
            continue;
        }
        away(absence);
        seconds_away += absence;
    }
    for (const char* goal : {"the first gift", "an ancient coin", "an exhibition", "a completed region", "a rare coin"})
        EXPECT_TRUE(goals.contains(goal)) << goal;
}

TEST_F(Playthrough, TheLastLevelAndEveryMaximumHoldWithFiniteNumbers) {
    const auto expect_finite_numbers = [this] {
        EXPECT_EQ(find_fault(), std::nullopt);
        // The word boundaries keep Information from matching Inf, and an element without text
        // counts as empty.
        for (const Element& element : screen())
            EXPECT_THAT(element.text.value_or(""), Not(ContainsRegex(R"(\b([Ii]nf|Infinity|nan|NaN)\b|∞)")));
    };
    // buy_all also stops when the money runs out, so the button must be disabled and its caption
    // must show the maximum as well. Reopening first lets each route begin from the same screen.
    const auto buy_to_maximum = [&](std::initializer_list<std::string_view> route,
                                    std::initializer_list<std::string_view> upgrades) {
        reopen();
        go(route);
        for (const std::string_view upgrade : upgrades) {
            buy_all({upgrade});
            EXPECT_FALSE(enabled(upgrade)) << upgrade;
            EXPECT_THAT(caption(upgrade), ContainsRegex("Max|MAX")) << upgrade;
        }
        expect_finite_numbers();
    };

    std::ostringstream late;
    late << std::ifstream(STORES_FOLDER "/late.json").rdbuf();
    launch({.store = late.str()});
    go({"ToMainScene.LoadScene"});
    wait(2);
    answer_popups();
    const std::vector<Element> coins = controls("Coin.ChooseCoin");  // 437, 437, 436, 436 and lower ones.
    // The two coins of 436 are merged first. The two of 437 are then dragged together but stay as
    // they are, so three of 437 are counted and nothing higher appears. Both drags use positions
    // read before the first one.
    drag(coins.at(2).rect.centre(), coins.at(3).rect.centre());
    drag(coins.at(0).rect.centre(), coins.at(1).rect.centre());
    EXPECT_EQ(std::ranges::count(board(), 437), 3);
    EXPECT_EQ(std::ranges::max(board()), 437);

    buy_to_maximum({"ButtonUpgrade.Upgrade"},
                   {"MoneyProgress.CoinAge", "MoneyProgress.CreationTime", "MoneyProgress.TwoCoin",
                    "MoneyProgress.CrazyProfit", "MoneyProgress.VFUpgrade"});
    buy_to_maximum({"ButtonUpgrade.Upgrade", "ButtonUpgrade.KeyUp"},
                   {"MoneyProgress.BigDiscount", "MoneyProgress.MoreKnowledge", "Knowledge.QuanityGoldAtCreate",
                    "MoneyProgress.XFUpgrade", "MoneyProgress.SelConnectUp", "MoneyProgress.OfflineKnowledge"});
    buy_to_maximum({"ButtonUpgrade.Upgrade", "ButtonUpgrade.UsdUp"},
                   {"MoneyProgress.MoneyBoom", "MoneyProgress.CreationKeyes", "MoneyProgress.OpenSlot",
                    "Knowledge.MoreGold", "Knowledge.IncreaseConnectForGold", "Knowledge.IncreaseTapForGold",
                    "Knowledge.AUUpgrade", "Knowledge.OfflineGold"});
    buy_to_maximum({"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenEurope", "OpenDiger.OpenPlayersSkilsPan"},
                   {"UpData.UpCoinChance", "UpData.UpWalletChance", "UpData.UpChestChance", "UpData.UpRecovery",
                    "UpData.UpStrenght"});
    buy_to_maximum({"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenEurope", "OpenDiger.OpenPlayersSkilsPan",
                    "SwitchParams.PressToManagerSkills"},
                   {"UpData.UpMaxDigger", "UpData.UpMaxTreasure", "UpData.UpMaxArcheolog", "UpData.UpCostCoin",
                    "UpData.UpExpeditiionTime"});
    buy_to_maximum({"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenEurope"}, {"Worker.HireMaxWorker"});
    for (const auto& [open, item] :
         {std::pair{"BrasherDoublon.OpenBrasherInfoPanel", "BrasherDoublon.SharedShoppingBtn"},
          {"FlowingHair.OpenFlowingInfoPanel", "FlowingHair.BySingInfluense"},
          {"EdwardCoin.OpenEdwardPanelFirst", "EdwardCoin.ExploreScrollBook"},
          {"BarberDimeCoin.OpenBarberPanelFirst", "BarberDimeCoin.ExploreScrollBook"}})
        buy_to_maximum({"ButtonUpgrade.AllCountriesBttn", "ButtonUpgrade.OpenUpgradeRareCoin", open}, {item});

    reopen();
    go({"ButtonUpgrade.Upgrade", "ButtonUpgrade.OpenAncientShop"});
    for (int owned = 20; owned < 22; ++owned)
        go({"AncientShop.ChooseAncientCoin", "ConfirmPurchase.BuyCoinForConnect",
            "AncenInfoPanel.CloseAncienIfnoPanel"});
    // Here the shop's own button plays the part of the upgrade: with all 22 coins owned it must be
    // disabled and show its maximum.
    buy_to_maximum({"ButtonUpgrade.Upgrade"}, {"ButtonUpgrade.OpenAncientShop"});
    EXPECT_TRUE(shows("22/22"));

    reopen();
    go({"ButtonUpgrade.AllCountriesBttn", "SlotAlCounrty.PressSlot", "CoinInfoPanel.OpenUpPan"});
    EXPECT_TRUE(shows("Max"));
    EXPECT_FALSE(enabled("ConfirmUpComon.UpCommonCoin"));

    reopen();
    go({"ButtonUpgrade.AllCountriesBttn", "MaxMoneyUp.OpenPanel", "MaxMoneyUp.UpMaxCoin",
        "ButtonUpgrade.CloseAllCountries"});
    // A year is 31,536,000 seconds, which still fits in a 32-bit int.
    away(365 * 24 * 3600);
    expect_finite_numbers();
    work_the_board();
    EXPECT_THAT(board(), testing::Each(437));
    for (const char* panel : {"KnowledgeScoreOpenPanel.OpenMoneyPanel", "ButtonUpgrade.OpenStatisticPanel",
                              "ButtonUpgrade.RaitingPanelOpen"}) {
        reopen();
        go({panel});
        expect_finite_numbers();
    }
    // JSON cannot hold infinity or NaN, and nlohmann's library writes them as null, so the word
    // would betray a number that overflowed.
    EXPECT_THAT(store(), Not(testing::HasSubstr("null")));
}

}  // namespace
