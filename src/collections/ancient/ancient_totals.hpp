#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"

#include <vector>

/// The ancient coins that the player owns, and what they bring together.
class AllAncientCoin : public engine::Component {
public:
    static inline int& bonusGoldBar_AncientCoin = engine::class_wide(0);            ///< Per batch.
    static inline int& bonusKnowledge_AncientCoin = engine::class_wide(0);          ///< Per batch.
    static inline double& bonusMuchMoney_AncientCoin = engine::class_wide(1.0);     ///< A factor of all income.
    static inline float& bonusCrazy_AncientCoin = engine::class_wide(0.0F);         ///< Percent points.
    static inline int& bonusTap_AncientCoin = engine::class_wide(0);                ///< Fewer taps for a coin.
    static inline float& bonusCreationTime_AncientCoin = engine::class_wide(0.0F);  ///< Fewer seconds.

    std::vector<int> openCoinList;  ///< Their numbers, in order of purchase. The economy record stores it.
    engine::Event ChangeMoneyBonus_Event;
    engine::Event ChangeCrazyBonus_Event;
    engine::Event ChangeTaps_Event;
    engine::Event ChangeCreationTime_Event;

    /// Called by the economy object when it starts.
    void StartBlock() { CalculateTotalBonusAncientCoin(); }
    /// Recomputes the totals and announces them.
    void CalculateTotalBonusAncientCoin();
    void CalculateKnowBonus_AnceintCoin() {}
};
