/*
 * Carries the timed boosts from the offer panel to their end. The panel names a boost, and
 * RewardADS grants it before the request returns, by setting a timer or, for Charges, by adding to
 * a count. The ticker then looks at the four timers once a second and switches a factor whenever a
 * timer and its indicator disagree. Grant and ticker meet in these timers, so a factor changes at
 * the next tick and not at the grant itself.
 */
#include "rewards/timed_boosts.hpp"

#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "rewards/reward_router.hpp"

namespace {

constexpr int long_boost = BoostDurations::standartTimeToReward;
constexpr int short_boost = BoostDurations::createBonusToReward;

/// `apply` is told whether the boost now runs; it sets the factor and recomputes what follows from it.
void step(BonusVisualRew& indicator, auto& timer, int duration, const auto& apply) {
    // A tick either switches or counts, not both. From 1800, the first tick switches the factor
    // on, the next 1800 count down to 0, and one more finds 0 and switches it off. As blockWorking
    // starts false, a timer that is already above zero at the first tick also gets its factor
    // switched on.
    const bool runs = timer > 0;
    if (runs != indicator.blockWorking) {
        apply(runs);
        runs ? indicator.OpenBlock() : indicator.CloseBlock();
    } else if (runs) {
        engine::add_to(timer, -1);
        UiManager::FillingImage(*indicator.fillingBarsImg, static_cast<float>(timer), static_cast<float>(duration));
    }
}

}  // namespace

// The reward component's share: the main reward button, the request and the grants.

void RewardADS::PressToReward_FirstBlock() {
    firstRewardBlockPanel->show();
}

engine::Task RewardADS::ITimerForRewardAds() {
    OffButton();
    // On a first start the exchange is not evaluated, so firstShown stays true and the wait is 60
    // seconds. Otherwise the first wait takes 15 seconds and clears firstShown, and later ones
    // take 60.
    const bool shortened = !is_first_start() && std::exchange(firstShown, false);
    co_await engine::real_time(shortened ? 15 : 60);
    OnButton();
}

void RewardADS::switch_button(bool on) const {
    button->get<engine::Image>()->color = engine::white.with_alpha(on ? 1 : 0.75F);
    button->control()->interactable = on;
    image->set_active(on);
}

void RewardADS::FisrtShowRewardAds() {
    firstBlockShow = true;
    secondBlockShow = false;
    FirstBlockBonusAccrual();
    firstBlockShow = false;
    restart(button_wait_, ITimerForRewardAds());
}

// firstRewardBlock keeps its value after the grant, so a second call grants the same boost again.
void RewardADS::FirstBlockBonusAccrual() {
    switch (firstRewardBlock) {
    case Boost::None:
        break;
    case Boost::Knowledge:
        KnowldgeAdsIncr();
        break;
    case Boost::Charges:
        CombineConnectQua();
        break;
    case Boost::Gold:
        DoubleGolgMining();
        break;
    case Boost::Money:
        DoubleMoneyBonus();
        break;
    case Boost::Creation:
        CreatinSpeedX2();
        break;
    }
    // A boost that is granted is stored at once, with the whole game, so that a kill cannot take it back.
    if (firstRewardBlock != Boost::None)
        engine::settings().want_whole_save();
}

void RewardADS::KnowldgeAdsIncr() {
    // The timer is set, not extended: with 600 seconds left, a grant gives 1800, not 2400. The
    // factor is left to the ticker.
    knowledge->timer = long_boost;
}

void RewardADS::CombineConnectQua() {
    // Charges have no timer and work at once, without the ticker. They add up, so 5 become 25, and
    // the panel therefore has no running state to check for them.
    engine::add_to(combineCoins->conectQuanity, boost_charges);
    combineCoins->TextConect();
}

void RewardADS::DoubleGolgMining() {
    MoneyProgress::goldTimerRewardNow = long_boost;
}

void RewardADS::DoubleMoneyBonus() {
    MoneyProgress::adsTimeBonus = long_boost;
}

void RewardADS::CreatinSpeedX2() {
    createCoin->timer = short_boost;
}

// The panel.

void FirstRewardBlock::on_enable() {
    // Read only when the panel is shown. A timer that runs out while it is open does not free its
    // button until the next opening.
    IncreaseOnTimeRwrBttn->interactable = MoneyProgress::adsTimeBonus <= 0;
    SpeedCreationTimeRwrBttn->interactable = hub_->createCoin->timer <= 0;
    KnowRwrBttn->interactable = hub_->knowledge->timer <= 0;
    GoldDoubleBonus->interactable = MoneyProgress::goldTimerRewardNow <= 0;
}

void FirstRewardBlock::request(Boost boost) {
    // The boost must be named first, because FisrtShowRewardAds grants it before returning.
    RewardADS::firstRewardBlock = boost;
    rewardADS->FisrtShowRewardAds();
    CloseFirstBlock();
}

void FirstRewardBlock::PressKnowReward() {
    request(Boost::Knowledge);
}

void FirstRewardBlock::PressConnectReward() {
    request(Boost::Charges);
}

void FirstRewardBlock::DoubleGoldMining() {
    request(Boost::Gold);
}

void FirstRewardBlock::PressX2Reward() {
    request(Boost::Money);
}

void FirstRewardBlock::PressX2CreationSpeed() {
    request(Boost::Creation);
}

void FirstRewardBlock::CloseFirstBlock() {
    object().hide();
}

// The ticker.

void BonusVisualRew::show(bool working) {
    blockWorking = working;
    bonusOff->set_active(!working);
    bonusOn->set_active(working);
    fillingBarsImg->fill_amount = working ? 1 : 0;
}

engine::Task TimerRewBonus::tick() {
    for (;;) {
        // The boosts are handled ahead of the first wait, so a timer that is already set gets its
        // factor without a second's delay.
        GoldBonus();
        KnowBonus();
        MoneyBonus();
        CreationTimeBonus();
        co_await engine::real_time(1);
    }
}

void TimerRewBonus::GoldBonus() {
    step(*goldBonus, MoneyProgress::goldTimerRewardNow, long_boost, [this](bool runs) {
        MoneyProgress::goldReawrdCoef = runs ? 2 : 1;
        hub_->Keys_Profit_Change();
    });
}

void TimerRewBonus::KnowBonus() {
    Knowledge& knowledge = *hub_->knowledge;
    step(*knowBonus, knowledge.timer, long_boost, [&](bool runs) {
        knowledge.rewardBonus = runs ? 2 : 1;
        knowledge.AllKnowProductions();
    });
}

void TimerRewBonus::MoneyBonus() {
    step(*moneyBonus, MoneyProgress::adsTimeBonus, long_boost, [this](bool runs) {
        // The factor comes first, so that the calls after it work with the new value, both when
        // the boost begins and when it ends.
        MoneyProgress::adsCoefBonus = runs ? 2 : 1;
        Coin::CalcBonusMultiplier();
        hub_->moneyProgress->MoneyBoomEvent_Call();
        hub_->createCoin->SpeedMoneyMining();
    });
}

void TimerRewBonus::CreationTimeBonus() {
    CreateCoin& board = *hub_->createCoin;
    step(*creationTimeBonus, board.timer, short_boost, [&](bool runs) {
        // The factor is 5 here, against 2 for the other three, and the boost is shorter: 300
        // seconds instead of 1800.
        board.rwrSpeedBonusl = runs ? 5 : 1;
        board.ChangeCraetionTime();
    });
}
