/*
 * Turns a finger's presses, drags and releases into calls of bound methods, and moves the parts of
 * sliders and lists. Controls clear their held or dragging flag before they call out, so a
 * callback finds them already at rest. Slider values and scroll offsets are clamped before they
 * are kept.
 */
#include "engine/ui/controls.hpp"

#include "engine/numbers.hpp"
#include "engine/ui/image.hpp"
#include "engine/world.hpp"

#include <cstring>

namespace engine {

std::string Handler::name() const {
    if (!class_)
        return {};
    // The mangled name of a global class is its length and then the name itself.
    const char* const mangled = class_->name();
    return std::string(mangled + std::strspn(mangled, "0123456789")) + '.' + method_;
}

void Handler::operator()(float value) const {
    if (component_)
        call_(*component_, value);
}

void Button::drag(Vec2 point) {
    constexpr float slack = 30;
    held_ = object().canvas_rect().grown(slack).contains(point);
}

void Button::release(Vec2 point) {
    // The last point decides too: more than 30 units outside, nothing is pressed.
    drag(point);
    if (std::exchange(held_, false) && interactable)
        handler();
}

void DragSource::drag(Vec2 point) {
    if (!on_drag)
        return;
    dragging_ = true;
    on_drag(point);
}

void DragSource::release(Vec2 point) {
    if (!std::exchange(dragging_, false))
        return;
    on_drag(point);
    on_drag_end(true);
}

void DragSource::cancel() {
    if (std::exchange(dragging_, false))
        on_drag_end(false);
}

void Slider::set_value(float value) {
    // With a maximum of 5, 2.6 becomes 3 and 7 becomes 5.
    const auto allowed = static_cast<float>(std::clamp<double>(std::round(finite(value)), 0, maximum_));
    const bool changed = std::exchange(value_, allowed) != allowed;
    update_parts();
    // Called after the parts have moved, and not for drags that round to the same value.
    if (changed)
        handler(value_);
}

void Slider::set_maximum(float maximum) {
    maximum_ = std::max(0.0F, maximum);
    set_value(value_);
}

void Slider::update_parts() {
    const float share = maximum_ > 0 ? value_ / maximum_ : 0;
    world().update_layout();
    fill->fill_amount = share;
    // The thumb's zero is the middle: a share of 0.75 on a width of 200 gives 50.
    thumb->position.x = (share - 0.5F) * content_box(object()).width;
}

void Slider::drag(Vec2 point) {
    const Rect track = object().to_canvas().bounds(content_box(object()));
    set_value((point.x - track.x) / track.width * maximum_);
}

float ScrollView::offset() const {
    return object().child(0).position.y;
}

float ScrollView::largest_offset() const {
    world().update_layout();
    return std::max(0.0F, object().child(0).frame().height - content_box(object()).height);
}

bool ScrollView::scroll_to(float offset) {
    object().child(0).position.y = std::clamp(offset, 0.0F, largest_offset());
    return this->offset() != offset;
}

void ScrollView::reveal(const Object& inside) {
    const Rect window = object().canvas_rect();
    const Rect target = inside.canvas_rect();
    // For a window from 0 to 100, a target from 80 to 130 scrolls by 30, and one from -20 to 30 by
    // -20. One from 40 to 200 is too tall, so it scrolls by 40, to its top.
    scroll_to(offset() + std::min(std::max(0.0F, target.bottom() - window.bottom()), target.y - window.y));
}

}  // namespace engine
