#pragma once

#include "engine/object.hpp"

#include <vector>

namespace scenes {

using engine::Link;
using engine::Place;

class Widget;
using Widgets = std::vector<Widget>;

/// An object while a screen is being put together. Each call changes the object and returns the widget again, so that
/// a screen reads as one nested declaration. See `engine::Layout` for how sizes come about.
class Widget {
public:
    /// A new, empty object.
    Widget() : object_(&engine::Object::create()) {}
    explicit Widget(engine::Object& object) : object_(&object) {}

    engine::Object& object() const { return *object_; }

    Widget add(const Widgets& children) const;
    Widget flow(engine::Flow flow) const;
    Widget width(float units) const;
    Widget height(float units) const;
    Widget size(float across, float down) const { return width(across).height(down); }
    Widget size(float side) const { return size(side, side); }
    Widget min_height(float units) const;
    /// Takes a share of the room that is left in its row or column, unless its size is fixed.
    Widget grow(float share = 1) const;
    Widget padding(const engine::Insets& insets) const;
    Widget padding(float across, float down) const { return padding({across, down, across, down}); }
    Widget padding(float all) const { return padding(all, all); }
    Widget gap(float units) const;
    Widget justify(Place place) const;
    Widget place(Place across, Place down) const;
    /// Lies over its parent and takes no room in it.
    Widget floating(Place across = Place::Fill, Place down = Place::Fill) const;
    /// Stands that far from its place; y points up.
    Widget shifted(float x, float y) const;
    Widget hidden() const;
    /// The particles that lie in it are painted only within its padding.
    Widget particles_clipped() const;
    /// Its own pictures and shapes lie under all that changes often, and are kept painted apart at rest.
    Widget backdrop() const;
    Widget entrance(engine::Motion motion) const;
    Widget tag(std::string_view literal) const;

    /// These two change the widget's own text or image.
    Widget color(engine::Color color) const;
    Widget align(Place place) const;

    /// Is active exactly while `other` is shown.
    Widget shown_with(engine::Object& other) const;

    /// Hands the object to a link.
    Widget bind(Link<engine::Object>& link) const;
    /// Hands the first text, image, button or other component of the link's class, on it or inside it, to the link.
    template <class T>
    Widget bind(Link<T>& link) const {
        link = object_->find<T>();
        return *this;
    }
    /// Puts a component from `make` on it, before any link to that component's object is taken.
    Widget with(engine::Component& component) const;
    /// Puts a new component on it.
    template <class T, class... Arguments>
    Widget with(Arguments&&... arguments) const {
        object_->add<T>(std::forward<Arguments>(arguments)...);
        return *this;
    }

private:
    engine::Object* object_;
};

/// A component whose links are to be bound before the widget that carries it exists; see `Widget::with`.
template <class T, class... Arguments>
T& make(Arguments&&... arguments) {
    return engine::Object::create().add<T>(std::forward<Arguments>(arguments)...);
}

/// A component that has been made already, by the main scene or by an earlier screen.
template <class T>
T& the() {
    return *engine::Single<T>();
}

}  // namespace scenes
