/*
 * Decides whether bonus buttons can be pressed and which picture they show. The guards run when
 * their object is shown, or when a holder calls CheckReward, and some read class-wide flags that
 * the waits here or in RewardADS set.
 */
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
    (rwrdBttn ? rwrdBttn.get() : object().get<engine::Button>())->interactable = Status;
}

void PicturedGuard::show_free_offer() const {
    img->picture = "offer/free";
}

void CheckNoAdsBonus::CheckReward() {
    // The picture is set even while the cooldown still keeps the button off.
    show_free_offer();
    OpenCLose(RewardADS::noAdsBonusReady);
}

void CheckRwrBttnWithChangeImage::CheckReward() {
    if (!AdsControler::instance->CheckYandex())
        show_free_offer();
    OpenCLose(true);
}

void CheckRwrBttnWithOneObject::CheckReward() {
    go->position.x = static_cast<float>(posX);
    CheckRwrBttn::CheckReward();
}

void CheckRwrUpgrComonCoin::on_start() {
    // noFirst must be set before the call, as on_enable does nothing without it.
    upgradeCommonCoinToReward = noFirst = true;
    on_enable();
}

void CheckRwrUpgrComonCoin::on_enable() {
    if (noFirst)
        rwrdBttn->interactable = RewardADS::SecondBlockRwISLoad() && upgradeCommonCoinToReward;
}

engine::Task CheckUpgradeMoneyRwrd::allow_one_grade() {
    co_await engine::real_time(45);
    // This does not touch the button: CheckRwrUpgrComonCoin reads the flag the next time it is
    // enabled.
    CheckRwrUpgrComonCoin::upgradeCommonCoinToReward = true;
}

engine::Task CheckUpgradeMoneyRwrd::allow_top_grade() {
    maxLvlUpRwrReady = false;
    co_await engine::real_time(120);
    maxLvlUpRwrReady = true;
}
