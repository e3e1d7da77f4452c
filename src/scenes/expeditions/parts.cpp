/*
 * Builds small pieces that the expedition screens share. coin_grid fills a grid with coin_cell
 * widgets, one for each link it is given, and makes their coins pressable; tier_sign and
 * completion_coin stand on their own.
 */
#include "scenes/expeditions/parts.hpp"

namespace scenes {

Widget coin_cell(const engine::TextStyle& count_style) {
    auto& cell = make<CoinDigger>();
    const Widget count = box(theme::shape::pill, {label(cell.text, count_style)}).padding(10, 0);
    const Widget coin = stack({
        Widget().with<Image>().padding(8).bind(cell.coinImage),
        count.place(Place::End, Place::End),
    });
    return stack({coin.hidden().bind(cell.coin), particles(cell.particle, theme::burst::find)})
        .with<Image>()
        .bind(cell.slotImage)
        .with(cell);
}

Widget coin_grid(CoinCells& cells, int columns, bool in_storage) {
    const Widget widget = grid(columns, {}).gap(theme::small_gap).justify(Place::Fill);
    for (Link<CoinDigger>& cell : cells) {
        // Binding comes first, because the next two lines follow the link.
        widget.add({coin_cell(theme::text::small_value).bind(cell)});
        cell->in_storage = in_storage;
        // The press belongs to the coin, which starts hidden, and not to the slot around it.
        pressable(Widget(*cell->coin), HANDLER(*cell, PreesOnSlot));
    }
    return widget;
}

Widget tier_sign(int tier, float side) {
    // At a side of 104 the coins take 62.4, so the frame shows around them.
    return picture(CountryData::frame_picture(tier), side)
        .add({icon("icon/two-coins", 0.6F * side, theme::tiers.at(tier))});
}

Widget completion_coin(CompletionCoinView& view, LanguageLabel& profit, float side) {
    return column({
        picture(view.mainImg, side),
        label(view.nameTxt, theme::text::heading),
        row({
            picture(Currency::Money, theme::icon),
            label(profit, theme::text::body),
            label(view.bonusValueTxt, theme::text::large_value).color(theme::gain),
        }),
    });
}

}  // namespace scenes
