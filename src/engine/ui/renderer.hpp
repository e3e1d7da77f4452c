#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/picture_cache.hpp"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Paints the canvas. It lists the graphics that can be seen, compares the list with the last one, and paints only
/// the parts of the screen in which they differ. What a list has only scrolled is copied to its new place. A backdrop's
/// graphics at rest are kept painted on a surface of their own, which is copied to the screen under all the others.
class Renderer {
public:
    Renderer(Graphics& graphics, PictureSource source) : graphics_(graphics), pictures_(graphics, source) {}

    /// Returns the parts that were painted. Unless it is to be `complete`, some slow graphics may be left for later.
    std::span<const Rect> paint(Surface& screen, const Transform& view, Time now, bool complete = false);
    void forget_screen() { screen_ = {}; }
    /// Whether something in sight was in the middle of a motion, or was left for later, at the last painting.
    bool animating() const { return animating_; }
    /// Rasterises one of the pictures that were left for later at the last painting, or else the nearest of those that
    /// a list was about to scroll into sight, if any. Returns whether some are left.
    bool rasterise_ahead();
    bool pictures_ahead() const { return !ahead_.empty(); }

private:
    /// What an object takes over from those around it.
    struct Surroundings {
        Rect clip;  ///< Screen pixels.
        float opacity = 1;
        bool moving = false;
        const Object* list = nullptr;       ///< The scrolling list that it is in,
        float scrolled = 0;                 ///< and the whole pixels by which that has moved it up.
        bool ahead = false;                 ///< Out of sight in that list, and listed only for its pictures.
        std::optional<Rect> particle_clip;  ///< Screen pixels, where particles are kept within less than `clip`.
    };
    struct Item {
        Graphic* graphic;
        const Object* list;
        PaintState state;
        float opacity;
        Rect clip;  ///< These three are screen pixels.
        Rect bounds;
        Rect opaque;
        Rect plain;
        std::uint64_t signature;
        bool moving;
        bool backdrop;
    };
    /// What is remembered of an item that is on the screen.
    struct Trace {
        std::uint64_t signature;
        Rect bounds;
        std::size_t depth;  ///< Its place in the painting order.
        const Object* list;
    };
    /// The window of a scrolling list.
    struct Window {
        const Object* list;
        Rect clip;
        float scrolled;
        std::uint64_t ground = 0;  ///< The signature of the one colour behind it, if nothing else shows in it.
        int heading = 0;           ///< 1 if it last moved towards the list's end, -1 if towards its start.
    };
    /// A picture that a list will soon show.
    struct Ahead {
        float distance;  ///< From the list's window, in pixels.
        const Object* list;
        int side;  ///< 1 if it lies beyond the window's end, -1 if before its start, 0 if in sight.
        PictureRequest picture;
    };

    void list(Object& object, PaintState state, Surroundings around);
    void drop_covered();
    void postpone_slow_items();
    std::uint64_t ground_of(const Window& window) const;
    /// Returns the windows whose pixels it has moved.
    std::vector<Rect> follow_scrolling(Surface& screen, const std::vector<Window>& before);
    void sort_ahead();
    std::vector<const Item*> settle_backdrop();
    /// Brings the backdrop's surface up to date with its members, and returns it, or null if it has none.
    const Surface* paint_backdrop(std::span<const Item* const> members);
    /// Adds to `damage` where `items` differ from `traces`, and has `traces` describe them.
    static void find_damage(std::span<const Item* const> items, std::vector<Trace>& traces, std::vector<Rect>& damage);
    void add_damage(Rect rect) { add_damage(damage_, rect); }
    static void add_damage(std::vector<Rect>& damage, Rect rect);
    /// Paints `items` within `area`, over the backdrop, if any, where none of them covers it.
    void repaint(Painter& painter, const Rect& area, std::span<const Item* const> items, const Surface* backdrop);

    Graphics& graphics_;
    PictureCache pictures_;
    std::vector<Item> items_;
    std::vector<Trace> traces_;
    std::unique_ptr<Surface> backdrop_;
    std::vector<Trace> backdrop_traces_;
    std::vector<Window> windows_;
    std::vector<Rect> damage_;
    /// The nearest last, and before it those that lie the way that their list is heading.
    std::vector<Ahead> ahead_;
    Rect screen_;
    bool animating_ = false;
};

}  // namespace engine
