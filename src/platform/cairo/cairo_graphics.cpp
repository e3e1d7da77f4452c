/*
 * Draws into images in memory with Cairo and sets text with Pango. Each surface pairs an image
 * with a context that holds the transform, clip and source, and keeps a stack of opacities beside
 * it, which grows and shrinks with Cairo's own saved states. A path is traced into the context,
 * `use` sets the source with the opacity worked in, and the final Cairo call consumes the path.
 * Text is shaped by a typesetter common to all surfaces, which caches lines at one size and leaves
 * the scaling to its callers.
 */
#include "platform/cairo/cairo_graphics.hpp"

#include <pango/pangocairo.h>

#include <list>
#include <unordered_map>

namespace platform {
namespace {

using namespace engine;

/// Shapes each line once, at one size; other sizes are that shape scaled.
class Typesetter {
public:
    // Must agree with the 64px in the font descriptions, as widths and drawing scales are computed
    // from it.
    static constexpr float size = 64;

    /// Fonts take long to load, so all surfaces share one typesetter for the life of the process.
    static Typesetter& shared() {
        // Made at the first call and deliberately left undeleted, so no destructor runs at exit.
        static auto* const typesetter = new Typesetter;
        return *typesetter;
    }

    // The cache owns the result. A later call may evict and free it, so use it at once and do not
    // release it.
    PangoLayout* shape(std::string_view line, Typeface face) {
        // The face is the first byte of the key, so the same words in two faces get separate
        // entries.
        std::string key = static_cast<char>(face) + std::string(line);
        if (const auto found = by_key_.find(key); found != by_key_.end()) {
            // Splicing moves the node without copying it, so the iterator and the key's view in
            // `by_key_` stay valid.
            lines_.splice(lines_.begin(), lines_, found->second);
            return lines_.front().layout.get();
        }
        if (lines_.size() >= capacity) {
            // The map's key is a view into the string of this line, so the map entry has to go
            // before the line does.
            by_key_.erase(lines_.back().key);
            lines_.pop_back();
        }
        PangoLayout* layout = pango_layout_new(context_);
        pango_layout_set_font_description(layout, fonts_.at(static_cast<std::size_t>(face)));
        pango_layout_set_text(layout, line.data(), static_cast<int>(line.size()));
        // The key moves into the list first, and the map then refers to the list's string. A view
        // of the local `key` would dangle after the return.
        lines_.push_front({std::move(key), {layout, g_object_unref}});
        by_key_.emplace(lines_.front().key, lines_.begin());
        return layout;
    }

    float width(std::string_view line, Font font) {
        // Pango counts in units of 1/1024 pixel: 102400 units are 100 pixels at size 64, which is
        // 25 pixels at font size 16.
        int units = 0;
        pango_layout_get_size(shape(line, font.face), &units, nullptr);
        return static_cast<float>(units) / PANGO_SCALE * font.size / size;
    }

private:
    struct Line {
        std::string key;
        std::unique_ptr<PangoLayout, void (*)(gpointer)> layout;
    };
    static constexpr std::size_t capacity = 300;

    Typesetter() {
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit the glyphs and their advances to the pixels of size 64, and those
        // adjustments would be wrong once the shape is scaled. Rounded glyph positions are turned
        // off below for the same reason.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
    }

    PangoContext* context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Indexed by the value of `Typeface`, so the order has to follow that enum. A value beyond the
    // list makes `at` throw.
    std::array<PangoFontDescription*, 3> fonts_ = {
        pango_font_description_from_string("Noto Sans, Noto Sans CJK JP, sans-serif 64px"),
        pango_font_description_from_string("Noto Sans, Noto Sans CJK JP, sans-serif Bold 64px"),
        pango_font_description_from_string("Noto Serif, Noto Serif CJK JP, serif Bold 64px"),
    };
    std::list<Line> lines_;  ///< The most recently used first.
    // The keys are views of the strings in `lines_`, whose nodes stay put while other lines come
    // and go.
    std::unordered_map<std::string_view, std::list<Line>::iterator> by_key_;
};

// Cairo's context has no overall opacity, so this class keeps one and multiplies it into sources
// as they are set or painted.
class CairoSurface final : public PixelSurface, public Painter {
public:
    // `image_` has to be declared before `cairo_`, because members are initialized in that order
    // and the context is created on the image.
    CairoSurface(int width, int height)
        : image_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cairo_(cairo_create(image_)) {
        cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    }
    ~CairoSurface() override {
        cairo_destroy(cairo_);
        cairo_surface_destroy(image_);
    }
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;

    Vec2 size() const override {
        return {static_cast<float>(cairo_image_surface_get_width(image_)),
                static_cast<float>(cairo_image_surface_get_height(image_))};
    }
    Painter& painter() override { return *this; }
    std::span<std::uint32_t> pixels() override {
        cairo_surface_flush(image_);
        cairo_surface_mark_dirty(image_);
        // A row of 32-bit pixels has no padding in this format, so the image is one run of width
        // times height values.
        return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image_)),
                static_cast<std::size_t>(cairo_image_surface_get_width(image_)) *
                    static_cast<std::size_t>(cairo_image_surface_get_height(image_))};
    }
    bool write_png(const std::string& path) override {
        return cairo_surface_write_to_png(image_, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }

    void save() override {
        cairo_save(cairo_);
        // The new level starts from the current opacity, so a later `fade` affects only what is
        // drawn until `restore`. The stack begins with a 1 that balanced calls never remove.
        opacities_.push_back(opacities_.back());
    }
    void restore() override {
        cairo_restore(cairo_);
        opacities_.pop_back();
    }
    void transform(const Transform& t) override {
        // A map without an inverse would put the context into an error state for good.
        if (!std::isnormal(t.a * t.d - t.b * t.c)) {
            // An empty path clips everything away, so a shape scaled to zero width simply does not
            // show until the state is restored. The test refuses NaN and infinite determinants
            // too.
            clip({});
            return;
        }
        const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.e, t.f};
        cairo_transform(cairo_, &matrix);
    }
    void clip(const Path& path) override {
        trace(path);
        // The fill rule stays in the context after a `fill`, so it is set anew here.
        cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
        cairo_clip(cairo_);
    }
    void fade(float opacity) override { opacities_.back() *= opacity; }

    void fill(const Path& path, const Paint& paint, FillRule rule) override {
        trace(path);
        use(paint);
        cairo_set_fill_rule(cairo_, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_fill(cairo_);
    }
    void stroke(const Path& path, const Paint& paint, float width) override {
        trace(path);
        use(paint);
        cairo_set_line_width(cairo_, width);
        cairo_stroke(cairo_);
    }
    void text(std::string_view line, Vec2 origin, Font font, Color color) override {
        // Confines the move and the scale below to this one line of text.
        const SavedState saved(*this);
        // Font size 16 gives 0.25, which shrinks the shape made at 64.
        const float scale = font.size / Typesetter::size;
        transform(Transform::translation(origin) * Transform::scaling(scale, scale));
        use(color);
        // The transform has already moved to `origin`, so the line starts at zero. Pango puts the
        // left end of its baseline there.
        cairo_move_to(cairo_, 0, 0);
        pango_cairo_show_layout_line(cairo_,
                                     pango_layout_get_line_readonly(Typesetter::shared().shape(line, font.face), 0));
    }
    float text_width(std::string_view line, Font font) override { return Typesetter::shared().width(line, font); }
    void draw(const Surface& surface, const Rect& where) override {
        const SavedState saved(*this);
        // Maps the surface's pixels onto `where`: a surface 200 wide in a rectangle 100 wide is
        // scaled by 0.5.
        transform(Transform::translation({where.x, where.y}) *
                  Transform::scaling(where.width / surface.size().x, where.height / surface.size().y));
        cairo_set_source_surface(cairo_, static_cast<const CairoSurface&>(surface).image_, 0, 0);
        // The filter belongs to the source pattern, so it can only be set once the surface is the
        // source.
        cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cairo_, opacities_.back());
    }
    void copy_within(const Rect& part, float y) override {
        // Works on the pixels directly, so the transform, clip and opacity have no effect.
        // Coordinates count whole pixels, and fractions are cut off.
        const std::span<std::uint32_t> all = pixels();
        const auto row = [&](float top) {
            return &all[static_cast<std::size_t>(top) * static_cast<std::size_t>(size().x) +
                        static_cast<std::size_t>(part.x)];
        };
        const int rows = static_cast<int>(part.height);
        // Moving 5 rows from 10 down to 12 copies row 14 to 16 first and row 10 to 12 last. From
        // the top, row 10 would replace row 12 before that was copied. Moving up runs from the
        // top.
        for (int i = 0; i < rows; ++i) {
            // No row is overwritten before it has been read.
            const auto down = static_cast<float>(y < part.y ? i : rows - 1 - i);
            std::copy_n(row(part.y + down), static_cast<std::size_t>(part.width), row(y + down));
        }
    }
    void recolor(Color color) override {
        const SavedState saved(*this);
        // This operator keeps the alpha of the image, so the color replaces what is drawn and
        // empty pixels stay empty.
        cairo_set_operator(cairo_, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgb(cairo_, color.r, color.g, color.b);
        cairo_paint(cairo_);
    }

private:
    void trace(const Path& path) {
        cairo_new_path(cairo_);
        // Walks through the points in step with the verbs: a move or line takes one, a curve three
        // and a close none. Move, curve, close thus uses four.
        const Vec2* p = path.points().data();
        for (const Path::Verb verb : path.verbs()) {
            switch (verb) {
            case Path::Verb::Move:
                cairo_move_to(cairo_, p->x, p->y);
                ++p;
                break;
            case Path::Verb::Line:
                cairo_line_to(cairo_, p->x, p->y);
                ++p;
                break;
            case Path::Verb::Curve:
                cairo_curve_to(cairo_, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                p += 3;
                break;
            case Path::Verb::Close:
                cairo_close_path(cairo_);
                break;
            }
        }
    }

    void use(const Paint& paint) {
        // Goes into the alpha of the solid color or of each stop: a color at 0.5 under an opacity
        // of 0.5 is drawn at 0.25.
        const float opacity = opacities_.back();
        if (paint.kind == Paint::Kind::Solid) {
            const Color color = paint.stops[0].color;
            cairo_set_source_rgba(cairo_, color.r, color.g, color.b, color.a * opacity);
            return;
        }
        cairo_pattern_t* gradient =
            paint.kind == Paint::Kind::Linear
                ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
                : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.to.x, paint.to.y, paint.radius);
        for (const auto& [offset, color] : std::span(paint.stops).first(paint.stop_count))
            cairo_pattern_add_color_stop_rgba(gradient, offset, color.r, color.g, color.b, color.a * opacity);
        cairo_set_source(cairo_, gradient);
        // The context holds its own reference to the gradient, so this gives up only the one from
        // its creation.
        cairo_pattern_destroy(gradient);
    }

    cairo_surface_t* image_;
    cairo_t* cairo_;
    std::vector<float> opacities_{1};
};

}  // namespace

std::unique_ptr<PixelSurface> CairoGraphics::create_pixels(int width, int height) {
    return std::make_unique<CairoSurface>(width, height);
}

std::unique_ptr<Surface> CairoGraphics::create_surface(int width, int height) {
    return create_pixels(width, height);
}

// Needs no surface, and agrees with the painter's `text_width` because both ask the same
// typesetter.
float CairoGraphics::text_width(std::string_view line, Font font) {
    return Typesetter::shared().width(line, font);
}

}  // namespace platform
