/*
 * Carries out the chained calls that put a screen together. A Widget holds only a pointer, so each
 * call acts on the object itself, often on its layout, and the copy it returns refers to that same
 * object. Companion serves shown_with: it sits on one object and switches another on and off with
 * it.
 */
#include "scenes/kit/widget.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace scenes {
namespace {

/// Shows another object for as long as its own is shown.
class Companion : public engine::Component {
public:
    explicit Companion(engine::Object& follower) : follower_(follower) {}

private:
    void on_enable() override { follow(); }
    void on_disable() override { follow(); }
    // Both events come here and ask shown(), which therefore has to be false already when
    // on_disable runs. With an empty link nothing happens.
    void follow() const {
        if (follower_)
            follower_->set_active(shown());
    }

    Link<engine::Object> follower_;
};

}  // namespace

Widget Widget::add(const Widgets& children) const {
    for (const Widget& child : children)
        child.object().set_parent(*object_);
    return *this;
}

Widget Widget::flow(engine::Flow flow) const {
    object_->edit_layout().flow = flow;
    return *this;
}

Widget Widget::width(float units) const {
    object_->edit_layout().width = units;
    return *this;
}

Widget Widget::height(float units) const {
    object_->edit_layout().height = units;
    return *this;
}

Widget Widget::min_height(float units) const {
    object_->edit_layout().min_height = units;
    return *this;
}

Widget Widget::grow(float share) const {
    object_->edit_layout().grow = share;
    return *this;
}

Widget Widget::padding(const engine::Insets& insets) const {
    object_->edit_layout().padding = insets;
    return *this;
}

Widget Widget::gap(float units) const {
    object_->edit_layout().gap = units;
    return *this;
}

Widget Widget::justify(Place place) const {
    object_->edit_layout().justify = place;
    return *this;
}

Widget Widget::place(Place across, Place down) const {
    object_->edit_layout().place_x = across;
    object_->edit_layout().place_y = down;
    return *this;
}

Widget Widget::floating(Place across, Place down) const {
    object_->edit_layout().floating = true;
    return place(across, down);
}

// Replaces the position and does not add to it: shifted(0, 5) called twice gives 5, not 10.
Widget Widget::shifted(float x, float y) const {
    object_->position = {x, y};
    return *this;
}

Widget Widget::hidden() const {
    object_->hide();
    return *this;
}

Widget Widget::particles_clipped() const {
    object_->clips_particles = true;
    return *this;
}

Widget Widget::backdrop() const {
    object_->backdrop = true;
    return *this;
}

Widget Widget::entrance(engine::Motion motion) const {
    object_->entrance = motion;
    return *this;
}

Widget Widget::tag(std::string_view literal) const {
    object_->tag = literal;
    return *this;
}

Widget Widget::color(engine::Color color) const {
    // Text wins, so a widget that has both keeps its image's colour. One of the two has to be on
    // the object before this call.
    if (auto* const text = object_->get<engine::Text>())
        text->color = color;
    else
        object_->get<engine::Image>()->color = color;
    return *this;
}

Widget Widget::align(Place place) const {
    auto& text = *object_->get<engine::Text>();
    engine::TextStyle style = text.style();
    // color() writes to the text and not to its style. Without this line set_style would bring
    // back the style's colour, and a gold set before align would be lost.
    style.color = text.color;
    style.align = place;
    text.set_style(style);
    return *this;
}

Widget Widget::shown_with(engine::Object& other) const {
    // The companion goes on the other object because it has to hear that one being enabled and
    // disabled. Until the first such event, hidden() below decides the state.
    other.add<Companion>(*object_);
    return hidden();
}

Widget Widget::bind(Link<engine::Object>& link) const {
    link = object_;
    return *this;
}

Widget Widget::with(engine::Component& component) const {
    object_->adopt(component);
    return *this;
}

}  // namespace scenes
