/*
 * Flattens the object tree into items in painting order and repaints where they differ from the
 * last frame. paint sets the sequence: list collects items, drop_covered and postpone_slow_items
 * thin them out, the backdrop is settled and painted, follow_scrolling copies scrolled pixels,
 * find_damage compares signatures and repaint fills the damaged parts. Traces, windows and the
 * backdrop's surface live on between frames and have to match the pixels that they describe.
 * Pictures that can wait go to ahead_, from which rasterise_ahead takes them.
 */
#include "engine/ui/renderer.hpp"

#include "engine/ui/controls.hpp"
#include "engine/world.hpp"

namespace engine {
namespace {

constexpr std::size_t most_damaged_parts = 12;
constexpr int slow_items_a_frame = 1;
constexpr float sink_depth = 5;
/// Pixels by which the backdrop may overlap what is painted before it and over it.
constexpr float backdrop_overlap = 4;

/// Where a motion stands at one moment.
struct Pose {
    Vec2 shift;
    float scale = 1;
    float opacity = 1;
    bool wants_frames = false;
};

// Derives the pose from the time since the motion began, so nothing has to be advanced between
// frames. A finished motion rests at its final value and stops asking for frames.
Pose pose_of(const Object& object, Time now) {
    const float seconds = static_cast<float>(now - object.motion_start()) / one_second;
    const auto progress = [seconds](float length) { return std::min(1.0F, seconds / length); };
    const auto eased = [&](float length) { return 1 - (1 - progress(length)) * (1 - progress(length)); };
    switch (object.motion()) {
    case Motion::None:
        break;
    case Motion::Fade:
        return {{}, 1, eased(0.12F), seconds < 0.12F};
    case Motion::Appear:
        return {{}, 0.92F + 0.08F * eased(0.14F), eased(0.14F), seconds < 0.14F};
    case Motion::Pop: {
        // left runs from -1 to 0. The scale starts at 0.3, passes its goal, with 1.14 at half
        // time, and settles at 1.
        const float left = progress(0.28F) - 1;
        return {{}, 1 + 0.7F * left * left * (3.6F * left + 2.6F), 1, left < 0};
    }
    case Motion::Bump:
        // The product peaks at a quarter when eased is one half, so the scale goes from 1 to 1.2
        // and back.
        return {{}, 1 + 0.8F * eased(0.25F) * (1 - eased(0.25F)), 1, seconds < 0.25F};
    case Motion::Shake:
        // Three full swings, shrinking from 12 units to none.
        return {{12 * (1 - progress(0.2F)) * std::sin(progress(0.2F) * 6 * pi), 0}, 1, 1, seconds < 0.2F};
    case Motion::Float:
        // It plays on every coin every second, so it makes do with the resting frame rate and a few steps.
        return {{0, -7 * std::floor(3 * progress(0.2F))}};
    }
    return {};
}

/// The whole pixels of `rect` that `cover` leaves, if they make a rectangle; otherwise all of `rect`.
Rect uncovered_part(const Rect& rect, const Rect& cover) {
    if (cover.empty())
        return rect;
    float left = rect.x;
    float top = rect.y;
    float right = rect.right();
    float bottom = rect.bottom();
    // A cover over the full height can trim the left or right side. With rect from 0 to 100 and a
    // cover from -5 to 30.5, the left becomes 30: rounding keeps the pixel that is only partly
    // covered. A cover across the middle would leave two pieces, so nothing is trimmed.
    if (cover.y <= top && cover.bottom() >= bottom) {
        if (cover.x <= left)
            left = std::max(left, std::floor(cover.right()));
        else if (cover.right() >= right)
            right = std::min(right, std::ceil(cover.x));
    } else if (cover.x <= left && cover.right() >= right) {
        if (cover.y <= top)
            top = std::max(top, std::floor(cover.bottom()));
        else if (cover.bottom() >= bottom)
            bottom = std::min(bottom, std::ceil(cover.y));
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::span<const Rect> Renderer::paint(Surface& screen, const Transform& view, Time now, bool complete) {
    const Rect whole{0, 0, screen.size().x, screen.size().y};
    world().update_layout();
    items_.clear();
    damage_.clear();
    std::vector<Window> windows_before = std::exchange(windows_, {});
    ahead_.clear();
    list(world().canvas(), {.to_screen = view, .resolution = view.a, .now = now}, {.clip = whole});
    drop_covered();
    // Taken after drop_covered, so a motion hidden under a panel asks for no frames.
    animating_ = std::ranges::any_of(items_, &Item::moving);
    if (!complete)
        postpone_slow_items();
    // A new size, or forget_screen, makes all that is remembered of the old pixels useless.
    // Without the old windows, follow_scrolling has nothing to copy from.
    if (std::exchange(screen_, whole) != whole) {
        windows_before.clear();
        traces_.clear();
        backdrop_.reset();
        add_damage(whole);
    }
    const Surface* const backdrop = paint_backdrop(settle_backdrop());
    // Has to run before find_damage, because it moves the old traces along with the pixels.
    const std::vector<Rect> moved = follow_scrolling(screen, windows_before);
    sort_ahead();
    std::vector<const Item*> all;
    std::vector<const Item*> rest;
    all.reserve(items_.size());
    for (const Item& item : items_) {
        // Backdrop items stay in the comparison, so that a change in one damages the screen too.
        // They are left out of rest, as the backdrop's surface already shows them.
        all.push_back(&item);
        if (!backdrop || !item.backdrop)
            rest.push_back(&item);
    }
    find_damage(all, traces_, damage_);
    for (const Rect& area : damage_)
        repaint(screen.painter(), area, rest, backdrop);
    // Added after the painting: these windows were copied and need no repaint, but their pixels
    // have changed and the caller must hear of it.
    for (const Rect& area : moved)
        add_damage(area);
    return damage_;
}

/// `state.to_screen` leaves the scrolling out, so that what has only been scrolled keeps its signature.
void Renderer::list(Object& object, PaintState state, Surroundings around) {
    Transform placement = object.placement();
    if (around.list && around.list == object.parent()) {
        placement.f = object.frame().y;
        // Rounded to whole pixels, so that copying the old pixels gives an exact result.
        around.scrolled += std::round(object.position.y * state.to_screen.d);
        if (!around.ahead)
            windows_.push_back({around.list, around.clip, around.scrolled});
    }
    const Transform scrolling = Transform::translation({0, -around.scrolled});
    state.box = {0, 0, object.frame().width, object.frame().height};
    state.to_screen = state.to_screen * placement;
    // The scale of a motion is not included, so a popping object does not need its pictures
    // rasterised anew at every step.
    state.resolution *= std::abs(object.scale.x);
    constexpr float overhang = 60;
    // Graphics may reach up to 60 units outside their object's box. An object beyond that is
    // skipped together with its children.
    const Rect reach = (scrolling * state.to_screen).bounds(state.box.grown(overhang));
    if (around.ahead || !reach.touches(around.clip)) {
        // What a list will bring into sight within a window's height either way has its pictures made ahead of time.
        const Rect& window = around.clip;
        // A window 400 high at 100 takes in what lies between -300 and 900.
        if (!around.list || !reach.touches({window.x, window.y - window.height, window.width, 3 * window.height}))
            return;
        around.ahead = true;
    }

    Pose pose = pose_of(object, state.now);
    if (const Control* const control = object.control()) {
        state.disabled = !control->interactable;
        state.pressed = control->held();
        // The shift goes into the transform that the children inherit, so a label sinks with its
        // button.
        pose.shift.y += state.pressed ? sink_depth : 0;
    }
    // Scales about the centre of the box: at a scale of 0.5 and a width of 100, the point 50 goes
    // to 25 and is moved back by 25.
    state.to_screen = state.to_screen * Transform::translation(state.box.centre() * (1 - pose.scale) + pose.shift) *
                      Transform::scaling(pose.scale, pose.scale);
    around.opacity *= pose.opacity;
    around.moving = around.moving || pose.wants_frames;

    const Transform& t = state.to_screen;
    PaintState shown = state;
    shown.to_screen = scrolling * t;
    for (Graphic* graphic : object.graphics()) {
        if (around.ahead) {
            if (auto picture = graphic->waiting_picture(pictures_, shown)) {
                // The one on the picture's own side of the window is the larger. For a window from
                // 0 to 400 and a reach from 450 to 500, beyond is 50 and before is -500.
                const float before = around.clip.y - reach.bottom();
                const float beyond = reach.y - around.clip.bottom();
                ahead_.push_back(
                    {std::max(before, beyond), around.list, beyond > before ? 1 : -1, std::move(*picture)});
            }
            continue;
        }
        const Rect clip = graphic->particles() && around.particle_clip ? around.clip.intersection(*around.particle_clip)
                                                                       : around.clip;
        const Rect extent = graphic->extent(shown);
        // Bounds are rounded outwards, to take in soft edges. The opaque and plain parts below are
        // shrunk by a pixel instead, so that a half-covered edge never counts as covering.
        const Rect bounds = shown.to_screen.bounds(extent).grown(1).outer_pixels().intersection(clip);
        if (extent.empty() || bounds.empty())
            continue;
        const auto on_screen = [&](Rect part) {
            return part.empty() ? Rect{} : shown.to_screen.bounds(part).grown(-1).intersection(clip);
        };
        // Under a rotation the bounds would be larger than what is really covered.
        const bool covers = around.opacity >= 1 && t.b == 0;
        const Rect opaque = covers ? on_screen(graphic->opaque_part(shown)) : Rect{};
        const Rect plain = covers ? on_screen(graphic->plain_part(shown)) : Rect{};
        Signature signature;
        // Uses t, without the scrolling, and not shown.to_screen. The graphic's address tells
        // apart two that look alike.
        signature.add(std::uint64_t{reinterpret_cast<std::uintptr_t>(graphic)}, extent, clip, state.box, around.opacity,
                      t.a, t.b, t.d, t.e, t.f);
        graphic->sign(signature, shown);
        const bool moving = around.moving || graphic->animating(state.now);
        shown.still = !moving && around.opacity >= 1 && !around.list;
        items_.push_back({graphic, around.list, shown, around.opacity, clip, bounds, opaque, plain, signature.value(),
                          moving, object.backdrop && shown.still});
    }

    // Done after the object's own graphics, so the list's frame clips its children but not itself.
    if (object.layout().flow == Flow::Scroll) {
        around.clip = around.clip.intersection(shown.to_screen.bounds(state.box).outer_pixels());
        around.list = &object;
    } else if (object.clips_particles) {
        const Rect inside = shown.to_screen.bounds(content_box(object)).outer_pixels();
        around.particle_clip = around.particle_clip ? around.particle_clip->intersection(inside) : inside;
    }
    for (const auto& child : object.children())
        if (child->active())
            list(*child, state, around);
}

/// What lies under a panel need not be painted, however much it changes, nor what lies under its side.
void Renderer::drop_covered() {
    Rect cover;
    // Goes from the topmost item down, so cover holds something painted above the item at hand. It
    // is the largest single opaque rectangle so far, not the union of several.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (cover.contains(item->bounds)) {
            // Marked here and erased after the loop, which keeps the reverse iteration valid.
            item->graphic = nullptr;
            continue;
        }
        item->bounds = uncovered_part(item->bounds, cover);
        if (!item->opaque.empty() && item->opaque.area() > cover.area())
            cover = item->opaque;
    }
    std::erase_if(items_, [](const Item& item) { return !item.graphic; });
}

void Renderer::postpone_slow_items() {
    int slow = 0;
    std::erase_if(items_, [&](const Item& item) {
        auto picture = item.graphic->waiting_picture(pictures_, item.state);
        // The first slow item is painted now, so each frame makes some headway. The others leave
        // the list and go to ahead_ at distance 0, and animating_ is set so that another frame
        // follows.
        if (!picture || ++slow <= slow_items_a_frame)
            return false;
        ahead_.push_back({0, item.list, 0, std::move(*picture)});
        return true;
    });
    animating_ = animating_ || slow > slow_items_a_frame;
}

bool Renderer::rasterise_ahead() {
    for (; !ahead_.empty(); ahead_.pop_back()) {
        // Several items can ask for the same picture, so those already held are skipped and do not
        // use up the call.
        if (!pictures_.holds(ahead_.back().picture)) {
            pictures_.get(ahead_.back().picture);
            // The break passes over the loop's own pop_back.
            ahead_.pop_back();
            break;
        }
    }
    return !ahead_.empty();
}

std::uint64_t Renderer::ground_of(const Window& window) const {
    // Searches from the top, so something lying over the window counts as well as what lies behind
    // it. If the first item found does not fill the window with its plain part, the answer is 0
    // and the window cannot be copied.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item)
        if (item->list != window.list && item->bounds.touches(window.clip))
            return item->plain.contains(window.clip) ? item->signature : 0;
    return 0;
}

std::vector<Rect> Renderer::follow_scrolling(Surface& screen, const std::vector<Window>& before) {
    std::vector<Rect> moved;
    for (Window& window : windows_) {
        window.ground = ground_of(window);
        const auto old = std::ranges::find(before, window.list, &Window::list);
        if (old != before.end())
            window.heading = window.scrolled == old->scrolled ? old->heading : window.scrolled > old->scrolled ? 1 : -1;
        if (old == before.end() || old->scrolled == window.scrolled)
            continue;
        const Rect& clip = window.clip;
        // From 100 scrolled to 130, the pixels move up by 30. In a window from 0 to 400, rows 30
        // to 400 are copied to 0, and the strip from 370 to 400 is damaged.
        const Transform shift = Transform::translation({0, old->scrolled - window.scrolled});
        const Rect kept = shift.bounds(clip).intersection(clip);
        // Copying needs the same plain ground and the same clip as before, and a step shorter than
        // the window. Otherwise the whole window is repainted.
        if (window.ground == 0 || window.ground != old->ground || clip != old->clip || kept.empty()) {
            add_damage(clip);
            continue;
        }
        screen.copy_within(shift.inverse().bounds(kept), kept.y);
        moved.push_back(clip);
        add_damage({clip.x, kept.y > clip.y ? clip.y : kept.bottom(), clip.width, clip.height - kept.height});
        // An item that has gone must be erased where its pixels are now, not where they were
        // before the copy.
        for (Trace& trace : traces_)
            if (trace.list == window.list)
                trace.bounds = shift.bounds(trace.bounds).intersection(clip);
    }
    return moved;
}

void Renderer::sort_ahead() {
    const auto rank = [this](const Ahead& ahead) {
        const auto window = std::ranges::find(windows_, ahead.list, &Window::list);
        const bool behind = ahead.side != 0 && window != windows_.end() && window->heading == -ahead.side;
        // A picture 50 pixels behind a window 600 high ranks as 650, after what lies up to 600
        // ahead.
        return ahead.distance + (behind ? window->clip.height : 0);
    };
    // Descending, because rasterise_ahead takes from the back.
    std::ranges::sort(ahead_, std::ranges::greater{}, rank);
}

/// Returns what is in the backdrop. What lies over something painted before it that is not in the backdrop stays in
/// its place in the order. An overlap of a few pixels is allowed, as a text's room for its glyphs reaches into what is
/// below it.
std::vector<const Renderer::Item*> Renderer::settle_backdrop() {
    std::vector<const Item*> members;
    std::vector<Rect> over;
    const auto overlaps = [](const Rect& a, const Rect& b) {
        const Rect both = a.intersection(b);
        return both.width > backdrop_overlap && both.height > backdrop_overlap;
    };
    for (Item& item : items_) {
        if (item.backdrop && std::ranges::none_of(over, [&](const Rect& it) { return overlaps(it, item.bounds); })) {
            members.push_back(&item);
            continue;
        }
        // An item turned away joins over, so later ones that overlap it are kept out of the
        // backdrop as well.
        item.backdrop = false;
        over.push_back(item.bounds);
    }
    return members;
}

const Surface* Renderer::paint_backdrop(std::span<const Item* const> members) {
    // The surface and its traces are left alone here, so they still agree when members return.
    if (members.empty())
        return nullptr;
    std::vector<Rect> damage;
    if (!backdrop_) {
        backdrop_ = graphics_.create_surface(static_cast<int>(screen_.width), static_cast<int>(screen_.height));
        backdrop_traces_.clear();
        // A new surface is damaged as a whole, whatever the traces say.
        add_damage(damage, screen_);
    }
    find_damage(members, backdrop_traces_, damage);
    for (const Rect& area : damage)
        repaint(backdrop_->painter(), area, members, nullptr);
    return backdrop_.get();
}

void Renderer::find_damage(std::span<const Item* const> items, std::vector<Trace>& traces_before,
                           std::vector<Rect>& damage) {
    std::vector<Trace> traces;
    traces.reserve(items.size());
    std::size_t topmost = 0;
    for (const Item* item : items) {
        traces.push_back({item->signature, item->bounds, traces.size(), item->list});
        // Relies on the old traces being sorted by signature, as the previous call left them.
        const auto old = std::ranges::lower_bound(traces_before, item->signature, {}, &Trace::signature);
        if (old == traces_before.end() || old->signature != item->signature)
            continue;
        // It looks the same, but may now lie over something that it lay under.
        if (old->depth < topmost)
            add_damage(damage, item->bounds);
        topmost = std::max(topmost, old->depth);
    }
    // Sorted after the loop, since depth is the place in painting order.
    std::ranges::sort(traces, {}, &Trace::signature);

    std::vector<Trace> differing;
    // Leaves the signatures found on one side alone. A changed item appears twice, once with its
    // old bounds and once with its new, so both places are repainted.
    std::ranges::set_symmetric_difference(traces, traces_before, std::back_inserter(differing), {}, &Trace::signature,
                                          &Trace::signature);
    traces_before = std::move(traces);
    for (const Trace& trace : differing)
        add_damage(damage, trace.bounds);
}

/// Keeps the damaged parts few and apart.
void Renderer::add_damage(std::vector<Rect>& damage, Rect rect) {
    if (rect.empty())
        return;
    // A union can touch further parts, so the search starts again until it touches none. Each
    // round removes a part, so the loop ends.
    for (;;) {
        auto other = std::ranges::find_if(damage, [&](const Rect& it) { return it.touches(rect); });
        // With the list full, rect joins the part that grows least by it, even if they lie apart.
        if (other == damage.end() && damage.size() >= most_damaged_parts)
            other = std::ranges::min_element(damage, {},
                                             [&](const Rect& it) { return it.united(rect).area() - it.area(); });
        if (other == damage.end())
            break;
        rect = rect.united(*other);
        damage.erase(other);
    }
    damage.push_back(rect);
}

void Renderer::repaint(Painter& painter, const Rect& area, std::span<const Item* const> items,
                       const Surface* backdrop) {
    const SavedState unclipped(painter);
    painter.clip(Path::rectangle(area));
    // Finds the topmost item that hides the whole area. Painting starts there, and neither the
    // backdrop nor anything below it is drawn.
    const auto base =
        std::find_if(items.rbegin(), items.rend(), [&](const Item* it) { return it->opaque.contains(area); });
    if (backdrop && base == items.rend())
        painter.draw(*backdrop, {0, 0, backdrop->size().x, backdrop->size().y});
    // A reverse iterator's base is one place further on, so the step back gives the item itself.
    for (auto at = base == items.rend() ? items.begin() : base.base() - 1; at != items.end(); ++at) {
        const Item& item = **at;
        if (!item.bounds.touches(area))
            continue;
        const SavedState saved(painter);
        // Bounds were already cut to the clip, so without growing them this test would hold every
        // time. Grown by a pixel, they stick out where the clip may really cut something, and the
        // clip is set just then.
        if (!item.clip.contains(item.bounds.grown(1).intersection(area)))
            painter.clip(Path::rectangle(item.clip));
        painter.transform(item.state.to_screen);
        painter.fade(item.opacity);
        item.graphic->paint(painter, pictures_, item.state);
    }
}

}  // namespace engine
