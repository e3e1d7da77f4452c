/*
 * Lists, as data for the parameterised suite AKillKeepsAnActionWhole, the actions of the player
 * that change several stored fields together. Each entry gives the storage to start from, the
 * steps that lead to a control, the control itself and the fields that its press changes. Many
 * actions pay from one record and deliver into another, so half of one left in storage would lose
 * or give away something. Small helpers build the starting storage and the paths, and one table
 * per area of the game is instantiated under its own prefix.
 */
#include "support/whole_actions.hpp"

namespace {

// The ancient coins and the museum.

const std::vector<std::string> to_ancient_coins{"ButtonUpgrade.AllCountriesBttn",
                                                "ButtonUpgrade.OpenUpgradeAncientCoin"};
// Built from to_ancient_coins, so it must stay below it: constants of one source file are
// initialised in the order of their definitions, and the other way round this would read a vector
// not yet constructed.
const std::vector<std::string> to_payment =
    then(to_ancient_coins, {"ButtonUpgrade.OpenAncientShop", "AncientShop.ChooseAncientCoin"});

/// Owns coin 4 at grade F and coin 1 at grade MS, with a coin on the board that earns next to nothing.
Store with_ancient_coins(Store further = {}) {
    // Adds its own sv and sa records to what the caller passes, so further should hold other keys,
    // such as CnEx or sr.
    further.emplace_back("sv", R"({"allCoinSV": [0], "openCoinListSv": [4, 1]})");
    further.emplace_back("sa", R"({"lvlAncientCoinArraySave": [0, 4]})");
    return further;
}

// The first two entries buy along the same path and differ in the balance that pays: merges in
// quanityConnecoinSV or money in allmoneySV. The upgrade draws on keys, knowledge and merges at
// once, and its new grade goes to the separate record sa. In a step, #1 means the second control
// of that name, as they count from 0. Designated initialisers must follow the order in which the
// members of WholeAction are declared.
const WholeAction ancient_coins[]{
    {.name = "BuyForMerges",
     .store = {{"sv", R"({"allCoinSV": [0], "quanityConnecoinSV": 4001, "openCoinListSv": [0]})"}},
     .steps = to_payment,
     .control = "ConfirmPurchase.BuyCoinForConnect",
     .touched = {"sv.quanityConnecoinSV", "sv.openCoinListSv", "byCoinForColdBars_Ancient"}},
    {.name = "BuyForMoney",
     .store = {{"sv", R"({"allCoinSV": [0], "allmoneySV": 3e15, "openCoinListSv": [0]})"}},
     .steps = to_payment,
     .control = "ConfirmPurchase.ByCoinForMoney",
     .touched = {"sv.allmoneySV", "sv.openCoinListSv", "byCoinForMoney_Ancient", "First_Ancient_Coin"}},
    {.name = "Grade",
     .store = {{"sv", R"({"allCoinSV": [0], "openCoinListSv": [8, 2], "allKeyesSV": 205000, "knowledgeSV": 149000,
                         "quanityConnecoinSV": 610})"}},
     .steps = then(to_ancient_coins, {"SlotAncient.pressBttnAcnient#1", "AncientPanel.OpenConfirmPanel"}),
     .control = "AncientPanel.ConfirmUpgrade",
     .touched = {"sa", "sv.allKeyesSV", "sv.knowledgeSV", "sv.quanityConnecoinSV"}},
    {.name = "GiftToTheMuseum",
     .store = with_ancient_coins({{"CnEx", 1}}),
     .steps = then(to_ancient_coins, {"SlotAncient.pressBttnAcnient#1", "AncientPanel.OpenGiftToMuseiumPAn"}),
     .control = "MusiumExpo.GiftAncientCoin",
     .touched = {"CnEx", "sr.numberCoinToExpoSR"}},
};

// The prefix keeps this table apart from the others that feed the same suite, and name_of labels
// each case, so names within a table must be unique.
INSTANTIATE_TEST_SUITE_P(AncientCoinActions, AKillKeepsAnActionWhole, testing::ValuesIn(ancient_coins), name_of);

// An exhibition lasts 300 seconds unless stored otherwise, so a timer at 299 runs out during the
// wait of 2.1 seconds and the reward can be taken. The exhibited coin is of grade MS, which is why
// ms_AncientStatsSv is the grade count that moves. The speed-ups list the stored length of the
// wait or of the exhibition as changed, and not the time already elapsed.
const WholeAction museum[]{
    {.name = "TakeTheReward",
     .store = with_ancient_coins({{"sr", R"({"timerNowSR": 299, "numberCoinToExpoSR": 1})"}}),
     .steps = {"wait 2.1"},
     .control = "MusiumExpo.GetMuseumBonus",
     .touched = {"sr.oneRaitingCostSR", "sr.numberCoinToExpoSR", "sSt.giftAncientStatsSv", "sSt.ms_AncientStatsSv"}},
    // The two speed-ups are granted by a bonus offer, and shorten what is left to a quarter of a minute.
    {.name = "SpeedUpTheWait",
     .store = with_ancient_coins(),
     .steps = {"ButtonUpgrade.RaitingPanelOpen"},
     .control = "MusiumExpo.SpeedTimeBeforeExpoReward",
     .touched = {"sr.timeBeforeExpoSR"},
     .granted = true},
    {.name = "SpeedUpTheExhibition",
     .store = with_ancient_coins({{"sr", R"({"timerNowSR": 5, "numberCoinToExpoSR": 1})"}}),
     .steps = {"ButtonUpgrade.RaitingPanelOpen"},
     .control = "MusiumExpo.SpeedTimeInExpoReward",
     .touched = {"sr.timeOfExpozitionCoinSR"},
     .granted = true},
};

// Both speed-ups and the reward work on the sr record, whose timers also move by themselves while
// a test waits.
INSTANTIATE_TEST_SUITE_P(MuseumRewards, AKillKeepsAnActionWhole, testing::ValuesIn(museum), name_of);

// The rare coins.

const std::vector<std::string> to_rare_coins{"ButtonUpgrade.AllCountriesBttn", "ButtonUpgrade.OpenUpgradeRareCoin"};

/// The rare coins' page of the gallery, with a coin on the board and these balances.
Store collector(const std::string& gold, const std::string& knowledge, const std::string& rating, Store further = {},
                const std::string& ancient_coins = "") {
    // The balances arrive as text and are pasted into the JSON unquoted, so forms such as 1e9 work
    // but each must be a valid JSON number. gold becomes allKeyesSV. ancient_coins is a
    // comma-separated list without brackets; left empty, it gives an empty list.
    further.emplace_back("sv", R"({"allCoinSV": [0], "allKeyesSV": )" + gold + R"(, "knowledgeSV": )" + knowledge +
                                   R"(, "openCoinListSv": [)" + ancient_coins + "]}");
    // The sr record is written here, so further must not bring another one. The weight of 1e4
    // gives BarberGrade a known value to change.
    further.emplace_back("sr", R"({"raitingAllSR": )" + rating + R"(, "oneRaitingCostSR": 1e4})");
    return further;
}

// Every rare coin has a record of its own, so a purchase or grade always touches that record and,
// in most entries, a balance in sv or sr as well.
const Store::value_type doubloon{"srbr", R"({"brasherOpenSR": true, "brasherDiamondSR": 3})"};
// The same coin with brasherDiamondSR at 10 instead of 3: BrasherCut starts from this state and
// BrasherGrade from the other.
const Store::value_type cut_doubloon{"srbr", R"({"brasherOpenSR": true, "brasherDiamondSR": 10})"};
const Store::value_type dollar{"srFl", R"({"flowingsOpen": true, "flowingsSignInfluence": 1})"};
const Store::value_type florin{"srEdw", R"({"edwardOpen": true, "edwardScrollsReaded": 1})"};
const Store::value_type dime{"srBrb", R"({"barberOpen": true, "barberSaphire": 1})"};

// Balances are not all that the purchases start from: the flowing hair dollar comes with the
// doubloon and ten MS gifts, Edward with seven ancient coins, and the barber dime with ten ancient
// gifts. The first is paid in keys and knowledge, the other two in rating. BarberGrade begins with
// all three balances at zero, so its price cannot come from them; what it changes outside its own
// record is the weight of a rating point. First_Rare_Coin is expected to change with the purchases
// and not with the grades.
const WholeAction rare_coins[]{
    {.name = "BuyFlowingHair",
     .store = collector("35000", "25000", "0", {doubloon, {"sSt", R"({"ms_CommonStatsSv": 10})"}}),
     .steps = then(to_rare_coins, {"FlowingHair.OpenFlowingInfoPanel", "ButtonUpgrade.OpenFlowingHairCoinPanel"}),
     .control = "ShopRare.ByFlowingCoin",
     .touched = {"srFl", "sv.allKeyesSV", "sv.knowledgeSV", "sr.coeficentRaitings", "First_Rare_Coin"}},
    {.name = "BuyEdward",
     .store = collector("0", "0", "50000", {}, "0,1,2,3,4,5,6"),
     .steps = then(to_rare_coins, {"EdwardCoin.OpenEdwardPanelFirst", "ButtonUpgrade.OpenEdwardCoinPanel"}),
     .control = "ShopRare.ByEdwardCoin",
     .touched = {"srEdw", "sr.raitingAllSR", "First_Rare_Coin"}},
    {.name = "BuyBarber",
     .store = collector("0", "0", "100000", {{"sSt", R"({"giftAncientStatsSv": 10})"}}),
     .steps = then(to_rare_coins, {"BarberDimeCoin.OpenBarberPanelFirst", "ButtonUpgrade.OpenBarberDimeCoinPanel"}),
     .control = "ShopRare.ByBarberCoin",
     .touched = {"srBrb", "sr.raitingAllSR", "First_Rare_Coin"}},
    {.name = "BarberSymbol",
     .store = collector("0", "0", "1e6", {dime}),
     .steps = then(to_rare_coins, {"BarberDimeCoin.OpenBarberPanelFirst"}),
     .control = "BarberDimeCoin.ExploreScrollBook",
     .touched = {"srBrb", "sr.raitingAllSR"}},
    {.name = "BrasherCut",
     .store = collector("1e9", "1e9", "0", {cut_doubloon}),
     .steps = then(to_rare_coins, {"BrasherDoublon.OpenBrasherInfoPanel"}),
     .control = "BrasherDoublon.SharedShoppingBtn",
     .touched = {"srbr", "sv.allKeyesSV", "sv.knowledgeSV"}},
    {.name = "BrasherGrade",
     .store = collector("1e9", "1e9", "0", {doubloon}),
     .steps = then(to_rare_coins, {"BrasherDoublon.OpenBrasherInfoPanel", "BrasherDoublon.OpenUpgradePanel"}),
     .control = "ConfirmUpgradeRare.ConfirmRareUpgrade",
     .touched = {"srbr", "sv.allKeyesSV", "sv.knowledgeSV"}},
    {.name = "FlowingHairGrade",
     .store = collector("0", "1e9", "0", {dollar}),
     .steps = then(to_rare_coins, {"FlowingHair.OpenFlowingInfoPanel", "FlowingHair.OpenUpgradePanel"}),
     .control = "FlowingHair.UpgradeCoin",
     .touched = {"srFl", "sv.knowledgeSV", "sr.coeficentRaitings"}},
    {.name = "EdwardGrade",
     .store = collector("0", "0", "1e9", {florin}),
     .steps = then(to_rare_coins, {"EdwardCoin.OpenEdwardPanelFirst", "EdwardCoin.OpenUpgradePanel"}),
     .control = "EdwardCoin.UpgradeCoin",
     .touched = {"srEdw", "sr.raitingAllSR"}},
    {.name = "BarberGrade",
     .store = collector("0", "0", "0", {dime}),
     .steps = then(to_rare_coins, {"BarberDimeCoin.OpenBarberPanelFirst", "BarberDimeCoin.OpenUpPanel"}),
     .control = "BarberDimeCoin.UpgradeCoin",
     .touched = {"srBrb", "sr.oneRaitingCostSR"}},
};

// Several of these actions span three records, for example srFl, sv and sr when the flowing hair
// dollar is bought, so a kill could fall between the coin, its price and its effect on the rating.
INSTANTIATE_TEST_SUITE_P(RareCoinActions, AKillKeepsAnActionWhole, testing::ValuesIn(rare_coins), name_of);

// The achievements.

struct Track {
    // All six are fragments of text that achievements() pastes into JSON or into control names.
    // statistics is one field of the sSt record, board the list of levels, and either may be
    // empty. doubled carries its own leading underscore, because the clicks have no suffix at all.
    std::string name, statistics, board, open, claim, doubled;
};

// Each track needs just one source of progress: a count in the statistics or, for the collection
// size, a coin of level 29 on the board, which makes 30 levels.
const Track tracks[]{
    {"Clicks", R"("tapsAllStatsSv": 500)", "", "Click_Bonus", "Clicks", ""},
    {"CreatedCoins", R"("createCoinAllStatsSv": 75)", "", "CreateCoin_Bonus", "CreateCoin", "_CreateCoin"},
    {"CollectionSize", "", "29", "SizeCollect", "SizeCollect", "_SizeCollect"},
    {"Gifts", R"("giftCommonStatsSv": 50)", "", "GiftCommon", "GiftCommon", "_GiftCommon"},
    {"PlayTime", R"("timeInGameSv": 300)", "", "TimeInGamePanel", "TimeInGame", "_TimeInGame"},
    {"FoundCoins", R"("allFindCoinSv": 100)", "", "FindCoins", "FindCoins", "_FindCoins"},
};

// Turns each track into a plain and a doubled claim, then adds the exhibitions and the click
// milestone in the same two forms: 6 × 2 + 2 + 2 = 16 cases.
std::vector<WholeAction> achievements() {
    std::vector<WholeAction> actions;
    for (const Track& track : tracks) {
        // For Clicks the fragments give the step Achivement.OpenGoldKnow_Click_Bonus and the
        // control Achivement.GetClicksBonus. Keys, knowledge and rating are paid together, and the
        // claim itself is recorded in SAN; stored without the payment it would cost the player the
        // reward, and the payment without it could be claimed again.
        const WholeAction plain{
            .name = track.name,
            .store = {{"sv", R"({"allCoinSV": [)" + track.board + "]}"}, {"sSt", "{" + track.statistics + "}"}},
            .steps = {"ButtonUpgrade.OpenAchievementPanel", "Achivement.OpenGoldKnow_" + track.open},
            .control = "Achivement.Get" + track.claim + "Bonus",
            .touched = {"SAN", "sv.allKeyesSV", "sv.knowledgeSV", "sr.raitingAllSR"}};
        actions.push_back(plain);
        // A copy, so storage, path and touched fields stay equal to the plain claim. The name has
        // to change, since GoogleTest rejects two cases of the same name in one instantiation.
        WholeAction doubled = plain;
        doubled.name += "Doubled";
        doubled.control = "Achivement.PressRewardBttn" + track.doubled;
        // The doubled amounts are shown for a moment before they are paid.
        doubled.seconds = 2;
        // Marks the claim as one that a bonus offer has to grant before it is paid, unlike the
        // plain one.
        doubled.granted = true;
        actions.push_back(doubled);
    }
    // Unlike the tracks above, this reward raises the weight of a rating point and leaves keys and
    // knowledge alone. The three exhibited coins are of grade XF, and the path opens the second
    // button of the list.
    const Store exhibitions{{"sv", R"({"allCoinSV": [0]})"}, {"sSt", R"({"xf_AncientStatsSv": 3})"}};
    const std::vector<std::string> to_exhibitions{"ButtonUpgrade.OpenAchievementPanel", "ExpoCoinAch.PressBttn#1"};
    actions.push_back({.name = "Exhibitions",
                       .store = exhibitions,
                       .steps = to_exhibitions,
                       .control = "ExpoCoinAch.GetExpoBonus",
                       .touched = {"SAN", "sr.oneRaitingCostSR"}});
    // Shares storage and path with the plain claim, so only the control, the grant and the time to
    // payment differ.
    actions.push_back({.name = "ExhibitionsDoubled",
                       .store = exhibitions,
                       .steps = to_exhibitions,
                       .control = "ExpoCoinAch.PressRewardBttn",
                       .touched = {"SAN", "sr.oneRaitingCostSR"},
                       .seconds = 1.1,
                       .granted = true});
    // The milestone opens by itself once the game runs with 1000 taps, so its step is a wait and
    // not a press.
    const Store taps{{"sv", R"({"allCoinSV": [0]})"}, {"sSt", R"({"tapsAllStatsSv": 1000})"}};
    // The milestone keeps its payment under a key of its own, ClickMilestonePaid, and not in SAN
    // as the claims above do.
    const std::vector<std::string> touched_by_taps{"sv.allKeyesSV", "sv.knowledgeSV", "ClickMilestonePaid"};
    actions.push_back({.name = "ClickMilestone",
                       .store = taps,
                       .steps = {"wait 2.1"},
                       .control = "ClicksAchievement.PressOkBttn",
                       .touched = touched_by_taps});
    actions.push_back({.name = "ClickMilestoneDoubled",
                       .store = taps,
                       .steps = {"wait 2.1"},
                       .control = "ClicksAchievement.PressRewardBttn",
                       .touched = touched_by_taps,
                       .seconds = 2,
                       .granted = true});
    return actions;
}

// ValuesIn copies the vector that achievements() returns, so the cases do not depend on the
// temporary.
INSTANTIATE_TEST_SUITE_P(AchievementClaims, AKillKeepsAnActionWhole, testing::ValuesIn(achievements()), name_of);

// The grades of the common coins, and the gift of the collection.

/// The gallery of a collection of that size, whose first levels have these grades.
Store gallery(int size, const std::string& grades, int gold, int knowledge) {
    // A collection is as large as its highest level plus one, so size 2 puts a coin of level 1 on
    // the board, and size must be at least 1. grades may list fewer levels than size; gold goes to
    // allKeyesSV.
    return {{"FStr", 1},
            {"sv", R"({"allCoinSV": [)" + std::to_string(size - 1) + R"(], "commonCoinUpLvl": [)" + grades +
                       R"(], "allKeyesSV": )" + std::to_string(gold) + R"(, "knowledgeSV": )" +
                       std::to_string(knowledge) + "}"}};
}

// Slots count from 0, so #1 opens the coin of level 1.
const std::vector<std::string> to_second_coin{"ButtonUpgrade.AllCountriesBttn", "SlotAlCounrty.PressSlot#1"};
/// The free grades wait for the minute's cooldown of the bonus offers.
const std::vector<std::string> to_free_grade{"wait 61", "ButtonUpgrade.AllCountriesBttn", "SlotAlCounrty.PressSlot#1"};
// A paid grade changes the grade list and both balances, all within the sv record.
const std::vector<std::string> paid_grade{"sv.commonCoinUpLvl", "sv.allKeyesSV", "sv.knowledgeSV"};

/// 130 levels, ten of them VF and two MS, and 25 pending points at a price that the board cannot pay.
const Store collection{{"sv", R"({"allCoinSV": [129, 3, 3], "allKeyesSV": 77, "levelCoinAgeSV": 3,
                                  "commonCoinUpLvl": [0,1,1,1,1,1,1,1,1,1,1,4,4]})"},
                       {"sr", R"({"allBonusWithoutPercentSR": 25, "tagSR": 30, "firstPriceSR": 1e200})"}};
// Everything the gift takes or gives, spread over sr, sv and sSt. A kill that kept the rating but
// not the emptied board would let the same collection be given twice.
const std::vector<std::string> given_away{"sr.raitingAllSR",    "sr.allBonusWithoutPercentSR", "sv.allCoinSV",
                                          "sv.commonCoinUpLvl", "sv.levelCoinAgeSV",           "sSt.giftCommonStatsSv"};

// The free variants start with both balances at zero and touch the grade list alone, so they
// cannot succeed by paying. BulkGrade starts from mixed grades, two at 0 and one each at 1, 3 and
// 4, so upgrades of different length share one balance. BulkGradeWithFreeCoins has gold in plenty
// but only twice the knowledge that TopGrade starts with, while seven of its eight coins are below
// grade 4; it is granted and paid at once, so both balances are touched too.
const WholeAction common_coins[]{
    {.name = "OneGrade",
     .store = gallery(2, "0, 0", 480, 240),
     .steps = then(to_second_coin, {"CoinInfoPanel.OpenUpPan"}),
     .control = "ConfirmUpComon.UpCommonCoin",
     .touched = paid_grade},
    {.name = "OneGradeFree",
     .store = gallery(2, "0, 0", 0, 0),
     .steps = then(to_free_grade, {"CoinInfoPanel.OpenUpPan"}),
     .control = "ConfirmUpComon.ShowRewardToUp",
     .touched = {"sv.commonCoinUpLvl"},
     .granted = true},
    {.name = "TopGrade",
     .store = gallery(2, "0, 0", 5520, 2760),
     .steps = then(to_second_coin, {"CoinInfoPanel.OpenMaxUpPan"}),
     .control = "MaxLvlConfirmCoomonCoin.UpCommonCoin",
     .touched = paid_grade},
    {.name = "TopGradeFree",
     .store = gallery(2, "0, 0", 0, 0),
     .steps = then(to_free_grade, {"CoinInfoPanel.OpenMaxUpPan"}),
     .control = "MaxLvlConfirmCoomonCoin.ShowRewardToUp",
     .touched = {"sv.commonCoinUpLvl"},
     .granted = true},
    {.name = "BulkGrade",
     .store = gallery(5, "0, 4, 1, 0, 3", 8400, 6000),
     .steps = {"ButtonUpgrade.AllCountriesBttn", "MaxMoneyUp.OpenPanel"},
     .control = "MaxMoneyUp.UpMaxCoin",
     .touched = paid_grade},
    {.name = "BulkGradeWithFreeCoins",
     .store = gallery(8, "0, 0, 4", 1'000'000, 2 * 2760),
     .steps = {"ButtonUpgrade.AllCountriesBttn", "MaxMoneyUp.OpenPanel"},
     .control = "MaxMoneyUp.ShowReward",
     .touched = paid_grade,
     .granted = true},
};

// All entries work in the sv record, so what a kill could split here is the grade from its price.
INSTANTIATE_TEST_SUITE_P(CommonCoinGrades, AKillKeepsAnActionWhole, testing::ValuesIn(common_coins), name_of);

/// The gift is carried out a moment after it is confirmed.
const WholeAction gifts[]{
    {.name = "Gift",
     .store = collection,
     .steps = {"ButtonUpgrade.RaitingPanelOpen", "RaitingPanel.OpenCommonGiftPanel"},
     .control = "RaitingPanel.ConfirmGiftCoin",
     .touched = given_away,
     .seconds = 0.3},
    {.name = "GiftDoubled",
     .store = collection,
     .steps = {"ButtonUpgrade.RaitingPanelOpen", "RaitingPanel.OpenCommonGiftPanel"},
     .control = "RaitingPanel.Showreward",
     .touched = given_away,
     .seconds = 1.5,
     .granted = true},
};

// The waits of 0.3 and 1.5 seconds outlast the show before each gift. In the rating tests the
// plain gift is applied within 0.2 seconds, and the doubled one is still pending after 1.1 but
// paid 0.3 later.
INSTANTIATE_TEST_SUITE_P(GiftOfTheCollection, AKillKeepsAnActionWhole, testing::ValuesIn(gifts), name_of);

}  // namespace
