#include "rewards/web_bridge.hpp"

#include "engine/platform.hpp"
#include "engine/services.hpp"

void YandexSDK::on_create() {
    if (!instance)
        instance = this;
}

void YandexSDK::ShowAds() {
    engine::platform().notify_host("ShowAds", {});
}

void YandexSDK::LeaderBoardWr(int value) {
    engine::platform().notify_host("LeaderBoardWr", std::to_string(value));
}
