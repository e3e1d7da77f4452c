#include "support/whole_actions.hpp"

#include <algorithm>

namespace {

struct UpgradeRow {
    std::string handler;
    std::string level;  ///< Its field of the economy record.
};

/// Every upgrade of the upgrade panel, on the tab of its currency. The board is empty, so that no money comes in.
std::vector<WholeAction> upgrades() {
    std::vector<WholeAction> actions;
    const auto add = [&](const std::string& tab, const std::string& balances, const std::string& paid_from,
                         std::initializer_list<UpgradeRow> rows) {
        for (const auto& [handler, level] : rows)
            actions.push_back({.name = handler.substr(handler.find('.') + 1),
                               .store = {{"sv", balances}},
                               .steps = {"ButtonUpgrade.Upgrade", tab},
                               .control = handler,
                               .touched = {"sv." + level, paid_from}});
    };
    add("ButtonUpgrade.MoneyUp", R"({"allmoneySV": 1e6})", "sv.allmoneySV",
        {{"MoneyProgress.CreationTime", "levelCreationTimeSV"},
         {"MoneyProgress.CreationTime10Ups", "levelCreationTimeSV"},
         {"MoneyProgress.TwoCoin", "levelTwoCoinSV"},
         {"MoneyProgress.TwoCoin10Ups", "levelTwoCoinSV"},
         {"MoneyProgress.CoinAge10Ups", "levelCoinAgeSV"},
         {"MoneyProgress.CrazyProfit", "levelCrazyProfitSV"},
         {"MoneyProgress.CrazyProfit10Up", "levelCrazyProfitSV"},
         {"MoneyProgress.VFUpgrade", "vf_levelSv"},
         {"MoneyProgress.VFUpgrade10Ups", "vf_levelSv"}});
    // The chances of XF and AU build on those of VF and XF.
    const std::string bars_and_knowledge =
        R"({"allKeyesSV": 1e7, "knowledgeSV": 1e7, "vf_levelSv": 2, "xf_levelSv": 1})";
    add("ButtonUpgrade.KeyUp", bars_and_knowledge, "sv.allKeyesSV",
        {{"MoneyProgress.XFUpgrade", "xf_levelSv"},
         {"MoneyProgress.SelConnectUp", "connectLvl_Gold"},
         {"MoneyProgress.BigDiscount", "levelBigDiscountSV"},
         {"MoneyProgress.MoreKnowledge", "moreKnowLevelSv"},
         {"MoneyProgress.OfflineKnowledge", "know_Offline_levelSv"},
         {"Knowledge.QuanityGoldAtCreate", "quanityGoldAtCreationLevelSv"}});
    add("ButtonUpgrade.UsdUp", bars_and_knowledge, "sv.knowledgeSV",
        {{"MoneyProgress.CreationKeyes", "levelCreateKeyesSV"},
         {"MoneyProgress.MoneyBoom", "levelMoneyBoomKeyesSV"},
         {"MoneyProgress.OpenSlot", "levelOpenSlotSV"},
         {"Knowledge.AUUpgrade", "au_levelSv"},
         {"Knowledge.IncreaseConnectForGold", "connectLvl_KnowledgeSv"},
         {"Knowledge.IncreaseTapForGold", "tapLvl_KnowledgeSv"},
         {"Knowledge.MoreGold", "moreGoldLevelSv"},
         {"Knowledge.OfflineGold", "gold_Offline_levelSv"}});
    return actions;
}

INSTANTIATE_TEST_SUITE_P(PanelUpgrades, AKillKeepsAnActionWhole, testing::ValuesIn(upgrades()), name_of);

struct ExchangeRow {
    std::string handler;
    std::string gain;  ///< The field of the economy record that it adds to.
};

/// The fixed offers of the tap and merge exchanges, and the slider store with and without its bonus.
std::vector<WholeAction> exchanges() {
    std::vector<WholeAction> actions;
    const auto add = [&](const std::string& shop, const std::string& held, std::initializer_list<ExchangeRow> rows) {
        for (const auto& [handler, gain] : rows) {
            const std::string offer = handler.substr(handler.find(".Shop") + 5);
            actions.push_back({.name = handler.substr(0, handler.find('.')) + offer,
                               .store = {{"sv", "{\"" + held + "\": 2000}"}},
                               .steps = {shop},
                               .control = handler,
                               .touched = {"sv." + held, "sv." + gain}});
        }
    };
    add("ButtonUpgrade.OpenTapShop", "tapQuanitySV",
        {{"TapShop.Shop100", "allKeyesSV"},
         {"TapShop.Shop500", "allKeyesSV"},
         {"TapShop.ShopAll", "allKeyesSV"},
         {"TapShop.Shop1500Tap", "conectQuanitySV"}});
    add("OpenCoonectShop.OpenConnectShop", "quanityConnecoinSV",
        {{"ConnectShop.Shop50", "allKeyesSV"},
         {"ConnectShop.Shop200", "allKeyesSV"},
         {"ConnectShop.ShopAll", "allKeyesSV"},
         {"ConnectShop.Shop350", "conectQuanitySV"}});

    const std::vector<std::string> to_slider_store{"ButtonUpgrade.OpenTapShop", "ManStoreTap.Open",
                                                   "slide ManStoreTap.SetValueGold 400",
                                                   "slide ManStoreTap.SetValueKnow 20"};
    for (const bool doubled : {false, true})
        actions.push_back(
            {.name = doubled ? "DoubledSliderStore" : "SliderStore",
             .store = {{"sv", R"({"tapQuanitySV": 500, "quanityConnecoinSV": 30, "connectLvl_Gold": 1})"}},
             .steps = doubled ? then(to_slider_store, {"ManStoreTap.ShowReward"}) : to_slider_store,
             .control = "ManStoreTap.GetProfit",
             .touched = {"sv.tapQuanitySV", "sv.quanityConnecoinSV", "sv.allKeyesSV", "sv.knowledgeSV"},
             .granted = doubled});
    return actions;
}

INSTANTIATE_TEST_SUITE_P(Exchanges, AKillKeepsAnActionWhole, testing::ValuesIn(exchanges()), name_of);

/// An offer left open at the last save. Without a save time no time away is added to it, and the board is empty.
const Store offer{{"sv", "{}"}, {"OfflineOffer", R"({"seconds": 3600, "plain": [36000, 150, 100]})"}};
const std::vector<std::string> offer_touched{"sv.allmoneySV", "sv.allKeyesSV", "sv.knowledgeSV", "OfflineOffer"};

const WholeAction offline_offer[]{
    {.name = "Collect",
     .store = offer,
     .steps = {"wait 1.1"},
     .control = "MoneyProgress.GetOfflineBonus",
     .touched = offer_touched},
    {.name = "CollectTheMoney",
     .store = offer,
     .steps = {"wait 1.1"},
     .control = "MoneyProgress.CloseThisPanel",
     .touched = offer_touched},
    {.name = "Double",
     .store = offer,
     .steps = {"wait 1.1"},
     .control = "MoneyProgress.ShowReward",
     .touched = offer_touched,
     .granted = true},
    {.name = "CollectTheDoubled",
     .store = offer,
     .steps = {"wait 1.1", "MoneyProgress.ShowReward"},
     .control = "MoneyProgress.GetOfflineBonus",
     .touched = offer_touched},
};

INSTANTIATE_TEST_SUITE_P(OfflineOffer, AKillKeepsAnActionWhole, testing::ValuesIn(offline_offer), name_of);

struct BoostRow {
    std::string name, handler;
    std::vector<std::string> touched;
};

/// The timed boosts of the main reward button, which comes on 15 s after the launch of a saved game.
std::vector<WholeAction> timed_boosts() {
    std::vector<WholeAction> actions;
    for (const auto& [name, handler, touched] : std::initializer_list<BoostRow>{
             {"MoneyBoost", "PressX2Reward", {"sv.adsTimeBonusSV", "sv.adsCoefBonusSV"}},
             {"GoldBoost", "DoubleGoldMining", {"sv.goldTimerRewardNowSv", "sv.goldReawrdCoefSv"}},
             {"KnowledgeBoost", "PressKnowReward", {"sv.timerKnowledge"}},
             {"CreationBoost", "PressX2CreationSpeed", {"sv.timerSpeed"}},
             {"ChargesBoost", "PressConnectReward", {"sv.conectQuanitySV"}},
         })
        actions.push_back({.name = name,
                           .store = {{"sv", R"({"conectQuanitySV": 8})"}},
                           .steps = {"wait 15.2", "RewardADS.PressToReward_FirstBlock"},
                           .control = "FirstRewardBlock." + handler,
                           .touched = touched,
                           // The boost ticker switches a factor on at its next step.
                           .seconds = 1.1,
                           .granted = true});
    return actions;
}

INSTANTIATE_TEST_SUITE_P(MainRewardBoosts, AKillKeepsAnActionWhole, testing::ValuesIn(timed_boosts()), name_of);

/// 18 and 18 make a 19 on an otherwise full board of different levels.
const std::string full_board =
    R"({"conectQuanitySV": 3, "allCoinSV": [18, 18, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17]})";

/// The batches come at 30, 90 and 150 s, and the regular save at 180 s: none comes in the doubling's time.
const Store batches{{"sv", R"({"timeForCreateKeyesNowSV": 30})"}};
const std::vector<std::string> to_batch_bonus{"wait 185", "KeyScoreOpenPanel.OpenPanelInfo",
                                              "KeyScoreOpenPanel.OpenBonusPopup"};

const WholeAction batch_and_board[]{
    {.name = "DoubledBatch",
     .store = batches,
     .steps = to_batch_bonus,
     .control = "UsualGoldBonusTXT.PressRwrdBttn",
     .touched = {"sv.allKeyesSV"},
     .seconds = 1.5,
     .granted = true},
    // A kill after what follows must not take the doubled batch back.
    {.name = "UpgradeAfterADoubledBatch",
     .store = batches,
     .steps = then(to_batch_bonus, {"UsualGoldBonusTXT.PressRwrdBttn", "wait 1.5", "KeyScoreOpenPanel.ClosePanelInfo",
                                    "ButtonUpgrade.Upgrade", "ButtonUpgrade.KeyUp"}),
     .control = "MoneyProgress.BigDiscount",
     .touched = {"sv.allKeyesSV", "sv.levelBigDiscountSV"}},
    {.name = "Tap",
     .store = {{"sv", "{}"}},
     .control = "CreateCoin.CreatCoinToTap",
     .touched = {"sv.tapQuanitySV", "sSt.tapsAllStatsSv"}},
    // The taps before it are not stored, so that only what the tenth brings is touched.
    {.name = "TapThatCreatesACoin",
     .store = {{"sv", "{}"}},
     .steps = std::vector<std::string>(9, "CreateCoin.CreatCoinToTap"),
     .control = "CreateCoin.CreatCoinToTap",
     .touched = {"sv.allCoinSV", "sv.knowledgeSV", "sSt.createCoinAllStatsSv"}},
    {.name = "AutoMerge",
     .store = {{"sv", full_board}},
     .control = "CombineCoins.ConnectPress",
     .touched = {"sv.conectQuanitySV", "sv.allCoinSV", "sv.quanityConnecoinSV", "sv.allKeyesSV"},
     .seconds = 0.5},
};

INSTANTIATE_TEST_SUITE_P(BatchAndBoard, AKillKeepsAnActionWhole, testing::ValuesIn(batch_and_board), name_of);

/// A save that comes between an auto-merge's two coins becoming one and its reward stores the reward too.
TEST_F(GameTest, ASaveInTheMiddleOfAnAutoMergeKeepsTheMergeWhole) {
    const auto coins_and_merges = [this] {
        const std::string board = stored("sv", "allCoinSV");
        const auto count = [&](char c) { return static_cast<int>(std::ranges::count(board, c)); };
        return count(',') + 1 - count('-') + static_cast<int>(stored_number("sv", "quanityConnecoinSV"));
    };
    for (const bool quitting : {false, true}) {
        play({{"sv", full_board}});
        press("CombineCoins.ConnectPress");
        wait(0.1);
        if (quitting) {
            quit();
        } else {
            away(1);
            kill();
        }
        EXPECT_EQ(coins_and_merges(), 20) << stored("sv", "allCoinSV") << (quitting ? " at a quit" : " at a pause");
    }
}

}  // namespace
