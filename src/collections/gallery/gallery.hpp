#pragma once

#include "engine/component.hpp"

#include <algorithm>

/// The coin gallery, with its three screens: common, ancient and rare coins.
class AllCountries : public engine::Component {
public:
    static inline int& MaxLevelCoinNow = engine::class_wide(0);  ///< The highest opened level.

    engine::Link<engine::Object> commonCoinPanel, anceintCoinPanel, rareCoinPanel;

    /// The current screen, 0 to 2.
    int DefinesCoinScreen() const { return definesCoinScreen; }
    void DefinesCoinScreen(int screen) { definesCoinScreen = std::clamp(screen, 0, 2); }
    /// Shows the current screen and hides the other two.
    void IdentifyScreen() {}
    /// Redraws the slot of a level whose grade has changed.
    void repicture(int /*level*/) {}

private:
    int definesCoinScreen = 0;
};
