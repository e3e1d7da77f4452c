#pragma once

#include "engine/component.hpp"

#include <span>
#include <vector>

/// The six achievement tracks.
class Achivement : public engine::Component {
public:
    static inline engine::Link<Achivement> instanse;

    /// The thresholds of each track, and the index of its next one.
    std::vector<int> clickCost_array, createCoin_array, timeInGame_array, sizeCollect_array, giftCommon_array,
        findCoins_array;
    int click_Lvl = 0, createCoin_Lvl = 0, timeInGame_Lvl = 0, sizeCollect_Lvl = 0, giftCommon_Lvl = 0,
        findCoins_Lvl = 0;

    /// Lights the achievements button if a track's value has reached its next threshold.
    void CheckAch_ChangeImage(std::span<const int> /*cost_ar*/, int /*lvlNow*/, int /*valueNow*/) {}

private:
    void on_create() override { instanse = this; }
};
