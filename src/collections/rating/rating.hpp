#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"

/// The collector rating, which multiplies all income.
class Raiting : public engine::Component {
public:
    static inline double& raitingAll = engine::class_wide(0.0);       ///< Rating points.
    static inline double& oneRaitingCost = engine::class_wide(1.0);   ///< The weight: percent of income per point.
    static inline double& raitingIncrease = engine::class_wide(1.0);  ///< The rating multiplier.
    static inline double& allMoneytToGame = engine::class_wide(0.0);  ///< Earned towards the next pending point.
    static inline double& coeficentRaitings = engine::class_wide(2.0);  ///< The growth factor of the point price.

    engine::Event ChangeRaiting_Event;
};

/// The rating points on the main screen; it sits on their label.
class TxtRaitingMain : public engine::Component {
public:
    void FormatToString();

private:
    void on_start() override { FormatToString(); }
};
