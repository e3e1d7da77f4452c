/*
 * Builds the shop for the four rare coins: one shelf per coin, and for each a terms panel and a
 * history dialog. A shelf's button opens the coin's terms through the navigation hub; the purchase
 * is asked for by the button at the foot of those terms. ShopRare and ToLearnRare are made first
 * and passed down by reference, because the handlers and links are tied to them while the widgets
 * are built. A coin goes by its number, 0 to 3, which has to agree between its shelf and its terms
 * panel.
 */
#include "collections/rare/rare_shop.hpp"

#include "collections/rare/rare_coins.hpp"
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "scenes/collections/rare_widgets.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// A coin's price never changes, and is written in full.
Widget cost(Currency currency, int price) {
    return price_tag(currency, label(std::to_string(price), text::value));
}

Widget rating_cost(int price) {
    return cost(Currency::Rating, price);
}

// The dollar is priced in two currencies, so its price is a row of two tags, gold before
// knowledge. It is called once for the shelf and once for the buy button, which gives each place
// widgets of its own.
Widget dollar_cost() {
    return row({cost(Currency::Gold, ShopRare::flowingGoldCost), cost(Currency::Knowledge, ShopRare::flowingKnowCost)})
        .gap(theme::margin);
}

// The button shows the price but buys nothing: it runs open_terms, and the buy handler sits on the
// terms panel. The picture, the owned mark and the button are handed to the offer through its
// links, so the offer has to outlive the shelf.
Widget shelf(ShopRare::Offer& offer, int coin, LanguageLabel& name, const TextTable& effect, const Widget& price,
             const Handler& open_terms) {
    const Widget tick =
        box(theme::shape::level_badge, {icon("glyph/check", theme::icon, theme::gain)}).size(theme::touch);
    // A second copy of the coin with a tick in its corner, stacked with the plain picture. It
    // starts hidden, so a shelf looks unsold until something shows the mark through owned_mark.
    const Widget owned = stack({rare_obverse(coin), tick.place(Place::End, Place::End)}).hidden();
    return row({
                   stack({rare_obverse(coin).bind(offer.picture), owned.bind(offer.owned_mark)}).size(290),
                   column({
                              label(name, text::heading).align(Place::Start),
                              label(effect, text::note).align(Place::Start),
                              button(price, open_terms).height(theme::touch).bind(offer.button),
                          })
                       .gap(theme::small_gap)
                       .justify(Place::Centre)
                       .grow(),
               })
        .gap(theme::margin)
        .padding(theme::margin, theme::small_gap)
        .grow()
        .with<Image>(theme::shape::card);
}

// Each shelf call gathers what belongs to one coin: its offer, number, name, effect, price and
// opening handler. They are matched by hand, so a slip here would show one coin and open the terms
// of another.
Widget shop_panel(ShopRare& shop) {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    return panel({
        header(
            column({label(words.chooseCoinRare, text::title), label(TranslateData::rareCoin_Shop, text::note)}).gap(0),
            HANDLER(hub, CloseRareShop)),
        shelf(shop.brasher, 0, words.rareCoinNameShop, TranslateData::aboutDiamond,
              rating_cost(ShopRare::brasherCoinCost), HANDLER(hub, OpenBrasherCoinPanel)),
        shelf(shop.flowing, 1, words.flowingRareName, TranslateData::singInfluenceFlowing, dollar_cost(),
              HANDLER(hub, OpenFlowingHairCoinPanel)),
        shelf(shop.edward, 2, words.edwardName, TranslateData::aboutBonus_ED, rating_cost(ShopRare::edwardCoinCost),
              HANDLER(hub, OpenEdwardCoinPanel)),
        shelf(shop.barber, 3, words.barberName, TranslateData::aboutBonus_BD, rating_cost(ShopRare::barberCoinCost),
              HANDLER(hub, OpenBarberDimeCoinPanel)),
    });
}

// One condition of a purchase: a sign, its caption, and two linked widgets for the outcome, a tick
// and a text for what is missing. Both are built side by side and neither is set here; that is
// left to whoever holds the links.
Widget term(const Widget& sign, LanguageLabel& caption, PurchaseTerm& links) {
    return row({
                   stack({sign}).size(theme::large_icon),
                   label(caption, text::body).align(Place::Start).grow(),
                   icon("glyph/check", theme::small_icon, theme::gain).bind(links.tick),
                   label(links.missing, text::large_value),
               })
        .padding(theme::margin, theme::small_gap)
        .with<Image>(theme::shape::well);
}

// The heading sits opposite the note on what is still missing, so that the note stands over the
// texts at the right end of the rows below.
Widget terms(LanguageLabel& title, const Widgets& rows) {
    return card({fact(label(title, text::heading), label(TranslateData::rare_still_missing, text::note))})
        .add(rows)
        .gap(theme::small_gap);
}

/// What the shop says of one coin before it is bought.
struct Prospect {
    // Chooses the pictures in the panel and in the history dialog, and must equal the number given
    // to the coin's shelf.
    int coin;
    LanguageLabel& name;
    LanguageLabel& description;
    LanguageLabel& history;
    // May be left out of the initialiser, which gives an empty list. The reference fields cannot
    // be left out, and designated initialisers have to keep the order declared here.
    Widgets terms;
    Widget price;
    Handler buy, close, open_history, close_history;
    // Receives the history dialog, which the open_history and close_history handlers are meant to
    // act on.
    Link<engine::Object>& history_panel;
};

// Lays out the panel that the four coins share; the differences all come in through the Prospect.
// The links arrive as their TermsPanel base, so the caller has to tie the links of its own derived
// type to the term rows before calling.
Widget terms_panel(const Stage& stage, TermsPanel& links, const Prospect& it) {
    // The history is a separate dialog on the stage, not a child of the terms panel, so it is not
    // tied to the panel's layout.
    stage.dialogs.add(
        {rare_history(it.coin, {label(it.history, text::paragraph)}, it.close_history).bind(it.history_panel)});
    const Widget sheet = panel({
        rare_header(it.name, it.close, it.open_history),
        rare_faces(it.coin),
        card({label(it.description, text::paragraph)}),
    });
    // The terms go in after the description and before the button. With an empty list the button
    // follows the description directly.
    sheet.add(it.terms).add({
        button(row({label(TranslateData::rare_buy, text::value), it.price}).gap(theme::margin), it.buy)
            .bind(links.byCoin),
    });
    return stage.add_overlay(sheet.with(links));
}

Widget doubloon_terms(const Stage& stage, ShopRare& shop, ToLearnRare& learn) {
    auto& words = the<Language>();
    // No terms are given, so the doubloon's panel has the description and then the buy button: its
    // price is the one condition shown.
    return terms_panel(stage, make<BrasherInfoShop>(),
                       {
                           .coin = 0,
                           .name = words.rareCoinNameShop,
                           .description = words.descriptionGamesShop,
                           .history = words.artistDescriptionShop,
                           .price = rating_cost(ShopRare::brasherCoinCost),
                           .buy = HANDLER(shop, ByBrasherCoin),
                           .close = HANDLER(the<ButtonUpgrade>(), CloseBrasherCoinPanel),
                           .open_history = HANDLER(learn, OpenBrasherLearned),
                           .close_history = HANDLER(learn, CloseBrasherLearned),
                           .history_panel = learn.brasherLearner,
                       });
}

// The one coin with two conditions. Its links object is made before the rows, because each row
// ties its tick and missing text to a different PurchaseTerm in it.
Widget dollar_terms(const Stage& stage, ShopRare& shop, ToLearnRare& learn) {
    auto& words = the<Language>();
    auto& links = make<FlowingHairInfoShop>();
    // The grade's name over its stars stands in for a picture as the sign of the first term. The
    // star count comes from AllRareCoin::top_grade, while the "MS" is fixed text, so a change of
    // the top grade needs both looked at.
    const Widget mint_state = column({label("MS", text::value), full_stars(AllRareCoin::top_grade, 21)}).gap(0);
    const Widget both =
        terms(words.purschaseTermsFlowing,
              {
                  term(mint_state.justify(Place::Centre), words.giveCommonCoinFlowing, links.fourthStarCoins),
                  term(picture("item/diamond/1", 76), words.saveUpDiamondFlowing, links.diamondCoins),
              });
    return terms_panel(stage, links,
                       {
                           .coin = 1,
                           .name = words.flowingRareName,
                           .description = words.descriptionShopsPanel,
                           .history = words.artistDescrictionShop,
                           .terms = {both},
                           .price = dollar_cost(),
                           .buy = HANDLER(shop, ByFlowingCoin),
                           .close = HANDLER(the<ButtonUpgrade>(), CloseFlowingHairCoinPanel),
                           .open_history = HANDLER(learn, OpenFlowingHairLearned),
                           .close_history = HANDLER(learn, CloseFlowingHairLearned),
                           .history_panel = learn.flowingHairLearner,
                       });
}

Widget florin_terms(const Stage& stage, ShopRare& shop, ToLearnRare& learn) {
    auto& words = the<Language>();
    auto& links = make<EdwardInfoShop>();
    // A single condition, shown with the face of ancient coin 7. The picture's path is fixed here,
    // so it has to be kept in step with the caption by hand.
    const Widget ancient = term(picture("ancient/7/obverse", 84), words.ancCollectionSize_ED, links.purchaseTerms);
    return terms_panel(stage, links,
                       {
                           .coin = 2,
                           .name = words.edwardName,
                           .description = words.descriptionShopsPanel_E,
                           .history = words.artistDescrictionShop_Ed,
                           .terms = {terms(words.purschaseTerms_ED, {ancient})},
                           .price = rating_cost(ShopRare::edwardCoinCost),
                           .buy = HANDLER(shop, ByEdwardCoin),
                           .close = HANDLER(the<ButtonUpgrade>(), CloseEdwardCoinPanel),
                           .open_history = HANDLER(learn, OpenEdwardLearned),
                           .close_history = HANDLER(learn, CloseEdwardLearned),
                           .history_panel = learn.edwardLearner,
                       });
}

Widget dime_terms(const Stage& stage, ShopRare& shop, ToLearnRare& learn) {
    auto& words = the<Language>();
    auto& links = make<BarberDomeShop>();
    // Like the florin, the dime has one condition, but its sign is the museum exhibition picture
    // and its links are a BarberDomeShop.
    const Widget exhibitions = term(picture("museum/exhibition", 76), words.ancCollectionSize_BD, links.purchaseTerms);
    return terms_panel(stage, links,
                       {
                           .coin = 3,
                           .name = words.barberName,
                           .description = words.descriptionShopsPanel_BD,
                           .history = words.artistDescrictionShop_BD,
                           .terms = {terms(words.purschaseTerms_BD, {exhibitions})},
                           .price = rating_cost(ShopRare::barberCoinCost),
                           .buy = HANDLER(shop, ByBarberCoin),
                           .close = HANDLER(the<ButtonUpgrade>(), CloseBarberDimeCoinPanel),
                           .open_history = HANDLER(learn, OpenBarberLearned),
                           .close_history = HANDLER(learn, CloseBarberLearned),
                           .history_panel = learn.barberLearner,
                       });
}

}  // namespace

// Needs the hub to exist already and hub.rareShop to point at an object, since the shop is built
// into that object and not into a new one.
void build_rare_shop(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    auto& shop = make<ShopRare>();
    auto& learn = make<ToLearnRare>();
    // Both components go onto the shop's root object, and the shelves are added under it. The
    // terms panels below are overlays of the stage instead.
    Widget(*hub.rareShop).with(shop).with(learn).add({shop_panel(shop)});
    // Each terms panel is bound twice, to the coin's offer and to the hub, so that the shop and
    // the navigation reach the same panel.
    doubloon_terms(stage, shop, learn).bind(shop.brasher.terms_panel).bind(hub.brasherCoinRare);
    // Despite its name, flowingHairLearnerCoinRare gets the terms panel; the dollar's history
    // dialog is bound to learn.flowingHairLearner.
    dollar_terms(stage, shop, learn).bind(shop.flowing.terms_panel).bind(hub.flowingHairLearnerCoinRare);
    florin_terms(stage, shop, learn).bind(shop.edward.terms_panel).bind(hub.edwardCoinRare);
    dime_terms(stage, shop, learn).bind(shop.barber.terms_panel).bind(hub.barberDime);
}

}  // namespace scenes
