// The five regions as sheets of an old atlas, and the frames of the six rarity tiers.
#include "art/coins/die.hpp"
#include "art/family.hpp"

namespace art {
namespace {

constexpr Color sepia = rgb(0x5C3D1C);

// The leading space of the second literal keeps -18 and 54 apart: the compiler joins the pieces,
// and without it they would read as -1854. Two islets follow the main outline as closed contours
// of their own.
constexpr std::string_view island =
    "M-66-4Q-54-12-56-28-42-30-34-48-16-56-8-36 4-38 8-60 24-70 28-50 50-48 44-28 68-18"
    " 54 0 66 18 42 24 42 48 24 48 20 28 4 22-10 26-6 42-26 54-34 32-56 30-52 12-68 8-66-4Z"
    "M50 48Q54 36 66 40 74 56 58 60ZM-66-54Q-58-68-46-56-54-42-66-54Z";
constexpr std::string_view europe =
    "M-68 44-46 42-43 32-55 21-45 20-46 16-37 15-28 6-25 1-14-1-15-14-8-18-9-4 3-2 16-5 25-6 26-16 34-16 "
    "33-24 53-27 31-27 26-32 26-40 38-48 29-52 14-36 13-30 19-26 11-21 9-11 "
    "0-8-7-24-17-19-24-23-25-36-9-44 3-61 19-69 43-74 62-67 81-57 62-55 71-44 81-48 81 27 68 32 71 36 64 "
    "38 62 32 55 29 46 45 50 52 31 55 34 65 29 71 20 55 20 49 2 33-2 36 3 46 17 56 11 55 12 61 9 65 8 "
    "57-6 47-12 38-21 44-30 43-31 49-41 58-40 62-46 70-58 74-62 68-68 69-69 61Z"
    "M-58 15-36 10-35 3-40 1-48-10-46-17-53-18-50-21-56-21-59-13-55-5-50-2-55 1-56 7-50 9Z"
    "M-71 8-60 5-58-5-65-7-71-2Z"
    "M-2 65 7 64 6 71Z"
    "M-15 52-11 44-10 60-14 61Z";

// Regions 0 and 4 come from the outlines above, 1 to 3 from icons. The build extracts an icon only
// where its id stands as one whole literal, so an id put together from the region's number would
// not be found.
Path coast(int region) {
    switch (region) {
    case 0:
        return shape(island);
    case 1:
        return emblem("icon/australia", {4, -4}, 78);
    case 2:
        return emblem("icon/africa", {}, 84);
    case 3:
        return emblem("icon/south-america", {4, 0}, 80);
    default:
        return shape(europe);
    }
}

void map(Painter& painter, int region) {
    Scatter scatter(region);
    std::vector<Vec2> torn;
    // Each side gives 16 points from x = -94 to 86, turned into place by quarter turns. The far
    // corner is left out because a neighbouring side begins there.
    for (int side = 0; side < 4; ++side)
        for (int step = 0; step < 16; ++step)
            torn.push_back(placed({}, 1, side / 4.F)({-94 + step * 12.F, scatter.between(-98, -93)}));
    painter.fill(rounded(torn), downwards(-96, 96, rgb(0xF3E2B3), rgb(0xD9BC80)));
    const Path sea = Path::rectangle({-86, -86, 172, 172});
    painter.fill(sea, rgb(0x6FB3AE, 0.6F));
    painter.stroke(repeated(shape("M-86-43 86-43M0 0 86 0"), 4), sepia.with_alpha(0.2F), 0.6F);
    painter.stroke(sea, sepia, 1.5F);

    const Path land = coast(region);
    // Strokes lie half inside the outline. As the opaque land is painted last, 3 units of the pale
    // one and 1 of the sepia one remain outside the coast.
    painter.stroke(land, light(0.3F), 6);
    painter.stroke(land, sepia, 2);
    painter.fill(land, downwards(-70, 70, rgb(0xEBD08C), rgb(0xB9B866)));

    // Two ranges of mountains, two woods and two patches of waves.
    static constexpr Vec2 features[][6] = {{{-26, -32}, {22, -32}, {-22, 16}, {24, -12}, {-68, 32}, {60, -60}},
                                           {{8, 2}, {-26, 6}, {40, 26}, {26, -22}, {-56, -54}, {-8, 56}},
                                           {{-30, -52}, {34, -14}, {4, -8}, {8, 50}, {-44, 24}, {58, -58}},
                                           {{-20, -26}, {-8, -2}, {2, -22}, {32, -28}, {-56, 0}, {50, 44}},
                                           {{-4, -34}, {0, 27}, {56, -18}, {48, -44}, {-44, -40}, {58, 70}}};
    for (int index = 0; const Vec2 at : features[region]) {
        // Restored at the end of each pass, or every placement would build on the one before.
        const SavedState saved(painter);
        painter.transform(placed(at, 0.5F));
        if (index < 2) {
            painter.fill(shape("M-20 8-9-8-4-2 4-16 20 8Z"), rgb(0x9A7440));
            painter.fill(shape("M-9-8-4-2-8 8ZM4-16 20 8 6 8Z"), sepia);
        } else if (index < 4) {
            painter.stroke(shape("M-8 2-8 12M7-2 7 10"), sepia, 2.5F);
            painter.fill(shape("O-8-1 7O7-6 9"), rgb(0x4F7A3C));
        } else {
            painter.stroke(shape("M-20 0Q-10 8-6-3 2 8 8-3 12 8 22 0M-8 12Q2 20 6 9 10 20 20 12"), light(0.6F), 2);
        }
        ++index;
    }

    // Where the trail begins, bends and ends.
    static constexpr Vec2 trails[][3] = {{{-40, 8}, {-10, -44}, {26, 4}},
                                         {{-42, 0}, {0, -30}, {42, 6}},
                                         {{-40, -34}, {30, -44}, {16, 30}},
                                         {{-18, -46}, {40, -36}, {2, 12}},
                                         {{-52, 56}, {-16, 6}, {44, 8}}};
    const auto [from, bend, to] = trails[region];
    const Color red = rgb(0xB3262E);
    for (int dot = 0; dot < 9; ++dot) {
        // Stops at 0.8, which leaves a gap before the cross at the trail's end.
        const float t = dot / 10.F;
        // A quadratic Bézier curve, drawn towards the bend without reaching it. In region 1, t =
        // 0.5 takes a quarter of both ends and half of the bend: (0, -13.5), while the bend itself
        // is at (0, -30).
        painter.fill(Path::circle(from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t), 1.7F), red);
    }
    painter.stroke(moved(shape("M-6-6 6 6M6-6-6 6"), placed(to)), red, 3.6F);

    // Region 4 has the rose at the top, since its trail starts at (-52, 56), less than the rose's
    // 18 units from its usual place at (-64, 62).
    const Vec2 rose{-64, region == 4 ? -62.F : 62.F};
    painter.stroke(Path::circle(rose, 11), sepia, 0.8F);
    painter.fill(moved(star({}, 12, 4, 0.3F), placed(rose, 1, 0.125F)), red);
    painter.fill(star(rose, 18, 4, 0.22F), sepia);
}

/// The tier shows in the colour and, for those who cannot tell colours apart, in the number of studs.
void frame(Painter& painter, int tier) {
    static constexpr std::uint32_t colors[] = {0x9FB0A8, 0x6FD394, 0x62AEFF, 0xC58CFF, 0xFF8F4D, 0xFFD24D};
    const Color color = rgb(colors[tier]);
    const Color ground = rgb(0x0B2622);
    const Path border = Path::rectangle({-94, -94, 188, 188}, 22);
    painter.fill(border, downwards(-94, 94, ground.mixed(color, 0.08F), ground.mixed(color, 0.34F)));
    if (tier >= 4)
        painter.fill(repeated(shape("M0 0-9-88 9-88Z"), 16), color.with_alpha(0.16F));
    painter.stroke(border, downwards(-94, 94, color.mixed(white, 0.35F), color.mixed(ground, 0.2F)), 6);
    if (tier >= 2)
        painter.stroke(repeated(shape("M-83-56-83-70Q-83-83-70-83L-56-83"), 4), color, 2.5F);
    for (int stud = 0; stud <= tier; ++stud) {
        // Dividing by 2.F keeps the row centred for odd tiers too: tier 1 puts its two studs at
        // -8.5 and 8.5, tier 5 its six from -42.5 to 42.5.
        const Path gem = star({(stud - tier / 2.F) * 17, -91}, 7.5F, 4, 0.7F);
        painter.stroke(gem, ground, 3);
        painter.fill(gem, color.mixed(white, 0.5F));
    }
}

// The counts keep the region within 0 to 4 and the tier within 0 to 5, as the drawing functions
// index their tables unchecked. A further region needs a row in features and in trails, and its
// own case in coast.
constexpr Family maps[] = {{"map/#", map, 5}, {"frame/#", frame, 6}};

}  // namespace

Families map_pictures() {
    return maps;
}

}  // namespace art
