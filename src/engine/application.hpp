#pragma once

#include "engine/date_time.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/settings.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/renderer.hpp"
#include "engine/world.hpp"

namespace engine {

/// What the engine is given to run.
struct Game {
    std::vector<std::function<void(Scene&)>> scenes;  ///< By index; the first is loaded at the launch.
    PictureSource draw_picture = nullptr;
    std::function<void(std::string_view call, std::string_view argument)> on_host_call;
};

/// One run of a game on a platform, from its launch to its end. There is one at a time.
///
/// The platform feeds it input, calls `frame` every `frame_interval` and after input, and paints after each frame.
/// Destroying it without `quit` is like killing the process: nothing more is saved.
class Application {
public:
    Application(Platform& platform, Game game);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs the game up to the platform's present time and stores what has changed. A long silence since the last
    /// frame (a sleeping machine) counts as a suspension.
    void frame();
    /// Seconds until the next frame is wanted.
    double frame_interval() const;
    /// Repaints what has changed since the last painting on this surface and returns those parts, in whole pixels.
    /// The canvas is scaled to fit. A surface of a new size is painted whole.
    std::span<const Rect> paint(Surface& screen);
    /// Has the next painting cover everything, for a surface that is new or has lost its content.
    void repaint_all() { renderer_.forget_screen(); }
    /// Paints everything as it will stand when the motions have ended.
    void paint_still(Surface& screen);
    /// Does a piece of the work that the next paintings will want, such as a picture that a list is about to show, for
    /// a time in which nothing else is to be done. Returns whether more is left.
    bool prepare() { return renderer_.rasterise_ahead(); }
    bool wants_preparing() const { return renderer_.pictures_ahead(); }

    /// Positions are screen pixels; each finger has a number of its own.
    void pointer_down(int finger, Vec2 position);
    void pointer_move(int finger, Vec2 position);
    void pointer_up(int finger, Vec2 position);
    void pointer_cancel(int finger);
    /// Scrolls the list under `position` by that many pixels towards its end.
    void wheel(Vec2 position, float pixels);
    void host_call(std::string_view call, std::string_view argument);

    /// The game is out of sight: focus loss and pause. Nothing runs until `resume`.
    void suspend();
    void resume();
    bool suspended() const { return suspended_; }
    /// Runs the quit handling and stores everything.
    void quit();
    /// Whether it has quit, also at the game's own wish.
    bool finished() const { return finished_; }

    /// From the canvas to screen pixels.
    Transform view() const;

private:
    friend Platform& platform();
    friend World& world();
    friend Settings& settings();
    friend DateTime local_time();
    friend int random_int(int, int);
    friend float random_float(float, float);
    friend void load_scene(int);
    friend void quit();
    friend void set_target_frame_rate(int);

    bool running() const { return !suspended_ && !finished_; }
    void read_store();
    void write_store();
    void take_time(const Instant& instant, Time game_time);
    void pause();
    void settle();

    Platform& platform_;
    Game game_;
    Settings settings_;
    Random random_;
    std::unique_ptr<World> world_;
    Input input_;
    Renderer renderer_;

    Instant clock_;        ///< The latest reading,
    Time clock_time_ = 0;  ///< and the game time that goes with it.
    std::optional<int> next_scene_;
    std::optional<Time> failed_write_;
    int frame_rate_ = 60;
    bool suspended_ = false;
    bool quit_wanted_ = false;
    bool finished_ = false;
};

}  // namespace engine
