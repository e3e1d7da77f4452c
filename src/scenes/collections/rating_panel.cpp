/*
 * Fills the rating panel, where the player sees the rating and its worth and can give the coin
 * collection away for more. The gift button opens a confirmation dialog, and the gift is made from
 * there. One RaitingPanel component owns the links behind the changing texts and receives the
 * presses, so it is made before the widgets that refer to it. The dialogs go to the stage's
 * dialogs, while the panel's content is put into an object the hub already holds.
 */
#include "collections/rating/rating_panel.hpp"

#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

Widget well(const Widget& content) {
    return content.padding(theme::gap, theme::small_gap).with<Image>(theme::shape::well);
}

/// Rating points that are about to be gained.
Widget gained_points(Link<Text>& points, const engine::TextStyle& style) {
    // The plus sign is a label of its own, so the linked text should bring the bare figure. The
    // picture scales with the text: at a style size of 50 it is 65 wide.
    return row({label("+", style).color(theme::rating), label(points, style).color(theme::rating),
                picture(Currency::Rating, style.size * 1.3F)})
        .gap(theme::small_gap);
}

/// A collection on its way to new hands.
Widget coins_given_away(float side) {
    // The negative gap makes the three coins overlap by a third. With a side of 120 the gap is
    // -40, so the group is 3 × 120 - 2 × 40 = 280 wide.
    return row({
        row({picture("coin/2", side), picture("coin/8", side), picture("coin/5", side)}).gap(-side / 3),
        icon("glyph/arrow-right", theme::icon, theme::quiet),
    });
}

// The signs, and the "1" in the exchange rate, are fixed labels around linked texts, so a sign
// inside the linked text would appear twice.
Widget summary_card(RaitingPanel& rating, Language& words) {
    return card({
                    row({picture(Currency::Rating, theme::large_icon),
                         label(rating.allRaitingTXT, text::huge).color(theme::rating)}),
                    fact(label(words.raitingValue, text::note), row({picture(Currency::Rating), label("1", text::value),
                                                                     label(rating.costOneRaitingTXT, text::value)})
                                                                    .gap(theme::small_gap)),
                    fact(label(words.profitCommonCoin, text::note),
                         row({label("+", text::value).color(theme::gain),
                              label(rating.valueIncrAllRaitingTXT, text::value).color(theme::gain),
                              label("%", text::value).color(theme::gain)})
                             .gap(2)),
                })
        .gap(0)
        .padding(theme::margin, theme::gap);
}

Widget grade_tile(RaitingPanel::GradeBonus& bonus) {
    // Indexed by grade, from 0 for "F" to 4 for "MS". The lookup uses at(), so a grade of 5
    // throws, and so does a negative one, which the cast turns into a huge index.
    constexpr std::array names{"F", "VF", "XF", "AU", "MS"};
    return well(column({
                           full_stars(bonus.grade, 36),
                           row({label(names.at(static_cast<std::size_t>(bonus.grade)), text::note),
                                label(bonus.count_text, text::value)}),
                           label(bonus.bonus_text, text::small_gain),
                       })
                    .gap(0));
}

Widget gift_card(RaitingPanel& rating, Language& words) {
    Widgets tiles;
    // Taken by reference because each tile binds its texts to links inside the bonus; with a copy
    // they would be tied to an object that ends with the loop step.
    for (RaitingPanel::GradeBonus& bonus : rating.grades)
        tiles.push_back(grade_tile(bonus));
    return card({
                    label(words.giftCommonCoin, text::heading),
                    row({coins_given_away(128), gained_points(rating.earnedRaittngTxt, text::large_value)}),
                    label(words.coinBonusRaiting, text::note),
                    grid(4, tiles).gap(theme::small_gap),
                    well(fact(label(TranslateData::collectLenghtAchTxt, text::note),
                              row({label(rating.size_text, text::value), label(rating.size_bonus_text, text::gain)}))),
                    button(row({icon("icon/receive-money"), label(TranslateData::giveCollection, text::heading)}),
                           HANDLER(rating, OpenCommonGiftPanel)),
                })
        .gap(12)
        .padding(theme::margin, theme::gap);
}

// The one place that offers ConfirmGiftCoin. The three buttons are also bound to links, which lets
// the component change them while the dialog is open, for instance around the doubling offer.
Widget confirmation(RaitingPanel& rating, Language& words) {
    return dialog({
        label(words.giftCommonCoin, text::title),
        row({coins_given_away(200), picture(Currency::Rating, 170)}),
        label(TranslateData::giftConsequences, text::body),
        card({label(words.totalRaitingText, text::note), gained_points(rating.totalRaitingTXT, text::huge)}).gap(0),
        row({
            no_button(HANDLER(rating, CloseCommonGiftPanel)).bind(rating.noBttn),
            doubling_button(Currency::Rating, HANDLER(rating, Showreward)).bind(rating.raitingForRewardBttn),
            yes_button(HANDLER(rating, ConfirmGiftCoin)).bind(rating.yesBttn),
        }),
    });
}

Widget help(RaitingPanel& rating, Language& words) {
    return dialog({
        header(label(words.raitingName1, text::title), HANDLER(rating, CloseLearningPanel),
               {picture(Currency::Rating, theme::large_icon)}),
        list({label(words.mainLearningText, text::paragraph)}),
    });
}

}  // namespace

void build_rating_panel(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    auto& rating = make<RaitingPanel>();
    // An empty column, set before the list below takes it in. What is later added through
    // stage.parts.museum_section appears under the gift card, so this function has to run before
    // anything fills that section.
    stage.parts.museum_section = column({});
    // The hub's link must already point at an object, because it is dereferenced here to become
    // the panel's root.
    Widget(*hub.raitingPanel)
        .with(rating)
        .add({panel({
            header(label(words.raitingName, text::title), HANDLER(hub, CloseRaitingPanel),
                   {round_button("glyph/question", HANDLER(rating, OpenLearningPanel))}),
            list({summary_card(rating, words), gift_card(rating, words), stage.parts.museum_section}),
        })});
    stage.dialogs.add({
        confirmation(rating, words).bind(rating.commonCoinGiftPAnel),
        help(rating, words).bind(rating.learningRaitingPanel),
    });
}

}  // namespace scenes
