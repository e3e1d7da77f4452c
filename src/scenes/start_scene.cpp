/*
 * Fills the scene with looping music and a centred title column whose play button calls
 * `LoadScene` on a `ToMainScene` component.
 */
#include "scenes/start_scene.hpp"

#include "art/music.hpp"
#include "economy/ui/music.hpp"
#include "economy/ui/to_main_scene.hpp"
#include "scenes/kit/kit.hpp"

namespace scenes {

void build_start_scene(engine::Scene& scene) {
    const Sounds music{"main", {.clip = art::main_theme(), .loop = true}};
    make<SoundManager>(std::vector{music}).object().set_parent(scene.logic);
    // Made before the widgets because the button's handler below refers to it; like the sound
    // manager, it belongs to the logic object, not to the canvas.
    auto& start = scene.logic.add<ToMainScene>();
    Widget(scene.canvas)
        .add({
            felt(),
            column({
                       label("Coin Cabinet", theme::text::logo),
                       picture("scenery/title", 880),
                       button(icon("icon/play-button", 140), HANDLER(start, LoadScene)).size(520, 180),
                   })
                .gap(4 * theme::gap)
                .padding(theme::margin)
                .justify(Place::Centre),
        });
}

}  // namespace scenes
