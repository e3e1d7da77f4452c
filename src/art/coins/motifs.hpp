#pragma once

#include "art/coins/die.hpp"

/// The people and animals of the historical coins, modelled in relief.
namespace art {

enum class Hair : std::uint8_t { Cropped, Curly, Receding, Long, Bun };
enum class Beard : std::uint8_t { None, Chin, Short, Long };
enum class Headwear : std::uint8_t { None, Laurel, Diadem, Ivy, Crown, Coronet, Helmet, Cap };

struct Sitter {
    Hair hair = Hair::Cropped;
    Headwear headwear = Headwear::None;
    Beard beard = Beard::None;
    int features = 0;  ///< Chooses the nose, the chin and the fall of the hair.
    bool draped = false;
    bool faces_left = false;
};

/// A head in profile that, at scale 1, just fills the space inside a legend.
void portrait(Die& die, const Sitter& sitter, float scale = 1, Vec2 centre = {});

enum class Dress : std::uint8_t { Robe, Wings, Armour, Tunic, Seated };

struct Figure {
    Dress dress = Dress::Robe;
    Vec2 centre;
    float scale = 1;  ///< At 1 it is 100 high and faces right; a negative scale makes it face left.
    Vec2 front_hand = {28, -22};
    Vec2 back_hand = {-20, -2};
    bool bearded = false;
};

void figure(Die& die, const Figure& pose);

/// At scale 1 about 110 long, heading right.
void horse(Die& die, Vec2 centre, float scale, bool galloping);

/// Four horses, a car and its driver.
void quadriga(Die& die, Vec2 centre);

/// An icon in bright relief.
void device(Die& die, std::string_view icon_id, Vec2 centre = {}, float radius = 56);

}  // namespace art
