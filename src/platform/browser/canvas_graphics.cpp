/*
 * Implements the engine's surfaces and painter on numbered canvases that live in the page. The
 * transform, opacity and count of clips are kept here, and `begin` sends the first two ahead of
 * each drawing that depends on them. A shape goes through `trace`, then `use` for its paint, then
 * the call that fills or strokes it, and each step relies on the one before. Only clips change
 * lasting state on the canvas, so `restore` has to undo them there.
 */
#include "platform/browser/canvas_graphics.hpp"

#include "platform/browser/page.hpp"

using namespace engine;

namespace page {

int FROM_PAGE(canvas, create)(int width, int height);
void FROM_PAGE(canvas, release)(int canvas);
float FROM_PAGE(canvas, width)(int canvas);
float FROM_PAGE(canvas, height)(int canvas);
float FROM_PAGE(canvas, text_width)(const char* line, std::size_t size, Typeface face, float font_size);
/// Chooses the canvas, the transform and the opacity for the calls below.
void FROM_PAGE(canvas, begin)(int canvas, float a, float b, float c, float d, float e, float f, float opacity);
// The points carry no count, because the verbs tell how many there are.
void FROM_PAGE(canvas, trace)(const Path::Verb* verbs, std::size_t count, const Vec2* points);
void FROM_PAGE(canvas, use_color)(float r, float g, float b, float a);
void FROM_PAGE(canvas, use_linear)(float x0, float y0, float x1, float y1);
void FROM_PAGE(canvas, use_radial)(float x0, float y0, float x1, float y1, float radius);
void FROM_PAGE(canvas, add_stop)(float offset, float r, float g, float b, float a);
void FROM_PAGE(canvas, fill)(bool even_odd);
void FROM_PAGE(canvas, stroke)(float width);
void FROM_PAGE(canvas, text)(const char* line, std::size_t size, Typeface face, float font_size, float x, float y);
void FROM_PAGE(canvas, draw)(int source, float x, float y, float width, float height);
/// Draws the whole canvas `source` at its own size, at whole pixels, without the transform.
void FROM_PAGE(canvas, copy)(int canvas, int source, int x, int y, float opacity);
void FROM_PAGE(canvas, copy_within)(int canvas, float x, float y, float width, float height, float new_y);
void FROM_PAGE(canvas, recolor)();
void FROM_PAGE(canvas, clip)();
void FROM_PAGE(canvas, unclip)(int canvas);

}  // namespace page

namespace platform {
namespace {

float width_of(std::string_view line, Font font) {
    return page::text_width(line.data(), line.size(), font.face, font.size);
}

/// Keeps the transform and the opacity itself, because saving a canvas's state is slow and only a clip needs it.
class CanvasSurface final : public Surface, public Painter {
public:
    // The size is read once, so a canvas that changes size needs a new surface.
    explicit CanvasSurface(int canvas) : canvas_(canvas), size_{page::width(canvas), page::height(canvas)} {}
    ~CanvasSurface() override {
        // The screen outlives its surfaces: a new one is adopted after a resize, and the old one
        // must not take the canvas with it.
        if (canvas_ != CanvasGraphics::screen)
            page::release(canvas_);
    }
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;

    Vec2 size() const override { return size_; }
    Painter& painter() override { return *this; }

    void save() override { saved_.push_back(state_); }
    void restore() override {
        // Undoes the clips made since the matching `save`: with 1 clip then and 3 now, the page is
        // asked twice. This has to come before the state is put back, which would reset the count.
        // There must be a saved state, as `back` on an empty list is undefined.
        for (; state_.clips > saved_.back().clips; --state_.clips)
            page::unclip(canvas_);
        state_ = saved_.back();
        saved_.pop_back();
    }
    void transform(const Transform& inner) override { state_.transform = state_.transform * inner; }
    void clip(const Path& path) override {
        // `trace` also sends the transform, so the clip lies where the same path would be filled.
        trace(path);
        page::clip();
        ++state_.clips;
    }
    // Fades multiply, so 0.5 inside 0.5 gives 0.25. The range is enforced only when the value is
    // sent.
    void fade(float opacity) override { state_.opacity *= opacity; }

    void fill(const Path& path, const Paint& paint, FillRule rule) override {
        trace(path);
        use(paint);
        page::fill(rule == FillRule::EvenOdd);
    }
    void stroke(const Path& path, const Paint& paint, float width) override {
        // Put this way round, the test also catches NaN. A canvas ignores a line width that is
        // zero, negative or NaN and would keep the one set before.
        if (!(width > 0))
            return;
        trace(path);
        use(paint);
        page::stroke(width);
    }
    void text(std::string_view line, Vec2 origin, Font font, Color color) override {
        begin();
        use(color);
        page::text(line.data(), line.size(), font.face, font.size, origin.x, origin.y);
    }
    float text_width(std::string_view line, Font font) override { return width_of(line, font); }
    void draw(const Surface& surface, const Rect& where) override {
        // The cast is unchecked, so the surface must come from this same backend.
        const int source = static_cast<const CanvasSurface&>(surface).canvas_;
        const Transform& t = state_.transform;
        const Rect pixels = t.bounds(where);
        const Vec2 corner{std::round(pixels.x), std::round(pixels.y)};
        // A raster that lands on whole pixels at its own size is copied, which takes a fraction of sampling it.
        constexpr float near = 0.01F;
        // For example, a 64 by 64 surface whose corner lands on (10.004, 20) is copied to (10,
        // 20). At (10.5, 20) it is half a pixel away from a whole position and goes through `draw`
        // below.
        if (t.b == 0 && t.c == 0 && (pixels.size() - surface.size()).length() < near &&
            (Vec2{pixels.x, pixels.y} - corner).length() < near) {
            page::copy(canvas_, source, static_cast<int>(corner.x), static_cast<int>(corner.y), opacity());
            return;
        }
        begin();
        page::draw(source, where.x, where.y, where.width, where.height);
    }
    void copy_within(const Rect& part, float y) override {
        // Works without `begin`, so the part and `y` are passed on untouched by the transform and
        // opacity kept here.
        page::copy_within(canvas_, part.x, part.y, part.width, part.height, y);
    }
    void recolor(Color color) override {
        begin();
        // The alpha of the given color plays no part.
        use(color.with_alpha(1));
        page::recolor();
    }

private:
    // What `save` copies. `clips` counts all clips in force, not just those since the last `save`.
    struct State {
        Transform transform;
        float opacity = 1;
        int clips = 0;
    };

    float opacity() const { return std::clamp(state_.opacity, 0.0F, 1.0F); }
    // Sends the whole state each time, since the page is not told of `save`, `transform` or
    // `fade`, and another surface may have been chosen in between.
    void begin() const {
        const Transform& t = state_.transform;
        page::begin(canvas_, t.a, t.b, t.c, t.d, t.e, t.f, opacity());
    }

    void trace(const Path& path) const {
        begin();
        page::trace(path.verbs().data(), path.verbs().size(), path.points().data());
    }

    static void use(const Paint& paint) {
        // Adding the five measures tests them together, as one NaN or infinity carries into the
        // sum. Such a gradient is painted in the color of its first stop.
        const auto [from, to] = std::pair(paint.from, paint.to);
        // A canvas throws at a gradient whose measures are not finite.
        if (paint.kind == Paint::Kind::Solid || !std::isfinite(from.x + from.y + to.x + to.y + paint.radius)) {
            const Color color = paint.stops[0].color;
            page::use_color(color.r, color.g, color.b, color.a);
            return;
        }
        // A canvas also throws at a negative radius, hence the lower bound of 0.
        if (paint.kind == Paint::Kind::Linear)
            page::use_linear(from.x, from.y, to.x, to.y);
        else
            page::use_radial(from.x, from.y, to.x, to.y, std::max(0.0F, paint.radius));
        // An offset outside 0..1 would throw as well: 1.2 becomes 1 and -0.5 becomes 0. The order
        // of the arguments matters, because `max` returns its first one when the second is NaN,
        // which gives 0.
        for (const auto& [offset, color] : std::span(paint.stops).first(paint.stop_count))
            page::add_stop(std::min(1.0F, std::max(0.0F, offset)), color.r, color.g, color.b, color.a);
    }

    int canvas_;
    Vec2 size_;
    State state_;
    std::vector<State> saved_;
};

}  // namespace

std::unique_ptr<Surface> CanvasGraphics::adopt(int canvas) {
    return std::make_unique<CanvasSurface>(canvas);
}

std::unique_ptr<Surface> CanvasGraphics::create_surface(int width, int height) {
    return adopt(page::create(width, height));
}

float CanvasGraphics::text_width(std::string_view line, Font font) {
    return width_of(line, font);
}

}  // namespace platform
