#pragma once

#include "engine/ui/graphic.hpp"

#include <string_view>

namespace engine {

/// How a burst of particles looks. Lengths are canvas units.
struct Burst {
    std::string_view picture;  ///< A literal id.
    int count = 12;
    float size = 40;
    float reach = 140;  ///< How far the fastest particle flies,
    float fall = 0;     ///< and how far all of them sink.
    float seconds = 0.5F;
};

/// Throws a burst of particles from its object's centre. It has no bearing on the game's chance.
class Particles : public Graphic {
public:
    explicit Particles(const Burst& burst) : burst_(burst) {}

    void play();

    Rect extent(const PaintState& state) override;
    bool animating(Time now) const override { return progress(now) < 1; }
    bool particles() const override { return true; }
    void sign(Signature& signature, const PaintState& state) const override;
    void paint(Painter& painter, PictureCache& pictures, const PaintState& state) override;

private:
    float progress(Time now) const;

    Burst burst_;
    Time played_ = -3600 * one_second;
};

}  // namespace engine
