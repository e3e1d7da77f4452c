#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/variant_switch.hpp"

namespace {

constexpr double shortest_absence = 90;
constexpr double least_gold = 150;
constexpr double least_knowledge = 100;

double seconds_between(const engine::DateTime& from, const engine::DateTime& to) {
    return static_cast<double>(to.seconds() - from.seconds());
}

}  // namespace

void MoneyProgress::on_focus(bool focused) {
    if (!focused) {
        engine::add_to(focusCount, 1);
        SaveFocus();
        return;
    }
    if (focusCount < 1 || offlineBonusInfoPanel->active())
        return;
    // An offer that the panel has not shown yet stands; a further absence that is long enough is added to it.
    if (offer_ == Offer::None || seconds_between(dateTimeNow, engine::local_time()) >= shortest_absence) {
        LoadFocus();
        OfflinesMetods();
    }
    TurnOnOfflineBonusPanel();
}

void MoneyProgress::OfflinesMetods() {
    dateTimeNow = engine::local_time();
    const double seconds = seconds_between(dateTime, dateTimeNow);
    if (dateTime.year == 1 || seconds < shortest_absence || allCoinBonus <= 0)
        return;
    const double minutes = seconds / 60;
    const double gold = minutes * quanityMoreKeyes * knowledge->gold_Offline_ValueNow / 100 / goldReawrdCoef;
    const double knowledge_per_batch = knowledge->totalAllKnowledge / knowledge->rewardBonus;
    bonusToOffline = engine::finite(seconds * allCoinBonus);
    bonusGold_Offline = std::max(least_gold, gold);
    bonusKnow_Offline = std::max(least_knowledge, minutes * knowledge_per_batch * know_Offline_ValueNow / 100);
    offer_ = Offer::Plain;
}

engine::Task MoneyProgress::offer_offline_income() {
    co_await engine::real_time(1);
    TurnOnOfflineBonusPanel();
}

void MoneyProgress::TurnOnOfflineBonusPanel() {
    if (offer_ != Offer::None && !offlineBonusInfoPanel->active())
        OpenOfflinePanel();
}

void MoneyProgress::OpenOfflinePanel() {
    offlineBonusInfoPanel->show();
    const double seconds = seconds_between(dateTime, dateTimeNow);
    offlineTimeTxt->set_text(engine::fixed_text(seconds, 0) + (uses_short_forms() ? " c \n" : " sec \n") +
                             time_span_text(seconds));
    show_offline_amounts();
    rwrdbttnOffline->interactable = rewardADS->SecondBlockRwISLoad();
}

void MoneyProgress::show_offline_amounts() const {
    TextForm::FormatToStringLit(bonusToOffline, *bonusOfflineTx);
    TextForm::FormatToString(bonusGold_Offline, *bonusGoldOfflineTx);
    TextForm::FormatToString(bonusKnow_Offline, *bonusKnowOfflineTx);
}

void MoneyProgress::GetOfflineBonus() {
    if (offer_ != Offer::None)
        link->Gold_Know_Inc(bonusGold_Offline, bonusKnow_Offline);
    CloseThisPanel();
}

void MoneyProgress::CloseThisPanel() {
    offlineBonusInfoPanel->hide();
    if (std::exchange(offer_, Offer::None) == Offer::None)
        return;
    MoneyCounter::earn(bonusToOffline);
}

void MoneyProgress::ShowReward() {
    rewardADS->request(RewardKind::OfflineIncome);
    rwrdbttnOffline->interactable = false;
}

void MoneyProgress::RewardBonus() {
    if (offer_ != Offer::Plain)
        return;
    offer_ = Offer::Doubled;
    for (double* amount : {&bonusToOffline, &bonusGold_Offline, &bonusKnow_Offline})
        *amount = engine::finite(*amount * 2);
    show_offline_amounts();
}
