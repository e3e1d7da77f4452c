#pragma once

#include "engine/graphics/painter.hpp"

namespace art {

/// How a picture's canvas is laid into a box of other proportions.
enum class Fit : std::uint8_t { Inside, Cover, Stretch };

/// One picture, or a numbered run of them. Each is drawn on a canvas whose centre is the origin.
struct Family {
    std::string_view id;  ///< A '#' in it stands for the number, from 0 to `count` - 1.
    void (*draw)(engine::Painter&, int number);
    int count = 1;
    engine::Vec2 canvas = {200, 200};
    Fit fit = Fit::Inside;
};

using Families = std::span<const Family>;

Families glyph_pictures();
Families symbol_pictures();
Families item_pictures();
Families common_coin_pictures();
Families ancient_coin_pictures();
Families showpiece_pictures();
Families find_pictures();
Families map_pictures();
Families land_pictures();
Families camp_pictures();

}  // namespace art
