/*
 * Computes a burst afresh for each frame from the time since play, without storing any particle.
 * The start time is also the random seed, so each frame repeats the same scatter and moves it on
 * by progress alone.
 */
#include "engine/ui/particles.hpp"

#include "engine/random.hpp"
#include "engine/ui/picture_cache.hpp"
#include "engine/world.hpp"

namespace engine {

void Particles::play() {
    played_ = world().scheduler.now();
}

float Particles::progress(Time now) const {
    return static_cast<float>(now - played_) / one_second / burst_.seconds;
}

Rect Particles::extent(const PaintState& state) {
    if (!animating(state.now))
        return {};
    // A picture's half diagonal is about 0.71 of its size, so growing by the full size leaves room
    // for any rotation.
    Rect flight = Rect::around(state.box.centre(), {}).grown(burst_.reach + burst_.size);
    flight.height += burst_.fall;
    return flight;
}

void Particles::sign(Signature& signature, const PaintState& state) const {
    // Progress differs from frame to frame, which makes the renderer repaint the burst.
    signature.add(progress(state.now));
}

void Particles::paint(Painter& painter, PictureCache& pictures, const PaintState& state) {
    const float t = progress(state.now);
    // Fast at first, then slowing: at half time a particle has flown 0.875 of its way.
    const float flown = 1 - (1 - t) * (1 - t) * (1 - t);
    const Vec2 size{burst_.size, burst_.size};
    const Surface& raster = pictures.get(burst_.picture, size * state.resolution);
    Random scatter(static_cast<std::uint64_t>(played_));
    // Full opacity lasts until t is 0.6.
    painter.fade(std::min(1.0F, 2.5F * (1 - t)));
    for (int i = 0; i < burst_.count; ++i) {
        const float angle = (static_cast<float>(i) + scatter.real(0, 1)) * 2 * pi / static_cast<float>(burst_.count);
        const Vec2 offset = Vec2::polar(burst_.reach * scatter.real(0.5F, 1) * flown, angle);
        const SavedState saved(painter);
        painter.transform(Transform::translation(state.box.centre() + offset + Vec2{0, burst_.fall * t * t}) *
                          Transform::rotation(scatter.real(-3, 3) * flown));
        painter.draw(raster, Rect::around({}, size * (scatter.real(0.55F, 1) * (1 - t / 2))));
    }
}

}  // namespace engine
