// Currencies, boosts, stars, badges, museum states and particles.
#include "art/symbols.hpp"

#include "art/coins/die.hpp"
#include "art/family.hpp"
#include "art/icons.hpp"

namespace art {
namespace {

constexpr Color gold = rgb(0xFFD770);
constexpr Color brass = rgb(0xE8BE5A);
constexpr Color gain = rgb(0x8FE3B0);
constexpr Color knowledge = rgb(0x8CC8FF);
constexpr Color rating = rgb(0xE5A8FF);
constexpr Color cream = rgb(0xF6EEDC);
constexpr Color panel = rgb(0x0B2622);
constexpr Color ink = rgb(0x3A2604);

void money(Painter& painter, int = 0) {
    // From the bottom up, so that each coin covers the back of the one under it.
    for (const float y : {44, 20, -4, -28, -52})
        lying_coin(painter, {-32, y}, 60);
    const SavedState saved(painter);
    painter.transform(placed({36, 32}, 0.62F));
    painter.fill(Path::circle({}, 101), ink);
    Die(painter, {.rim = Rim::Plain}).stamp(star({0, 4}, 62));
}

void gold_bars(Painter& painter, int = 0) {
    const Tones tones = tones_of(Metal::Gold);
    // The lower pair comes first, as the bar on top overlaps it: its foot is at -22 + 32 = 10,
    // their upper edge at 42 - 42 = 0.
    for (const Vec2 at : {Vec2{-46, 42}, Vec2{46, 42}, Vec2{0, -22}}) {
        const SavedState saved(painter);
        painter.transform(placed(at));
        painter.stroke(shape("M-48 32-38-16-24-42 24-42 38-16 48 32Z"), tones.deep, 7);
        painter.fill(shape("M-48 32-38-16 38-16 48 32Z"), downwards(-16, 32, rgb(0xFFC93C), rgb(0xD98A14)));
        painter.fill(shape("M-38-16-24-42 24-42 38-16Z"), tones.shine);
        painter.fill(shape("M-28 32-12-16 2-16-14 32Z"), light(0.35F));
    }
    sparkle(painter, {62, -56}, 26);
}

void laurels(Painter& painter, int) {
    Path branch;
    for (int pair = 0; pair < 5; ++pair) {
        // Turns count from the top of the dial, so 0.5 is the bottom. The pairs climb from 0.48 to
        // 0.16 on one side, and the mirror adds the other.
        const float turns = 0.48F - 0.08F * pair;
        for (const float splay : {-0.12F, 0.05F})
            branch.add(leaf(), placed(on_dial(72, turns), 2.1F, turns - 0.25F + splay));
    }
    token(painter, mirrored(branch).add(star({0, -6}, 40)), rating);
}

void magnet(Painter& painter, int = 0) {
    const SavedState saved(painter);
    painter.transform(placed({-4, 2}, 0.95F, 0.125F));
    token(painter, shape("M-68-70-26-70-26 14C-26 50 26 50 26 14L26-70 68-70 68 14C68 106-68 106-68 14Z"), gain);
    // Only the right pole's tip is written out. Its corners repeat those of the body at x = 26 and
    // 68, so both must change together.
    painter.fill(mirrored(shape("M26-70 68-70 68-34 26-34Z")), cream);
}

void merges(Painter& painter, int) {
    token(painter, Path::circle({-38, 0}, 54), brass);
    token(painter, Path::circle({38, 0}, 54), gain);
    painter.stroke(shape("M14 0 62 0M38-24 38 24"), panel, 15);
}

void weight(Painter& painter, int) {
    painter.stroke(Path::circle({0, -62}, 23), rating, 15);
    token(painter, shape("M-52-42 52-42 80 80-80 80Z"), rating);
    painter.fill(star({0, 26}, 42), rgb(0x5B2F75));
}

void stopwatch(Painter& painter, int) {
    token(painter, shape("M-24-90 24-90 24-72 9-72 9-50-9-50-9-72-24-72ZO0 14 76"), gold);
    painter.fill(Path::circle({0, 14}, 58), panel);
    // A sector from twelve o'clock, as y points down and -pi / 2 is the top. It sweeps 1.3 pi, or
    // 65 % of the dial; the move to the centre and the close give it its straight sides.
    painter.fill(Path().move_to({0, 14}).arc({0, 14}, 48, -pi / 2, pi * 0.8F).close(), cream);
}

/// A currency with the sign of "faster" at its corner.
template <void (*Subject)(Painter&, int)>
void boosted(Painter& painter, int) {
    {
        // The inner block ends before the badge is drawn, which gives back the unscaled canvas.
        // Otherwise the sign would shrink and shift with the subject.
        const SavedState saved(painter);
        painter.transform(placed({-12, -10}, 0.86F));
        Subject(painter, 0);
    }
    // Reaches 54 + 45 = 99, just within the canvas edge at 100. The lighter disc on top leaves a
    // dark ring of 6 units.
    painter.fill(Path::circle({54, 54}, 45), panel);
    painter.fill(Path::circle({54, 54}, 39), downwards(15, 93, gain, rgb(0x3DB877)));
    painter.stroke(shape("M37 50 54 33 71 50M37 73 54 56 71 73"), panel, 10);
}

void book(Painter& painter, int) {
    token(painter, Path::rectangle({-94, -48, 188, 118}, 10), rgb(0x3F8FE0));
    painter.fill(mirrored(shape("M3-52Q38-78 82-62L82 52Q38 38 3 60Z")), downwards(-70, 60, rgb(0xE4F3FF), knowledge));
    painter.stroke(mirrored(shape("M20-32Q42-44 66-37M20-6Q42-18 66-11M20 20Q42 8 66 15")), rgb(0x3F7FC8), 7);
}

void gift(Painter& painter, int) {
    const Path bow = mirrored(shape("M0-44C14-96 66-92 54-62Q46-44 0-44Z"));
    const Path box = Path::rectangle({-68, -10, 136, 98}, 10);
    const Path lid = Path::rectangle({-82, -44, 164, 42}, 10);
    // All outlines come before the first fill, so that no part's ink runs over another's colour.
    for (const Path* part : {&bow, &box, &lid})
        painter.stroke(*part, ink, 14);
    painter.fill(bow, cream);
    painter.fill(box, downwards(-10, 88, rgb(0xB82A30), rgb(0xE5484D)));
    painter.fill(lid, rgb(0xF2605E));
    painter.fill(Path::rectangle({-16, -44, 32, 132}), cream);
    // The fills have covered the ink between the lid and the box, so the line at y = 0 draws that
    // seam anew.
    painter.stroke(shape("M-70 0 70 0M0-46-30-64M0-46 30-64"), ink, 6);
}

void full_star(Painter& painter, int) {
    painter.stroke(star({0, 8}, 90, 5, 0.5F), rgb(0xB87A14), 14);
    painter.fill(star({0, 8}, 90, 5, 0.5F), rgb(0xFFE08A));
    // Five copies of a half ray: centre, tip and the inner corner, which lies 45 units out and a
    // tenth of a turn on, at about (26, -36).
    painter.fill(moved(repeated(shape("M0 0 0-90 26-36Z"), 5), placed({0, 8})), rgb(0xF2B63A));
}

void empty_star(Painter& painter, int) {
    painter.stroke(star({0, 8}, 90, 5, 0.5F), rgb(0x467266), 14);
    painter.fill(star({0, 8}, 90, 5, 0.5F), rgb(0x1C3A34));
}

/// The plaques grow richer as the factor doubles.
template <int Doublings>
void multiplier(Painter& painter, int) {
    static constexpr Metal metals[] = {Metal::Bronze, Metal::Copper,   Metal::Steel, Metal::Silver,
                                       Metal::Brass,  Metal::Electrum, Metal::Gold,  Metal::Sapphire};
    // Doublings must lie between 1 and 8, as it picks one of eight metals. With 3 the plaque is
    // steel and reads ×8, from 1 << 3.
    const Tones tones = tones_of(metals[Doublings - 1]);
    const Path plaque = shape("M-48-33 48-33Q49-21 61-20L61 17Q49 18 48 30L-48 30Q-49 18-61 17L-61-20Q-49-21-48-33Z");
    painter.fill(moved(plaque, placed({0, 4})), tones.dark);
    painter.fill(plaque, downwards(-33, 40, tones.shine, tones.middle));
    painter.stroke(moved(plaque, Transform::scaling(0.92F, 0.85F)), tones.dark.with_alpha(0.6F), 1.5F);
    centred_text(painter, "×" + std::to_string(1 << Doublings), {0, -2}, {40, Typeface::Bold}, tones.deep, 96);
}

void unknown(Painter& painter, int) {
    const Path mark = shape("M-22-26C-22-52 22-52 22-25 22-7 0-8 0 14M0 41 0 42");
    painter.stroke(moved(mark, placed({0, 3})), rgb(0x6B4A10), 15);
    painter.stroke(mark, downwards(-50, 50, gold, rgb(0xE0A12A)), 15);
}

void museum(Painter& painter, Color color) {
    Path front = shape("M-88-38 0-88 88-38 88-26-88-26ZM-78 52 78 52 78 64 90 64 90 80-90 80-90 64-78 64Z");
    // The columns stand from -18 to 44, clear of the roof's edge at -26 and the base at 52. Joined
    // to the same path, they get their shade and outline from one token call.
    for (const float x : {-70, -31, 9, 48})
        front.add(Path::rectangle({x, -18, 22, 62}, 3));
    token(painter, front, color);
    painter.fill(Path::circle({0, -52}, 11), shade(0.5F));
}

// The sign is written in canvas coordinates around the disc's centre at (50, 50), not around the
// origin.
void museum_with_sign(Painter& painter, Color color, std::string_view sign) {
    museum(painter, color);
    painter.fill(Path::circle({50, 50}, 49), panel);
    painter.fill(Path::circle({50, 50}, 42), color);
    painter.stroke(shape(sign), panel, 11);
}

void energy(Painter& painter, int) {
    token(painter, shape("M30-90-58 14-8 14-28 86 60-24 10-24Z"), rgb(0xFFE45C));
}

void clod(Painter& painter, int) {
    Scatter scatter(3);
    painter.fill(lump({}, 98, 0.35F, scatter), rgb(0x6B4526));
    painter.fill(lump({-12, -16}, 58, 0.35F, scatter), rgb(0x9A6A3C));
}

void spark(Painter& painter, int) {
    glow(painter, {}, 80, gold.with_alpha(0.8F));
    sparkle(painter, {}, 98, rgb(0xFFF9E0));
}

// Fits the plaque closely: it spans 122 units across and, with its shadow 4 units lower, -33 to 34
// in height.
constexpr Vec2 plaque_canvas{126, 70};

// Each badge's template argument is the power of two in its id, such as 5 for 32, so the two must
// be kept in step.
constexpr Family symbols[] = {
    {"currency/money", money},
    {"currency/gold", gold_bars},
    {"currency/knowledge", book},
    {"currency/rating", laurels},
    {"currency/taps", [](Painter& p, int) { token(p, icon("icon/click", {}, 190), cream); }},
    {"currency/merges", merges},
    {"currency/charges", magnet},
    {"currency/weight", weight},
    {"boost/money", boosted<money>},
    {"boost/gold", boosted<gold_bars>},
    {"boost/knowledge", boosted<book>},
    {"boost/creation", boosted<stopwatch>},
    {"boost/charges", boosted<magnet>},
    {"offer/free", gift},
    {"star/full", full_star},
    {"star/empty", empty_star},
    {"badge/2", multiplier<1>, 1, plaque_canvas},
    {"badge/4", multiplier<2>, 1, plaque_canvas},
    {"badge/8", multiplier<3>, 1, plaque_canvas},
    {"badge/16", multiplier<4>, 1, plaque_canvas},
    {"badge/32", multiplier<5>, 1, plaque_canvas},
    {"badge/64", multiplier<6>, 1, plaque_canvas},
    {"badge/128", multiplier<7>, 1, plaque_canvas},
    {"badge/256", multiplier<8>, 1, plaque_canvas},
    {"badge/unknown", unknown, 1, {65, 110}},
    {"museum/exhibition", [](Painter& p, int) { museum(p, gold); }},
    {"museum/waiting", [](Painter& p, int) { museum_with_sign(p, rgb(0xB4D2C8), "M50 26 50 52 68 62"); }},
    {"museum/ready", [](Painter& p, int) { museum_with_sign(p, gain, "M30 52 44 66 70 36"); }},
    {"particle/spark", spark},
    {"particle/star", [](Painter& p, int) { p.fill(star({0, 8}, 100), downwards(-90, 90, cream, gold)); }},
    {"particle/coin", [](Painter& p, int) { Die(p, {.rim = Rim::Plain}).stamp(star({0, 4}, 58)); }},
    {"particle/dirt", clod},
    {"particle/energy", energy},
    {"dig/energy", energy},
};

}  // namespace

void lying_coin(Painter& painter, Vec2 centre, float radius) {
    const Tones tones = tones_of(Metal::Gold);
    const SavedState saved(painter);
    // The outlines below are drawn for a radius of 50 and scaled to the one asked for: 60 gives a
    // factor of 1.2.
    painter.transform(placed(centre, radius / 50));
    const Path side = shape("M-50 0C-50-29 50-29 50 0L50 15C50 44-50 44-50 15Z");
    painter.stroke(side, tones.deep, 4);
    painter.fill(side, Paint::linear({-50, 0}, {50, 0}, {{0, tones.middle}, {0.3F, tones.bright}, {1, tones.dark}}));
    // The half height of 22 matches the rim's upper curve, whose control points at -29 lift it to
    // 0.75 * 29 = 21.75.
    painter.fill(Path::ellipse({}, {50, 22}), tones.shine.mixed(tones.bright, 0.5F));
    painter.fill(Path::ellipse({}, {37, 15}), tones.middle.mixed(tones.bright, 0.5F));
}

void token(Painter& painter, const Path& path, Color color) {
    const Color edge = color.mixed(shade(1), 0.62F);
    // The copy 7 units lower shows as thickness below. Stroke and fill must follow in this order:
    // with an opaque colour, only the outer 3 units of the stroke remain visible.
    painter.fill(moved(path, placed({0, 7})), edge);
    painter.stroke(path, edge, 6);
    // The gradient has fixed ends, not those of the path, so a small token shows just a part of
    // it.
    painter.fill(path, downwards(-80, 90, color.mixed(white, 0.22F), color.mixed(shade(1), 0.12F)));
}

Families symbol_pictures() {
    return symbols;
}

}  // namespace art
