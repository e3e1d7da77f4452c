#pragma once

#include "engine/component.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The museum's texts. Each component writes its own whenever it is shown.

/// How long the selected coin would be exhibited, and what it would add to the rating weight.
class TxtAncientGift : public engine::Component {
public:
    engine::Link<engine::Text> exponatTime, increaseCostofRairing;
    engine::Link<engine::Image> coin;

    void FormatToString();

private:
    void on_enable() override { FormatToString(); }
};

/// The speed-up beside that length, which the ad-free mode does not offer.
class BttInfoAncientPanel : public engine::Component {
public:
    engine::Link<engine::Object> rewardSpeedBttn, alarmClock;

    void CheckRewardBttn();

private:
    void on_enable() override { CheckRewardBttn(); }
};

/// The reward of an exhibition. In the ad-free mode it holds the factor 2 already, so no doubling is offered.
class DoubleExpoRew : public engine::Component {
public:
    engine::Link<engine::Text> costPercentNow, increaseCostPercentNow;
    engine::Link<engine::Image> coin;
    engine::Link<engine::Object> museiumBonusDoubleBttn, okBttn, okNoAdsBttn;

private:
    void on_enable() override;
};

/// The doubled reward; it is shown just before that is added.
class AfterRewardPanek : public engine::Component {
public:
    engine::Link<engine::Text> weight, gain;

private:
    void on_enable() override;
};

/// What is left of the wait; it sits on its label.
class CantExpoTXT : public engine::Component {
    void on_enable() override;
};
