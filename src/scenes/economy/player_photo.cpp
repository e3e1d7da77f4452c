#include "rewards/web_bridge.hpp"
#include "scenes/screens.hpp"

namespace scenes {

void build_player_photo(Stage& stage) {
    constexpr float side = 84;
    constexpr float rim = 4;
    auto& bridge = the<YandexSDK>();
    stage.parts.coin_name.bind(bridge.maxCoinName);
    Widget(*bridge.maxCoinName->parent())
        .add({
            box(theme::shape::level_badge, {icon("icon/person", side * 0.6F, theme::quiet),
                                            Widget().with<engine::RawImage>().bind(bridge.userPhoto)})
                .size(side)
                .padding(rim)
                .floating(Place::End, Place::Centre)
                .shifted(0, -4)
                .hidden()
                .bind(bridge.photo),
        });
    bridge.userPhoto->radius = side / 2 - rim;
}

}  // namespace scenes
