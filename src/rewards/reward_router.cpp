/*
 * Grants the bonus offers and holds rewards that are paid after a wait. A request stores its kind,
 * is marked as pending, and is passed to the feature it belongs to, all before it returns; then
 * the cooldown begins afresh. Delayed rewards sit in credits_, where either their own wait or the
 * rewards_due signal pays them, whichever comes first.
 */
#include "rewards/reward_router.hpp"

#include "collections/achievements/achievements.hpp"
#include "collections/achievements/click_milestones.hpp"
#include "collections/achievements/exhibition_track.hpp"
#include "collections/gallery/bulk_upgrade.hpp"
#include "collections/gallery/coin_popup.hpp"
#include "collections/museum/museum.hpp"
#include "collections/museum/museum_panels.hpp"
#include "collections/rating/rating_panel.hpp"
#include "economy/economy.hpp"
#include "economy/ui/details.hpp"
#include "economy/ui/exchanges.hpp"
#include "engine/settings.hpp"
#include "expeditions/books.hpp"
#include "expeditions/buyer.hpp"
#include "expeditions/collection_grid.hpp"
#include "expeditions/energy.hpp"

void RewardADS::on_start() {
    secondRewardBlock = RewardKind::None;
    moneyProgress->rewards_due.subscribe(this, [this] {
        // Paid slots are emptied, not erased, because the credit_after task of each still holds an
        // iterator to it and erases it when its wait ends.
        for (std::function<void()>& credit : credits_)
            if (credit)
                std::exchange(credit, nullptr)();
    });
    start_interstitials();
    restart(button_wait_, ITimerForRewardAds());
    restart(cooldown_, TimerNoAdsBonus());
}

engine::Task RewardADS::TimerNoAdsBonus() {
    // A restart begins the full minute again: with the game started at 0 and an offer taken at
    // second 50, the flag turns true at 110, not at 60.
    noAdsBonusReady = false;
    co_await engine::real_time(60);
    noAdsBonusReady = true;
}

void RewardADS::request(RewardKind kind) {
    // The kind has to be in place first, since the grant reads it inside the next call.
    secondRewardBlock = kind;
    SecondBlockShowRewardAds();
}

void RewardADS::SecondBlockShowRewardAds() {
    // At most one of the two flags may be set, because YandexRewardBonus looks at this one first
    // and would grant the boost instead of the offer.
    firstBlockShow = false;
    secondBlockShow = true;
    SecondBlockBonusAccrual();
    secondBlockShow = false;
    // The cooldown starts even if the kind was None and nothing was granted.
    restart(cooldown_, TimerNoAdsBonus());
}

// The kind is not reset here. Unless the grant clears it, another SecondBlockShowRewardAds without
// a new kind grants the same offer again.
void RewardADS::SecondBlockBonusAccrual() {
    // A grant may clear the kind itself.
    const bool granted = secondRewardBlock != RewardKind::None;
    switch (secondRewardBlock) {
    case RewardKind::None:
        break;
    case RewardKind::ExhibitionReward:
        musiumExpo->GetMuseumBonusAfterRewards();
        break;
    case RewardKind::ExhibitionWait:
        musiumExpo->InreaseSpeedTimeBeforeExpoReward();
        break;
    case RewardKind::ExhibitionLength:
        musiumExpo->InreaseSpeedInExpoReward();
        txtAncientGift->FormatToString();
        break;
    case RewardKind::OneGrade:
        confirmUpComon->UpCommonCoinLvlReward();
        break;
    case RewardKind::ClicksTrack:
        Achivement::instanse->Reward_BonusClicks();
        break;
    case RewardKind::GoldBatch:
        usualGoldBonus->GetDoubleUsualyMoneyBonus();
        break;
    case RewardKind::TopGrade:
        maxLvlConfirmCoomonCoin->UpCommonCoinLvlReward();
        break;
    case RewardKind::CreatedCoinsTrack:
        Achivement::instanse->Reward_CreateCoin();
        break;
    case RewardKind::CollectionSizeTrack:
        Achivement::instanse->Reward_SizeCollect();
        break;
    case RewardKind::GiftsTrack:
        Achivement::instanse->Reward_GiftCommon();
        break;
    case RewardKind::ExhibitionTrack:
        expoCoinAch->DoubleBonusFromReward();
        break;
    case RewardKind::Sale:
        saler->SellAllCoinsBeforeReward();
        break;
    case RewardKind::EnergyJars:
        mana->RewardBonus();
        break;
    case RewardKind::RegionReward:
        bonusAllCoin->RewardBonus();
        break;
    case RewardKind::BulkGrades:
        maxMoneyUp->RewardBonus();
        break;
    case RewardKind::Book:
        booksBonus->RewardBonus();
        break;
    case RewardKind::Gift:
        raitingPanel->RewardBonus();
        break;
    case RewardKind::OfflineIncome:
        moneyProgress->RewardBonus();
        break;
    case RewardKind::PlayTimeTrack:
        Achivement::instanse->Reward_TimeInGame();
        break;
    case RewardKind::FoundCoinsTrack:
        Achivement::instanse->Reward_FindCoins();
        break;
    case RewardKind::Exchange:
        manStoreTap->RewardBonus();
        break;
    case RewardKind::ClickMilestone:
        clicksAchievement->DoubleBonusFromReward();
        break;
    }
    // What is granted is stored with the whole game, so that a kill cannot take it back.
    if (granted)
        engine::settings().want_whole_save();
}

void RewardADS::credit_later(double seconds, std::function<void()> credit) {
    // A list is needed here: its iterators stay valid while other credits are added or erased, and
    // the task keeps one across its wait.
    start(credit_after(seconds, credits_.insert(credits_.end(), std::move(credit))));
}

engine::Task RewardADS::credit_after(double seconds, std::list<std::function<void()>>::iterator credit) {
    co_await engine::real_time(seconds);
    // The slot is empty if rewards_due has paid it during the wait; then there is nothing to pay
    // and no save to ask for.
    if (*credit) {
        // The slot is emptied before the credit runs, so a rewards_due signal raised from within
        // the credit cannot pay it a second time.
        std::exchange(*credit, nullptr)();
        engine::settings().want_whole_save();
    }
    // Reached on both paths, and the one place where a slot leaves the list.
    credits_.erase(credit);
}
