/*
 * Measures objects from their content upwards, then hands out frames from the top downwards. The
 * `natural_` methods ask children and graphics for their wishes and keep the answers in `known_`;
 * `place()` chooses a size and position within a given room, and `arrange()` stores it and divides
 * the space among the children. Measuring and arranging both use `share()` and `grid_rows()`, so
 * that they agree. Nothing here clears `known_`, so it has to be reset elsewhere when a layout or
 * its content changes.
 */
#include "engine/layout_pass.hpp"

#include "engine/ui/graphic.hpp"

#include <numeric>

namespace engine {
namespace {

bool is_fixed(float size) {
    return size >= 0;
}

// Hidden and floating children count neither for sizes nor for gaps.
std::vector<Object*> flowing_children(const Object& object) {
    std::vector<Object*> children;
    for (const auto& child : object.children())
        if (child->active() && !child->layout().floating)
            children.push_back(child.get());
    return children;
}

// Without the test, a count of zero would wrap round to a huge number of gaps.
float gaps(const Layout& layout, std::size_t count) {
    return count > 1 ? layout.gap * static_cast<float>(count - 1) : 0;
}

float total(const std::vector<float>& sizes, const Layout& layout) {
    return std::accumulate(sizes.begin(), sizes.end(), gaps(layout, sizes.size()));
}

// In `place()`, `Fill` leaves room to spare only with a fixed size, which is then centred. The
// spare may be negative: 120 centred in 100 begins at -10 and sticks out equally on both sides.
float offset(Place place, float spare) {
    return place == Place::Start ? 0 : place == Place::End ? spare : spare / 2;
}

// Three columns with a gap of 10 in a width of 320 give cells of (320 - 20) / 3 = 100.
float cell_width(const Layout& grid, float width) {
    return (width - gaps(grid, static_cast<std::size_t>(grid.columns))) / static_cast<float>(grid.columns);
}

}  // namespace

float LayoutPass::natural_width(Object& object) {
    const Layout& layout = object.layout_;
    if (is_fixed(layout.width))
        return layout.width;
    // A negative value means that the width has not been measured yet.
    if (is_fixed(object.known_.width))
        return object.known_.width;
    const Children children = flowing_children(object);
    float width = layout.flow == Flow::Row ? gaps(layout, children.size()) : 0;
    // Children add up along a row; in the other flows the widest one decides.
    for (Object* child : children)
        width = layout.flow == Flow::Row ? width + natural_width(*child) : std::max(width, natural_width(*child));
    // Every column is as wide as the widest child: 50 with a gap of 10 and three columns gives (50
    // + 10) * 3 - 10 = 170.
    if (layout.flow == Flow::Grid)
        width = (width + layout.gap) * static_cast<float>(layout.columns) - layout.gap;
    for (Graphic* graphic : object.graphics_)
        width = std::max(width, graphic->natural_width());
    // Padding is added here but not to a fixed width, which already includes it.
    return object.known_.width = width + layout.padding.left + layout.padding.right;
}

float LayoutPass::natural_height(Object& object, float width) {
    const Layout& layout = object.layout_;
    if (is_fixed(layout.height))
        return layout.height;
    // Only the height for the latest width is kept; asking with another width measures again.
    if (object.known_.height_for_width != width) {
        const float content = content_height(object, width - layout.padding.left - layout.padding.right);
        // The minimum applies with padding included: content of 20 with 5 above and below and a
        // minimum of 40 gives 40, not 50.
        object.known_.height = std::max(layout.min_height, content + layout.padding.top + layout.padding.bottom);
        object.known_.height_for_width = width;
    }
    return object.known_.height;
}

float LayoutPass::content_height(Object& object, float width) {
    const Layout& layout = object.layout_;
    const Children children = flowing_children(object);
    float height = 0;
    if (layout.flow == Flow::Grid) {
        height = total(grid_rows(object, children, width), layout);
    } else if (layout.flow == Flow::Row) {
        // The widths must be shared out first, since each child's height depends on the width it
        // will really get. A row ignores the vertical room, hence the 0.
        const std::vector<float> widths = share(object, children, {width, 0});
        for (std::size_t i = 0; i < children.size(); ++i)
            height = std::max(height, natural_height(*children[i], widths[i]));
    } else {
        height = layout.flow == Flow::Column ? gaps(layout, children.size()) : 0;
        for (Object* child : children) {
            const float own = natural_height(*child, width_within(*child, width));
            height = layout.flow == Flow::Column ? height + own : std::max(height, own);
        }
    }
    // The object's own graphics share the space of its children: they can raise the height but are
    // not added to it.
    for (Graphic* graphic : object.graphics_)
        height = std::max(height, graphic->natural_height(width));
    return height;
}

// A fixed width holds even where it exceeds the room; a natural one is cut to it.
float LayoutPass::width_within(Object& object, float room) {
    if (is_fixed(object.layout_.width))
        return object.layout_.width;
    return object.layout_.place_x == Place::Fill ? room : std::min(room, natural_width(object));
}

/// The children's lengths along a row or column.
std::vector<float> LayoutPass::share(const Object& parent, const Children& children, Vec2 room) {
    const bool row = parent.layout_.flow == Flow::Row;
    const auto fixed = [row](const Object* child) {
        return is_fixed(row ? child->layout_.width : child->layout_.height);
    };
    std::vector<float> sizes;
    float growth = 0;
    float flexible = 0;
    for (Object* child : children) {
        const bool grows = !fixed(child) && child->layout_.grow > 0;
        // A growing child starts at zero whatever its content, and its whole length comes from the
        // spare room.
        sizes.push_back(grows ? 0 : row ? natural_width(*child) : natural_height(*child, width_within(*child, room.x)));
        growth += grows ? child->layout_.grow : 0;
        // Sums up what may shrink. Growing children add nothing, as they are still at zero.
        flexible += fixed(child) ? 0 : sizes.back();
    }
    const float spare = (row ? room.x : room.y) - total(sizes, parent.layout_);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (fixed(children[i]))
            continue;
        // With 300 of room, a fixed child of 100 and two that grow by 1 and 3, the spare 200 is
        // split into 50 and 150. With 200 of room, a fixed 100 and natural lengths of 150 and 50,
        // 100 is missing from 200 flexible, so these halve to 75 and 25. Lengths stop at zero, so
        // fixed children can still overflow.
        if (spare > 0 && growth > 0)
            sizes[i] += spare * children[i]->layout_.grow / growth;
        else if (spare < 0 && flexible > 0)
            sizes[i] *= std::max(0.0F, 1 + spare / flexible);
    }
    return sizes;
}

std::vector<float> LayoutPass::grid_rows(const Object& grid, const Children& children, float width) {
    const auto columns = static_cast<std::size_t>(grid.layout_.columns);
    const float cell = cell_width(grid.layout_, width);
    // Rounds up, so that an unfinished last row counts: 7 children in 3 columns make 3 rows.
    // `columns` must be at least 1.
    std::vector<float> heights((children.size() + columns - 1) / columns);
    for (std::size_t i = 0; i < children.size(); ++i)
        heights[i / columns] =
            std::max(heights[i / columns], natural_height(*children[i], width_within(*children[i], cell)));
    return heights;
}

void LayoutPass::place(Object& object, const Rect& room) {
    const Layout& layout = object.layout_;
    // The width comes first, because the natural height depends on it.
    const float width = width_within(object, room.width);
    const float height = is_fixed(layout.height)         ? layout.height
                         : layout.place_y == Place::Fill ? room.height
                                                         : std::min(room.height, natural_height(object, width));
    arrange(object, {room.x + offset(layout.place_x, room.width - width),
                     room.y + offset(layout.place_y, room.height - height), width, height});
}

void LayoutPass::arrange_line(const Object& parent, const Children& children, const Rect& room) {
    const Layout& layout = parent.layout_;
    const bool row = layout.flow == Flow::Row;
    const std::vector<float> sizes = share(parent, children, room.size());
    // Where children have grown into the spare room nothing is left, and `justify` has no effect.
    float along = offset(layout.justify, (row ? room.width : room.height) - total(sizes, layout));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Across the line each child is offered the full room, in which `place()` then aligns it.
        place(*children[i], row ? Rect{room.x + along, room.y, sizes[i], room.height}
                                : Rect{room.x, room.y + along, room.width, sizes[i]});
        along += sizes[i] + layout.gap;
    }
}

void LayoutPass::arrange_grid(const Object& grid, const Children& children, const Rect& room) {
    const Layout& layout = grid.layout_;
    const auto columns = static_cast<std::size_t>(layout.columns);
    const float cell = cell_width(layout, room.width);
    std::vector<float> heights = grid_rows(grid, children, room.width);
    // Stretched rows are all equally high, whatever their content: 320 with two gaps of 10 gives
    // three rows of 100.
    if (layout.justify == Place::Fill)
        std::ranges::fill(heights, (room.height - gaps(layout, heights.size())) / static_cast<float>(heights.size()));
    float y = room.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float height = heights[i / columns];
        place(*children[i], {room.x + static_cast<float>(i % columns) * (cell + layout.gap), y, cell, height});
        // Moves down only after the last cell of a row, as all its cells share one `y`.
        if (i % columns == columns - 1)
            y += height + layout.gap;
    }
}

void LayoutPass::arrange(Object& object, const Rect& frame) {
    // Frames are relative to the parent, so an object that has only moved keeps its children's
    // frames, and the whole subtree can be skipped.
    const bool unchanged = object.known_.arranged && object.frame_.size() == frame.size();
    object.frame_ = frame;
    if (unchanged)
        return;
    object.known_.arranged = true;

    const Rect room = content_box(object);
    const Children children = flowing_children(object);
    switch (object.layout_.flow) {
    case Flow::Stack:
        for (Object* child : children)
            place(*child, room);
        break;
    case Flow::Scroll:
        for (Object* child : children) {
            // Bypasses `place()`, which would hold the content to the height of the view. Being at
            // least that high, the content also gives a scroll limit that is not negative: 500 in
            // a view of 200 can scroll by 300.
            arrange(*child, {room.x, room.y, room.width, std::max(room.height, natural_height(*child, room.width))});
            // Content that has shrunk must not stay scrolled out of sight.
            child->position.y = std::min(child->position.y, child->frame_.height - room.height);
        }
        break;
    case Flow::Grid:
        arrange_grid(object, children, room);
        break;
    case Flow::Row:
    case Flow::Column:
        arrange_line(object, children, room);
        break;
    }
    // The flow left these out, so they are placed here, against the whole frame instead of the
    // content box.
    for (const auto& child : object.children_)
        if (child->active_ && child->layout_.floating)
            place(*child, {0, 0, frame.width, frame.height});
}

}  // namespace engine
