/*
 * Checks the menu and the way the main panels share the screen: languages, notations, music,
 * restarting, quitting, the publisher's contacts and the review prompt. The tests compare what is
 * on the screen with what is stored, often across a restart or a reopening, because a choice has
 * to take effect at once and also last. The navigation tests call the openers of ButtonUpgrade
 * directly and then look at the whole set of panels, since opening one panel hides others.
 */
#include "support/game_test.hpp"

#include "economy/ui/feedback.hpp"
#include "economy/ui/navigation.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "localisation/language.hpp"
#include "scenes/game.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The values are given by position, so they must keep the order of the fields in Publisher. They
// all differ, which lets a test tell from an opened address which field was used.
constexpr Publisher filled_in{"https://store.example/game", "https://chat.example/ru", "https://chat.example/all",
                              "help@mail.example", "First tester, second tester"};

class Menu : public GameTest {
protected:
    // The stored language is 1 whatever the system language is, so the two can be told apart. The
    // publisher goes into the game before launch, and the title scene has to be left before the
    // menu can be opened.
    void open_menu(const Publisher& publisher, const std::string& system_language = "en") {
        launch({.language = system_language, .store = R"({"sv": "{}", "Lang": 1})"},
               scenes::make_game(scenes::Variant::Mobile, publisher));
        press("ToMainScene.LoadScene");
        press("ButtonUpgrade.MenuPanelPressed");
    }
    // A confirmed restart leads back to the title scene, so the main scene must be loaded again
    // before its controls can be pressed.
    void restart() {
        press("ButtonUpgrade.OpenWarningPanel");
        press("ButtonUpgrade.RestartGame");
        press("ToMainScene.LoadScene");
    }
    // The prompt is recognised by its close control, which is on the screen only while the prompt
    // is.
    bool prompt_shown() { return !controls("Feedback.ClosePan").empty(); }
};

TEST_F(Menu, EachFlagChoosesItsLanguageAtOnceAndForGood) {
    play({{"sv", R"({"allCoinSV": [0]})"}}, {.language = "uk"});
    // With no stored language, a Ukrainian system starts the game in language 0, the one that the
    // first flag below chooses.
    EXPECT_EQ(stored("Lang"), "0");
    press("ButtonUpgrade.MenuPanelPressed");
    int language = 0;
    // The flags stand in the order of the language numbers, so the counter gives the number that
    // each press has to store.
    for (const std::string flag :
         {"ru_Ru", "en_En", "spn_Spain", "ger_Ger", "por_Por", "jpn_Jpn", "fra_Fra", "ita_Ita", "pol_Pol"}) {
        press("Language." + flag + "Pressed");
        EXPECT_EQ(stored_number("Lang"), language);
        EXPECT_TRUE(shows(TranslateData::numbersFormatMenu[language]));
        EXPECT_TRUE(shows(TranslateData::coinNames(language)[0]));
        // Only the marker that is a child of the pressed flag may be shown.
        for (const auto& marker : engine::find<Language>()->markers)
            EXPECT_EQ(marker->shown(), marker->parent() == controls("Language." + flag + "Pressed").at(0).object);
        ++language;
    }
    reopen();
    EXPECT_EQ(Language::langv, Language::Polish);
}

TEST_F(Menu, RussianInTheWebVariantShortensTheRates) {
    // The short unit needs both the web variant and Russian; German in the same variant keeps the
    // long one.
    play({{"sv", "{}"}}, {.variant = scenes::Variant::Web});
    press("ButtonUpgrade.MenuPanelPressed");
    press("Language.ru_RuPressed");
    EXPECT_TRUE(shows("+508 /m"));
    press("Language.ger_GerPressed");
    EXPECT_TRUE(shows("+508 /min"));
}

TEST_F(Menu, ANotationRewritesTheCounters) {
    play({{"sv", R"({"allKeyesSV": 1500000, "allmoneySV": 1.5e39})"}});
    press("ButtonUpgrade.MenuPanelPressed");
    // The first row spells out its type because a range-for over nested braces cannot deduce it.
    // Mixed writes the gold bars with a letter but the money with an exponent, and the exponent
    // form has two decimals for gold bars and three for money.
    for (const auto& [notation, gold, money] : {std::array<std::string, 3>{"Letters", "1.5 M", "1.500 ac"},
                                                {"Mixed", "1.5 M", "1.500e+39"},
                                                {"Scientific", "1.50e+6", "1.500e+39"}}) {
        press("NumbersFormat.Press_" + notation);
        EXPECT_TRUE(shows(gold));
        EXPECT_TRUE(shows(money));
    }
}

TEST_F(Menu, TheMusicButtonWorksBeforeAndAfterARestart) {
    play({{"sv", "{}"}, {"music", 0}});
    press("ButtonUpgrade.MenuPanelPressed");
    EXPECT_TRUE(device.playing.empty());
    EXPECT_TRUE(shows_picture("icon/speaker-off"));
    press("SoundManager.ChangeMusicStatus");
    EXPECT_EQ(stored("music"), "1");
    restart();
    // Exactly one track may play: the restart must neither lose the music nor start it a second
    // time.
    EXPECT_EQ(device.playing.size(), 1U);
    // A new game begins under the tutorial, so the handler is called as its button would.
    ButtonUpgrade::instanse->MenuPanelPressed();
    // Pressing the new scene's button has to stop the music that started with the restart.
    controls("SoundManager.ChangeMusicStatus").at(0).object->get<engine::Button>()->handler();
    EXPECT_TRUE(device.playing.empty());
    EXPECT_TRUE(shows_picture("icon/speaker-off"));
    EXPECT_FALSE(shows_picture("icon/speaker"));
}

TEST_F(Menu, AfterARestartEveryRecordIsThatOfANewGame) {
    // The save time differs between the two runs, so it is cut out from its name up to the closing
    // bracket. The record must contain dateSV, as erase throws when find has found nothing.
    const auto saved_game = [this] {
        quit();
        std::string text = store();
        const std::size_t save_time = text.find("dateSV");
        return text.erase(save_time, text.find(']', save_time) - save_time);
    };
    play();
    const std::string new_game = saved_game();

    // Balances, levels, coins, timers, statistics, rating, language and notation all differ from
    // those of a new game, so whatever the restart leaves behind shows up in the comparison.
    play({{"sv", R"({"allmoneySV": 1e9, "allKeyesSV": 500, "knowledgeSV": 700, "tapQuanitySV": 40,
                     "quanityConnecoinSV": 9, "levelCoinAgeSV": 3, "allCoinSV": [5, 6], "openCoinListSv": [2],
                     "connectLvl_KnowledgeSv": 2, "adsTimeBonusSV": 90, "goldTimerRewardNowSv": 90, "timerSpeed": 90,
                     "timerKnowledge": 90, "MaxCoinLvl": 30})"},
          {"sSt", R"({"timeInGameSv": 500, "tapsAllStatsSv": 40, "goldAllStatsSv": 900})"},
          {"sr", R"({"raitingAllSR": 12, "oneRaitingCostSR": 3})"},
          {"Lang", 3},
          {"FStr", 1}});
    wait(3);
    press("ButtonUpgrade.MenuPanelPressed");
    press("ButtonUpgrade.OpenWarningPanel");
    // Closing the warning must leave the records alone; only the confirmed restart clears them.
    press("ButtonUpgrade.CloseWarningPanel");
    EXPECT_EQ(stored("Lang"), "3");
    restart();
    EXPECT_EQ(saved_game(), new_game);
    // The 500 gold bars of the old game must not come back as the starting total of the new
    // statistics.
    EXPECT_EQ(stored_number("sSt", "goldAllStatsSv"), 0);
}

TEST_F(Menu, QuittingSavesTheGame) {
    play({{"sv", "{}"}});
    press("CreateCoin.CreatCoinToTap");
    press("ButtonUpgrade.MenuPanelPressed");
    press("ButtonUpgrade.CloseGame");
    EXPECT_FALSE(running());
    EXPECT_EQ(stored_number("sv", "tapQuanitySV"), 1);
}

TEST_F(Menu, OnlyTheSettingsThatAreFilledInHaveControls) {
    open_menu({});
    for (const auto* handler : {"ButtonUpgrade.FeedbackBttn", "ButtonUpgrade.TelegramBttn", "CopyText.CopyTexts"})
        EXPECT_TRUE(controls(handler).empty()) << handler;
    EXPECT_FALSE(shows("Thanks to our testers:"));
    // The system language is English here, so the chat it needs is the empty one and the button is
    // missing although the Russian chat is filled in.
    open_menu({.russian_chat = filled_in.russian_chat});
    EXPECT_TRUE(controls("ButtonUpgrade.TelegramBttn").empty());

    open_menu(filled_in);
    EXPECT_TRUE(shows(filled_in.testers));
    press("CopyText.CopyTexts");
    EXPECT_EQ(device.clipboard, filled_in.support_address);
    press("ButtonUpgrade.FeedbackBttn");
    // Russian is chosen in the game while the system stays English, and the chat opened next is
    // still the other one. The system language decides, as the launch with a Russian system and
    // stored language 1 shows from the other side.
    press("Language.ru_RuPressed");
    expect_tidy_screen();
    press("ButtonUpgrade.TelegramBttn");
    open_menu(filled_in, "ru");
    press("ButtonUpgrade.TelegramBttn");
    press("ButtonUpgrade.CloseMenu");
    // After 900 seconds the review prompt is due, and with the menu closed its feedback button is
    // the one pressed. It opens the store page too, which is the fourth address in the list.
    wait(900);
    press("ButtonUpgrade.FeedbackBttn");
    EXPECT_THAT(device.opened_addresses,
                ElementsAre(filled_in.store_page, filled_in.other_chat, filled_in.russian_chat, filled_in.store_page));
}

TEST_F(Menu, AfterALongAbsenceTheReviewPromptWaitsUnderTheOfflinePanel) {
    play();
    // The hour away is long enough both for an offline offer and for the prompt. The order of the
    // presses is the check: the offer is collected first, and the prompt must still be there to
    // close.
    away(3600);
    wait(1);
    press("MoneyProgress.GetOfflineBonus");
    press("Feedback.ClosePan");
}

TEST_F(Menu, ANewGameInheritsNeitherTheOldOnesTapBonusNorItsOffers) {
    // Thirteen opened coins raise the value of a tap above 10, and money of 3 is enough for three
    // upgrades. Both captions must fall back to 10 and 0 after the restart.
    play({{"sv", R"({"allmoneySV": 3, "openCoinListSv": [0,1,2,3,4,5,6,7,8,9,10,11,12]})"}});
    EXPECT_NE(caption("CreateCoin.CreatCoinToTap"), "10");
    press("ButtonUpgrade.Upgrade");
    EXPECT_EQ(caption("MoneyProgress.CreationTime10Ups"), "3 UP");
    press("ButtonUpgrade.MenuPanelPressed");
    restart();
    EXPECT_EQ(caption("CreateCoin.CreatCoinToTap"), "10");
    press("ButtonUpgrade.Upgrade");
    EXPECT_EQ(caption("MoneyProgress.CreationTime10Ups"), "0 UP");
}

TEST_F(Menu, TheReviewPromptComesOnceAndOnlyInTheMobileVariant) {
    // A stored value of "yes" does not hold the prompt back; closing the prompt does, even after a
    // reopening.
    play({{"sv", "{}"}, {"feedpanel", "yes"}});
    wait(899);
    EXPECT_FALSE(prompt_shown());
    wait(2);
    press("Feedback.ClosePan");
    EXPECT_FALSE(prompt_shown());
    reopen();
    wait(901);
    EXPECT_FALSE(prompt_shown());
    play({{"sv", "{}"}}, {.variant = scenes::Variant::Web});
    wait(901);
    EXPECT_FALSE(prompt_shown());
}

using Navigation = GameTest;

TEST_F(Navigation, APanelHidesTheOthersWithFourExceptions) {
    play({{"sv", "{}"}});
    ButtonUpgrade& hub = *ButtonUpgrade::instanse;
    // rareShop has no opener in the table below and is listed to check that the openers hide it.
    const std::vector<engine::Object*> panels{
        hub.upgradePanel, hub.menuPanel, hub.learningPanel,    hub.allCountries,  hub.raitingPanel, hub.statsPanel,
        hub.rareShop,     hub.mapsPanel, hub.achievementPAnel, hub.mainShopPanel, hub.tapShop};
    const struct {
        void (ButtonUpgrade::*open)();
        engine::Object* own;
        // Null matches no panel, so a row without a third value spares none.
        engine::Object* spared = nullptr;
    } openers[] = {
        {&ButtonUpgrade::Upgrade, hub.upgradePanel, hub.mainShopPanel},
        {&ButtonUpgrade::OpenAchievementPanel, hub.achievementPAnel, hub.mainShopPanel},
        {&ButtonUpgrade::OpenUpgradeAncientCoin, hub.allCountries, hub.tapShop},
        {&ButtonUpgrade::OpenUpgradeRareCoin, hub.allCountries, hub.tapShop},
        {&ButtonUpgrade::OpenUpgradeCommonCoin, hub.allCountries},
        {&ButtonUpgrade::AllCountriesBttn, hub.allCountries},
        {&ButtonUpgrade::MenuPanelPressed, hub.menuPanel},
        {&ButtonUpgrade::LearningPanel, hub.learningPanel},
        {&ButtonUpgrade::RaitingPanelOpen, hub.raitingPanel},
        {&ButtonUpgrade::OpenStatisticPanel, hub.statsPanel},
        {&ButtonUpgrade::OpenTapShop, hub.tapShop},
        {&ButtonUpgrade::OpenMapsPanel, hub.mapsPanel},
        {&ButtonUpgrade::OpenShop, hub.mainShopPanel},
    };
    for (const auto& opener : openers) {
        // Every panel is shown except the opener's own. An own panel that was already shown could
        // be closed by an opener that toggles, and a hidden one could not prove that it gets
        // hidden.
        for (engine::Object* panel : panels)
            panel->set_active(panel != opener.own);
        (hub.*opener.open)();
        for (const engine::Object* panel : panels)
            EXPECT_EQ(panel->shown(), panel == opener.own || panel == opener.spared) << "opener " << &opener - openers;
    }
}

TEST_F(Navigation, OnlyTheCloseButtonClearsTheUpgradePanelsFlag) {
    play({{"sv", "{}"}});
    // The second press hides the panel but leaves the flag set, so the flag does not tell whether
    // the panel is visible.
    press_times(2, "ButtonUpgrade.Upgrade");
    EXPECT_FALSE(ButtonUpgrade::instanse->upgradePanel->shown());
    EXPECT_TRUE(ButtonUpgrade::upPanelWork);
    press("ButtonUpgrade.Upgrade");
    press("ButtonUpgrade.CloseUpPanel");
    EXPECT_FALSE(ButtonUpgrade::upPanelWork);
}

TEST_F(Navigation, TheMenuTheExchangesAndTheDetailsAreTidyInEveryLanguage) {
    for (int language = 0; language < 9; ++language) {
        SCOPED_TRACE(language);
        // Huge balances and high levels give long texts, which are the likeliest to leave their
        // places. 1 + language % 3 runs through the notations 1, 2 and 3, so each is tried with
        // three languages.
        play({{"sv", R"({"tapQuanitySV": 2000000000, "tapLvl_KnowledgeSv": 50, "allCoinSV": [400],
                         "moreKnowLevelSv": 80})"},
              {"sSt", R"({"goldAllStatsSv": 1e300, "f_CommonStatsSv": 123456})"},
              {"Lang", language},
              {"FStr", 1 + language % 3}});
        // The bonus popup opened below needs a finished batch, which takes 60 seconds.
        wait(61);
        // The order matters: a control can be pressed only while its panel is on the screen, so
        // each opener comes before the controls it brings up.
        for (const auto* handler :
             {"OpenCoonectShop.OpenConnectShop", "ManStoreTap.Open", "CloseButton.Close",
              "OpenCoonectShop.CloseConnectShop", "KnowledgeScoreOpenPanel.OpenMoneyPanel",
              "KnowledgeScoreOpenPanel.OpenPanel", "KeyScoreOpenPanel.OpenPanelInfo",
              "KeyScoreOpenPanel.OpenBonusPopup", "CloseButton.Close", "KeyScoreOpenPanel.OpenTapShop",
              "ButtonUpgrade.OpenStatisticPanel", "StatsText.OpenWorldStats", "StatsText.CloseWorldStats",
              "ButtonUpgrade.MenuPanelPressed", "ButtonUpgrade.OpenWarningPanel"}) {
            press(handler);
            expect_tidy_screen();
        }
        // The prompt is shown directly, without the 900 seconds of play it would take to appear.
        engine::find<Feedback>()->feedBackPanel->show();
        expect_tidy_screen();
    }
}

}  // namespace
