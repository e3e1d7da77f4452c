// The four rare coins and the five collector coins, both faces, and the tray on the start screen.
#include "art/coins/motifs.hpp"
#include "art/family.hpp"

namespace art {
namespace {

void sunrise_over_mountain(Die& die) {
    die.raise(star({0, -18}, 32, 14, 0.55F));
    // Covers the lower part of the sun, which reaches down to 14 while the mountain stands on 16.
    die.raise(shape("M-50 16-30-6-20 0 0-22 18-2 28-8 50 16Z"));
    die.engrave(shape("M0-22-4-4 4 6M-30-6-30 6M28-8 30 6"));
    die.raise_line(shape("M-48 21Q-36 15-24 21-12 27 0 21 12 15 24 21 36 27 48 21M-42 29Q-32 24-21 29-10 34 0 29 10 24 "
                         "21 29 32 34 42 29"),
                   1.6F);
    die.inscribe("BRASHER", {0, 41}, 11);
    die.beads(56, 56, 1.4F);
    // This legend runs all the way round, so the closing dot separates its last word from its
    // first.
    die.legend("NOVA·EBORACA·COLUMBIA·EXCELSIOR·", {0, 1, 16});
}

void eagle_with_punch(Die& die) {
    // The wreath lies lowest, then the branches and arrows, then the eagle that holds them.
    die.wreath(52);
    die.raise_line(shape("M-8 28-30 34M8 28 32 24M8 28 32 30M8 28 30 36"), 1.5F);
    for (const float x : {-14, -22, -29})
        die.raise(moved(leaf(), placed({x, 32}, 0.5F, -0.15F)));
    device(die, "icon/eagle-emblem", {0, 6}, 44);
    // Thirteen stars fan out evenly to both sides, from -0.114 to 0.114 of a turn. Even numbers
    // sit at radius 29 and odd ones at 22, which makes two staggered rows of seven and six.
    for (int i = 0; i < 13; ++i)
        die.stamp(star(Vec2{0, -14} + on_dial(i % 2 ? 22 : 29, (i - 6) * 0.019F), 2.8F));
    // Follows the eagle, because the shield rests on its breast.
    die.raise(shape("M-9-2 9-2 9 12 0 21-9 12Z"));
    die.engrave(shape("M-9 3 9 3M-4 3-4 16M0 3 0 20M4 3 4 16"), 0.9F);
    // The raised oval is the ground for the two letters, so it must precede them.
    die.raise(Path::ellipse({-24, -6}, {11, 8}));
    die.inscribe("EB", {-24, -6}, 11);
    die.legend("UNUM·E·PLURIBUS", {0, 0.66F});
    die.legend("1787", below);
}

// Both rows of stars start beside the date, at 0.59 and 0.41 of a turn, and climb towards the top.
// Reach is divided in proportion to the counts, which keeps the spacing alike on both sides. With
// 8 and 7 stars and a reach of 0.53 they end near 0.873 and 0.163, leaving about 0.29 of the
// circle free at the top for a word. The head is shifted 3 towards the side it faces.
void liberty_among_stars(Die& die, const Sitter& sitter, int left, int right, float reach, std::string_view date) {
    portrait(die, sitter, 1, {sitter.faces_left ? -3.F : 3.F, 0});
    die.stars(left, 0.59F, 0.59F + reach * left / (left + right), 6);
    die.stars(right, 0.41F, 0.41F - reach * right / (left + right), 6);
    die.legend(date, below);
}

void flowing_hair(Die& die) {
    liberty_among_stars(die, {Hair::Long}, 8, 7, 0.53F, "1794");
    die.legend("LIBERTY", {0, 0.24F});
}

void eagle_in_wreath(Die& die) {
    die.wreath(50);
    die.raise(shape("M-22 42-14 30 12 28 22 42Z"));
    device(die, "icon/eagle-emblem", {0, -6}, 50);
    die.legend("UNITED STATES OF AMERICA", all_round);
}

void king_enthroned(Die& die) {
    // The throne is raised first, and robe, regalia and head are then built up in front of it.
    die.raise_line(shape("M-25 44-25-30Q-22-46 0-55 22-46 25-30L25 44M-34 46 34 46M-25 14 25 14M-16 2-19-30"), 2.6F);
    die.raise(shape("M-7-18Q-18-16-19 2L-21 16Q-18 30-21 43L21 43Q18 30 21 16L19 2Q18-16 7-18Z"));
    die.engrave(shape("M-8-16Q-4 0-15 12M8-16Q4 0 15 12M-17 15Q0 24 17 15M-11 21-14 42M11 21 14 42M-8 26Q0 32 8 26"
                      "M-9 34Q0 40 9 34O0-11 2"),
                1);
    die.raise_line(shape("M-14 6-18-28"), 1.6F);
    die.raise(emblem("icon/fleur-de-lys", {-18, -31}, 5));
    die.raise_line(shape("M15-8 15-16M12-13 18-13"), 1.2F);
    die.raise(shape("O15-3 5O-14 3 3"));
    // The hair goes under the oval of the face, and the crown raised after both covers the top of
    // the head.
    die.raise(shape("M-8-32Q-13-22-10-18L10-18Q13-22 8-32Z"));
    die.raise(Path::ellipse({0, -25}, {6.5F, 8.5F}));
    die.raise(shape("M-8-31-10-42-4-37 0-45 4-37 10-42 8-31Z"));
    die.engrave(shape("M-4-27-2-27M2-27 4-27M0-26 0-23M-2-20 2-20"), 0.9F);
    die.raise(mirrored(emblem("icon/lion", {-41, 4}, 14)));
    die.beads(58, 60, 1.2F);
    die.legend("EDWR·D·GRA·REX·ANGL·FRANC·DNS·HIB·", {0, 1, 16});
}

void royal_cross(Die& die) {
    // Drawing one arm or arc and repeating it four times keeps the quarters identical; only the
    // first copy needs editing.
    die.raise_line(repeated(shape("M-20-20C-30-62 30-62 20-20"), 4), 2.4F);
    die.raise_line(shape("M-32 0 32 0M0-32 0 32"), 5);
    die.raise(repeated(emblem("icon/fleur-de-lys", {0, -36}, 13), 4));
    // Hides the crossing of the two bars.
    die.raise(star({}, 11, 4));
    // An eighth of a turn moves the four beasts from the arms of the cross into the angles between
    // them.
    die.stamp(moved(repeated(emblem("icon/feline", {0, -47}, 10), 4), placed({}, 1, 0.125F)));
    die.beads(58, 60, 1.2F);
    die.legend("IHC·TRANSIENS·PER·MEDIVM·ILLORVM·", {0, 1, 16});
}

void barber_head(Die& die) {
    portrait(die, {Hair::Bun, Headwear::Cap}, 0.95F, {2, 2});
    die.inscribe("B", {4, 46}, 7);
    die.legend("UNITED STATES OF AMERICA", {0, 0.78F});
    die.legend("1894", below);
}

void one_dime(Die& die) {
    die.wreath(60);
    die.inscribe("ONE", {0, -16}, 28);
    die.inscribe("DIME", {0, 14}, 28);
    // At 75 this letter falls below the wreath instead of inside it.
    die.inscribe("S", {0, 75}, 9);
}

// Both faces share this layout: two rings, a legend running round between them and the lines of
// text within the inner one.
void dinar(Die& die, std::string_view margin, std::initializer_list<std::string_view> lines) {
    die.engrave(shape("O0 0 55O0 0 81"), 1.6F);
    die.eastern_legend(margin, {0, 0.98F, 19});
    // Lines sit at -27, -2 and 23. The spacing is fixed, so a fourth would fall at 48, close to
    // the inner ring at radius 55.
    for (float y = -27; const std::string_view line : lines) {
        die.inscribe(line, {0, y}, 21, 82);
        y += 25;
    }
}

void dinar_obverse(Die& die) {
    dinar(die, "محمد رسول الله أرسله بالهدى ودين الحق ليظهره على الدين كله", {"لا إله إلا", "الله وحده", "لا شريك له"});
}

void dinar_reverse(Die& die) {
    dinar(die, "بسم الله ضرب هذا الدينار في سنة خمس ومئة", {"الله أحد", "معدن أمير", "المؤمنين"});
}

void city_view(Die& die) {
    die.raise(shape(
        "M-46 20-46-4-38-16-30-4-30 4-20-6-12 2-12-26-4-52 4-26 4-4 14-12 24-4 24-18 32-34 40-18 40 4 47 4 47 20Z"));
    // The battlemented wall starts at 14 and so covers the foot of the skyline, which ends at 20.
    die.raise(
        shape("M-50 14-40 14-40 18-30 18-30 14-20 14-20 18 20 18 20 14 30 14 30 18 40 18 40 14 50 14 44 34-44 34Z"));
    die.stamp(shape("M-7 34-7 26Q0 16 7 26L7 34ZO-4-18 3O32-12 2O-38 0 2O14 2 2O-20 6 2"));
    die.inscribe("1623", {0, 45}, 13);
    die.beads(58, 60, 1.2F);
    die.legend("MONETA·REIPVB·MEMMINGENSIS·", {0, 1, 16});
}

void imperial_eagle(Die& die) {
    device(die, "icon/hawk-emblem", {0, 8}, 48);
    // The crown reaches from about -55 to -21 and overlaps the top of the eagle, so it has to come
    // second.
    die.stamp(emblem(royal_crown, {0, -38}, 17));
    die.beads(58, 60, 1.2F);
    die.legend("FERDINANDVS·II·ROM·IMP·SEMP·AVG·", {0, 1, 16});
}

void lincoln(Die& die) {
    // Shoulders go behind the portrait and the coat raised after it goes in front, so the neck
    // appears to rise out of the collar.
    die.raise(shape("M-20 26 12 34 30 60 34 74Q-10 90-48 64-42 40-20 26Z"));
    // The features are fixed at 3, which keeps the face the same wherever this design is used, on
    // the coin as well as on the tray.
    portrait(die, {Hair::Cropped, Headwear::None, Beard::Chin, 3}, 0.86F, {0, -8});
    die.raise(shape("M-20 24 8 44 14 78Q-24 80-48 64-42 40-20 24Z"));
    die.engrave(shape("M-22 34-2 52-8 56 6 76"));
    die.legend("IN GOD WE TRUST", {0, 0.44F, 13});
    die.inscribe("LIBERTY", {-54, 12}, 10);
    die.inscribe("1943", {53, 30}, 15);
}

void wheat_cent(Die& die) {
    Path ear;
    // Sixteen leaves make the ear: eight steps with one leaf splayed to each side. Position and
    // leaf turn both fall by 0.025 a step, from 0.37 and 0.12, so their difference stays at a
    // quarter turn and each grain lies along the curve.
    for (int grain = 0; grain < 8; ++grain)
        for (const float splay : {-0.06F, 0.06F})
            ear.add(leaf(), placed(on_dial(69, 0.37F - grain * 0.025F), 0.7F, 0.12F - grain * 0.025F + splay));
    die.raise_line(mirrored(Path().arc({}, 69, 0.7F, 1.4F)), 1.6F);
    die.raise(mirrored(ear));
    die.legend("E·PLURIBUS·UNUM", {0, 0.3F, 12});
    die.inscribe("ONE", {0, -30}, 30);
    die.inscribe("CENT", {0, -1}, 30);
    die.inscribe("UNITED STATES", {0, 25}, 12);
    die.inscribe("OF AMERICA", {0, 40}, 12);
}

void liberty_nickel(Die& die) {
    // A reach of 0.82 and the gap of 0.18 left for the date make up the full circle, so the stars
    // leave no room for a word at the top.
    liberty_among_stars(die, {.hair = Hair::Bun, .headwear = Headwear::Coronet, .faces_left = true}, 7, 6, 0.82F,
                        "1913");
}

void roman_five(Die& die) {
    die.wreath(46);
    die.inscribe("V", {0, 0}, 62);
    die.legend("UNITED STATES OF AMERICA", {0, 0.7F, 15});
    die.legend("CENTS", below);
}

void striding_liberty(Die& die) {
    // The rays are the background and must come before everything else.
    die.sunburst();
    die.raise(shape("M-34 68-20 56 30 52 40 66Q4 82-34 68Z"));
    // Torch and branch are placed to meet the hands of the figure drawn afterwards. The back hand
    // at (-27, -16) becomes about (-30, -12) after scaling by 1.12 and moving down 6, which is on
    // the torch.
    die.raise_line(shape("M-31-6-33-30M33-18 42-36"), 2.6F);
    die.raise(moved(leaf(), placed({-33, -30}, 0.8F)));
    for (const float turns : {-0.1F, 0.08F, 0.26F})
        die.raise(moved(leaf(), placed({39, -30}, 0.6F, turns)));
    figure(die, {Dress::Robe, {0, 6}, 1.12F, {29, -20}, {-27, -16}});
    die.legend("LIBERTY", {0, 0.4F});
    die.inscribe("1933", {50, 34}, 14);
}

void eagle_over_sun(Die& die) {
    Path rays;
    // Eleven rays leave (0, 72) and spread 0.16 of a turn to either side of upright.
    for (int ray = -5; ray <= 5; ++ray)
        rays.move_to({0, 72}).line_to(Vec2{0, 72} + on_dial(62, ray * 0.032F));
    die.raise_line(rays, 1.2F);
    // Covers the point where the rays meet.
    die.raise(shape("M-28 72C-24 42 24 42 28 72Q0 82-28 72Z"));
    // The far wing comes first and the near one overlaps it. The test on shoulder.y only tells the
    // two apart, to tilt them differently.
    for (const Vec2 shoulder : {Vec2{-26, 7}, Vec2{-14, 14}}) {
        // Restored at the end of each pass; otherwise the second wing would be placed relative to
        // the first.
        const SavedState saved(die.painter());
        die.painter().transform(placed(shoulder, 0.95F, shoulder.y < 10 ? -0.04F : 0.02F));
        // Counts down so that each feather overlaps the one before. Feather 6 is scaled to 0.76
        // and feather 0 is full size.
        for (int feather = 6; feather >= 0; --feather)
            die.raise(moved(shape("M0 0Q-6-30 0-46 7-30 4 0Z"), placed({8.F + feather, feather * 1.5F - 12},
                                                                       1 - feather * 0.04F, 0.15F + feather * 0.016F)));
        // Lies over the roots of the long feathers.
        die.raise(shape("M-4 4Q-8-22 20-28 16-20 24-17 19-12 26-8 20-4 24 2Z"));
    }
    for (int feather = -2; feather <= 2; ++feather)
        die.raise(moved(leaf(), placed({24, 19}, 1.7F, 0.27F + feather * 0.025F)));
    // The body comes after wings and tail because it covers the places where they are attached.
    die.raise(shape("M-58 15Q-61 6-52 5-46-1-34 3-20 10 0 11L32 16 30 24Q20 26 16 32L2 29Q-26 30-40 15L-53 12Z"));
    die.engrave(shape("O-47 6 1M-52 5-50 11M-34 4-30 8-34 11-30 15-35 18M-18 18Q-14 22-10 19M-4 20Q0 24 4 21"), 1);
    die.legend("UNITED STATES OF AMERICA", {0, 0.56F, 13});
    const SavedState saved(die.painter());
    // Shrinking the coordinates moves the second legend onto a smaller circle inside the first, so
    // the two do not collide.
    die.painter().transform(placed({}, 0.79F));
    die.legend("TWENTY DOLLARS", {0, 0.42F, 14});
}

// Faces holds the obverse first and the reverse second, matching the Face argument of draw_face.
// Plain function pointers let the tables be constant expressions.
struct Showpiece {
    Blank blank;
    void (*faces[2])(Die&);
};

// The position is the coin's number. The tray also takes the blank of entry 1 and names its design
// separately, so a change of order must be carried over there.
constexpr Showpiece rare[] = {
    {{Metal::Gold, Outline::Round, Rim::Beads}, {sunrise_over_mountain, eagle_with_punch}},
    {{Metal::Silver, Outline::Round, Rim::Teeth}, {flowing_hair, eagle_in_wreath}},
    {{Metal::Gold, Outline::Hammered, Rim::Beads, 40}, {king_enthroned, royal_cross}},
    {{Metal::Silver, Outline::Round, Rim::Teeth}, {barber_head, one_dime}},
};

// The tray uses the blanks of entries 2 and 4 in the same way.
constexpr Showpiece collector[] = {
    {{Metal::Gold, Outline::Hammered, Rim::Plain, 41}, {dinar_obverse, dinar_reverse}},
    {{Metal::Gold, Outline::Round, Rim::Rope}, {city_view, imperial_eagle}},
    {{Metal::Copper, Outline::Round, Rim::Plain}, {lincoln, wheat_cent}},
    {{Metal::Silver, Outline::Round, Rim::Teeth}, {liberty_nickel, roman_five}},
    {{Metal::Gold, Outline::Round, Rim::Beads}, {striding_liberty, eagle_over_sun}},
};

// One instance per table and side, each with the signature a Family entry needs. The number is not
// checked and must be below the size of the table.
template <const Showpiece* Table, int Face>
void draw_face(Painter& painter, int number) {
    // A copy, since the table is constant and only the reverse is marked as turned over.
    Blank blank = Table[number].blank;
    blank.turned_over = Face == 1;
    Die die(painter, blank);
    die.tone_field();
    Table[number].faces[Face](die);
}

void tray(Painter& painter, int) {
    // Ends at 99 while the tray painted over it ends at 95, so a dark strip of 4 remains visible
    // as its lower edge.
    painter.fill(Path::rectangle({-98, -95, 196, 194}, 10), rgb(0x24120A));
    painter.fill(Path::rectangle({-98, -98, 196, 193}, 10), downwards(-98, 95, rgb(0x8A4E2A), rgb(0x562C16)));
    painter.stroke(Path::rectangle({-94, -94, 188, 185}, 7), rgb(0x3A1C0C, 0.5F), 0.5F);
    const Path felt = Path::rectangle({-89, -89, 178, 175}, 5);
    painter.fill(felt, Paint::radial({0, -20}, {}, 130, {{0, rgb(0x27735F)}, {1, rgb(0x0C2C26)}}));
    painter.stroke(felt, rgb(0xE8BE5A), 1.4F);
    for (const float y : {-93.5F, 90.5F})
        for (const float x : {-93.F, 93.F})
            painter.fill(Path::circle({x, y}, 1.8F), rgb(0xFFD770));

    // Sinks a well slightly wider than the coin, then scales so that 100 units of a design equal
    // the coin's radius; a radius of 27 gives 0.27. The state is saved after the well and restored
    // on return, so each coin is placed in tray coordinates.
    const auto lay = [&](Vec2 centre, float radius, const Blank& blank, void (*design)(Die&)) {
        painter.fill(Path::circle(centre, radius + 1.5F), rgb(0x06191A, 0.8F));
        painter.stroke(Path::circle(centre, radius + 1.5F), rgb(0xE8BE5A, 0.7F), 0.6F);
        const SavedState saved(painter);
        painter.transform(placed(centre, radius / 100));
        Die die(painter, blank);
        die.tone_field();
        design(die);
    };
    // The positions are chosen by hand and nothing prevents overlaps. The large coin and the one
    // at (-57, -57) are about 80 apart with radii adding up to 70, and the wells take 3 of the
    // remaining 10.
    lay({0, -1}, 43, collector[4].blank, striding_liberty);
    lay({-57, -57}, 27, rare[1].blank, flowing_hair);
    lay({57, -57}, 27, collector[2].blank, lincoln);
    // Coins from here on belong to no table. Their designs are lambdas without captures, as only
    // those convert to the function pointer that lay accepts.
    lay({-57, 54}, 27, {Metal::Bronze, Outline::Hammered}, [](Die& die) { horse(die, {2, 2}, 1.15F, true); });
    lay({57, 54}, 27, {Metal::Silver, Outline::Hammered}, [](Die& die) { device(die, "icon/owl", {}, 68); });
    lay({0, -67}, 16, {Metal::Brass, Outline::Scalloped}, [](Die& die) { die.stamp(emblem("icon/lotus", {}, 66)); });
    lay({0, 65}, 16, {Metal::Copper, Outline::Twelve}, [](Die& die) { die.stamp(emblem("icon/caravel", {}, 70)); });
    lay({-67, -1}, 16, {Metal::Gold, Outline::Seven}, [](Die& die) { die.stamp(emblem("icon/lion", {}, 68)); });
    lay({67, -1}, 16, {Metal::Steel, Outline::Eight}, [](Die& die) { die.stamp(emblem("icon/queen-crown", {}, 66)); });
    // Painted last to lie over the metal: one near the rim of the large coin, the other near the
    // rim of the lower right one.
    sparkle(painter, {-27, -32}, 9);
    sparkle(painter, {76, 37}, 5);
}

// Both sides of a set use the same table and size, so a new row gains both pictures at once. The
// tray is a single picture, ignores its number and gives no count.
constexpr Family showpieces[] = {
    {"rare/#/obverse", draw_face<rare, 0>, std::size(rare)},
    {"rare/#/reverse", draw_face<rare, 1>, std::size(rare)},
    {"collector/#/obverse", draw_face<collector, 0>, std::size(collector)},
    {"collector/#/reverse", draw_face<collector, 1>, std::size(collector)},
    {"scenery/title", tray},
};

}  // namespace

Families showpiece_pictures() {
    return showpieces;
}

}  // namespace art
