/*
 * Keeps rasters in a list ordered by use, with a map from key to list node for the lookup. A hit
 * moves its node to the front; a miss makes room at the back, then draws the picture into a new
 * surface.
 */
#include "engine/ui/picture_cache.hpp"

#include "engine/numbers.hpp"
#include "engine/services.hpp"

namespace engine {
namespace {

int whole_side(float pixels) {
    constexpr int longest_side = 2048;
    // Both the key and the surface take their sides from here, so sizes that round alike share a
    // raster.
    return std::clamp(to_int(std::round(pixels)), 1, longest_side);
}

std::string key_of(std::string_view id, Vec2 pixels, Color tint) {
    const int width = whole_side(pixels.x);
    const int height = whole_side(pixels.y);
    std::string key(id);
    // A side takes two bytes, as it can reach 2048: 300 becomes 1 and 44.
    for (const int part :
         {width >> 8, width, height >> 8, height, to_int(tint.r * 255), to_int(tint.g * 255), to_int(tint.b * 255)})
        key += static_cast<char>(part);
    return key;
}

}  // namespace

bool PictureCache::holds(const PictureRequest& request) const {
    return by_key_.contains(key_of(request.id, request.pixels, request.tint));
}

const Surface* PictureCache::find(std::string_view key) {
    const auto found = by_key_.find(key);
    if (found == by_key_.end())
        return nullptr;
    // Splicing moves the node without copying it, so the iterators and key views in the map stay
    // valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front().surface.get();
}

Surface& PictureCache::add(std::string key, int width, int height) {
    const std::size_t needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    for (; !entries_.empty() && bytes_ + needed > capacity; entries_.pop_back()) {
        bytes_ -= entries_.back().bytes;
        // The map's key is a view of the entry's own string, so it has to go before the entry
        // does.
        by_key_.erase(entries_.back().key);
    }
    entries_.push_front({std::move(key), graphics_.create_surface(width, height), needed});
    // The view must be taken from the string in its final place, after the push.
    by_key_.emplace(entries_.front().key, entries_.begin());
    bytes_ += needed;
    return *entries_.front().surface;
}

const Surface& PictureCache::get(std::string_view id, Vec2 pixels, Color tint) {
    std::string key = key_of(id, pixels, tint);
    if (const Surface* const found = find(key))
        return *found;
    Surface& surface = add(std::move(key), whole_side(pixels.x), whole_side(pixels.y));
    {
        const SavedState saved(surface.painter());
        // A missing picture stays cached as a blank raster, so it is not looked for again until it
        // is evicted.
        if (!source_(id, surface.painter(), surface.size()))
            log("There is no picture \"" + std::string(id) + "\"");
    }
    if (tint.with_alpha(1) != white)
        surface.painter().recolor(tint);
    return surface;
}

}  // namespace engine
