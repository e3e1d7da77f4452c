/*
 * Keeps the tree of objects in order: who owns which child or component, and where each object
 * lies on the canvas. A change of parent or of the active switch first drops the layout sizes
 * known up to the root, then has the world refresh the object. Destruction is handed to the world
 * for later, so a destroyed object stays in the tree for a while.
 */
#include "engine/object.hpp"

#include "engine/services.hpp"
#include "engine/world.hpp"

namespace engine {

void fail_on_empty_link() {
    log("An empty link was followed");
    std::abort();
}

bool Component::shown() const {
    return object_->shown();
}

TaskHandle Component::start(Task task) {
    if (!shown())
        return {};
    // Set first, because the scheduler runs the start of the task within the call below, and that
    // may already call `stop_tasks`.
    has_tasks_ = true;
    return world().scheduler.start(*this, std::move(task));
}

void Component::restart(TaskHandle& handle, Task task) {
    handle.stop();
    handle = start(std::move(task));
}

void Component::stop_tasks() {
    if (std::exchange(has_tasks_, false))
        world().scheduler.stop_all(*this);
}

Component* find_component(TypeKey type) {
    return world().find(type);
}

Object& Object::create() {
    return world().create_object();
}

void Object::destroy() {
    if (!std::exchange(destroyed_, true))
        world().destroy_later(*this);
}

void Object::keep_across_scenes() {
    set_parent(world().kept());
}

void Object::set_parent(Object& parent) {
    // The object must have a parent already, and the new one must lie outside its own subtree, or
    // walks up the parents would never end.
    parent.children_.push_back(detach());
    parent_ = &parent;
    parent.invalidate_layout();
    world().refresh(*this);
}

std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto own = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& it) { return it.get() == this; });
    std::unique_ptr<Object> self = std::move(*own);
    // `base()` of a reverse iterator is one element further on, hence the `next`. The pointer was
    // moved out above, so this erases an empty one and the object lives on in `self`.
    siblings.erase(std::next(own).base());
    std::exchange(parent_, nullptr)->invalidate_layout();
    return self;
}

void Object::set_active(bool active) {
    if (active == active_)
        return;
    active_ = active;
    play(active ? entrance : Motion::None);
    invalidate_layout();
    world().refresh(*this);
}

void Object::attach(std::unique_ptr<Component> component, TypeKey type) {
    component->object_ = this;
    component->type_ = type;
    world().enrol(*component);
    // In the list before it is woken, so that it can already be found on its object.
    components_.push_back(std::move(component));
    invalidate_layout();
    if (shown_)
        world().wake({components_.back().get()});
}

void Object::adopt(Component& component) {
    Object& cradle = *component.object_;
    auto& owned = cradle.components_;
    const auto own = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> taken = std::move(*own);
    owned.erase(own);
    if (owned.empty() && cradle.children_.empty())
        cradle.destroy();
    attach(std::move(taken), component.type_);
}

Component* Object::component(TypeKey type) const {
    for (const auto& component : components_)
        if (component->type_ == type)
            return component.get();
    return nullptr;
}

Component* Object::search(TypeKey type) const {
    // This hides the whole subtree, although it is still in place.
    if (destroyed_)
        return nullptr;
    Component* found = component(type);
    for (auto child = children_.begin(); !found && child != children_.end(); ++child)
        found = (*child)->search(type);
    return found;
}

Layout& Object::edit_layout() {
    invalidate_layout();
    return layout_;
}

void Object::invalidate_layout() {
    // A parent's size can depend on its children, so all objects above are worked out again;
    // siblings keep what is known.
    for (Object* object = this; object; object = object->parent_)
        object->known_ = {};
}

Transform Object::placement() const {
    Transform placed = Transform::translation(frame_.centre() + Vec2{position.x, -position.y});
    if (rotation != 0)
        placed = placed * Transform::rotation(-rotation * pi / 180);
    // Scales about the centre: at width 100 and scale 2, x = 0 goes to -100 and x = 50 to 0.
    return placed * Transform{scale.x, 0, 0, scale.y, -scale.x * frame_.width / 2, -scale.y * frame_.height / 2};
}

Transform Object::to_canvas() const {
    world().update_layout();
    Transform transform;
    for (const Object* object = this; object; object = object->parent_)
        transform = object->placement() * transform;
    return transform;
}

Rect Object::canvas_rect() const {
    // Comes before `frame_` is read, since it updates the layout.
    const Transform transform = to_canvas();
    return transform.bounds({0, 0, frame_.width, frame_.height});
}

void Object::move_to(Vec2 canvas_point) {
    const Vec2 target = parent_->to_canvas().inverse()(canvas_point);
    // With the centre at (50, 20) and the target at (60, 5) this is (10, 15), as y points up here.
    position = {target.x - frame_.centre().x, frame_.centre().y - target.y};
}

void Object::play(Motion motion) {
    motion_ = motion;
    motion_start_ = world().scheduler.now();
}

void show_first(const std::vector<Link<Object>>& objects, int count) {
    for (int place = 0; const Link<Object>& object : objects)
        object->set_active(place++ < count);
}

std::vector<Object*> find_tagged(std::string_view tag) {
    return world().shown_objects(tag);
}

bool keep_only_one(Object& object, std::string_view tag) {
    if (!find_tagged(tag).empty()) {
        object.destroy();
        // Destruction waits, so hiding takes it out of sight now.
        object.hide();
        return false;
    }
    object.tag = tag;
    object.keep_across_scenes();
    return true;
}

}  // namespace engine
