/*
 * Builds the main screen as a column of rows, from the money at the top to the action buttons,
 * with the navigation bar laid over its foot. The row functions keep the widgets they make in
 * stage.parts, where the tutorial, the hints and the merges shop find them later. The museum,
 * board and reward parts are merely placed here, so they must be set before build_main_screen
 * runs. Figures are written by components on the labels or through linked fields, and presses go
 * to components such as ButtonUpgrade, whose panels must exist too.
 */
#include "collections/rating/rating.hpp"
#include "economy/board/board.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/tap_monitor.hpp"
#include "economy/ui/counters.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/ui/screen_ratio.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

/// A label that the component on it writes.
template <class Writer>
Widget label_of(const engine::TextStyle& style) {
    return label("", style).with<Writer>();
}

Widget money_row(Stage& stage) {
    auto& parts = stage.parts;
    parts.statistics = pressable(box(theme::shape::counter, {icon("icon/histogram", theme::icon, theme::quiet)}),
                                 HANDLER(the<ButtonUpgrade>(), OpenStatisticPanel));
    // The empty widget at the end is as wide as the picture at the start, so the text between them
    // stays centred in the counter. With no gap, its two lines take 84 + 40 = 124 units of height.
    parts.money = row({
                          picture(Currency::Money, theme::large_icon),
                          column({
                                     label_of<TextAllMoney>(text::huge).height(84),
                                     label(the<CreateCoin>().moneyMiningSpeedNowText1, text::gain).height(40),
                                 })
                              .gap(0)
                              .justify(Place::Centre)
                              .grow(),
                          Widget().width(theme::large_icon),
                      })
                      .padding(theme::margin, 0)
                      .with<Image>(theme::shape::counter);
    // The buttons at both ends are as wide as the row is high, which makes them square; the money
    // counter takes the width that is left.
    return row({parts.statistics.width(theme::money_height), parts.money.grow(),
                parts.museum.width(theme::money_height)})
        .height(theme::money_height);
}

/// A counter of what the batches bring, with the time to the next batch as a line along its foot.
Widget batch_counter(Currency currency, const Widget& balance, Link<Text>& rate, Link<Image>& time_left) {
    // The two lines of text take 46 + 36 = 82 units. The time line floats, so it lies along the
    // lower edge without pushing them up, and its 5 units need no place in that sum.
    return counter(currency, {balance.height(46), label(rate, text::small_gain).height(36)})
        .add({stack({bar(time_left, color_of(currency), 5)})
                  .padding(theme::margin, 5)
                  .floating(Place::Fill, Place::End)});
}

Widget counters_row(Stage& stage) {
    auto& parts = stage.parts;
    // Both rate texts belong to this one component, but the time lines come from two others:
    // MoneyProgress for gold and Knowledge for knowledge.
    auto& hub = the<LinkForCoins>();
    parts.gold = batch_counter(Currency::Gold, label_of<TXTallKeyes>(text::value), hub.keySpeedTxt,
                               the<MoneyProgress>().keyesDraw);
    parts.knowledge = batch_counter(Currency::Knowledge, label_of<KnowledgeTXT>(text::value), hub.knowSpeedTxt,
                                    the<Knowledge>().knowFon);
    parts.rating = pressable(counter(Currency::Rating, {label_of<TxtRaitingMain>(text::value)}),
                             HANDLER(the<ButtonUpgrade>(), RaitingPanelOpen));
    // The weights make 8 + 8 + 7 = 23 shares. Rating gets the smallest one, as it shows a single
    // figure with no rate under it.
    return row({parts.gold.grow(8), parts.knowledge.grow(8), parts.rating.grow(7)}).height(theme::counter_height);
}

Widget tools_row(Stage& stage) {
    auto& parts = stage.parts;
    parts.sort = pressable(box(theme::shape::counter, {icon("glyph/sort", 56)}), HANDLER(the<SortCoin>(), SortCoins));
    // Starts with nothing in it. The fixed width of 336 given below holds its place, so the
    // counters beside it do not shift when boosts are added or removed.
    parts.boosts = row({}).gap(theme::small_gap);
    parts.taps =
        pressable(counter(Currency::Taps, {label_of<TapTXT>(text::value)}), HANDLER(the<ButtonUpgrade>(), OpenTapShop));
    // Has no handler yet, unlike the counter of taps: build_merge_exchange makes it pressable once
    // the panel that it opens has been built.
    parts.merges = counter(Currency::Merges, {label_of<Quanity>(text::value)});
    return row({parts.sort.width(theme::touch), parts.boosts.width(336), parts.taps.grow(), parts.merges.grow()})
        .height(theme::touch);
}

Widget auto_merge_switch() {
    auto& merging = the<CombineCoins>();
    // Draws one face of the switch. Both faces share this layout, so the magnet does not jump when
    // one replaces the other.
    const auto state = [](const engine::Shape& shape, engine::Color color) {
        return box(shape, {icon("icon/magnet", theme::large_icon, color).place(Place::Fill, Place::Start)})
            .padding(theme::margin);
    };
    // The faces lie on top of each other and are bound to separate slots, so that CombineCoins can
    // switch between them: slot 0 is the dull one and slot 1 the highlighted one. The text comes
    // last, so it lies over both.
    return pressable(stack({
                         state(theme::shape::counter, theme::on_disabled).bind(merging.imageForButton[0]),
                         state(theme::shape::selected, theme::gain).bind(merging.imageForButton[1]),
                         label(merging.conQuanText, text::value).padding(theme::gap, 10).place(Place::Fill, Place::End),
                     }),
                     HANDLER(merging, ConnectPress));
}

Widget create_button() {
    auto& board = the<CreateCoin>();
    const Widget face = row({
        picture("", 112).with<Loader>(),
        label(board.tapText, text::huge).width(130),
        icon("icon/click", theme::icon),
    });
    const Widget countdown = bar(board.coinsImageForLoad, theme::ink);
    // Relies on bar() having put an Image on the widget's own object, since the result is
    // dereferenced unchecked. Only the shape of the track changes; the link to coinsImageForLoad
    // stays as bar() made it.
    countdown.object().get<Image>()->shape = theme::shape::track_on_gold;
    return button(column({face.grow(), countdown}).gap(theme::small_gap).padding(theme::gap, 10),
                  HANDLER(board, CreatCoinToTap));
}

Widget actions_row(Stage& stage) {
    auto& parts = stage.parts;
    parts.auto_merge = auto_merge_switch();
    // Bound to CheckClicker as well as kept in parts, so both refer to the same button.
    parts.create = create_button().bind(the<CheckClicker>().tapBttn);
    // The outer parts have equal widths of 224, which keeps the create button in the middle of the
    // row.
    return row({parts.auto_merge.width(224), parts.create.height(theme::actions_height).grow(),
                parts.reward.width(224)})
        .height(theme::actions_height);
}

/// Highlighted while its panel is open.
Widget navigation_button(std::string_view id, const Handler& handler, engine::Object& opened) {
    // The quiet icon stays in place, and the highlight with the bright icon appears over it while
    // the panel is shown. The state follows the panel object itself, so no handler has to reset
    // the button when the panel is closed some other way.
    return pressable(stack({
                         box(theme::shape::selected).shown_with(opened),
                         icon(id, 80, theme::quiet),
                         icon(id, 80).shown_with(opened),
                     }),
                     handler)
        .grow();
}

Widget navigation_bar(Stage& stage) {
    auto& parts = stage.parts;
    auto& hub = the<ButtonUpgrade>();
    // An assignment yields the widget assigned, so one expression fills both the part and the
    // list. The panels are dereferenced here, which is why they must exist by now. The order of
    // the list is the order on the bar.
    const Widgets buttons{
        parts.learning = navigation_button("icon/info", HANDLER(hub, LearningPanel), *hub.learningPanel),
        parts.upgrades = navigation_button("icon/upgrade", HANDLER(hub, Upgrade), *hub.upgradePanel),
        parts.gallery = navigation_button("icon/coins-pile", HANDLER(hub, AllCountriesBttn), *hub.allCountries),
        parts.maps = navigation_button("icon/treasure-map", HANDLER(hub, OpenMapsPanel), *hub.mapsPanel),
        parts.achievements =
            navigation_button("icon/trophy", HANDLER(hub, OpenAchievementPanel), *hub.achievementPAnel),
        parts.shop = navigation_button("icon/shop", HANDLER(hub, OpenShop), *hub.mainShopPanel),
        parts.menu = navigation_button("icon/gears", HANDLER(hub, MenuPanelPressed), *hub.menuPanel),
    };
    return parts.navigation =
               row(buttons).gap(theme::small_gap).padding(theme::gap, 10).with<Image>(theme::shape::navigation);
}

}  // namespace

void build_main_screen(Stage& stage) {
    // Has to be set before the column below takes it. Besides the component that writes the name,
    // the label carries TransformTextPositions.
    stage.parts.coin_name = label_of<NameOfMaxCoin>(text::heading).color(theme::quiet).with<TransformTextPositions>();
    // The bar shares the area with the column instead of standing under it, so the column's bottom
    // padding of navigation_height plus a gap is what keeps the action buttons from being covered.
    // Change both heights together.
    stage.main_screen.add({
        column({
                   money_row(stage),
                   counters_row(stage),
                   tools_row(stage),
                   column({stack({stage.parts.coin_name}).height(theme::coin_name_height), stage.parts.board.grow()})
                       .gap(0)
                       .grow(),
                   actions_row(stage),
               })
            .gap(theme::gap)
            .padding({theme::margin, theme::margin, theme::margin, theme::navigation_height + theme::gap}),
        navigation_bar(stage).height(theme::navigation_height).place(Place::Fill, Place::End),
    });
}

}  // namespace scenes
