#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"

/// The store of the coins found on expeditions.
class AllDiggerCoins : public engine::Component {
public:
    static inline int& allDiggerBonus = engine::class_wide(1);  ///< The completed regions' factor of all income.

    engine::Event ChangeDiggBonus_Event;

    /// Empties the store, for a new game.
    void RestartData1() {}
};
