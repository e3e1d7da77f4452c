/*
 * Checks the theme by rendering stretches of it at chosen offsets and examining the raw samples.
 */
#include "art/music.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

std::vector<float> piece(int first, int count) {
    // The filler 9 is far above the permitted peak, so a sample that `render` leaves unwritten
    // fails the level check.
    std::vector<float> samples(count, 9.F);
    art::main_theme().render(first, samples);
    return samples;
}

TEST(Music, TheLoopIsLongAudibleThroughoutAndNeverClips) {
    const engine::Clip theme = art::main_theme();
    EXPECT_GE(theme.length, 45 * theme.sample_rate);
    for (int first = 0; first < theme.length; first += theme.sample_rate) {
        const auto [low, high] = std::ranges::minmax(piece(first, theme.sample_rate));
        EXPECT_LT(std::max(-low, high), 0.9F) << first;
        EXPECT_GT(high - low, 0.1F) << first;
    }
}

TEST(Music, NothingClicksAtTheSeam) {
    // A click is a kink in the wave, which the second difference shows.
    const auto samples = piece(art::main_theme().length - 20, 40);
    // The first 20 samples end the loop and the next 20 begin its second round, so the seam lies
    // between indices 19 and 20.
    for (std::size_t i = 2; i < samples.size(); ++i)
        EXPECT_LT(std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]), 0.003F) << i;
}

TEST(Music, APieceIsTheSameHoweverItIsAskedFor) {
    const int length = art::main_theme().length;
    std::vector<float> joined = piece(length - 300, 300);
    // The last part starts 77 samples into the second round: 300 + 77 + 423 make the 800 that are
    // then asked for at once.
    for (const auto& part : {piece(0, 77), piece(length + 77, 423)})
        joined.insert(joined.end(), part.begin(), part.end());
    EXPECT_EQ(joined, piece(length - 300, 800));
}

}  // namespace
