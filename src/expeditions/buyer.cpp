/*
 * Works out what the coins held in the current region are worth, can double that offer once, and
 * pays it out. CalculateData() makes the offer from the holdings, AddOneCoinCost() carries it on
 * coin by coin, and SellAllCoins() ends it. doubled_offers_ has a slot for each region that
 * mirrors its doubled offer; the slot must follow goldCount, since CalculateData() restores the
 * doubling from it.
 */
#include "expeditions/buyer.hpp"

#include "economy/hub.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/record.hpp"
#include "engine/settings.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/collection_grid.hpp"
#include "expeditions/found_coins.hpp"
#include "expeditions/panels.hpp"
#include "expeditions/region_map.hpp"
#include "expeditions/skills.hpp"
#include "rewards/reward_router.hpp"

using engine::add_to;
using engine::at;

namespace {

/// The doubled offers that wait for their sale, one for each region, in gold bars; 0 where there is none.
struct DoubledSaleRecord {
    static constexpr std::string_view key = "DoubledSale";

    std::vector<int> offers;

    RECORD_FIELDS(offers)
};

}  // namespace

void Saler::on_create() {
    ResetOneExpeditionData();
    DoubledSaleRecord stored;
    engine::load_record(DoubledSaleRecord::key, stored.fields());
    // Gives each region a slot, 0 where nothing was stored.
    stored.offers.resize(region_count);
    doubled_offers_ = std::move(stored.offers);
}

void Saler::save_doubled_offers() const {
    if (std::ranges::all_of(doubled_offers_, [](int offer) { return offer <= 0; })) {
        engine::settings().remove(DoubledSaleRecord::key);
        return;
    }
    DoubledSaleRecord record{.offers = doubled_offers_};
    engine::save_record(DoubledSaleRecord::key, record.fields());
}

void Saler::ResetData() {
    coinsCount = goldCount = 0;
    doubled = false;
}

void Saler::ResetOneExpeditionData() {
    coinCountForOneExpedition = 0;
    goldForOneExpedition = 0;
}

void Saler::draw() const {
    coinsCountTxt->set_text(std::to_string(coinsCount));
    goldTxt->set_text(std::to_string(goldCount));
    salerPanel->RerfeshRewardData();
}

void Saler::CalculateData() {
    // This clears doubled as well; the region's slot brings it back below.
    ResetData();
    const std::vector<int>& held = allDiggerCoins->held();
    int sum = 0;
    for (int kind = 0; kind < engine::length(held); ++kind) {
        add_to(coinsCount, at(held, kind));
        // Count times price is worked out in 64 bits, as it can exceed an int.
        add_to(sum, std::int64_t{at(held, kind)} * at(nowCountry->coinCost, kind));
    }
    goldCount = upData->with_price_bonus(sum);
    // A doubling from a game that ended before the sale is trusted no further than twice the offer, and only while
    // there are coins to sell. It waits with its panel open, as it was left.
    int& kept = at(doubled_offers_, ChCountry::LandNum);
    const bool waits = kept > 0 && coinsCount > 0;
    if (waits) {
        doubled = true;
        // With a fresh offer of 100, a kept 250 becomes 200 and a kept 80 becomes 100.
        goldCount = std::clamp(kept, goldCount, engine::to_int(2.0 * goldCount));
    }
    kept = waits ? goldCount : 0;
    draw();
    if (waits && !salerPanel->object().active())
        openDiger->OpenSalertPan();
}

void Saler::AddOneCoinCost(int num) {
    // coinCostValueNow is a percentage on top: at 50, a coin of price 20 adds 30.
    const float factor = static_cast<float>(upData->coinCostValueNow + 100) / 100;
    const int value = engine::to_int(factor * static_cast<float>(at(nowCountry->coinCost, num)));
    add_to(goldCount, value);
    add_to(coinsCount, 1);
    add_to(coinCountForOneExpedition, 1);
    goldForOneExpedition += static_cast<float>(value);
    // A coin found after the doubling joins the offer at its single value.
    if (doubled)
        at(doubled_offers_, ChCountry::LandNum) = goldCount;
    draw();
}

void Saler::SellAllCoins() {
    engine::settings().mark("Sale_Expedition_Coins");
    // Payment must come first: with no coins left, CalculateData() sets the offer, doubled and the
    // region's slot back to nothing.
    LinkForCoins::instanse->Gold_Know_Inc(goldCount, 0);
    std::ranges::fill(allDiggerCoins->held(), 0);
    CalculateData();
    frontCountry->OpenCoin();
    salerPanel->object().hide();
}

void Saler::CallReward() {
    rewardADS->request(RewardKind::Sale);
}

void Saler::SellAllCoinsBeforeReward() {
    if (std::exchange(doubled, true))
        return;
    add_to(goldCount, goldCount);
    at(doubled_offers_, ChCountry::LandNum) = goldCount;
    draw();
    salerPanel->text->object().play(engine::Motion::Bump);
}

// Runs from Saler::draw() as well as on enabling, so the buttons keep up with doubled while the
// panel is open.
void SalerPanel::RerfeshRewardData() const {
    TxtFormat::FormatText(saler->goldCount, *text);
    coins_text->set_text(std::to_string(saler->coinsCount));
    rwrdBttn->interactable = !saler->doubled && RewardADS::SecondBlockRwISLoad();
    closeBttn->interactable = !saler->doubled;
    for (const engine::Link<engine::Button>& exit : exits)
        exit->interactable = !saler->doubled;
}
