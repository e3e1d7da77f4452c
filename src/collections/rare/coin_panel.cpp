/*
 * Holds the steps that the rare coins share, leaving items and factors to the virtual methods of
 * each coin. Every purchase ends in `changed`, where `apply` must run before `refresh` so that the
 * panel shows the recomputed factor.
 */
#include "collections/rare/coin_panel.hpp"

#include "economy/ui/navigation.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "localisation/language.hpp"

void RareCoinPanel::CheckCoinSlots() const {
    image->set_active(owned());
    questionMark->set_active(!owned());
    engine::show_first(stars, grade());
}

void RareCoinPanel::CoinGradleTxt() const {
    coinGradleTxt->set_text(localised(TranslateData::coinGradingScale[grade()]));
}

void RareCoinPanel::refresh() const {
    CheckCoinSlots();
    CoinGradleTxt();
    engine::show_first(panel_stars, grade());
    upgradebttn->interactable = grade() < AllRareCoin::top_grade;
    show_items();
}

void RareCoinPanel::open() const {
    if (!owned()) {
        ButtonUpgrade::instanse->OpenRareShop();
        return;
    }
    refresh();
    panel->show();
}

void RareCoinPanel::changed() const {
    apply();
    refresh();
}

// Needs a grade below the top, because it reads the name of the next one; `refresh` disables the
// upgrade button at the top grade.
void RareCoinPanel::OpenUpgradePanel() const {
    next_grade_name->set_text(localised(TranslateData::coinGradingScale[grade() + 1]));
    engine::show_first(next_stars, grade() + 1);
    CustomizeUpgradePanel();
    cofirmUpgradePanel->show();
}

void RareCoinPanel::UpgradeCoin() {
    // The top grade is tested first, as the price tables have no entry for it.
    if (grade() >= AllRareCoin::top_grade || !grade_price().pay())
        return;
    ++(*allRareCoin.*grade_);
    CloseUpgradePanel();
    changed();
}

void OpenRareCoinTxt::on_enable() {
    topTxt->set_text(out_of_text(AllRareCoin::quaRareCoin, AllRareCoin::coin_count));
}
