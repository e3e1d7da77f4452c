#pragma once

#include "engine/component.hpp"

/// The five collector coins, all of which the player owns, and the sums of their bonuses.
class ShopData : public engine::Component {
public:
    static inline double& GoldBonus = engine::class_wide(0.0);           ///< Per batch.
    static inline double& KnowBonus = engine::class_wide(0.0);           ///< Per batch.
    static inline double& RaitingBonus = engine::class_wide(0.0);        ///< Percent.
    static inline double& WeightRaitingBonus = engine::class_wide(0.0);  ///< Percent.
    static inline int& noAds_ShopBonus = engine::class_wide(1);          ///< A factor.

private:
    void on_create() override {
        GoldBonus = 500;
        KnowBonus = 375;
        RaitingBonus = 70;
        WeightRaitingBonus = 60;
        noAds_ShopBonus = 2;
    }
};
