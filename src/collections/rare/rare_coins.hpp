#pragma once

#include "engine/component.hpp"

/// The state of the four rare coins, and their factors.
class AllRareCoin : public engine::Component {
public:
    static inline double& brasherBonusToCoin = engine::class_wide(1.0);  ///< A factor of all income.
};
