#pragma once

#include <cstdint>

namespace engine {

/// How an object arranges its active children.
enum class Flow : std::uint8_t {
    Stack,   ///< Each on top of the last.
    Row,     ///< Left to right.
    Column,  ///< Top to bottom.
    Grid,    ///< In rows of `columns` equal cells.
    Scroll,  ///< One child, as tall as it likes, seen through this object.
};

/// Where something stands in the room that it is given. With a fixed size, `Fill` centres.
enum class Place : std::uint8_t { Fill, Start, Centre, End };

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// An object's wishes for its own size and place, and for those of its children. All lengths are canvas units.
///
/// A size that is not fixed follows from the content. In a row or column the children that grow share what is left;
/// where there is too little, the children without a fixed size shrink, and their texts with them.
struct Layout {
    static constexpr float natural = -1;

    float width = natural;
    float height = natural;
    float min_height = 0;
    float grow = 0;
    Place place_x = Place::Fill;
    Place place_y = Place::Fill;
    bool floating = false;  ///< Lies over its parent, padding included, and takes no room in it.

    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    Place justify = Place::Start;  ///< Of a row or column with room to spare. `Fill` stretches a grid's rows.
    int columns = 1;
};

}  // namespace engine
