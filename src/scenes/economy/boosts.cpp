/*
 * Builds what the player sees of the temporary boosts: four indicators, the button that leads to
 * the offers, and the dialog that lists them. The indicators are handed to TimerRewBonus, and the
 * button and dialog to RewardADS, so both must exist beforehand. Within the dialog, presses go to
 * a FirstRewardBlock that is attached to it.
 */
#include "economy/ui/number_forms.hpp"
#include "localisation/language.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/timed_boosts.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

/// A silhouette while its boost rests; in colour, over a bar that empties, while it runs.
Widget indicator(std::string_view id, Link<BonusVisualRew>& link) {
    // Made before the widgets, since both looks and the bar are bound to its fields. The ticker's
    // link is set to it as well, which is how the ticker reaches the indicator.
    auto& state = make<BonusVisualRew>();
    link = state;
    // Both looks share one place in the stack. The running one starts hidden, so a boost shows as
    // resting until bonusOn is shown and bonusOff is put away.
    return stack({
                     box(theme::shape::counter, {picture(id, 56).color(theme::faded)}).bind(state.bonusOff),
                     box(theme::shape::selected,
                         {column({picture(id, 56), bar(state.fillingBarsImg, theme::gain, 10)}).gap(4)})
                         .padding(12)
                         .entrance(Motion::Bump)
                         .hidden()
                         .bind(state.bonusOn),
                 })
        .grow()
        .with(state);
}

Widget reward_button() {
    auto& rewards = the<RewardADS>();
    // The dot hangs on the button's corner and is bound separately, so it can be shown or hidden
    // without touching the button.
    const Widget marker = box(theme::shape::dot).color(theme::danger).size(32).floating(Place::End, Place::Start);
    return button(picture("offer/free", 120), HANDLER(rewards, PressToReward_FirstBlock), Look::Quiet)
        .height(theme::actions_height)
        .add({marker.shifted(-12, -12).entrance(Motion::Pop).bind(rewards.image)})
        .bind(rewards.button);
}

// The common row of the dialog: picture, caption over extent, and a button that takes the offer.
// The extent is a ready widget because it is a length of time for some boosts and a number of
// charges for another.
Widget offer(std::string_view id, const Widget& caption, const Widget& extent, const Handler& take) {
    return row({
                   box(theme::shape::well, {picture(id, 112)}).size(140),
                   column({caption.align(Place::Start), extent.justify(Place::Start)})
                       .gap(theme::small_gap)
                       .justify(Place::Centre)
                       .grow(),
                   button(picture("offer/free", 80), take).width(170),
               })
        .gap(theme::margin)
        .padding(theme::gap)
        .with<Image>(theme::shape::card);
}

// The seconds are used for the text alone and are not passed to the handler. The length that is
// promised and the length that is granted therefore agree only while both come from the same
// constant.
Widget timed_offer(std::string_view id, LanguageLabel& caption, int seconds, const Handler& take) {
    return offer(id, label(caption, theme::text::heading),
                 row({icon("icon/sands-of-time", 36, theme::gain), label(time_span_text(seconds), theme::text::gain)})
                     .gap(theme::small_gap),
                 take);
}

// Three offers share the standard length, while faster creation has a constant of its own. The
// last one has no duration and shows the number of charges with a plus, so 5 would read "+5".
// Where an offer is bound to a link, the link gets the row that offer returns, not the button
// inside it, although most of the links are named after buttons.
Widget boost_panel() {
    auto& offers = make<FirstRewardBlock>();
    auto& words = the<Language>();
    constexpr int seconds = FirstRewardBlock::standartTimeToReward;
    return dialog({
                      header(label(TranslateData::chooseBoost, theme::text::title), HANDLER(offers, CloseFirstBlock)),
                      list({
                          timed_offer("boost/money", words.money2Text, seconds, HANDLER(offers, PressX2Reward))
                              .bind(offers.IncreaseOnTimeRwrBttn),
                          timed_offer("boost/gold", words.goldBarNameUpgRewardStr, seconds,
                                      HANDLER(offers, DoubleGoldMining))
                              .bind(offers.GoldDoubleBonus),
                          timed_offer("boost/knowledge", words.know2Text, seconds, HANDLER(offers, PressKnowReward))
                              .bind(offers.KnowRwrBttn),
                          timed_offer("boost/creation", words.createTimeText, FirstRewardBlock::createBonusToReward,
                                      HANDLER(offers, PressX2CreationSpeed))
                              .bind(offers.SpeedCreationTimeRwrBttn),
                          offer("boost/charges", label(TranslateData::coonectCoinLrnStr, theme::text::heading),
                                row({label("+" + std::to_string(RewardADS::boost_charges), theme::text::gain)}),
                                HANDLER(offers, PressConnectReward)),
                      }),
                  })
        .with(offers);
}

}  // namespace

// Expects stage.parts.boosts and stage.parts.reward to be in place, as it adds to them. Each
// indicator's picture has to go with the ticker link beside it, or the wrong boost would light up.
void build_boosts(Stage& stage) {
    auto& ticker = the<TimerRewBonus>();
    stage.parts.boosts.add({
        indicator("boost/money", ticker.moneyBonus),
        indicator("boost/gold", ticker.goldBonus),
        indicator("boost/knowledge", ticker.knowBonus),
        indicator("boost/creation", ticker.creationTimeBonus),
    });
    stage.parts.reward.add({reward_button()});
    stage.dialogs.add({boost_panel().bind(the<RewardADS>().firstRewardBlockPanel)});
}

}  // namespace scenes
