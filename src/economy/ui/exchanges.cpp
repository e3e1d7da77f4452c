/*
 * Trades taps and merges for gold bars, knowledge or auto-merge charges. The fixed exchanges share
 * one flow: the base class checks, takes, pays and redraws, and the derived classes supply only
 * the count, the rate and the way to take. The slider store instead keeps a pending exchange,
 * which slider moves rebuild, a bonus may double and `GetProfit` settles. Balances change through
 * the hub in both.
 */
#include "economy/ui/exchanges.hpp"

#include "collections/gallery/gallery.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/guards.hpp"
#include "rewards/reward_router.hpp"

#include <cmath>

namespace {

float gold_per_tap(const LinkForCoins& hub) {
    return static_cast<float>(engine::at(Knowledge::tapValueUpgrade_Knowledge, hub.knowledge->tapLvl_Knowledge));
}

float knowledge_per_merge(const LinkForCoins& hub) {
    return static_cast<float>(engine::at(MoneyProgress::connectValue_Arr, hub.moneyProgress->connectLvl_Gold));
}

/// A slider's end may be rounded up from a count too large for a float.
int chosen_count(float slider_value, int held) {
    // Above 16,777,216 a float cannot hold every whole number: 16,777,219 held gives a slider end
    // of 16,777,220, and the minimum brings it back to what the player has.
    return std::min(engine::to_int(slider_value), held);
}

}  // namespace

engine::Task FixedExchange::follow_count() {
    // The auto-merge and the slider store change the count while the panel is shown.
    for (;;) {
        refresh();
        co_await engine::real_time(0.15);
    }
}

// Fractions are dropped: 50 at a rate of 0.25 give 12, not 12.5. Labels and payments both come
// from here, so they agree as long as the rate does.
double FixedExchange::gold_for(int count) const {
    return std::trunc(rate() * static_cast<float>(count));
}

void FixedExchange::refresh() const {
    Texts();
    CheckMoneyToBuy();
}

void FixedExchange::Texts() const {
    count_text->set_text(std::to_string(held()));
    rate_text->set_text("1 = " + engine::plain_text(rate()));
    all_yield->set_text(engine::fixed_text(gold_for(held()), 0));
    // The offer of charges is told apart by its address and shows its fixed yield; the two others
    // depend on the rate.
    for (const Offer* offer : {&small_offer, &large_offer, &charges_offer})
        offer->yield->set_text(engine::fixed_text(offer == &charges_offer ? charges : gold_for(offer->price), 0));
}

void FixedExchange::CheckMoneyToBuy() const {
    for (const Offer* offer : {&small_offer, &large_offer, &charges_offer})
        offer->button->interactable = held() >= offer->price;
}

// The count is checked again because the buttons may lag behind it by up to one refresh. Holding
// nothing, `ShopAll` passes 0 and changes no balance.
void FixedExchange::exchange_for_gold(int count) {
    if (held() < count)
        return;
    take(count);
    hub_->Gold_Know_Inc(gold_for(count), 0);
    refresh();
}

void FixedExchange::exchange_for_charges() {
    if (held() < charges_offer.price)
        return;
    take(charges_offer.price);
    engine::add_to(hub_->combineCoins->conectQuanity, charges);
    hub_->combineCoins->TextConect();
    refresh();
}

void FixedExchange::AncientShop() {
    ButtonUpgrade::instanse->ancientCoinPanel->show();
    object().hide();
}

void FixedExchange::KnowledgeUpgrade() {
    object().hide();
    ButtonUpgrade::instanse->UsdUp();
    ButtonUpgrade::instanse->upgradePanel->show();
}

void ConnectShop::AncientShoInUpgp() {
    AncientShop();
    ButtonUpgrade::instanse->upgradePanel->hide();
}

int ConnectShop::held() const {
    return hub_->moneyProgress->quanityConnections;
}

float ConnectShop::rate() const {
    return Knowledge::connectValueNow_Knowledge;
}

void ConnectShop::take(int count) {
    hub_->Connect_Inc(-count);
}

void OpenCoonectShop::OpenConnectShop() {
    coonetcShop->show();
}

void OpenCoonectShop::CloseConnectShop() {
    coonetcShop->hide();
}

// Hides the base version and is not virtual, so a call through a `FixedExchange` reference would
// leave the upgrade panel as it was.
void TapShop::AncientShop() {
    FixedExchange::AncientShop();
    ButtonUpgrade::instanse->upgradePanel->hide();
}

void TapShop::UpgradeAncientCoin() {
    engine::Single<AllCountries>()->DefinesCoinScreen(1);
    ButtonUpgrade::instanse->allCountries->show();
    ButtonUpgrade::instanse->upgradePanel->hide();
}

int TapShop::held() const {
    return MoneyCounter::tapQuanity;
}

float TapShop::rate() const {
    return gold_per_tap(*hub_);
}

void TapShop::take(int count) {
    hub_->Tap_Inc(-count);
}

void TapConectProfitBlock::StartBlock(int count) {
    // The value goes to zero before the range changes, so a smaller maximum never meets an old
    // value above it.
    slider->set_value(0);
    slider->set_maximum(static_cast<float>(count));
    SliderMove(0, 0);
}

double TapConectProfitBlock::SliderMove(float countNow, float forOneCost) {
    const float bonusNow = countNow * forOneCost;
    AppointText(bonusNow);
    TextForm::FormatToString(countNow, *quaToSell);
    return bonusNow;
}

void TapConectProfitBlock::AppointText(double bonusNow) {
    TextForm::FormatToString(bonusNow, *quaProfit);
}

void ManStoreTap::Open() {
    object().show();
}

void ManStoreTap::StartBlock() {
    tapBlock->StartBlock(MoneyCounter::tapQuanity);
    connectBlock->StartBlock(hub_->moneyProgress->quanityConnections);
    SetValueGold(0);
    SetValueKnow(0);
}

// The yield is rebuilt from the slider, which drops any doubling, so the flag must fall with it or
// a later bonus would skip this side.
void ManStoreTap::SetValueGold(float valueNow) {
    goldQuaToBy = tapBlock->SliderMove(valueNow, gold_per_tap(*hub_));
    tapQua = chosen_count(valueNow, MoneyCounter::tapQuanity);
    gold_doubled_ = false;
    OpenCloseBttn();
}

void ManStoreTap::SetValueKnow(float valueNow) {
    knowQuaToBy = connectBlock->SliderMove(valueNow, knowledge_per_merge(*hub_));
    connectQua = chosen_count(valueNow, hub_->moneyProgress->quanityConnections);
    knowledge_doubled_ = false;
    OpenCloseBttn();
}

void ManStoreTap::OpenCloseBttn() {
    // One side worth at least 1 is enough: 0.5 gold bars with 3 knowledge can be taken, 0.5 of
    // each cannot.
    yesBttn->interactable = goldQuaToBy >= 1 || knowQuaToBy >= 1;
    if (yesBttn->interactable) {
        rwrdBttn->CheckReward();
    } else {
        rwrdBttn->OpenCLose(false);
        // With nothing to take, closing is the only way out, even after a bonus.
        close->interactable = true;
    }
}

void ManStoreTap::GetProfit() {
    // Counts may have dropped since the sliders moved. If either side falls short nothing is
    // exchanged: with 300 taps chosen and 250 left, the merges stay too.
    if (tapQua <= MoneyCounter::tapQuanity && connectQua <= hub_->moneyProgress->quanityConnections) {
        hub_->Connect_Inc(-connectQua);
        hub_->Tap_Inc(-tapQua);
        hub_->Gold_Know_Inc(goldQuaToBy, knowQuaToBy);
        // A doubled exchange is stored at once, so that a kill cannot take the doubling back.
        if (gold_doubled_ || knowledge_doubled_)
            engine::settings().want_whole_save();
    }
    // Runs whether or not the exchange went through. It clears the amounts and the doubling flags,
    // so the save decision above has to come first, and with nothing pending it unlocks the close
    // button again.
    StartBlock();
}

void ManStoreTap::ShowReward() {
    hub_->rewardADS->request(RewardKind::Exchange);
    rwrdBttn->OpenCLose(false);
}

// Each side has its own flag. Yields of 30 and 8 become 60 and 16; if the tap slider is then moved
// to a yield of 50, another bonus gives 100 and still 16. The counts to be taken stay the same.
void ManStoreTap::RewardBonus() {
    if (!std::exchange(gold_doubled_, true))
        goldQuaToBy *= 2;
    if (!std::exchange(knowledge_doubled_, true))
        knowQuaToBy *= 2;
    tapBlock->AppointText(goldQuaToBy);
    connectBlock->AppointText(knowQuaToBy);
    close->interactable = false;
}
