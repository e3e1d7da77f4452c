#pragma once

#include "engine/graphics/painter.hpp"

#include <string>
#include <vector>

/// The icons of game-icons.net and the round flags. The build extracts those whose id, such as "icon/stopwatch" or
/// "flag/jp", stands anywhere in the sources as one whole string literal.
namespace art {

bool has_icon(std::string_view id);
std::vector<std::string> icon_ids();

/// An icon's outline, laid into the square of the given side. Empty for an unknown id.
engine::Path icon(std::string_view id, engine::Vec2 centre, float side);

/// Draws a flag in its colours, or an icon in white.
void draw_icon(engine::Painter& painter, std::string_view id, engine::Vec2 centre, float side);

}  // namespace art
