#pragma once

#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "engine/scheduler.hpp"

#include <functional>
#include <unordered_map>

namespace engine {

/// Owns all objects and takes their components through their lives. The engine's own; components need not know it.
class World {
public:
    World();

    /// Replaces the scene, apart from the objects that are kept.
    void load(const std::function<void(Scene&)>& build, Vec2 canvas_size);
    /// Runs the start code and the destructions that are waiting.
    void settle();
    void announce_pause(bool paused);
    void announce_focus(bool focused);
    void announce_quit();

    Object& canvas() const { return *canvas_; }
    Object& kept() const { return *kept_; }
    void update_layout();
    Component* find(TypeKey type) const;
    std::vector<Object*> shown_objects(std::string_view tag) const;

    Object& create_object();
    /// Notes a new component, so that `find` need not search for one that is alone of its class.
    void enrol(Component& component);
    void destroy_later(Object& object);
    /// Brings an object and all below it into line with its parent and its own switch.
    void refresh(Object& object);
    /// Creates and enables those of the components that are shown.
    void wake(const std::vector<Component*>& components);

    Scheduler scheduler;

private:
    struct Instances {
        Link<Component> first;
        bool several = false;  ///< There have been two at a time.
    };

    static void spread_shown(Object& object, std::vector<Component*>& affected);
    static void collect_created(const Object& object, std::vector<Component*>& created);
    std::vector<Component*> created_components() const;
    void remove(Object& object);

    Object root_;
    Object dormant_;  ///< The parent of new objects.
    Link<Object> kept_;
    Link<Object> scene_;
    Link<Object> canvas_;
    std::vector<Link<Component>> unstarted_;
    std::vector<Link<Object>> doomed_;
    std::unordered_map<TypeKey, Instances> instances_;
};

/// The running application's world.
World& world();

}  // namespace engine
