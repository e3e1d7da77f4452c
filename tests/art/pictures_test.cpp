/*
 * Draws pictures on small Cairo surfaces and judges them by their pixels. Tests that walk through
 * `art::picture_ids()` take in a newly listed picture by themselves, while counts such as the 438
 * coins are written out here and have to follow the game. The drawing tests share `draw`, which
 * also checks that drawing succeeds exactly when `has_picture` knows the id; the cache test draws
 * through a `PictureCache` instead.
 */
#include "art/pictures.hpp"

#include "engine/ui/picture_cache.hpp"
#include "platform/cairo/cairo_graphics.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

using namespace engine;
using Pixels = std::vector<std::uint32_t>;

/// Draws into `box` on a square surface.
Pixels draw(const std::string& id, int side, const Rect& box) {
    const auto surface = platform::CairoGraphics().create_pixels(side, side);
    // `draw_picture` is given only a size, so the box's position has to come from the transform.
    surface->painter().transform(Transform::translation({box.x, box.y}));
    EXPECT_EQ(art::draw_picture(id, surface->painter(), box.size()), art::has_picture(id)) << id;
    const auto pixels = surface->pixels();
    return {pixels.begin(), pixels.end()};
}

Pixels draw(const std::string& id, int side) {
    return draw(id, side, {0, 0, static_cast<float>(side), static_cast<float>(side)});
}

TEST(Pictures, EveryPictureDrawsSomethingInsideItsBoxAndNothingOutside) {
    constexpr int side = 56;
    // Neither square nor centred: a picture that swapped width and height would be 48 high and
    // reach below row 44, where the box ends.
    constexpr Rect box{4, 12, 48, 32};
    for (const std::string& id : art::picture_ids()) {
        int inside = 0;
        int outside = 0;
        for (int index = 0; const std::uint32_t pixel : draw(id, side, box)) {
            // Pixels come row by row: with a side of 56, index 60 is column 4 of row 1.
            const Vec2 at{static_cast<float>(index % side), static_cast<float>(index / side)};
            (box.contains(at) ? inside : outside) += pixel != 0;
            ++index;
        }
        EXPECT_GT(inside, 30) << id;
        EXPECT_EQ(outside, 0) << id;
    }
}

TEST(Pictures, LandsAndSoilsFillABoxOfAnyShape) {
    for (const std::string& id : art::picture_ids()) {
        if (!id.starts_with("land/") && !id.starts_with("soil/"))
            continue;
        for (const Rect box : {Rect{0, 0, 60, 20}, Rect{0, 0, 30, 60}}) {
            // The top byte is the alpha. A rounded corner or a soft edge leaves fewer than 60 * 20
            // = 1200 opaque pixels in the first box, and paint beyond the box gives more.
            const auto opaque = std::ranges::count_if(draw(id, 60, box), [](auto pixel) { return pixel >> 24 == 255; });
            EXPECT_EQ(opaque, box.area()) << id;
        }
    }
}

TEST(Pictures, EachRunHasAsManyPicturesAsTheGameHasThings) {
    const std::tuple<std::string, int, std::string> runs[] = {
        {"coin/", 438, ""},       {"ancient/", 22, "/obverse"},  {"ancient/", 22, "/reverse"},
        {"rare/", 4, "/reverse"}, {"collector/", 5, "/obverse"}, {"find/0/", 7, ""},
        {"find/1/", 12, ""},      {"find/2/", 24, ""},           {"find/3/", 30, ""},
        {"find/4/", 32, ""},      {"completion/", 5, ""},
    };
    for (const auto& [prefix, count, suffix] : runs) {
        // Numbers start at 0, so with 438 coins the last id is "coin/437" and "coin/438" must be
        // unknown.
        EXPECT_TRUE(art::has_picture(prefix + std::to_string(count - 1) + suffix)) << prefix;
        EXPECT_FALSE(art::has_picture(prefix + std::to_string(count) + suffix)) << prefix;
    }
}

TEST(Pictures, AnUnknownIdIsRefusedAndDrawsNothing) {
    // 4294967296 is 2 to the power 32: cut to 32 bits it would become 0 and pass for the first
    // coin.
    for (const std::string id : {"", "coin", "coin/", "coin/#", "coin/-1", "coin/1x", "coin/4294967296", "ancient/3",
                                 "ancient/3/edge", "find/5/0", "badge/3", "icon/", "icon/no-such-icon", "flag/zz"}) {
        EXPECT_FALSE(art::has_picture(id)) << id;
        EXPECT_EQ(draw(id, 8), Pixels(64)) << id;
    }
}

TEST(Pictures, NoTwoCoinsAreAlike) {
    std::set<Pixels> seen;
    for (const std::string& id : art::picture_ids()) {
        for (const char* kind : {"coin/", "ancient/", "rare/", "collector/", "find/", "completion/"}) {
            if (id.starts_with(kind)) {
                // `insert` reports false for an image already in the set. One set serves all the
                // kinds, so a find may not look like a coin either.
                EXPECT_TRUE(seen.insert(draw(id, 32)).second) << id;
            }
        }
    }
}

TEST(Pictures, ScrollingThroughEveryCoinAgainAndAgainKeepsTheCacheBounded) {
    // Static, so the lambda can count without capturing it; set to 0 separately because a repeated
    // run in the same process would keep the old count.
    static int drawn;
    drawn = 0;
    platform::CairoGraphics graphics;
    PictureCache cache(graphics, [](std::string_view id, Painter& painter, Vec2 size) {
        ++drawn;
        return art::draw_picture(id, painter, size);
    });
    for (int step = 0; step < 2 * 438; ++step) {
        // Asked for again before each coin, so it stays recently used and has to survive while
        // older coins make room.
        cache.get("badge/unknown", {65, 110});
        cache.get("coin/" + std::to_string(step % 438), {140, 140});
        ASSERT_LE(cache.bytes(), PictureCache::capacity);
    }
    // The coins are more than it holds, so each was forgotten; the picture that stayed on the screen was not.
    EXPECT_EQ(drawn, 2 * 438 + 1);
}

/// The pattern of light and dark in the middle of a coin, whatever its metal: mean 0 and length 1.
std::vector<float> emblem_pattern(int level) {
    constexpr int side = 48;
    std::vector<float> pattern;
    for (int index = 0; const std::uint32_t pixel : draw("coin/" + std::to_string(level), side)) {
        // Takes the brightness of the pixels less than 12 from the centre. The three weights add
        // up to 1, so colour is reduced to a grey value.
        if (Vec2{index % side - 23.5F, index / side - 23.F}.length() < 12)
            pattern.push_back(0.3F * (pixel >> 16 & 255) + 0.59F * (pixel >> 8 & 255) + 0.11F * (pixel & 255));
        ++index;
    }
    // Taking away the mean removes how light the metal is, and dividing by the length removes its
    // contrast. A completely even middle would have length 0 and give NaN, which fails the
    // comparison in the test below.
    const float mean = std::reduce(pattern.begin(), pattern.end()) / pattern.size();
    for (float& value : pattern)
        value -= mean;
    const float length = std::sqrt(std::inner_product(pattern.begin(), pattern.end(), pattern.begin(), 0.F));
    for (float& value : pattern)
        value /= length;
    return pattern;
}

TEST(Pictures, AnyTenSuccessiveLevelsDifferWithoutColour) {
    std::vector<std::vector<float>> patterns;
    for (int level = 0; level < 438; ++level) {
        // The reference stays valid through the inner loop because the vector grows only at the
        // next level.
        const auto& pattern = patterns.emplace_back(emblem_pattern(level));
        // Looks back nine levels, so level 20 is compared with 11 to 19; over the whole loop this
        // covers each pair within ten successive levels.
        for (int earlier = std::max(0, level - 9); earlier < level; ++earlier) {
            // For patterns of mean 0 and length 1 this is their correlation: 1 for the same
            // pattern, about 0 for unrelated ones.
            const float likeness = std::inner_product(pattern.begin(), pattern.end(), patterns[earlier].begin(), 0.F);
            EXPECT_LT(likeness, 0.7F) << "levels " << earlier << " and " << level;
        }
    }
}

}  // namespace
