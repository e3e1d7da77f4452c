#pragma once

#include "art/coins/emblems.hpp"

namespace art {

enum class Metal : std::uint8_t { Copper, Silver, Brass, Gold, Steel, Bronze, Electrum, Verdigris, Sapphire };

/// A metal from its highlights to its deepest shadows.
struct Tones {
    Color shine, bright, middle, dark, deep;
};
Tones tones_of(Metal metal);

enum class Outline : std::uint8_t { Round, Twelve, Seven, Scalloped, Eight, Notched, Flower, Hammered };
enum class Rim : std::uint8_t { Plain, Beads, Teeth, Rope };

/// The piece of metal before a design is struck on it.
struct Blank {
    Metal metal = Metal::Gold;
    Outline outline = Outline::Round;
    Rim rim = Rim::Beads;
    int seed = 0;  ///< Chooses the shape and the wear of a hammered blank.
    bool turned_over = false;
};

/// Where a legend stands, in turns clockwise from the top, and how much of the circle it may take.
struct Arc {
    float middle = 0;
    float span = 0.55F;
    float size = 17;
};
inline constexpr Arc below{0.5F, 0.3F, 15};
inline constexpr Arc all_round{0, 0.9F, 16};
inline constexpr Arc on_left{0.76F, 0.36F, 16};
inline constexpr Arc on_right{0.24F, 0.36F, 16};

/// Strikes one face of a coin on a canvas of 200 by 200. It draws the blank when it is made; for as long as it
/// lives, the painter's origin is the middle of the face. Legends lie between the radii 60 and 76, lit from the top
/// left like everything else.
class Die {
public:
    Die(Painter& painter, const Blank& blank);

    Painter& painter() { return painter_; }
    const Tones& tones() const { return tones_; }

    /// Sets a core of another metal inside the legend; what is struck from now on is of that metal.
    void inlay(Metal core);
    /// Darkens the field inside the legend, so that bright relief stands out of it.
    void mirror_field();
    /// The same more gently, as age does it.
    void tone_field();
    void sunburst();

    /// Bright relief with a dark edge.
    void raise(const Path& path);
    /// The same for a line: a staff, a limb, a frame.
    void raise_line(const Path& path, float width);
    /// Dark, toned relief: the most legible at small sizes.
    void stamp(const Path& path);
    /// A fine dark line cut into relief.
    void engrave(const Path& path, float width = 1.2F);

    /// Letters along the rim. Those centred near the bottom stand upright, all others with their feet inwards.
    void legend(std::string_view text, Arc arc = {});
    /// For Hebrew and Arabic: whole words along the rim, from right to left.
    void eastern_legend(std::string_view text, Arc arc = {});
    void inscribe(std::string_view line, Vec2 centre, float size, float width = 100);

    void beads(float radius, int count, float size);
    /// Stars in the legend's band, from one place on the dial to another.
    void stars(int count, float from, float to, int points = 5);
    /// Two laurel branches tied at the bottom.
    void wreath(float radius, Vec2 centre = {});

private:
    void set_round(std::span<const std::string_view> pieces, Arc arc, float gap);

    Painter& painter_;
    SavedState saved_;
    Tones tones_;
};

/// A pointed leaf from the origin to (0, -20).
Path leaf();

}  // namespace art
