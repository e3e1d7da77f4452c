#pragma once

#include "economy/price_tables.hpp"
#include "economy/upgrade.hpp"
#include "engine/component.hpp"

namespace engine {
class Image;
}
class AllAncientCoin;
class AllCountries;
class CoinData;
class CreateCoin;
class LinkForCoins;
class MoneyProgress;

/// Six more upgrades, the count of the opened coin levels with the roll that grades a new one, and the prices of the
/// common coins' grades. The economy record stores its levels and its boost.
class Knowledge : public engine::Component {
public:
    /// The rows of the grade prices.
    enum GradePrice : std::uint8_t { InGold, InKnowledge };

    /// The price of raising a common coin by one grade, by currency and by the grade that it has.
    static constexpr std::array<std::array<int, 4>, 2> upCostCommonKnowldge{
        {{480, 720, 1440, 2880}, {240, 360, 720, 1440}}};
    /// The price of raising it from that grade to MS; 0 from MS.
    static int cost_to_top_grade(GradePrice currency, int grade);

    /// Levels 0 up to, but without, this one are open.
    static inline int& qanityOpenCommonCoin = engine::class_wide(0);

    int totalAncientKnowledge = 0;  ///< The ancient coins' share of a batch.
    double totalAllKnowledge = 0;   ///< The knowledge of the next batch.
    int rewardBonus = 1;            ///< 2 while the knowledge boost runs.
    int timer = 0;                  ///< The seconds that boost has left.
    engine::Link<engine::Image> knowFon;
    engine::Link<engine::Object> infoPanelAboutKnowledge;

    // The values that follow from the levels.

    static inline float& connectValueNow_Knowledge = engine::class_wide(1.0F);  ///< Gold bars per merge.
    double au_ChanceNow = 0;                                                    ///< Percent.
    int moreGoldValueNow = 0;                                                   ///< Percent more gold bars per batch.
    int quanityGoldAtCreationValueNow = 1;                                      ///< Knowledge per created coin.
    double gold_Offline_ValueNow = 0;  ///< Percent of a batch's gold bars that a minute away pays.
    /// The gold bars that an exchanged tap brings, by `tapLvl_Knowledge`.
    static constexpr auto tapValueUpgrade_Knowledge =
        step_table<51>({.first = 0.25, .step = 0.25, .doubled_at = {4, 10, 20, 30}});

    // The upgrades.

    static constexpr auto tapCostUpgrade_Knowledge =
        step_table<51>({.first = 180, .step = 180, .doubled_at = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}});
    static constexpr auto connectCostUpgrade_Knowledge =
        step_table<50>({.first = 300, .step = 300, .doubled_at = {5, 10, 15, 20, 25, 30, 35, 40}});
    static constexpr auto au_costNowArray =
        step_table<51>({.first = 270, .step = 270, .doubled_at = {5, 10, 15, 20, 30, 40, 50}});
    static constexpr auto moreGoldArray = step_table<81>(
        {.first = 180, .step = 180, .doubled_at = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80}, .quadrupled_at = {25, 35}});
    static constexpr auto quanityGoldAtCreationArray =
        step_table<98>({.first = 320, .step = 320, .doubled_at = {10, 20, 30, 40, 75}});
    static constexpr auto gold_Offline_NowArray =
        step_table<50>({.first = 250, .step = 250, .doubled_at = {5, 10, 15, 20}});

    int tapLvl_Knowledge = 0;
    int connectLvl_Knowledge = 0;
    int au_level = 0;
    int moreGoldLevel = 0;
    int quanityGoldAtCreationLevel = 0;
    int gold_Offline_level = 0;
    const Upgrade gold_per_tap{Upgrade::KnowledgePoints, tapLvl_Knowledge, tapCostUpgrade_Knowledge};
    const Upgrade gold_per_merge{Upgrade::KnowledgePoints, connectLvl_Knowledge, connectCostUpgrade_Knowledge};
    const Upgrade au_chance{Upgrade::KnowledgePoints, au_level, au_costNowArray};
    const Upgrade more_gold{Upgrade::KnowledgePoints, moreGoldLevel, moreGoldArray};
    const Upgrade knowledge_per_coin{Upgrade::GoldBars, quanityGoldAtCreationLevel, quanityGoldAtCreationArray};
    const Upgrade offline_gold{Upgrade::KnowledgePoints, gold_Offline_level, gold_Offline_NowArray};

    void IncreaseTapForGold() { buy(gold_per_tap); }
    void IncreaseConnectForGold() { buy(gold_per_merge); }
    /// Only once there are chances of VF and XF, on which that of AU builds.
    void AUUpgrade();
    void MoreGold();
    void QuanityGoldAtCreate() { buy(knowledge_per_coin); }
    void OfflineGold() { buy(offline_gold); }

    /// Called by the economy object when it starts.
    void StartBlock();
    /// Opens a coin level and rolls its grade, unless it is open.
    void MaxCoinLvel(int forComparison);
    /// Opens the levels up to the highest on the board.
    void FindCommonCoins();
    /// Recomputes the knowledge of a batch, the ancient coins' share first.
    void AllKnowProductions();
    void CalculationKnowldgeBonus();
    void OpenPanelInfo() { AllKnowProductions(); }
    void ClosePanelInfo();

private:
    void derive_values();
    void buy(const Upgrade& upgrade);
    int roll_grade() const;
    void take_collection_size();

    engine::Single<AllAncientCoin> allAncientCoin;
    engine::Single<AllCountries> allCountries;
    engine::Single<CoinData> coinData;
    engine::Single<CreateCoin> createCoin;
    engine::Single<LinkForCoins> hub_;
    engine::Single<MoneyProgress> moneyProgress;
};
