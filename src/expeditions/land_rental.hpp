#pragma once

#include "expeditions/catalogue.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The labels of the rent view.
struct LandTxt {
    engine::Link<engine::Text> allChance_Txt, costRentTxt, nameLandTxt;
    engine::Link<engine::Image> image;
    /// The signs of the six tiers, the pouch and the chest; those that the land can yield are shown.
    std::array<engine::Link<engine::Object>, tier_count + 2> coinsForLand;

    void Appoint_Text(int land) const;
};

/// The land picker, on the rent view. A later region offers more lands.
class RentLand : public engine::Component {
public:
    enum Land : std::uint8_t { Desert, Field, Village, Road, Ruins, OldTown, Treasure };

    Land land = Desert;
    LandTxt landTxt;

    int cost_Rent() const { return LangData::cost.at(land); }
    /// The factors of the chances to find a coin, a pouch and a chest.
    float chance_All() const { return LangData::all_FindChance.at(land); }
    float pouch_factor() const { return LangData::all_ChanceCoin.at(land).at(LangData::pouch_entry); }
    float chest_factor() const { return LangData::all_ChanceCoin.at(land).at(LangData::chest_entry); }

    /// Steps forwards or back, and stops at the ends.
    void ChooseLand(int num);
    void LoadLand(int number);

private:
    void on_enable() override;
};
