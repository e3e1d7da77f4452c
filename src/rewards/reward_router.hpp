#pragma once

#include "engine/component.hpp"

#include <functional>
#include <list>
#include <string_view>

class BonusAllCoin;
class BooksBonus;
class ClicksAchievement;
class CombineCoins;
class ConfirmUpComon;
class CreateCoin;
class ExpoCoinAch;
class Knowledge;
class Mana;
class ManStoreTap;
class MaxLvlConfirmCoomonCoin;
class MaxMoneyUp;
class MoneyProgress;
class MusiumExpo;
class RaitingPanel;
class Saler;
class TxtAncientGift;
class UsualGoldBonusTXT;

/// What a bonus offer doubles, shortens or gives.
enum class RewardKind : std::uint8_t {
    None = 0,
    ExhibitionReward = 1,
    ExhibitionWait = 2,
    ExhibitionLength = 3,
    OneGrade = 4,
    ClicksTrack = 5,
    GoldBatch = 6,
    TopGrade = 7,
    CreatedCoinsTrack = 8,
    CollectionSizeTrack = 9,
    GiftsTrack = 10,
    ExhibitionTrack = 11,
    Sale = 12,
    EnergyJars = 13,
    RegionReward = 14,
    BulkGrades = 15,
    Book = 16,
    Gift = 17,
    OfflineIncome = 18,
    PlayTimeTrack = 19,
    FoundCoinsTrack = 20,
    Exchange = 21,
    ClickMilestone = 22,
};

/// The timed boosts.
enum class Boost : std::uint8_t { None, Knowledge, Charges, Gold, Money, Creation };

/// Grants the bonus offers. A feature names its kind and asks; the router calls that feature's reward method before the
/// request returns, and a cooldown of a minute begins, which only the guarded buttons heed.
///
/// It also grants the timed boosts, and keeps the main reward button off for a while after each (timed_boosts.cpp).
class RewardADS : public engine::Component {
public:
    /// The kind of the latest request.
    static inline RewardKind& secondRewardBlock = engine::class_wide(RewardKind::None);
    static inline bool& noAdsBonusReady = engine::class_wide(false);  ///< The cooldown is over.

    /// Names the kind, and makes the request.
    void request(RewardKind kind);
    void SecondBlockShowRewardAds();
    /// The router.
    void SecondBlockBonusAccrual();
    /// Whether an offer can be granted now. It always can.
    static bool SecondBlockRwISLoad() { return true; }

    /// Runs `credit` once: after a wait in real time, and then has the whole game stored, or at once if the game is
    /// saved before that. So a reward that is shown for a moment before it is paid is not lost when its panel is hidden
    /// or the game ends.
    void credit_later(double seconds, std::function<void()> credit);

    /// The interstitial countdown has run out. It runs only in the web-platform variant.
    static inline bool& interstCanShow = engine::class_wide(false);
    /// Starts that countdown afresh.
    void StartInterstCorutine();
    /// A bonus arrives from the host page: it grants the request that is waiting, if one is.
    void YandexRewardBonus(std::string_view str);
    static constexpr int boost_charges = 20;
    /// The boost of the latest request.
    static inline Boost& firstRewardBlock = engine::class_wide(Boost::None);
    engine::Link<engine::Object> button;  ///< The main reward button.
    engine::Link<engine::Object> image;   ///< Its marker, shown while it can be pressed.
    engine::Link<engine::Object> firstRewardBlockPanel;

    void PressToReward_FirstBlock();
    /// The request for a timed boost, and its router.
    void FisrtShowRewardAds();
    void FirstBlockBonusAccrual();
    void OnButton() const { switch_button(true); }
    void OffButton() const { switch_button(false); }

private:
    static inline int& timerInterstisial = engine::class_wide(0);     ///< The countdown's seconds in all,
    static inline int& timerInterstisialNow = engine::class_wide(0);  ///< and those that are left.
    void start_interstitials();
    engine::Task TimerInterstisialAds();
    engine::TaskHandle interstitial_countdown_;

    void on_start() override;
    engine::Task TimerNoAdsBonus();
    engine::Task credit_after(double seconds, std::list<std::function<void()>>::iterator credit);

    engine::Task ITimerForRewardAds();
    void switch_button(bool on) const;
    void KnowldgeAdsIncr();
    void CombineConnectQua();
    static void DoubleGolgMining();
    static void DoubleMoneyBonus();
    void CreatinSpeedX2();

    engine::Single<CombineCoins> combineCoins;
    engine::Single<CreateCoin> createCoin;
    engine::Single<Knowledge> knowledge;
    bool firstShown = true;  ///< The button's one short wait, for a game that has been saved, is still to come.
    engine::TaskHandle button_wait_;

    engine::Single<BonusAllCoin> bonusAllCoin;
    engine::Single<BooksBonus> booksBonus;
    engine::Single<ClicksAchievement> clicksAchievement;
    engine::Single<ConfirmUpComon> confirmUpComon;
    engine::Single<ExpoCoinAch> expoCoinAch;
    engine::Single<Mana> mana;
    engine::Single<ManStoreTap> manStoreTap;
    engine::Single<MaxLvlConfirmCoomonCoin> maxLvlConfirmCoomonCoin;
    engine::Single<MaxMoneyUp> maxMoneyUp;
    engine::Single<MoneyProgress> moneyProgress;
    engine::Single<MusiumExpo> musiumExpo;
    engine::Single<RaitingPanel> raitingPanel;
    engine::Single<Saler> saler;
    engine::Single<TxtAncientGift> txtAncientGift;
    engine::Single<UsualGoldBonusTXT> usualGoldBonus;

    bool firstBlockShow = false;   ///< A timed boost has been asked for and not yet granted.
    bool secondBlockShow = false;  ///< The same for an offer.
    engine::TaskHandle cooldown_;
    std::list<std::function<void()>> credits_;  ///< Those that have run are empty.
};
