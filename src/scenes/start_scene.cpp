#include "scenes/start_scene.hpp"

#include "economy/ui/to_main_scene.hpp"
#include "scenes/kit/kit.hpp"

namespace scenes {

void build_start_scene(engine::Scene& scene) {
    auto& start = scene.logic.add<ToMainScene>();
    Widget(scene.canvas)
        .add({
            felt(),
            column({
                       label("Coin Cabinet", theme::text::logo),
                       picture("scenery/title", 880),
                       button(icon("icon/play-button", 96), HANDLER(start, LoadScene)).size(520, 180),
                   })
                .gap(4 * theme::gap)
                .padding(theme::margin)
                .justify(Place::Centre),
        });
}

}  // namespace scenes
