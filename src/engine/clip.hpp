#pragma once

#include <span>

namespace engine {

/// A mono sound that is computed when it is needed, a piece at a time.
struct Clip {
    int sample_rate = 0;
    int length = 0;  ///< In samples.
    /// Writes the samples from `first` on, each between -1 and 1; past the end the clip begins again.
    /// The result depends on the arguments alone, so any thread may ask for any piece.
    void (*render)(int first, std::span<float> samples) = nullptr;
};

}  // namespace engine
