#include "scenes/main_scene.hpp"

#include "collections/achievements/achievements.hpp"
#include "collections/achievements/click_milestones.hpp"
#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "collections/collector/shop_data.hpp"
#include "collections/gallery/gallery.hpp"
#include "collections/museum/museum.hpp"
#include "collections/rare/rare_coins.hpp"
#include "collections/rating/rating.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/statistics.hpp"
#include "economy/tap_monitor.hpp"
#include "economy/ui/feedback.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/ui/screen_ratio.hpp"
#include "economy/wallet.hpp"
#include "expeditions/buyer.hpp"
#include "expeditions/found_coins.hpp"
#include "expeditions/records.hpp"
#include "expeditions/run.hpp"
#include "expeditions/skills.hpp"
#include "localisation/language.hpp"
#include "rewards/guards.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/timed_boosts.hpp"
#include "rewards/variant_switch.hpp"
#include "rewards/web_bridge.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

/// The components that hold the game's state. They are created in this order, before those of the screens: the coin
/// tables before the economy, which loads the board, and that before all who read its balances and prices.
void add_rules(const Stage& stage) {
    const bool web = stage.variant == Variant::Web;
    stage.add_rules<AdsControler>(web ? AdsControler::yandexPlagin : AdsControler::googlePlagin);
    stage.add_rules<transphorm>();
    stage.add_rules<YandexSDK>();
    stage.add_rules<Language>().short_russian_forms = web;
    stage.add_rules<NumbersFormat>();
    stage.add_rules<LinkForCoins>();
    stage.add_rules<ButtonUpgrade>();
    stage.add_rules<ShopData>();
    stage.add_rules<MoneyCounter>();
    stage.add_rules<AncientCoinData>();
    stage.add_rules<AllAncientCoin>();
    stage.add_rules<CoinData>();
    stage.add_rules<CreateCoin>();
    stage.add_rules<MoneyProgress>();
    stage.add_rules<Knowledge>();
    stage.add_rules<CombineCoins>();
    stage.add_rules<SortCoin>();
    stage.add_rules<AllDiggerCoins>();
    stage.add_rules<SaveDigger>();
    stage.add_rules<UpData>();
    stage.add_rules<NowCountry>();
    stage.add_rules<Saler>();
    stage.add_rules<OneExpeditionREsult>();
    stage.add_rules<Raiting>();
    stage.add_rules<AllRareCoin>();
    stage.add_rules<Stats>();
    stage.add_rules<Achivement>();
    stage.add_rules<ClicksAchievement>();
    stage.add_rules<MusiumExpo>();
    stage.add_rules<RewardADS>();
    stage.add_rules<TimerRewBonus>();
    stage.add_rules<CheckUpgradeMoneyRwrd>();
    stage.add_rules<CheckClicker>();
    stage.add_rules<Feedback>();
}

/// The wallet is emptied before anything pays into it, the first coin stands before the collection is counted, and
/// every income factor is known before the first payment.
std::vector<engine::Component*> start_order() {
    return {&the<MoneyCounter>(),   &the<Language>(),      &the<CreateCoin>(),
            &the<AllDiggerCoins>(), &the<MoneyProgress>(), &the<CoinData>()};
}

/// The eleven main panels, still empty. The first two may stay open under a later one.
void add_main_panels(const Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    for (ButtonUpgrade::Panel* link :
         {&hub.mainShopPanel, &hub.tapShop, &hub.upgradePanel, &hub.achievementPAnel, &hub.menuPanel,
          &hub.learningPanel, &hub.raitingPanel, &hub.statsPanel, &hub.mapsPanel, &hub.allCountries, &hub.rareShop})
        stage.panels.add({Widget().entrance(Motion::Fade).hidden().bind(*link)});
    Widget(*hub.allCountries).with<AllCountries>();
    auto& gallery = the<AllCountries>();
    for (ButtonUpgrade::Panel* page : {&gallery.commonCoinPanel, &gallery.anceintCoinPanel, &gallery.rareCoinPanel})
        Widget().hidden().bind(*page);
}

}  // namespace

void build_main_scene(engine::Scene& scene, Variant variant, const Publisher& publisher) {
    Stage stage{scene, variant};
    stage.panels.padding({theme::margin, theme::counters_bottom, theme::margin, theme::navigation_height + theme::gap});
    Widget(scene.canvas).add({felt(), stage.main_screen, stage.panels, stage.overlays, stage.dialogs, stage.alerts});
    add_rules(stage);
    add_main_panels(stage);

    // The board and the economy.
    build_main_screen(stage);
    build_board(stage);
    build_player_photo(stage);
    build_upgrade_panel(stage);

    // Exchanges, details and statistics.
    build_exchanges(stage);
    build_details(stage);
    build_statistics_panel(stage);

    // Boosts and the menu.
    build_boosts(stage);
    build_menu(stage, publisher);

    // The gallery and the collector coins.
    build_gallery(stage);
    build_coin_popup(stage);
    build_collector_showcase(stage);

    // Rating and achievements.
    build_rating_panel(stage);
    build_achievements_panel(stage);

    // Ancient coins and the museum.
    build_ancient_shop(stage);
    build_ancient_collection(stage);
    build_museum(stage);

    // Rare coins.
    build_rare_shop(stage);
    build_rare_gallery(stage);

    // Expeditions.
    build_region_map(stage);
    build_expedition_screen(stage);

    // The tutorial.
    build_tutorial(stage);
    build_hints(stage);

    // Last, so that it covers whatever else has fallen due during the absence.
    build_offline_panel(stage);

    prepare_for_screen_ratio(stage);
    scene.start_order = start_order();
}

}  // namespace scenes
