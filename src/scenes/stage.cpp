/*
 * Wraps a sheet in a padded, fading, input-blocking stack whose bottom strip takes the navigation
 * bar's height, and leaves it hidden in the overlays layer.
 */
#include "scenes/stage.hpp"

namespace scenes {

Widget Stage::add_overlay(const Widget& sheet) const {
    const Widget overlay =
        stack({box(theme::shape::navigation).height(theme::navigation_height).floating(Place::Fill, Place::End), sheet})
            .padding({theme::margin, theme::counters_bottom, theme::margin, theme::small_gap})
            .entrance(Motion::Fade)
            .hidden();
    overlay.object().blocks_input = true;
    overlays.add({overlay});
    return overlay;
}

}  // namespace scenes
