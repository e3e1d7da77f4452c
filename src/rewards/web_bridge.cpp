/*
 * Carries messages both ways between the game and its host page. Incoming calls reach the static
 * receive by name, and it runs one on the instance only after checking that a bridge exists and
 * that the variant is hosted. Outgoing requests pass through tell_host, which drops them in the
 * mobile variant. Both directions read AdsControler::instance, so that has to be set before either
 * is used.
 */
#include "rewards/web_bridge.hpp"

#include "economy/ui/music.hpp"
#include "engine/object.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/ui/image.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/variant_switch.hpp"

namespace {

// Names that receive accepts silently and does nothing for; a name found neither here nor in its
// own chain of comparisons is logged.
constexpr std::string_view calls_without_effect[] = {"SetName", "LoadAllDate", "SaveAllDate",
                                                     "GetData", "Feedback",    "HelloDBttn"};

bool hosted() {
    return AdsControler::instance->CheckYandex();
}

void tell_host(std::string_view request, std::string_view argument = {}) {
    if (hosted())
        engine::platform().notify_host(request, argument);
}

}  // namespace

void YandexSDK::on_create() {
    if (!instance)
        instance = this;
}

void YandexSDK::on_start() {
    tell_host("Ready");
}

void YandexSDK::receive(std::string_view call, std::string_view argument) {
    const auto ignore = [call](const char* reason) {
        engine::log("Ignored the call \"" + std::string(call) + "\": " + reason);
    };
    if (!instance)
        ignore("the main screen is not loaded");
    else if (!hosted())
        ignore("this variant has no host page");
    else if (call == "StartMusik")
        instance->StartMusik();
    else if (call == "SetPhoto")
        instance->SetPhoto(argument);
    else if (call == "GetRewardBonus")
        instance->GetRewardBonus();
    else if (std::ranges::count(calls_without_effect, call) == 0)
        ignore("there is no such call");
}

void YandexSDK::StartMusik() {
    SoundManager::instance->Play("main");
}

void YandexSDK::SetPhoto(std::string_view url) {
    maxCoinName->position.x -= 60;
    engine::Layout& label = maxCoinName->edit_layout();
    label.width = 820;
    label.height = 80;
    photo->show();
    start(DownLoadImage(std::string(url)));
}

// Takes the address by value: the coroutine runs on after SetPhoto has returned, when the view
// passed to that method may no longer be valid.
engine::Task YandexSDK::DownLoadImage(std::string medialUrl) {
    const auto download = engine::platform().download_picture(medialUrl);
    while (!download->finished)
        co_await engine::fixed_step();
    if (download->picture)
        userPhoto->texture = download->picture;
    else
        engine::log("Cannot show the player's picture: " + download->error);
}

void YandexSDK::GetRewardBonus() {
    rewardADS->YandexRewardBonus("Get Bonus");
}

void YandexSDK::ShowAds() {
    // Tested before anything changes, so a refused call leaves the music and the countdown as they
    // were.
    if (!hosted() || !RewardADS::interstCanShow)
        return;
    SoundManager::instance->Stop("main");
    rewardADS->StartInterstCorutine();
    tell_host("ShowAds");
}

void YandexSDK::LeaderBoardWr(int value) {
    tell_host("LeaderBoardWr", std::to_string(value));
}
