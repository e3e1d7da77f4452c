#pragma once

#include "engine/component.hpp"

#include <array>

class CoinShop;

/// The five collector coins, all of which the player owns, and the sums of their bonuses. Coin 0 adds nothing to the
/// sums: it multiplies the value of an exhibition.
class ShopData : public engine::Component {
public:
    struct Bonuses {
        double gold;        ///< Per batch.
        double knowledge;   ///< Per batch.
        double gift;        ///< Percent on the rating for a gift of the collection.
        double exhibition;  ///< Percent on the value of an exhibition.
    };

    static constexpr int coin_count = 5;
    static constexpr int starsCoin_Shop = 3;  ///< The stars of each coin.
    static constexpr std::array<Bonuses, coin_count> coinShop_bonusValue{
        {{}, {75, 50, 10, 10}, {100, 75, 15, 10}, {125, 100, 20, 15}, {200, 150, 25, 25}}};

    static inline double& GoldBonus = engine::class_wide(0.0);
    static inline double& KnowBonus = engine::class_wide(0.0);
    static inline double& RaitingBonus = engine::class_wide(0.0);
    static inline double& WeightRaitingBonus = engine::class_wide(0.0);
    static inline double& noAds_ShopBonus = engine::class_wide(1.0);  ///< The factor of coin 0.

    std::array<engine::Link<CoinShop>, coin_count> coinShops;  ///< The showcase's entries.

private:
    void on_create() override;
    static void CalculateAllShopBonuses();
    /// Numbers the entries and gives them their stars.
    void AppointCoinNum_Stars() const;
};
