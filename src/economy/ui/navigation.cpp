/*
 * Opens, closes and swaps the panels of the main screen, and handles the menu's outside links,
 * quitting and restarting. Openings that go through `toggle` also hide the rival panels, except
 * one that the caller may spare. Closings go through `close` when an ad may follow on the web
 * platform, and through `hide` when none should.
 */
#include "economy/ui/navigation.hpp"

#include "collections/ancient/ancient_shop.hpp"
#include "collections/gallery/gallery.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/to_main_scene.hpp"
#include "engine/object.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "expeditions/found_coins.hpp"
#include "expeditions/region_map.hpp"
#include "rewards/variant_switch.hpp"
#include "rewards/web_bridge.hpp"

void ButtonUpgrade::on_create() {
    // The first instance keeps the link; a later one does not take it over while it is set.
    if (!instanse)
        instanse = this;
}

void ButtonUpgrade::show(const Panel& panel) {
    panel->show();
}

void ButtonUpgrade::hide(std::initializer_list<Panel> panels) {
    for (const Panel& panel : panels)
        panel->hide();
}

void ButtonUpgrade::close(std::initializer_list<Panel> panels) {
    hide(panels);
    if (AdsControler::instance->CheckYandex())
        YandexSDK::instance->ShowAds();
}

// `spared` lets one more panel stay as it is, as the main shop does when the upgrades open over
// it. Its state is not changed, so a hidden one stays hidden.
void ButtonUpgrade::hide_others(const Panel& panel, const Panel& spared) const {
    for (const Panel& other : {upgradePanel, menuPanel, learningPanel, allCountries, raitingPanel, statsPanel, rareShop,
                               achievementPAnel, mapsPanel, mainShopPanel, tapShop})
        if (other != panel && other != spared)
            other->hide();
}

void ButtonUpgrade::toggle(const Panel& panel, const Panel& spared) const {
    panel->toggle();
    hide_others(panel, spared);
}

void ButtonUpgrade::Upgrade() {
    if (upgradePanel->active()) {
        upgradePanel->hide();
        return;
    }
    upPanelWork = true;
    MoneyUp();
    toggle(upgradePanel, mainShopPanel);
}

// Exactly one of the three tabs ends up active, provided that the page is one of them; any other
// page would hide them all.
void ButtonUpgrade::show_tab(const Panel& page) const {
    for (const Panel& tab : {moneyUpPanel, keyUpPanel, usdUpPanel})
        tab->set_active(tab == page);
}

// The screen is chosen first. A gallery that is already open only switches to it, since toggling
// would close the gallery.
void ButtonUpgrade::show_gallery(int screen, const Panel& spared) const {
    allCountriesSckrpt->DefinesCoinScreen(screen);
    if (allCountries->active())
        allCountriesSckrpt->IdentifyScreen();
    else
        toggle(allCountries, spared);
}

void ButtonUpgrade::open_shop(const Panel& shop) const {
    shop->show();
    hide({allCountries, upgradePanel});
}

void ButtonUpgrade::CloseUpPanel() {
    upPanelWork = false;
    close({upgradePanel});
}

void ButtonUpgrade::CloseAllCountries() {
    engine::settings().mark("All_Countries");
    close({allCountries, ancietInfoPanel, coinInfoPanel, brasherCoinRare_AllCountreis,
           flowingHairLearnerCoinRare_AllCountreis, edwardCoinRare_AllCountreis, barberDime_AllCountreis});
}

void ButtonUpgrade::CloseMaps() {
    NoOpenPanel::Close();
    close({mapsPanel});
}

void ButtonUpgrade::CloseAchievementPAnel() {
    close({achievementPAnel, clicks_Ach, createCoin_Ach, colletionLenght_Ach, gitfCommon_Ach, expoBonus_Ach});
}

void ButtonUpgrade::CLoseAncientCoinShop() {
    hide({ancientCoinPanel});
    // The flag is read and cleared in one step, so a confirmed purchase leads to the gallery's
    // ancient coins once, and the next closing just hides the shop.
    if (std::exchange(ConfirmPurchase::confirmPurchase, false)) {
        allCountriesSckrpt->DefinesCoinScreen(1);
        allCountries->show();
    }
}

void ButtonUpgrade::OpenWarningPanel() {
    warningPanel->toggle();
}

std::string_view ButtonUpgrade::chat() const {
    return engine::platform().system_language() == "ru" ? russian_chat : other_chat;
}

void ButtonUpgrade::FeedbackBttn() const {
    engine::platform().open_address(store_page);
}

void ButtonUpgrade::TelegramBttn() const {
    engine::platform().open_address(chat());
}

void ButtonUpgrade::CloseGame() {
    engine::quit();
}

// The order matters: the board is emptied while its objects still exist, and the settings are
// wiped after the other resets, so that anything those store goes too, and before the start scene
// loads and can read them. The count of open coins is static, so destroying objects would not
// reset it.
void ButtonUpgrade::RestartGame() {
    engine::Single<CreateCoin>()->remove_all_coins();
    Knowledge::qanityOpenCommonCoin = 0;
    for (const std::string_view tag : {MoneyProgress::tag, CoinData::tag})
        for (engine::Object* kept : engine::find_tagged(tag))
            kept->destroy();
    allDiggerCoins->RestartData1();
    engine::settings().delete_all();
    engine::load_scene(StartScene);
}
