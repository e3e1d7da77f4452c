/*
 * Builds heads, standing and seated figures, horses and icons out of hand-drawn outlines and hands
 * them to a Die, which raises or engraves them. The functions paint from back to front, so the
 * order of their calls decides what covers what. Portrait, figure, horse and quadriga each save
 * the painter's state, move to their own coordinates and let the saved state restore the old ones
 * on return. A portrait also passes one Scatter through its steps, so the sequence of random draws
 * is part of how a given sitter looks.
 */
#include "art/coins/motifs.hpp"

namespace art {
namespace {

// Only the horizontal scale keeps its sign, so a negative scale mirrors the motif without turning
// it upside down. With -0.9 the factors are -0.9 across and 0.9 down.
Transform facing(Vec2 centre, float scale) {
    return placed(centre) * Transform::scaling(scale, std::abs(scale));
}

// The outline of head and neck, facing right. Bun and Long get a finer face, with the hook and
// chin fixed and only the nose drawn from scatter; other hair takes three draws. Adding or
// reordering draws would alter existing faces, and also the locks that draw from the same scatter
// later.
Path profile(const Sitter& sitter, Scatter& scatter) {
    const bool fine = sitter.hair == Hair::Bun || sitter.hair == Hair::Long;
    const float nose = fine ? scatter.between(-3, -1) : scatter.between(-1, 3);
    const float hook = fine ? -0.5F : scatter.between(-1, 3);
    const float chin = fine ? -2 : scatter.between(-2, 4);
    Path path = shape("M-29 50Q-18 34-24 16C-46 0-42-50-2-50 16-50 27-42 29-26L31-16Q29-13 31-9");
    // The bridge and tip of the nose move together. With nose 2 and hook 1 the control point is
    // (38, -3) and the tip lies at (42, 7).
    bend_to(path, {36 + hook + nose / 2, -2 - hook}, {40 + nose, 7});
    bend_to(path, {40 + nose, 11}, {33, 12});
    // The mouth has fixed points and starts from the fixed (33, 12), so a varying nose never
    // leaves a gap above it.
    path.curve_to({32, 15}, {37, 18}, {31, 20.5F}).curve_to({36, 23}, {32, 25}, {30.5F, 27});
    // The chin offset shifts only the two control points. The curve still ends at (13, 38), where
    // the throat begins.
    path.curve_to({35 + chin, 34}, {32 + chin, 42}, {13, 38});
    bend_to(path, {8, 44}, {15, 58});
    path.curve_to({0, 58}, {-10, 46}, {-29, 50}).close();
    return path;
}

/// Short curved locks combed away from the crown of the head, kept within the mass they lie on.
void locks(Die& die, const Path& mass, std::string_view lock, float spacing, Scatter& scatter) {
    // The grid below covers the whole head whatever the mass, and each lock is shifted a little
    // and turned to point away from (-20, -46). A lock straight below that point is turned by a
    // quarter, give or take 0.06 of a turn.
    const Path one = shape(lock);
    Path all;
    for (float y = -56; y < 62; y += spacing)
        for (float x = -48; x < 42; x += spacing)
            all.add(one, placed(Vec2{x, y} + scatter.within({-2, -2, 4, 4}), 1,
                                std::atan2(y + 46, x + 20) / (2 * pi) + scatter.between(-0.06F, 0.06F)));
    // Must come before the clip, which would otherwise stay on and cut off whatever is painted
    // after the hair.
    const SavedState saved(die.painter());
    die.painter().clip(mass);
    die.painter().fill(mass, die.tones().middle.with_alpha(0.55F));
    // A light copy, shifted up and to the left, goes under the engraved lines and leaves a bright
    // edge beside each groove.
    die.painter().stroke(moved(all, placed({-0.9F, -0.9F})), die.tones().shine, 1.2F);
    die.engrave(all, 1.1F);
}

constexpr std::string_view wavy_lock = "M-5 0Q0-3 6 1";
constexpr std::string_view curl = "M-3 2C-5-5 5-5 3 1Q1 3 0 0";

// Long hair and buns are a single mass with fixed strands and draw nothing from scatter. The other
// styles are filled with locks and show an ear.
void dress_hair(Die& die, Hair hair, Scatter& scatter) {
    if (hair == Hair::Long || hair == Hair::Bun) {
        const bool loose = hair == Hair::Long;
        // The knot comes first so that the hair raised next overlaps its inner edge.
        if (!loose) {
            die.raise(shape("O-43-4 13"));
            die.engrave(shape("M-44-13Q-54-4-44 6M-42-8Q-47-3-42 2"));
        }
        die.raise(shape(loose ? "M28-30C26-60-28-64-39-28Q-42-12-54-2L-45 0Q-48 12-57 18L-45 20Q-46 30-52 37L-38 35"
                                "Q-36 42-38 48-12 40-6 12 10 2 14-18 22-22 28-30Z"
                              : "M28-30C26-60-30-64-39-26Q-42 4-24 19-12 12-8 0 10-4 14-18 22-22 28-30Z"));
        die.engrave(shape("M22-36C6-34 8-14-14-8Q-24-4-28 8M16-44C-4-42-2-24-22-18Q-30-14-33-2M4-49C-14-46-12-32-32-26"
                          "M19-29C8-24 10-10-8-6"));
        if (loose)
            die.engrave(shape("M-10 2Q-16 28-31 40M-18 0Q-22 22-42 31M-28 8Q-34 16-45 16M-34-18Q-36-8-45-3"));
        return;
    }
    // Cropped and Curly share this outline and differ only in the lock and spacing used to fill
    // it.
    const Path mass =
        shape(hair == Hair::Receding
                  ? "M17-46C0-58-34-54-39-26Q-43 2-24 20-13 14-12 2-12-12-2-10L2-2Q9-12 8-24 2-38 17-46Z"
                  : "M29-31C28-60-30-64-39-26Q-43 2-24 21-13 14-12 2-12-12-2-10L2-1Q9-10 9-19 17-21 18-28Z");
    die.raise(mass);
    locks(die, mass, hair == Hair::Curly ? curl : wavy_lock, hair == Hair::Curly ? 9 : 7.5F, scatter);
    // Raised after the locks, since otherwise they would run across the ear.
    die.raise(shape("M-2-4C-4-12-14-9-12 0Q-10 8-5 10 0 8-2-4Z"));
    die.engrave(shape("M-5-3Q-10-5-7 4"), 1);
}

void put_on(Die& die, Headwear headwear) {
    // Spreads copies along a curve from the back of the head to the brow. Share runs from 0 to 1,
    // giving (-33, -3), then (-10, -26) halfway, then (13, -41). Count must be at least 2, because
    // count - 1 is the divisor.
    const auto along_band = [](const Path& ornament, int count) {
        Path all;
        for (int i = 0; i < count; ++i) {
            const float share = static_cast<float>(i) / (count - 1);
            all.add(ornament,
                    placed({-33 + 46 * share, -3 - 54 * share + 16 * share * share}, 1, 0.1F + 0.07F * share));
        }
        return all;
    };
    // The loose ribbon ends lie behind, so they are raised before the band.
    if (headwear == Headwear::Laurel || headwear == Headwear::Diadem)
        die.raise_line(shape("M-37 0Q-52 4-46 18-43 26-48 32M-37 0Q-42 16-35 32"), 2.2F);
    // The cap needs its body before the switch, where it shares the row of leaves with Laurel.
    if (headwear == Headwear::Cap) {
        die.raise(shape("M22-40C34-64 0-66-18-56Q-52-38-40 2L-26 16Q-22-26 22-40Z"));
        die.engrave(shape("M14-52Q-10-54-26-34"));
    }
    // Lists every headwear and has no default, so a compiler that checks enum switches can point
    // out a value added later.
    switch (headwear) {
    case Headwear::Laurel:
    case Headwear::Cap:
        // Each of the six places gets two leaves, turned to either side of the band.
        die.raise(along_band(moved(leaf(), placed({}, 0.75F, -0.08F)).add(leaf(), placed({}, 0.75F, 0.09F)), 6));
        break;
    case Headwear::Diadem:
        die.raise_line(shape("M-37 0Q-14-34 18-44"), 6);
        die.engrave(along_band(shape("O-1-1 1"), 9));
        break;
    case Headwear::Ivy:
        die.raise(along_band(shape("M0-10 4-4 9-3Q7 7 0 3-7 7-9-3L-4-4Z"), 5));
        break;
    case Headwear::Crown:
        die.raise(shape("M-38-24-46-48-32-41-28-59-15-46-5-62 3-48 17-58 18-44 30-50 27-32Q-6-38-38-24Z"));
        die.engrave(shape("M-39-30Q-6-44 27-38"));
        break;
    case Headwear::Coronet:
        die.raise(shape("M-16-20Q8-38 25-57L28-34Q8-24-16-20Z"));
        die.engrave(shape("O20-40 2O10-33 1O1-28 1"), 1);
        break;
    case Headwear::Helmet:
        die.raise(shape("M8-52C-10-78-66-54-56 14L-48 30Q-50-36 8-52Z"));
        die.engrave(shape("M-4-60C-30-62-58-36-52 12"));
        // The bowl follows the outer sweep and covers its inner edge.
        die.raise(shape("M44-30Q24-40 14-50C-16-66-52-40-38-6L-42 6Q-22 4-12-12 14-18 44-30Z"));
        die.engrave(shape("M32-31Q22-36 14-30 22-27 32-31M-12-12Q-10-34 10-48M-32-20Q-28-36-22-28-14-24-14-42"));
        break;
    case Headwear::None:
        break;
    }
}

struct Joint {
    Vec2 at;
    float radius;
};

/// An arm or a leg that swells and tapers from joint to joint.
Path limb(std::initializer_list<Joint> joints) {
    std::vector<Vec2> outline;
    for (const Joint* joint = joints.begin(); joint != joints.end(); ++joint) {
        // The direction runs from the previous joint to the next. At either end the joint itself
        // stands in for the missing neighbour.
        const Vec2 along =
            std::min(joint + 1, joints.end() - 1)->at - (joint == joints.begin() ? joint : joint - 1)->at;
        const Vec2 across = Vec2{-along.y, along.x} * (joint->radius / along.length());
        outline.insert(outline.begin(), joint->at - across);
        outline.push_back(joint->at + across);
    }
    // Doubling the corners at both ends keeps the rounding from shortening the limb.
    outline.insert(outline.begin() + joints.size(), {outline[joints.size() - 1], outline[joints.size()]});
    // The other end lies where the list closes on itself, so its two corners are the last point
    // and the first. Three joints make six points, ten after the doubling.
    outline.insert(outline.end(), {outline.back(), outline.front()});
    return rounded(outline);
}

void arm(Die& die, Vec2 shoulder, Vec2 hand) {
    // The elbow hangs 6 below the midpoint, and 3 further back when the hand is not in front.
    // Shoulder (7, -28) and hand (28, -22) put it at (17.5, -19).
    const Vec2 elbow = (shoulder + hand) * 0.5F + Vec2{hand.x > 0 ? 0.F : -3.F, 6};
    die.raise(limb({{shoulder, 3.6F}, {elbow, 3}, {hand, 1.6F}}).add(Path::circle(hand, 2.5F)));
}

void leg(Die& die, Vec2 hip, Vec2 knee, Vec2 ankle) {
    // The foot is raised first so that the ankle overlaps it. Its toe points right, as figures do
    // before any mirroring.
    die.raise(moved(shape("M-3-2 2-2 9 3 9 4-3 4Z"), placed(ankle)));
    die.raise(limb(
        {{hip, 6}, {(hip + knee) * 0.5F, 5.6F}, {knee, 3.2F}, {knee * 0.65F + ankle * 0.35F, 4.6F}, {ankle, 1.9F}}));
}

void horse_leg(Die& die, Vec2 top, Vec2 knee, Vec2 fetlock, Vec2 hoof) {
    die.raise(limb({{top, 7.5F},
                    {top * 0.25F + knee * 0.75F, 3.2F},
                    {knee, 3.2F},
                    {(knee + fetlock) * 0.5F, 1.6F},
                    {fetlock, 2.4F},
                    {hoof, 3.2F}}));
}

}  // namespace

void portrait(Die& die, const Sitter& sitter, float scale, Vec2 centre) {
    Painter& painter = die.painter();
    const SavedState saved(painter);
    painter.transform(facing(centre, (sitter.faces_left ? -0.92F : 0.92F) * scale));
    // Seeded from the sitter alone, then used in turn by profile, beard and hair. A beard
    // therefore also changes the draws left for the locks.
    Scatter scatter(sitter.features);

    die.raise(profile(sitter, scatter));
    painter.fill(shape("M-4 12Q0 34 13 38 9 43 11 48-6 40-4 12ZM14-14Q22-19 30-14L27-6Q18-4 14-14Z"),
                 die.tones().dark.with_alpha(0.25F));
    painter.fill(Path::ellipse({15, 7}, {9, 8}), die.tones().shine.with_alpha(0.3F));
    die.engrave(shape("M14-16Q22-20 29-16M16-9Q21-14 26-10 22-6 16-9M33 11Q28 11 30 6M31 20 25 22"));
    painter.fill(Path::circle({23, -10}, 1.9F), die.tones().deep);
    if (sitter.draped) {
        die.raise(shape("M-24 36Q-6 50 13 46L26 58Q-8 70-38 50Z"));
        die.engrave(shape("M-22 44Q-4 58 16 52M-28 50Q-12 60 2 60O-20 44 3"));
    }
    if (sitter.beard != Beard::None) {
        static constexpr const char* beards[] = {"M-2-2Q4 24 22 29L31 28Q40 44 24 45 2 42-3 18Z",
                                                 "M-2-2Q8 18 24 16L34 14 34 19 24 23 32 26Q42 42 24 44 2 42-3 18Z",
                                                 "M-2-2Q10 16 24 15L34 14 34 19 24 23 33 26Q40 40 34 52 8 48-3 22Z"};
        // Beard::None is 0 and has no outline, hence the - 1. The list must follow the order Chin,
        // Short, Long.
        const Path beard = shape(beards[static_cast<int>(sitter.beard) - 1]);
        die.raise(beard);
        locks(die, beard, wavy_lock, 6.5F, scatter);
    }
    // Hair comes after the beard so that hair and ear cover the whiskers' upper end, and headwear
    // comes last to lie on the hair.
    dress_hair(die, sitter.hair, scatter);
    put_on(die, sitter.headwear);
}

void figure(Die& die, const Figure& pose) {
    const SavedState saved(die.painter());
    // The hands in the pose are given in these coordinates, so they scale and mirror with the
    // body.
    die.painter().transform(facing(pose.centre, pose.scale));
    if (pose.dress == Dress::Wings) {
        die.raise(shape("M-4-28C-14-56-34-50-34-22Q-34 0-28 22-22 0-6-12Z"));
        die.engrave(shape("M-28-30Q-30-10-27 6M-22-34Q-25-16-22-2M-15-34Q-19-20-16-8"), 1);
    }
    // The far arm goes before the body, which hides its shoulder; the near arm follows the body.
    arm(die, {-7, -28}, pose.back_hand);
    if (pose.dress == Dress::Armour || pose.dress == Dress::Tunic) {
        // The cloak hangs behind the legs, and the tunic raised after them covers the hips. Armour
        // and Tunic share this body and differ only at the head.
        die.raise(shape("M-8-32Q-20-10-19 22L-12 18-6-10Z"));
        leg(die, {-4, 4}, {-6, 26}, {-11, 46});
        leg(die, {4, 4}, {10, 25}, {8, 46});
        die.raise(shape("M-10-32Q0-36 10-32 11-20 7-10L13 12Q0 17-12 12L-7-10Q-11-20-10-32Z"));
        die.engrave(shape("M-7-9 8-9M-5-6-7 12M0-6 0 14M5-6 8 12M-6-22Q0-18 7-22"), 1);
    } else if (pose.dress == Dress::Seated) {
        leg(die, {0, 10}, {22, 14}, {12, 41});
        leg(die, {-4, 8}, {28, 6}, {29, 40});
        die.raise(shape("M-12-30Q0-37 12-30 11-16 7-8L8 4-10 6Q-7-10-12-30Z"));
        die.raise(shape("M-11 0Q0 2 12-1L16 14Q8 16 6 28-2 18-12 16-15 8-11 0Z"));
        die.engrave(shape("M-7-21Q-3-17 1-21 5-17 9-21M1-18 0-4M-9 5Q0 10 11 3M-8 11Q4 14 12 8"), 1);
    } else {
        die.raise(shape("M-9-32Q0-35 9-32L7-14Q14 14 16 48 0 53-17 48-10 14-6-14Z"));
        die.engrave(shape("M-6-14 7-14M-3-11Q-6 20-10 47M1-11 0 48M4-11Q10 16 9 48M-6-30 4-16"), 1);
    }
    arm(die, {7, -28}, pose.front_hand);
    die.raise(shape("M-3-33-4-37C-11-44-5-53 2-51Q7-50 7-45L9-41 7-40Q7-36 3-36L3-33Z"));
    die.engrave(shape("M3-44 4-44"), 1.2F);
    if (pose.bearded)
        die.raise(shape("M-1-42Q3-38 8-39L7-31Q-1-32-1-42Z"));
    if (pose.dress == Dress::Armour) {
        die.raise(shape("M5-57C-4-64-17-56-15-38Q-10-52 3-52Z"));
        die.raise(shape("M9-46C5-58-12-55-8-38L-2-40-1-46Z"));
    } else {
        die.raise(shape("M7-48C2-57-12-52-8-43Q-12-38-5-37-1-46 7-48Z"));
    }
}

void horse(Die& die, Vec2 centre, float scale, bool galloping) {
    const SavedState saved(die.painter());
    die.painter().transform(facing(centre, scale));
    // Tail and legs precede the body, whose outline hides where they join.
    die.raise(shape("M-36-10C-58-18-48 6-60 20-42 16-46-2-36-4Z"));
    if (galloping) {
        horse_leg(die, {-22, 4}, {-24, 24}, {-34, 36}, {-36, 42});
        horse_leg(die, {18, 4}, {40, 12}, {40, 25}, {37, 30});
        horse_leg(die, {-28, 2}, {-40, 23}, {-50, 33}, {-53, 39});
        horse_leg(die, {20, -2}, {44, -3}, {52, 8}, {53, 14});
    } else {
        horse_leg(die, {-20, 4}, {-24, 27}, {-21, 41}, {-19, 46});
        horse_leg(die, {14, 4}, {13, 27}, {12, 41}, {13, 46});
        horse_leg(die, {-28, 2}, {-36, 27}, {-37, 41}, {-36, 46});
        horse_leg(die, {20, 2}, {34, 20}, {29, 32}, {25, 36});
    }
    die.raise(shape("M27-44Q18-48 10-44L13-41Q6-40 2-34L7-33Q0-29-3-23L2-23Q-4-19-6-14L10-14Z"));
    die.raise(shape("M-38-6Q-34-18-18-15-4-11 4-16 12-38 26-42L29-50 32-41Q40-36 48-22 46-15 40-18L29-26Q26-16 29-4"
                    " 30 8 20 14 0 16-18 10-24 14-32 14-41 6-38-6Z"));
    die.engrave(shape("O34-34 1M12-8Q10 4 16 10M-20-6Q-16 4-22 12M42-27 37-21"), 1);
}

void quadriga(Die& die, Vec2 centre) {
    const SavedState saved(die.painter());
    die.painter().transform(placed(centre));
    // The driver comes first so the car hides the lower robe: its hem at 48 reaches 48 * 0.6 - 8 =
    // 20.8, just above the car's floor at 22.
    figure(die, {Dress::Robe, {-50, -8}, 0.6F, {30, -18}, {20, -10}});
    die.raise(shape("M-64 22-62 6Q-44 8-36-4L-32 22Z"));
    die.raise_line(shape("O-50 24 12M-62 24-38 24M-50 12-50 36M-32 18-10 12"), 2.2F);
    // The foremost horse is raised first, and each following one stands 8 further back and
    // overlaps it, leaving the four visible as a staggered row.
    for (const float x : {32, 24, 16, 8})
        horse(die, {x, 8}, 0.66F, true);
    die.engrave(shape("M-32-18Q0-6 34-8"), 0.9F);
    die.raise_line(shape("M-60 39 60 39"), 2);
}

void device(Die& die, std::string_view icon_id, Vec2 centre, float radius) {
    die.raise(emblem(icon_id, centre, radius));
}

}  // namespace art
