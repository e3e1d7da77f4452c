// The people of an expedition and the things they use and find.
#include "art/coins/die.hpp"
#include "art/family.hpp"
#include "art/symbols.hpp"

namespace art {
namespace {

constexpr Color ink = rgb(0x2B1A10);
constexpr Color brass = rgb(0xE8BE5A);

void paint(Painter& painter, std::string_view notation, std::uint32_t color) {
    painter.fill(shape(notation), rgb(color));
}

// The notation describes one side of x = 0. A part that begins and ends on that axis joins its
// reflection without a gap.
void paint_pair(Painter& painter, std::string_view half, std::uint32_t color) {
    painter.fill(mirrored(shape(half)), rgb(color));
}

// Colours as 0xRRGGBB. The figures below fill them by position, so changing the order of the
// fields would recolour them all.
struct Person {
    std::uint32_t backdrop, skin, coat, shirt;
};

/// A bare head and shoulders in a brass roundel, to which hair and a hat are added. Leaves the painter clipped to it.
void bust(Painter& painter, const Person& person) {
    painter.fill(Path::circle({}, 98), downwards(-98, 98, rgb(0xFFE9A0), rgb(0xB87A14)));
    // The clip comes after the rim, which it would otherwise cut off, and it stays on for the
    // caller. Coats, straps and other parts can therefore run down to y 100 and still end at the
    // inner edge of the roundel.
    painter.clip(Path::circle({}, 91));
    painter.fill(Path::circle({}, 92),
                 downwards(-90, 90, rgb(person.backdrop).mixed(white, 0.3F), rgb(person.backdrop)));
    paint(painter, "M-76 100Q-74 56-22 48L22 48Q74 56 76 100Z", person.coat);
    paint(painter, "M-24 48 24 48 14 100-14 100Z", person.shirt);
    const Color skin = rgb(person.skin);
    const Color shadow = skin.mixed(rgb(0x7A3018), 0.25F);
    // Neck and ears are painted before the head, which then covers the top of the neck and the
    // inner half of the ears.
    painter.fill(shape("M-15 26 15 26 16 50 0 64-16 50Z"), shadow);
    painter.fill(shape("O-36 0 8O36 0 8"), shadow);
    painter.fill(shape("M-35-16C-35-58 35-58 35-16 37 24 18 42 0 42-18 42-37 24-35-16Z"), skin);
    painter.fill(shape("O-14-4 4O14-4 4"), ink);
    painter.stroke(shape("M1 0 5 11-2 13"), shadow, 3);
    painter.stroke(mirrored(shape("M8-14Q15-18 22-13")), ink.with_alpha(0.7F), 3);
    painter.stroke(shape("M-11 24Q0 32 11 24"), rgb(0x8A3626), 3);
}

void digger(Painter& painter, int) {
    bust(painter, {0x4F8F6A, 0xE3A878, 0xB8483A, 0x35608F});
    // The straps have the same blue as the shirt passed to bust, so the two read as one piece of
    // clothing.
    painter.stroke(mirrored(shape("M30 54 26 100")), rgb(0x35608F), 13);
    painter.fill(shape("O-28 76 4O28 76 4"), brass);
    paint_pair(painter, "M0 15Q16 11 24 26 10 26 0 21ZM28-24 37-24 35 4 30 2Z", 0x54331C);
    paint(painter, "M-41-24C-42-80 42-80 41-24Z", 0xF5BE2E);
    painter.stroke(shape("M-46-24Q0-30 46-24"), rgb(0xD4950F), 8);
    painter.fill(Path::circle({0, -48}, 13), rgb(0x5A5F66));
    painter.fill(Path::circle({0, -48}, 9), rgb(0xFFFBE0));
}

void treasure_hunter(Painter& painter, int) {
    bust(painter, {0xC9803E, 0xC98E62, 0x4F6B46, 0xE9DDBE});
    paint_pair(painter, "M24-28 40-28Q48 4 38 24 34-6 24-28Z", 0x2E1C14);
    // The braid is a single thick stroke. The scarf is painted after it and lies over it where
    // they meet.
    painter.stroke(shape("M38 20Q50 40 42 56"), rgb(0x2E1C14), 13);
    painter.fill(shape("O43 66 7O-37 11 4"), brass);
    paint(painter, "M-21 43Q0 54 21 43L22 54 0 78-22 54Z", 0xC23A44);
    paint(painter, "M-36-30-29-68Q-12-76 0-68 12-76 29-68L36-30Z", 0x8A5A30);
    paint(painter, "M-36-30-34-45Q0-38 34-45L36-30Z", 0x2F7F7A);
    // The brim follows the crown and the band because it has to cover their lower edges.
    paint(painter, "M-68-38Q0-24 68-38C56-12-56-12-68-38Z", 0x6B4220);
    painter.fill(moved(leaf(), placed({28, -38}, 2, 0.08F)), rgb(0xF6EEDC));
}

void archaeologist(Painter& painter, int) {
    bust(painter, {0x4A7FB0, 0xF0C29C, 0xC2A66E, 0xF6EEDC});
    // The beard reaches from about y 15 at the middle down to y 60 and hides the mouth that bust
    // has drawn, so the mouth is stroked again on top.
    paint(painter, "M-36 2Q-22 22 0 15 22 22 36 2C38 40 14 58 0 60-14 58-38 40-36 2Z", 0xEEF0EE);
    painter.stroke(shape("M-8 27Q0 32 8 27"), rgb(0x8A3626), 3);
    // The lenses of radius 11 around x -15 and 15 end at -4 and 4, exactly where the bridge begins
    // and ends.
    painter.stroke(shape("O-15-3 11O15-3 11M-4-4 4-4"), ink, 2.6F);
    paint(painter, "M-40-30C-42-84 42-84 40-30ZO0-71 5", 0xEADBB0);
    paint(painter, "M-40-28-39-40Q0-46 39-40L40-28Z", 0x8A5A30);
    paint(painter, "M-40-32Q0-38 40-32L58-14Q0-28-58-14Z", 0xD2BE8A);
}

void buyer(Painter& painter, int) {
    bust(painter, {0x8560A8, 0xEDBB94, 0x2E3444, 0xF6EEDC});
    paint_pair(painter, "M0 15Q14 10 20 18 26 20 29 13 28 30 0 21ZM28-26 38-26 35 10 29 6Z", 0x8C8C90);
    // Half a bow tie: a triangle with its tip on the axis, so that the reflection meets it at the
    // knot.
    paint_pair(painter, "M0 64 18 55 18 73Z", 0xC23A44);
    // The chain starts at (25, 2), just about on the rim of the eyeglass around (15, -3).
    painter.stroke(shape("O15-3 11M25 2Q44 36 34 70"), brass, 2.4F);
    paint(painter, "M-31-30-35-80Q0-88 35-80L31-30Z", 0x23262F);
    paint(painter, "M-31-30-32-45 32-45 31-30Z", 0xC23A44);
    painter.stroke(shape("M-50-31Q0-22 50-31"), rgb(0x23262F), 9);
}

void pickaxe(Painter& painter, int) {
    // Tilts the whole tool by 0.11 of a turn, about 40 degrees clockwise, so the parts can be
    // written upright. The transform is still in force on return. The order is handle, head, then
    // the collar that covers their crossing.
    painter.transform(placed({-4, 2}, 1, 0.11F));
    token(painter, Path::rectangle({-9, -80, 18, 180}, 8), rgb(0xB0743C));
    token(painter, shape("M-88-26Q-56-76 0-76 56-76 88-26 48-50 0-50-48-50-88-26Z"), rgb(0xB9C6D0));
    token(painter, Path::rectangle({-15, -82, 30, 40}, 5), rgb(0x6C7683));
}

void pouch(Painter& painter, int) {
    token(painter, shape("M-22-42-44-78Q-24-90-12-76 2-94 16-78 30-88 44-76L22-42C84-10 96 82 0 82-96 82-84-10-22-42Z"),
          rgb(0xA8693A));
    painter.stroke(shape("M-14-34Q-34-16-40 4M14-34Q30-20 36-4"), shade(0.2F), 4);
    painter.stroke(shape("M-26-42 26-42Q50-44 58-22M26-42Q40-32 38-14"), rgb(0xFFD770), 8);
    // Comes last because everything painted afterwards is shrunk to 0.36 around (0, 32). The star
    // of radius 60 thus ends up 21.6 units large on the pouch.
    painter.transform(placed({0, 32}, 0.36F));
    // A five-pointed star reaches 60 units up but only about 48.5 down, so its centre sits 4 units
    // low to look balanced on the coin.
    Die(painter, {.rim = Rim::Plain}).stamp(star({0, 4}, 60));
}

// Painted from back to front: open lid, dark inside, glow, coins, and then the box, whose front
// hides whatever of the coins hangs below y 4.
void chest(Painter& painter, int) {
    token(painter, shape("M-72-6-82-56Q-80-82-54-82L54-82Q80-82 82-56L72-6Z"), rgb(0x7A4522));
    paint(painter, "M-62-6-70-54Q-68-70-52-70L52-70Q68-70 70-54L62-6Z", 0x3A1E0E);
    glow(painter, {0, -16}, 72, rgb(0xFFD770, 0.9F));
    for (const Vec2 at : {Vec2{0, -38}, {-26, -24}, {24, -26}, {-50, -8}, {50, -8}, {-16, -6}, {18, -8}})
        lying_coin(painter, at, 22);
    token(painter, Path::rectangle({-82, 4, 164, 80}, 8), rgb(0x96562A));
    painter.stroke(shape("M-80 36 80 36M-80 60 80 60"), shade(0.25F), 2.5F);
    // The upright bands are reflected as a pair, while the upper band starts at x = 0 and becomes
    // one strip from -85 to 85, 3 units wider than the box on either side.
    painter.fill(mirrored(shape("M50 4 66 4 66 84 50 84ZM0 2 85 2 85 16 0 16Z")), brass);
    token(painter, Path::rectangle({-16, 10, 32, 38}, 8), rgb(0xFFD770));
    painter.stroke(shape("M0 23 0 35"), ink, 7);
    sparkle(painter, {44, -50}, 18);
}

void jar(Painter& painter, int) {
    token(painter, shape("M-36-62 36-62 36-50Q62-42 62-16L62 64Q62 86 40 86L-40 86Q-62 86-62 64L-62-16Q-62-42-36-50Z"),
          rgb(0xBFE4E8));
    // The liquid is an outline of its own inside the glass, which leaves a rim of glass around it.
    // The bolt and the highlight have to follow it to remain visible.
    painter.fill(shape("M-54-14Q-26-26 0-14 26-4 54-16L54 62Q54 78 38 78L-38 78Q-54 78-54 62Z"),
                 downwards(-20, 78, rgb(0x4FD68C), rgb(0x1B8A5A)));
    token(painter, Path::rectangle({-44, -92, 88, 28}, 8), rgb(0xC08A4C));
    token(painter, shape("M12-12-24 34-3 34-11 68 26 20 4 20Z"), rgb(0xFFE45C));
    painter.stroke(shape("M-44-24-44 44"), light(0.5F), 7);
}

void books(Painter& painter, int) {
    // The first entry spells out std::pair because the type of the list is deduced from it; the
    // bare braces after it cannot supply one. The books run from the bottom of the pile to the
    // top, so that each bookmark, which hangs to y 30 past the cover's 23, falls over the book
    // below.
    for (const auto& [at, color] : {std::pair{Vec2{0, 58}, 0x2F72C4U}, {{-10, 6}, 0xB23A44U}, {{8, -46}, 0x2F9468U}}) {
        const SavedState saved(painter);
        painter.transform(placed(at));
        token(painter, shape("M80-23-62-23C-88-23-88 23-62 23L80 23 80 16 72 16 72-16 80-16Z"), rgb(color));
        paint(painter, "M74-15-44-15C-58-15-58 15-44 15L74 15Q68 0 74-15Z", 0xF6EEDC);
        painter.stroke(shape("M-30-5 68-5M-14 5 68 5"), rgb(0xC9B990), 2);
        paint(painter, "M30 0 46 0 46 30 38 23 30 30Z", 0xE8BE5A);
    }
}

// Shows extra + 1 coins, where extra is 0 to 2 and picks a row of places. Counting down paints the
// gold coin last and so on top. More coins means smaller ones: the scale is 0.8, 0.7 or 0.6.
void found_coins(Painter& painter, int extra) {
    static constexpr Metal metals[] = {Metal::Gold, Metal::Silver, Metal::Copper};
    static constexpr Vec2 places[][3] = {{{}}, {{28, 24}, {-28, -24}}, {{0, 34}, {-38, -28}, {38, -32}}};
    for (int coin = extra; coin >= 0; --coin) {
        const SavedState saved(painter);
        painter.transform(placed(places[extra][coin], 0.8F - 0.1F * extra));
        Die(painter, {metals[coin], Outline::Hammered, Rim::Beads, coin}).stamp(emblem("icon/queen-crown", {}, 60));
    }
}

// A name with # covers numbered pictures, and the count after the function says how many. The 3
// for the coins has to agree with the rows of places and the entries of metals in found_coins.
constexpr Family camp[] = {
    {"worker/digger", digger},
    {"worker/treasure-hunter", treasure_hunter},
    {"worker/archaeologist", archaeologist},
    {"dig/buyer", buyer},
    {"dig/tool", pickaxe},
    {"dig/pouch", pouch},
    {"dig/chest", chest},
    {"dig/jar", jar},
    {"dig/books", books},
    {"dig/coins/#", found_coins, 3},
};

}  // namespace

Families camp_pictures() {
    return camp;
}

}  // namespace art
