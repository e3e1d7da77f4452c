#include "collections/collector/shop_data.hpp"

void ShopData::on_create() {
    noAds_ShopBonus = 2;
    CalculateAllShopBonuses();
}

void ShopData::CalculateAllShopBonuses() {
    GoldBonus = KnowBonus = RaitingBonus = WeightRaitingBonus = 0;
    for (const Bonuses& coin : coinShop_bonusValue) {
        GoldBonus += coin.gold;
        KnowBonus += coin.knowledge;
        RaitingBonus += coin.gift;
        WeightRaitingBonus += coin.exhibition;
    }
}
