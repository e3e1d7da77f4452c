#pragma once

#include "engine/component.hpp"

#include <array>

class MoneyProgress;

/// The state of the four rare coins, their records and their factors. Each coin is bought once; from then on its items
/// and its grade only grow. Whoever changes a coin recomputes its factor and stores its record.
///
/// It is created after the economy object, whose prices it lowers, and after the rating, whose growth factor it sets.
class AllRareCoin : public engine::Component {
public:
    static constexpr int coin_count = 4;
    static constexpr int top_grade = 4;
    static constexpr int most_diamonds = 10;
    static constexpr int most_cuts = 190;
    static constexpr int most_signs = 10;
    static constexpr int most_scrolls = 20;
    static constexpr int scrolls_before_books = 10;
    static constexpr int most_symbols = 20;

    static inline int& quaRareCoin = engine::class_wide(0);  ///< How many are owned.

    // Each factor is 1 while its coin is not owned.
    static inline double& brasherBonusToCoin = engine::class_wide(1.0);   ///< Of all income.
    static inline double& flowingsBonusToCoin = engine::class_wide(1.0);  ///< Of the point price's growth.
    static inline float& edwardBonusToCoin = engine::class_wide(1.0F);    ///< Of each step of the coin age's price.
    static inline float& barberBonusToWeidthRairing = engine::class_wide(1.0F);  ///< Of the rating weight gained.

    // The Brasher doubloon.
    static constexpr int brasherIncreaseForOneDiamond = 10;
    static constexpr float usual_cut_factor = 1.2F;
    bool brasherOpen = false;
    int brasherLevels = 0;
    int brasherDiamond = 1;
    int brasher_cutDiamond = 0;
    float brasher_inceraseForCutDiamond = usual_cut_factor;

    // The Flowing Hair dollar.
    static constexpr std::array sign_strengths{5.0F, 7.5F, 10.0F, 15.0F, 20.0F};  ///< Percent, by grade.
    bool flowingsOpen = false;
    int flowingsLevels = 0;
    int flowingsSignInfluence = 0;
    float flowingsIncreaseForOneSignInfluence = sign_strengths[0];

    // The Edward florin.
    static constexpr float edwardIncreaseForOneScroll = 0.0025F;
    static constexpr float edwardIncreaseForOneBook = 0.005F;
    bool edwardOpen = false;
    int edwardLevels = 0;
    int edwardScrollsReaded = 0;  ///< Books included.

    // The Barber dime.
    static constexpr std::array barberIncreaseForOneSaphie{1.1F, 1.2F, 1.3F, 1.4F, 1.5F};  ///< One symbol, by grade.
    bool barberOpen = false;
    int barberLevels = 0;
    int barberIluminateSymbol_BD = 0;

    void CalculateQuaRareCoin() const;
    /// The income follows at the rating's next recomputation.
    void CalculatesBrasherBonus() const;
    /// Gives the signs the strength of the coin's grade, and sets the point price's growth factor too.
    void CalculatesFlowingBonus();
    /// Rebuilds the coin age's prices too.
    void CalculatesEdwardBonus() const;
    void CalculateBarberBonus() const;

    void SaveBr() const;
    void SaveFl() const;
    void SaveEdw() const;
    void SaveBrb() const;

private:
    struct SaveRareBr;
    struct SaveRareFl;
    struct SaveRareEdw;
    struct SaveRareBrb;

    void on_create() override;
    void LoadBr();
    void LoadFl();
    void LoadEdw();
    void LoadBrb();

    engine::Single<MoneyProgress> moneyProgress;
};
