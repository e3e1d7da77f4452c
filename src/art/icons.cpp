/*
 * Looks up an icon by id and turns its packed bytes into filled paths. The verbs and steps of all
 * icons lie end to end in two shared arrays, so an icon's data is found by adding up the counts of
 * the entries before it. Callers either take the first outline alone, to paint as they like, or
 * have each layer painted in its own colour.
 */
#include "art/icons.hpp"

#include "art/drawing.hpp"

namespace art {
namespace {

// tools/generate_icons.py describes the format.
enum Verb : std::uint8_t { Move, Line, Curve, End };

struct Entry {
    const char* id;
    // Includes the End verb that closes each layer.
    std::uint16_t verb_count;
    std::uint16_t step_count;
};

#include "art/icon_data.inc"

// Needs the entries sorted by id. The search stops at the first id not below the key, hence the
// test for equality.
const Entry* find_entry(std::string_view id) {
    const auto* found = std::lower_bound(std::begin(entries), std::end(entries), id,
                                         [](const Entry& entry, std::string_view key) { return entry.id < key; });
    return found != std::end(entries) && found->id == id ? found : nullptr;
}

struct Layer {
    Color color;
    Path outline;
};

std::vector<Layer> decode(std::string_view id, Vec2 centre, float side) {
    const Entry* entry = find_entry(id);
    if (!entry)
        return {};
    const std::uint8_t* verb = verbs;
    const std::uint8_t* step = steps;
    for (const Entry& earlier : std::span(entries, entry)) {
        verb += earlier.verb_count;
        step += earlier.step_count;
    }

    std::vector<Layer> layers;
    for (const std::uint8_t* last = verb + entry->verb_count; verb != last; ++verb) {
        Path& path = layers.emplace_back(Layer{Color::rgb(step[0] << 16 | step[1] << 8 | step[2])}).outline;
        step += 3;
        std::uint8_t x = 0;
        std::uint8_t y = 0;
        const auto next_point = [&] {
            // Steps are added modulo 256, so one byte can lead either way: from 20, a step of 251
            // gives 271 - 256 = 15.
            x += *step++;
            y += *step++;
            return centre + Vec2{x / 255.F - 0.5F, y / 255.F - 0.5F} * side;
        };
        for (; *verb != End; ++verb) {
            const Vec2 point = next_point();
            if (*verb == Move)
                path.move_to(point);
            else if (*verb == Line)
                path.line_to(point);
            else
                bend_to(path, point, next_point());
            // A look at the next verb closes a contour before a new one or the layer's end. It
            // stays in bounds because End is the last verb of each layer.
            if (verb[1] == Move || verb[1] == End)
                path.close();
        }
    }
    return layers;
}

}  // namespace

bool has_icon(std::string_view id) {
    return find_entry(id) != nullptr;
}

std::vector<std::string> icon_ids() {
    std::vector<std::string> ids;
    for (const Entry& entry : entries)
        ids.emplace_back(entry.id);
    return ids;
}

Path icon(std::string_view id, Vec2 centre, float side) {
    std::vector<Layer> layers = decode(id, centre, side);
    return layers.empty() ? Path{} : std::move(layers.front().outline);
}

void draw_icon(Painter& painter, std::string_view id, Vec2 centre, float side) {
    const SavedState saved(painter);
    if (id.starts_with("flag/"))
        painter.clip(Path::circle(centre, side / 2));
    for (const Layer& layer : decode(id, centre, side))
        painter.fill(layer.outline, layer.color);
}

}  // namespace art
