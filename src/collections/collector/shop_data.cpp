/*
 * Prepares the collector coins once at creation: sums their bonuses into class-wide totals and
 * numbers the showcase's entries by position.
 */
#include "collections/collector/shop_data.hpp"

#include "collections/collector/showcase.hpp"

void ShopData::on_create() {
    noAds_ShopBonus = 2;
    CalculateAllShopBonuses();
    AppointCoinNum_Stars();
}

void ShopData::AppointCoinNum_Stars() const {
    for (int number = 0; const auto& entry : coinShops) {
        entry->coinNum = number++;
        entry->starsNum = starsCoin_Shop;
    }
}

void ShopData::CalculateAllShopBonuses() {
    // Cleared first, so that a repeated call can't double the sums; gold comes to 75 + 100 + 125 +
    // 200 = 500.
    GoldBonus = KnowBonus = RaitingBonus = WeightRaitingBonus = 0;
    for (const Bonuses& coin : coinShop_bonusValue) {
        GoldBonus += coin.gold;
        KnowBonus += coin.knowledge;
        RaitingBonus += coin.gift;
        WeightRaitingBonus += coin.exhibition;
    }
}
