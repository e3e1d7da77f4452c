/*
 * Lists player actions as table rows and feeds them to the parameterised test
 * AKillKeepsAnActionWhole from the included support header. A row holds the saved store the action
 * starts from, the steps that lead up to it, the control under test and, in `touched`, the names
 * of the saved entries concerned. The expedition upgrades are generated in loops, the rare coins
 * share a route and a store builder, and the markers are written out one by one.
 */
#include "support/whole_actions.hpp"

namespace {

// Must stay above `markers`: namespace-scope objects in one file are initialised from top to
// bottom, so rows placed earlier would read a vector not yet constructed.
const std::vector<std::string> to_upgrades{"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenProba"};

std::vector<WholeAction> expedition_upgrades() {
    std::vector<WholeAction> actions;
    // Each literal is used twice: "CoinChance" gives the row PlayerCoinChance and the control
    // UpData.UpCoinChance. Correcting the spelling of "Strenght" here would therefore also change
    // which control is asked for.
    for (const char* name : {"CoinChance", "WalletChance", "ChestChance", "Recovery", "Strenght"})
        actions.push_back(
            {.name = std::string("Player") + name,
             .store = explorer(),
             .steps = {"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenProba", "OpenDiger.OpenPlayersSkilsPan"},
             .control = std::string("UpData.Up") + name,
             .touched = {"svPlPr", "sv.knowledgeSV"}});
    // The manager's rows need one step more than the player's, SwitchParams.PressToManagerSkills,
    // and name allKeyesSV as the balance instead of knowledgeSV.
    for (const char* name : {"MaxDigger", "MaxTreasure", "MaxArcheolog", "CostCoin", "ExpeditiionTime"})
        actions.push_back({.name = std::string("Manager") + name,
                           .store = explorer(),
                           .steps = {"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenProba",
                                     "OpenDiger.OpenPlayersSkilsPan", "SwitchParams.PressToManagerSkills"},
                           .control = std::string("UpData.Up") + name,
                           .touched = {"svMPr", "sv.allKeyesSV"}});
    return actions;
}

INSTANTIATE_TEST_SUITE_P(ExpeditionUpgrades, AKillKeepsAnActionWhole, testing::ValuesIn(expedition_upgrades()),
                         name_of);

/// The rare coins' page of the gallery, with a coin on the board and these balances.
Store collector(const std::string& gold, const std::string& knowledge, const std::string& rating, Store further = {}) {
    // The balances are pasted unquoted into the JSON, so they must be valid JSON numbers: "1e7"
    // gives `"allKeyesSV": 1e7`, while an empty string would break the text. Entries are appended
    // after those in `further`, not merged with them, so a caller should not pass its own "sv" or
    // "sr".
    further.emplace_back("sv",
                         R"({"allCoinSV": [0], "allKeyesSV": )" + gold + R"(, "knowledgeSV": )" + knowledge + "}");
    further.emplace_back("sr", R"({"raitingAllSR": )" + rating + R"(, "oneRaitingCostSR": 1})");
    return further;
}
const std::vector<std::string> to_rare_coins{"ButtonUpgrade.AllCountriesBttn", "ButtonUpgrade.OpenUpgradeRareCoin"};

// The purchase row starts with no "srbr" entry, since that coin is still to be bought. The other
// three seed their coin's own entry as already open, because their controls act on an owned coin.
const WholeAction rare_coins[]{
    {.name = "BuyBrasherDoubloon",
     .store = collector("1e7", "1e7", "1e5"),
     .steps = then(to_rare_coins, {"BrasherDoublon.OpenBrasherInfoPanel", "ButtonUpgrade.OpenBrasherCoinPanel"}),
     .control = "ShopRare.ByBrasherCoin",
     .touched = {"srbr", "sr.raitingAllSR"}},
    {.name = "BrasherSharedShopping",
     .store = collector("1e9", "1e9", "1e6",
                        {{"srbr", R"({"brasherOpenSR": true, "brasherDiamondSR": 0, "brasherLevelsSR": 0})"}}),
     .steps = then(to_rare_coins, {"BrasherDoublon.OpenBrasherInfoPanel"}),
     .control = "BrasherDoublon.SharedShoppingBtn",
     .touched = {"srbr", "sv.allKeyesSV", "sv.knowledgeSV", "sr.raitingAllSR"}},
    {.name = "FlowingHairSignsInfluence",
     .store = collector("1e9", "1e9", "1e6", {{"srFl", R"({"flowingsOpen": true, "flowingsSignInfluence": 1})"}}),
     .steps = then(to_rare_coins, {"FlowingHair.OpenFlowingInfoPanel"}),
     .control = "FlowingHair.BySingInfluense",
     .touched = {"srFl", "sv.allKeyesSV", "sr.coeficentRaitings", "sr.allBonusWithoutPercentSR"}},
    {.name = "EdwardReadsAScroll",
     .store = collector("1e9", "1e9", "1e6", {{"srEdw", R"({"edwardOpen": true, "edwardScrollsReaded": 1})"}}),
     .steps = then(to_rare_coins, {"EdwardCoin.OpenEdwardPanelFirst"}),
     .control = "EdwardCoin.ExploreScrollBook",
     .touched = {"srEdw", "sv.knowledgeSV"}},
};

INSTANTIATE_TEST_SUITE_P(RareCoins, AKillKeepsAnActionWhole, testing::ValuesIn(rare_coins), name_of);

// These rows list bare names such as First_Ancient_Coin beside the balances in `touched`. In
// SellFinds the counts [3,0,0,0,1,0,0] and the flags agree: both mark positions 0 and 4, so change
// them together.
const WholeAction markers[]{
    {.name = "AncientCoinForGold",
     .store = {{"sv", R"({"allCoinSV": [0], "allKeyesSV": 1e6, "openCoinListSv": [0]})"}},
     .steps = {"ButtonUpgrade.AllCountriesBttn", "ButtonUpgrade.OpenUpgradeAncientCoin",
               "ButtonUpgrade.OpenAncientShop", "AncientShop.ChooseAncientCoin"},
     .control = "ConfirmPurchase.BuyCoinForGold",
     .touched = {"sv.allKeyesSV", "sv.openCoinListSv", "byCoinForColdBars_Ancient", "First_Ancient_Coin"}},
    {.name = "RentLand",
     .store = explorer(),
     .steps = to_upgrades,
     .control = "ManagerDigger.BeginExpedition",
     .touched = {"sv.allKeyesSV", "Begin_Expeditions"}},
    {.name = "SellFinds",
     .store = explorer({{"svg", R"({"allcoinsProbaSaveDg": [3,0,0,0,1,0,0],
        "allcoinsProba_bool": [true,false,false,false,true,false,false]})"}}),
     .steps = then(to_upgrades, {"OpenDiger.OpenSalertPan"}),
     .control = "Saler.SellAllCoins",
     .touched = {"sv.allKeyesSV", "svg.allcoinsProbaSaveDg", "Sale_Expedition_Coins"}},
    {.name = "CoinAge",
     .store = {{"sv", R"({"allmoneySV": 30})"}},
     .steps = {"ButtonUpgrade.Upgrade", "ButtonUpgrade.MoneyUp"},
     .control = "MoneyProgress.CoinAge",
     .touched = {"sv.allmoneySV", "sv.levelCoinAgeSV", "FirstUpdate_Coin_Age"}},
};

INSTANTIATE_TEST_SUITE_P(Markers, AKillKeepsAnActionWhole, testing::ValuesIn(markers), name_of);

}  // namespace
