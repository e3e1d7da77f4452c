#pragma once

#include "engine/component.hpp"

#include <array>
#include <string>
#include <vector>

class AllAncientCoin;

/// What each of the 22 ancient coins yields, and its grade, stored as "sa". The tables are by coin number, and hold
/// every coin, owned or not.
class AncientCoinData : public engine::Component {
public:
    struct SaveAncient;

    static constexpr int coin_count = 22;
    static constexpr int top_grade = 4;

    template <class T>
    using ByCoin = std::array<T, coin_count>;

    static constexpr ByCoin<int> BaseGoldBarsMinningArray{25, 20, 30, 35, 20, 25, 30, 35, 20, 25, 20,
                                                          20, 15, 25, 20, 25, 40, 25, 25, 35, 15, 25};
    static constexpr ByCoin<int> BaseValueMoneyArray{2, 4, 3, 3, 3, 2, 2, 2, 4, 2, 2, 3, 4, 2, 2, 3, 4, 2, 2, 3, 4, 2};
    static constexpr ByCoin<int> BaseKnowledgeArray{15, 15, 17, 8, 9, 10, 12, 8,  10, 12, 11,
                                                    14, 16, 11, 9, 8, 8,  11, 13, 7,  25, 20};

    // Each coin has exactly one of these three bonuses, whatever its grade.

    /// Percent points of crazy profit.
    static constexpr ByCoin<float> increaseCrazyBonusArray{1,    0, 1.5F, 0, 0, 1,    0, 2, 0,    0, 0,
                                                           1.5F, 0, 0,    2, 0, 1.5F, 0, 0, 1.8F, 0, 1.8F};
    static constexpr ByCoin<int> reduceTapsCoinProductionArray{0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1,
                                                               0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0};
    /// Seconds.
    static constexpr ByCoin<float> reduceCreationTimeArray{0, 0, 0,    0, 0,    0, 0, 0,    0.1F, 0.1F, 0,
                                                           0, 0, 0.1F, 0, 0.1F, 0, 0, 0.1F, 0,    0,    0};

    /// The rating weight that an exhibition brings, by grade.
    static constexpr std::array costRatingAncientCoinArray{0.25F, 0.5F, 0.75F, 1.0F, 2.0F};
    /// The gold bars, knowledge and merges that lead from a grade to the next.
    static constexpr std::array gold_UpCost_Ancient{10'000, 25'000, 50'000, 120'000};
    static constexpr std::array know_UpCost_Ancient{4'000, 15'000, 40'000, 90'000};
    static constexpr std::array connect_UpCost_Ancient{60, 120, 180, 250};

    /// The factors that a collection of some size gives to the yields of all its coins.
    struct CollectionStep {
        int size, gold, knowledge, money;
    };
    static constexpr std::array<CollectionStep, 5> collection_steps{
        {{0, 1, 1, 1}, {5, 2, 1, 1}, {9, 2, 2, 1}, {13, 2, 2, 2}, {17, 4, 4, 4}}};

    /// The ids of a coin's two pictures.
    static std::string obverse(int coin);
    static std::string reverse(int coin);

    std::vector<int> lvlAncientCoinArray = std::vector<int>(coin_count);  ///< The grades, 0 to 4.
    /// The yields now: the base times the factors of the collection and of the grade.
    ByCoin<int> increaseGoldBarsMinningArray{}, increaseValueMoneyArray{}, increasingKnowledgeArray{};
    int goldBonus = 1, knowBonus = 1, moneyBonus = 1;  ///< The collection's factors.

    int grade(int coin) const;
    /// False, with every grade at 0, if there is no record.
    bool Load();
    void Save() const;
    void CheckSizeBonus();
    void CalculationAncientBonus_DependesLevel();

private:
    void on_create() override;

    engine::Single<AllAncientCoin> allAncientcoin;
};
