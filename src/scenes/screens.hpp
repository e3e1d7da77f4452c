#pragma once

#include "scenes/publisher.hpp"
#include "scenes/stage.hpp"

/// The screens of the main scene. Each function builds its screen on the stage and wires it to its components.
namespace scenes {

// The board and the economy.
void build_main_screen(Stage& stage);
void build_board(Stage& stage);
void build_player_photo(Stage& stage);
void build_upgrade_panel(Stage& stage);
void build_offline_panel(Stage& stage);

// Exchanges, details and statistics.
void build_exchanges(Stage& stage);
void build_details(Stage& stage);
void build_statistics_panel(Stage& stage);

// Boosts and the menu.
void build_boosts(Stage& stage);
void build_menu(Stage& stage, const Publisher& publisher);

// The gallery and the collector coins.
void build_gallery(Stage& stage);
void build_coin_popup(Stage& stage);
void build_collector_showcase(Stage& stage);

// Rating and achievements.
void build_rating_panel(Stage& stage);
void build_achievements_panel(Stage& stage);

// Ancient coins and the museum.
void build_ancient_shop(Stage& stage);
void build_ancient_collection(Stage& stage);
void build_museum(Stage& stage);

// Rare coins.
void build_rare_shop(Stage& stage);
void build_rare_gallery(Stage& stage);

// Expeditions.
void build_region_map(Stage& stage);
void build_expedition_screen(Stage& stage);

// The tutorial.
void build_tutorial(Stage& stage);
void build_hints(Stage& stage);

/// Comes last: it tags what the other screens have built.
void prepare_for_screen_ratio(Stage& stage);

}  // namespace scenes
