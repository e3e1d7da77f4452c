#pragma once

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

// Boosts and the menu.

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

// Expeditions.

// The tutorial.

}  // namespace scenes
