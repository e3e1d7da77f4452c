#pragma once

#include "engine/platform.hpp"
#include "platform/browser/canvas_graphics.hpp"

namespace platform {

/// A browser's tab. Each service is a thin call to one of the scripts in web/, which say how it behaves.
class BrowserPlatform : public engine::Platform {
public:
    /// The canvas that the player sees.
    engine::Surface& screen() { return *screen_; }
    /// Takes note that the page has given the canvas a new size.
    void screen_resized() { screen_ = CanvasGraphics::adopt(CanvasGraphics::screen); }

    engine::Graphics& graphics() override { return graphics_; }
    engine::Vec2 screen_size() override { return screen_->size(); }
    engine::Instant clock() override;
    std::uint64_t random_seed() override;
    std::string system_language() override;
    void log(std::string_view line) override;
    std::vector<std::string> read_store() override;
    std::optional<std::string> write_store(const std::string& text) override;
    void play(int voice, const engine::Playback& playback) override;
    void stop(int voice) override;
    void open_address(std::string_view address) override;
    void copy_text(std::string_view text) override;
    std::shared_ptr<const engine::Download> download_picture(std::string_view address) override;
    void notify_host(std::string_view request, std::string_view argument) override;

private:
    CanvasGraphics graphics_;
    std::unique_ptr<engine::Surface> screen_ = CanvasGraphics::adopt(CanvasGraphics::screen);
};

}  // namespace platform
