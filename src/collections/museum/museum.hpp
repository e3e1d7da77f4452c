#pragma once

#include "engine/component.hpp"

#include <array>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine
class AllAncientCoin;
class BttInfoAncientPanel;
class ExpoCoinAch;
class MoneyProgress;
class Raiting;
class RaitingPanel;
class RewardADS;

/// The museum. From the first ancient coin on it goes round: a wait, ready for a coin, the exhibition, and its reward,
/// which adds to the rating weight. The coin stays the player's. The clock is kept by `Raiting` and runs only while the
/// game does; whether the museum is ready is stored as "CnEx". A reward that was not taken is offered again at the next
/// start.
class MusiumExpo : public engine::Component {
public:
    /// The seconds of every phase but the first wait and the first exhibition; only longer ones can be sped up.
    static constexpr int usual_phase = 60;

    static inline bool& coinInExpo = engine::class_wide(false);  ///< An exhibition is running.
    static inline bool& canExpo = engine::class_wide(false);     ///< The museum is ready.
    /// The wait, and the exhibition, have just been sped up.
    static inline bool& speedBeforeExpoReward = engine::class_wide(false);
    static inline bool& speedInExpoReward = engine::class_wide(false);

    engine::Link<engine::Object> museiExpo;  ///< The indicator on the main screen.
    engine::Link<engine::Image> mainImg, museumFonImg;
    engine::Link<engine::Text> musExpoText, musExpo1Text;  ///< The countdown: there, and on the rating panel.
    engine::Link<engine::Object> expoOverPanel, doubleExpoBonusRewardPanel;
    engine::Link<engine::Object> oneCoinOnlyToExpo, expoBeginIn;  ///< The two refusals.
    engine::Link<engine::Object> allCountriesInfoPanel;           ///< The gallery.

    /// The rating weight that an exhibition of a coin brings, plain and doubled; 0 for no coin.
    static double value(int coin);
    static double doubled_value(int coin);
    /// The plain value in single precision, as the reward panel shows it.
    static float shown_value(int coin);
    /// What is left of the wait, as "0:04:59".
    static std::string remaining_wait_text();

    /// Starts the wait, unless the museum is busy or ready, or no coin is owned.
    void CheckFisrtAncientCoin();
    /// Exhibits the selected ancient coin, or says why not.
    void GiftAncientCoin();

    /// The reward is taken once: plain, or doubled through the router.
    void GetMuseumBonus();
    void DoubleMuseiumBonusReward();
    void GetMuseumBonusAfterRewards();

    /// The two speed-ups: each button's handler, and what the router grants.
    void SpeedTimeBeforeExpoReward();
    void InreaseSpeedTimeBeforeExpoReward();
    void SpeedTimeInExpoReward();
    void InreaseSpeedInExpoReward();

private:
    enum Look : std::uint8_t { Exhibition, Waiting, Ready };
    static constexpr std::array shapeSprite{"museum/exhibition", "museum/waiting", "museum/ready"};

    void on_start() override;
    engine::Task TimeBeforeExpo();
    engine::Task ExpozitionCoin();
    void offer_reward();
    void show_indicator(Look look) const;
    void show_countdown(int elapsed, int length) const;
    /// Shows a message for some seconds, in place of the one before.
    void announce(engine::Object& message, double seconds);
    static engine::Task show_for(engine::Link<engine::Object> message, double seconds);
    void take_reward(double weight);

    engine::Single<AllAncientCoin> allAncientCoin;
    engine::Single<BttInfoAncientPanel> bttInfoAncientPanel;
    engine::Single<ExpoCoinAch> expoCoinAch;
    engine::Single<MoneyProgress> moneyProgress;
    engine::Single<Raiting> raiting;
    engine::Single<RaitingPanel> raitingPanel;
    engine::Single<RewardADS> rewardADS;

    engine::TaskHandle phase_, message_;
    bool reward_due_ = false;
};
