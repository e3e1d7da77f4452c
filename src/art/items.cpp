// What the owner of a rare coin buys with it.
#include "art/coins/die.hpp"
#include "art/family.hpp"
#include "art/symbols.hpp"

namespace art {
namespace {

/// Each stage has more facets and a richer colour than the one before.
void diamond(Painter& painter, int stage) {
    static constexpr std::uint32_t colors[] = {0xB7C9D0, 0x7FD6F5, 0x6FE6B4, 0xF78FD0, 0xFFD04F};
    const Color color = rgb(colors[stage]);
    const Color deep = color.mixed(rgb(0x10204A), 0.55F);
    const Path outline = shape("M-50-62 50-62 88-16 0 84-88-16Z");
    painter.stroke(outline, deep, 7);
    painter.fill(outline, color);

    const int facets = stage + 2;
    // Step 0 lies on the left edge and step `facets` on the right. At stage 2, with 4 facets, step
    // 1 on the widest line gives 88 * (2 * 0.25 - 1) = -44.
    const auto across = [&](float step, float half_width, float y) {
        return Vec2{half_width * (2 * std::clamp(step / facets, 0.F, 1.F) - 1), y};
    };
    const auto facet = [&](std::array<Vec2, 3> corners, Color tone) {
        painter.fill(Path::polygon(corners), tone);
        painter.stroke(Path::polygon(corners), light(0.55F), 1.5F);
    };
    for (int i = 0; i < facets; ++i) {
        const Vec2 left = across(i, 88, -16);
        const Vec2 right = across(i + 1, 88, -16);
        const float rightwards = static_cast<float>(i) / facets;
        // The share of the deep colour grows to the right, and odd facets get a further 0.25 that
        // sets them off from their neighbours. At stage 0 the two facets get 0 and 0.5.
        facet({left, right, {0, 84}}, color.mixed(deep, 0.5F * rightwards + (i % 2 ? 0.25F : 0)));
        facet({left, right, across(i + 0.5F, 50, -62)}, color.mixed(white, 0.75F - 0.5F * rightwards));
    }
    // Stage 0 has no glint and stage 4 all four. A further stage would need a fifth, as first()
    // must not ask for more than there are.
    static constexpr Vec2 glints[] = {{-52, -60}, {62, 34}, {66, -66}, {-58, 44}};
    for (const Vec2 glint : std::span(glints).first(stage))
        sparkle(painter, glint, 26);
}

void cut_mark(Painter& painter, int) {
    token(painter, shape("M0-90 66-4 0 84-66-4Z"), rgb(0xBDEBFF));
    painter.fill(shape("M0-90 0-4-66-4ZM0 84 0-4 66-4Z"), light(0.55F));
}

/// An order on a ribbon; its star gains rays with the rank.
void sign(Painter& painter, int rank) {
    static constexpr Metal metals[] = {Metal::Copper, Metal::Bronze, Metal::Silver, Metal::Gold, Metal::Sapphire};
    const Tones tones = tones_of(metals[rank]);
    token(painter, shape("M-40-94 40-94 40-60 0-30-40-60Z"), rgb(0xC23A44));
    painter.fill(shape("M-11-94 11-94 11-38-11-38Z"), rgb(0xF6EEDC));
    const int points = 4 + 2 * rank;
    // Moves the origin to the star's centre, and the scaling further down builds on it. Neither is
    // undone here: draw_picture saves the state before it calls and restores it after.
    painter.transform(placed({0, 22}));
    painter.stroke(star({}, 73, points, 0.6F), tones.deep, 5);
    painter.fill(star({}, 73, points, 0.6F), tones.bright);
    // One half of a ray: centre, tip, and the inner corner half a step round the star. With 4
    // points that corner is an eighth of a turn on, at 73 * 0.6 = 43.8 units.
    const Vec2 flank[] = {{}, {0, -73}, on_dial(73 * 0.6F, 0.5F / points)};
    painter.fill(repeated(Path::polygon(flank), points), tones.middle.mixed(tones.dark, 0.35F));
    painter.transform(placed({}, 0.38F));
    Die(painter, {metals[rank], Outline::Round, Rim::Plain}).stamp(emblem("icon/queen-crown", {}, 66));
}

void scroll(Painter& painter, int) {
    token(painter, Path::rectangle({-60, -70, 120, 136}), rgb(0xF3E2B3));
    // The rollers come after the sheet, which runs from -70 to 66, and hide both its ends.
    for (const float y : {-86, 56}) {
        token(painter, Path::rectangle({-88, y + 7, 176, 14}, 7), rgb(0x9A6234));
        token(painter, Path::rectangle({-70, y, 140, 28}, 10), rgb(0xE8CE92));
    }
    painter.stroke(shape("M-40-32 40-32M-40-12 40-12M-40 8 10 8M-40 28-4 28"), rgb(0x8A6A3A), 6);
    token(painter, star({32, 26}, 19, 10, 0.82F), rgb(0xC23A44));
}

void tome(Painter& painter, int) {
    token(painter, Path::rectangle({-68, -88, 136, 172}, 14), rgb(0x9C2F3A));
    painter.fill(Path::rectangle({-56, 56, 124, 21}, 8), rgb(0xF6EEDC));
    painter.fill(Path::rectangle({-50, -88, 5, 142}), shade(0.3F));
    painter.stroke(Path::rectangle({-32, -72, 86, 112}, 5), rgb(0xE8BE5A), 4);
    painter.fill(shape("M20 64 42 64 42 97 31 88 20 97Z"), rgb(0x8CC8FF));
    painter.transform(placed({11, -16}, 0.33F));
    Die(painter, {.rim = Rim::Plain}).stamp(emblem("icon/queen-crown", {}, 66));
}

/// The symbol of enlightenment: a lamp's flame in a sun. The higher rank has more rays, and a sapphire heart.
void symbol(Painter& painter, int rank) {
    // The rank is 0 or 1 and serves as a yes or no: 12 rays for 0, 20 for 1.
    token(painter, star({0, -3}, 92, rank ? 20 : 12, 0.7F), rgb(rank ? 0xEAF4FF : 0xFFD770));
    painter.fill(Path::circle({0, -3}, 55), downwards(-58, 52, rgb(rank ? 0x2F86E8 : 0x7B4BC0), rgb(0x35206A)));
    painter.fill(shape("M2-48C4-28 22-22 18-6Q14 8 0 8C-26 6-20-26 2-48Z"), rgb(0xFFF3C0));
    painter.fill(shape("M-32 14 32 14Q26 30 6 32L12 41-12 41-6 32Q-26 30-32 14Z"), rgb(0xFFD770));
}

// Each count equals the number of colours or ranks that its function provides, and number_in
// refuses an id beyond it.
constexpr Family items[] = {
    {"item/diamond/#", diamond, 5}, {"item/cut-mark", cut_mark}, {"item/sign/#", sign, 5},
    {"item/scroll", scroll},        {"item/book", tome},         {"item/symbol/#", symbol, 2},
};

}  // namespace

Families item_pictures() {
    return items;
}

}  // namespace art
