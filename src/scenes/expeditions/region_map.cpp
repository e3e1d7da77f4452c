/*
 * Fills the hub's maps panel with cards for five regions and a row of notices, and adds two
 * dialogs that stand apart from the panel. build_region_map makes ChCountry and CheckReadyCountry
 * first, since region_card fetches both to bind its links. Choosing a region goes to a handler of
 * ChCountry, and pressing a won prize goes to one of CheckReadyCountry, whose links also feed the
 * completion dialog.
 */
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "scenes/expeditions/parts.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

constexpr float map_side = 184;
constexpr float prize_side = 168;

/// The map, the name, how far the collection has come or what it takes to get in, and the prize.
Widget region_card(int region, const Handler& choose, const Handler& show_prize) {
    // The region number picks the entry, the map, the name, the threshold, the bonus and the prize
    // from separate places, so a new region needs its data in each of them under the same index.
    ChCountry::Entry& entry = the<ChCountry>().entries.at(region);
    const Widget progress = row({
        bar(entry.progress).grow(),
        label(entry.discovered, text::gain).width(140),
    });
    const Widget requirement = row({
        icon("glyph/lock", theme::small_icon, theme::quiet),
        label(TranslateData::minCollectoinSizeTxt, text::note).align(Place::Start),
        label(std::to_string(CountryData::minCollectionSize.at(region)), text::value).width(80),
    });
    const std::string prize = CountryData::completion_picture(region);
    // The prize still to be won is tinted with the colour of the panel and carries its bonus on
    // top: a bonus of 3 reads ×3.
    const Widget promised =
        picture(prize, prize_side)
            .color(theme::panel)
            .add({
                column({picture(Currency::Money),
                        label("×" + std::to_string(CountryData::collectionBonus.at(region)), text::value)
                            .color(theme::quiet)})
                    .gap(0)
                    .justify(Place::Centre),
            });
    // Lies over the promised prize in the same stack and starts hidden; CheckReadyCountry holds
    // the link to reveal it. It has a button of its own inside the card, which is pressable as a
    // whole.
    const Widget won = pressable(picture(prize, prize_side), show_prize);
    const Widget card = row({
        picture(CountryData::map_picture(region), map_side),
        column({
                   label(TranslateData::countryName[region], text::title).align(Place::Start),
                   progress.bind(entry.open),
                   requirement.justify(Place::Start).bind(entry.locked),
               })
            .gap(theme::small_gap)
            .justify(Place::Centre)
            .grow(),
        stack({promised, won.hidden().bind(the<CheckReadyCountry>().coinImage.at(region))}),
    });
    return pressable(card.gap(theme::margin).padding(theme::gap, 0).with<Image>(theme::shape::card), choose).grow();
}

Widget lock_notice() {
    auto& notice = make<NoOpenPanel>();
    return row({
                   icon("glyph/lock", theme::icon, theme::danger),
                   label(the<Language>().collectionSize, text::note).color(theme::ink),
                   label(notice.text, text::large_value).color(theme::danger),
               })
        .padding(theme::margin, 0)
        .with<Image>(theme::shape::notice)
        .with(notice)
        .hidden();
}

// OpenWin serves both this button and the close button of the dialog, so the one handler has to
// work in either state. The dialog goes to the stage's dialogs, and just the face of the button is
// returned for the row.
Widget way_to_more_regions(const Stage& stage) {
    auto& more = make<InDevelopBttn>();
    stage.dialogs.add({
        dialog({
                   header(label(TranslateData::more_regions, text::title), HANDLER(more, OpenWin)),
                   icon("icon/compass", 260),
                   label(the<Language>().inDevelopment, text::heading),
               })
            .bind(more.go),
    });
    const Widget face =
        row({icon("icon/compass", theme::icon, theme::quiet), label(TranslateData::more_regions, text::note)});
    return pressable(face.padding(theme::gap, 0).with<Image>(theme::shape::counter), HANDLER(more, OpenWin)).with(more);
}

}  // namespace

void build_region_map(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    auto& picker = make<ChCountry>();
    auto& markers = make<CheckReadyCountry>();
    // mapsPanel is followed right away, so the hub's link must be bound before this function is
    // called.
    Widget(*hub.mapsPanel)
        .add({panel({
            header(label(words.rentTop_diger, text::title), HANDLER(hub, CloseMaps)),
            label(TranslateData::map_purpose, text::note),
            region_card(ChCountry::proba, HANDLER(picker, ChoosenProba), HANDLER(markers, ProbaCoin)),
            region_card(ChCountry::Australia, HANDLER(picker, ChoosenAustralia), HANDLER(markers, AustraliaCoin)),
            region_card(ChCountry::Africa, HANDLER(picker, ChoosenAfrica), HANDLER(markers, AfricaCoin)),
            region_card(ChCountry::SouthAfrica, HANDLER(picker, ChoosenSouthAfrica),
                        HANDLER(markers, SouthAmericaCoin)),
            region_card(ChCountry::Europe, HANDLER(picker, ChoosenEurope), HANDLER(markers, EuropeCoin)),
            row({lock_notice().grow(2), way_to_more_regions(stage).grow()}).height(theme::touch + theme::small_gap),
        })})
        .with(picker)
        .with(markers);
    // Stands with the stage's dialogs instead of inside the map panel. Its picture, name and bonus
    // are links of markers.coin, so one dialog serves the prizes of the five regions.
    stage.dialogs.add({
        dialog(
            {header(stack({label(TranslateData::collectionCollect, text::announcement)}), HANDLER(markers, CloseCoin)),
             completion_coin(markers.coin, words.increaseCoinrofit1, 520)})
            .bind(markers.coinPanel),
    });
}

}  // namespace scenes
