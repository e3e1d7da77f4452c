#pragma once

#include "engine/component.hpp"

#include <string>

class RewardADS;

namespace engine {
class RawImage;
}

/// The bridge to the host page of the web-platform variant; docs/embedding.md describes it from the page's side. In the
/// mobile variant it does nothing.
class YandexSDK : public engine::Component {
public:
    static inline engine::Link<YandexSDK> instance;

    engine::Link<engine::Object> maxCoinName;  ///< The label that makes room for the player's picture.
    engine::Link<engine::Object> photo;        ///< The picture's frame.
    engine::Link<engine::RawImage> userPhoto;

    /// Makes one of the host page's nine calls by its name. Any other name, and a call while there is no bridge, is
    /// only logged.
    static void receive(std::string_view call, std::string_view argument);

    /// If the interstitial countdown has run out: stops the music, restarts the countdown and tells the page.
    void ShowAds();
    /// Tells the page the largest size that the collection has ever had.
    void LeaderBoardWr(int value);

private:
    void on_create() override;
    void on_start() override;

    void StartMusik();
    void SetPhoto(std::string_view url);
    void GetRewardBonus();
    engine::Task DownLoadImage(std::string medialUrl);

    engine::Single<RewardADS> rewardADS;
};
