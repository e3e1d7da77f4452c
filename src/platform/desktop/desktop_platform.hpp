#pragma once

#include "platform/desktop/downloader.hpp"
#include "platform/desktop/mixer.hpp"
#include "platform/desktop/store_folder.hpp"
#include "platform/desktop/window.hpp"

namespace platform {

/// A desktop computer: a window, a folder for the saved game, and a loudspeaker if there is one.
class DesktopPlatform final : public engine::Platform {
public:
    /// Throws, with a sentence for the user, if the folder or the window cannot be had.
    DesktopPlatform(const char* title, const std::filesystem::path& data_dir) : store_(data_dir), window_(title) {}

    /// Runs the game until it quits, its window is closed, or the process is asked to end. `icon` is a picture's id.
    void run(engine::Game game, std::string_view icon);

    engine::Graphics& graphics() override { return graphics_; }
    engine::Vec2 screen_size() override { return window_.size(); }
    engine::Instant clock() override;
    std::uint64_t random_seed() override;
    std::string system_language() override;
    void log(std::string_view line) override;
    std::vector<std::string> read_store() override { return store_.read(); }
    std::optional<std::string> write_store(const std::string& text) override { return store_.write(text); }
    void play(int voice, const engine::Playback& playback) override;
    void stop(int voice) override { mixer_.stop(voice); }
    void open_address(std::string_view address) override;
    void copy_text(std::string_view text) override;
    std::shared_ptr<const engine::Download> download_picture(std::string_view address) override;
    void notify_host(std::string_view /*request*/, std::string_view /*argument*/) override {}

private:
    /// Sleeps until the next frame is due, and hands on the input that comes meanwhile. False once it is time to quit.
    bool await_frame(engine::Application& application, std::int64_t last_frame);

    CairoGraphics graphics_;
    StoreFolder store_;
    Downloader downloader_;
    Mixer mixer_;
    Window window_;                         ///< After the mixer: its end closes the loudspeaker too.
    std::optional<std::uint32_t> speaker_;  ///< Opened for the first sound; 0 if there is none.
};

}  // namespace platform
