/*
 * Fills the gallery's rare page with four coin slots and puts each coin's panel, history and
 * upgrade dialog on the stage. A function for each coin makes its component and gathers its words
 * and handlers in a Showcase; showcase then builds the common parts and returns the slot for the
 * grid. What a coin sells travels as Wares, put together separately for the doubloon and by
 * item_coin for the other three. Parts that change are linked into the coin's component, which
 * sits on its slot. The gallery's rareCoinPanel must be set beforehand.
 */
#include "collections/gallery/gallery.hpp"
#include "collections/rare/brasher_doubloon.hpp"
#include "collections/rare/item_coins.hpp"
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "scenes/collections/rare_widgets.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// What tells the four coins' slots, panels and dialogs apart, beside what they sell.
struct Showcase {
    // Selects the coin's pictures, 0 to 3, when passed to rare_obverse, rare_faces and
    // rare_history.
    int coin;
    // The labels are references into the shared Language object. The Showcase itself is a local
    // that lives only while its coin is being built, so nothing may keep a reference to it.
    LanguageLabel& name;
    LanguageLabel& history;
    LanguageLabel& description;
    LanguageLabel& value_caption;
    LanguageLabel& grade_title;
    LanguageLabel& grade_effect;
    // Open and close come in pairs for the panel, the history and the upgrade dialog; buy stands
    // alone and goes to the sale button.
    Handler open, close, buy, open_history, close_history, open_grade, close_grade;
    // A second link to the coin's panel beside the coin's own, so that the hub can reach the same
    // panel.
    ButtonUpgrade::Panel& hub_link;
};

/// The parts of a panel that show and sell the coin's items.
struct Wares {
    // Finished widgets and not plain values, since a coin may stack two forms in one place, as the
    // doubloon does with its effect, caption and price.
    Widget effect, sockets, value;
    Widget on_sale, caption, price;  ///< On the button.
    // A reference to the coin's own link. The button does not exist yet when the wares are put
    // together; coin_panel makes it and binds it here.
    Link<engine::Button>& button;
};

Widget slot(RareCoinPanel& links, const Showcase& it) {
    // The same obverse in the panel's colour gives a silhouette, with the question mark on top. It
    // lies over the real picture in the stack, and the two have separate links, so the component
    // can switch between them.
    const Widget unknown =
        stack({rare_obverse(it.coin).color(theme::panel), icon("glyph/question", 130, theme::quiet)});
    // The component is attached to the slot and not to the panel, so it lives with the grid and
    // does not depend on the panel being open.
    return pressable(card({
                              stack({rare_obverse(it.coin).bind(links.image), unknown.bind(links.questionMark)}).grow(),
                              stars(links.stars, AllRareCoin::top_grade, theme::small_icon),
                              label(it.name, text::tab).height(92),
                          })
                         .gap(theme::small_gap)
                         .padding(theme::gap),
                     it.open)
        .with(links);
}

// A coin has three rows of stars, here, in its slot and in the upgrade dialog, all with top_grade
// places but with links of their own. Setting the stars of one row does not change the others.
Widget grade_card(RareCoinPanel& links, const Showcase& it) {
    return row({
                   stars(links.panel_stars, AllRareCoin::top_grade, 52),
                   label(links.coinGradleTxt, text::grade).grow(),
                   button(row({icon("glyph/double-up", 40), label(TranslateData::upCommonCoin, text::value)})
                              .gap(theme::small_gap),
                          it.open_grade)
                       .size(300, theme::touch)
                       .bind(links.upgradebttn),
               })
        .padding(theme::margin, theme::gap)
        .with<Image>(theme::shape::card);
}

// Lays the finished wares into the frame that all four coins share. On the button, the right
// padding of 104 matches the size of the pill on the left, so the growing text between them stays
// near the middle.
Widget coin_panel(RareCoinPanel& links, const Showcase& it, const Wares& wares) {
    const Widget on_sale = box(theme::shape::pill, {wares.on_sale}).size(104);
    return panel({
        rare_header(it.name, it.close, it.open_history),
        rare_faces(it.coin),
        grade_card(links, it),
        card({
            row({wares.effect.grow(), label(links.progress, text::value).color(theme::gold)}).gap(theme::margin),
            wares.sockets,
            fact(label(it.value_caption, text::body), wares.value),
        }),
        button(row({on_sale, column({wares.caption, wares.price}).gap(4).justify(Place::Centre).grow()})
                   .padding({theme::small_gap, 0, 104, 0}),
               it.buy)
            .height(160)
            .bind(wares.button),
    });
}

// The price and the confirming button come from the caller, because the doubloon asks for two
// currencies and the other coins for one. The header's close and the no button share close_grade.
Widget grade_dialog(RareCoinPanel& links, const Showcase& it, const Widget& price, const Widget& confirm) {
    return dialog({
                      header(label(it.grade_title, text::title), it.close_grade),
                      rare_obverse(it.coin).height(380),
                      column({stars(links.next_stars, AllRareCoin::top_grade, 76),
                              label(links.next_grade_name, text::grade)})
                          .gap(theme::small_gap),
                      label(it.grade_effect, text::body),
                      card({price}),
                      row({no_button(it.close_grade), confirm}),
                  })
        .bind(links.cofirmUpgradePanel);
}

/// Puts the coin's panel and dialogs on the stage, and returns its slot.
Widget showcase(const Stage& stage, RareCoinPanel& links, const Showcase& it, const Wares& wares,
                const Widget& grade_offer) {
    stage.add_overlay(coin_panel(links, it, wares)).bind(links.panel).bind(it.hub_link);
    const Widgets texts{label(it.history, text::paragraph), card({label(it.description, text::paragraph)})};
    // The caller has already built grade_offer and bound its links; here it only takes its place
    // after the history.
    stage.dialogs.add({rare_history(it.coin, texts, it.close_history).bind(links.learningPanelPanel), grade_offer});
    return slot(links, it);
}

Widget socket(const Widget& item, float height) {
    return box(theme::shape::well, {item}).height(height);
}

Widget effect(LanguageLabel& words) {
    return label(words, text::note).align(Place::Start);
}

// Appends to the doubloon's list of diamonds while it builds, so it must run once for each
// component. A second run would add another most_diamonds links behind the first ones.
Widget diamond_sockets(BrasherDoublon& doubloon) {
    constexpr float mark = 36;
    const Widget sockets = grid(5, {}).gap(theme::small_gap);
    for (int i = 0; i < AllRareCoin::most_diamonds; ++i) {
        // The bottom padding comes to 40, the height of a cut mark plus the 4 by which the marks
        // are shifted, so the diamond's picture does not run under them.
        const Widget diamond = Widget().with<Image>().padding({0, 8, 0, mark + 4});
        // Shifts of -36, 0 and 36 from the centre set three marks of width 36 edge to edge.
        for (const float place : {-1.0F, 0.0F, 1.0F})
            diamond.add({picture("item/cut-mark", mark).floating(Place::Centre, Place::End).shifted(place * mark, 4)});
        sockets.add({socket(diamond.bind(doubloon.diamonds.emplace_back()), 156)});
    }
    return sockets;
}

// The offer is a component of its own, attached to the dialog, and the yes button calls
// ConfirmRareUpgrade on it. The other three coins send this press to their own component.
Widget doubloon_grade_dialog(BrasherDoublon& doubloon, const Showcase& it) {
    auto& offer = make<ConfirmUpgradeRare>();
    return grade_dialog(doubloon, it,
                        row({price_part(Currency::Gold, offer.goldValueTxt, offer.goldBttn),
                             price_part(Currency::Knowledge, offer.knowValueTxt, offer.knowBttn)}),
                        yes_button(HANDLER(offer, ConfirmRareUpgrade)).bind(offer.yesUpgBttn))
        .with(offer);
}

Widget doubloon(const Stage& stage) {
    auto& coin = make<BrasherDoublon>();
    auto& words = the<Language>();
    // Designated initialisers must keep the order in which Showcase declares its members.
    const Showcase it{
        .coin = 0,
        .name = words.rareCoinNameAllCountries,
        .history = words.artistDescriptionAllCountries,
        .description = words.descriptionGamesShop,
        .value_caption = words.increaseNow,
        .grade_title = words.upgradeRareCoin,
        .grade_effect = words.upgradeRareNow,
        .open = HANDLER(coin, OpenBrasherInfoPanel),
        .close = HANDLER(coin, CloseBrasherInfoPanel),
        .buy = HANDLER(coin, SharedShoppingBtn),
        .open_history = HANDLER(coin, OpenLearningPanel),
        .close_history = HANDLER(coin, CloseLearningPanel),
        .open_grade = HANDLER(coin, OpenUpgradePanel),
        .close_grade = HANDLER(coin, CloseUpgradePanel),
        .hub_link = the<ButtonUpgrade>().brasherCoinRare_AllCountreis,
    };
    // One button serves two offers: a diamond, paid for in rating, and its cutting, paid for in
    // gold and knowledge. Both forms of the effect, the caption and the price are stacked with a
    // link each, while the press goes to a single handler, SharedShoppingBtn. The component
    // therefore has to know which offer is current and keep the three visible forms in step with
    // it.
    const Wares wares{
        .effect = stack({effect(words.aboutDiamond).bind(coin.diamondIncTxt),
                         effect(words.aboutCutDiamond).bind(coin.cutDiamIncTxt)}),
        .sockets = diamond_sockets(coin),
        .value = row({picture(Currency::Money, theme::icon), label("×", text::large_value).color(theme::gain),
                      label(coin.increaseNowTxt, text::large_value).color(theme::gain)})
                     .gap(theme::small_gap),
        .on_sale = picture(coin.diamondImg, 80),
        .caption = stack({label(words.exchangeRaiting_Diamond, text::tab).bind(coin.byDiamondTxt),
                          label(words.diamondCutting, text::tab).bind(coin.cuttingDiamondTxt)}),
        .price = stack({
            price_tag(Currency::Rating, label(coin.diamondCostNowTxt, text::value)).bind(coin.byDiamond),
            row({price_tag(Currency::Gold, label(coin.cutCostGold_Txt, text::value)),
                 price_tag(Currency::Knowledge, label(coin.cutCostKnow_Txt, text::value))})
                .gap(theme::margin)
                .bind(coin.cuttingDiamond),
        }),
        .button = coin.byDiamondbttn,
    };
    return showcase(stage, coin, it, wares, doubloon_grade_dialog(coin, it));
}

// Pointers to members cannot be used in a switch, hence the comparisons. Weight is what remains:
// &RarePrice::rating gives Rating, but a member added to RarePrice later would come out as Weight
// until it gets a test of its own.
Currency currency_of(double RarePrice::* part) {
    if (part == &RarePrice::gold || part == &RarePrice::knowledge)
        return part == &RarePrice::gold ? Currency::Gold : Currency::Knowledge;
    return part == &RarePrice::rating ? Currency::Rating : Currency::Weight;
}

// Serves the three coins that sell items one by one. The coin's rules give the number of sockets
// and the currencies for items and upgrades, so the coins differ here by their rules, words and
// handlers and need no branches of their own.
Widget item_coin(const Stage& stage, ItemCoinPanel& coin, const Showcase& it, LanguageLabel& item_effect,
                 const Widget& item_caption, const Handler& confirm_grade) {
    // Up to ten items fill at most two rows of five. Beyond that the sockets shrink from 156 to
    // 104, so that three rows take the height of two: 3 × 104 and 2 × 156 are both 312, gaps
    // aside.
    const float height = coin.rules.most_items > 10 ? 104 : 156;
    const Widget sockets = grid(5, {}).gap(theme::small_gap);
    // The links are appended in the order of the sockets, so items[i] is socket i, counted from 0,
    // and item 5 opens the second row.
    for (int i = 0; i < coin.rules.most_items; ++i)
        sockets.add({socket(Widget().with<Image>().padding(8).bind(coin.items.emplace_back()), height)});
    const Wares wares{
        .effect = effect(item_effect),
        .sockets = sockets,
        .value = label(coin.valueNowTxt, text::large_value).color(theme::gain),
        .on_sale = picture(coin.item_on_sale, 80),
        .caption = item_caption,
        .price = price_tag(currency_of(coin.rules.item_currency), label(coin.item_price, text::value)),
        .button = coin.item_button,
    };
    const Currency grade_currency = currency_of(coin.rules.grade_currency);
    // A column even for a single amount, so that a caption can be added beneath it.
    const Widget price = column({amount(grade_currency, coin.upgradeCostTxt, text::large_value)}).gap(0);
    if (grade_currency == Currency::Weight)  // No counter above the panel explains that picture.
        price.add({label(TranslateData::raitingValue, text::note)});
    return showcase(stage, coin, it, wares,
                    grade_dialog(coin, it, price, yes_button(confirm_grade).bind(coin.upgradeCostBttn)));
}

// The coin's own component handles both spending actions: the sale button calls BySingInfluense
// and the confirming button of the upgrade dialog calls UpgradeCoin.
Widget dollar(const Stage& stage) {
    auto& coin = make<FlowingHair>();
    auto& words = the<Language>();
    const Showcase it{
        .coin = 1,
        .name = words.flowingRareName1,
        .history = words.artistDescrictionAllCountries,
        .description = words.descriptionShopsPanel,
        .value_caption = words.valueNowFlowing,
        .grade_title = words.upgradeinfoFlowing,
        .grade_effect = words.rankSignsFlowing,
        .open = HANDLER(coin, OpenFlowingInfoPanel),
        .close = HANDLER(coin, CloseFlowingInfoPanel),
        .buy = HANDLER(coin, BySingInfluense),
        .open_history = HANDLER(coin, OpenLearningPanel),
        .close_history = HANDLER(coin, CloseLearningPanel),
        .open_grade = HANDLER(coin, OpenUpgradePanel),
        .close_grade = HANDLER(coin, CloseUpgradePanel),
        .hub_link = the<ButtonUpgrade>().flowingHairLearnerCoinRare_AllCountreis,
    };
    return item_coin(stage, coin, it, words.singInfluenceFlowing, label(words.getSignInfluence, text::tab),
                     HANDLER(coin, UpgradeCoin));
}

Widget florin(const Stage& stage) {
    auto& coin = make<EdwardCoin>();
    auto& words = the<Language>();
    const Showcase it{
        .coin = 2,
        .name = words.edwardName1,
        .history = words.artistDescrictionAllCountries_Ed,
        .description = words.descriptionShopsPanel_E,
        .value_caption = words.value_ED,
        .grade_title = words.upgradeinfo_ED,
        .grade_effect = words.costofExplore_ED,
        .open = HANDLER(coin, OpenEdwardPanelFirst),
        .close = HANDLER(coin, CloseFlowingInfoPanel),
        .buy = HANDLER(coin, ExploreScrollBook),
        .open_history = HANDLER(coin, OpenLearningPanel),
        .close_history = HANDLER(coin, CloseLearningPanel),
        .open_grade = HANDLER(coin, OpenUpgradePanel),
        .close_grade = HANDLER(coin, CloseUpgradePanel),
        .hub_link = the<ButtonUpgrade>().edwardCoinRare_AllCountreis,
    };
    // The caption of the sale button is a link here, while the dollar and the dime pass a language
    // label, so this coin's component can set the words on its button itself.
    return item_coin(stage, coin, it, words.aboutBonus_ED, label(coin.exploreScrollTxt, text::tab),
                     HANDLER(coin, UpgradeCoin));
}

Widget dime(const Stage& stage) {
    auto& coin = make<BarberDimeCoin>();
    auto& words = the<Language>();
    // The handlers for the upgrade dialog have other names in this class than in the other three.
    // Showcase takes up such differences, so the shared builders see only open_grade and
    // close_grade.
    const Showcase it{
        .coin = 3,
        .name = words.barberName1,
        .history = words.artistDescrictionAllCountries_BD,
        .description = words.descriptionShopsPanel_BD,
        .value_caption = words.value_BD,
        .grade_title = words.upgradeinfo_BD,
        .grade_effect = words.textInUpCoin_BD,
        .open = HANDLER(coin, OpenBarberPanelFirst),
        .close = HANDLER(coin, CloseBarberDimeCoin),
        .buy = HANDLER(coin, ExploreScrollBook),
        .open_history = HANDLER(coin, OpenLearningPanel),
        .close_history = HANDLER(coin, CloseLearningPanel),
        .open_grade = HANDLER(coin, OpenUpPanel),
        .close_grade = HANDLER(coin, CloseUpPanel),
        .hub_link = the<ButtonUpgrade>().barberDime_AllCountreis,
    };
    return item_coin(stage, coin, it, words.aboutBonus_BD, label(words.whatByInCoin_BD, text::tab),
                     HANDLER(coin, UpgradeCoin));
}

}  // namespace

// The component is attached to the progress row and linked to the value label in it, so it goes
// with the page and not with any one coin.
void build_rare_gallery(Stage& stage) {
    auto& count = make<OpenRareCoinTxt>();
    const Widget to_shop =
        button(row({icon("icon/shop", theme::small_icon), label(TranslateData::ancientShopChooseCoin, text::value)}),
               HANDLER(the<ButtonUpgrade>(), OpenRareShop))
            .size(420, theme::touch);
    // A braced list is evaluated from left to right, so the coins are made, and their panels and
    // dialogs reach the stage, in the order 0 to 3, the same in which their slots fill the grid of
    // two columns.
    Widget(*the<AllCountries>().rareCoinPanel)
        .add({column({
            row({fact(label(TranslateData::collectLenghtAchTxt, text::note), label(count.topTxt, text::value))
                     .grow()
                     .with(count),
                 to_shop})
                .gap(theme::margin),
            grid(2, {doubloon(stage), dollar(stage), florin(stage), dime(stage)}).justify(Place::Fill).grow(),
        })});
}

}  // namespace scenes
