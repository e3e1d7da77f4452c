#pragma once

#include "engine/component.hpp"

#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine
class AllCountries;
class LinkForCoins;

/// Raises as many opened coins to MS as the gold bars and the knowledge cover, the lowest levels first. Its bonus offer
/// makes the same purchase and raises up to as many again for nothing.
///
/// The selection is a snapshot: it is made when this is shown, when its panel opens and after each purchase.
class MaxMoneyUp : public engine::Component {
public:
    engine::Link<engine::Object> UpPanel;
    engine::Link<engine::Text> moneyQua, moneyQua1;  ///< The number of coins: on the opener, and in the panel.
    engine::Link<engine::Text> coldCostTxt, knowCostTxt;
    engine::Link<engine::Text> rewardTxt;  ///< The number of free coins.
    engine::Link<engine::Button> rewardBttn, yesBttn, closeBttn;

    /// Toggles the panel, unless the selection is empty.
    void OpenPanel();
    void ClosePan() const;
    void UpMaxCoin();
    /// The bonus button.
    void ShowReward() const;
    /// The purchase with the free coins. The panel shows the result for three seconds.
    void RewardBonus();

private:
    void on_enable() override;
    void on_disable() override;

    void CalculateMaxQuanMoneyToUp();
    /// As many free coins as are selected, but no more than the purchase leaves below MS.
    void CalclateRewardBonus();
    void CheckRwrdBttn() const;
    /// Pays for the selection and raises it. False, and nothing happens, if a balance falls short.
    bool buy_selection() const;
    engine::Task show_result();
    void enable_buttons(bool enabled) const;

    engine::Single<AllCountries> allCountries;
    engine::Single<LinkForCoins> hub_;
    std::vector<int> maxCounToUp;  ///< The selected levels.
    int costGold = 0;
    int costKnow = 0;
    int moneyForReward = 0;  ///< The free coins.
};
