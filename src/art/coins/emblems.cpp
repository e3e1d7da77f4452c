/*
 * Builds an emblem's outline from an icon, a half shape or the specially drawn crescent, then
 * centres it and scales it to the wanted circle.
 */
#include "art/coins/emblems.hpp"

#include "art/icons.hpp"

namespace art {

Path emblem(std::string_view design, Vec2 centre, float radius) {
    if (design == crescent_and_star) {
        Path crescent = Path().arc({}, 46, 0.6F, 2 * pi - 0.6F).arc({12, 0}, 36.7F, 1.75F * pi, 0.25F * pi).close();
        return moved(crescent.add(star({}, 19), placed({26, 0}, 1, -0.25F)), placed(centre, radius / 52));
    }
    const Path outline = design.starts_with("icon/") ? icon(design, {}, 100) : mirrored(shape(design));
    Vec2 low{100, 100};
    Vec2 high{-100, -100};
    for (const Vec2 point : outline.points()) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const Vec2 middle = (low + high) * 0.5F;
    // Starting at 10 keeps the division below from meeting zero and stops a tiny outline from
    // being blown up to the full radius.
    float reach = 10;
    for (const Vec2 point : outline.points())
        reach = std::max(reach, (point - middle).length());
    return moved(outline, placed(centre, radius / reach) * placed(middle * -1));
}

}  // namespace art
