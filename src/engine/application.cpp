/*
 * Drives one run of the game: it restores the settings, loads scenes, advances game time, passes
 * on input and saves. A frame reads the clock, wakes the tasks that are due one at a time with a
 * settle before each, and then stores what has changed. Between pause and resume no frame runs.
 * The free functions at the end reach the running game through one pointer, so they need a live
 * Application.
 */
#include "engine/application.hpp"

#include "engine/numbers.hpp"
#include "engine/services.hpp"

namespace engine {
namespace {

Application* current = nullptr;

constexpr Time longest_frame = 5 * one_second;
constexpr Time write_retry = 5 * one_second;
constexpr int resting_frame_rate = 15;

/// The canvas is 1080 x 1920 units, and gets somewhat taller or wider to fill a phone or a tablet.
Vec2 canvas_size_for(Vec2 screen) {
    const float ratio = screen.y / std::max(1.0F, screen.x);
    // Anything wider than 4:5, such as a landscape window, gets the plain canvas. A 1080 x 2400
    // phone has a ratio of 2.22 and gets 1080 x 2400; a 3:4 tablet has 1.33 and gets 1200 x 1920.
    if (ratio < 1.25F)
        return {1080, 1920};
    return {std::clamp(1920 / ratio, 1080.0F, 1200.0F), std::clamp(1080 * ratio, 1920.0F, 2520.0F)};
}

}  // namespace

Application::Application(Platform& platform, Game game)
    : platform_(platform), game_(std::move(game)), random_(platform.random_seed()), world_(std::make_unique<World>()),
      renderer_(platform.graphics(), game_.draw_picture), clock_(platform.clock()), next_scene_(0) {
    // Set before the settle below, which loads scene 0 and so runs game code that may call the
    // free functions. The class-wide fields outlive an Application, so they are reset before that
    // scene is loaded.
    current = this;
    reset_class_wide_fields();
    read_store();
    settle();
}

Application::~Application() {
    // The world goes first, while the pointer is still valid for code that runs as it is torn
    // down.
    world_.reset();
    current = nullptr;
}

void Application::read_store() {
    std::vector<std::string> unreadable;
    // The first copy that can be read wins and later ones are not tried. Those that failed before
    // it are kept aside, or all of them if none can be read.
    for (std::string& copy : platform_.read_store()) {
        if (settings_.from_json(copy))
            break;
        unreadable.push_back(std::move(copy));
    }
    for (std::string& text : unreadable)
        settings_.keep_aside("store", std::move(text));
}

void Application::write_store() {
    settings_.complete();
    if (!settings_.changed())
        return;
    if (const auto error = platform_.write_store(settings_.to_json())) {
        // Only the first failure in a row is logged. The settings are not noted as written, so a
        // later call tries again.
        if (!failed_write_)
            log("Cannot save, and will keep trying: " + *error);
        failed_write_ = clock_time_;
        return;
    }
    settings_.note_written();
    if (std::exchange(failed_write_, std::nullopt))
        log("Saving works again");
}

void Application::take_time(const Instant& instant, Time game_time) {
    clock_ = instant;
    clock_time_ = game_time;
}

void Application::frame() {
    if (!running())
        return;
    const Instant instant = platform_.clock();
    const Time passed = std::max<Time>(0, instant.steady - clock_.steady);
    // The steady clock may stand still while the machine sleeps.
    if (std::max(passed, instant.utc - clock_.utc) > longest_frame) {
        // If the steady clock gained 0.02 s but the calendar clock 8 hours, this counts as a
        // suspension. The clock is not advanced first, because resume measures the gap from the
        // old reading.
        pause();
        resume();
        return;
    }
    take_time(instant, clock_time_ + passed);
    input_.coast(static_cast<float>(passed) / one_second);
    // A woken task may ask for another scene or change the world, so each one is settled before
    // the next wakes. A wish to quit ends the loop early.
    do
        settle();
    while (!quit_wanted_ && world_->scheduler.wake_next(clock_time_));

    if (quit_wanted_)
        quit();
    else if (!failed_write_ || clock_time_ - *failed_write_ >= write_retry)
        write_store();
}

void Application::settle() {
    world_->settle();
    // The request is cleared before the load, so one made during the load survives and is served
    // by the next turn.
    while (next_scene_) {
        const int index = *std::exchange(next_scene_, std::nullopt);
        world_->load(at(game_.scenes, index), canvas_size_for(platform_.screen_size()));
        settings_.forget_stored_apart();
    }
}

double Application::frame_interval() const {
    return 1.0 / (input_.busy() || renderer_.animating() ? frame_rate_ : resting_frame_rate);
}

Transform Application::view() const {
    const Vec2 screen = platform_.screen_size();
    const Vec2 canvas = world_->canvas().frame().size();
    // The smaller scale fits the whole canvas and the rest becomes equal margins: 1080 x 1920 on a
    // 2000 x 1000 screen is scaled by 0.52 and stands about 719 pixels from the left.
    const float scale = std::min(screen.x / canvas.x, screen.y / canvas.y);
    return Transform::translation((screen - canvas * scale) * 0.5F) * Transform::scaling(scale, scale);
}

std::span<const Rect> Application::paint(Surface& screen) {
    return renderer_.paint(screen, view(), world_->scheduler.now());
}

void Application::paint_still(Surface& screen) {
    repaint_all();
    // Painting as if a minute had passed shows the motions at their end. The renderer forgets the
    // screen before, to cover all of it, and after, so the next normal painting does not build on
    // this picture.
    renderer_.paint(screen, view(), world_->scheduler.now() + 60 * one_second, true);
    repaint_all();
}

void Application::pointer_down(int finger, Vec2 position) {
    if (!running())
        return;
    input_.down(finger, view().inverse()(position), platform_.clock().steady);
    settle();
}

void Application::pointer_move(int finger, Vec2 position) {
    input_.move(finger, view().inverse()(position), platform_.clock().steady);
    settle();
}

void Application::pointer_up(int finger, Vec2 position) {
    input_.up(finger, view().inverse()(position), platform_.clock().steady);
    settle();
}

void Application::pointer_cancel(int finger) {
    input_.cancel(finger);
    settle();
}

void Application::wheel(Vec2 position, float pixels) {
    // Pixels are turned into canvas units: at a scale of 0.5, 30 pixels scroll 60 units.
    input_.wheel(view().inverse()(position), pixels / view().a);
}

void Application::host_call(std::string_view call, std::string_view argument) {
    if (finished_ || !game_.on_host_call)
        return;
    game_.on_host_call(call, argument);
    settle();
}

void Application::suspend() {
    frame();
    // The frame just run may have quit or paused the game itself, so this is asked again.
    if (running())
        pause();
}

void Application::pause() {
    // Touches are cancelled and settled while the game still runs. The store is written last, to
    // include what the pause handlers change.
    input_.cancel_all();
    settle();
    suspended_ = true;
    world_->announce_focus(false);
    world_->announce_pause(true);
    write_store();
}

void Application::resume() {
    if (finished_ || !std::exchange(suspended_, false))
        return;
    const Instant instant = platform_.clock();
    // The larger gap counts, as either clock may have stood still or gone back. Game time stays
    // where it was.
    world_->scheduler.skip_real_time(std::max({Time{0}, instant.steady - clock_.steady, instant.utc - clock_.utc}));
    take_time(instant, clock_time_);
    world_->announce_pause(false);
    world_->announce_focus(true);
}

void Application::quit() {
    if (std::exchange(finished_, true))
        return;
    // After a suspension the clock still reads as it did then, so the time away is paid at the next launch.
    input_.cancel_all();
    settle();
    world_->announce_quit();
    write_store();
}

Platform& platform() {
    return current->platform_;
}

World& world() {
    return *current->world_;
}

Settings& settings() {
    return current->settings_;
}

DateTime local_time() {
    // While a frame catches up, the scheduler can be behind the latest reading. A task running at
    // 10.2 s when the reading belongs to 10.5 s gets a time 0.3 s earlier.
    const std::int64_t utc = current->clock_.utc - (current->clock_time_ - world().scheduler.now());
    return DateTime::from_seconds(utc / one_second + current->clock_.utc_offset);
}

int random_int(int low, int high) {
    return current->random_.integer(low, high);
}

float random_float(float low, float high) {
    return current->random_.real(low, high);
}

void log(std::string_view line) {
    platform().log(line);
}

void load_scene(int index) {
    // Only noted here; the next settle loads it, and a later request before then replaces this
    // one.
    current->next_scene_ = index;
}

void quit() {
    // Only a wish, which the next running frame carries out, so the calling code finishes first.
    current->quit_wanted_ = true;
}

void set_target_frame_rate(int frames_per_second) {
    current->frame_rate_ = std::max(frames_per_second, resting_frame_rate);
}

}  // namespace engine
