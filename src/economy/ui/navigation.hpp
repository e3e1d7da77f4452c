#pragma once

#include "engine/component.hpp"

#include <initializer_list>
#include <string_view>

class AllCountries;
class AllDiggerCoins;

/// The navigation hub: the buttons that open and close the panels, and the menu's restart and quit. Opening one of the
/// eleven main panels hides the others, with the few exceptions noted.
class ButtonUpgrade : public engine::Component {
public:
    using Panel = engine::Link<engine::Object>;

    static inline engine::Link<ButtonUpgrade> instanse;
    /// Set when the upgrade panel opens, and cleared only by its close button.
    static inline bool& upPanelWork = engine::class_wide(false);

    // The main panels.
    Panel upgradePanel, menuPanel, learningPanel, raitingPanel, statsPanel, rareShop, achievementPAnel, mapsPanel;
    Panel allCountries;   ///< The gallery.
    Panel mainShopPanel;  ///< The collector coins.
    Panel tapShop;

    Panel moneyUpPanel, keyUpPanel, usdUpPanel;  ///< The upgrade panel's tabs: money, gold bars and knowledge.
    Panel ancientCoinPanel;                      ///< The ancient coins' shop.
    Panel ancietInfoPanel, coinInfoPanel;        ///< The gallery's popups.
    Panel warningPanel;                          ///< Before a restart.
    Panel clicks_Ach, createCoin_Ach, colletionLenght_Ach, gitfCommon_Ach, expoBonus_Ach;
    Panel australiaDigger;  ///< The expedition screen.
    /// The rare coins' panels in their shop, and in the gallery.
    Panel brasherCoinRare, flowingHairLearnerCoinRare, edwardCoinRare, barberDime;
    Panel brasherCoinRare_AllCountreis, flowingHairLearnerCoinRare_AllCountreis, edwardCoinRare_AllCountreis,
        barberDime_AllCountreis;

    // These toggle their panel.
    void AllCountriesBttn() { toggle(allCountries); }
    void MenuPanelPressed() { toggle(menuPanel); }
    void LearningPanel() { toggle(learningPanel); }
    void RaitingPanelOpen() { toggle(raitingPanel); }
    void OpenStatisticPanel() { toggle(statsPanel); }
    void OpenTapShop() { toggle(tapShop); }
    void OpenMapsPanel() { toggle(mapsPanel); }
    void OpenShop() { toggle(mainShopPanel); }
    /// These two leave the collector coins' panel as it is.
    void OpenAchievementPanel() { toggle(achievementPAnel, mainShopPanel); }
    void Upgrade();

    /// These show the gallery at one of its screens; the latter two leave the tap shop as it is.
    void OpenUpgradeCommonCoin() { show_gallery(0); }
    void OpenUpgradeAncientCoin() { show_gallery(1, tapShop); }
    void OpenUpgradeRareCoin() { show_gallery(2, tapShop); }

    /// In the web-platform variant these eight go on to ask the host page for an interstitial.
    void CloseUpPanel();
    void CloseAllCountries();
    void CloseMenu() { close({menuPanel}); }
    void CloseLearnPanel() { close({learningPanel}); }
    void CloseRaitingPanel() { close({raitingPanel}); }
    void CloseTapShop() { close({tapShop}); }
    void CloseMaps();
    void CloseAchievementPAnel();

    void CloseStatisticPanel() { hide({statsPanel}); }
    void CloseShop() { hide({mainShopPanel}); }
    void OpenRareShop() { open_shop(rareShop); }
    void CloseRareShop() { hide({rareShop, brasherCoinRare, flowingHairLearnerCoinRare, edwardCoinRare, barberDime}); }
    void OpenAncientShop() { open_shop(ancientCoinPanel); }
    /// After a purchase it goes on to the ancient coins in the gallery.
    void CLoseAncientCoinShop();

    void OpenBrasherCoinPanel() { show(brasherCoinRare); }
    void OpenFlowingHairCoinPanel() { show(flowingHairLearnerCoinRare); }
    void OpenEdwardCoinPanel() { show(edwardCoinRare); }
    void OpenBarberDimeCoinPanel() { show(barberDime); }
    void CloseBrasherCoinPanel() { hide({brasherCoinRare}); }
    void CloseFlowingHairCoinPanel() { hide({flowingHairLearnerCoinRare}); }
    void CloseEdwardCoinPanel() { hide({edwardCoinRare}); }
    void CloseBarberDimeCoinPanel() { hide({barberDime}); }
    void OpenAustraliaDig() { show(australiaDigger); }
    void CloseAustraliaDig() { hide({australiaDigger}); }
    void OpenWarningPanel();
    void CloseWarningPanel() { hide({warningPanel}); }

    void MoneyUp() { show_tab(moneyUpPanel); }
    void KeyUp() { show_tab(keyUpPanel); }
    void UsdUp() { show_tab(usdUpPanel); }

    std::string_view store_page, russian_chat, other_chat;  ///< Addresses; see `Publisher`.
    /// The chat for the device's language, not the game's.
    std::string_view chat() const;
    /// These two open the store page and the chat in the browser.
    void FeedbackBttn() const;
    void TelegramBttn() const;
    void CloseGame();
    /// Deletes everything that is stored, and goes back to the start scene.
    void RestartGame();

private:
    void on_create() override;

    static void show(const Panel& panel);
    static void hide(std::initializer_list<Panel> panels);
    static void close(std::initializer_list<Panel> panels);
    void hide_others(const Panel& panel, const Panel& spared) const;
    void toggle(const Panel& panel, const Panel& spared = {}) const;
    void show_gallery(int screen, const Panel& spared = {}) const;
    void open_shop(const Panel& shop) const;
    void show_tab(const Panel& page) const;

    engine::Single<AllCountries> allCountriesSckrpt;
    engine::Single<AllDiggerCoins> allDiggerCoins;
};
