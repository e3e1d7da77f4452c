/*
 * Builds the page with the sockets of the ancient coins, the detail panel of a single coin and the
 * two dialogs that open from that panel. The sockets register their slots with the storage
 * component, which is attached to the page itself. The panel and both dialogs share one
 * AncientPanel: it receives their button presses and holds the links to the dialogs. The panels of
 * the hub and of AllCountries that receive these widgets must exist before the builder runs.
 */
#include "collections/ancient/ancient_captions.hpp"
#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_panels.hpp"
#include "collections/ancient/ancient_shop.hpp"
#include "collections/gallery/gallery.hpp"
#include "economy/ui/navigation.hpp"
#include "scenes/collections/ancient_widgets.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// An empty socket leads to the shop; once it holds a cell it is disabled, and so unseen.
Widget socket(StorageAncientCoin& storage) {
    constexpr float side = 200;
    auto& slot = make<SlotAncient>();
    // Slots are registered in the order in which the sockets are made, so the position in
    // coinSlots matches the place in the grid.
    storage.coinSlots.emplace_back(slot);
    // The slot component sits on the cell itself, together with the picture and stars that it is
    // bound to.
    const Widget cell = column({picture(slot.picture, side), stars(slot.stars, AncientCoinData::top_grade, 40)})
                            .gap(4)
                            .padding(theme::small_gap)
                            .with<Image>(theme::shape::card)
                            .with(slot);
    const Widget empty = box(theme::shape::slot, {icon("glyph/plus", theme::icon, theme::line)}).size(side);
    // Both the box and the plus sign inside it need the transparent colour, or one of them would
    // stay visible when the socket is disabled. child(0) relies on the sign being the first child
    // of the box.
    for (const engine::Object* part : {&empty.object(), &empty.object().child(0)})
        part->get<Image>()->disabled_color = engine::transparent;
    // Two buttons are nested here. The outer one opens the shop; the inner one is the cell, which
    // starts hidden and passes its press to the slot.
    return pressable(stack({pressable(cell, HANDLER(slot, pressBttnAcnient)).hidden(), empty}),
                     HANDLER(the<ButtonUpgrade>(), OpenAncientShop))
        .with<SlotAncientCoin>();
}

// Only the part with the gold sign and its text is bound to gold_offer, so the component can
// change it without touching the shop icon and the caption. The text comes from LitTextAncient,
// hence the empty label.
Widget way_to_shop() {
    auto& opener = make<AncientBttnToBuy>();
    const Widget gold_offer = row({
                                      box(theme::shape::pill, {picture(Currency::Gold)}).size(theme::icon),
                                      label("", text::value).with<LitTextAncient>(),
                                  })
                                  .gap(theme::small_gap)
                                  .bind(opener.gold_offer);
    return button(row({icon("icon/shop", theme::small_icon), label(TranslateData::ancientShopChooseCoin, text::value),
                       gold_offer}),
                  HANDLER(the<ButtonUpgrade>(), OpenAncientShop))
        .height(theme::touch)
        .with(opener);
}

// The storage has to be made first, because every socket adds its slot to it and the counter's
// text is bound to it. There is one socket for each of the coin_count coins, whether owned or not.
Widget grid_page() {
    auto& storage = make<StorageAncientCoin>();
    Widgets sockets;
    for (int i = 0; i < AncientCoinData::coin_count; ++i)
        sockets.push_back(socket(storage));
    return column({
                      fact(label("", text::note).with<TxtUpAncientCoin>(), label(storage.openCoinInfoTxt, text::value)),
                      way_to_shop(),
                      list({label(TranslateData::ancientShopPurpose, text::note), grid(4, sockets),
                            ancient_collection_steps()}),
                  })
        .grow()
        .with(storage);
}

// Only binds widgets to the detail component; the builder attaches the component to the panel. The
// upgrade button does not upgrade at once but opens the confirmation dialog.
Widget detail_panel(AncientPanel& detail) {
    auto& words = the<Language>();
    return panel({
        header(label(detail.coinNameTxt, text::title), HANDLER(detail, ClosePanel),
               {round_button("glyph/info", HANDLER(detail, OpenAboutCoinPanel))}),
        ancient_faces(detail, 440).grow(),
        row({
                column({label(words.upgradeAncientinfo1, text::note), label(detail.coinGradingStatusTxt, text::grade)})
                    .gap(0)
                    .grow(),
                button(row({icon("glyph/double-up", theme::small_icon),
                            label(TranslateData::upCommonCoin, text::heading)}),
                       HANDLER(detail, OpenConfirmPanel))
                    .width(440)
                    .bind(detail.UpgrBttn),
            })
            .padding(theme::margin, theme::gap)
            .with<Image>(theme::shape::card),
        ancient_yields(detail),
        button(row({picture("museum/exhibition", theme::large_icon), label(words.giftAncientCoin, text::heading)}),
               HANDLER(detail, OpenGiftToMuseiumPAn), Look::Quiet),
    });
}

// Two components share the work: confirm holds the picture, stars, texts and prices, while detail
// receives every button press. The cross in the header and the "no" button call the same method.
Widget upgrade_dialog(AncientPanel& detail) {
    auto& confirm = make<UpgradeAncientConfirm>();
    return dialog({
                      header(label(TranslateData::upgradeinfo, text::title), HANDLER(detail, CloseConfirmPanel)),
                      picture(confirm.coin, 380),
                      stars(confirm.next_stars, AncientCoinData::top_grade, 76),
                      label(confirm.topText, text::body),
                      card({row({
                          price_part(Currency::Gold, confirm.goldValueTxt, confirm.goldBtt),
                          price_part(Currency::Knowledge, confirm.knowValueTxt, confirm.knowBttn),
                          price_part(Currency::Merges, confirm.connectValueTxt, confirm.connectBttn),
                      })}),
                      row({no_button(HANDLER(detail, CloseConfirmPanel)),
                           yes_button(HANDLER(detail, ConfirmUpgrade)).bind(confirm.YesBttn)}),
                  })
        .with(confirm);
}

// The description lies inside a list, so its length is not tied to the height of the dialog.
Widget history_dialog(AncientPanel& detail) {
    return dialog({
        header(label(TranslateData::ancientAboutCoin, text::title), HANDLER(detail, CloseAboutCoinPanel),
               {icon("icon/scroll-unfurled", theme::large_icon)}),
        list({card({label(detail.coinDescriptionTxt, text::paragraph)})}),
    });
}

}  // namespace

void build_ancient_collection(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    // Made before any of the widgets, since the panel and both dialogs are bound to this one
    // object.
    auto& detail = make<AncientPanel>();
    Widget(*the<AllCountries>().anceintCoinPanel).add({grid_page()});
    Widget(*hub.allCountries)
        .add({detail_panel(detail).with(detail).entrance(Motion::Fade).hidden().bind(hub.ancietInfoPanel)});
    // Binding the dialogs to links of detail is what lets its open and close methods reach them.
    stage.dialogs.add({
        upgrade_dialog(detail).bind(detail.confirmUpgradeAncientCoin),
        history_dialog(detail).bind(detail.aboutCoinPanel),
    });
}

}  // namespace scenes
