// The game in a browser: what web/main.js and web/input.js call. `launch` comes first.
#include "platform/browser/browser_platform.hpp"
#include "platform/browser/page.hpp"
#include "scenes/game.hpp"

namespace {

std::optional<engine::Application> application;

platform::BrowserPlatform& browser() {
    static platform::BrowserPlatform tab;
    return tab;
}

}  // namespace

namespace page {

/// Starts afresh from the store, at the start scene. A game that was running is dropped without saving.
void FOR_PAGE(launch)(bool web_variant) {
    application.emplace(browser(), scenes::make_game(web_variant ? scenes::Variant::Web : scenes::Variant::Mobile));
}

void FOR_PAGE(advance)() {
    application->frame();
}

/// Returns the seconds until the next frame is wanted.
double FOR_PAGE(paint)() {
    application->paint(browser().screen());
    return application->frame_interval();
}

/// Returns whether more is left to do.
bool FOR_PAGE(prepare)() {
    return application->prepare();
}

bool FOR_PAGE(wants_preparing)() {
    return application->wants_preparing();
}

/// The canvas has a new size, or has lost its pixels.
void FOR_PAGE(reset_screen)() {
    browser().screen_resized();
    application->repaint_all();
}

void FOR_PAGE(pointer_down)(int finger, float x, float y) {
    application->pointer_down(finger, {x, y});
}

void FOR_PAGE(pointer_move)(int finger, float x, float y) {
    application->pointer_move(finger, {x, y});
}

void FOR_PAGE(pointer_up)(int finger, float x, float y) {
    application->pointer_up(finger, {x, y});
}

void FOR_PAGE(pointer_cancel)(int finger) {
    application->pointer_cancel(finger);
}

void FOR_PAGE(wheel)(float x, float y, float pixels) {
    application->wheel({x, y}, pixels);
}

/// The page has sent the call's name and then its argument.
void FOR_PAGE(host_call)() {
    const std::string call = platform::receive_text();
    application->host_call(call, platform::receive_text());
}

void FOR_PAGE(suspend)() {
    application->suspend();
}

void FOR_PAGE(resume)() {
    application->resume();
}

void FOR_PAGE(quit)() {
    application->quit();
}

bool FOR_PAGE(finished)() {
    return application->finished();
}

}  // namespace page
