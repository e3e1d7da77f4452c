/*
 * Builds the places where one currency is exchanged for another: a panel for taps, a panel for
 * merges, and a dialog with two sliders for amounts that the player picks. The two panels share
 * one layout; their builders gather the captions and handlers that differ in an ExchangeScreen and
 * pass it to exchange_panel with the shop that owns the offers. Prices are printed while the
 * screen is built, whereas balances, rates and yields are tied to text fields of the shop
 * components. The merges counter of the main screen has to exist before build_exchanges runs.
 */
#include "economy/ui/exchanges.hpp"

#include "economy/ui/close_button.hpp"
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "rewards/guards.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

// Shared by the button of an offer and the button of a way, so that the right-hand column lines up
// when both kinds of card stand in one list.
constexpr float button_width = 190;

Widget arrow() {
    return icon("glyph/arrow-right", theme::small_icon, theme::quiet);
}

/// What is given, what it brings, and the button that makes the exchange.
Widget offer_row(Currency given, const Widget& price, Currency brought, Link<Text>& yield, const Handler& take) {
    // The yield has the larger weight, 1.3, because its large figures need more room than the
    // price. The check button keeps a fixed width, so a long number does not squeeze it.
    return row({
                   row({picture(given, theme::icon), price}).gap(theme::small_gap).justify(Place::Start).grow(),
                   arrow(),
                   amount(brought, yield, text::large_value).grow(1.3F),
                   button(icon("glyph/check"), take).size(button_width, theme::touch),
               })
        .padding(theme::margin, theme::gap)
        .grow()
        .with<Image>(theme::shape::card);
}

// The price becomes a plain string here, so changing offer.price after the screen is built does
// not alter the label. The yield goes through a link and can be rewritten at any time. The whole
// card, not just its check button, is bound to offer.button.
Widget fixed_offer(Currency given, FixedExchange::Offer& offer, Currency brought, const Handler& take) {
    return offer_row(given, label(std::to_string(offer.price), text::value), brought, offer.yield, take)
        .bind(offer.button);
}

/// A card that leads to another panel.
Widget way(const Widget& emblem, const TextTable& caption, const Handler& go) {
    // The card itself takes no presses: go is called from the arrow button alone, unless the
    // caller passes an emblem that is pressable in its own right, as the panel of merges does.
    return row({
                   stack({emblem}).size(theme::touch),
                   label(caption, text::caption).grow(),
                   button(icon("glyph/arrow-right"), go, Look::Quiet).size(button_width, theme::touch),
               })
        .padding(theme::margin, 12)
        .grow()
        .with<Image>(theme::shape::card);
}

/// What differs between the two panels of fixed offers.
struct ExchangeScreen {
    Currency given;
    // This name and the title are references, so the objects they name must outlive the struct;
    // both builders pass long-lived tables or labels, not temporaries.
    const TextTable& given_name;
    LanguageLabel& title;
    // The last four belong, in this order, to the small, large, whole-balance and charges cards.
    // The first three of those bring gold and the last brings charges.
    Handler close, refresh, small_offer, large_offer, all_offer, charges_offer;
    // Extra cards that follow the card for any amount: three in the panel of taps, two in that of
    // merges.
    Widgets ways;
};

// Figures and yields come from shop, words and actions from screen, so a handler must act on the
// same shop that is passed here, or a card would show one offer and carry out another.
Widget exchange_panel(FixedExchange& shop, const ExchangeScreen& screen) {
    const Currency given = screen.given;
    const Widget balance =
        row({
                picture(given, 128),
                column({label(screen.given_name, text::note).align(Place::Start),
                        label(shop.count_text, text::huge).align(Place::Start)})
                    .gap(0)
                    .grow(),
                row({picture(given), label(shop.rate_text, text::value), picture(Currency::Gold)}).gap(12),
            })
            .gap(theme::margin)
            .padding(theme::margin, theme::gap)
            .with<Image>(theme::shape::counter);
    // The header and the balance are siblings of the scrolled column, so they stay in place while
    // the offers move beneath them. Pressing the balance calls the refresh handler.
    return panel({
        header(label(screen.title, text::title), screen.close),
        pressable(balance, screen.refresh),
        scroll(column({
                          fixed_offer(given, shop.small_offer, Currency::Gold, screen.small_offer),
                          fixed_offer(given, shop.large_offer, Currency::Gold, screen.large_offer),
                          offer_row(given, label(TranslateData::exchangeAll, text::value), Currency::Gold,
                                    shop.all_yield, screen.all_offer),
                          fixed_offer(given, shop.charges_offer, Currency::Charges, screen.charges_offer),
                          way(icon("icon/trade", theme::large_icon), TranslateData::exchangeAnyAmount,
                              HANDLER(the<ManStoreTap>(), Open)),
                      })
                   .add(screen.ways)
                   .gap(12)),
    });
}

Widget upgrade_emblem() {
    return icon("icon/upgrade", theme::large_icon, theme::knowledge);
}

Widget ancient_emblem() {
    return picture("ancient/7/obverse", theme::touch);
}

void build_tap_exchange() {
    auto& hub = the<ButtonUpgrade>();
    auto& shop = hub.tapShop->add<TapShop>();
    // Designated initialisers have to keep the order in which ExchangeScreen declares its fields;
    // a field moved there must be moved in both builders.
    const ExchangeScreen screen{
        .given = Currency::Taps,
        .given_name = TranslateData::tapsCaption,
        .title = the<Language>().changeTapConnect,
        .close = HANDLER(hub, CloseTapShop),
        .refresh = HANDLER(shop, CheckTaps),
        .small_offer = HANDLER(shop, Shop100),
        .large_offer = HANDLER(shop, Shop500),
        .all_offer = HANDLER(shop, ShopAll),
        .charges_offer = HANDLER(shop, Shop1500Tap),
        .ways = {way(upgrade_emblem(), TranslateData::goldForTaps, HANDLER(shop, KnowledgeUpgrade)),
                 way(ancient_emblem(), TranslateData::AncientNameOfGoldBarShop, HANDLER(shop, AncientShop)),
                 way(picture("star/full", theme::large_icon), TranslateData::UpgardeAncientNameOfGoldBarShop,
                     HANDLER(shop, UpgradeAncientCoin))},
    };
    Widget(*hub.tapShop).add({exchange_panel(shop, screen)});
}

void build_merge_exchange(Stage& stage) {
    // Two components share the work here: door, attached to the merges counter, opens and closes
    // the panel, while shop, attached to the panel itself, makes the exchanges.
    auto& door = stage.parts.merges.object().add<OpenCoonectShop>();
    auto& shop = make<ConnectShop>();
    const ExchangeScreen screen{
        .given = Currency::Merges,
        .given_name = TranslateData::mergesCaption,
        .title = the<Language>().changeTapConnect1,
        .close = HANDLER(door, CloseConnectShop),
        .refresh = HANDLER(shop, CheckConnect),
        .small_offer = HANDLER(shop, Shop50),
        .large_offer = HANDLER(shop, Shop200),
        .all_offer = HANDLER(shop, ShopAll),
        .charges_offer = HANDLER(shop, Shop350),
        .ways = {way(upgrade_emblem(), TranslateData::goldForConnect, HANDLER(shop, KnowledgeUpgrade)),
                 way(pressable(ancient_emblem(), HANDLER(shop, AncientShoInUpgp)),
                     TranslateData::AncientNameOfCoinGroup, HANDLER(shop, AncientShop))},
    };
    // The panel is bound to door before the counter becomes pressable, so a press finds something
    // to open. The counter of taps gets its handler in tools_row instead.
    stage.add_overlay(exchange_panel(shop, screen)).with(shop).bind(door.coonetcShop);
    pressable(stage.parts.merges, HANDLER(door, OpenConnectShop));
}

Widget store_side(Link<TapConectProfitBlock>& link, Currency given, const TextTable& name, Currency brought,
                  const Handler& moved) {
    auto& block = make<TapConectProfitBlock>();
    // The store reaches the block through this link, and the card carries the same block through
    // with(block). Each call makes a new block, so the two sliders keep separate figures.
    link = block;
    return card({
                    label(name, text::note),
                    row({amount(given, block.quaToSell, text::large_value).grow(), arrow(),
                         amount(brought, block.quaProfit, text::large_value).grow()}),
                    slider(moved, color_of(brought)).bind(block.slider),
                })
        .gap(theme::small_gap)
        .with(block);
}

Widget slider_store() {
    auto& store = make<ManStoreTap>();
    auto& guard = make<CheckRwrBttnWithChangeImage>();
    auto& closer = make<CloseButton>();
    store.rwrdBttn = guard;
    const Widget bonus = doubling_button(Currency::Gold, HANDLER(store, ShowReward)).bind(guard.rwrdBttn);
    // Takes the first child of the doubling button as the image that the guard changes. If
    // doubling_button puts something else first, this binding silently points at the wrong object.
    Widget(bonus.object().child(0)).bind(guard.img);
    return dialog({
                      header(label(TranslateData::exchangeAnyAmount, text::title), HANDLER(closer, Close))
                          .bind(store.close),
                      label(TranslateData::exchangeSlidersHint, text::note),
                      store_side(store.tapBlock, Currency::Taps, TranslateData::tapsCaption, Currency::Gold,
                                 VALUE_HANDLER(store, SetValueGold)),
                      store_side(store.connectBlock, Currency::Merges, TranslateData::mergesCaption,
                                 Currency::Knowledge, VALUE_HANDLER(store, SetValueKnow)),
                      row({bonus, yes_button(HANDLER(store, GetProfit)).bind(store.yesBttn)}),
                  })
        .with(closer)
        .with(guard)
        .with(store);
}

}  // namespace

void build_exchanges(Stage& stage) {
    // Goes first because it makes the ManStoreTap that exchange_panel looks up for its card of any
    // amount.
    stage.dialogs.add({slider_store()});
    build_tap_exchange();
    build_merge_exchange(stage);
}

}  // namespace scenes
