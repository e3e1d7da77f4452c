/*
 * Hands the engine its scene builders and hooks; the main scene's lambda copies variant and
 * publisher, as it runs after make_game has returned.
 */
#include "scenes/game.hpp"

#include "art/pictures.hpp"
#include "rewards/web_bridge.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/start_scene.hpp"

namespace scenes {

engine::Game make_game(Variant variant, const Publisher& publisher) {
    return {
        .scenes = {build_start_scene, [=](engine::Scene& scene) { build_main_scene(scene, variant, publisher); }},
        .draw_picture = art::draw_picture,
        .on_host_call = YandexSDK::receive,
    };
}

}  // namespace scenes
