/*
 * Turns the three counters of money, gold and knowledge into buttons and builds the panels that
 * drop down from them. The components that open and close the panels are added to the gold and
 * knowledge counters themselves, and the money counter borrows the knowledge one. The panels are
 * bound to both components, so either can reach the panels of the other. The counters must
 * therefore be built first, and the components added before the panels whose texts and handlers
 * refer to them.
 */
#include "economy/ui/details.hpp"

#include "economy/knowledge.hpp"
#include "economy/ui/close_button.hpp"
#include "localisation/language.hpp"
#include "rewards/guards.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// Hangs from the counters, which stay pressable, and veils all that is below them.
Widget drop_down(Stage& stage, const Widgets& content) {
    const Widget sheet = column(content).padding(theme::margin).with<Image>(theme::shape::dialog);
    // The sheet is placed at the veil's start and fills its width, so it is as tall as its content
    // and the rest of the veil stays visible below it.
    const Widget veil =
        box(theme::shape::scrim, {sheet.place(Place::Fill, Place::Start)}).padding(theme::margin, theme::small_gap);
    // Presses on the veil stop here and do not reach the board below it.
    veil.object().blocks_input = true;
    // The top padding leaves out the small gap because the veil adds that gap itself. If the
    // counters end at 300 and the gap is 8, the veil starts at 292 and the sheet at 292 + 8 = 300.
    // The counters lie mostly above the veil, which is why they can still be pressed.
    const Widget widget =
        stack({veil}).padding({0, theme::counters_bottom - theme::small_gap, 0, 0}).entrance(Motion::Fade).hidden();
    stage.overlays.add({widget});
    return widget;
}

// One line of income: the caption on one side and the linked amount, with its currency, on the
// other.
Widget source(Currency currency, LanguageLabel& caption, Link<Text>& brought) {
    return fact(label(caption, text::body), amount(currency, brought));
}

/// The batch, and the time until it comes.
Widget batch_card(Currency currency, LanguageLabel& total_caption, Link<Text>& total, LanguageLabel& time_caption,
                  Link<Text>& time) {
    return row({
                   picture(currency, 150),
                   column({label(total_caption, text::note), label(total, text::huge).color(color_of(currency))})
                       .gap(0)
                       .grow(),
                   column({label(time_caption, text::note), label(time, text::large_value).grow()}).gap(0).grow(),
               })
        .padding(theme::margin, theme::gap)
        .with<Image>(theme::shape::counter);
}

Widget exchange_button(LanguageLabel& caption, const Handler& open) {
    return captioned_button("icon/trade", label(caption, text::tab), open).grow(2);
}

// Lists where the gold comes from, with the next batch on top. The line for rare coins starts
// hidden and is bound to shopCoinInfo, so it appears once something shows it through that link.
Widget gold_panel(Stage& stage, KeyScoreOpenPanel& details) {
    auto& words = the<Language>();
    // The guard is shared: the details keep a link to it, its img is tied to the bonus button's
    // picture, and it is attached to that button at the end of the panel.
    auto& guard = make<CheckNoAdsBonus>();
    details.bonus_guard = guard;
    const Widget bonus = doubling_button(Currency::Gold, HANDLER(details, OpenBonusPopup));
    // Relies on the picture being the first child of doubling_button. If the order of children
    // there changes, the guard will be tied to another widget.
    Widget(bonus.object().child(0)).bind(guard.img);
    return drop_down(
        stage,
        {
            header(label(words.goldBarsLrnBttn, text::title), HANDLER(details, ClosePanelInfo)),
            label(TranslateData::aboutGoldBars, text::note),
            batch_card(Currency::Gold, words.goldBarsGrowthNowLrnBttn, details.goldBarsNowText,
                       words.goldBarsGrowthTimeLrnBttn, details.timeText),
            card({
                source(Currency::Gold, words.goldBaseValueLrnBttn, details.goldBaseNowText),
                source(Currency::Gold, words.Gold_RareCoin, details.shopCoinTxt).hidden().bind(details.shopCoinInfo),
                source(Currency::Gold, words.goldForAncientCoinLrnBttn, details.goldAncientNowText),
                by_grade(details.grade_texts),
            }),
            card({source(Currency::Gold, words.mergeGold_CoinLrnBttn, details.mergeGoldCountText)}),
            row({exchange_button(words.changeInGoldLearn1, HANDLER(details, OpenTapShop)), bonus.with(guard)}),
        });
}

// Works with two objects: details supplies the texts, the header's close button and the shop,
// while Knowledge answers a press on the batch card and the quiet button at the bottom. The panel
// is bound to Knowledge here and to the two counter components in build_details, so three objects
// hold it.
Widget knowledge_panel(Stage& stage, KnowledgeScoreOpenPanel& details) {
    auto& words = the<Language>();
    auto& knowledge = the<Knowledge>();
    constexpr Currency currency = Currency::Knowledge;
    return drop_down(
               stage,
               {
                   header(label(words.knowledgeLrnBttn, text::title), HANDLER(details, ClosePAnel)),
                   label(words.knowledgeMainTextLrnBttn, text::note),
                   pressable(batch_card(currency, words.knowledgeGrowthNowLrnBttn, details.allProfit,
                                        words.knowBarsGrowthTimeLrnBttn, details.timeText),
                             HANDLER(knowledge, OpenPanelInfo)),
                   card({
                       source(currency, words.Know_RareCoin, details.shopCoinTxt).hidden().bind(details.shopCoinInfo),
                       source(currency, words.knowForAncientCoinLrnBttn, details.ancientProfit),
                       by_grade(details.grade_texts),
                       source(currency, words.moreKnowledgeCoinLrnBttn, details.percentTxt),
                   }),
                   card({source(currency, words.bornGold_CoinLrnBttn, details.createGoldCountText)}),
                   row({exchange_button(words.changeInKnowLern1, HANDLER(details, OpenTapShop)),
                        yes_button(HANDLER(knowledge, ClosePanelInfo), Look::Quiet)}),
               })
        .bind(knowledge.infoPanelAboutKnowledge);
}

// The revenue comes from a ScorePanelText component placed on the label, not from a link in
// details, which is used here for closing alone. The row of coins shows the rule of the game: two
// coins of level 0 merge into one of level 1.
Widget money_panel(Stage& stage, KnowledgeScoreOpenPanel& details) {
    constexpr float coin = 200;
    return drop_down(
        stage, {
                   header(label(TranslateData::moneyNameUpgStr, text::title), HANDLER(details, CloseMoneyPanel)),
                   row({
                           picture(Currency::Money, 150),
                           column({label(TranslateData::nowRevenueinfo, text::note),
                                   label("", text::huge).color(theme::gain).with<ScorePanelText>()})
                               .gap(0)
                               .grow(),
                       })
                       .padding(theme::margin, theme::gap)
                       .with<Image>(theme::shape::counter),
                   card({
                       row({picture("coin/0", coin), icon("glyph/plus", theme::small_icon), picture("coin/0", coin),
                            icon("glyph/arrow-right", theme::small_icon), picture("coin/1", coin)}),
                       label(TranslateData::aboutMoney, text::body),
                   }),
               });
}

// Three components work together here: the popup supplies the amount and takes the press for
// doubling, the closer answers the refusal, and the guard watches over the bonus button. Popup and
// closer are attached to the dialog, the guard to the button.
Widget gold_bonus_popup() {
    auto& popup = make<UsualGoldBonusTXT>();
    auto& closer = make<CloseButton>();
    auto& guard = make<CheckRwrBttnWithChangeImageDouble>();
    const Widget bonus = doubling_button(Currency::Gold, HANDLER(popup, PressRwrdBttn));
    // The same dependence on child order as in the gold panel: the first child has to be the
    // button's picture.
    Widget(bonus.object().child(0)).bind(guard.img);
    return dialog({
                      label(TranslateData::goldBarNameUpgRewardStr, text::title),
                      picture(Currency::Gold, 280),
                      label(popup.goldValue, text::huge).color(theme::gold),
                      row({
                          no_button(HANDLER(closer, Close)).bind(popup.okBttn),
                          bonus.with(guard).bind(popup.rewardBttn),
                      }),
                  })
        .with(closer)
        .with(popup);
}

}  // namespace

void build_details(Stage& stage) {
    // The components come first, as the lines below take handlers on them and fill their links.
    // Here knowledge is the counter's component, not the Knowledge object that knowledge_panel
    // uses.
    auto& gold = stage.parts.gold.object().add<KeyScoreOpenPanel>();
    auto& knowledge = stage.parts.knowledge.object().add<KnowledgeScoreOpenPanel>();
    // Money has no component of its own, so its press goes to the knowledge counter's.
    pressable(stage.parts.money, HANDLER(knowledge, OpenMoneyPanel));
    pressable(stage.parts.gold, HANDLER(gold, OpenPanelInfo));
    pressable(stage.parts.knowledge, HANDLER(knowledge, OpenPanel));
    gold_panel(stage, gold).bind(gold.infoPanelAboutGoldBars).bind(knowledge.infoPanelAboutGoldBars);
    knowledge_panel(stage, knowledge).bind(gold.infoPanelAboutKnowledge).bind(knowledge.infoPanelAboutKnowledge);
    money_panel(stage, knowledge).bind(gold.infoPanelAboutMoney).bind(knowledge.infoPanelAboutMoney);
    // A second, separate money panel with the same content, because the components keep two links
    // for it. A change in money_panel reaches both.
    money_panel(stage, knowledge).bind(gold.infoPanelAboutMoney2).bind(knowledge.infoPanelAboutMoney2);
    // The popup is a dialog of the stage, and unlike the panels it is bound to the gold component
    // alone.
    stage.dialogs.add({gold_bonus_popup().bind(gold.bonus_popup)});
}

}  // namespace scenes
