/*
 * Fills the museum's texts and sets its buttons from the state that `Raiting` and `MusiumExpo`
 * hold, without changing that state. The separate components read their values when they are
 * enabled, so a panel shown before a change displays the numbers from before it. The
 * `RaitingPanel` methods are instead called by the museum as its seconds pass and its phases
 * change.
 */
#include "collections/museum/museum_panels.hpp"

#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_panels.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "collections/museum/museum.hpp"
#include "collections/rating/rating.hpp"
#include "collections/rating/rating_panel.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/number_text.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/variant_switch.hpp"

#include <cmath>

using engine::fixed_text;

namespace {

/// Without the stray last digits that sums of fractions leave: "3.4" for 3.4000000000000004.
std::string weight_text(double weight) {
    constexpr double million = 1e6;
    // From a million on the fraction is dropped altogether, so 1234567.8 is written as 1234568.
    return engine::plain_text(weight < million ? std::round(weight * million) / million : std::round(weight));
}

// A length of 300, which a first speed-up can leave, still passes the last test; the usual 60 and
// the shortest 15 do not.
bool can_speed_up(bool just_sped_up, int length) {
    return RewardADS::SecondBlockRwISLoad() && !just_sped_up && length > MusiumExpo::usual_phase;
}

}  // namespace

void TxtAncientGift::FormatToString() {
    exponatTime->set_text(std::to_string(Raiting::timeOfExpozitionCoin / 60) + (uses_short_forms() ? " m" : " min"));
    increaseCostofRairing->set_text("(" + fixed_text(Raiting::oneRaitingCost, 2) + ") + " +
                                    fixed_text(MusiumExpo::value(AncientPanel::coinNum), 2) + " %");
    coin->picture = AncientCoinData::obverse(AncientPanel::coinNum);
}

void BttInfoAncientPanel::CheckRewardBttn() {
    // The method only hides: without the ad-free mode the button and the clock stay as they were.
    if (!AdsControler::CheckAdsStatus())
        return;
    rewardSpeedBttn->hide();
    alarmClock->position.x = 0;
}

void DoubleExpoRew::on_enable() {
    const int exhibited = Raiting::numberCoinToExpo;
    const float nowBonus = MusiumExpo::shown_value(exhibited);
    costPercentNow->set_text(weight_text(Raiting::oneRaitingCost) + "%");
    // Larger values get fewer decimals: two below 100, one below 1000 and none from there on, so
    // 45.25 and 450.5 keep their fractions and 4500 has none.
    increaseCostPercentNow->set_text(fixed_text(nowBonus, nowBonus < 100 ? 2 : nowBonus < 1000 ? 1 : 0) + "%");
    // A negative number means that no coin is recorded, and it must not reach the lookup of the
    // obverse.
    coin->picture = exhibited < 0 ? "badge/unknown" : AncientCoinData::obverse(exhibited);

    const bool ad_free = AdsControler::CheckAdsStatus();
    museiumBonusDoubleBttn->set_active(!ad_free);
    okBttn->set_active(!ad_free);
    okNoAdsBttn->set_active(ad_free);
}

void AfterRewardPanek::on_enable() {
    TextForm::FormatToStringSpeed(Raiting::oneRaitingCost, *weight, "+", " %");
    TextForm::FormatToStringSpeed(MusiumExpo::doubled_value(Raiting::numberCoinToExpo), *gain, "+", " %");
}

void CantExpoTXT::on_enable() {
    object().get<engine::Text>()->set_text(MusiumExpo::remaining_wait_text());
}

void RaitingPanel::CheckWorkPanel() {
    // Exactly one of the three panels is active. Without a coin both `exhibiting` and `waiting`
    // are false, so the giving panel appears with its button disabled and the note that a coin is
    // needed.
    const bool has_coin = engine::Single<AllAncientCoin>()->owned_count() > 0;
    const bool exhibiting = has_coin && MusiumExpo::coinInExpo;
    const bool waiting = has_coin && !exhibiting && !MusiumExpo::canExpo;
    expoNowPanel->set_active(exhibiting);
    timeGiveCoinToExpo->set_active(waiting);
    giveCoinToExpo->set_active(!exhibiting && !waiting);
    giveCoinToExpo->find<engine::Button>()->interactable = has_coin;
    coin_needed->set_active(!has_coin);
}

void RaitingPanel::CheckRewardBttn() {
    speedUpBeforeExpoRwrBttn->interactable = can_speed_up(MusiumExpo::speedBeforeExpoReward, Raiting::timeBeforeExpo);
}

void RaitingPanel::CheckRewardBttn1() {
    speedUpINExpoRwrBttn->interactable = can_speed_up(MusiumExpo::speedInExpoReward, Raiting::timeOfExpozitionCoin);
}

void RaitingPanel::TimeBeforeExpoTXT() {
    timeBeforeExpo->set_text(MusiumExpo::remaining_wait_text());
}
