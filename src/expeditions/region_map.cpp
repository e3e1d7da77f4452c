/*
 * Decides which regions may be entered, switches between them and shows how complete each
 * collection is. A choice passes through is_open: it either leads to the lock notice, or marks the
 * region for good and loads it. A repeating task refreshes the entries while the map is shown.
 * Completion markers are set once at the start, and afterwards through CollectedAllCoins.
 */
#include "expeditions/region_map.hpp"

#include "economy/ui/navigation.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/found_coins.hpp"
#include "localisation/language.hpp"

using engine::at;

namespace {

constexpr ByRegion<std::string_view> unlock_markers{"Open_Expedition_Panel", "ChoosenAustralia", "ChoosenAfrica",
                                                    "ChoosenSouthAfrica", "ChoosenEurope"};

// The marker is enough by itself, so a chosen region stays open whatever the collection level is
// later. A region never chosen depends on the level alone.
bool is_open(int region) {
    return engine::settings().has(at(unlock_markers, region)) ||
           MoneyCounter::MaxLvl_CommonCoin >= at(CountryData::minCollectionSize, region);
}

}  // namespace

void NoOpenPanel::AssignText(int num) {
    text->set_text(out_of_text(MoneyCounter::MaxLvl_CommonCoin, at(CountryData::minCollectionSize, num)));
    // Close is static and has no notice of its own, so the written one is remembered here.
    go = object();
}

void NoOpenPanel::Close() {
    // Nothing is remembered until a first notice has been written.
    if (go)
        go->hide();
}

void ChCountry::choose(Country region) {
    if (!is_open(region)) {
        CheckOpenStatus(region);
        return;
    }
    engine::settings().mark(unlock_markers.at(region));
    LandNum = region;
    nowCountry->LoadCountry(region);
    ButtonUpgrade::instanse->OpenAustraliaDig();
    NoOpenPanel::Close();
}

// Does not test the region itself; choose calls it once is_open has refused.
void ChCountry::CheckOpenStatus(int num) {
    noOpenPanel->object().show();
    noOpenPanel->object().play(engine::Motion::Shake);
    noOpenPanel->AssignText(num);
}

// The first pass comes before any wait, so the entries are right as soon as the map appears; later
// finds show within about half a second.
engine::Task ChCountry::keep_entries_current() {
    for (;;) {
        for (int region = 0; region < region_count; ++region) {
            const Entry& entry = at(entries, region);
            const int found = allDiggerCoins->discovered_count(region);
            const int kinds = at(CountryData::totalCoins, region);
            entry.locked->set_active(!is_open(region));
            entry.open->set_active(is_open(region));
            entry.discovered->set_text(std::to_string(found) + " / " + std::to_string(kinds));
            // Without the casts, 5 of 20 kinds would divide to 0 and not to 0.25.
            entry.progress->fill_amount = static_cast<float>(found) / static_cast<float>(kinds);
        }
        co_await engine::real_time(0.5);
    }
}

void CompletionCoinView::show(int region) const {
    mainImg->picture = CountryData::completion_picture(region);
    nameTxt->set_text(localised(TranslateData::bonusCoinName[region]));
    bonusValueTxt->set_text('*' + std::to_string(at(CountryData::collectionBonus, region)));
}

void CheckReadyCountry::on_start() {
    // Shows the markers of regions completed earlier; the others are left as they are.
    for (int region = 0; region < region_count; ++region)
        if (at(allDiggerCoins->qanityOpenCoin, region) >= at(CountryData::totalCoins, region))
            CollectedAllCoins(region);
}

void CheckReadyCountry::CollectedAllCoins(int num) {
    at(coinImage, num)->show();
}

void CheckReadyCountry::open(int region) {
    coin.show(region);
    coinPanel->show();
}

void CheckReadyCountry::CloseCoin() {
    coinPanel->hide();
}

void InDevelopBttn::OpenWin() {
    go->toggle();
}
