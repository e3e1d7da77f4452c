#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"

#include <vector>

class AncientCoinData;
class Knowledge;

/// The ancient coins that the player owns, and what they bring together.
class AllAncientCoin : public engine::Component {
public:
    static constexpr int totalCoinsAncient = 22;

    static inline int& bonusGoldBar_AncientCoin = engine::class_wide(0);            ///< Per batch.
    static inline int& bonusKnowledge_AncientCoin = engine::class_wide(0);          ///< Per batch.
    static inline double& bonusMuchMoney_AncientCoin = engine::class_wide(1.0);     ///< A factor of all income.
    static inline float& bonusCrazy_AncientCoin = engine::class_wide(0.0F);         ///< Percent points.
    static inline int& bonusTap_AncientCoin = engine::class_wide(0);                ///< Fewer taps for a coin.
    static inline float& bonusCreationTime_AncientCoin = engine::class_wide(0.0F);  ///< Fewer seconds.

    std::vector<int> openCoinList;  ///< Their numbers, in order of purchase. The economy record stores it.
    engine::Event ChangeMoneyBonus_Event;
    engine::Event ChangeCrazyBonus_Event;
    engine::Event ChangeTaps_Event;
    engine::Event ChangeCreationTime_Event;

    int owned_count() const { return static_cast<int>(openCoinList.size()); }
    bool owns(int coin) const;
    /// Whether every coin is owned.
    bool CheckUncoveredCoins() const { return owned_count() == totalCoinsAncient; }

    /// Takes the list of the economy record, without the numbers that are repeated or are no coin's.
    void load(const std::vector<int>& stored);
    /// Called by the economy object when it starts: settles how many coins were bought each way, and the totals.
    void StartBlock();
    void AddNewCoin(int coinNum);
    /// Recomputes the totals and announces them. That of knowledge is then without the boost's factor.
    void CalculateTotalBonusAncientCoin();
    /// Recomputes the total of knowledge with the boost's factor.
    void CalculateKnowBonus_AnceintCoin();
    /// Announces the money factor and the crazy profit.
    void CallAllEvents();

private:
    void on_create() override { ZeroBonus(); }
    static void ZeroBonus();

    engine::Single<AncientCoinData> ancientCoinData;
    engine::Single<Knowledge> knowledge;
};
