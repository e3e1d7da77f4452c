/*
 * Breaks a label's text into lines, finds the largest font size tried at which they fit, and
 * paints them. The text is cut into paragraphs, measured once at size 1, then wrapped anew for
 * every size tried; extent(), paint() and overflows() share the cached result. The lines are views
 * into text_, so both caches must go whenever the text changes, which changed() sees to.
 */
#include "engine/ui/text.hpp"

#include "engine/object.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/ui/line_breaks.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr float line_spacing = 1.24F;
constexpr float baseline = 0.98F;
constexpr float heading_scale = 1.16F;
constexpr float tolerance = 0.5F;
constexpr float unlimited = 1e9F;

// Text made up of blanks alone comes out empty: the prefix takes it whole, and npos + 1 wraps
// round to 0.
std::string_view trimmed(std::string_view text, std::string_view blanks) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

Font font_of(const TextStyle& style, float size, bool heading) {
    return heading ? Font{size * heading_scale, Typeface::Bold} : Font{size, style.face};
}

bool fits(Vec2 block, Vec2 room) {
    return block.x <= room.x + tolerance && block.y <= room.y + tolerance;
}

float indent(Place align, float spare) {
    return align == Place::Start ? 0 : align == Place::End ? spare : spare / 2;
}

}  // namespace

void Text::set_text(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    changed();
}

void Text::set_style(const TextStyle& style) {
    style_ = style;
    color = style.color;
    changed();
}

void Text::changed() {
    revision_ = ++last_revision_;
    paragraphs_.reset();
    fit_.reset();
    object().invalidate_layout();
}

// Widths scale with the font size, so one measurement serves every size tried. A heading's width
// already includes heading_scale.
Text::Line Text::measured(std::string_view text, bool heading) const {
    text = trimmed(text, " ");
    return {text, text.empty() ? 0 : platform().graphics().text_width(text, font_of(style_, 1, heading)), heading};
}

const std::vector<Text::Line>& Text::paragraphs() {
    if (!paragraphs_) {
        paragraphs_.emplace();
        const std::string_view text = trimmed(text_, " \n");
        // The <= gives an empty text one empty line. "a", two line breaks and "b" make three
        // paragraphs, the middle one empty but with a line's height.
        for (std::size_t begin = 0, end = 0; begin <= text.size(); begin = end + 1) {
            end = std::min(text.find('\n', begin), text.size());
            paragraphs_->push_back(measured(text.substr(begin, end - begin), begin == 0 && style_.heading));
        }
    }
    return *paragraphs_;
}

void Text::wrap(const Line& paragraph, float width, std::vector<Line>& lines) const {
    const std::string_view text = paragraph.text;
    if (!style_.wraps || paragraph.width <= width || text.empty()) {
        lines.push_back(paragraph);
        return;
    }
    // Words are measured one by one, since they recur; only the lines that result are measured whole.
    const float blank = platform().graphics().text_width(" ", font_of(style_, 1, paragraph.heading));
    std::size_t line_begin = 0;
    float used = 0;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        // The break must lie beyond begin, or the loop would not move on.
        end = next_line_break(text, begin);
        const Line word = measured(text.substr(begin, end - begin), paragraph.heading);
        // A word wider than the line still gets one, since no break is made before a line's first
        // word. Blanks count only once another word follows: with width 10, words of 4 and blanks
        // of 1, the second word ends at 5 + 4 = 9 and fits, while the third would end at 14 and
        // starts a new line.
        if (begin > line_begin && used + word.width > width) {
            lines.push_back(measured(text.substr(line_begin, begin - line_begin), paragraph.heading));
            line_begin = begin;
            used = 0;
        }
        used += word.width + blank * static_cast<float>(end - begin - word.text.size());
    }
    lines.push_back(measured(text.substr(line_begin), paragraph.heading));
}

void Text::wrap_evenly(const Line& paragraph, float width, std::vector<Line>& lines) const {
    const std::size_t first = lines.size();
    wrap(paragraph, width, lines);
    if (style_.align != Place::Centre || lines.size() != first + 2)
        return;
    constexpr int attempts = 4;
    for (int i = 1; i <= attempts; ++i) {
        std::vector<Line> even;
        // For a paragraph 20 wide and a limit of 18, the widths tried are 11, 12, 13 and 14. The
        // first that still gives two lines replaces the two from wrap(); if none does, those stay.
        wrap(paragraph, std::min(width, paragraph.width / 2 + static_cast<float>(i)), even);
        if (even.size() == 2) {
            std::ranges::copy(even, lines.end() - 2);
            return;
        }
    }
}

Text::Fit Text::fit(Vec2 room) {
    // From 32 the sizes go on to 30, 28, 26, 24, 23 and 22. The smallest is returned even if the
    // text overflows, so the loop ends.
    for (float size = style_.size;; size = std::max(smallest_size, std::floor(size * 0.96F))) {
        Fit attempt{room, size};
        for (const Line& paragraph : paragraphs())
            wrap_evenly(paragraph, (room.x + tolerance / 2) / size, attempt.lines);
        for (const Line& line : attempt.lines) {
            attempt.block.x = std::max(attempt.block.x, line.width * size);
            attempt.block.y += font_of(style_, size, line.heading).size * line_spacing;
        }
        if (size <= smallest_size || fits(attempt.block, room))
            return attempt;
    }
}

const Text::Fit& Text::fitted() {
    const Vec2 room = content_box(object()).size();
    if (!fit_ || fit_->room != room)
        fit_ = fit(room);
    return *fit_;
}

bool Text::overflows() {
    return !text_.empty() && !fits(fitted().block, fitted().room);
}

float Text::natural_width() {
    return std::ceil(fit({unlimited, unlimited}).block.x);
}

float Text::natural_height(float width) {
    // A label keeps its height when its one line shrinks, so that nothing around it jumps.
    return std::max(fit({width, unlimited}).block.y, style_.size * line_spacing);
}

Rect Text::extent(const PaintState& /*state*/) {
    if (text_.empty())
        return {};
    const Rect box = content_box(object());
    const Vec2 block = fitted().block;
    const Rect ink{box.x + indent(style_.align, box.width - block.x), box.centre().y - block.y / 2, block.x, block.y};
    return ink.grown(fitted().size * 0.2F);
}

void Text::sign(Signature& signature, const PaintState& state) const {
    // color is public and can change without changed(), so it is signed beside the revision, which
    // covers text and style.
    signature.add(revision_, color, state.disabled);
}

void Text::paint(Painter& painter, PictureCache& /*pictures*/, const PaintState& state) {
    const Rect box = content_box(object());
    const Fit& fit = fitted();
    // The lines step down by the same heights that fit() added up, so the block as a whole is
    // centred.
    float top = box.centre().y - fit.block.y / 2;
    for (const Line& line : fit.lines) {
        const Font font = font_of(style_, fit.size, line.heading);
        const Color ink = line.heading ? style_.heading.value_or(color) : color;
        painter.text(line.text,
                     {box.x + indent(style_.align, box.width - line.width * fit.size), top + font.size * baseline},
                     font, state.disabled ? style_.disabled_color.value_or(ink) : ink);
        top += font.size * line_spacing;
    }
}

}  // namespace engine
