#pragma once

#include "engine/platform.hpp"

#include <map>
#include <mutex>

namespace platform {

/// Sums the voices that are playing into one mono stream. A clip is computed a piece at a time, by the thread that
/// asks for the stream, so no sound is ever held whole or waited for.
class Mixer {
public:
    static constexpr int sample_rate = 44100;

    void play(int voice, const engine::Playback& playback);
    void stop(int voice);
    /// Writes the next samples.
    void mix(std::span<float> samples);

private:
    struct Voice {
        engine::Playback playback;
        double position = 0;  ///< In the clip's samples.
    };

    /// False once the voice has ended.
    bool add(Voice& voice, std::span<float> samples);

    std::mutex mutex_;
    std::map<int, Voice> voices_;
    std::vector<float> piece_;
};

}  // namespace platform
