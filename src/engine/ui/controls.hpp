#pragma once

#include "engine/component.hpp"
#include "engine/graphics/geometry.hpp"

#include <functional>
#include <string>
#include <typeinfo>

namespace engine {

/// A component's method that a control calls. Made with `HANDLER` or `VALUE_HANDLER`.
class Handler {
public:
    Handler() = default;
    template <class T, class Call>
    Handler(T& component, const char* method, Call call)
        : component_(component), class_(&typeid(T)), method_(method),
          call_([call](Component& target, float value) { call(static_cast<T&>(target), value); }) {}

    /// "Class.Method"; empty if nothing is bound.
    std::string name() const;
    void operator()(float value = 0) const;

private:
    Link<Component> component_;
    const std::type_info* class_ = nullptr;
    const char* method_ = nullptr;
    std::function<void(Component&, float)> call_;
};

/// `HANDLER(hub, CloseMenu)`, or with arguments, which are copied: `HANDLER(shop, ChooseAncientCoin, 3)`.
#define HANDLER(component, method, ...)                                                                                \
    engine::Handler(component, #method, [=](auto& handling, float) { handling.method(__VA_ARGS__); })
/// For a method that takes a slider's value.
#define VALUE_HANDLER(component, method)                                                                               \
    engine::Handler(component, #method, [](auto& handling, float value) { handling.method(value); })

/// A component that answers a finger on its object. Points are on the canvas.
class Control : public Component {
public:
    explicit Control(Handler bound = {}) : handler(std::move(bound)) {}

    Handler handler;
    bool interactable = true;

    virtual void press(Vec2 /*point*/) {}
    /// The finger has moved clearly away from where it came down.
    virtual void drag(Vec2 /*point*/) {}
    virtual void release(Vec2 /*point*/) {}
    /// The finger is gone without a release: a list took it over, or the game was hidden.
    virtual void cancel() {}
    /// Whether a list around it may take the finger over.
    virtual bool yields_to_lists() const { return true; }
    /// Whether it is to be painted as held down.
    virtual bool held() const { return false; }
};

/// Calls its handler when a finger comes down and goes up on it.
class Button : public Control {
public:
    using Control::Control;

    bool sinks = true;  ///< While held it is painted lower and darker.

    void press(Vec2 /*point*/) override { held_ = true; }
    void drag(Vec2 point) override;
    void release(Vec2 point) override;
    void cancel() override { held_ = false; }
    bool held() const override { return held_ && sinks; }

private:
    bool held_ = false;
};

/// Calls its handler as soon as a finger comes down, and reports the drag that may follow. The last drag is reported
/// once more at the release, just before its end.
class DragSource : public Control {
public:
    using Control::Control;

    /// Set both, or neither where only the finger's coming down matters.
    std::function<void(Vec2 point)> on_drag;
    std::function<void(bool dropped)> on_drag_end;  ///< Not dropped: the drag was cancelled.

    void press(Vec2 /*point*/) override { handler(); }
    void drag(Vec2 point) override;
    void release(Vec2 point) override;
    void cancel() override;
    bool yields_to_lists() const override { return false; }

private:
    bool dragging_ = false;
};

class Image;

/// Chooses a whole number from 0 to a maximum along its object's content box, and hands each new one to its handler.
class Slider : public Control {
public:
    using Control::Control;

    Link<Image> fill;    ///< Filled up to the value.
    Link<Object> thumb;  ///< Laid out over the middle, and moved from there.

    float value() const { return value_; }
    float maximum() const { return maximum_; }
    void set_value(float value);
    void set_maximum(float maximum);
    /// Moves the fill and the thumb to the value.
    void update_parts();

    void press(Vec2 point) override { drag(point); }
    void drag(Vec2 point) override;
    bool yields_to_lists() const override { return false; }

protected:
    void on_enable() override { update_parts(); }

private:
    float value_ = 0;
    float maximum_ = 1;
};

/// Moves the one child of an object whose flow is `Scroll` up and down, by drag, momentum and wheel.
class ScrollView : public Component {
public:
    /// How far the content has moved up.
    float offset() const;
    float largest_offset() const;
    /// Stops at the ends, and tells whether it had to.
    bool scroll_to(float offset);
    /// Scrolls no further than needed for an object inside it to be seen whole.
    void reveal(const Object& inside);
};

}  // namespace engine
