#pragma once

/// The seconds that the timed boosts last.
struct BoostDurations {
    static constexpr int standartTimeToReward = 1800;  ///< Money, gold bars and knowledge.
    static constexpr int createBonusToReward = 300;    ///< Coin creation.
};
