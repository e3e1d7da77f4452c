#pragma once

#include "engine/scene.hpp"

namespace scenes {

/// The title, and the button that begins the game.
void build_start_scene(engine::Scene& scene);

}  // namespace scenes
