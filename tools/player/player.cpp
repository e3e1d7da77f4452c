/*
 * Runs the game's Application on a device whose clocks move only when this code moves them. A
 * launch copies its options to the device and builds the application; after that, time passes
 * through run, which moves both clocks and then runs one frame. Questions about the screen walk
 * the object tree from the canvas down, and the try methods first go through reach, which finds a
 * control, scrolls to it and makes sure that nothing covers it. The device outlives each
 * application, which is how clock and store carry over from one launch to the next.
 */
#include "player/player.hpp"

#include "engine/application.hpp"
#include "engine/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "scenes/game.hpp"

#include <set>

using namespace engine;

namespace {

// Whole microseconds: 1000000 / 60 gives 16666.
constexpr Time one_frame = one_second / 60;

// The limit of 1e10 seconds is 1e16 microseconds, well within 64 bits. The clamp would let a NaN
// through, so finite comes first.
Time microseconds(double seconds) {
    constexpr double longest = 1e10;
    return std::llround(std::clamp(engine::finite(seconds), -longest, longest) * one_second);
}

// Visits a parent before its children. With shown_only, a hidden object hides all below it. The
// visitor must not add or remove children, since the loops are still walking those lists.
void for_each_object(Object& object, bool shown_only, const auto& visit) {
    if (shown_only && !object.shown())
        return;
    visit(object);
    for (const auto& child : object.children())
        for_each_object(*child, shown_only, visit);
}

}  // namespace

Player::Player() {
    // A fixed start, so that a first launch without a time of its own does not depend on the real
    // clock.
    device.instant.utc = DateTime{2026, 1, 1, 12, 0, 0}.seconds() * one_second;
}

// Defined here because the header only declares Application, and unique_ptr needs the whole type
// to delete it.
Player::~Player() = default;

void Player::launch(const Launch& how) {
    launch(how, scenes::make_game(how.variant));
}

void Player::launch(const Launch& how, Game game) {
    // The old application must be gone before the device it uses gets new settings.
    kill();
    device.screen = how.screen;
    device.language = how.language;
    device.seed = how.seed;
    // Only the calendar clock is set; the steady one runs on from earlier launches.
    if (how.now)
        device.instant.utc = how.now->seconds() * one_second;
    if (how.store)
        device.store = how.store;
    application_ = std::make_unique<Application>(device, std::move(game));
    run(0);
}

// An application that has finished by itself stays in place until the next kill or launch, so a
// pointer alone does not mean that it runs.
bool Player::running() const {
    return application_ && !application_->finished();
}

// Unlike a bare kill, this tells the application that it is about to end.
void Player::quit() {
    application_->quit();
    kill();
}

void Player::kill() {
    application_.reset();
}

void Player::run(Time microseconds) {
    // The clocks move first, so that the frame already sees the new time.
    device.instant.steady += microseconds;
    device.instant.utc += microseconds;
    application_->frame();
}

void Player::wait(double seconds) {
    // Long waits are cut into frames of at most one second: 2.5 seconds run as 1, 1 and 0.5. Zero
    // or less runs no frame.
    for (Time left = microseconds(seconds); left > 0; left -= one_second)
        run(std::min(left, one_second));
}

void Player::away(double seconds) {
    application_->suspend();
    // A steady clock cannot go back, but the calendar can: away(-60) leaves the first where it is
    // and sets the second back a minute. Both move between suspend and resume, so the game finds
    // the change on its return.
    device.instant.steady += std::max<Time>(0, microseconds(seconds));
    device.instant.utc += microseconds(seconds);
    application_->resume();
    run(0);
}

void Player::host(std::string_view call, std::string_view argument) {
    application_->host_call(call, argument);
    run(0);
}

Rect Player::screen_rect(const Object& object) const {
    return application_->view().bounds(object.canvas_rect());
}

std::vector<Element> Player::screen() {
    std::vector<Element> elements;
    for_each_object(world().canvas(), true, [&](Object& object) {
        auto* const text = object.get<Text>();
        const auto* const image = object.get<Image>();
        const Control* const control = object.control();
        if (!text && !image && !control && !object.get<RawImage>())
            return;
        // An object that is label, image and control at once still gives a single element, with
        // all their members filled in.
        Element& element = elements.emplace_back(Element{.rect = screen_rect(object), .object = object});
        if (text) {
            element.text = text->text();
            element.overflows = text->overflows();
        }
        if (image)
            element.picture = image->picture;
        if (control) {
            element.handler = control->handler.name();
            element.enabled = control->interactable;
        }
    });
    return elements;
}

std::vector<Object*> Player::within_reach() {
    std::vector<Object*> found;
    std::map<const ScrollView*, bool> uncovered_lists;
    for_each_object(world().canvas(), true, [&](Object& object) {
        if (!object.control() || !object.control()->interactable)
            return;
        const ScrollView* const list = list_around(&object);
        // A control in a list may be scrolled out of view, where a hit test on it would say
        // nothing. The list's own centre is tested instead, once for all its controls: if the hit
        // lies in the same list, they all count as reachable.
        if (list && !uncovered_lists.contains(list))
            uncovered_lists[list] = list_around(hit_test(list->object().canvas_rect().centre())) == list;
        if (list ? uncovered_lists[list] : hit_test(object.canvas_rect().centre()) == &object)
            found.push_back(&object);
    });
    return found;
}

Vec2 Player::look_at(const Object& object) {
    // Scrolling moves the object, so its place on the screen is worked out only afterwards.
    if (ScrollView* const list = list_around(&object))
        list->reveal(object);
    return screen_rect(object).centre();
}

std::vector<std::string> Player::handlers() {
    std::set<std::string> names;
    for_each_object(world().canvas(), false, [&](const Object& object) {
        if (object.control())
            names.insert(object.control()->handler.name());
    });
    // Controls without a handler have left an empty name.
    names.erase("");
    return {names.begin(), names.end()};
}

Refusal Player::shot(const std::string& path) {
    const auto surface = device.cairo.create_pixels(to_int(device.screen.x), to_int(device.screen.y));
    application_->paint_still(*surface);
    return surface->write_png(path) ? Refusal() : "cannot write " + path;
}

// The control must come in as null, which is how a missing one is noticed. Disabled controls count
// towards nth too: for nth 1, the first match only raises seen from 0 to 1, and the second is
// taken.
Refusal Player::reach(std::string_view handler, int nth, Object*& control) {
    int seen = 0;
    for_each_object(world().canvas(), true, [&](Object& object) {
        if (object.control() && object.control()->handler.name() == handler && seen++ == nth)
            control = &object;
    });
    const std::string name = std::string(handler) + " #" + std::to_string(nth);
    if (!control)
        return name + " is not shown";
    if (!control->control()->interactable)
        return name + " is disabled";
    look_at(*control);
    // In canvas units, as hit_test and the frame expect, not in screen pixels. It is read after
    // look_at, which may have scrolled the control. A centre outside the frame is refused as
    // covered too.
    const Vec2 centre = control->canvas_rect().centre();
    if (hit_test(centre) != control || !world().canvas().frame().contains(centre))
        return name + " is covered";
    return {};
}

Refusal Player::try_press(std::string_view handler, int nth) {
    Object* control = nullptr;
    Refusal refusal = reach(handler, nth, control);
    if (!refusal)
        tap(screen_rect(*control).centre());
    return refusal;
}

Refusal Player::try_slide(std::string_view handler, float value, int nth) {
    Object* control = nullptr;
    if (Refusal refusal = reach(handler, nth, control))
        return refusal;
    auto* const slider = control->get<Slider>();
    if (!slider)
        return std::string(handler) + " is not a slider";
    // Set rather than dragged: a long slider has more values than pixels.
    slider->set_value(value);
    // Gives the game a frame in which to react to the new value.
    run(one_frame);
    return {};
}

void Player::tap(Vec2 point) {
    // Both events come before the frame, so the game gets the whole tap at once.
    application_->pointer_down(0, point);
    application_->pointer_up(0, point);
    run(one_frame);
}

void Player::drag(Vec2 from, Vec2 to) {
    constexpr int moves = 8;
    application_->pointer_down(0, from);
    // Eight equal steps, the last exactly on the target: from 0 to 80 they are 10, 20 and so on to
    // 80. No frame runs between them.
    for (int move = 1; move <= moves; ++move)
        application_->pointer_move(0, from + (to - from) * (static_cast<float>(move) / moves));
    application_->pointer_up(0, to);
    run(one_frame);
}
