/*
 * Draws the coin kinds of the current region in two grids and fills the popups for a pressed cell
 * and for a completed region. The collection grid shows how many coins are held, while the storage
 * shows a single coin for each discovered kind. A find must already be in the store when it
 * reaches the grid, which marks the kind as discovered, recounts, and on the last kind opens the
 * prize popup and raises the income factor. Counts, names and prizes follow ChCountry::LandNum, so
 * it has to be set before they are drawn.
 */
#include "expeditions/collection_grid.hpp"

#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/particles.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/buyer.hpp"
#include "expeditions/found_coins.hpp"
#include "expeditions/panels.hpp"
#include "expeditions/skills.hpp"
#include "localisation/language.hpp"
#include "rewards/reward_router.hpp"

using engine::at;
using engine::length;

namespace {

// Indexed by region, in the order of the CountryData tables; each table is then indexed by kind.
constexpr ByRegion<const RowTable*> coin_names{&TranslateData::probaCoinsName, &TranslateData::australianCoinsName,
                                               &TranslateData::africaCoinsName, &TranslateData::southAmericaCoinName,
                                               &TranslateData::europeCoinName};
constexpr std::array tier_names{&TranslateData::aCoin,  &TranslateData::cCoin, &TranslateData::sCoin,
                                &TranslateData::vsCoin, &TranslateData::rCoin, &TranslateData::uCoin};

// Goes over all 32 cells whatever the region, so that cells left from a larger region are dimmed:
// region 0 uses cells 0 to 6, and 7 to 31 become empty frames.
void draw_cells(const CoinCells& cells, int region) {
    for (int kind = 0; kind < length(cells); ++kind)
        at(cells, kind)->draw(region, kind);
}

}  // namespace

// The tier and the coin picture are asked for only when the kind exists. In region 0 the tiers
// hold 4 and 3 kinds, so kind 3 still has the frame of tier 0 and kind 4 that of tier 1.
void CoinDigger::draw(int region, int kind) {
    const bool used = kind < at(CountryData::totalCoins, region);
    num = kind;
    slotImage->picture = CountryData::frame_picture(used ? CountryData::tier_of(region, kind) : 0);
    slotImage->color.a = used ? 1 : 0.35F;
    coinImage->picture = used ? CountryData::coin_picture(region, kind) : "";
}

// A count of 0 hides the picture together with the number, and leaves the frame.
void CoinDigger::show_count(int count) const {
    coin->set_active(count > 0);
    text->set_text(std::to_string(count));
}

// The kind is stored before the popup opens, because CoinPanel reads it as soon as it is enabled.
void CoinDigger::PreesOnSlot() const {
    numer = num;
    const engine::Single<OpenDiger> panels;
    if (in_storage)
        panels->OpenInCoinStoragePan();
    else
        panels->OpenCoinPan();
}

// The country must already be the current region: the cells follow the argument, but OpenCoin
// reads the rows of ChCountry::LandNum.
void FrontCountry::VisualData(int country) {
    countryNameTxt->set_text(localised(TranslateData::countryName[country]));
    countryImage->picture = CountryData::map_picture(country);
    draw_cells(coinDigger, country);
    OpenCoin();
    saler->CalculateData();
}

void FrontCountry::OpenCoin() {
    const std::vector<int>& held = allDiggerCoins->held();
    // The row is as long as the region has kinds, so the cells beyond it get 0 and hide their
    // coin.
    for (int kind = 0; kind < length(coinDigger); ++kind)
        at(coinDigger, kind)->show_count(kind < length(held) ? at(held, kind) : 0);
    show_discovered_count();
}

void FrontCountry::show_discovered_count() const {
    const int region = ChCountry::LandNum;
    allCoinToFidnTxt->set_text(
        out_of_text(allDiggerCoins->discovered_count(region), at(CountryData::totalCoins, region)));
}

// Discovery is recorded here and not by the store's add_found. The flag is set before the counts
// are shown, since they are taken by counting flags.
void FrontCountry::OpenNewDiggerCoin(int num) {
    if (!at(allDiggerCoins->discovered(), num)) {
        at(allDiggerCoins->discovered(), num) = true;
        show_discovered_count();
        allCoinToFidnTxt->object().play(engine::Motion::Bump);
        engine::Single<StorageCoin>()->show_discovered();
        CheckAllCoinFind();
    }
    const CoinDigger& cell = *at(coinDigger, num);
    // Read before show_count, which makes the coin visible: a coin that was hidden pops in, and
    // one already on show only bumps.
    const bool first = !cell.coin->active();
    cell.show_count(at(allDiggerCoins->held(), num));
    cell.coin->play(first ? engine::Motion::Pop : engine::Motion::Bump);
    cell.particle->play();
    saler->AddOneCoinCost(num);
}

// Called only for a kind that was not yet discovered, so a region cannot complete again until the
// store is emptied. The number is recorded even when kinds are still to be found: with 6 of 7 it
// is written and the method ends there.
void FrontCountry::CheckAllCoinFind() {
    const int region = ChCountry::LandNum;
    int& discovered = at(allDiggerCoins->qanityOpenCoin, region);
    discovered = allDiggerCoins->discovered_count(region);
    if (discovered < at(CountryData::totalCoins, region))
        return;
    allCoinReady->show();
    allDiggerCoins->ChangeBonusData(region);
    checkReadyCountry->CollectedAllCoins(region);
}

void StorageCoin::VisualData(int country) {
    draw_cells(coinDiggers, country);
}

// Goes by the flags and not by the held counts, so a discovered kind stays on show with none held.
// The length is tested first, as the row is shorter than the grid in smaller regions.
void StorageCoin::show_discovered() {
    const std::vector<bool>& discovered = allDiggerCoins->discovered();
    for (int kind = 0; kind < length(coinDiggers); ++kind)
        at(coinDiggers, kind)->show_count(kind < length(discovered) && at(discovered, kind) ? 1 : 0);
}

// The base price comes from the catalogue last loaded, which therefore has to be that of the
// current region. The price bonus is applied when the popup opens, so a later change shows at the
// next opening.
void CoinPanel::AssignData(int n) {
    const int region = ChCountry::LandNum;
    const int tier = CountryData::tier_of(region, n);
    coinNameTxt->set_text(localised((*at(coin_names, region))[n]));
    coinCostTxt->set_text(std::to_string(upData->with_price_bonus(at(nowCountry->coinCost, n))));
    tier_name->set_text(localised(*at(tier_names, tier)));
    photoCoinImg->picture = CountryData::coin_picture(region, n);
    slotImg->picture = CountryData::frame_picture(tier);
}

void BonusAllCoin::on_create() {
    LinkForCoins::instanse->moneyProgress->saving.subscribe(this, &BonusAllCoin::pay);
}

// Every opening starts with the full prize unpaid and not doubled; for region 0 that is 2500 gold
// bars and 1500 knowledge.
void BonusAllCoin::on_enable() {
    goldbonus = at(CountryData::goldBonus, ChCountry::LandNum);
    knowbonus = at(CountryData::knowBonus, ChCountry::LandNum);
    gold_paid_ = knowledge_paid_ = 0;
    doubled_ = false;
    particleSystems->play();
    coin.show(ChCountry::LandNum);
    show_amounts();
}

void BonusAllCoin::show_amounts() const {
    coinBonusTxt->set_text(std::to_string(goldbonus));
    knowBonusTxt->set_text(std::to_string(knowbonus));
    rewardBttn->interactable = !doubled_;
}

// Pays the difference to what was paid before, so it may run any number of times. If a save pays
// 2500 and the prize is then doubled to 5000, the next call pays the other 2500. After YesBttn
// nothing is owed, and later saves add 0.
void BonusAllCoin::pay() {
    LinkForCoins::instanse->Gold_Know_Inc(goldbonus - gold_paid_, knowbonus - knowledge_paid_);
    gold_paid_ = goldbonus;
    knowledge_paid_ = knowbonus;
}

void BonusAllCoin::YesBttn() {
    pay();
    object().hide();
}

void BonusAllCoin::CallReward() {
    rewardADS->request(RewardKind::RegionReward);
}

// The popup is tested first, so that a reward arriving while it is closed does not use up the
// doubling. The exchange tests and sets the flag in one step, and a second reward changes nothing.
void BonusAllCoin::RewardBonus() {
    if (!shown() || std::exchange(doubled_, true))
        return;
    goldbonus *= 2;
    knowbonus *= 2;
    particleSystems->play();
    show_amounts();
}
