#pragma once

#include "engine/clip.hpp"

namespace art {

/// The background music: a slow waltz for music box, harp and soft strings that loops without a seam.
engine::Clip main_theme();

}  // namespace art
