#include "platform/desktop/mixer.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Mixer;

/// 0, 1/4, 1/2, 3/4, at half the mixer's rate.
constexpr engine::Clip ramp{Mixer::sample_rate / 2, 4, [](int first, std::span<float> samples) {
                                for (float& sample : samples)
                                    sample = static_cast<float>(first++ % 4) / 4;
                            }};

/// The next samples in eighths, taken three at a time so that the pieces' seams fall everywhere.
std::string listen(Mixer& mixer) {
    std::string eighths;
    std::array<float, 3> piece{};
    while (eighths.size() < 12) {
        mixer.mix(piece);
        for (const float sample : piece)
            eighths += std::to_string(std::lround(sample * 8));
    }
    return eighths;
}

TEST(Mixer, ResamplesLoopsSumsAndEndsItsVoices) {
    Mixer mixer;
    mixer.play(0, {ramp});
    EXPECT_EQ(listen(mixer), "012345630000");
    mixer.play(0, {.clip = ramp, .loop = true});
    EXPECT_EQ(listen(mixer), "012345630123");
    mixer.play(0, {.clip = ramp, .volume = 0.5F, .pitch = 2, .loop = true});
    mixer.play(1, {.clip = ramp, .pitch = 2});
    EXPECT_EQ(listen(mixer), "036801230123");
    mixer.stop(0);
    EXPECT_EQ(listen(mixer), "000000000000");
}

}  // namespace
