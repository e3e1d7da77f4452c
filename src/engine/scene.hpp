#pragma once

#include "engine/object.hpp"

#include <vector>

namespace engine {

/// What a scene's builder fills in. Nothing in it runs before the builder has returned; then all shown components are
/// created, then enabled, then started.
struct Scene {
    Object& logic;   ///< The parent of what is never painted.
    Object& canvas;  ///< The parent of the user interface.
    Vec2 canvas_size;
    /// These go first, in the order given; the others follow in the order of the tree.
    std::vector<Component*> creation_order;
    std::vector<Component*> start_order;
};

}  // namespace engine
