#pragma once

#include "engine/graphics/painter.hpp"
#include "engine/layout.hpp"
#include "engine/ui/graphic.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TextStyle {
    float size = 32;
    Typeface face = Typeface::Regular;
    Color color;
    Place align = Place::Centre;
    bool wraps = true;  ///< Otherwise lines end only at line breaks.
    /// Makes the first line a heading: bold, somewhat larger, and in this colour.
    std::optional<Color> heading;
    std::optional<Color> disabled_color;
};

/// A label. Its text wraps, shrinks to fit the object's rectangle and is centred in its height. Blanks at the ends of
/// lines, and empty lines at the ends of the text, take no room.
class Text : public Graphic {
public:
    static constexpr float smallest_size = 22;

    explicit Text(const TextStyle& style, std::string_view text = {})
        : color(style.color), style_(style), text_(text) {}

    const std::string& text() const { return text_; }
    void set_text(std::string_view text);
    const TextStyle& style() const { return style_; }
    void set_style(const TextStyle& style);
    /// Whether the text does not fit even at the smallest size.
    bool overflows();

    Color color;

    float natural_width() override;
    float natural_height(float width) override;
    Rect extent(const PaintState& state) override;
    void sign(Signature& signature, const PaintState& state) const override;
    void paint(Painter& painter, PictureCache& pictures, const PaintState& state) override;

private:
    /// A stretch of the text; its width is that at font size 1.
    struct Line {
        std::string_view text;
        float width = 0;
        bool heading = false;
    };
    struct Fit {
        Vec2 room;
        float size = 0;
        std::vector<Line> lines;
        Vec2 block;  ///< The size of all lines together.
    };

    void changed();
    Line measured(std::string_view text, bool heading) const;
    const std::vector<Line>& paragraphs();
    void wrap(const Line& paragraph, float width, std::vector<Line>& lines) const;
    /// Makes two centred lines about equally long, so that no word or letter is left alone on the second.
    void wrap_evenly(const Line& paragraph, float width, std::vector<Line>& lines) const;
    Fit fit(Vec2 room);
    const Fit& fitted();

    TextStyle style_;
    std::string text_;
    /// Counted over all labels, since a new one may get the address and the place of an old one.
    static inline std::uint64_t last_revision_ = 0;
    std::uint64_t revision_ = ++last_revision_;
    std::optional<std::vector<Line>> paragraphs_;
    std::optional<Fit> fit_;
};

}  // namespace engine
