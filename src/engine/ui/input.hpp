#pragma once

#include "engine/object.hpp"
#include "engine/ui/controls.hpp"

#include <map>

namespace engine {

/// The topmost shown object at a point of the canvas that has a control, scrolls or blocks input; null if none.
Object* hit_test(Vec2 point);
/// The list that an object lies in or is; null if none.
ScrollView* list_around(const Object* object);

/// Follows each finger from the control that it came down on to its release, and keeps flung lists moving.
/// Points are on the canvas, times in microseconds.
class Input {
public:
    void down(int finger, Vec2 point, Time time);
    void move(int finger, Vec2 point, Time time);
    void up(int finger, Vec2 point, Time time);
    void cancel(int finger);
    void cancel_all();
    void wheel(Vec2 point, float distance);
    void coast(float seconds);
    bool busy() const { return !touches_.empty() || flung_; }

private:
    struct Touch {
        Link<Control> control;
        Link<ScrollView> list;
        Vec2 origin;
        Vec2 point;
        Time time = 0;
        bool dragging = false;
        float speed = 0;       ///< Of the list, in units a second.
        float unmeasured = 0;  ///< How far the list has moved since `time`.
    };

    std::map<int, Touch> touches_;
    Link<ScrollView> flung_;
    float fling_speed_ = 0;
};

}  // namespace engine
