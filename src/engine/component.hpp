#pragma once

#include "engine/class_wide.hpp"
#include "engine/event.hpp"
#include "engine/link.hpp"
#include "engine/task.hpp"

#include <cstdint>

namespace engine {

class Object;
class Graphic;
class Control;

/// Tells classes apart without naming them.
using TypeKey = const void*;
template <class T>
inline char type_anchor = 0;
template <class T>
inline constexpr TypeKey type_key = &type_anchor<T>;

/// A piece of behaviour on an object.
///
/// It is created when its object is first shown, enabled whenever that is shown, and started once, after its first
/// enabling and after the handler or task that showed it has returned. Its other methods may be called before that.
class Component : public Linkable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    /// Whether its object and all above it are active.
    bool shown() const;

    /// Runs a task up to its first wait. The task ends when this component's object is hidden or destroyed; while
    /// that is hidden nothing starts.
    TaskHandle start(Task task);
    /// The same, in place of the task that `handle` refers to.
    void restart(TaskHandle& handle, Task task);
    void stop_tasks();

protected:
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_start() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    /// These three reach every created component, shown or not.
    virtual void on_pause(bool /*paused*/) {}
    virtual void on_focus(bool /*focused*/) {}
    virtual void on_quit() {}

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    TypeKey type_ = nullptr;
    bool created_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool has_tasks_ = false;
};

Component* find_component(TypeKey type);

/// The first component of exactly this class, shown or not, even while the scene is being built; null if none.
template <class T>
T* find() {
    return static_cast<T*>(find_component(type_key<T>));
}

/// A link that needs no wiring: it leads to the one component of its class.
template <class T>
class Single {
public:
    T* get() const {
        if (!found_)
            found_ = find<T>();
        return found_;
    }
    T& operator*() const {
        get();
        return *found_;
    }
    T* operator->() const { return &**this; }

private:
    mutable Link<T> found_;
};

}  // namespace engine
