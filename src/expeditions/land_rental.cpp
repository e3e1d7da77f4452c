/*
 * Moves the choice among the rentable lands within the current region's limits and writes the
 * chosen land's details to the labels. Arrow steps and the view's reappearance both end in
 * LoadLand, which stores the land before it redraws.
 */
#include "expeditions/land_rental.hpp"

#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/region_map.hpp"
#include "localisation/language.hpp"

using engine::at;

namespace {

/// The last land that the arrows reach, and the last that is kept when the rent view is shown again.
constexpr ByRegion<int> arrow_limits{1, 3, 4, 5, 6};
// In region 1 the arrows reach land 3, but showing the view again goes back to 2.
constexpr ByRegion<int> kept_limits{1, 2, 4, 5, 6};

}  // namespace

void LandTxt::Appoint_Text(int land) const {
    allChance_Txt->set_text(engine::fixed_text(at(LangData::all_FindChance, land) * 100, 0) + '%');
    costRentTxt->set_text(std::to_string(at(LangData::cost, land)));
    nameLandTxt->set_text(localised(TranslateData::landName[land]));
    image->picture = "land/" + std::to_string(land);
    for (int i = 0; i < engine::length(coinsForLand); ++i)
        at(coinsForLand, i)->set_active(at(at(LangData::all_ChanceCoin, land), i) != 0);
}

void RentLand::on_enable() {
    // The choice may come from a later region: land 6 becomes 1 in region 0.
    LoadLand(std::min<int>(land, at(kept_limits, ChCountry::LandNum)));
}

void RentLand::ChooseLand(int num) {
    LoadLand(std::clamp(land + num, 0, at(arrow_limits, ChCountry::LandNum)));
}

void RentLand::LoadLand(int number) {
    land = static_cast<Land>(number);
    landTxt.Appoint_Text(land);
}
