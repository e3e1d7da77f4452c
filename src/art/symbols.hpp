#pragma once

#include "art/drawing.hpp"

namespace art {

/// A gold coin lying flat, seen from a little above.
void lying_coin(Painter& painter, Vec2 centre, float radius);

/// A shape as a solid token: lit from above, with a dark edge and some thickness. Sized for the 200 canvas.
void token(Painter& painter, const Path& path, Color color);

}  // namespace art
