/*
 * Six achievement tracks run through one set of methods here, each track binding a live statistic
 * and a stored level to its thresholds, rewards and claim panel. A plain claim goes from
 * open_claim through claim to pay. A doubled one goes from ask_to_double to claim_doubled, which
 * shows the amounts, and then after a delay through pay_doubled to the same pay. While that delay
 * runs, doubling_ blocks claims on all six tracks, so the level that was shown is the level that
 * is paid. Loading must come before any of this, as it sets the levels that index the tables.
 */
#include "collections/achievements/achievements.hpp"

#include "collections/achievements/exhibition_track.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/statistics.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/record.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"

namespace {

// Real payment waits this long after the doubled amounts appear, so the player can read them.
constexpr double doubled_amount_seconds = 1.5;

/// The stored names of the levels and of the exhibition track's claims, in their stored order.
struct SaveAchievsNew {
    static constexpr std::string_view key = "SAN";

    // The members below are references into the live object, so loading a record writes straight
    // into the levels and saving reads their current values. `tracks` has to stay declared ahead
    // of them, because their initialisers use it.
    Achivement& tracks;
    std::vector<bool>& expoAncientArr;
    int& clicksAchive = tracks.click_Lvl;
    int& createCoinAchive = tracks.createCoin_Lvl;
    int& sizeCollectionAchive = tracks.sizeCollect_Lvl;
    int& giftCommonAchive = tracks.giftCommon_Lvl;
    int& timeInGameAchive = tracks.timeInGame_Lvl;
    int& findCoinsAchive = tracks.findCoins_Lvl;

    RECORD_FIELDS(clicksAchive, createCoinAchive, sizeCollectionAchive, giftCommonAchive, timeInGameAchive,
                  findCoinsAchive, expoAncientArr)
};

/// The older record, with a flag for each claim. It is only read.
struct SaveAchievs {
    static constexpr std::string_view key = "SA";

    bool click1000 = false, click2000 = false, click5K = false, click10K = false, click25K = false, click50K = false,
         click100K = false, click500K = false, click1M = false;
    std::vector<bool> createCoinArr, collectLenghtArr, giftCommontArr, expoAncientArr;

    RECORD_FIELDS(click1000, click2000, click5K, click10K, click25K, click50K, click100K, click500K, click1M,
                  createCoinArr, collectLenghtArr, giftCommontArr, expoAncientArr)
};

// Turns separate claim flags into one level by counting the claims before the first gap. For
// example, {true, true, false, true} gives 2, and an empty list gives 0.
int leading_claims(const std::vector<bool>& claimed) {
    return static_cast<int>(std::find(claimed.begin(), claimed.end(), false) - claimed.begin());
}

/// False if there is no older record.
bool migrate(const SaveAchievsNew& record) {
    SaveAchievs old;
    if (!engine::load_record(SaveAchievs::key, old.fields()))
        return false;
    // The record is const, but its members are references, so these assignments still change the
    // live levels.
    record.clicksAchive = leading_claims({old.click1000, old.click2000, old.click5K, old.click10K, old.click25K,
                                          old.click50K, old.click100K, old.click500K, old.click1M});
    record.createCoinAchive = leading_claims(old.createCoinArr);
    record.sizeCollectionAchive = leading_claims(old.collectLenghtArr);
    record.giftCommonAchive = leading_claims(old.giftCommontArr);
    record.expoAncientArr = old.expoAncientArr;
    return true;
}

// The level is tested first, so a finished track is never looked up past its last threshold. With
// thresholds {10, 20} and level 1, a value of 15 gives false and 20 gives true; level 2 gives
// false for any value.
bool reached(std::span<const int> thresholds, int level, int value) {
    return level < engine::length(thresholds) && value >= engine::at(thresholds, level);
}

}  // namespace

bool AchievementTrack::claimable() const {
    return reached(thresholds, level, value);
}

void AchievementTrack::AchBlockManag() const {
    using enum AchiveBlock::State;
    // Times are written as a time span only while the track still has a threshold ahead; a
    // finished one shows plain numbers.
    const auto text = [this](int number) {
        return measures_time && !complete() ? time_span_text(number) : std::to_string(number);
    };
    const int threshold = engine::at(thresholds, level);
    const AchiveBlock::State unclaimed = claimable() ? Reached : Below;
    row.show(complete() ? Claimed : unclaimed, value, threshold, text(value) + " / " + text(threshold));
}

// Only the rewards are multiplied, not the threshold. A reward table that is empty leaves its
// label as it was.
void AchievementTrack::show_claim(int factor) const {
    const int threshold = engine::at(thresholds, level);
    panel.valueTxt->set_text(measures_time ? time_span_text(threshold) : whole_number_text(threshold));
    for (const auto& [rewards, label] :
         {std::pair{gold, panel.goldTxt}, {knowledge, panel.knowTxt}, {rating, panel.raitingTxt}})
        if (!rewards.empty())
            TextForm::FormatToString(engine::at(rewards, level) * factor, *label);
}

// The tracks refer to this object's own levels and panels, and to the static statistics, so a
// changed statistic is seen without any copying. A track fills either gold and knowledge or
// rating, and pay relies on that to choose the currency.
Achivement::Achivement()
    : clicks{.value = Stats::tapsAllStats,
             .level = click_Lvl,
             .thresholds = clickCost_array,
             .gold = clicksGoldBonus,
             .knowledge = clicksKnowBonus,
             .kind = RewardKind::ClicksTrack,
             .panel = clickBonusPanel},
      created_coins{.value = Stats::createCoinAllStats,
                    .level = createCoin_Lvl,
                    .thresholds = createCoin_array,
                    .gold = createCoinGoldBonus,
                    .knowledge = createCoinKnowBonus,
                    .kind = RewardKind::CreatedCoinsTrack,
                    .panel = createCoinBonusPanel},
      collection_size{.value = MoneyCounter::MaxLvl_CommonCoin,
                      .level = sizeCollect_Lvl,
                      .thresholds = sizeCollect_array,
                      .rating = sizeCollectRaitingBonus,
                      .kind = RewardKind::CollectionSizeTrack,
                      .panel = sizeCollectBonusPanel},
      gifts{.value = Stats::giftCommonStats,
            .level = giftCommon_Lvl,
            .thresholds = giftCommon_array,
            .rating = giftCommonRaitingBonus,
            .kind = RewardKind::GiftsTrack,
            .panel = giftCommonBonusPanel},
      play_time{.value = Stats::timeForGame,
                .level = timeInGame_Lvl,
                .thresholds = timeInGame_array,
                .gold = timeInGameGolgBonus,
                .knowledge = timeInGameKnowledgeBonus,
                .kind = RewardKind::PlayTimeTrack,
                .panel = timeInGameBonusPanel,
                .measures_time = true},
      found_coins{.value = Stats::findsCoinStats,
                  .level = findCoins_Lvl,
                  .thresholds = findCoins_array,
                  .gold = findCoinsGolgBonus,
                  .knowledge = findCoinsKnowledgeBonus,
                  .kind = RewardKind::FoundCoinsTrack,
                  .panel = findCoinsBonusPanel} {}

// Every loop over the tracks uses this list. A track missing from it would be neither clamped on
// loading, nor refreshed, nor counted for the button, nor closed by close_claim.
std::array<AchievementTrack*, 6> Achivement::tracks() {
    return {&clicks, &created_coins, &collection_size, &gifts, &play_time, &found_coins};
}

void Achivement::on_create() {
    if (!instanse)
        instanse = this;
    SaveAchievsNew record{*this, exhibitions_->wasRecievied2Array};
    // The older record is consulted only when the current one cannot be loaded.
    const bool migrated = !engine::load_record(SaveAchievsNew::key, record.fields()) && migrate(record);
    // Levels index the tables, so a loaded one is forced into 0 to the table's length, where the
    // length means that all is claimed.
    for (const AchievementTrack* track : tracks())
        track->level = std::clamp(track->level, 0, engine::length(track->thresholds));
    // A shorter list gains unclaimed entries and a longer one is cut, so each milestone has
    // exactly one flag. This comes before storing, so a migrated record is written in its
    // corrected form.
    record.expoAncientArr.resize(ExpoCoinAch::milestones.size());
    if (migrated)
        store_record();
}

void Achivement::store_record() {
    engine::save_record(SaveAchievsNew::key, SaveAchievsNew{*this, exhibitions_->wasRecievied2Array}.fields());
}

// Callers must have raised the level or set the flag, and credited the reward, before this call,
// so that both halves are saved together. The exhibition track's payment ends up here too.
void Achivement::SaveAchN() {
    store_record();
    hub_->moneyProgress->SaveM();
}

void Achivement::CheckAch_ChangeImage(std::span<const int> cost_ar, int lvlNow, int valueNow) {
    button_->ChangeImage(reached(cost_ar, lvlNow, valueNow));
}

void Achivement::CheckAllAchive() {
    // The image is switched off before the tracks report, so that a claim just paid does not keep
    // the button lit.
    button_->OffImage();
    for (const AchievementTrack* track : tracks())
        button_->ChangeImage(track->claimable());
    exhibitions_->CheckAchievements();
}

void Achivement::OpenAchivePanel() {
    for (const AchievementTrack* track : tracks())
        track->AchBlockManag();
}

// Refused while a doubled claim is on show, which also keeps show_claim from overwriting its
// amounts.
void Achivement::open_claim(const AchievementTrack& track) const {
    if (doubling_ || !track.claimable())
        return;
    track.show_claim(1);
    track.panel.open();
}

// Hides all six panels, since the open one is not recorded. A doubled payment that is waiting is
// not cancelled here.
void Achivement::close_claim() {
    for (const AchievementTrack* track : tracks())
        track->panel.object->hide();
}

void Achivement::claim(AchievementTrack& track) {
    if (!doubling_ && track.claimable())
        pay(track, 1);
}

// Nothing is paid or reserved yet; the track's kind tells the router what the request is for.
void Achivement::ask_to_double(const AchievementTrack& track) const {
    hub_->rewardADS->request(track.kind);
    track.panel.rwrdBttn->interactable = false;
}

// `payment` is a method without arguments that leads to pay_doubled for the same track. A reward
// of 150 is shown as 300 here, while the level stays unchanged until the delayed call pays it.
void Achivement::claim_doubled(const AchievementTrack& track, void (Achivement::*payment)()) {
    if (doubling_ || !track.claimable())
        return;
    track.show_claim(2);
    set_doubling(track, true);
    hub_->rewardADS->credit_later(doubled_amount_seconds, [this, payment] { (this->*payment)(); });
}

// Needs no second claimable test, as claims that could have moved the level were refused during
// the delay.
void Achivement::pay_doubled(AchievementTrack& track) {
    set_doubling(track, false);
    pay(track, 2);
}

// The flag, the panel's lock and the achievements button change together, so each call with true
// must be followed by one with false.
void Achivement::set_doubling(const AchievementTrack& track, bool doubling) {
    doubling_ = doubling;
    track.panel.set_locked(doubling);
    if (doubling)
        button_->CloseBttn();
    else
        button_->OpenBttn();
}

void Achivement::pay(AchievementTrack& track, int factor) {
    // Reads the level at the moment it is called, so both rewards must be taken before the level
    // is raised below. At level 2 with factor 2, the third entry is paid twice over and the level
    // becomes 3.
    const auto reward = [&](AchievementTrack::Table rewards) { return engine::at(rewards, track.level) * factor; };
    if (track.rating.empty())
        hub_->Gold_Know_Inc(reward(track.gold), reward(track.knowledge));
    else
        hub_->Raiting_Plus(reward(track.rating));
    // The new level has to be in place before the row is redrawn, the game saved and the button
    // checked, as all three read it.
    ++track.level;
    track.AchBlockManag();
    SaveAchN();
    track.panel.object->hide();
    CheckAllAchive();
}

// Refreshes once at once, then every half second of real time; the loop has no end of its own.
// `instanse` must already be set when it starts.
engine::Task AchivePanel::refresh() {
    for (;;) {
        Achivement::instanse->OpenAchivePanel();
        co_await engine::real_time(0.5);
    }
}
