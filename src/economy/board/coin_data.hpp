#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"
#include "localisation/translate_data.hpp"

#include <array>
#include <string>
#include <vector>

/// What there is to know about each level of the common coins, and the income tick: every second each coin pays, and
/// half a second later it pulses.
class CoinData : public engine::Component {
public:
    static constexpr std::string_view tag = "CoinData";
    static constexpr int level_count = 438;
    static constexpr int maxUpCommonCoin = 4;  ///< The top grade, MS.
    static constexpr double firstValue = 0.0001;

    /// The money per payment of each level before any factor: three times that of the level before.
    static constexpr std::array<double, level_count> coinBonus = [] {
        std::array<double, level_count> income{firstValue};
        for (std::size_t level = 1; level < income.size(); ++level)
            income[level] = income[level - 1] * 3;
        return income;
    }();

    /// The id of a level's picture.
    static std::string imageCoin(int level) { return "coin/" + std::to_string(level); }

    TextList nameCoin = TranslateData::coinNames(TextTable::english);   ///< By level, in the current language.
    std::vector<int> commonCoin_UpLvl = std::vector<int>(level_count);  ///< The grade of each level.
    engine::Event OnMonneAddEvent;
    engine::Event OnIncreaseSizeCoinEvent;

    /// The grade of a level, 0 to 4; any other value counts as 0.
    int grade(int level) const;
    /// What the grade of a level multiplies its income by.
    int grade_factor(int level) const { return 1 << grade(level); }
    void LangChange();

private:
    void on_create() override;
    void on_start() override { start(tick()); }
    engine::Task tick();
};
