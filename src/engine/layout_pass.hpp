#pragma once

#include "engine/object.hpp"

namespace engine {

/// Gives objects their frames, as their `Layout` asks. Only what has changed is worked out again.
class LayoutPass {
public:
    static void arrange(Object& object, const Rect& frame);

private:
    using Children = std::vector<Object*>;

    static float natural_width(Object& object);
    static float natural_height(Object& object, float width);
    static float content_height(Object& object, float width);
    static float width_within(Object& object, float room);
    static std::vector<float> share(const Object& parent, const Children& children, Vec2 room);
    static std::vector<float> grid_rows(const Object& grid, const Children& children, float width);
    static void place(Object& object, const Rect& room);
    static void arrange_line(const Object& parent, const Children& children, const Rect& room);
    static void arrange_grid(const Object& grid, const Children& children, const Rect& room);
};

}  // namespace engine
