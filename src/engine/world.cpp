/*
 * Keeps the object tree and calls the components' on_ methods in order. New objects start below
 * dormant_, which is not shown; once they are under root_ and shown, wake() creates and enables
 * their components. Starts and destructions are queued in unstarted_ and doomed_ and run in
 * settle(), so that a component can ask for them in the middle of a call. refresh() brings the
 * shown flags up to date first and then tells the components concerned.
 */
#include "engine/world.hpp"

#include "engine/layout_pass.hpp"

namespace engine {
namespace {

/// Moves the entries that are in `first` to the front, in that order.
template <class Entry>
void put_first(std::vector<Entry>& entries, const std::vector<Component*>& first) {
    // Entries A B C D with first D, B become D B A C. Searching from front leaves those already
    // placed alone, and a component that is not among the entries is skipped.
    auto front = entries.begin();
    for (const Component* component : first) {
        const auto found = std::find_if(front, entries.end(), [&](const Component* it) { return it == component; });
        if (found != entries.end())
            std::rotate(front++, found, found + 1);
    }
}

bool is_doomed(const Object& object) {
    return object.destroyed() || (object.parent() && is_doomed(*object.parent()));
}

void collect_shown(Object& object, std::string_view tag, std::vector<Object*>& found) {
    if (!object.shown() || object.destroyed())
        return;
    if (tag.empty() || object.tag == tag)
        found.push_back(&object);
    for (const auto& child : object.children())
        collect_shown(*child, tag, found);
}

}  // namespace

World::World() {
    // spread_shown() reads the parent's flag, and root_ has no parent, so its own flag is set by
    // hand.
    root_.shown_ = true;
    kept_ = root_.children_.emplace_back(std::make_unique<Object>()).get();
    kept_->parent_ = &root_;
    kept_->shown_ = true;
}

void World::load(const std::function<void(Scene&)>& build, Vec2 canvas_size) {
    if (scene_)
        remove(*scene_);
    dormant_.children_.clear();

    // The scene grows below dormant_, so wake() passes over its components until the whole of it
    // is built.
    scene_ = create_object();
    Scene scene{create_object(), create_object(), canvas_size};
    scene.logic.set_parent(*scene_);
    scene.canvas.set_parent(*scene_);
    scene.canvas.frame_ = {0, 0, canvas_size.x, canvas_size.y};
    canvas_ = scene.canvas;
    build(scene);

    root_.children_.push_back(scene_->detach());
    scene_->parent_ = &root_;
    std::vector<Component*> components;
    spread_shown(*scene_, components);
    put_first(components, scene.creation_order);
    wake(components);
    // wake() has just filled unstarted_, so the start order can be applied only now.
    put_first(unstarted_, scene.start_order);
    settle();
}

void World::settle() {
    // on_start() and on_destroy() may queue more, hence the loop and the queues emptied before the
    // calls. A component disabled before its turn is skipped with started_ still false, so wake()
    // queues it again when it is next enabled.
    while (!unstarted_.empty() || !doomed_.empty()) {
        for (const Link<Component>& component : std::exchange(unstarted_, {}))
            if (component && component->enabled_ && !std::exchange(component->started_, true))
                component->on_start();
        for (const Link<Object>& object : std::exchange(doomed_, {}))
            if (object)
                remove(*object);
    }
}

void World::remove(Object& object) {
    object.destroyed_ = true;
    object.hide();
    std::vector<Component*> created;
    collect_created(object, created);
    for (Component* component : created)
        component->on_destroy();
    // detach() gives up the owning pointer, which is dropped here, so the object must not be used
    // afterwards.
    object.detach();
}

void World::announce_pause(bool paused) {
    // The list holds bare pointers, so queued destructions wait until the loop is over.
    for (Component* component : created_components())
        component->on_pause(paused);
    settle();
}

void World::announce_focus(bool focused) {
    for (Component* component : created_components())
        component->on_focus(focused);
    settle();
}

void World::announce_quit() {
    for (Component* component : created_components())
        component->on_quit();
}

void World::collect_created(const Object& object, std::vector<Component*>& created) {
    for (const auto& component : object.components_)
        if (component->created_)
            created.push_back(component.get());
    for (const auto& child : object.children_)
        collect_created(*child, created);
}

std::vector<Component*> World::created_components() const {
    std::vector<Component*> created;
    collect_created(root_, created);
    return created;
}

void World::update_layout() {
    LayoutPass::arrange(*canvas_, canvas_->frame_);
}

Component* World::find(TypeKey type) const {
    const auto known = instances_.find(type);
    if (known == instances_.end())
        return nullptr;
    // With one instance at a time the link answers at once, even after the first is gone and
    // another has taken its place. Once two have lived together, several stays set and the trees
    // are searched, root_ before dormant_.
    if (!known->second.several) {
        Component* const only = known->second.first;
        return only && !is_doomed(only->object()) ? only : nullptr;
    }
    Component* const found = root_.search(type);
    return found ? found : dormant_.search(type);
}

std::vector<Object*> World::shown_objects(std::string_view tag) const {
    std::vector<Object*> found;
    for (const Object* holder : {kept_.get(), scene_.get()})
        for (const auto& object : holder->children_)
            collect_shown(*object, tag, found);
    return found;
}

Object& World::create_object() {
    Object& object = *dormant_.children_.emplace_back(std::make_unique<Object>());
    object.parent_ = &dormant_;
    return object;
}

void World::enrol(Component& component) {
    Instances& known = instances_[component.type_];
    if (!known.first)
        known.first = component;
    else if (known.first != &component)
        known.several = true;
}

void World::destroy_later(Object& object) {
    doomed_.emplace_back(object);
}

void World::spread_shown(Object& object, std::vector<Component*>& affected) {
    const bool shown = object.active_ && object.parent_->shown_;
    // Where the flag stays the same, the objects below have the same parent flag as before, so the
    // walk stops.
    if (std::exchange(object.shown_, shown) == shown)
        return;
    for (const auto& component : object.components_)
        affected.push_back(component.get());
    for (const auto& child : object.children_)
        spread_shown(*child, affected);
}

void World::refresh(Object& object) {
    std::vector<Component*> affected;
    spread_shown(object, affected);
    // Any of these calls may show or hide more, so each component is looked at when its turn comes.
    for (Component* component : affected) {
        if (component->shown())
            continue;
        component->stop_tasks();
        if (std::exchange(component->enabled_, false))
            component->on_disable();
    }
    wake(affected);
}

void World::wake(const std::vector<Component*>& components) {
    // The shown ones all run on_create() before the first on_enable() here, so components enabled
    // together find each other set up.
    for (Component* component : components)
        if (component->shown() && !std::exchange(component->created_, true))
            component->on_create();
    for (Component* component : components) {
        if (!component->shown() || std::exchange(component->enabled_, true))
            continue;
        if (!component->started_)
            unstarted_.emplace_back(component);
        component->on_enable();
    }
}

}  // namespace engine
