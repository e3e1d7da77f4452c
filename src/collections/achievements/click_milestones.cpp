/*
 * A popup offers a reward whenever the tap count passes the next entry of a fixed table. on_start
 * works out which entries are already behind, and watch_taps then polls and opens the offers. An
 * offer ends in pay, either directly from PressOkBttn or after a delay from DoubleBonusFromReward.
 * The state in offer_ decides which of these steps is accepted, so an offer is paid once at most.
 */
#include "collections/achievements/click_milestones.hpp"

#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/statistics.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"

#include <array>

namespace {

constexpr double doubled_amount_seconds = 1.5;
constexpr std::string_view paid_key = "ClickMilestonePaid";

struct Milestone {
    int taps;
    std::string_view label;
    int gold;
    int knowledge;
};

// Must stay in ascending order of taps, because the number of milestones passed is also used as
// the index of the next one.
constexpr std::array<Milestone, 9> milestones{{
    {1000, "1 000", 150, 70},
    {2000, "2 000", 250, 120},
    {5000, "5 000", 600, 300},
    {10'000, "10 000", 2000, 600},
    {25'000, "25 000", 4000, 1000},
    {50'000, "50 000", 6000, 2000},
    {100'000, "100 000", 8000, 3000},
    {500'000, "500 000", 25'000, 10'000},
    {1'000'000, "1 000 000", 50'000, 20'000},
}};

}  // namespace

void ClicksAchievement::on_start() {
    const int taps = Stats::tapsAllStats;
    const bool paid = engine::settings().get_int(paid_key) == taps;
    // At exactly 2000 taps, a stored 2000 means two entries are passed and 5000 is next. Without
    // it only the first counts as passed, so 2000 is offered again.
    next_milestone_ = static_cast<int>(std::ranges::count_if(
        milestones, [&](const Milestone& milestone) { return paid ? taps >= milestone.taps : taps > milestone.taps; }));
    hub_->moneyProgress->saved.subscribe(this, &ClicksAchievement::store_paid_count);
    start(watch_taps());
}

void ClicksAchievement::store_paid_count() {
    // Before the first payment of this run paid_taps_ is empty, which equals no count, so nothing
    // is written.
    if (paid_taps_ == Stats::tapsAllStats)
        engine::settings().set_int(paid_key, *paid_taps_);
}

engine::Task ClicksAchievement::watch_taps() {
    while (next_milestone_ < engine::length(milestones)) {
        co_await engine::real_time(2);
        const Milestone& milestone = engine::at(milestones, next_milestone_);
        // A doubled offer waiting for payment holds back the next one, which would otherwise
        // replace its amounts and move the index that pay uses.
        if (Stats::tapsAllStats < milestone.taps || offer_ == Offer::Doubled)
            continue;
        ++next_milestone_;
        offer_ = Offer::Plain;
        goldBonusNow = milestone.gold;
        knowBonusNow = milestone.knowledge;
        achieveBonusPanel.valueTxt->set_text(milestone.label);
        show_amounts();
        achieveBonusPanel.set_locked(false);
        achieveBonusPanel.open();
    }
}

void ClicksAchievement::show_amounts() const {
    achieveBonusPanel.goldTxt->set_text(std::to_string(goldBonusNow));
    achieveBonusPanel.knowTxt->set_text(std::to_string(knowBonusNow));
}

void ClicksAchievement::PressOkBttn() {
    if (offer_ == Offer::Plain)
        pay();
}

void ClicksAchievement::PressRewardBttn() {
    hub_->rewardADS->request(RewardKind::ClickMilestone);
    achieveBonusPanel.rwrdBttn->interactable = false;
}

void ClicksAchievement::DoubleBonusFromReward() {
    if (offer_ != Offer::Plain)
        return;
    // Leaving Plain first means that a repeated grant cannot double again and that the plain
    // button no longer pays.
    offer_ = Offer::Doubled;
    goldBonusNow *= 2;
    knowBonusNow *= 2;
    show_amounts();
    achieveBonusPanel.set_locked(true);
    hub_->rewardADS->credit_later(doubled_amount_seconds, [this] { pay(); });
}

void ClicksAchievement::pay() {
    offer_ = Offer::None;
    // The index was advanced when the offer opened, so the milestone being paid is the one before
    // it.
    paid_taps_ = engine::at(milestones, next_milestone_ - 1).taps;
    hub_->Gold_Know_Inc(goldBonusNow, knowBonusNow);
    achieveBonusPanel.object->hide();
}
