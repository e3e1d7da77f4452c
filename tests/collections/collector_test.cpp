/*
 * Checks the collector coins of the shop: their summed bonuses, the panel of each coin and the
 * layout on different screens. The panels are opened by coin number through `CoinShop.OpenPanel`
 * and closed before the next one is opened.
 */
#include "support/game_test.hpp"

#include "collections/collector/shop_data.hpp"
#include "collections/collector/showcase.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"

namespace {

class CollectorCoins : public GameTest {};

TEST_F(CollectorCoins, TheirSumsAreTheSameAfterEveryLoadOfTheScene) {
    play({{"sv", "{}"}});
    // Goes back to the start scene and in again within one process. The sums are static and
    // outlive the scene, so loading has to begin them anew; simply adding would turn the 500 into
    // 1000.
    engine::load_scene(0);
    wait(0.1);
    press("ToMainScene.LoadScene");
    EXPECT_EQ((std::array{ShopData::GoldBonus, ShopData::KnowBonus, ShopData::RaitingBonus,
                          ShopData::WeightRaitingBonus, ShopData::noAds_ShopBonus}),
              (std::array<double, 5>{500, 375, 70, 60, 2}));
}

TEST_F(CollectorCoins, APanelShowsItsCoinsBonusesWithTheUpgradesOnThem) {
    play({{"sv", R"({"moreGoldLevelSv": 5, "moreKnowLevelSv": 2})"}});
    press("ButtonUpgrade.OpenShop");
    press("CoinShop.OpenPanel", 4);
    for (const char* text : {"Double Eagle - Saint Gaudens $20, 1933", "250", "165", "+25%"})
        EXPECT_TRUE(shows(text));
    EXPECT_TRUE(shows_picture("collector/4/reverse"));
    press("CoinShop.ClosePanel");

    press("CoinShop.OpenPanel", 0);
    EXPECT_TRUE(shows("×2"));
    // Nothing of the panel opened before may remain in this one.
    EXPECT_FALSE(shows("+25%"));
    EXPECT_TRUE(shows_picture("collector/0/reverse"));
}

TEST_F(CollectorCoins, TheirScreensAreTidyInEveryLanguage) {
    for (const char* language : {"ru", "en", "es", "de", "pt", "ja", "fr", "it", "pl"}) {
        SCOPED_TRACE(language);
        play({{"sv", "{}"}}, {.language = language});
        press("ButtonUpgrade.OpenShop");
        for (int coin = 0; coin < ShopData::coin_count; ++coin) {
            press("CoinShop.OpenPanel", coin);
            // The description lies over the coin's panel, so the two are closed in reverse order
            // before the next coin.
            press("CoinShopPanelAfterBy.OpenDescription");
            expect_tidy_screen();
            press("LearningPanelShop.ClosePanel");
            press("CoinShop.ClosePanel");
        }
        press("ButtonUpgrade.CloseShop");
    }
}

TEST_F(CollectorCoins, AfterTheStartUpLayoutTheBarIsAtTheFootAndTheSlotsAreOnTheirTray) {
    for (const scenes::Variant variant : {scenes::Variant::Mobile, scenes::Variant::Web})
        for (const engine::Vec2 size :
             {engine::Vec2{1080, 1920}, {1080, 2340}, {1080, 2000}, {1200, 1920}, {1536, 2048}}) {
            SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
            play({{"sv", "{}"}}, {.variant = variant, .screen = size});
            const ManagerCoinShop& manager = *engine::find<ManagerCoinShop>();
            // Compared in canvas coordinates with a tolerance of 1, which allows for rounding in
            // the layout.
            EXPECT_NEAR(manager.bottomButtom->canvas_rect().bottom(),
                        manager.bottomButtom->parent()->canvas_rect().bottom(), 1);
            EXPECT_TRUE(manager.slots->parent()->canvas_rect().contains(manager.slots->canvas_rect()));
        }
}

}  // namespace
