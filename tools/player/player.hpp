#pragma once

#include "engine/date_time.hpp"
#include "engine/link.hpp"
#include "platform/headless/headless_platform.hpp"
#include "scenes/variant.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Application;
class Object;
struct Game;
}  // namespace engine

/// A label, image, button or slider that is shown.
struct Element {
    engine::Rect rect;  ///< In screen pixels.
    std::optional<std::string> text;
    bool overflows = false;
    std::string picture;
    std::string handler;
    bool enabled = true;
    engine::Link<engine::Object> object;
};

/// How the application is launched. Without `now` or `store`, the clock and the store go on from the last run.
struct Launch {
    scenes::Variant variant = scenes::Variant::Mobile;
    engine::Vec2 screen{1080, 1920};
    std::string language = "en";
    std::optional<engine::DateTime> now;
    std::uint64_t seed = 1;
    std::optional<std::string> store;
};

/// Why something could not be done; empty if it was.
using Refusal = std::optional<std::string>;

/// Plays the real game headless on a virtual clock, and touches it only as a player or the platform can. The driver
/// and the tests both play through this. All but `launch` and `store` need the application to be running.
class Player {
public:
    Player();
    ~Player();

    /// Starts afresh, at the start scene.
    void launch(const Launch& how = {});
    void launch(const Launch& how, engine::Game game);
    bool running() const;
    void quit();
    void kill();

    /// Runs the game without painting.
    void wait(double seconds);
    /// Focus loss and pause; the clock moves on, or back; resume and focus.
    void away(double seconds);
    void host(std::string_view call, std::string_view argument = {});

    /// In painting order, those scrolled out of view included.
    std::vector<Element> screen();
    /// The objects of the controls that a finger could press now, after scrolling if need be, in painting order.
    std::vector<engine::Object*> within_reach();
    /// Scrolls an object into view, and tells where on the screen its centre then is.
    engine::Vec2 look_at(const engine::Object& object);
    /// Every handler bound to a control, shown or not.
    std::vector<std::string> handlers();
    /// As JSON text.
    std::string store() const { return device.store.value_or("{}"); }
    Refusal shot(const std::string& path);

    /// Scrolls the nth shown control with that handler into view and taps it. These four then run one frame.
    Refusal try_press(std::string_view handler, int nth = 0);
    Refusal try_slide(std::string_view handler, float value, int nth = 0);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);

    engine::Application& application() { return *application_; }

    platform::HeadlessPlatform device;

private:
    /// Finds a control and brings it under the finger.
    Refusal reach(std::string_view handler, int nth, engine::Object*& control);
    engine::Rect screen_rect(const engine::Object& object) const;
    void run(std::int64_t microseconds);

    std::unique_ptr<engine::Application> application_;
};
