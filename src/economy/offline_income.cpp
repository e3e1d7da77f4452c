#include "economy/economy.hpp"
#include "economy/economy_record.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/variant_switch.hpp"

namespace {

constexpr double shortest_absence = 90;
constexpr double least_gold = 150;
constexpr double least_knowledge = 100;
/// From the first second of the year 1 to the last of the year 9999: no time away that the clock tells is longer.
constexpr double longest_absence = 315'537'897'599;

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
    if (focusCount < 1)
        return;
    // The save at the focus loss took what was on offer, so an absence long enough is added to it, also while the
    // panel shows.
    LoadFocus();
    OfflinesMetods();
    if (offlineBonusInfoPanel->active())
        OpenOfflinePanel();
    else
        TurnOnOfflineBonusPanel();
}

void MoneyProgress::OfflinesMetods() {
    dateTimeNow = engine::local_time();
    const double seconds = seconds_between(dateTime, dateTimeNow);
    if (dateTime.year == 1 || seconds < shortest_absence || allCoinBonus <= 0)
        return;
    // The time away counts from the last save, and each save takes what is still on offer: no second is offered twice.
    dateTime = dateTimeNow;
    const double minutes = seconds / 60;
    const double gold = minutes * quanityMoreKeyes * knowledge->gold_Offline_ValueNow / 100 / goldReawrdCoef;
    const double knowledge_per_batch = knowledge->totalAllKnowledge / knowledge->rewardBonus;
    // Each time away pays its least amounts, so that an offer that gathers several pays the same whenever the bonus
    // doubles it.
    const Amounts earned{seconds * allCoinBonus, std::max(least_gold, gold),
                         std::max(least_knowledge, minutes * knowledge_per_batch * know_Offline_ValueNow / 100)};
    offered_seconds_ = std::min(offered_seconds_ + seconds, longest_absence);
    for (std::size_t i = 0; i < earned.size(); ++i)
        plain_offer_[i] = engine::finite(plain_offer_[i] + earned[i]);
    total_offer();
}

void MoneyProgress::total_offer() {
    bonusToOffline = engine::finite(plain_offer_[0] + doubled_offer_[0]);
    bonusGold_Offline = engine::finite(plain_offer_[1] + doubled_offer_[1]);
    bonusKnow_Offline = engine::finite(plain_offer_[2] + doubled_offer_[2]);
}

engine::Task MoneyProgress::offer_offline_income() {
    co_await engine::real_time(1);
    TurnOnOfflineBonusPanel();
}

void MoneyProgress::TurnOnOfflineBonusPanel() {
    if (offering() && !offlineBonusInfoPanel->active())
        OpenOfflinePanel();
}

void MoneyProgress::OpenOfflinePanel() {
    offlineBonusInfoPanel->show();
    offlineTimeTxt->set_text(engine::fixed_text(offered_seconds_, 0) + (uses_short_forms() ? " c \n" : " sec \n") +
                             time_span_text(offered_seconds_));
    show_offline_amounts();
    rwrdbttnOffline->interactable = plain_offer_[0] > 0 && rewardADS->SecondBlockRwISLoad();
}

void MoneyProgress::show_offline_amounts() const {
    TextForm::FormatToStringLit(bonusToOffline, *bonusOfflineTx);
    TextForm::FormatToString(bonusGold_Offline, *bonusGoldOfflineTx);
    TextForm::FormatToString(bonusKnow_Offline, *bonusKnowOfflineTx);
}

void MoneyProgress::GetOfflineBonus() {
    if (offering())
        link->Gold_Know_Inc(bonusGold_Offline, bonusKnow_Offline);
    CloseThisPanel();
}

void MoneyProgress::CloseThisPanel() {
    offlineBonusInfoPanel->hide();
    if (!offering())
        return;
    const double money = bonusToOffline;
    clear_offer();
    MoneyCounter::earn(money);
}

void MoneyProgress::ShowReward() {
    rewardADS->request(RewardKind::OfflineIncome);
    rwrdbttnOffline->interactable = false;
}

void MoneyProgress::RewardBonus() {
    if (plain_offer_[0] <= 0)
        return;
    for (std::size_t i = 0; i < plain_offer_.size(); ++i)
        doubled_offer_[i] = engine::finite(doubled_offer_[i] + plain_offer_[i] * 2);
    plain_offer_ = {};
    total_offer();
    show_offline_amounts();
}

void MoneyProgress::load_offer() {
    OfflineOfferRecord stored;
    engine::load_record(OfflineOfferRecord::key, stored.fields());
    const auto amounts = [](const std::vector<double>& list) {
        Amounts amounts{};
        for (std::size_t i = 0; i < std::min(list.size(), amounts.size()); ++i)
            amounts[i] = std::max(0.0, list[i]);
        return amounts;
    };
    plain_offer_ = amounts(stored.plain);
    // Without money the plain part was never earned. An offer of an older version holds it without the least gold bars
    // and knowledge that each time away adds, and showed them once: it is given them once.
    if (plain_offer_[0] > 0) {
        plain_offer_[1] = std::max(least_gold, plain_offer_[1]);
        plain_offer_[2] = std::max(least_knowledge, plain_offer_[2]);
    } else {
        plain_offer_ = {};
    }
    doubled_offer_ = amounts(stored.doubled);
    // The offer counts whole seconds of a time away that the clock can tell.
    offered_seconds_ = std::clamp(std::floor(stored.seconds), 0.0, longest_absence);
    total_offer();
    // Money is what makes an offer: without it the panel would not open.
    if (!offering())
        clear_offer();
}

void MoneyProgress::clear_offer() {
    offered_seconds_ = 0;
    plain_offer_ = doubled_offer_ = {};
    total_offer();
}

void MoneyProgress::save_offer() const {
    if (!offering()) {
        engine::settings().remove(OfflineOfferRecord::key);
        return;
    }
    OfflineOfferRecord record{.seconds = offered_seconds_,
                              .plain = {plain_offer_.begin(), plain_offer_.end()},
                              .doubled = {doubled_offer_.begin(), doubled_offer_.end()}};
    engine::save_record(OfflineOfferRecord::key, record.fields());
}
