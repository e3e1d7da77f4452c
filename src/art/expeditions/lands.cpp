// The seven lands that can be rented, and the ground that is dug in them.
#include "art/drawing.hpp"
#include "art/family.hpp"
#include "art/icons.hpp"

namespace art {
namespace {

// The origin is in the middle of the scene: x runs from -200 to 200 and y from -100 at the top to
// 100 at the bottom. The land entry in the table at the end takes its size from here.
constexpr Rect view{-200, -100, 400, 200};

// Has to be the first call of a scene, since it fills the whole view. The gradient ends at y 30,
// as the ground usually hides what lies below.
void sky(Painter& painter, std::uint32_t zenith, std::uint32_t horizon, Vec2 sun) {
    painter.fill(Path::rectangle(view), downwards(-100, 30, rgb(zenith), rgb(horizon)));
    glow(painter, sun, 48, rgb(0xFFF6D0, 0.8F));
    painter.fill(Path::circle(sun, 14), rgb(0xFFFBE8));
    const Path cloud = shape("M-30 0Q-28-9-16-8-12-20 2-16 12-19 16-9 30-10 32 0Z");
    // The middle cloud is placed across from the sun at -0.3 of its x, so a sun at -70 puts it at
    // 21 and the two stay apart.
    for (const Vec2 at : {Vec2{-150, -58}, Vec2{sun.x * -0.3F, -70}, Vec2{155, -48}})
        painter.fill(moved(cloud, placed(at)), light(0.55F));
}

/// Rolling ground from the height `top` down to the bottom of the view.
void hills(Painter& painter, float top, float swell, std::uint32_t color, int seed) {
    // The seed does two jobs: it starts the random heights, and its parity decides whether the
    // first point is a crest or a hollow.
    Scatter scatter(seed);
    std::vector<Vec2> points{{-300, 300}};
    // The nine points run from x -280 to 280, well past the view, so the rounded ends stay out of
    // sight. They alternate around top by 0.2 to 1 of swell: with top 16, swell 10 and seed 1, the
    // first lies between 18 and 26 and the second between 6 and 14. The curve stays flatter than
    // that, because rounded is only drawn towards its points.
    for (int i = 0; i < 9; ++i)
        points.push_back({-280 + 70.F * i, top + swell * scatter.between(0.2F, 1) * ((i + seed) % 2 ? 1 : -1)});
    points.push_back({300, 300});
    painter.fill(rounded(points), downwards(top - swell, top + 70, rgb(color), rgb(color).mixed(shade(1), 0.16F)));
}

/// An icon standing on the ground at `foot`.
void prop(Painter& painter, std::string_view id, Vec2 foot, float height, std::uint32_t color) {
    // Lifting by 0.45 of the height instead of half lets a box centred there end slightly below
    // foot, 2.5 units for a height of 50, so the icon looks planted in the ground.
    painter.fill(icon(id, foot - Vec2{0, height * 0.45F}, height), rgb(color));
}

// Drawn with the foot of the trunk at the origin and about 55 units tall at scale 1. The saved
// state undoes the placement on return, so scenes can go on in their own coordinates.
void tree(Painter& painter, Vec2 foot, float scale) {
    const SavedState saved(painter);
    painter.transform(placed(foot, scale));
    painter.fill(shape("M-3 0-2-24 2-24 3 0Z"), rgb(0x5C3D22));
    painter.fill(shape("O-11-26 12O11-27 12O0-40 15"), rgb(0x2F7040));
    painter.fill(shape("O-4-43 9O-13-29 7"), rgb(0x4C9450));
}

// Here foot is the middle of the base and size covers the walls alone; the roof comes on top.
// Walls of 50 by 30 put the ridge at 30 + 27.5 + 4 = 61.5 above the ground, with eaves 4 units out
// on both sides.
void house(Painter& painter, Vec2 foot, Vec2 size, std::uint32_t wall, std::uint32_t roof) {
    const SavedState saved(painter);
    painter.transform(placed(foot));
    const float half = size.x / 2;
    painter.fill(Path::rectangle({-half, -size.y, size.x, size.y}), rgb(wall));
    painter.fill(Path::rectangle({half - 6, -size.y, 6, size.y}), shade(0.15F));
    const Vec2 gable[] = {{-half - 4, -size.y}, {0, -size.y - half * 1.1F - 4}, {half + 4, -size.y}};
    painter.fill(Path::polygon(gable), rgb(roof));
    painter.fill(shape("M-5 0-5-11Q0-18 5-11L5 0Z"), rgb(0x4A2C18));
    // Rows of windows start 5 units below the eaves and repeat every 16 until y reaches -16. A
    // wall of 30 gets one row at -25, a tower of 118 gets seven from -113 to -17, and a wall of 21
    // or less gets none.
    for (float y = 5 - size.y; y < -16; y += 16)
        for (const float x : {-0.55F, 0.45F})
            painter.fill(Path::rectangle({x * half - 3, y, 7, 9}, 1), rgb(0xFFD770).mixed(rgb(roof), 0.25F));
}

void pebbles(Painter& painter, const Rect& area, int count, float size, Color color, int seed) {
    // One generator serves all the stones in a fixed order of draws, so raising count adds stones
    // and leaves the earlier ones where they are. Centres stay within area, but a stone may stick
    // out by up to size.
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const Vec2 centre = scatter.within(area);
        const Path stone = lump(centre, size * scatter.between(0.5F, 1), 0.4F, scatter);
        // The shadow is the same outline moved down by 0.18 of size, and it has to go beneath its
        // stone.
        painter.fill(moved(stone, placed({0, size * 0.18F})), shade(0.22F));
        painter.fill(stone, color.mixed(white, scatter.between(0, 0.18F)));
    }
}

void desert(Painter& painter) {
    sky(painter, 0xF2A65A, 0xFDE7B0, {-70, -36});
    // The farther, smaller pyramid comes first because the nearer one overlaps it. Each is a full
    // light triangle with the shaded face laid over its right part, and the dunes painted next
    // bury the bases.
    for (const auto& [foot, scale] : {std::pair{Vec2{112, 22}, 0.7F}, {{48, 24}, 1.1F}}) {
        painter.fill(moved(shape("M-56 0 0-58 56 0Z"), placed(foot, scale)), rgb(0xE5B068));
        painter.fill(moved(shape("M16 0 0-58 56 0Z"), placed(foot, scale)), rgb(0xB97E42));
    }
    hills(painter, 16, 10, 0xEFC57E, 1);
    hills(painter, 44, 22, 0xE2A95C, 2);
    prop(painter, "icon/camel", {-40, 54}, 50, 0x6B3F1C);
    prop(painter, "icon/palm-tree", {-130, 74}, 96, 0x5A5226);
    hills(painter, 76, 18, 0xCE8E45, 3);
}

void field(Painter& painter) {
    sky(painter, 0x6DB7EA, 0xE2F4F4, {80, -52});
    hills(painter, 4, 18, 0x9CC487, 4);
    prop(painter, "icon/windmill", {-56, 26}, 76, 0x6B4A30);
    tree(painter, {70, 22}, 0.7F);
    tree(painter, {104, 24}, 0.9F);
    hills(painter, 22, 4, 0xE9C55C, 5);
    Path furrows;
    // Nineteen furrows lie 22 units apart at y 28 and 60 apart at y 100, so they seem to run
    // towards one point above the field. The outer ones leave the view at the sides.
    for (int row = -9; row <= 9; ++row)
        furrows.move_to({row * 22.F, 28}).line_to({row * 60.F, 100});
    painter.stroke(furrows, rgb(0xB98B2E, 0.6F), 2.5F);
    // The feet at y 104 are below the view, which cuts off the stalks and makes the wheat look
    // close.
    for (const float x : {-172, -122, 128, 176})
        prop(painter, "icon/wheat", {x, 104}, 62, 0x8A6218);
}

void village(Painter& painter) {
    sky(painter, 0x7FBCE6, 0xFBEFD0, {-96, -50});
    hills(painter, -4, 26, 0x8DB6A0, 6);
    hills(painter, 28, 10, 0x7DB560, 7);
    // Houses stand on the second hill, the tower first since it is the farthest back. The last
    // hill and the path over it follow, so they can cover what stands behind them.
    house(painter, {4, 34}, {24, 56}, 0xF1E6CE, 0x6C5A7A);
    house(painter, {-56, 46}, {50, 30}, 0xF6EEDC, 0xB5533C);
    house(painter, {62, 50}, {56, 32}, 0xEBD5A8, 0x8F4A32);
    house(painter, {-136, 40}, {38, 24}, 0xEBD5A8, 0xA8863C);
    tree(painter, {122, 52}, 1.2F);
    tree(painter, {-100, 48}, 0.8F);
    tree(painter, {166, 44}, 0.9F);
    hills(painter, 70, 8, 0x5E9C48, 8);
    painter.fill(shape("M0 34 8 34Q0 60 40 100L-30 100Q-14 60 0 34Z"), rgb(0xD9BC80));
    Path fence = shape("M-200 72-50 72M-200 81-50 81");
    // Nine posts, from x -190 to -62, join the two rails in one path, so a single stroke paints
    // the whole fence.
    for (float x = -190; x < -50; x += 16)
        fence.move_to({x, 65}).line_to({x, 89});
    painter.stroke(fence, rgb(0x7A5230), 3);
}

void old_roads(Painter& painter) {
    sky(painter, 0x8FA6D6, 0xFBDDB4, {60, -30});
    painter.fill(shape("M-200 30-200-8-150-46-112-14-76-38-10 20 70 8 130-30 200 6 200 30Z"), rgb(0x8C93B4));
    hills(painter, 14, 8, 0x93A862, 9);
    hills(painter, 54, 14, 0x74924A, 10);
    const Path road = shape("M14 13 24 13C-10 34 90 50 84 100L-70 100C30 56-34 36 14 13Z");
    painter.fill(road, rgb(0xA08E72));
    tree(painter, {-120, 62}, 1.5F);
    tree(painter, {-60, 30}, 0.7F);
    tree(painter, {160, 40}, 0.9F);
    prop(painter, "icon/direction-signs", {104, 80}, 70, 0x54361C);
    const SavedState saved(painter);
    // The clip has to be set before the scaling because the outline of the road is in unscaled
    // coordinates. It keeps the stones from spilling over the verge.
    painter.clip(road);
    // Halving y flattens the stones as if seen at a slant, and the areas below have to be given at
    // double height: y 36 to 106 lands on 18 to 53. Smaller stones in the upper area make it look
    // farther away.
    painter.transform(Transform::scaling(1, 0.5F));
    pebbles(painter, {-20, 36, 80, 70}, 40, 5, rgb(0xC4B598), 1);
    pebbles(painter, {-60, 110, 150, 90}, 60, 10, rgb(0xC4B598), 2);
}

void ruins(Painter& painter) {
    sky(painter, 0x5F8FC4, 0xF8D9B0, {120, -36});
    hills(painter, 10, 24, 0x9A9FA6, 11);
    hills(painter, 42, 6, 0x9DA564, 12);
    const Color marble = rgb(0xF0E4CA);
    // Columns stand on y 52. A height of 88 takes the top to -36, the underside of the beam, while
    // those under 80 count as broken and get a right corner 9 units lower.
    for (const auto& [x, height] : {std::pair{-140.F, 34.F}, {-84, 88}, {-44, 88}, {-4, 88}, {40, 56}, {82, 26}}) {
        const Vec2 shaft[] = {
            {x - 9, 52}, {x - 8, 52 - height}, {x + 8, 52 - height + (height < 80 ? 9 : 0)}, {x + 9, 52}};
        painter.fill(Path::polygon(shaft), marble);
        // The flutes start 9 units below the highest point and end at y 52, so they do not poke
        // out of a slanted break.
        for (const float flute : {-3.5F, 1.F, 5.5F})
            painter.fill(Path::rectangle({x + flute, 61 - height, 1.6F, height - 9}), rgb(0xB5A483));
    }
    // The two literals are joined without a space; the minus sign that opens the second one
    // separates the numbers.
    painter.fill(shape("M-100-36-100-48-40-76-26-68-22-56-6-52 10-46 10-36ZM-106 50 102 50 102 58 112 58 112 67-116 67"
                       "-116 58-106 58Z"),
                 rgb(0xDDCDAA));
    painter.stroke(shape("M-98-46 6-46M-104 58 100 58M-50-36-46-46M20 58 16 66"), rgb(0x9C8A68), 1.4F);
    pebbles(painter, {-190, 72, 380, 22}, 14, 11, rgb(0xCDBE9E), 3);
    tree(painter, {156, 60}, 1.1F);
}

void old_town(Painter& painter) {
    sky(painter, 0x40488C, 0xF4A97C, {-130, -26});
    Path skyline;
    for (const float x : {-170, -60, 96, 180})
        skyline.add(shape("M-40 70-40-4-12-4-12-36 0-66 12-36 12-10 40-10 40 70Z"), placed({x, 0}));
    painter.fill(skyline, rgb(0x6A5888));
    static constexpr std::uint32_t walls[] = {0xD9A679, 0xB9776A, 0xE5CFA4, 0x8FA3A8};
    Scatter scatter(4);
    // Nine houses of width 45 at steps of 46 fill the view from edge to edge with a gap of 1
    // between walls. Only the height is random; wall and roof colours repeat every four and every
    // two houses.
    for (int i = 0; i < 9; ++i)
        house(painter, {-184 + 46.F * i, 66}, {45, scatter.between(44, 72)}, walls[i % 4], i % 2 ? 0x6E3430 : 0x8F4A32);
    // The tower stands at x 0 just like the fifth house and has to follow the row in order to
    // cover it. The clock face in turn covers some of the tower's windows.
    house(painter, {0, 66}, {36, 118}, 0xC9B690, 0x3F6F68);
    painter.fill(Path::circle({0, -36}, 14), rgb(0xFFF6DC));
    painter.stroke(shape("O0-36 14M0-45 0-36 6-32"), rgb(0x4A2C18), 1.8F);
    painter.fill(Path::rectangle({-200, 66, 400, 34}), rgb(0x5E5560));
    const SavedState saved(painter);
    painter.transform(Transform::scaling(1, 0.5F));
    // With y halved, the area from 142 to 198 becomes 71 to 99, which lies on the pavement that
    // starts at 66.
    pebbles(painter, {-200, 142, 400, 56}, 80, 10, rgb(0x7F7580), 5);
}

void treasure_island(Painter& painter) {
    painter.fill(Path::rectangle(view), downwards(-100, 100, rgb(0xF3E2B3), rgb(0xD4B273)));
    const Path shore =
        shape("M-110 10Q-124-40-70-44-50-78 0-58 50-80 80-44 130-36 112 10 124 60 60 56 20 80-20 56-96 72-110 10Z");
    // Both strokes are centred on the shoreline and the fill then hides their inner halves, which
    // leaves bands of water 15 and 6 units wide outside it.
    painter.stroke(shore, rgb(0x6FB3AE, 0.3F), 30);
    painter.stroke(shore, rgb(0x6FB3AE, 0.5F), 12);
    painter.fill(shore, rgb(0xE6CB86));
    painter.stroke(shore, rgb(0x5C3D1C), 1.6F);
    prop(painter, "icon/peaks", {4, -8}, 54, 0x7A5A30);
    prop(painter, "icon/palm-tree", {-70, 4}, 44, 0x55682C);
    prop(painter, "icon/caravel", {-160, 66}, 56, 0x5C3D1C);
    prop(painter, "icon/sea-serpent", {160, 76}, 48, 0x3F7470);
    painter.fill(star({160, -54}, 28, 4, 0.22F).add(star({160, -54}, 15, 8, 0.4F)), rgb(0x5C3D1C));
    // Short separate strokes form a dashed trail that leads up to the cross centred on (70, 4).
    painter.stroke(
        shape("M-90 36-80 38M-70 38-60 35M-50 30-42 24M-32 19-22 18M-12 21-4 27M6 33 16 36M26 35 36 31M44 25 50 19"),
        rgb(0xB3262E), 3);
    painter.stroke(shape("M58-8 82 16M82-8 58 16"), rgb(0xB3262E), 7);
    painter.stroke(Path::rectangle(view.grown(-7)), rgb(0x5C3D1C, 0.6F), 1.5F);
}

void land(Painter& painter, int number) {
    // The position in this array is the number of the picture, and number is not checked, so the
    // array and the count in the table of lands have to change together.
    static constexpr void (*scenes[])(Painter&) = {desert, field, village, old_roads, ruins, old_town, treasure_island};
    scenes[number](painter);
}

/// Layer 6 is the turf that is dug first, layer 0 the bedrock.
void soil(Painter& painter, int layer) {
    struct Stratum {
        std::uint32_t ground, stone;
        int stones;
        float stone_size;
    };
    // One row for each layer, with layer 0 first. Few large stones make rock, many small ones
    // gravel or sand.
    static constexpr Stratum strata[] = {
        {0x34363F, 0x4C505E, 14, 44}, {0x666B72, 0x858B92, 18, 30}, {0x86745E, 0xA99C88, 60, 13},
        {0xA8583A, 0xC47A54, 10, 16}, {0xD3AC66, 0xE9CD92, 40, 5},  {0x7A5232, 0x9A7650, 20, 10},
        {0x573A22, 0x7A5838, 18, 7},
    };
    const Stratum& stratum = strata[layer];
    const Rect face{-100, -100, 200, 200};
    painter.fill(Path::rectangle(face), rgb(stratum.ground));
    const Path seam = shape("M-100 0Q-50-14 0 0 50 14 100 0L100 16Q50 34 0 18-50 4-100 16Z");
    // Even layers use the mirrored seam, so neighbouring layers do not show the same waves. The
    // band meets both side edges at the same height, which lets it continue from one block to the
    // next.
    for (const float y : {-66, -8, 52})
        painter.fill(moved(seam, placed({0, y}) * Transform::scaling(layer % 2 ? 1 : -1, 1)), shade(0.1F));
    pebbles(painter, face, stratum.stones, stratum.stone_size, rgb(stratum.stone), layer);

    // An offset of 20 keeps these draws apart from those of the stones, which are seeded with the
    // bare layer number.
    Scatter scatter(layer + 20);
    if (layer == 0) {
        for (int fleck = 0; fleck < 9; ++fleck) {
            // The inset of 14 exceeds the largest radius of 9, so no glint crosses the edge of the
            // face.
            const Vec2 centre = scatter.within(face.grown(-14));
            sparkle(painter, centre, scatter.between(4, 9), rgb(0xFFD770));
        }
    } else if (layer == 6) {
        painter.stroke(shape("M-50-60Q-60-20-44 6M-54-30-70-12M30-60Q44-30 32-4M38-36 56-22"), rgb(0xB99A6C), 2.5F);
        Path turf = shape("M100-100-100-100");
        // From the top left corner, 25 points run to the right, the even ones near y -62 and the
        // odd ones near -44, each shifted by up to 6. That makes the ragged lower edge of the
        // turf, and filling closes the outline.
        for (int blade = 0; blade <= 24; ++blade)
            turf.line_to({-100 + blade * 200.F / 24, (blade % 2 ? -44 : -62) + scatter.between(-6, 6)});
        painter.fill(moved(turf, placed({0, 5})), shade(0.25F));
        painter.fill(turf, downwards(-100, -44, rgb(0x84C456), rgb(0x47913A)));
    }
    // A bevel 5 units wide, light on the left and top and dark on the right and bottom. It comes
    // last so that stones and turf do not cover it.
    painter.fill(shape("M-100 100-100-100 100-100 95-95-95-95-95 95Z"), light(0.16F));
    painter.fill(shape("M-100 100 100 100 100-100 95-95 95 95-95 95Z"), shade(0.3F));
}

/// Each stage carries the cracks of the one before it further.
void cracks(Painter& painter, int stage) {
    constexpr int branches = 7;
    for (int branch = 0; branch < branches; ++branch) {
        // Each branch has a generator seeded without the stage, so a later stage repeats the same
        // first steps before it adds new ones. One generator for all branches would shift the
        // draws as soon as a branch grew longer.
        Scatter scatter(branch + 50);
        Vec2 tip;
        // Even branches take 2, 4 and 6 steps in stages 0, 1 and 2, odd ones a step less, so the
        // ends do not form a circle.
        const int steps = 2 + 2 * stage - branch % 2;
        for (int step = 0; step < steps; ++step) {
            const float heading = static_cast<float>(branch) / branches + scatter.between(-0.1F, 0.1F);
            const Vec2 next = tip + on_dial(scatter.between(14, 22), heading);
            Path piece = Path().move_to(tip).line_to(next);
            // Every second step adds a twig of length 15 that leaves its start at 0.17 of a turn,
            // about 61 degrees. It takes no random draw and so does not disturb the course of the
            // branch.
            if (step % 2)
                piece.move_to(tip).line_to(tip + on_dial(15, heading + (branch % 2 ? 0.17F : -0.17F)));
            // The crack tapers to 2 at its last step. As steps grows with the stage, the old parts
            // widen too: the first piece of an even branch goes from 2.8 to 6.
            const float width = 1.2F + 0.8F * (steps - step);
            // The pale copy, shifted down and to the right, goes under the dark line and looks
            // like a lit edge.
            painter.stroke(moved(piece, placed({1, 1.5F})), light(0.22F), width);
            painter.stroke(piece, rgb(0x17100A), width);
            tip = next;
        }
    }
}

// The counts are the limits of the numbers passed on: land and soil index arrays of seven with
// them, and cracks gets stages 0 to 2. The sizes repeat the coordinates each function paints in.
constexpr Family lands[] = {
    {"land/#", land, 7, view.size(), Fit::Cover},
    {"soil/#", soil, 7, {200, 200}, Fit::Stretch},
    {"cracks/#", cracks, 3, {200, 200}, Fit::Stretch},
};

}  // namespace

Families land_pictures() {
    return lands;
}

}  // namespace art
