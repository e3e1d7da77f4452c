// What the reward component does for the host page of the web-platform variant.
#include "engine/services.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/variant_switch.hpp"

#include <string>

void RewardADS::YandexRewardBonus(std::string_view str) {
    engine::log("From the host page: " + std::string(str));
    if (firstBlockShow)
        FirstBlockBonusAccrual();
    else if (secondBlockShow)
        SecondBlockBonusAccrual();
    // Clearing both means that a further call grants nothing until a new request sets one of them.
    firstBlockShow = secondBlockShow = false;
}

void RewardADS::start_interstitials() {
    if (!AdsControler::instance->CheckYandex())
        return;
    // Must be set before the countdown starts: at 0 the loop in TimerInterstisialAds is skipped
    // and interstCanShow turns true at once.
    timerInterstisial = 180;
    StartInterstCorutine();
}

void RewardADS::StartInterstCorutine() {
    restart(interstitial_countdown_, TimerInterstisialAds());
}

engine::Task RewardADS::TimerInterstisialAds() {
    interstCanShow = false;
    // From 180, the counter reads 179 during the first second and 0 during the last, so the flag
    // is set after 180 waits.
    for (timerInterstisialNow = timerInterstisial; timerInterstisialNow > 0;) {
        --timerInterstisialNow;
        co_await engine::real_time(1);
    }
    interstCanShow = true;
}
