// Presses every control of the game, and takes every bonus from its button.

#include "collections/rating/rating.hpp"
#include "economy/board/coin.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/statistics.hpp"
#include "economy/wallet.hpp"
#include "engine/application.hpp"
#include "engine/ui/controls.hpp"
#include "localisation/language.hpp"
#include "rewards/reward_router.hpp"
#include "scenes/game.hpp"
#include "support/game_test.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <numeric>
#include <set>

namespace {

using Json = nlohmann::json;
using Route = std::vector<std::string>;
using scenes::Variant;

/// Can afford everything, has something to claim on every track, and owns one ancient coin and no rare one.
constexpr std::string_view well_off = R"({
    "sv": {"allmoneySV": 1e110, "allKeyesSV": 1e9, "knowledgeSV": 1e9, "tapQuanitySV": 90000, "quanityConnecoinSV": 90000,
           "levelCoinAgeSV": 160, "allCoinSV": [160], "openCoinListSv": [0], "vf_levelSv": 1, "xf_levelSv": 1},
    "sr": {"raitingAllSR": 1e9, "oneRaitingCostSR": 1e6, "allBonusWithoutPercentSR": 100},
    "sSt": {"tapsAllStatsSv": 600, "createCoinAllStatsSv": 100, "giftCommonStatsSv": 60, "timeInGameSv": 400,
            "allFindCoinSv": 120, "giftAncientStatsSv": 500, "ms_CommonStatsSv": 50000},
    "SAN": {}, "CnEx": 1})";

// Changes to that store.
constexpr std::string_view rare_coins_owned = R"({
    "srbr": {"brasherOpenSR": true, "brasherDiamondSR": 2}, "srFl": {"flowingsOpen": true, "flowingsSignInfluence": 1},
    "srEdw": {"edwardOpen": true, "edwardScrollsReaded": 1}, "srBrb": {"barberOpen": true, "barberSaphire": 1}})";
// merge_patch joins objects key by key but replaces an array whole, so this list takes the place
// of [0] while the other keys of sv stay.
constexpr std::string_view rare_terms_met = R"({
    "srbr": {"brasherOpenSR": true, "brasherDiamondSR": 50},
    "sv": {"openCoinListSv": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]}})";
constexpr std::string_view regions_completed = R"({"svg": {"maxQuanityCoins_bool": [7, 12, 24, 30, 32]}})";
constexpr std::string_view strong_digger = R"({"svPlPr": {"strenghtLVL": 15, "strenght": 150, "coinChanceLVL": 15,
    "chanceCoin": 200, "walletChanceLVL": 15, "chanceWallet": 100, "education": 750, "costOneMove": 15}, "Mana": 500})";
constexpr std::string_view museum_waiting = R"({"CnEx": 0})";
constexpr std::string_view exhibiting = R"({"sr": {"timerNowSR": 5, "numberCoinToExpoSR": 0}, "CnEx": 0})";
constexpr std::string_view near_tap_milestone = R"({"sSt": {"tapsAllStatsSv": 999}})";
constexpr std::string_view few_grades_affordable = R"({"sv": {"allKeyesSV": 20000, "knowledgeSV": 20000}})";

constexpr Publisher every_setting{"https://store.example", "https://chat.example/ru", "https://chat.example",
                                  "help@mail.example", "A tester"};

// The offer is named without its prefix: OpenEdwardCoinPanel becomes the fourth press,
// ButtonUpgrade.OpenEdwardCoinPanel. to_coin, by contrast, takes the whole name of its dialog's
// control.
Route to_rare_shop(const std::string& offer) {
    return {"ButtonUpgrade.AllCountriesBttn", "ButtonUpgrade.OpenUpgradeRareCoin", "ButtonUpgrade.OpenRareShop",
            "ButtonUpgrade." + offer};
}

Route to_coin(const std::string& dialog) {
    return {"ButtonUpgrade.AllCountriesBttn", "SlotAlCounrty.PressSlot", dialog};
}

/// All that a bonus can add to, and the museum's time, which it can shorten.
double holdings() {
    // The sum mixes units and serves only to compare two runs from the same start. Money is left
    // out, since beside the store's 1e110 a double would lose every other term. The museum's
    // remaining seconds count against the sum, so a wait cut by 600 seconds raises it by 600.
    const std::vector<int>& grades = engine::find<CoinData>()->commonCoin_UpLvl;
    const int museum_seconds =
        Raiting::timeBeforeExpo - Raiting::timeBeforeExpoNow + Raiting::timeOfExpozitionCoin - Raiting::timerNow;
    return MoneyCounter::allKeyes + MoneyCounter::knowledge + Raiting::raitingAll + Raiting::oneRaitingCost +
           std::reduce(grades.begin(), grades.end()) + engine::settings().get_int("Mana") - museum_seconds;
}

/// A state of the game that takes more than pressing what is shown.
struct Start {
    // A JSON merge patch: the default {} changes nothing, and a key set to null is removed.
    std::string_view changes = "{}";  ///< To the store.
    // Runs once the main scene has loaded, and may press, wait or dig to reach the state.
    std::function<void()> prelude = [] {};
};

// Holds the tools shared by the tests below, each of which runs once per variant. begin launches a
// fresh game from a Start, step presses and records in pressed, and follow and dig_until are built
// on step. explore repeats them until a start yields nothing new.
class Walk : public GameTest, public testing::WithParamInterface<Variant> {
protected:
    void begin(const Start& start) {
        Json store = Json::parse(well_off);
        // The patch has to come before the loop below. Once an entry has become a string, a patch
        // would replace it as a whole rather than change single keys.
        store.merge_patch(Json::parse(start.changes));
        // The store keeps each object as JSON text in a string, while plain values such as Mana
        // and CnEx stay numbers. The outer dump then escapes those strings once more.
        for (Json& setting : store)
            if (setting.is_object())
                setting = setting.dump();
        launch({.now = engine::DateTime{2026, 1, 1, 12, 0, 0}, .store = store.dump()},
               scenes::make_game(GetParam(), every_setting));
        follow({"ToMainScene.LoadScene"});
        start.prelude();
    }

    /// Presses the first control with that handler that a finger can reach, if there is one.
    bool step(const std::string& handler) {
        const int count = static_cast<int>(controls(handler).size());
        for (int nth = 0; nth < count; ++nth) {
            if (try_press(handler, nth))
                continue;
            // Only presses made through step are recorded. A direct press, such as the one on
            // RentLand.ChooseLand in dig_until, does not count towards the handlers reached.
            pressed.insert(handler);
            // The press may have closed the game, and then there is nothing left to wait for.
            if (running())
                wait(0.2);
            return true;
        }
        return false;
    }

    void follow(const Route& route) {
        for (const std::string& handler : route)
            EXPECT_TRUE(step(handler)) << handler << " cannot be pressed";
    }

    /// Digs, expedition after expedition, until a control with that handler can be pressed.
    void dig_until(const std::string& handler) {
        follow({"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenProba"});
        press("RentLand.ChooseLand", 1);
        // Of those that can be pressed, the last is chosen.
        const Route chores{
            "ArchField.BlockDevelopment",    "OneExpeditionREsult.Close",       "ManagerDigger.BeginExpedition",
            "BonusAllCoin.YesBttn",          "StartPanWallet.OpenWalletInsert", "Wallet.TakeCoins",
            "ClicksAchievement.PressOkBttn", "ArchField.OpenBoomRewPanel",      "BooksBonus.YesBttn"};
        for (int round = 0; round < 2000; ++round) {
            const Route reach = handlers_in_reach();
            // The handler sought may itself be one of the chores, as BonusAllCoin.YesBttn is, so
            // it is looked for before a chore is pressed.
            if (std::ranges::count(reach, handler) > 0)
                return;
            // The search runs through chores from the end: with both ArchField.BlockDevelopment
            // and BooksBonus.YesBttn in reach, the book is taken first. What a blow has brought up
            // is thus dealt with before the next blow.
            const auto chore = std::ranges::find_first_of(chores.rbegin(), chores.rend(), reach.begin(), reach.end());
            if (chore == chores.rend() || !step(*chore))
                wait(1);
        }
        ADD_FAILURE() << "digging never led to " << handler;
    }

    // Empty once the game has been closed, which ends the inner loop of explore.
    Route handlers_in_reach() {
        Route names;
        if (running())
            for (const engine::Object* control : within_reach())
                names.push_back(control->control()->handler.name());
        return names;
    }

    /// Presses all that comes within reach from there and has not been pressed. Where a press has put other controls
    /// out of reach, it begins again and repeats the presses that led to them.
    void explore(const Start& start) {
        // For each control seen but not yet pressed, the shortest route after which it was seen.
        std::map<std::string, Route> seen_after;
        // Each turn is one fresh game that replays a route and then presses on until nothing new
        // is in reach. The loop ends only at the return below.
        for (Route route;;) {
            begin(start);
            follow(route);
            for (bool moved = true; moved;) {
                Route fresh = handlers_in_reach();
                std::erase_if(fresh, [&](const std::string& name) { return name.empty() || pressed.contains(name); });
                // All fresh controls are noted before the next press, because that press can put
                // the rest out of reach.
                for (const std::string& handler : fresh)
                    if (!seen_after.contains(handler) || seen_after[handler].size() > route.size())
                        seen_after[handler] = route;
                // From the last, since a panel's close button stands in its header.
                const auto next = std::find_if(fresh.rbegin(), fresh.rend(), [&](auto& name) { return step(name); });
                // step is the predicate of the search, so the press has already been made by the
                // time next is known. Reaching rend means that none of the fresh controls could be
                // pressed.
                moved = next != fresh.rend();
                if (moved)
                    route.push_back(*next);
            }
            std::erase_if(seen_after, [&](const auto& seen) { return pressed.contains(seen.first); });
            // Without the check for a failure, a route that could not be replayed might be tried
            // again and again, as its last control never enters pressed.
            if (seen_after.empty() || HasFailure())
                return;
            // The control with the shortest route comes next, which keeps the replay short. If C
            // was seen after {A} and lost once B was pressed, the new route is {A, C}.
            auto nearest = seen_after.extract(
                std::ranges::min_element(seen_after, {}, [](const auto& seen) { return seen.second.size(); }));
            route = nearest.mapped();
            route.push_back(nearest.key());
        }
    }

    Start after(const Route& route, std::string_view changes = "{}") {
        // The route is captured by copy, because the prelude runs after the caller's list may be
        // gone. The changes are only viewed, so their text must outlive the Start, as the
        // constants above do.
        return {changes, [=, this] { follow(route); }};
    }
    Start after_waiting(double seconds, std::string_view changes = "{}", const Route& route = {}) {
        return {changes, [=, this] {
                    wait(seconds);
                    follow(route);
                }};
    }
    Start after_digging_until(const std::string& handler) {
        return {strong_digger, [=, this] { dig_until(handler); }};
    }
    Start after_absence() {
        return {"{}", [this] {
                    wait(2);
                    away(3600);
                }};
    }
    // The store has 999 taps, so the one made here is the thousandth.
    Start at_tap_milestone() {
        return {near_tap_milestone, [this] {
                    follow({"CreateCoin.CreatCoinToTap"});
                    wait(3);
                }};
    }

    /// The first picture on the control with that handler.
    std::string picture_on(std::string_view handler) {
        const engine::Object* control = controls(handler).at(0).object.get();
        // A picture can lie on a child of the control, so each pictured element is followed up
        // through its parents until the control is met. If none belongs to it, the word returned
        // below makes the comparison fail readably.
        for (const Element& element : screen())
            for (const engine::Object* above = element.object.get(); above && !element.picture.empty();
                 above = above->parent())
                if (above == control)
                    return element.picture;
        return "none";
    }

    // Carried from one start to the next within a test, so later explorations press only what is
    // still new. Google Test makes a new object for each test, so the variants do not share it.
    std::set<std::string> pressed;
};

// These operations have no control of their own, because the handler of another calls them:
//   ButtonUpgrade.OpenAustraliaDig                  the regions' buttons, once the region is loaded
//   OpenDiger.OpenCoinPan, OpenInCoinStoragePan     CoinDigger.PreesOnSlot, once the coin is chosen
//   LerningBttn.StopACorutine                       OpenDiger.OpenLearnAboutGamePan
//   WorkEffect.PressBttn, OneBlock.BlockDestroyer   ArchField.BlockDevelopment
//   AncientShop.BuyCoin                             the three purchases of ConfirmPurchase
TEST_P(Walk, EveryHandlerIsReachedByRealPresses) {
    // The ad-free mode hides the museum's doubling; its plain claim is doubled by the first collector coin instead.
    std::set<std::string> never_shown{"MusiumExpo.DoubleMuseiumBonusReward"};
    if (GetParam() == Variant::Web)
        never_shown.insert({
            "ButtonUpgrade.CloseGame",  // A page cannot be quit.
            "Feedback.ClosePan",        // The review prompt does not come.
        });

    // Null removes a key from the patched store, so none of these five entries is left, as for a
    // first launch.
    constexpr std::string_view new_game = R"({"sv": null, "sr": null, "sSt": null, "SAN": null, "CnEx": null})";
    Route to_last_page{"ButtonUpgrade.LearningPanel"};
    // Adds the same press eight times, which gives a route of nine.
    to_last_page.insert(to_last_page.end(), 8, "FirstLearning.Forvard");
    // Controls that pressing alone does not reach from the well-off store need a state of their
    // own here. A new panel that takes waiting, digging or other holdings belongs in this list, or
    // the final comparison will name its handlers.
    const Start starts[]{
        {rare_coins_owned},
        after(to_rare_shop("OpenFlowingHairCoinPanel"), rare_terms_met),
        after(to_rare_shop("OpenEdwardCoinPanel"), rare_terms_met),
        after(to_rare_shop("OpenBarberDimeCoinPanel")),
        after(to_rare_shop("OpenBrasherCoinPanel")),
        after_waiting(61, "{}", {"KeyScoreOpenPanel.OpenPanelInfo"}),
        after_waiting(61, "{}", to_coin("CoinInfoPanel.OpenUpPan")),
        after_waiting(61, "{}", to_coin("CoinInfoPanel.OpenMaxUpPan")),
        after({"ButtonUpgrade.OpenMapsPanel"}, regions_completed),
        after({"ButtonUpgrade.RaitingPanelOpen"}, museum_waiting),
        after({"ButtonUpgrade.RaitingPanelOpen"}, exhibiting),
        after({"ButtonUpgrade.AllCountriesBttn", "MaxMoneyUp.OpenPanel"}, few_grades_affordable),
        after(to_last_page),
        after_waiting(300, exhibiting),
        after_waiting(3, new_game),
        after_waiting(46, new_game),
        after_waiting(91, new_game),
        after_waiting(136, new_game),
        after_waiting(901),
        after_absence(),
        at_tap_milestone(),
        after_digging_until("StartPanWallet.OpenWalletInsert"),
        after_digging_until("ArchField.OpenBoomRewPanel"),
        after_digging_until("BonusAllCoin.YesBttn"),
        after_digging_until("OneExpeditionREsult.Close"),
    };
    for (const Start& start : starts)
        explore(start);

    // The last exploration can end with the game closed, so a fresh one is begun before its
    // handlers are listed.
    begin({});
    std::set<std::string> left;
    std::ranges::set_difference(handlers(), pressed, std::inserter(left, left.end()));
    // The two lists must match exactly: a handler that was not reached fails the test, and so does
    // one listed in never_shown that was reached.
    EXPECT_EQ(fmt::format("{}", fmt::join(left, " ")), fmt::format("{}", fmt::join(never_shown, " ")))
        << "never pressed";
}

// Kind 1 is missing: its button is the one that is never shown.
TEST_P(Walk, EveryBonusButtonShowsItsPictureAndGivesMoreThanThePlainChoice) {
    const auto track = [this](const std::string& open) { return after({"ButtonUpgrade.OpenAchievementPanel", open}); };
    const Start with_finds{strong_digger, [this] {
                               dig_until("OneExpeditionREsult.Close");
                               follow({"OneExpeditionREsult.Close", "OpenDiger.OpenSalertPan"});
                           }};
    // The guards of the grade dialogs and of the gold-bar popup put the free-offer picture there in both variants.
    const std::string_view free_offer = "offer/free", gold = "currency/gold", rating = "currency/rating";
    // Each offer is a state in which either button can be pressed. The test plays it once with
    // plain and once with bonus, and compares holdings.
    const struct {
        RewardKind kind;
        Start offer;
        std::string bonus, plain;
        std::string_view web_picture;  ///< On the bonus button; in the mobile variant that is the free offer.
    } offers[]{
        {RewardKind::ExhibitionWait, after({"ButtonUpgrade.RaitingPanelOpen"}, museum_waiting),
         "MusiumExpo.SpeedTimeBeforeExpoReward", "ButtonUpgrade.CloseRaitingPanel", "museum/waiting"},
        {RewardKind::ExhibitionLength, after({"ButtonUpgrade.RaitingPanelOpen"}, exhibiting),
         "MusiumExpo.SpeedTimeInExpoReward", "ButtonUpgrade.CloseRaitingPanel", "museum/exhibition"},
        {RewardKind::OneGrade, after_waiting(61, "{}", to_coin("CoinInfoPanel.OpenUpPan")),
         "ConfirmUpComon.ShowRewardToUp", "ConfirmUpComon.ClosePan", free_offer},
        {RewardKind::ClicksTrack, track("Achivement.OpenGoldKnow_Click_Bonus"), "Achivement.PressRewardBttn",
         "Achivement.GetClicksBonus", gold},
        {RewardKind::GoldBatch,
         after_waiting(61, "{}", {"KeyScoreOpenPanel.OpenPanelInfo", "KeyScoreOpenPanel.OpenBonusPopup"}),
         "UsualGoldBonusTXT.PressRwrdBttn", "CloseButton.Close", free_offer},
        {RewardKind::TopGrade, after_waiting(61, "{}", to_coin("CoinInfoPanel.OpenMaxUpPan")),
         "MaxLvlConfirmCoomonCoin.ShowRewardToUp", "MaxLvlConfirmCoomonCoin.ClosePan", free_offer},
        {RewardKind::CreatedCoinsTrack, track("Achivement.OpenGoldKnow_CreateCoin_Bonus"),
         "Achivement.PressRewardBttn_CreateCoin", "Achivement.GetCreateCoinBonus", gold},
        {RewardKind::CollectionSizeTrack, track("Achivement.OpenGoldKnow_SizeCollect"),
         "Achivement.PressRewardBttn_SizeCollect", "Achivement.GetSizeCollectBonus", rating},
        {RewardKind::GiftsTrack, track("Achivement.OpenGoldKnow_GiftCommon"), "Achivement.PressRewardBttn_GiftCommon",
         "Achivement.GetGiftCommonBonus", rating},
        {RewardKind::ExhibitionTrack, track("ExpoCoinAch.PressBttn"), "ExpoCoinAch.PressRewardBttn",
         "ExpoCoinAch.GetExpoBonus", "currency/weight"},
        {RewardKind::Sale, with_finds, "Saler.CallReward", "Saler.SellAllCoins", gold},
        {RewardKind::EnergyJars, after({"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenProba", "Mana.UseMana"}),
         "Mana.ShowReward", "Mana.ClosePan", "dig/energy"},
        {RewardKind::RegionReward, after_digging_until("BonusAllCoin.YesBttn"), "BonusAllCoin.CallReward",
         "BonusAllCoin.YesBttn", gold},
        {RewardKind::BulkGrades,
         after({"ButtonUpgrade.AllCountriesBttn", "MaxMoneyUp.OpenPanel"}, few_grades_affordable),
         "MaxMoneyUp.ShowReward", "MaxMoneyUp.UpMaxCoin", "star/full"},
        {RewardKind::Book, after_digging_until("BooksBonus.YesBttn"), "BooksBonus.Showreward", "BooksBonus.YesBttn",
         "currency/knowledge"},
        {RewardKind::Gift, after({"ButtonUpgrade.RaitingPanelOpen", "RaitingPanel.OpenCommonGiftPanel"}),
         "RaitingPanel.Showreward", "RaitingPanel.ConfirmGiftCoin", rating},
        {RewardKind::OfflineIncome, after_absence(), "MoneyProgress.ShowReward", "MoneyProgress.GetOfflineBonus",
         "currency/money"},
        {RewardKind::PlayTimeTrack, track("Achivement.OpenGoldKnow_TimeInGamePanel"),
         "Achivement.PressRewardBttn_TimeInGame", "Achivement.GetTimeInGameBonus", gold},
        {RewardKind::FoundCoinsTrack, track("Achivement.OpenGoldKnow_FindCoins"),
         "Achivement.PressRewardBttn_FindCoins", "Achivement.GetFindCoinsBonus", gold},
        {RewardKind::Exchange, after({"ButtonUpgrade.OpenTapShop", "ManStoreTap.Open", "ManStoreTap.SetValueGold"}),
         "ManStoreTap.ShowReward", "ManStoreTap.GetProfit", gold},
        {RewardKind::ClickMilestone, at_tap_milestone(), "ClicksAchievement.PressRewardBttn",
         "ClicksAchievement.PressOkBttn", gold},
    };
    for (const auto& [kind, offer, bonus, plain, web_picture] : offers) {
        SCOPED_TRACE(bonus);
        begin(offer);
        follow({plain});
        // The plain run lasts 0.2 + 3 = 3.2 seconds from its press, and the bonus run at most 0.2
        // + 0.2 + 2.7 = 3.1. Income that comes with time therefore cannot favour the bonus.
        wait(3);
        const double without = holdings();

        begin(offer);
        EXPECT_EQ(picture_on(bonus), GetParam() == Variant::Web ? web_picture : free_offer);
        follow({bonus});
        if (kind > RewardKind::ExhibitionLength) {  // The museum clears the kind.
            EXPECT_EQ(RewardADS::secondRewardBlock, kind);
        }
        step(plain);  // Unless the bonus has paid by itself.
        wait(2.7);
        EXPECT_GT(holdings(), without);
    }
}

TEST_P(Walk, EveryBoostButtonRaisesWhatItPromises) {
    // The values are read through functions because each run begins a new game and changes them. A
    // lambda converts to this pointer type only if it returns exactly double, hence the written
    // return types.
    const std::pair<std::string, double (*)()> boosts[]{
        {"PressX2Reward", [] { return Coin::allBonusCoef; }},
        {"DoubleGoldMining", [] { return MoneyCounter::allKeyes; }},
        {"PressKnowReward", [] { return MoneyCounter::knowledge; }},
        {"PressX2CreationSpeed", []() -> double { return Stats::createCoinAllStats; }},
        {"PressConnectReward", []() -> double { return CombineCoins::conectQuanity; }},
    };
    for (const auto& boost : boosts) {
        const auto outcome_of = [&](const std::string& choice) {
            begin(after_waiting(16, "{}", {"RewardADS.PressToReward_FirstBlock", "FirstRewardBlock." + choice}));
            // Gives the boosts that work over time a chance to show in the number read next.
            wait(50);
            return boost.second();
        };
        // Each call begins a new game, so the order in which the two runs are evaluated does not
        // matter.
        EXPECT_GT(outcome_of(boost.first), outcome_of("CloseFirstBlock")) << boost.first;
    }
}

TEST_P(Walk, EveryLanguageLabelIsOnAScreen) {
    begin({});
    const std::vector<LanguageLabel*>& labels = engine::find<Language>()->all;
    // Counted on a newly made LanguageLabels rather than on the running game's list, so a label
    // added or removed there means changing this number.
    EXPECT_EQ(LanguageLabels().all.size(), 251U);
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_TRUE(labels[i]->bound()) << "label " << i << " of LanguageLabels";
}

// Runs each test of Walk twice, and the generator puts Mobile or Web in the test's name instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Game, Walk, testing::Values(Variant::Mobile, Variant::Web),
                         [](const auto& test) { return test.param == Variant::Web ? "Web" : "Mobile"; });

}  // namespace
