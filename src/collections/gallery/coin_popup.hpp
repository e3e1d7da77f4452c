#pragma once

#include "engine/component.hpp"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AllCountries;
class CheckNoAdsBonus;
class LinkForCoins;
enum class RewardKind : std::uint8_t;

/// The popup of a common coin: that of the pressed slot while the gallery is shown, else the selected one on the board.
class CoinInfoPanel : public engine::Component {
public:
    engine::Link<engine::Text> coinName, coinCountry, coinLvlTxt, coinGradingScaleTxt;
    engine::Link<engine::Text> revenueCoinTxt;  ///< The income before any factor.
    engine::Link<engine::Text> revenueNowTxt;
    engine::Link<engine::Image> coinImage;
    std::vector<engine::Link<engine::Object>> stars;
    std::vector<engine::Link<engine::Object>> multiplier;  ///< The income factors of VF to MS; at most one is shown.
    engine::Link<engine::Object> UpPan, MaxUpPan;          ///< The two grade dialogs.

    int coinLevel = 0;

    void OpenUpPan() const;
    void OpenMaxUpPan() const;
    /// Shows the grade and the incomes as they are now.
    void ChangeDataBeforeUpCoin() const;

private:
    void on_enable() override;
    void on_disable() override;
    double income_now() const;

    engine::Single<LinkForCoins> hub_;
};

/// Raises the grade of the popup's coin, for gold bars and knowledge or by a bonus offer. Its buttons are evaluated
/// when it is shown and after each rise.
class GradeDialog : public engine::Component {
public:
    engine::Link<engine::Text> goldTxt, knowledgeTxt;
    engine::Link<engine::Button> goldBtt, knowledgeBtt;  ///< Indicators: enabled if the balance covers that price.
    engine::Link<engine::Button> YesBttn;
    engine::Link<CheckNoAdsBonus> checkAdsReward;

    /// The coin as it is, and as it would be.
    struct Preview {
        engine::Link<engine::Image> coin;
        std::vector<engine::Link<engine::Object>> stars;
        engine::Link<engine::Text> factor;
    } before, after;
    engine::Link<engine::Object> prospect;  ///< Holds `after`; hidden at MS.

    /// Pays and raises the grade, if it is below MS and both balances cover the price.
    void UpCommonCoin() const;
    /// The bonus button.
    void ShowRewardToUp() const;
    /// Raises the grade without payment, if it is below MS.
    void UpCommonCoinLvlReward() const;
    void ClosePan() const;

protected:
    /// It raises a coin by `steps` grades, or as far as MS.
    GradeDialog(int steps, RewardKind kind) : steps_(steps), kind_(kind) {}

private:
    struct Price {
        int gold;
        int knowledge;
    };

    void on_enable() override { CheckMaxLvl(); }
    /// Shows the price and sets the buttons.
    void CheckMaxLvl() const;
    int grade() const;
    int next_grade() const;
    Price price() const;
    void show(const Preview& preview, int grade) const;

    engine::Single<AllCountries> allCountries;
    engine::Single<CoinInfoPanel> coinInfoPanel;
    engine::Single<LinkForCoins> hub_;
    int steps_;
    RewardKind kind_;
};

/// By one grade.
class ConfirmUpComon : public GradeDialog {
public:
    ConfirmUpComon();
};

/// Straight to MS.
class MaxLvlConfirmCoomonCoin : public GradeDialog {
public:
    MaxLvlConfirmCoomonCoin();
};
