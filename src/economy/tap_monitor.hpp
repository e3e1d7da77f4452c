#pragma once

#include "engine/component.hpp"

namespace engine {
class Button;
}

/// The tap-rate monitor. It records the most taps in a minute and in an hour, and locks both create buttons for a while
/// when taps come faster than a hand can make them.
class CheckClicker : public engine::Component {
public:
    static constexpr int quanityTapInChecks = 45;  ///< The most taps per second that are allowed.

    engine::Link<engine::Button> tapBttn, tapBttn1;

private:
    void on_start() override;
    engine::Task lock_when_too_fast();
};
