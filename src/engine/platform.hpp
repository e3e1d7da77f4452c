#pragma once

#include "engine/clip.hpp"
#include "engine/graphics/painter.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One reading of the device's clocks.
struct Instant {
    std::int64_t steady = 0;  ///< Microseconds from any fixed moment; never set back.
    std::int64_t utc = 0;     ///< Microseconds since 1970.
    int utc_offset = 0;       ///< Seconds that local time is ahead.
};

/// A picture on its way. The platform fills it in on the main thread.
struct Download {
    bool finished = false;
    std::string error;                 ///< Why there is no picture.
    std::shared_ptr<Surface> picture;  ///< Empty after an error.
};

/// How a clip is played.
struct Playback {
    Clip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// All that the engine needs of the place where it runs: a desktop, a browser, or a test.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Graphics& graphics() = 0;
    /// In pixels.
    virtual Vec2 screen_size() = 0;
    virtual Instant clock() = 0;
    virtual std::uint64_t random_seed() = 0;
    /// A two-letter code in lower case, such as "de".
    virtual std::string system_language() = 0;
    virtual void log(std::string_view line) = 0;

    /// Every copy of the store that there is, the newest first; none before the first write.
    virtual std::vector<std::string> read_store() = 0;
    /// Replaces the store whole or not at all. Returns what went wrong, if anything.
    virtual std::optional<std::string> write_store(const std::string& text) = 0;

    /// Plays from the beginning on a voice, in place of whatever that voice was playing.
    virtual void play(int voice, const Playback& playback) = 0;
    virtual void stop(int voice) = 0;

    virtual void open_address(std::string_view address) = 0;
    virtual void copy_text(std::string_view text) = 0;
    /// Never blocks. Only http and https addresses are followed, within limits on time, bytes and pixels.
    virtual std::shared_ptr<const Download> download_picture(std::string_view address) = 0;
    /// Tells the page that embeds the game, where there is one.
    virtual void notify_host(std::string_view request, std::string_view argument) = 0;
};

}  // namespace engine
