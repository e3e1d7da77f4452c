#pragma once

#include "engine/graphics/painter.hpp"

#include <list>
#include <string>
#include <unordered_map>

namespace engine {

/// Draws the picture with this id into a box at the origin; false if there is no such picture.
using PictureSource = bool (*)(std::string_view id, Painter& painter, Vec2 size);

/// A picture at a size in pixels, and in a colour.
struct PictureRequest {
    std::string id;
    Vec2 pixels;
    Color tint = white;
};

/// Rasterises each picture once for each size and colour, and forgets the ones that were not used for longest. It
/// keeps other rasters in the same way, under keys of their own.
class PictureCache {
public:
    static constexpr std::size_t capacity = 24U << 20;  ///< Bytes.

    PictureCache(Graphics& graphics, PictureSource source) : graphics_(graphics), source_(source) {}

    /// Valid until the next call. A tint other than white gives the picture's silhouette in that colour.
    const Surface& get(std::string_view id, Vec2 pixels, Color tint = white);
    const Surface& get(const PictureRequest& request) { return get(request.id, request.pixels, request.tint); }
    bool holds(const PictureRequest& request) const;
    /// The raster kept under a key that no picture has, or null. Valid until the next call.
    const Surface* find(std::string_view key);
    /// Keeps a new transparent raster under that key, to be drawn on at once.
    Surface& add(std::string key, int width, int height);
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        std::unique_ptr<Surface> surface;
        std::size_t bytes;
    };

    Graphics& graphics_;
    PictureSource source_;
    std::list<Entry> entries_;  ///< The most recently used first.
    std::unordered_map<std::string_view, std::list<Entry>::iterator> by_key_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
