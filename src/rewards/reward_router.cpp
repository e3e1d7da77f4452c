#include "rewards/reward_router.hpp"

#include "collections/gallery/bulk_upgrade.hpp"
#include "collections/gallery/coin_popup.hpp"
#include "economy/economy.hpp"

void RewardADS::on_start() {
    secondRewardBlock = RewardKind::None;
    moneyProgress->saving.subscribe(this, [this] {
        for (std::function<void()>& credit : credits_)
            if (credit)
                std::exchange(credit, nullptr)();
    });
    start_interstitials();
    restart(cooldown_, TimerNoAdsBonus());
}

engine::Task RewardADS::TimerNoAdsBonus() {
    noAdsBonusReady = false;
    co_await engine::real_time(60);
    noAdsBonusReady = true;
}

void RewardADS::request(RewardKind kind) {
    secondRewardBlock = kind;
    SecondBlockShowRewardAds();
}

void RewardADS::SecondBlockShowRewardAds() {
    firstBlockShow = false;
    secondBlockShow = true;
    SecondBlockBonusAccrual();
    secondBlockShow = false;
    restart(cooldown_, TimerNoAdsBonus());
}

void RewardADS::SecondBlockBonusAccrual() {
    switch (secondRewardBlock) {
    case RewardKind::None:
        break;
    case RewardKind::ExhibitionReward:
        break;
    case RewardKind::ExhibitionWait:
        break;
    case RewardKind::ExhibitionLength:
        break;
    case RewardKind::OneGrade:
        confirmUpComon->UpCommonCoinLvlReward();
        break;
    case RewardKind::ClicksTrack:
        break;
    case RewardKind::GoldBatch:
        break;
    case RewardKind::TopGrade:
        maxLvlConfirmCoomonCoin->UpCommonCoinLvlReward();
        break;
    case RewardKind::CreatedCoinsTrack:
        break;
    case RewardKind::CollectionSizeTrack:
        break;
    case RewardKind::GiftsTrack:
        break;
    case RewardKind::ExhibitionTrack:
        break;
    case RewardKind::Sale:
        break;
    case RewardKind::EnergyJars:
        break;
    case RewardKind::RegionReward:
        break;
    case RewardKind::BulkGrades:
        maxMoneyUp->RewardBonus();
        break;
    case RewardKind::Book:
        break;
    case RewardKind::Gift:
        break;
    case RewardKind::OfflineIncome:
        moneyProgress->RewardBonus();
        break;
    case RewardKind::PlayTimeTrack:
        break;
    case RewardKind::FoundCoinsTrack:
        break;
    case RewardKind::Exchange:
        break;
    case RewardKind::ClickMilestone:
        break;
    }
}

void RewardADS::credit_later(double seconds, std::function<void()> credit) {
    start(credit_after(seconds, credits_.insert(credits_.end(), std::move(credit))));
}

engine::Task RewardADS::credit_after(double seconds, std::list<std::function<void()>>::iterator credit) {
    co_await engine::real_time(seconds);
    if (*credit)
        std::exchange(*credit, nullptr)();
    credits_.erase(credit);
}
