#pragma once

#include "economy/price_tables.hpp"
#include "economy/upgrade.hpp"
#include "engine/component.hpp"
#include "engine/date_time.hpp"

#include <array>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AllAncientCoin;
class CoinData;
class CreateCoin;
class Knowledge;
class LinkForCoins;
class RewardADS;
struct EconomyRecord;

/// The economy object. It owns thirteen upgrades, each of which stores only its level (upgrades.cpp), the economy
/// record (economy_record.cpp), the income for the time away (offline_income.cpp) and the production batch.
///
/// A purchase that is refused changes nothing and says nothing.
class MoneyProgress : public engine::Component {
public:
    using Save = EconomyRecord;

    static constexpr std::string_view tag = "MoneyProgres";

    MoneyProgress();

    engine::Event CreatoinTimeEvent;
    engine::Event TwoCoinEvent;
    engine::Event CoinAgeEvent;
    engine::Event OfflineTimeEvent;
    engine::Event OfflinePercentEvent;
    engine::Event CrazyProfitEvent;
    engine::Event CreatoinKeyesEvent;
    engine::Event MoneyBoomEvent;
    engine::Event BigDiscountEvent;
    engine::Event OpenSlotEvent;
    engine::Event VfChangeEvent;
    engine::Event XfChangeEvent;
    engine::Event ChangeGoldEvent;
    engine::Event ChangeKnowldgeEvent;

    void MoneyBoomEvent_Call() { MoneyBoomEvent.raise(); }
    void ChangeGoldgeEvent_Call() { ChangeGoldEvent.raise(); }
    void ChangeKnowldgeEvent_Call() { ChangeKnowldgeEvent.raise(); }

    int quanityConnections = 0;  ///< Merges not yet exchanged.

    // The values that follow from the levels.

    float creationTime = 8;       ///< Seconds between created coins.
    float twoCoinChance = 0;      ///< Percent, as are all chances.
    int coinage = 0;              ///< The level of every new coin.
    float crazyProfitChance = 0;  ///< That a payment is fifty-fold.
    double vf_ChanceNow = 0;
    double xf_ChanceNow = 0;
    float timeForCreateKeyes = 60;     ///< The seconds of a batch.
    double moneyBoom = 1;              ///< A factor of every coin's income.
    double bigDiscountKeyes = 1;       ///< Divides every price in money.
    int openSlotKeyes = 0;             ///< Slots bought.
    int moreKnowValueNow = 0;          ///< Percent more knowledge per batch.
    double know_Offline_ValueNow = 0;  ///< Percent of a batch's knowledge that a minute away pays.

    // The upgrades paid in money.

    int levelCreationTime = 0;
    int levelTwoCoin = 0;
    int levelCoinAge = 0;
    int levelCrazyCrofit = 0;
    int vf_level = 0;
    std::vector<double> creationTimeUpgradeArray, creationTimeMaxUpArray;
    std::vector<double> TwoCoinUpgradeArray, twoCoinMAXUpArray;
    std::vector<double> coinAgeArray, coinAgeMaxUPArray;
    std::vector<double> crazyProfitUpgradeArray, crazyProfitMaxUpArray;
    std::vector<double> vf_costNowArray, vf_costMaxUpArray;
    const MoneyUpgrade creation_time{levelCreationTime, creationTimeUpgradeArray, creationTimeMaxUpArray,
                                     CreatoinTimeEvent, bigDiscountKeyes};
    const MoneyUpgrade two_coins{levelTwoCoin, TwoCoinUpgradeArray, twoCoinMAXUpArray, TwoCoinEvent, bigDiscountKeyes};
    const MoneyUpgrade coin_age{levelCoinAge, coinAgeArray, coinAgeMaxUPArray, CoinAgeEvent, bigDiscountKeyes};
    const MoneyUpgrade crazy_profit{levelCrazyCrofit, crazyProfitUpgradeArray, crazyProfitMaxUpArray, CrazyProfitEvent,
                                    bigDiscountKeyes};
    const MoneyUpgrade vf_chance{vf_level, vf_costNowArray, vf_costMaxUpArray, VfChangeEvent, bigDiscountKeyes};

    void CreationTime() { buy(creation_time, 1, creation_time.price()); }
    void TwoCoin() { buy(two_coins, 1, two_coins.price()); }
    void CoinAge();
    void CrazyProfit() { buy(crazy_profit, 1, crazy_profit.price()); }
    void VFUpgrade() { buy(vf_chance, 1, vf_chance.price()); }
    /// These five buy as many levels as their row offers.
    void CreationTime10Ups();
    void TwoCoin10Ups();
    void CoinAge10Ups();
    void CrazyProfit10Up();
    void VFUpgrade10Ups();

    /// Builds the coin age's prices anew, with the Edward florin's factor.
    void CalculateCoinAgeBonus(float rare_factor);
    /// For the gift of the collection: no money, and the upgrades paid in money back at level 0.
    void ResetCommonCoins();

    // The upgrades paid in knowledge and in gold bars.

    static constexpr auto costCreateKeyesArray = step_table<31>({.first = 60, .step = 60, .doubled_at = {10, 20}});
    static constexpr auto costMoneyBoomKeyesArray =
        step_table<350>({.first = 100, .step = 100, .doubled_at = {20, 40, 60, 80, 100, 120, 140}});
    static constexpr auto costOpenSlotKeyesArray = step_table<11>({.first = 320, .step = 280, .doubled_at = {5, 10}});
    static constexpr auto costBigDiscountKeyesArray =
        step_table<51>({.first = 800, .step = 400, .doubled_at = {10, 15, 20, 30, 40, 50}, .quadrupled_at = {25, 35}});
    static constexpr auto moreKnowledgeArray = step_table<81>(
        {.first = 275, .step = 250, .doubled_at = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80}, .quadrupled_at = {25, 35}});
    static constexpr auto xf_costNowArray =
        step_table<51>({.first = 320, .step = 220, .doubled_at = {5, 10, 15, 20, 30, 40, 50}});
    static constexpr auto know_Offline_NowArray =
        step_table<50>({.first = 500, .step = 500, .doubled_at = {5, 10, 15}});
    static constexpr auto connectCost_Arr =
        step_table<51>({.first = 280, .step = 280, .doubled_at = {5, 10, 15, 20, 25, 30, 35}});
    /// The knowledge that an exchanged merge brings, by `connectLvl_Gold`.
    static constexpr auto connectValue_Arr =
        step_table<51>({.first = 1, .step = 1, .doubled_at = {10, 20, 30, 40, 50}});
    /// There the batch takes its shortest time, a second, so that further levels would buy nothing.
    static constexpr int last_useful_batch_level = 6;

    int levelCreateKeyes = 0;
    int levelMoneyBoom = 0;
    int levelOpenSlot = 0;
    int levelBigDiscount = 0;
    int moreKnowLevel = 0;
    int xf_level = 0;
    int know_Offline_level = 0;
    int connectLvl_Gold = 0;
    const Upgrade batch_period{Upgrade::KnowledgePoints, levelCreateKeyes, costCreateKeyesArray,
                               last_useful_batch_level};
    const Upgrade money_boom{Upgrade::KnowledgePoints, levelMoneyBoom, costMoneyBoomKeyesArray};
    const Upgrade open_slot{Upgrade::KnowledgePoints, levelOpenSlot, costOpenSlotKeyesArray};
    const Upgrade big_discount{Upgrade::GoldBars, levelBigDiscount, costBigDiscountKeyesArray};
    const Upgrade more_knowledge{Upgrade::GoldBars, moreKnowLevel, moreKnowledgeArray};
    const Upgrade xf_chance{Upgrade::GoldBars, xf_level, xf_costNowArray};
    const Upgrade offline_knowledge{Upgrade::GoldBars, know_Offline_level, know_Offline_NowArray};
    const Upgrade merge_value{Upgrade::GoldBars, connectLvl_Gold, connectCost_Arr};

    void CreationKeyes();
    void MoneyBoom();
    void OpenSlot();
    void BigDiscount();
    void MoreKnowledge();
    /// Only once there is a chance of VF, on which that of XF builds.
    void XFUpgrade();
    void OfflineKnowledge() { buy(offline_knowledge); }
    void SelConnectUp() { buy(merge_value); }

    // The prices of the ancient coins, by how many have been bought that way.

    static constexpr int maxCoinToBy = 20;
    static constexpr int maxCoinToByGold = 16;
    static constexpr auto costGoldArrayAnncient =
        step_table<17>({.first = 5000, .step = 5000, .doubled_at = {5, 10, 15}});
    std::vector<double> costNowArrayAnncient;  ///< Before the big discount.
    static inline int& byCoinForMoney_Ancient = engine::class_wide(0);
    static inline int& byCoinForColdBars_Ancient = engine::class_wide(0);

    // The timed boosts of money and of gold bars: their factors, 1 or 2, and their seconds left.

    static inline double& adsCoefBonus = engine::class_wide(1.0);
    static inline double& adsTimeBonus = engine::class_wide(0.0);
    static inline double& goldReawrdCoef = engine::class_wide(1.0);
    static inline double& goldTimerRewardNow = engine::class_wide(0.0);

    // The production batch of gold bars and knowledge.

    static constexpr int keyesStartvalue = 8;  ///< The gold bars of a batch before any bonus.
    int quanityMoreKeyes = keyesStartvalue;    ///< Those of the next batch.
    float timeForCreateKeyesNow = 0;           ///< The seconds of the batch that have gone by.
    engine::Link<engine::Image> keyesDraw;

    // Saving.

    /// Raised first by the regular saves: rewards that have been granted and are still on show are credited now.
    engine::Event rewards_due;
    /// Raised before the record is taken: whatever is owed must be credited now.
    engine::Event saving;
    /// Raised after it has been stored: the records that must agree with it are written too.
    engine::Event saved;
    /// The regular save: on pause, focus loss and quit, and every so often.
    void SaveM();

    // The income for the time away, and the panel that offers it.

    engine::Link<engine::Object> offlineBonusInfoPanel;
    engine::Link<engine::Text> offlineTimeTxt, bonusOfflineTx, bonusGoldOfflineTx, bonusKnowOfflineTx;
    engine::Link<engine::Button> rwrdbttnOffline;

    /// Collects the money, the gold bars and the knowledge.
    void GetOfflineBonus();
    /// Collects the money alone.
    void CloseThisPanel();
    void ShowReward();
    /// Doubles what is on offer.
    void RewardBonus();

private:
    /// Money, gold bars and knowledge.
    using Amounts = std::array<double, 3>;

    void on_create() override;
    void on_start() override;
    void on_pause(bool paused) override;
    void on_focus(bool focused) override;
    void on_quit() override { SaveM(); }
    /// Stores the whole game as it is, with what an action has just stored at once, and leaves the rewards on show to
    /// be credited in their time.
    void keep_whole();

    std::array<const MoneyUpgrade*, 5> money_upgrades() const;
    void derive_values();
    void buy(const MoneyUpgrade& upgrade, int count, double cost);
    void buy(const Upgrade& upgrade, const std::function<void()>& announce = {});
    void buy_coin_age(int count, double cost);
    void ChangeLevelRealMoney() const;

    void load();
    void load_boosts(const Save& sv);
    void load_board(const Save& sv);
    /// Hands each upgrade to `visit` together with the record's field for its level.
    void for_each_level(Save& sv, const auto& visit) const;
    void SaveFocus() { SaveM(); }
    void LoadFocus();

    void OfflinesMetods();
    void TurnOnOfflineBonusPanel();
    void OpenOfflinePanel();
    void show_offline_amounts() const;
    /// Sums the offer's parts into the three amounts that the panel shows and pays.
    void total_offer();
    bool offering() const { return bonusToOffline > 0; }
    void clear_offer();
    void load_offer();
    void save_offer() const;

    engine::Task produce_batches();
    engine::Task autosave();
    engine::Task offer_offline_income();

    engine::Single<AllAncientCoin> allAncientCoin;
    engine::Single<CoinData> coinData;
    engine::Single<CreateCoin> createCoin;
    engine::Single<Knowledge> knowledge;
    engine::Single<LinkForCoins> link;
    engine::Single<RewardADS> rewardADS;

    engine::TaskHandle batches_;
    engine::DateTime dateTime;     ///< The save time that the time away counts from; the year 1 if there is none.
    engine::DateTime dateTimeNow;  ///< When the offline income was last computed.
    double allCoinBonus = 0;       ///< The money per second that it pays.
    double bonusToOffline = 0;     ///< On offer and not collected yet, as are the next two.
    double bonusGold_Offline = 0;
    double bonusKnow_Offline = 0;
    double offered_seconds_ = 0;  ///< The time away that the offer pays for.
    /// The part of the offer that the bonus may still double: each time away as earned, with its least gold bars and
    /// knowledge.
    Amounts plain_offer_{};
    Amounts doubled_offer_{};  ///< The part that it has doubled.
    int focusCount = 0;
};
