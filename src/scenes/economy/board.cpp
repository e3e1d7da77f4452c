/*
 * Lays out the merging board: a grid of slots sized to the screen, and a factory that makes coins
 * to the same size. The slots are built at once and registered with CreateCoin, while coins are
 * made later, whenever CreateCoin calls the factory stored in it. Hence CreateCoin and
 * LinkForCoins must exist before build_board runs.
 */
#include "economy/board/board.hpp"

#include "economy/board/coin.hpp"
#include "economy/hub.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

/// What a coin has just paid, floating over it.
Widget payment(Link<Text>& link, engine::Color color) {
    return box(theme::shape::pill)
        .with<Text>(theme::text::small_value)
        .color(color)
        .bind(link)
        .height(40)
        .padding(12, 0)
        .floating(Place::Centre, Place::Start)
        .shifted(0, -14)
        .entrance(Motion::Float)
        .hidden();
}

Coin& make_coin(float side) {
    auto& coin = make<Coin>();
    const Widget widget =
        picture(coin.picture, side)
            .tag("coin")
            .with(coin)
            .add({
                box(theme::shape::marker).size(side + 12).tag("selected").hidden().bind(coin.imagetoChoose),
                payment(coin.coinBonusText, theme::gain),
                payment(coin.crazyBonusText, theme::gold),
                particles(coin.particleSystemInObj, theme::burst::merge),
                box(theme::shape::level_badge,
                    {label(coin.level_text, theme::text::small_value).place(Place::Centre, Place::Fill)})
                    .height(50)
                    .padding(10, 0)
                    .add({Widget().width(30)})
                    .floating(Place::End, Place::End),
            });
    // Presses and drags are passed on to the coin. The lambdas capture the Coin itself, not the
    // local reference, and the coin is a component of this same widget, so the two stay together
    // after this function returns.
    auto& finger = widget.object().add<engine::DragSource>(HANDLER(coin, ChooseCoin));
    finger.on_drag = [&coin](engine::Vec2 point) { coin.drag_to(point); };
    finger.on_drag_end = [&coin](bool dropped) { coin.end_drag(dropped); };
    return coin;
}

Widget slot(float side) {
    auto& place = make<Slot>();
    // Slots are listed in the order in which they are added to the grid, so a position in
    // all_Slots matches a place on the board.
    the<CreateCoin>().all_Slots.emplace_back(place);
    const Widget widget = box(theme::shape::slot).size(side).padding(side * 0.32F).tag("Slot").with(place).backdrop();
    // The lock shows only while the slot is closed.
    widget.object().add<Image>("glyph/lock", engine::transparent).disabled_color = theme::line;
    widget.object().add<engine::Button>(HANDLER(place, ClickToSlot)).sinks = false;
    return widget;
}

}  // namespace

void build_board(Stage& stage) {
    const engine::Vec2 room = stage.scene.canvas_size - engine::Vec2{2 * theme::margin, theme::around_board} -
                              engine::Vec2{2 * theme::gap, 2 * theme::gap};
    // The tighter direction decides, which keeps the slots square. With room for 1000 by 1300 and
    // a grid of 4 by 5, the shares are 250 and 260, so the side is 250 - 16 = 234.
    const float side = std::floor(std::min(room.x / CreateCoin::columns, room.y / CreateCoin::rows) - 16);

    const Widget slots = stage.parts.slots = grid(CreateCoin::columns, {}).gap(0).justify(Place::Fill).tag("Slots");
    for (int i = 0; i < CreateCoin::columns * CreateCoin::rows; ++i)
        slots.add({slot(side)});
    // The side is captured by value because the factory is called after this function's locals are
    // gone.
    the<CreateCoin>().coinl = [side]() -> Coin& { return make_coin(side); };

    // The coins pulse every second, and the tray and the slots under them are copied from the backdrop.
    stage.parts.board.with<Image>(theme::shape::tray).backdrop().padding(theme::gap).add({slots});
    stage.main_screen.add({picture("", side * 1.08F).hidden().bind(the<LinkForCoins>().parentObj)});
}

}  // namespace scenes
