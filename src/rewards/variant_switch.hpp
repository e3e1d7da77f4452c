#pragma once

#include "engine/component.hpp"

/// Tells everyone which variant of the game is running.
class AdsControler : public engine::Component {
public:
    enum AdsNetwork : std::uint8_t {
        googlePlagin,  ///< The mobile variant.
        yandexPlagin,  ///< The web-platform variant.
    };

    static inline engine::Link<AdsControler> instance;

    explicit AdsControler(AdsNetwork variant) : networkNow(variant) {}

    const AdsNetwork networkNow;

    /// Whether this is the web-platform variant.
    bool CheckYandex() const { return networkNow == yandexPlagin; }
    /// Whether the ad-free mode is in force. It always is: every bonus is granted at once.
    static bool CheckAdsStatus() { return true; }

private:
    void on_create() override;
};

/// Whether units take their short forms, as they do in the web-platform variant in Russian.
bool uses_short_forms();
