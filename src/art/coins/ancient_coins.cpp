// The 22 ancient coins, both faces, after their descriptions in the text catalogue.
#include "art/coins/motifs.hpp"
#include "art/family.hpp"

namespace art {
namespace {

using enum Metal;
using enum Headwear;

// Draws the same head twice, looking left at x -17 and right at x 17, each clipped to its own half
// of the face. The right half starts at -0.5, so the clips overlap a little and leave no seam.
void janus(Die& die) {
    for (const float side : {-1, 1}) {
        // Made anew in each pass, so that the first clip ends before the second is set. Together
        // the two would leave only a sliver.
        const SavedState saved(die.painter());
        die.painter().clip(Path::rectangle({side < 0 ? -100.F : -0.5F, -100, 100, 200}));
        portrait(die, {.hair = Hair::Curly, .headwear = Laurel, .faces_left = side < 0}, 1.08F, {side * 17, -6});
    }
    die.legend("XXX", below);
}

// The points given to the figures meet the lines drawn afterwards. On the left, x is -28 + 0.98 *
// 20 = -8.4 and y is -8 - 0.98 * 6 = -13.9, close to the upper end of a crossed line at (-8, -14).
// Whoever moves a figure has to move these lines with it.
void oath(Die& die) {
    figure(die, {Dress::Armour, {-28, -8}, 0.98F, {20, -6}, {-19, -22}});
    figure(die, {Dress::Armour, {28, -8}, -0.98F, {20, -6}, {-19, -22}});
    die.raise_line(mirrored(shape("M47-52 47 42M8-14-8 14M0 44 56 44")), 2);
    die.inscribe("ROMA", {0, 58}, 19);
}

void hercules(Die& die) {
    die.raise(shape("M-30 48-32 26-20 12 6 14 12 48Z"));
    die.raise_line(shape("M22-52 26 46M-34-14-14 10"), 2.4F);
    figure(die, {Dress::Seated, {-6, 0}, 1, {29, -30}, {-20, -2}, true});
    // The disc goes over the finished figure, and its rings are cut after it, because a raised
    // shape fills its whole area and would hide them.
    die.raise(shape("O-32 26 17"));
    die.engrave(shape("O-32 26 12O-32 26 3"));
    die.legend("L·REGVLVS", on_left);
    die.legend("IIII·VIR·A·P·F", on_right);
}

void axe_and_bowl(Die& die) {
    die.raise_line(shape("M20-46 20 48"), 4.5F);
    die.raise(shape("M28-38 12-38Q0-40-8-50-18-30-8-12 0-24 12-26L28-26Z"));
    die.raise(shape("M-46 6 2 6Q0 30-18 33L-12 44-32 44-26 33Q-44 30-46 6Z"));
    die.engrave(shape("M-43 13-1 13M-36 17-30 28M-22 17-22 30M-8 17-14 28M-4-41Q-11-30-4-21"));
    die.legend("CAESAR", on_left);
    die.legend("DICT", on_right);
}

void jug_and_staff(Die& die) {
    die.wreath(67);
    die.raise_line(shape("M-28-28C-48-34-46-10-34-4M24 30 26-12C44-22 38-46 22-42 12-38 16-24 26-29"), 3.6F);
    die.raise(shape("M-28-36-4-38-12-20C10-8 2 16-13 24L-8 31-30 31-25 24C-42 16-46-8-25-20Z"));
    die.inscribe("ITER", {0, 45}, 17);
}

void helios(Die& die) {
    die.raise(star({-50, -26}, 12, 9));
    quadriga(die, {0, 8});
    device(die, "icon/eagle-emblem", {-4, -50}, 24);
    device(die, "icon/sad-crab", {0, 63}, 15);
}

void eagle_with_hare(Die& die) {
    // The hare hangs stretched out from the talons.
    die.raise(shape("M26 40Q34 26 50 22 46 34 32 42ZM22 40Q24 28 36 20 36 32 28 42Z"));
    die.raise(shape("O-37 38 5"));
    die.raise(shape("M-34 40C-26 26 4 32 22 39Q34 34 44 50 36 55 26 51L30 64 24 65 14 53Q-2 56-16 52L-22 60-42 62-42 58"
                    "-30 54Q-38 48-34 40Z"));
    die.engrave(shape("O33 45 1M-16 52Q-12 42-22 39"), 1);
    device(die, "icon/eagle-emblem", {0, -14}, 62);
}

void nike(Die& die) {
    figure(die, {Dress::Wings, {-2, 2}, -1.1F});
    die.raise_line(shape("O-40-20 8M20 30 22-50M16-43 28-43M-44 40-44 8M-52 8Q-52 22-44 22-36 22-36 8"), 2.2F);
    die.legend("ΑΛΕΞΑΝΔΡΟΥ", on_right);
}

void lion_and_bull(Die& die) {
    die.raise(shape("M40-24Q26-26 22-46 34-34 46-32Z"));
    die.raise(shape("M74-22Q58-34 36-26 24-14 11 2 8 12 16 16 28 16 38 10 42 30 54 38L72 36Q80 8 74-22Z"));
    die.raise(shape("M34-22Q16-22 10-42 24-30 40-29ZM44-18Q52-28 62-24 56-14 44-18Z"));
    die.engrave(shape("O32-9 2O16 5 1M16 12 26 9M38 10Q46 2 46-8M54-6Q56 14 48 26M62-8Q66 14 58 32"));
    device(die, "icon/lion", {-38, 0}, 46);
    die.raise_line(shape("M-60 46 60 46"), 3);
}

void punches(Die& die) {
    Scatter scatter(5);
    for (const Rect punch : {Rect{-66, -36, 70, 72}, Rect{11, -27, 54, 56}}) {
        die.stamp(Path::rectangle(punch, 6));
        // The floor is inset by 6 and 7 at the left and top but by only 1 at the right and bottom:
        // the first punch spans x -66 to 4, its floor -60 to 3. The wide strip left dark reads as
        // a wall in shadow under light from the top left.
        die.painter().fill(Path::rectangle({punch.x + 6, punch.y + 7, punch.width - 7, punch.height - 8}, 5),
                           die.tones().dark.mixed(die.tones().middle, 0.4F));
        for (int i = 0; i < 7; ++i)
            die.painter().fill(lump(scatter.within(punch.grown(-17)), 12, 0.6F, scatter),
                               die.tones().middle.with_alpha(0.5F));
    }
}

/// The signs for "good gold": a heart and windpipe above a beaded collar.
void hieroglyphs(Die& die) {
    // The stem runs down to y 20. The heart, which starts at y 18, and the collar are raised over
    // it later and hide its foot and middle, so the order matters.
    die.raise_line(shape("M0-60 0 20M-11-52 11-52M-11-43 11-43"), 4.5F);
    die.raise(shape("M0 18C22 24 18 58 0 60-18 58-22 24 0 18Z"));
    die.raise(shape("M-52-28 52-28 58 14 46 14 42-16Q36 6 0 8-36 6-42-16L-46 14-58 14Z"));
    die.engrave(shape("M-36-19 36-19M-32-13Q0 8 32-13M-7 34 7 34M0 28 0 48"));
    die.raise(mirrored(shape("O10 14 3O22 11 3O33 5 3")));
}

/// As a god he wears the ram's horn of Ammon.
void alexander(Die& die) {
    portrait(die, {Hair::Curly, Diadem, Beard::None, 7}, 1.18F, {0, 3});
    die.raise(shape("M10-24C-8-40-34-20-24 4Q-16 22 4 16-12 12-14-2C-14-16-2-18 6-12Z"));
    die.engrave(shape("M1-28 0-16M-9-27-6-15M-18-21-11-11M-24-11-14-6M-24 1-14 1M-18 11-11 7"), 1);
}

void pontic_god(Die& die) {
    figure(die, {Dress::Tunic, {6, 0}, -1.08F, {26, -18}});
    device(die, "icon/cornucopia", {34, -16}, 19);
    device(die, "icon/vine-leaf", {-28, -28}, 13);
    device(die, "icon/deer", {-30, 28}, 23);
    die.legend("ΒΑΣΙΛΕΩΣ", on_right);
    die.legend("ΦΑΡΝΑΚΟΥ", on_left);
}

void arethusa(Die& die) {
    portrait(die, {.hair = Hair::Bun, .headwear = Diadem, .features = 9, .faces_left = true});
    // Each piece is turned by the same fraction that places it on the dial, so its upper side
    // faces the rim. At 0.11 that is about 40 degrees clockwise from the top.
    for (const float turns : {0.11F, 0.37F, 0.63F, 0.87F})
        die.raise(moved(shape("M-25 5Q-16-7 2-7L8-13 10-6Q18-4 22 1L29-3 27 4 30 10 21 5Q4 1-6 4L-4 10-12 5Z"),
                        placed(on_dial(65, turns), 1, turns)));
}

void victorious_chariot(Die& die) {
    quadriga(die, {0, 16});
    // The tilt has to begin after the chariot is drawn. The figure sits at the new origin, so it
    // turns about its own middle at (4, -44), by 0.19 of a turn or about 68 degrees anticlockwise.
    const SavedState saved(die.painter());
    die.painter().transform(placed({4, -44}, 1, -0.19F));
    figure(die, {Dress::Wings, {}, -0.6F, {16, -52}});
}

void temple_cup(Die& die) {
    die.raise(
        shape("M-34-22 34-22 29-16Q28 10 4 16L4 24 9 28 4 32 5 40 20 48-20 48-5 40-4 32-9 28-4 24-4 16Q-28 10-29-16Z"));
    die.raise(mirrored(shape("O6-26 3O17-26 3O28-26 3")));
    die.inscribe("שה", {0, -44}, 20);
    die.eastern_legend("שקל", {0.23F, 0.3F, 17});
    die.eastern_legend("ישראל", {0.77F, 0.3F, 17});
}

void pomegranates(Die& die) {
    die.raise_line(shape("M0 52 0-20M0 22Q-6 2-26-2M0 22Q6 2 26-2"), 3.5F);
    const Path fruit = shape("M-4-11-8-21-3-18 0-23 3-18 8-21 4-11C20-4 12 13 0 13-12 13-20-4-4-11Z");
    // The middle fruit stands upright at y -30; the outer two sit at y -6 and lean outwards by
    // 0.16 of a turn, some 58 degrees. They cover the ends of the stems, which are therefore drawn
    // first.
    for (const float side : {-1, 0, 1})
        die.raise(moved(fruit, placed({side * 33, side == 0 ? -30.F : -6.F}, 1, side * 0.16F)));
    die.eastern_legend("ירושלים הקדושה", {0, 0.7F, 17});
}

void victory_and_palm(Die& die) {
    device(die, "icon/palm-tree", {22, -2}, 47);
    figure(die, {Dress::Wings, {-20, 2}, 0.95F});
    die.raise(shape("O18-4 12"));
    die.engrave(shape("O18-4 8"));
    die.legend("IVDAEA", on_left);
    die.legend("DEVICTA", on_right);
}

void parthian_horse(Die& die) {
    horse(die, {4, 0}, 1.2F, false);
    die.raise(shape("M-20-19Q-6-13 6-21L6 2-20 2Z"));
    die.raise(shape("M-20-4-10-4-14 34-22 32ZM-6 0 1 0 2 28-5 28Z"));
}

void temple(Die& die) {
    device(die, "icon/greek-temple", {0, 12}, 60);
    die.inscribe("NE    PT", {0, -40}, 14);
    die.legend("CN·DOMITIVS·L·F·IMP", all_round);
}

void trophy(Die& die) {
    die.raise_line(shape("M0-44 0 46M-30-24 30-24M-26-46-36 10M-42-42-22 6"), 3);
    die.raise(shape("M-13-30 13-30 9-6 15 14-15 14-9-6ZM-11-36C-11-58 11-58 11-36Z"));
    die.raise(Path::ellipse({30, -18}, {11, 21}));
    die.raise(mirrored(shape("M4 46 6 32 28 32Q38 30 38 18 48 34 34 46Z")));
    // The small ring at (30, -18) shares its centre with the oval raised above, so the two have to
    // move together.
    die.engrave(shape("M-9-6 9-6M-5-3-8 13M0-3 0 13M5-3 8 13O30-18 3"));
    die.legend("CASCA", on_left);
    die.legend("LONGVS", on_right);
}

void justice(Die& die) {
    figure(die, {Dress::Robe, {2, 0}, -1.08F, {32, -22}});
    // The scales hang from the figure's hand: 2 - 1.08 * 32 is about -32.6 and -1.08 * 22 about
    // -23.8, close to the start of the line at (-33, -24). The pans struck next are centred under
    // the beam's ends at x -45 and -21.
    die.raise_line(shape("M-33-24-33-14M-45-14-21-14M-45-14-45 4M-21-14-21 4"), 1.3F);
    die.raise(shape("M-53 4-37 4Q-45 15-53 4ZM-29 4-13 4Q-21 15-29 4Z"));
    device(die, "icon/cornucopia", {32, -16}, 21);
    die.legend("IVSTITIA AVG", {0, 0.6F});
}

void jupiter(Die& die) {
    die.raise_line(shape("M30-46 32 46M28 14-4 14M22 14 22 44M0 14 0 44"), 3);
    figure(die, {Dress::Seated, {10, 0}, -1, {36, -16}, {-20, -36}, true});
    figure(die, {Dress::Wings, {-28, -32}, 0.32F});
    device(die, "icon/eagle-emblem", {-38, 26}, 16);
    die.legend("IOVI VICTORI", {0, 0.6F});
}

void emperor_and_victory(Die& die) {
    figure(die, {Dress::Wings, {-24, 2}, 0.88F, {22, -14}});
    figure(die, {Dress::Armour, {28, 0}, -0.92F, {24, -12}, {-14, 2}});
    // The disc's lowest point is -19 + 8 = -11, level with the inner hands of both figures, which
    // come out at about y -10 and -11, so they seem to hold it between them.
    die.raise(shape("O1-19 8"));
    die.raise_line(shape("M-40 48 40 48"), 2);
    die.legend("VICTORIA AETERNA AVG N", {0, 0.72F});
}

void address(Die& die) {
    // Drawn from left to right in steps of 11, so each figure overlaps the one before it.
    for (const float x : {-46, -35, -24, -13, -2})
        figure(die, {Dress::Armour, {x, 14}, 0.62F, {11, -4}, {-9, -2}});
    die.raise_line(shape("M-38-18-38-36M-20-18-20-42M-2-18-2-40O-38-39 3O-20-45 3O-2-43 3"), 1.6F);
    die.raise(shape("M14 26 52 26 52 46 14 46Z"));
    figure(die, {Dress::Robe, {33, -10}, -0.72F, {28, -44}});
    die.legend("ADLOCVT");
    die.inscribe("COH", {0, 61}, 18);
}

void faun(Die& die) {
    die.raise_line(shape("M-20 14C-44 4-34 40-50 34"), 4);
    figure(die, {Dress::Seated, {-10, 2}, 1.15F, {26, -26}, {-20, 20}, true});
    die.raise(shape("M12-46 38-46Q36-32 27-31L31-25 19-25 23-31Q14-32 12-46ZM-13-47-19-58-9-52Z"));
    die.legend("N", on_left);
    die.legend("AXI ON", on_right);
}

void two_victories(Die& die) {
    figure(die, {Dress::Wings, {-40, 4}, 0.84F, {18, -14}, {14, 4}});
    figure(die, {Dress::Wings, {40, 4}, -0.84F, {18, -14}, {14, 4}});
    die.wreath(24, {0, -12});
    die.inscribe("VOT", {0, -19}, 13);
    die.inscribe("XXX", {0, -5}, 13);
    die.raise_line(shape("M-50 49 50 49"), 2);
    die.inscribe("SMN", {0, 61}, 15);
}

void brutus(Die& die) {
    die.wreath(69);
    portrait(die, {Hair::Cropped, None, Beard::Short, 15}, 0.8F, {0, 8});
    // A legend runs at radius 67.5, which the wreath of radius 69 already takes. Shrinking the
    // painter to 0.76 brings it in to about 51, inside the leaves.
    const SavedState saved(die.painter());
    die.painter().transform(placed({}, 0.76F));
    die.legend("BRVTVS  IMP", {0, 0.6F, 19});
}

/// Most obverses are a head, with or without a legend around it.
struct Ancient {
    Metal metal;
    // Needed in every row: with a null here, draw_face would strike the sitter's head on this side
    // too.
    void (*reverse)(Die&);
    Sitter sitter = {};
    std::string_view legend = {};
    // When set, it draws the whole obverse, and sitter and legend are not read.
    void (*obverse)(Die&) = nullptr;
};

// A row's position is the coin's number. It seeds the blank, and where a sitter's fourth value is
// given, it is that same number. Inserting a row in the middle would renumber the coins after it
// and so change their outline and wear.
constexpr Ancient ancients[] = {
    {Gold, oath, {}, "", janus},
    {Gold, hercules, {Hair::Curly, None, Beard::None, 1}, "M·ANTONIVS·III·VIR·R·P·C"},
    {Gold, jug_and_staff, {}, "", axe_and_bowl},
    {Silver, eagle_with_hare, {}, "", helios},
    {Gold, nike, {Hair::Long, Helmet}},
    {Electrum, punches, {}, "", lion_and_bull},
    {Gold, hieroglyphs, {}, "", [](Die& die) { horse(die, {2, 2}, 1.15F, true); }},
    {Gold, [](Die& die) { device(die, "icon/trireme", {}, 74); }, {}, "", alexander},
    {Gold, pontic_god, {Hair::Curly, Diadem, Beard::Short, 8}},
    {Silver, victorious_chariot, {}, "", arethusa},
    {Silver, pomegranates, {}, "", temple_cup},
    {Silver,
     [](Die& die) { device(die, "icon/elephant", {}, 72); },
     {Hair::Curly, Laurel, Beard::Short, 11, false, true}},
    {Gold, victory_and_palm, {Hair::Receding, Laurel, Beard::None, 12}, "IMP CAESAR VESPASIANVS AVG"},
    {Gold, parthian_horse, {Hair::Cropped, None, Beard::None, 13, true}, "Q·LABIENVS·PARTHICVS·IMP"},
    {Gold, temple, {Hair::Receding, None, Beard::None, 14}, "AHENOBAR"},
    {Gold, trophy, {}, "", brutus},
    {Gold, justice, {Hair::Cropped, Laurel, Beard::Long, 16, true}, "IMP CAES C PESC NIGER IVST AVG"},
    {Gold, jupiter, {Hair::Curly, Laurel, Beard::Short, 17}, "IMP CAES D CLO SEP ALB AVG"},
    {Gold, emperor_and_victory, {Hair::Cropped, Laurel, Beard::Short, 18}, "MAXENTIVS      P F AVG"},
    {Copper, address, {Hair::Cropped, Laurel, Beard::None, 19, false, true}, "C CAESAR AVG GERMANICVS PON M"},
    {Silver, faun, {Hair::Bun, Ivy, Beard::Long, 20}},
    {Gold, two_victories, {Hair::Cropped, Diadem, Beard::None, 21, true}, "CONSTANTINVS    MAX AVG"},
};

// Both faces pass the row number as the seed, and Reverse mirrors the blank, so the two sides of a
// coin share one outline. The number has to be an index into the table, from 0 to 21.
template <bool Reverse>
void draw_face(Painter& painter, int number) {
    const Ancient& coin = ancients[number];
    Die die(painter,
            {coin.metal, Outline::Hammered, coin.metal == Electrum ? Rim::Plain : Rim::Beads, number, Reverse});
    die.tone_field();
    if (const auto design = Reverse ? coin.reverse : coin.obverse)
        return design(die);
    // Reached only where no drawing function is given. A head without a legend may be larger, 1.18
    // against 1.05, since the band along the rim stays empty.
    portrait(die, coin.sitter, coin.legend.empty() ? 1.18F : 1.05F, {0, 3});
    die.legend(coin.legend, {0, 0.76F});
}

// Both counts come from the table, so a new row adds a picture to each family.
constexpr Family faces[] = {{"ancient/#/obverse", draw_face<false>, std::size(ancients)},
                            {"ancient/#/reverse", draw_face<true>, std::size(ancients)}};

}  // namespace

Families ancient_coin_pictures() {
    return faces;
}

}  // namespace art
