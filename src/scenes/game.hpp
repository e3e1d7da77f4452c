#pragma once

#include "engine/application.hpp"
#include "scenes/publisher.hpp"
#include "scenes/variant.hpp"

namespace scenes {

/// Coin Cabinet as the engine runs it: the start scene, the main scene and the pictures.
engine::Game make_game(Variant variant, const Publisher& publisher = publisher_settings);

}  // namespace scenes
