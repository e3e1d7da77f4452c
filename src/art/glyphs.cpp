// The plain white signs of the controls.
#include "art/drawing.hpp"
#include "art/family.hpp"

namespace art {
namespace {

// The width spreads to both sides of the line, so a stroke of 30 needs its points at least 15
// units inside the canvas edge at 100.
void pen(Painter& painter, std::string_view notation, float width = 30) {
    painter.stroke(shape(notation), white, width);
}

void padlock(Painter& painter, int) {
    // Painted first, so that the body, which begins at y = -18, covers the ends of the shackle at
    // -10.
    pen(painter, "M-40-10-40-38C-40-92 40-92 40-38L40-10", 22);
    Path body = Path::rectangle({-72, -18, 144, 108}, 20);
    // The even-odd rule turns the second contour into a hole, so the background shows through as
    // the keyhole.
    painter.fill(body.add(shape("M-8 38C-30 22-14 4 0 4 14 4 30 22 8 38L11 66-11 66Z")), white, FillRule::EvenOdd);
}

void five_points(Painter& painter, int) {
    // Centred at y = 8 because a five-pointed star reaches less far down than up: its tips lie at
    // -80 and about 79.
    painter.fill(star({0, 8}, 88, 5, 0.5F), white);
    painter.stroke(star({0, 8}, 88, 5, 0.5F), white, 16);
}

// No id here holds a '#', so each entry keeps the count of 1 and its function can ignore the
// number, which is 0.
constexpr Family glyphs[] = {
    {"glyph/close", [](Painter& p, int) { pen(p, "M-60-60 60 60M60-60-60 60"); }},
    {"glyph/check", [](Painter& p, int) { pen(p, "M-72 6-24 54 72-54"); }},
    {"glyph/plus", [](Painter& p, int) { pen(p, "M-70 0 70 0M0-70 0 70"); }},
    {"glyph/minus", [](Painter& p, int) { pen(p, "M-70 0 70 0"); }},
    {"glyph/left", [](Painter& p, int) { pen(p, "M30-70-40 0 30 70"); }},
    {"glyph/right", [](Painter& p, int) { pen(p, "M-30-70 40 0-30 70"); }},
    {"glyph/up", [](Painter& p, int) { pen(p, "M-70 30 0-40 70 30"); }},
    {"glyph/down", [](Painter& p, int) { pen(p, "M-70-30 0 40 70-30"); }},
    {"glyph/question", [](Painter& p, int) { pen(p, "M-42-40C-40-88 44-88 44-38 44-8 0-10 0 24M0 72 0 73", 28); }},
    {"glyph/info", [](Painter& p, int) { pen(p, "M0-67 0-65M-20-14 2-14 2 70M-24 70 28 70", 26); }},
    {"glyph/lock", padlock},
    {"glyph/sort",
     [](Painter& p, int) { pen(p, "M-52-66-52 66M-82 36-52 66-22 36M4-60 82-60M4-8 60-8M14 44 36 44", 22); }},
    {"glyph/minimize",
     [](Painter& p, int) { pen(p, "M74-74 22-22M22-70 22-22 70-22M-74 74-22 22M-22 70-22 22-70 22", 22); }},
    {"glyph/expand",
     [](Painter& p, int) { pen(p, "M22-22 72-72M22-72 72-72 72-22M-22 22-72 72M-22 72-72 72-72 22", 22); }},
    {"glyph/copy", [](Painter& p, int) { pen(p, "M-26-34 70-34 70 78-26 78ZM-70 36-70-78 28-78", 20); }},
    {"glyph/star", five_points},
    {"glyph/arrow-right", [](Painter& p, int) { pen(p, "M-74 0 72 0M16-58 74 0 16 58", 28); }},
    {"glyph/double-up", [](Painter& p, int) { pen(p, "M-62-8 0-68 62-8M-62 66 0 6 62 66", 28); }},
};

}  // namespace

Families glyph_pictures() {
    return glyphs;
}

}  // namespace art
