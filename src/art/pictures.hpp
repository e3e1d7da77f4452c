#pragma once

#include "engine/graphics/painter.hpp"

#include <string>
#include <vector>

/// Every picture of the game, drawn by code and looked up by id. docs/art.md lists the ids.
namespace art {

/// Draws a picture into the box from (0, 0) to `size` and never outside it. Lands, soils and cracks fill the box;
/// all others keep their proportions and are centred. Draws nothing and returns false for an unknown id.
bool draw_picture(std::string_view id, engine::Painter& painter, engine::Vec2 size);

bool has_picture(std::string_view id);

std::vector<std::string> picture_ids();

}  // namespace art
