#pragma once

#include "engine/component.hpp"
#include "engine/platform.hpp"

namespace engine {

/// Plays one clip, until it is stopped or destroyed.
class AudioSource : public Component {
public:
    explicit AudioSource(const Playback& playback);
    ~AudioSource() override { stop(); }

    /// From the beginning, also if it is playing.
    void play();
    void stop();

private:
    Playback playback_;
    int voice_;
};

}  // namespace engine
