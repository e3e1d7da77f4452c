#pragma once

#include "engine/component.hpp"

/// The player's balances. Anyone may read them; gold bars and knowledge mostly change through the hub, money by the
/// code that earns or spends it. The economy record stores them.
class MoneyCounter : public engine::Component {
public:
    static inline double& allMoney = engine::class_wide(0.0);
    static inline double& allKeyes = engine::class_wide(0.0);  ///< Gold bars.
    static inline int& tapQuanity = engine::class_wide(0);     ///< Taps not yet exchanged.
    static inline double& knowledge = engine::class_wide(0.0);
    /// The collection size: the highest coin level since the last gift of the collection, plus one.
    static inline int& MaxLvl_CommonCoin = engine::class_wide(1);
    static inline int& MaxCoinAllTime = engine::class_wide(1);  ///< The largest collection size ever.

    /// Adds income, which also counts towards the next rating point, and shows the new balance.
    static void earn(double money);

private:
    void on_start() override;
};

/// Whether the game has never been saved, or not since its restart.
bool is_first_start();
