/*
 * Declares the component that puts lifetime totals into labels when it is enabled, and that opens
 * and closes a further panel.
 */
#pragma once

#include "engine/component.hpp"

#include <array>

namespace engine {
class Text;
}

/// The statistics panel: it writes the lifetime counters whenever it is shown.
class StatsText : public engine::Component {
public:
    engine::Link<engine::Text> ratingAllTxt, goldAllTxt, knowAllTxt, combineAllTxt, tapsAllTxt, giftCommonCoinAllTxt,
        giftAncientCoinAllTxt, maxTapsInMinTxt, maxTapsInHoursTxt, createCoinAllTxt, timeInGame;
    // Indexed by grade, from 0.
    std::array<engine::Link<engine::Text>, 5> common_by_grade, ancient_by_grade;
    engine::Link<engine::Object> WorldStats;

    void FormatToString();
    void OpenWorldStats();
    void CloseWorldStats();

private:
    // Nothing in this class refreshes the labels while the panel stays open.
    void on_enable() override { FormatToString(); }
};
