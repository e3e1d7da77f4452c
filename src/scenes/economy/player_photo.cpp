#include "rewards/web_bridge.hpp"
#include "scenes/screens.hpp"

namespace scenes {

void build_player_photo(Stage& stage) {
    constexpr float side = 84;
    constexpr float rim = 4;
    auto& bridge = the<YandexSDK>();
    stage.parts.coin_name.bind(bridge.maxCoinName);
    // It hangs from the tray, so that it is painted over the corner that it overlaps.
    stage.parts.board.add({
        box(theme::shape::level_badge,
            {icon("icon/person", side * 0.6F, theme::quiet), Widget().with<engine::RawImage>().bind(bridge.userPhoto)})
            .size(side)
            .padding(rim)
            .floating(Place::End, Place::Start)
            .shifted(0, theme::coin_name_height + 12)
            .hidden()
            .bind(bridge.photo),
    });
    bridge.userPhoto->radius = side / 2 - rim;
}

}  // namespace scenes
