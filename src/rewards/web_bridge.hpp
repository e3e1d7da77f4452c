#pragma once

#include "engine/component.hpp"

/// The bridge to the host page of the web-platform variant.
class YandexSDK : public engine::Component {
public:
    static inline engine::Link<YandexSDK> instance;

    void ShowAds();
    void LeaderBoardWr(int value);

private:
    void on_create() override;
};
