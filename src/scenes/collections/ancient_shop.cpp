/*
 * Builds the shop for ancient coins: a counter with six offers, a window for choosing how to pay
 * and a view of the coin just bought. Pressing an offer passes its slot number to AncientShop,
 * which also holds the links to the other two screens. The payment window has its own component,
 * ConfirmPurchase, which receives the press on each price button. The counter and the view share
 * one overlay, while the payment window is placed among the stage's dialogs.
 */
#include "collections/ancient/ancient_shop.hpp"

#include "collections/ancient/ancient_captions.hpp"
#include "collections/ancient/ancient_panels.hpp"
#include "economy/ui/navigation.hpp"
#include "scenes/collections/ancient_widgets.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

constexpr int offer_count = 6;

// Adds an entry to coinShopBttn for each button. Given a list that starts empty, the number passed
// to ChooseAncientCoin is also the index of the entry: the third button passes 2 and is bound to
// entry 2.
Widget offers(AncientShop& shop) {
    Widgets slots;
    for (int slot = 0; slot < offer_count; ++slot) {
        AncientShop::Offer& offer = shop.coinShopBttn.emplace_back();
        slots.push_back(pressable(column({picture(offer.picture, 280), label(offer.name, text::small_name).height(116)})
                                      .gap(theme::small_gap)
                                      .justify(Place::Centre)
                                      .padding(theme::gap)
                                      .with<Image>(theme::shape::tray),
                                  HANDLER(shop, ChooseAncientCoin, slot))
                            .bind(offer.button));
    }
    return grid(3, slots).justify(Place::Fill);
}

/// One way to pay: the currency's name, and the button with the price.
Widget way_to_pay(const Widgets& captions, const Widget& pay) {
    // Aligns the captions in place: a Widget refers to its object, so the change also shows in the
    // column built from them below.
    for (const Widget& caption : captions)
        caption.align(Place::Start);
    return row({column(captions).gap(0).justify(Place::Centre).grow(), pay.width(420)})
        .padding({theme::margin, theme::gap, theme::gap, theme::gap})
        .with<Image>(theme::shape::card);
}

Widget payment_window(AncientShop& shop) {
    auto& payment = make<ConfirmPurchase>();
    // Filled by price_button while the window is being built and needed only until the prices have
    // been set up below.
    Link<Text> gold, merges, money;
    const Widget window = dialog({
        header(label(payment.coin_name, text::title), HANDLER(payment, Close),
               {picture(payment.shopImg, theme::large_icon)}),
        row({picture(payment.aversCoinImg, 420), picture(payment.reversCoinImg, 420)}),
        label(TranslateData::ancientChoosePayment, text::note),
        column({
            way_to_pay({label(TranslateData::goldBarNameUpgStr, text::heading)},
                       price_button(Currency::Gold, gold, HANDLER(payment, BuyCoinForGold)).bind(payment.GoldBttn)),
            way_to_pay({label(TranslateData::moneyNameUpgStr, text::heading)},
                       price_button(Currency::Money, money, HANDLER(payment, ByCoinForMoney)).bind(payment.MnyBttn)),
            way_to_pay({label(TranslateData::mergesCaption, text::heading), label(payment.merges_held, text::note)},
                       price_button(Currency::Merges, merges, HANDLER(payment, BuyCoinForConnect))),
        }),
        row({no_button(HANDLER(shop, ClosePaymeentWindows))}),
    });
    // The gold and money prices get a component on their text objects, whereas the price in merges
    // is a constant and is written once. All three lines must come after the dialog, which is what
    // fills the links.
    gold->object().add<ancientForGold1Txt>();
    money->object().add<CostForMoneyTxt1>();
    merges->set_text(std::to_string(ConfirmPurchase::merge_price));
    return window.with(payment);
}

// Reuses the faces and yields of the detail panel with a view of its own. It starts hidden, and
// its single button, the tick, closes it.
Widget coin_just_bought() {
    auto& view = make<AncenInfoPanel>();
    return panel({
                     label(view.coinNameTxt, text::title).min_height(theme::touch),
                     list({
                         ancient_faces(view, 420).grow(),
                         label(view.coinGradingStatusTxt, text::grade),
                         ancient_yields(view),
                         card({label(view.coinDescriptionTxt, text::paragraph)}),
                     }),
                     button(icon("glyph/check"), HANDLER(view, CloseAncienIfnoPanel)),
                 })
        .with(view)
        .entrance(Motion::Appear)
        .hidden();
}

}  // namespace

void build_ancient_shop(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    auto& shop = make<AncientShop>();
    const Widget counter = panel({
        header(
            column({label("", text::title).with<ChooseCoin>(), label("", text::note).with<TxtAncientShiop>()}).gap(0),
            HANDLER(hub, CLoseAncientCoinShop)),
        label(TranslateData::ancientShopPurpose, text::note),
        offers(shop).grow(),
        ancient_collection_steps(),
    });
    // The view of the bought coin comes after the counter in the stack and covers the same area.
    // Binding the whole stack to the hub's link lets the hub handle both as one screen.
    stage.add_overlay(stack({counter, coin_just_bought().bind(shop.ancientInfoPanel)}))
        .with(shop)
        .bind(hub.ancientCoinPanel);
    stage.dialogs.add({payment_window(shop).bind(shop.paymentWindow)});
}

}  // namespace scenes
