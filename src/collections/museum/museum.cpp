/*
 * Drives the museum's cycle with coroutines that count seconds in `Raiting`'s static fields, while
 * `phase_` holds the task of the present phase. A wait ends by marking the museum ready; the
 * player's gift then records a coin and starts the exhibition, which ends by offering the reward
 * and starting the next wait. The coin's number stays recorded until `take_reward` clears it, and
 * `on_start` reads it together with the counts to find the phase to resume.
 */
#include "collections/museum/museum.hpp"

#include "collections/achievements/exhibition_track.hpp"
#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_panels.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "collections/collector/shop_data.hpp"
#include "collections/museum/museum_panels.hpp"
#include "collections/rare/rare_coins.hpp"
#include "collections/rating/rating.hpp"
#include "collections/rating/rating_panel.hpp"
#include "economy/economy.hpp"
#include "economy/statistics.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"

using engine::two_digits;

namespace {

constexpr std::string_view ready_key = "CnEx";
constexpr int no_coin = -1;
constexpr int long_remainder = 1800;  ///< With more seconds than this left, a speed-up leaves five minutes.
constexpr double refusal_seconds = 2;

int grade_of(int coin) {
    return engine::Single<AncientCoinData>()->grade(coin);
}

/// The value of a coin's grade with the Barber dime's factor.
float base_value(int coin) {
    if (coin == no_coin)
        return 0;
    return engine::at(AncientCoinData::costRatingAncientCoinArray, grade_of(coin)) *
           AllRareCoin::barberBonusToWeidthRairing;
}

double collector_factor() {
    return (ShopData::WeightRaitingBonus + 100) / 100;
}

// Restarts the count with a shorter length. At 600 of 7200 seconds 6600 are left, so the new
// length is 300; at 2000 of 3600 only 1600 are left, so it is 15. The arguments are the fields
// that the running task holds by reference, so its next check already uses them.
void speed_up(int& length, int& elapsed) {
    length = length - elapsed <= long_remainder ? 15 : 300;
    elapsed = 0;
    RewardADS::secondRewardBlock = RewardKind::None;
}

}  // namespace

void Raiting::IncreaseStatsAncientCoin() {
    engine::add_to(Stats::giftAncientStats, 1);
    engine::add_to(Stats::ancient_exhibited(grade_of(numberCoinToExpo)), 1);
}

double MusiumExpo::value(int coin) {
    return ShopData::noAds_ShopBonus * static_cast<double>(base_value(coin)) * collector_factor();
}

double MusiumExpo::doubled_value(int coin) {
    return collector_factor() * (base_value(coin) * 2);
}

float MusiumExpo::shown_value(int coin) {
    return base_value(coin) * static_cast<float>(ShopData::noAds_ShopBonus) * static_cast<float>(collector_factor());
}

std::string MusiumExpo::remaining_wait_text() {
    const int left = std::max(0, Raiting::timeBeforeExpo - Raiting::timeBeforeExpoNow);
    return std::to_string(left / 3600 % 24) + ":" + two_digits(left / 60 % 60) + ":" + two_digits(left % 60);
}

void MusiumExpo::on_start() {
    coinInExpo = speedBeforeExpoReward = speedInExpoReward = false;
    canExpo = engine::settings().get_int(ready_key) != 0;
    // A coin stays recorded until its reward is taken. The next wait counts its first second as the exhibition ends,
    // which tells an exhibition that is over from one that has just begun or just been sped up.
    const bool coin_away = Raiting::numberCoinToExpo != no_coin;
    // With a coin recorded, both counts at 0 and the museum not ready, the exhibition resumes. Had
    // the wait counted 12 seconds, the reward would be offered and the wait would go on from 12.
    const bool wait_begun = canExpo || Raiting::timeBeforeExpoNow > 0;
    if (Raiting::timerNow > 0 || (coin_away && !wait_begun)) {
        phase_ = start(ExpozitionCoin());
        return;
    }
    if (coin_away)
        offer_reward();
    if (canExpo)
        show_indicator(Ready);
    else
        CheckFisrtAncientCoin();
}

void MusiumExpo::CheckFisrtAncientCoin() {
    // A phase that is already running must not get a second task, since both would advance the
    // same count.
    if (allAncientCoin->owned_count() > 0 && !canExpo && !phase_.running())
        phase_ = start(TimeBeforeExpo());
}

engine::Task MusiumExpo::TimeBeforeExpo() {
    int& length = Raiting::timeBeforeExpo;
    int& elapsed = Raiting::timeBeforeExpoNow;
    show_indicator(Waiting);
    raitingPanel->TimeBeforeExpoTXT();
    while (elapsed < length) {
        // Counting before the pause makes the count nonzero from the first second, which
        // `on_start` relies on to see that a wait has begun.
        show_countdown(++elapsed, length);
        co_await engine::real_time(1);
        raitingPanel->TimeBeforeExpoTXT();
        if (length - elapsed <= long_remainder) {
            speedBeforeExpoReward = false;
            raitingPanel->CheckRewardBttn();
        }
    }
    show_indicator(Ready);
    canExpo = true;
    raitingPanel->CheckWorkPanel();
    elapsed = 0;
    length = usual_phase;
    engine::settings().set_int(ready_key, 1);
}

engine::Task MusiumExpo::ExpozitionCoin() {
    int& length = Raiting::timeOfExpozitionCoin;
    int& elapsed = Raiting::timerNow;
    coinInExpo = true;
    canExpo = false;
    Raiting::timeBeforeExpoNow = 0;  // A crash can leave the count of a wait that has ended.
    // Were the stored flag left at 1, a restart before the first second is counted would take the
    // new coin for one whose exhibition is over and offer its reward.
    engine::settings().set_int(ready_key, 0);
    show_indicator(Exhibition);
    // It ends a step after its count has reached its length.
    for (bool over = false; !over;) {
        show_countdown(elapsed, length);
        co_await engine::real_time(1);
        // The test uses the count before it is raised, so a length of 60 takes 61 pauses, the last
        // one showing 0:00.
        over = elapsed >= length;
        engine::add_to(elapsed, 1);
        if (length - elapsed <= long_remainder) {
            speedInExpoReward = false;
            raitingPanel->CheckRewardBttn1();
        }
    }
    elapsed = 0;
    length = usual_phase;
    offer_reward();
    coinInExpo = false;
    phase_ = start(TimeBeforeExpo());
    raitingPanel->CheckWorkPanel();
}

void MusiumExpo::offer_reward() {
    reward_due_ = true;
    expoOverPanel->show();
}

void MusiumExpo::show_indicator(Look look) const {
    museiExpo->show();
    mainImg->picture = shapeSprite.at(look);
    mainImg->object().play(engine::Motion::Bump);
    musExpoText->object().set_active(look != Ready);
    museumFonImg->fill_amount = 0;
}

void MusiumExpo::show_countdown(int elapsed, int length) const {
    // The share still left: 15 of 60 seconds elapsed give 0.75. Without the casts the quotient
    // would be 0, and the picture full, until the end.
    museumFonImg->fill_amount = 1 - static_cast<float>(elapsed) / static_cast<float>(length);
    const int left = length - elapsed;
    const std::string text = std::to_string(left / 60 % 60) + ":" + two_digits(left % 60);
    musExpoText->set_text(text);
    musExpo1Text->set_text(text);
}

// A gift made while a reward is due is ignored without a message, because a new number would
// overwrite the coin from which that reward is computed.
void MusiumExpo::GiftAncientCoin() {
    if (coinInExpo) {
        announce(*oneCoinOnlyToExpo, refusal_seconds);
    } else if (!canExpo) {
        announce(*expoBeginIn, refusal_seconds);
    } else if (!reward_due_) {
        allCountriesInfoPanel->hide();
        Raiting::numberCoinToExpo = AncientPanel::coinNum;
        phase_ = start(ExpozitionCoin());
        raitingPanel->CheckWorkPanel();
        moneyProgress->SaveM();  // The museum is stored as busy at once, so the coin must be too.
    }
}

void MusiumExpo::announce(engine::Object& message, double seconds) {
    for (engine::Object* earlier : {oneCoinOnlyToExpo.get(), expoBeginIn.get(), doubleExpoBonusRewardPanel.get()})
        earlier->hide();
    restart(message_, show_for(message, seconds));
}

engine::Task MusiumExpo::show_for(engine::Link<engine::Object> message, double seconds) {
    message->show();
    co_await engine::real_time(seconds);
    message->hide();
}

void MusiumExpo::GetMuseumBonus() {
    if (reward_due_)
        take_reward(value(Raiting::numberCoinToExpo));
}

void MusiumExpo::DoubleMuseiumBonusReward() {
    expoOverPanel->hide();
    // Nothing is credited yet. The coin stays recorded, so a request that grants nothing leaves
    // the reward to be offered at the next start.
    rewardADS->request(RewardKind::ExhibitionReward);
}

void MusiumExpo::GetMuseumBonusAfterRewards() {
    if (!reward_due_)
        return;
    // This comes first because `AfterRewardPanek` reads the old weight and the recorded coin, and
    // `take_reward` changes both.
    announce(*doubleExpoBonusRewardPanel, 1.8);
    take_reward(doubled_value(Raiting::numberCoinToExpo));
}

void MusiumExpo::take_reward(double weight) {
    reward_due_ = false;
    if (Raiting::numberCoinToExpo != no_coin)
        Raiting::IncreaseStatsAncientCoin();
    engine::add_to(Raiting::oneRaitingCost, weight);
    // The cleared number is what tells `on_start` that the reward has been taken.
    Raiting::numberCoinToExpo = no_coin;
    raiting->CalculationRaitindBonus();
    expoOverPanel->hide();
    RewardADS::secondRewardBlock = RewardKind::None;
    expoCoinAch->CheckAchievements();
}

void MusiumExpo::SpeedTimeBeforeExpoReward() {
    rewardADS->request(RewardKind::ExhibitionWait);
}

void MusiumExpo::InreaseSpeedTimeBeforeExpoReward() {
    speed_up(Raiting::timeBeforeExpo, Raiting::timeBeforeExpoNow);
    // Set before the refresh, so the button stays off until the task's next second clears the
    // flag. A length of 300 can then be sped up once more, to 15.
    speedBeforeExpoReward = true;
    raitingPanel->CheckRewardBttn();
}

void MusiumExpo::SpeedTimeInExpoReward() {
    rewardADS->request(RewardKind::ExhibitionLength);
}

void MusiumExpo::InreaseSpeedInExpoReward() {
    speed_up(Raiting::timeOfExpozitionCoin, Raiting::timerNow);
    speedInExpoReward = true;
    bttInfoAncientPanel->CheckRewardBttn();
    raitingPanel->CheckRewardBttn1();
}
