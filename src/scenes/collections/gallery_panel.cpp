/*
 * Fills the hub's coin gallery: a header with back and forward arrows, three tabs and the panels
 * they open, stacked in one place. Here the common panel alone gets contents, a page with
 * progress, the bulk upgrade opener and a grid with one slot for each level; the other two are
 * placed as they are. Building that page also puts the bulk dialog among the stage's dialogs and
 * fills the gallery's list of slots. The panel links of the hub and the gallery are dereferenced,
 * so they must be set before the call.
 */
#include "collections/gallery/bulk_upgrade.hpp"
#include "collections/gallery/gallery.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// There are hundreds of these, so each is as few objects as can be.
Widget slot(int level) {
    constexpr float foot = 46;
    constexpr float star = 30;
    // The component is added to the slot's own object, so no separate holder is needed, and the
    // picture and marks below are linked into it. The bottom padding equals the label's height and
    // keeps the picture clear of the number.
    const Widget widget = box(theme::shape::card).height(196).padding({0, theme::small_gap, 0, foot});
    auto& place = widget.object().add<SlotAlCounrty>();
    // Levels count from 0 in the code and from 1 on the screen, so level 0 is labelled 1.
    widget.add({
        picture(place.picture, 0),
        label(std::to_string(level + 1), text::slot_number)
            .height(foot)
            .padding(12, 0)
            .floating(Place::Fill, Place::End),
    });
    place.picture->unhurried = true;
    // The marks are all made at once, hidden and in order, so marks[i] is the star i places from
    // the start. The step is one less than the star's width, 29 for 30, so neighbours overlap by
    // one: the third star is shifted by small_gap + 58.
    for (int i = 0; i < CoinData::maxUpCommonCoin; ++i)
        widget.add({picture("star/full", star)
                        .floating(Place::Start, Place::End)
                        .shifted(theme::small_gap + static_cast<float>(i) * (star - 1), theme::small_gap)
                        .hidden()
                        .bind(place.marks.emplace_back())});
    return pressable(widget, HANDLER(place, PressSlot));
}

Widget coin_age_marker() {
    const Widget sign = box(theme::shape::level_badge, {icon("icon/click", 34)}).size(52);
    return box(theme::shape::highlight, {sign.place(Place::Start, Place::Start)}).padding(6).floating();
}

Widget bulk_dialog(MaxMoneyUp& bulk) {
    return dialog({
                      header(label(TranslateData::bulk_upgrade_title, text::title), HANDLER(bulk, ClosePan))
                          .bind(bulk.closeBttn),
                      row({icon("icon/coins-pile", 170), label(bulk.moneyQua1, text::huge),
                           icon("glyph/arrow-right", theme::icon, theme::quiet),
                           full_stars(CoinData::maxUpCommonCoin, theme::icon)}),
                      label(the<Language>().upLvlCoinMax, text::body),
                      card({row({amount(Currency::Gold, bulk.coldCostTxt, text::large_value).grow(),
                                 amount(Currency::Knowledge, bulk.knowCostTxt, text::large_value).grow()})}),
                      label(TranslateData::bulk_upgrade_bonus, text::note),
                      row({
                          bonus_button(
                              "star/full",
                              row({label("+", text::large_value), label(bulk.rewardTxt, text::large_value)}).gap(0),
                              HANDLER(bulk, ShowReward))
                              .bind(bulk.rewardBttn),
                          yes_button(HANDLER(bulk, UpMaxCoin)).bind(bulk.yesBttn),
                      }),
                  })
        .bind(bulk.UpPanel);
}

// The component rides on this button and not on the dialog, which it reaches through UpPanel, so
// hiding the dialog does not touch the object that holds the component.
Widget bulk_opener(MaxMoneyUp& bulk) {
    return button(row({icon("glyph/double-up", 44), label("MS ×", text::value), label(bulk.moneyQua, text::value)})
                      .gap(theme::small_gap),
                  HANDLER(bulk, OpenPanel), Look::Quiet)
        .size(290, theme::touch)
        .with(bulk);
}

Widget first_badge_legend() {
    return row({Widget().size(90, 50).with<Image>("badge/2"), label(the<Language>().collectionSize, text::note),
                label(std::to_string(SlotAlCounrty::first_badge), text::value)});
}

Widget common_page(Stage& stage) {
    auto& gallery = the<AllCountries>();
    auto& bulk = make<MaxMoneyUp>();
    stage.dialogs.add({bulk_dialog(bulk)});

    const Widget slots = grid(5, {}).gap(theme::small_gap);
    // Slots are appended in level order, so a slot's index in slotsAllCountry is its level. A
    // second run would append the whole set again.
    for (int level = 0; level < CoinData::level_count; ++level)
        slots.add({slot(level).bind(gallery.slotsAllCountry.emplace_back())});
    // The marker starts out on the first slot, so the loop above must have added at least one.
    Widget(slots.object().child(0)).add({coin_age_marker().bind(gallery.coin_age_marker)});

    return column({
        row({
                column({fact(label(TranslateData::collectLenghtAchTxt, text::note),
                             label(gallery.OpenCoinInfoTxt, text::value)),
                        bar(gallery.progress, theme::brass)})
                    .gap(theme::small_gap)
                    .grow(),
                bulk_opener(bulk),
            })
            .gap(theme::margin),
        list({label(TranslateData::gallery_help, text::note), first_badge_legend(), slots}),
    });
}

}  // namespace

void build_gallery(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    auto& gallery = the<AllCountries>();
    auto& words = the<Language>();
    // The fixed width of the name keeps both arrows in place when its text changes.
    const Widget title = row({
        round_button("glyph/left", HANDLER(gallery, BackBttnPress)),
        label(words.allCountriesLrn, text::title).size(400, theme::touch),
        round_button("glyph/right", HANDLER(gallery, ForwardBttnPress)),
    });
    Widget(*hub.allCountries)
        .add({panel({
            header(title, HANDLER(hub, CloseAllCountries)),
            row({
                tab(label(words.commonCoinsTxt, text::tab), HANDLER(hub, OpenUpgradeCommonCoin),
                    *gallery.commonCoinPanel),
                tab(label(words.ancientCoinsTxt, text::tab), HANDLER(hub, OpenUpgradeAncientCoin),
                    *gallery.anceintCoinPanel),
                tab(label(words.rareCoinsTxt, text::tab), HANDLER(hub, OpenUpgradeRareCoin), *gallery.rareCoinPanel),
            }),
            stack({Widget(*gallery.commonCoinPanel).add({common_page(stage)}), Widget(*gallery.anceintCoinPanel),
                   Widget(*gallery.rareCoinPanel)})
                .grow(),
        })});
}

}  // namespace scenes
