/*
 * Turns finger and wheel events into presses, drags and scrolling. A touch begins in down, which
 * stores the control and the list found under the finger; move then scrolls the list or drags the
 * control, and up releases the control or leaves the list flung. From there coast carries the list
 * on, a step a call, until it is slow, at its end or hidden. There is a single fling at a time,
 * and a new touch or a turn of the wheel ends it.
 */
#include "engine/ui/input.hpp"

#include "engine/world.hpp"

namespace engine {
namespace {

constexpr float drag_threshold = 22;
constexpr float slowest_fling = 40;
constexpr float fastest_fling = 9000;
constexpr float catching_speed = 400;  ///< A finger that stops a list moving faster than this presses nothing.
constexpr float friction = 2.6F;

// Searches from the last child to the first, because later siblings are painted over earlier ones.
Object* hit_within(Object& object, Vec2 point_in_parent) {
    const bool scrolls = object.layout().flow == Flow::Scroll;
    const bool catches = scrolls || object.blocks_input || object.control();
    if (!object.active() || (!catches && object.children().empty()))
        return nullptr;
    const Vec2 point = object.placement().inverse()(point_in_parent);
    const bool inside = Rect{0, 0, object.frame().width, object.frame().height}.contains(point);
    // A list cuts its children off at its frame. Children of other objects may stick out of their
    // parent and still be hit.
    if (scrolls && !inside)
        return nullptr;
    for (auto child = object.children().rbegin(), end = object.children().rend(); child != end; ++child)
        if (Object* const hit = hit_within(**child, point))
            return hit;
    return inside && catches ? &object : nullptr;
}

}  // namespace

Object* hit_test(Vec2 point) {
    world().update_layout();
    return hit_within(world().canvas(), point);
}

ScrollView* list_around(const Object* object) {
    for (; object; object = object->parent())
        if (auto* const list = object->get<ScrollView>())
            return list;
    return nullptr;
}

void Input::down(int finger, Vec2 point, Time time) {
    cancel(finger);
    const Object* const hit = hit_test(point);
    Touch touch{hit ? hit->control() : nullptr, list_around(hit), point, point, time};
    // Must be worked out before the next line forgets the fling.
    const bool caught = touch.list && touch.list == flung_ && std::abs(fling_speed_) > catching_speed;
    flung_ = nullptr;
    if (caught || (touch.control && !touch.control->interactable))
        touch.control = nullptr;
    if (touch.control && !touch.control->yields_to_lists())
        touch.list = nullptr;
    // A second finger on a list that is already held is not stored at all, so it presses nothing
    // and its later moves do nothing.
    const auto holds_list = [&](const auto& other) { return other.second.list == touch.list; };
    // A list follows the finger that came first.
    if (touch.list && std::ranges::any_of(touches_, holds_list))
        return;
    touches_[finger] = touch;
    if (touch.control)
        touch.control->press(point);
}

void Input::move(int finger, Vec2 point, Time time) {
    const auto found = touches_.find(finger);
    if (found == touches_.end())
        return;
    Touch& touch = found->second;
    touch.dragging = touch.dragging || (point - touch.origin).length() > drag_threshold;
    if (!touch.dragging)
        return;
    // Until the drag begins, touch.point stays at the origin, so the first step makes up the whole
    // distance: down at 100, then 90, then 70 scrolls by 30 at once.
    const float rise = std::exchange(touch.point, point).y - point.y;
    if (touch.control && (touch.list || !touch.control->shown()))
        std::exchange(touch.control, nullptr)->cancel();
    if (touch.control)
        touch.control->drag(point);
    if (!touch.list)
        return;

    touch.list->scroll_to(touch.list->offset() + rise);
    touch.unmeasured += rise;
    if (const float seconds = static_cast<float>(time - touch.time) / one_second; seconds > 0.004F) {
        // Longer samples weigh more. 8 units in 0.01 seconds measure 800 a second and count for a
        // quarter, so a speed of 0 becomes 200. Steps of 4 milliseconds or less gather in
        // unmeasured until the sample is long enough.
        const float weight = std::min(1.0F, seconds / 0.04F);
        touch.speed += (std::exchange(touch.unmeasured, 0) / seconds - touch.speed) * weight;
        touch.time = time;
    }
}

void Input::up(int finger, Vec2 point, Time time) {
    const auto found = touches_.find(finger);
    if (found == touches_.end())
        return;
    // A release at the last known point is not passed to move, as a sample without motion would
    // slow the fling.
    if (point != found->second.point)
        move(finger, point, time);
    // Copied and erased first, so that whatever the control sets off finds this finger gone.
    const Touch touch = found->second;
    touches_.erase(found);

    const bool rested = time - touch.time > one_second / 10;
    if (touch.list && !rested && std::abs(touch.speed) > slowest_fling) {
        flung_ = touch.list;
        fling_speed_ = std::clamp(touch.speed, -fastest_fling, fastest_fling);
    }
    if (!touch.control)
        return;
    // A dialog that another finger or a timer has opened meanwhile blocks what is behind it.
    const bool covered = touch.control->yields_to_lists() && hit_test(touch.origin) != &touch.control->object();
    if (covered || !touch.control->shown())
        touch.control->cancel();
    else
        touch.control->release(point);
}

void Input::cancel(int finger) {
    if (const auto touch = touches_.extract(finger); touch && touch.mapped().control)
        touch.mapped().control->cancel();
}

void Input::cancel_all() {
    while (!touches_.empty())
        cancel(touches_.begin()->first);
}

void Input::wheel(Vec2 point, float distance) {
    flung_ = nullptr;
    if (ScrollView* const list = list_around(hit_test(point)); list && std::isfinite(distance))
        list->scroll_to(list->offset() + distance);
}

void Input::coast(float seconds) {
    if (!flung_)
        return;
    // Speed decays exponentially, and the distance is its exact integral, so the path does not
    // depend on the frame rate. A fling of 2600 would cover 1000 units if it were left to run out.
    const float kept = std::exp(-friction * seconds);
    const bool at_end = flung_->scroll_to(flung_->offset() + fling_speed_ * (1 - kept) / friction);
    fling_speed_ *= kept;
    if (at_end || std::abs(fling_speed_) < slowest_fling || !flung_->shown())
        flung_ = nullptr;
}

}  // namespace engine
