/*
 * Runs the game loop on a desktop and gives the engine its clock, seed, language, log, sound,
 * links, clipboard and downloads. One turn of the loop delivers finished downloads, runs a frame,
 * shows it, and then waits in `await_frame`, which hands input to the application and decides
 * whether to go on. Signals only raise the flag `end_asked`, which that wait reads. Sound is
 * pulled from the mixer by SDL's audio thread, and pictures are fetched on threads of their own,
 * so neither holds up the loop.
 */
#include "platform/desktop/desktop_platform.hpp"

#include <SDL.h>
#include <glib.h>

#include <csignal>
#include <ctime>
#include <iostream>
#include <random>

namespace platform {
namespace {

using engine::one_second;
using engine::Time;

constexpr Time shortest_frame = one_second / 60;
/// A signal does not cut a sleep short, so none is longer than this.
constexpr Time longest_sleep = one_second / 4;
constexpr Time longest_preparation = one_second / 200;  ///< That a piece of work between frames may take.

std::atomic<bool> end_asked = false;

/// While it lives, the signals that would end the process ask the game to quit instead.
class SignalListener {
public:
    // The flag is cleared first, so that a signal from an earlier run does not end this one at
    // once.
    SignalListener() {
        end_asked = false;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            replaced_[signal] = std::signal(signal, [](int) { end_asked = true; });
        // A closed pipe or a limit on file sizes is a failed write like any other.
        for (const int signal : {SIGPIPE, SIGXFSZ})
            replaced_[signal] = std::signal(signal, SIG_IGN);
    }
    ~SignalListener() {
        for (const auto& [signal, handler] : replaced_)
            std::signal(signal, handler);
    }
    // A copy would put the old handlers back while the other object still relies on the new ones.
    SignalListener(const SignalListener&) = delete;
    SignalListener& operator=(const SignalListener&) = delete;

private:
    std::map<int, void (*)(int)> replaced_;
};

template <class Clock>
Time microseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

Time steady_now() {
    return microseconds<std::chrono::steady_clock>();
}

// No changes to the format are allowed, so SDL converts for the device and the callback can rely
// on mono floats at the mixer's rate. A request for 2048 samples covers about 46 ms. The mixer
// must outlive the device, as the callback keeps a pointer to it. Returns 0 on failure.
SDL_AudioDeviceID open_speaker(Mixer& mixer) {
    SDL_AudioSpec wanted{.freq = Mixer::sample_rate, .format = AUDIO_F32SYS, .channels = 1, .samples = 2048};
    wanted.userdata = &mixer;
    wanted.callback = [](void* source, Uint8* stream, int bytes) {
        static_cast<Mixer*>(source)->mix(
            {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
    };
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
}

}  // namespace

void DesktopPlatform::run(engine::Game game, std::string_view icon) {
    // Declared before the application and so destroyed after it: signals stay caught until the
    // game is gone.
    const SignalListener signals;
    // Must come before the move below, which empties `game`.
    window_.set_icon(game.draw_picture, icon);
    engine::Application application(*this, std::move(game));
    for (bool going_on = true; going_on && !application.finished();) {
        const Time began = steady_now();
        downloader_.deliver();
        application.frame();
        if (!application.suspended())
            window_.show(application);
        // Both "not opened yet" and "there is none" come out as 0 here. While paused, SDL does not
        // call the mixer, so the voices keep their places.
        if (speaker_.value_or(0) != 0)
            SDL_PauseAudioDevice(*speaker_, application.suspended() ? 1 : 0);
        going_on = !application.finished() && await_frame(application, began);
    }
    // Input handed on during the last wait still gets a frame before the game quits.
    application.frame();
    application.quit();
}

bool DesktopPlatform::await_frame(engine::Application& application, Time last_frame) {
    const auto interval = static_cast<Time>(application.frame_interval() * one_second);
    Time due = last_frame + (application.suspended() ? longest_sleep : interval);
    // Spare time goes to `prepare`, piece by piece, until it returns false or too little is left
    // for another piece.
    while (!application.suspended() && due - steady_now() > longest_preparation && application.prepare()) {
    }
    for (;;) {
        // What the player did before the signal came still counts.
        const bool ending = end_asked;
        // The wait is rounded up to whole milliseconds, 1500 µs to 2 ms, so that a short remainder
        // does not become a busy loop of zero waits. When ending, a wait of 0 just empties the
        // queue.
        const Time left = ending ? 0 : std::max<Time>(0, due - steady_now());
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>((left + 999) / 1000)) == 0)
            return !ending;
        do {
            if (event.type == SDL_QUIT)
                return false;
            // Input brings the next frame forward, but no closer than a sixtieth of a second after
            // the last one.
            if (window_.forward(event, application))
                due = std::min(due, last_frame + shortest_frame);
        } while (SDL_PollEvent(&event) != 0);
        // Without this, a steady stream of events could hold back a frame that is due.
        if (left == 0)
            return !ending;
    }
}

// The steady time suits measuring, since setting the computer's clock does not move it. The offset
// is in seconds east of UTC, 3600 for UTC+1.
engine::Instant DesktopPlatform::clock() {
    const Time utc = microseconds<std::chrono::system_clock>();
    const std::time_t seconds = utc / one_second;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {steady_now(), utc, static_cast<int>(local.tm_gmtoff)};
}

std::uint64_t DesktopPlatform::random_seed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

std::string DesktopPlatform::system_language() {
    // Unlike SDL, GLib heeds LANGUAGE, LC_ALL, LC_MESSAGES and LANG in their proper order.
    const std::string locale = g_get_language_names()[0];
    // "de_AT.UTF-8" gives "de". "C" and codes of three letters fall back to "en".
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return language.size() == 2 ? language : "en";
}

void DesktopPlatform::log(std::string_view line) {
    std::cerr << line << '\n';
}

void DesktopPlatform::play(int voice, const engine::Playback& playback) {
    // An empty `speaker_` means not tried yet, and 0 means tried in vain, so a failure is logged
    // once and not tried again. SDL opens a device paused, hence the call that starts it.
    if (!speaker_) {
        speaker_ = open_speaker(mixer_);
        if (speaker_ == 0U)
            log(std::string("There will be no sound: ") + SDL_GetError());
        else
            SDL_PauseAudioDevice(*speaker_, 0);
    }
    mixer_.play(voice, playback);
}

void DesktopPlatform::open_address(std::string_view address) {
    // SDL hands the address to the desktop's opener as one argument; no shell reads it.
    const std::string text(address);
    // The scheme is compared as written, in lower case; any other address is logged and never
    // reaches SDL.
    if ((!text.starts_with("https://") && !text.starts_with("http://")) || SDL_OpenURL(text.c_str()) != 0)
        log("Cannot open \"" + text + '"');
}

void DesktopPlatform::copy_text(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        log(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
}

std::shared_ptr<const engine::Download> DesktopPlatform::download_picture(std::string_view address) {
    return downloader_.start(address);
}

}  // namespace platform
