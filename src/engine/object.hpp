#pragma once

#include "engine/component.hpp"
#include "engine/graphics/geometry.hpp"
#include "engine/layout.hpp"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// A short movement that is only painted: it changes neither the layout nor what a finger hits.
enum class Motion : std::uint8_t {
    None,
    Fade,    ///< Fades in.
    Appear,  ///< Fades in and grows a little, like a dialog.
    Pop,     ///< Springs out of nothing, like a find.
    Bump,    ///< Swells and settles.
    Shake,   ///< Trembles, as after a blow.
    Float,   ///< Drifts upwards and stays there, like a payment.
};

/// A node of the scene: a rectangle with children and components.
///
/// A new object is dormant, so that it can be put together in peace; its components come to life when it is given a
/// parent that is shown. One that never gets a parent goes with the scene.
class Object : public Linkable {
public:
    static Object& create();
    /// The object and its children go at the end of the frame.
    void destroy();
    bool destroyed() const { return destroyed_; }
    /// Moves the object out of its scene, so that it outlives it.
    void keep_across_scenes();

    Object* parent() const { return parent_; }
    /// Makes it the last, and so the topmost, child of `parent`.
    void set_parent(Object& parent);
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }

    /// Its own switch; it is shown only if those of all objects above it are on too.
    bool active() const { return active_; }
    bool shown() const { return shown_; }
    void set_active(bool active);
    void show() { set_active(true); }
    void hide() { set_active(false); }
    void toggle() { set_active(!active_); }

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        T* const component = new T(std::forward<Arguments>(arguments)...);
        if constexpr (std::is_base_of_v<Graphic, T>)
            graphics_.push_back(component);
        if constexpr (std::is_base_of_v<Control, T>)
            control_ = component;
        attach(std::unique_ptr<Component>(component), type_key<T>);
        return *component;
    }
    /// Takes over a component, neither graphic nor control, from the dormant object that it was added to. That
    /// object goes if nothing is left on it.
    void adopt(Component& component);
    /// Its first component of exactly this class; null if none.
    template <class T>
    T* get() const {
        return static_cast<T*>(component(type_key<T>));
    }
    /// The same, looking through its children too, depth first.
    template <class T>
    T* find() const {
        return static_cast<T*>(search(type_key<T>));
    }
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    Control* control() const { return control_; }

    const Layout& layout() const { return layout_; }
    Layout& edit_layout();
    void invalidate_layout();
    /// Where the layout put it within its parent, as of the last `World::update_layout`.
    const Rect& frame() const { return frame_; }
    /// From its own coordinates to its parent's: the frame, moved, turned and scaled.
    Transform placement() const;
    /// From its own coordinates to the canvas's, with the layout brought up to date.
    Transform to_canvas() const;
    Rect canvas_rect() const;
    /// Sets `position` so that its centre is at a point of the canvas.
    void move_to(Vec2 canvas_point);

    void play(Motion motion);
    Motion motion() const { return motion_; }
    Time motion_start() const { return motion_start_; }

    std::string_view tag;            ///< A literal.
    Vec2 position;                   ///< How far it stands from its frame; y points up.
    Vec2 scale{1, 1};                ///< About its centre.
    float rotation = 0;              ///< Degrees, anticlockwise.
    Motion entrance = Motion::None;  ///< Played whenever it is activated.
    bool blocks_input = false;       ///< A finger on it reaches nothing behind it.
    bool clips_particles = false;    ///< The particles that lie in it are painted only within its padding.
    /// Its own graphics seldom change and lie under all that changes often, so at rest they are kept painted apart.
    bool backdrop = false;

private:
    friend class World;
    friend class LayoutPass;

    void attach(std::unique_ptr<Component> component, TypeKey type);
    Component* component(TypeKey type) const;
    Component* search(TypeKey type) const;
    std::unique_ptr<Object> detach();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;
    Control* control_ = nullptr;
    bool active_ = true;
    bool shown_ = false;
    bool destroyed_ = false;
    Motion motion_ = Motion::None;
    Time motion_start_ = 0;

    Layout layout_;
    Rect frame_;
    /// What the layout has worked out since the last change below this object.
    struct {
        float width = Layout::natural;
        float height = Layout::natural;
        float height_for_width = Layout::natural;
        bool arranged = false;
    } known_;
};

/// Shows the first `count` objects and hides the others, as for the stars of a grade.
void show_first(const std::vector<Link<Object>>& objects, int count);

/// The shown objects that carry a tag, in the order of the tree. An empty tag finds all shown objects.
std::vector<Object*> find_tagged(std::string_view tag);
/// Tags an object and keeps it across scenes, unless another has that tag: then it is destroyed, and this says false.
bool keep_only_one(Object& object, std::string_view tag);

}  // namespace engine
