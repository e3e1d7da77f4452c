#pragma once

#include "engine/platform.hpp"
#include "platform/cairo/cairo_graphics.hpp"

#include <functional>
#include <map>

namespace platform {

/// A device that exists only in memory: whoever runs the game sets its clock, its chance and its store, and reads what
/// the game did to it.
class HeadlessPlatform : public engine::Platform {
public:
    CairoGraphics cairo;
    engine::Vec2 screen{1080, 1920};
    engine::Instant instant;
    std::uint64_t seed = 1;
    std::string language = "en";
    std::optional<std::string> store;
    std::optional<std::string> write_error;  ///< While it is set, writing the store fails.
    std::function<void(std::string_view line)> on_log;

    std::map<int, engine::Playback> playing;
    std::vector<std::string> opened_addresses;
    std::string clipboard;
    std::vector<std::string> host_requests;  ///< Each with its argument, if any, after a blank.
    /// There is no network: a download stays unfinished until it is filled in here.
    std::vector<std::pair<std::string, std::shared_ptr<engine::Download>>> downloads;

    engine::Graphics& graphics() override { return cairo; }
    engine::Vec2 screen_size() override { return screen; }
    engine::Instant clock() override { return instant; }
    std::uint64_t random_seed() override { return seed; }
    std::string system_language() override { return language; }
    void log(std::string_view line) override;
    std::vector<std::string> read_store() override;
    std::optional<std::string> write_store(const std::string& text) override;
    void play(int voice, const engine::Playback& playback) override { playing[voice] = playback; }
    void stop(int voice) override { playing.erase(voice); }
    void open_address(std::string_view address) override { opened_addresses.emplace_back(address); }
    void copy_text(std::string_view text) override { clipboard = text; }
    std::shared_ptr<const engine::Download> download_picture(std::string_view address) override;
    void notify_host(std::string_view request, std::string_view argument) override;
};

}  // namespace platform
