#pragma once

#include "engine/component.hpp"
#include "rewards/boost_durations.hpp"

namespace engine {
class Button;
class Image;
}  // namespace engine
class LinkForCoins;
class RewardADS;
enum class Boost : std::uint8_t;

/// The panel that offers the five boosts. One that is running cannot be taken again; any choice closes the panel.
class FirstRewardBlock : public engine::Component, public BoostDurations {
public:
    engine::Link<engine::Button> KnowRwrBttn, GoldDoubleBonus, IncreaseOnTimeRwrBttn, SpeedCreationTimeRwrBttn;

    void PressKnowReward();
    void PressConnectReward();
    void DoubleGoldMining();
    void PressX2Reward();
    void PressX2CreationSpeed();
    void CloseFirstBlock();

private:
    void on_enable() override;
    void request(Boost boost);

    engine::Single<LinkForCoins> hub_;
    engine::Single<RewardADS> rewardADS;
};

/// The indicator of a boost that runs for a time.
class BonusVisualRew : public engine::Component {
public:
    bool blockWorking = false;  ///< The ticker has switched the boost's factor on.
    engine::Link<engine::Object> bonusOff, bonusOn;
    engine::Link<engine::Image> fillingBarsImg;  ///< The share of the duration that is left.

    void OpenBlock() { show(true); }
    void CloseBlock() { show(false); }

private:
    void show(bool working);
};

/// The boost ticker. A grant only sets a boost's timer; once a second this switches the factor on, or counts the timer
/// down, or switches the factor off. It must start after the economy object, which resets the knowledge factor.
class TimerRewBonus : public engine::Component {
public:
    engine::Link<BonusVisualRew> goldBonus, knowBonus, moneyBonus, creationTimeBonus;

    /// One step of one boost.
    void GoldBonus();
    void KnowBonus();
    void MoneyBonus();
    void CreationTimeBonus();

private:
    void on_start() override { start(tick()); }
    engine::Task tick();

    engine::Single<LinkForCoins> hub_;
};
