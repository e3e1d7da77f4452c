#include "rewards/guards.hpp"

#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/variant_switch.hpp"

void CheckRwrBttn::CheckReward() {
    object().hide();
}

void CheckRwrBttn::OpenCLose(bool Status) const {
    rwrdBttn->interactable = Status;
}

void PicturedGuard::show_free_offer() const {
    img->picture = "offer/free";
}

void CheckNoAdsBonus::CheckReward() {
    show_free_offer();
    OpenCLose(RewardADS::noAdsBonusReady);
}

void CheckRwrBttnWithChangeImage::CheckReward() {
    if (!AdsControler::instance->CheckYandex())
        show_free_offer();
    OpenCLose(true);
}
