/*
 * Nine exhibition milestones are checked against the statistics, and each can be claimed once for
 * rating weight. PressBttn fixes the selected milestone and its gain, which GetExpoBonus or
 * DoubleBonusFromReward then pays through pay. The claim flags belong to this class, but saving
 * them goes through Achivement, whose CheckAllAchive in turn calls back into CheckAchievements.
 */
#include "collections/achievements/exhibition_track.hpp"

#include "collections/achievements/achievements.hpp"
#include "collections/collector/shop_data.hpp"
#include "collections/rare/rare_coins.hpp"
#include "collections/rating/rating.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/hub.hpp"
#include "economy/statistics.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"

using engine::at;

namespace {

constexpr double doubled_amount_seconds = 1;

// Grade 0 stands for a single overall counter. Otherwise the counts of that grade and all higher
// ones are added up, so one exhibition of grade 4 also counts towards the milestones for grades 1
// to 3.
int exhibitions_from_grade(int least_grade) {
    if (least_grade == 0)
        return Stats::giftAncientStats;
    int count = 0;
    for (int grade = least_grade; grade <= CoinData::maxUpCommonCoin; ++grade)
        engine::add_to(count, Stats::ancient_exhibited(grade));
    return count;
}

// Smaller values get more decimals: two below 10, one below 100, and none from there on.
std::string percent_text(float value) {
    return (value < 100 ? engine::fixed_text(value, value < 10 ? 2 : 1) : whole_number_text(value)) + " %";
}

}  // namespace

void PanelExpoBonus::FormatToString(int clicks, float raiting) const {
    TextForm::FormatToString(clicks, *valueTxt);
    raitingTxt->set_text(percent_text(raiting));
}

AchiveBlock::State ExpoCoinAch::state(int num) const {
    using enum AchiveBlock::State;
    // The flag is tested first, so a claimed milestone stays claimed whatever the statistics say.
    if (at(wasRecievied2Array, num))
        return Claimed;
    const Milestone& milestone = at(milestones, num);
    return exhibitions_from_grade(milestone.least_grade) >= milestone.exhibitions ? Reached : Below;
}

void ExpoCoinAch::FillProgress() const {
    for (int num = 0; num < engine::length(milestones); ++num) {
        const int threshold = at(milestones, num).exhibitions;
        // Once reached, the count is shown as the threshold itself: 7 exhibitions where 3 are
        // needed appear as 3 out of 3.
        const int count = state(num) == AchiveBlock::State::Below
                              ? exhibitions_from_grade(at(milestones, num).least_grade)
                              : threshold;
        at(rows, num).show(state(num), count, threshold, out_of_text(count, threshold));
    }
}

void ExpoCoinAch::CheckAchievements() {
    FillProgress();
    for (int num = 0; num < engine::length(milestones); ++num)
        achieveBttn->ChangeImage(claimable(num));
}

void ExpoCoinAch::PressBttn(int num) {
    if (!claimable(num))
        return;
    achivNumber = num;
    const Milestone& milestone = at(milestones, num);
    // With weight 6, a factor of 1 and a bonus of 25, the gain is 6 * 1 * 1.25 = 7.5. The cast
    // keeps the division from dropping the fraction.
    raitingBonusNow = milestone.weight * AllRareCoin::barberBonusToWeidthRairing *
                      ((static_cast<float>(ShopData::WeightRaitingBonus) + 100) / 100);
    panelRaitingBonus.FormatToString(milestone.exhibitions, raitingBonusNow);
    engine::show_first(panelRaitingBonus.stars, num);
    panelRaitingBonus.open();
}

void ExpoCoinAch::close_claim() {
    panelRaitingBonus.object->hide();
}

void ExpoCoinAch::GetExpoBonus() {
    // The milestone is tested again, so a second press after payment does nothing.
    if (!claimable(achivNumber))
        return;
    pay();
    finish_claim();
}

void ExpoCoinAch::PressRewardBttn() {
    hub_->rewardADS->request(RewardKind::ExhibitionTrack);
    panelRaitingBonus.rwrdBttn->interactable = false;
}

void ExpoCoinAch::DoubleBonusFromReward() {
    if (!claimable(achivNumber))
        return;
    raitingBonusNow *= 2;
    panelRaitingBonus.FormatToString(at(milestones, achivNumber).exhibitions, raitingBonusNow);
    panelRaitingBonus.set_locked(true);
    achieveBttn->CloseBttn();
    // Payment and saving happen before the delay, and the delayed call only unlocks and closes the
    // panel. As pay also sets the claim flag, a repeated grant fails the test above and cannot
    // double the gain again.
    pay();
    hub_->rewardADS->credit_later(doubled_amount_seconds, [this] {
        panelRaitingBonus.set_locked(false);
        achieveBttn->OpenBttn();
        finish_claim();
    });
}

void ExpoCoinAch::pay() {
    // The weight is added before the bonus is recalculated, and the flag is set before SaveAchN,
    // so that the save holds both the gain and the claim.
    engine::add_to(Raiting::oneRaitingCost, raitingBonusNow);
    hub_->raiting->CalculationRaitindBonus();
    at(wasRecievied2Array, achivNumber) = true;
    FillProgress();
    achivement->SaveAchN();
    hub_->txtRaiting->FormatToString();
}

void ExpoCoinAch::finish_claim() {
    close_claim();
    achivement->CheckAllAchive();
}
