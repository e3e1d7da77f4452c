/*
 * Builds the museum's part of the screen: the corner indicator, the section that follows the state
 * of the exhibition, and the dialogs and messages around giving a coin and collecting the bonus.
 * Only the structure is set up here. Texts, pictures and buttons that change are bound to links in
 * shared objects or in small components attached to the dialogs, and presses go to handlers of
 * those same shared objects. build_museum looks the shared objects up first and passes them to the
 * builders, then binds each finished dialog or message to the link through which it is reached.
 */
#include "collections/museum/museum.hpp"

#include "collections/ancient/ancient_panels.hpp"
#include "collections/gallery/gallery.hpp"
#include "collections/museum/museum_panels.hpp"
#include "collections/rating/rating.hpp"
#include "collections/rating/rating_panel.hpp"
#include "economy/ui/navigation.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// Closed and dim until the first ancient coin; from then on the museum's own indicator covers that.
void fill_indicator(const Widget& corner, MusiumExpo& museum) {
    const Widget closed =
        box(theme::shape::counter,
            {
                icon("museum/exhibition", theme::large_icon, theme::line),
                stack({icon("glyph/lock", 40, theme::on_disabled).place(Place::End, Place::End)}).padding(theme::gap),
            });
    // Added after the closed box and hidden, so it lies over that box once museiExpo is shown. Its
    // first child is the shape that serves as a gauge behind the picture and the time.
    const Widget open = box(theme::shape::counter,
                            {
                                box(theme::shape::time_left).bind(museum.museumFonImg),
                                column({picture(museum.mainImg, 84), label(museum.musExpoText, text::small_value)})
                                    .gap(0)
                                    .justify(Place::Centre),
                            });
    // The bind above fills museumFonImg, so the fill mode can be set only after the box has been
    // built.
    museum.museumFonImg->fill_mode = engine::FillMode::Upwards;
    // The whole corner takes the press, so the rating panel can be opened in either state.
    pressable(corner.add({closed, open.hidden().bind(museum.museiExpo)}),
              HANDLER(the<ButtonUpgrade>(), RaitingPanelOpen));
}

/// The speed-up of a wait or of an exhibition, whose picture it carries in the web-platform variant.
Widget speed_up_button(std::string_view state, const Handler& handler) {
    return bonus_button(state, icon("icon/fast-forward-button"), handler).width(240);
}

// The middle column grows and takes what the picture, 128 wide, and the speed-up button leave. The
// caption is a language label, while the time is a link through which the running text can be
// rewritten.
Widget countdown(std::string_view state, LanguageLabel& caption, Link<Text>& time, const Widget& speed_up) {
    return row({
        picture(state, 128),
        column({label(caption, text::note), label(time, text::large_value)}).gap(0).justify(Place::Centre).grow(),
        speed_up,
    });
}

// The give button, the wait and the running exhibition each hang on a link of RaitingPanel, so
// each can be shown by itself. The time of the wait is linked there too, but that of the
// exhibition belongs to MusiumExpo. The empty widget before the name balances the round button on
// the other side, so that the growing name stays near the middle.
Widget rating_section(MusiumExpo& museum, Language& words) {
    auto& rating = the<RaitingPanel>();
    return card({
                    row({Widget().width(theme::touch), label(TranslateData::museumName, text::heading).grow(),
                         round_button("icon/coins-pile", HANDLER(the<AllCountries>(), OpenAllCountries))}),
                    label(TranslateData::museumPurpose, text::note),
                    label(TranslateData::museumNeedsCoin, text::note).color(theme::brass).bind(rating.coin_needed),
                    stack({button(row({icon("icon/greek-temple"), label(words.giftAncientCoin, text::heading)}),
                                  HANDLER(the<Raiting>(), PuchaseAncientCoin))})
                        .bind(rating.giveCoinToExpo),
                    countdown("museum/waiting", words.expoStartBefore, rating.timeBeforeExpo,
                              speed_up_button("museum/waiting", HANDLER(museum, SpeedTimeBeforeExpoReward))
                                  .bind(rating.speedUpBeforeExpoRwrBttn))
                        .bind(rating.timeGiveCoinToExpo),
                    countdown("museum/exhibition", words.expoEndBefore, museum.musExpo1Text,
                              speed_up_button("museum/exhibition", HANDLER(museum, SpeedTimeInExpoReward))
                                  .bind(rating.speedUpINExpoRwrBttn))
                        .bind(rating.expoNowPanel),
                })
        .gap(theme::small_gap)
        .padding(theme::margin, theme::gap);
}

// The figures join the weight picture in one row, so a caller can pass a single value or several
// parts, as the reward does with a value, a plus sign and a gain.
Widget weight_card(const Widgets& figures) {
    return card({label(TranslateData::raitingValue, text::note),
                 row({picture(Currency::Weight, theme::icon)}).add(figures)})
        .gap(theme::small_gap);
}

// Two components sit at different levels: TxtAncientGift on the whole dialog, with links to the
// coin picture, the time and the increase, and BttInfoAncientPanel on the time row alone, with
// links to the clock and the speed-up button. The no button and the header's close share one
// handler, and the yes button is what reaches GiftAncientCoin.
Widget give_dialog(MusiumExpo& museum, AncientPanel& detail, Language& words) {
    auto& terms = make<TxtAncientGift>();
    auto& clock = make<BttInfoAncientPanel>();
    return dialog({
                      header(label(words.giftAncientCoin, text::title), HANDLER(detail, CloseGiftToMuseiumPAn),
                             {round_button("glyph/question", HANDLER(detail, OpenLearningPercentForRaitingPan))}),
                      row({picture(terms.coin, 300), icon("glyph/arrow-right", theme::icon, theme::quiet),
                           picture("museum/exhibition", 280)}),
                      label(words.ifYuoGiftAnceintText, text::body),
                      row({
                              row({icon("icon/alarm-clock"), label(terms.exponatTime, text::large_value)})
                                  .bind(clock.alarmClock),
                              speed_up_button("museum/exhibition", HANDLER(museum, SpeedTimeInExpoReward))
                                  .bind(clock.rewardSpeedBttn),
                          })
                          .with(clock),
                      weight_card({label(terms.increaseCostofRairing, text::large_value).color(theme::rating)}),
                      row({no_button(HANDLER(detail, CloseGiftToMuseiumPAn)),
                           yes_button(HANDLER(museum, GiftAncientCoin))}),
                  })
        .with(terms);
}

Widget weight_help(AncientPanel& detail, Language& words) {
    return dialog({
        header(label(words.raitingValue, text::title), HANDLER(detail, CLoseLearningPercentForRaitingPan)),
        picture(Currency::Weight, 200),
        label(words.learningPercentforRaitingText, text::body),
    });
}

// The two confirming buttons call the same handler but have separate links, so either can be shown
// and the bonus is collected in the same way. The title is a plain label and not a header with a
// close button, which leaves confirming and doubling as the choices the dialog offers.
Widget reward_dialog(MusiumExpo& museum, Language& words) {
    auto& reward = make<DoubleExpoRew>();
    return dialog({
                      label(words.expoEndGetBonus, text::announcement),
                      row({picture("museum/exhibition", 280), icon("glyph/arrow-right", theme::icon, theme::quiet),
                           picture(reward.coin, 340)}),
                      weight_card({
                          label(reward.costPercentNow, text::large_value),
                          label("+", text::large_value).color(theme::gain),
                          label(reward.increaseCostPercentNow, text::large_value).color(theme::gain),
                      }),
                      row({
                          doubling_button(Currency::Weight, HANDLER(museum, DoubleMuseiumBonusReward))
                              .bind(reward.museiumBonusDoubleBttn),
                          yes_button(HANDLER(museum, GetMuseumBonus)).bind(reward.okBttn),
                          yes_button(HANDLER(museum, GetMuseumBonus)).bind(reward.okNoAdsBttn),
                      }),
                  })
        .with(reward);
}

/// Shown for a moment over whatever is open, without blocking it.
Widget message(std::string_view state, const Widgets& lines) {
    // The lines grow into the width the picture leaves. The minimum height gives a message of one
    // line the same 320 as a slightly longer one, and a taller one can still stretch the sheet.
    const Widget sheet = row({picture(state, 160), column(lines).justify(Place::Centre).grow()})
                             .min_height(320)
                             .padding(1.5F * theme::margin)
                             .with<Image>(theme::shape::dialog);
    // The sheet spans the width and is centred in height over the veil. The result starts hidden,
    // so each caller has to bind it to a link through which it can be shown.
    return stack({veil(), sheet.place(Place::Fill, Place::Centre)})
        .padding(2.5F * theme::margin)
        .floating()
        .entrance(Motion::Appear)
        .hidden();
}

Widget doubled_reward_message() {
    auto& doubled = make<AfterRewardPanek>();
    return message("museum/exhibition", {label(TranslateData::expoEndGetBonus, text::heading),
                                         weight_card({label(doubled.weight, text::value),
                                                      label(doubled.gain, text::large_value).color(theme::gain)})})
        .with(doubled);
}

}  // namespace

void build_museum(Stage& stage) {
    auto& museum = the<MusiumExpo>();
    auto& detail = the<AncientPanel>();
    auto& words = the<Language>();
    // The assignment reads the hub's link at this moment, so the link has to be set before the
    // museum is built.
    museum.allCountriesInfoPanel = the<ButtonUpgrade>().allCountries;
    fill_indicator(stage.parts.museum, museum);
    stage.parts.museum_section.add({rating_section(museum, words)});
    // Both dialogs are linked into AncientPanel, the same object whose handlers their close
    // buttons call.
    stage.dialogs.add({
        give_dialog(museum, detail, words).bind(detail.giftAncientCoinToMuseium),
        weight_help(detail, words).bind(detail.learningPercentForRaitingPanel),
    });
    // The reward stands here with the messages although it is built as a dialog with buttons. In
    // the waiting message, CantExpoTXT sits on the same object as the large label.
    stage.alerts.add({
        message("museum/exhibition", {label(words.oneCoinInExpo, text::heading)}).bind(museum.oneCoinOnlyToExpo),
        message("museum/waiting",
                {label(words.expoStartBefore1, text::heading), label("", text::huge).with<CantExpoTXT>()})
            .bind(museum.expoBeginIn),
        doubled_reward_message().bind(museum.doubleExpoBonusRewardPanel),
        reward_dialog(museum, words).bind(museum.expoOverPanel),
    });
}

}  // namespace scenes
