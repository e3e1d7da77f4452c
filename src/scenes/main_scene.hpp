#pragma once

#include "engine/scene.hpp"
#include "scenes/publisher.hpp"
#include "scenes/variant.hpp"

namespace scenes {

/// The game itself: the rules, the board, and every panel and dialog.
void build_main_scene(engine::Scene& scene, Variant variant, const Publisher& publisher);

}  // namespace scenes
