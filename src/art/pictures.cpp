/*
 * Resolves a picture's id and draws it into a box. Icons are tried first; other ids go through the
 * catalogue's families, where a '#' matches a number below the family's count. The entry found
 * supplies the function, the number to call it with, and the canvas that is scaled to the box. The
 * listing of ids walks the same icons and families as the lookup.
 */
#include "art/pictures.hpp"

#include "art/drawing.hpp"
#include "art/family.hpp"
#include "art/icons.hpp"

#include <charconv>
#include <optional>

namespace art {
namespace {

// A family whose function is missing here is neither drawn nor listed.
auto catalogue() {
    return std::array{glyph_pictures(),        symbol_pictures(),    item_pictures(), common_coin_pictures(),
                      ancient_coin_pictures(), showpiece_pictures(), find_pictures(), map_pictures(),
                      land_pictures(),         camp_pictures()};
}

/// The number that `id` has in the family, if it is one of its pictures.
std::optional<int> number_in(const Family& family, std::string_view id) {
    const std::size_t mark = family.id.find('#');
    if (mark == std::string_view::npos)
        return id == family.id ? std::optional(0) : std::nullopt;
    if (!id.starts_with(family.id.substr(0, mark)))
        return {};
    unsigned number = 0;
    // Parsing starts where the '#' stands: for "item/diamond/#" that is offset 13, so
    // "item/diamond/3" yields 3. As the type is unsigned, a minus sign is an error, and whatever
    // follows the digits must equal the family's text after the '#'.
    const auto [rest, error] = std::from_chars(id.data() + mark, id.data() + id.size(), number);
    if (error != std::errc{} || number >= static_cast<unsigned>(family.count) ||
        std::string_view(rest, id.data() + id.size()) != family.id.substr(mark + 1))
        return {};
    return static_cast<int>(number);
}

struct Member {
    const Family* family = nullptr;
    int number = 0;
};

Member find_member(std::string_view id) {
    for (const Families families : catalogue())
        for (const Family& family : families)
            if (const auto number = number_in(family, id))
                return {&family, *number};
    return {};
}

Transform fitted(Vec2 canvas, Fit fit, Vec2 box) {
    Vec2 scale{box.x / canvas.x, box.y / canvas.y};
    // For a canvas of 200 by 200 in a box of 100 by 50 the ratios are 0.5 and 0.25: Inside takes
    // 0.25, Cover 0.5, and Stretch keeps both.
    if (fit != Fit::Stretch)
        scale.x = scale.y = fit == Fit::Inside ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y);
    return Transform::translation(box * 0.5F) * Transform::scaling(scale.x, scale.y);
}

}  // namespace

bool draw_picture(std::string_view id, Painter& painter, Vec2 size) {
    const SavedState saved(painter);
    painter.clip(Path::rectangle({0, 0, size.x, size.y}));
    if (has_icon(id)) {
        draw_icon(painter, id, size * 0.5F, std::min(size.x, size.y));
        return true;
    }
    const auto [family, number] = find_member(id);
    if (!family)
        return false;
    painter.transform(fitted(family->canvas, family->fit, size));
    family->draw(painter, number);
    return true;
}

bool has_picture(std::string_view id) {
    return has_icon(id) || find_member(id).family;
}

std::vector<std::string> picture_ids() {
    std::vector<std::string> ids = icon_ids();
    for (const Families families : catalogue()) {
        for (const Family& family : families) {
            for (int number = 0; number < family.count; ++number) {
                std::string& id = ids.emplace_back(family.id);
                if (const std::size_t mark = id.find('#'); mark != std::string::npos)
                    id.replace(mark, 1, std::to_string(number));
            }
        }
    }
    return ids;
}

}  // namespace art
