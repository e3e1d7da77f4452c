#pragma once

#include <cstdint>

namespace engine {

/// Chance that depends on its seed alone, on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to, but without, `high`; `low` when the range is empty.
    int integer(int low, int high) {
        if (high <= low)
            return low;
        const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % width));
    }

    /// From `low` to `high`, both included.
    float real(float low, float high) {
        constexpr float steps = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(next() >> 40) / steps);
    }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

}  // namespace engine
