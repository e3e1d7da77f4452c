/*
 * Builds the popup for one common coin and the two dialogs that raise its grade, by one step or
 * straight to the top. Both dialogs come from one template and differ in their component and
 * explanation. CoinInfoPanel holds the links to the dialogs and opens them from its two buttons.
 * The popup is also bound to links of LinkForCoins and of the navigation hub, so those two
 * components must exist before the builder runs.
 */
#include "collections/gallery/coin_popup.hpp"

#include "collections/gallery/gallery.hpp"
#include "economy/hub.hpp"
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "rewards/guards.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

Widget preview(GradeDialog::Preview& coin) {
    return column({picture(coin.coin, 270), stars(coin.stars, 4, 56),
                   row({picture(Currency::Money), label(coin.factor, text::value)}).gap(theme::small_gap)})
        .gap(theme::small_gap);
}

// Dialog has to offer the members used here: two previews, the prospect, the price links and the
// handlers. A name missing from it shows up when the template is instantiated.
template <class Dialog>
Widget grade_dialog(LanguageLabel& explanation) {
    auto& offer = make<Dialog>();
    // The guard decides about the free upgrade: it gets links to the bonus button and to its
    // picture, and the offer gets a link to the guard.
    auto& guard = make<CheckNoAdsBonus>();
    offer.checkAdsReward = guard;
    const Widget bonus =
        bonus_button("star/full", label(TranslateData::grade_for_free, text::value), HANDLER(offer, ShowRewardToUp))
            .bind(guard.rwrdBttn);
    // Relies on bonus_button placing its picture first; with another order the guard would be
    // bound to a different object.
    Widget(bonus.object().child(0)).bind(guard.img);
    // The arrow and the second preview share one link, prospect, so they can be shown or hidden
    // together while the first preview stays.
    return dialog({
                      header(label(TranslateData::upgradeinfo, text::title), HANDLER(offer, ClosePan)),
                      row({preview(offer.before),
                           row({icon("glyph/arrow-right", theme::icon, theme::quiet), preview(offer.after)})
                               .gap(2 * theme::margin)
                               .bind(offer.prospect)})
                          .gap(2 * theme::margin),
                      label(explanation, text::body),
                      card({row({price_part(Currency::Gold, offer.goldTxt, offer.goldBtt),
                                 price_part(Currency::Knowledge, offer.knowledgeTxt, offer.knowledgeBtt)})}),
                      row({bonus, yes_button(HANDLER(offer, UpCommonCoin)).bind(offer.YesBttn)}),
                      label(TranslateData::grade_cooldown, text::note),
                  })
        .with(guard)
        .with(offer);
}

// All four badges occupy the same corner and start hidden, so the owner should show one at a time.
// They are added in rising order: in a list that starts empty, index 0 is the badge for 2 and
// index 3 the one for 16.
Widget multipliers(std::vector<Link<engine::Object>>& marks) {
    const Widget widget = Widget().size(150, 84).floating(Place::End, Place::End);
    for (const std::string_view badge : {"badge/2", "badge/4", "badge/8", "badge/16"})
        widget.add({Widget().with<Image>(badge).hidden().bind(marks.emplace_back())});
    return widget;
}

}  // namespace

void build_coin_popup(Stage& stage) {
    auto& popup = make<CoinInfoPanel>();
    auto& words = the<Language>();
    const Widget name =
        column({label(popup.coinCountry, text::heading).color(theme::quiet), label(popup.coinName, text::coin_name)})
            .gap(0);
    // The close button goes to the first entry of slotsAllCountry. That list must already hold an
    // entry at this point, because front() on an empty container is undefined.
    stage.dialogs.add({
        dialog(
            {
                header(name, HANDLER(*the<AllCountries>().slotsAllCountry.front(), Close)),
                stack({picture(popup.coinImage, 480), multipliers(popup.multiplier)}),
                column({stars(popup.stars, 4, 76), label(popup.coinGradingScaleTxt, text::grade)})
                    .gap(theme::small_gap),
                card({
                         fact(label(words.coinLvlinfo, text::note), label(popup.coinLvlTxt, text::value)),
                         fact(label(words.initialRevenueInfo, text::note),
                              amount(Currency::Money, popup.revenueCoinTxt)),
                         fact(label(words.nowRevenueinfo, text::note), amount(Currency::Money, popup.revenueNowTxt)),
                     })
                    .gap(theme::small_gap),
                row({
                    button(row({icon("glyph/star", 44), label(words.upCommonCoin, text::value)}),
                           HANDLER(popup, OpenUpPan))
                        .grow(),
                    button(row({icon("glyph/double-up", 44), label("MS", text::value)}), HANDLER(popup, OpenMaxUpPan))
                        .grow(),
                }),
            })
            .with(popup)
            .bind(the<LinkForCoins>().allInfoPanel)
            .bind(the<ButtonUpgrade>().coinInfoPanel),
        grade_dialog<ConfirmUpComon>(words.upLvlCoin).bind(popup.UpPan),
        grade_dialog<MaxLvlConfirmCoomonCoin>(words.upLvlCoinMax).bind(popup.MaxUpPan),
    });
}

}  // namespace scenes
