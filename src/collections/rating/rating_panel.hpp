#pragma once

#include "engine/component.hpp"

#include <array>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine
class AllCountries;
class LinkForCoins;
class Raiting;

/// The rating panel. It shows the rating and what the collection would bring, and carries out the gift of the
/// collection: the board, the money, the upgrades paid in money and the grades go, and rating points come.
///
/// A gift is confirmed first and applied a moment later, in one step that no save and no new coin can come between. It
/// is stored as soon as it is applied.
class RaitingPanel : public engine::Component {
public:
    using Label = engine::Link<engine::Text>;

    /// What the levels of one grade add to a gift.
    struct GradeBonus {
        int grade;
        float percent;  ///< For each level.
        int count = 0;
        Label count_text{}, bonus_text{};
    };

    std::array<GradeBonus, 4> grades{{{1, 0.25F}, {2, 0.5F}, {3, 0.75F}, {4, 1.5F}}};
    Label allRaitingTXT, costOneRaitingTXT, valueIncrAllRaitingTXT;  ///< The rating's points, weight and percent.
    Label earnedRaittngTxt, totalRaitingTXT;  ///< The gift rating: on the panel, and in the confirmation.
    Label size_text, size_bonus_text;         ///< The collection size and its multiplier.
    engine::Link<engine::Object> commonCoinGiftPAnel, learningRaitingPanel;  ///< The confirmation and the help.
    engine::Link<engine::Button> raitingForRewardBttn, yesBttn, noBttn;

    /// What a collection of that size multiplies the gift rating by.
    static int CollectSizeRaitingBonus(int sizeCollection);
    /// Recomputes the rating multiplier, and writes the panel.
    void AllTexts();

    void OpenCommonGiftPanel();
    void CloseCommonGiftPanel();
    void OpenLearningPanel();
    void CloseLearningPanel();

    /// These three do nothing while a gift is under way.
    void ConfirmGiftCoin();
    void Showreward();
    /// The gift at twice its rating.
    void RewardBonus();

    // The museum's section (museum/museum_panels.cpp).

    /// One of these three is shown: for a museum that is ready or still closed, that waits, or that exhibits.
    engine::Link<engine::Object> giveCoinToExpo, timeGiveCoinToExpo, expoNowPanel;
    engine::Link<engine::Object> coin_needed;  ///< Says why it is closed.
    Label timeBeforeExpo;
    engine::Link<engine::Button> speedUpBeforeExpoRwrBttn, speedUpINExpoRwrBttn;

    void CheckWorkPanel();
    /// These two enable the speed-up of the wait, and that of the exhibition.
    void CheckRewardBttn();
    void CheckRewardBttn1();
    void TimeBeforeExpoTXT();

private:
    void on_enable() override;
    void on_disable() override;
    engine::Task CheckRairting();
    /// Buys the pending points, and works out the gift rating.
    void CalculateRaiting();
    void CheckRewardBttn2();

    void begin_gift(double points, double seconds_shown);
    void DeleteAllCoin();
    static void IncreaseStats(const std::vector<int>& grade_of_level);

    engine::Single<LinkForCoins> hub_;
    engine::Single<Raiting> raiting;
    engine::Single<AllCountries> allCountries;
    engine::TaskHandle refresh_;
    double allReitingBonus = 0;     ///< The gift rating.
    double retingForComonCoin = 0;  ///< What the gift under way credits.
    bool giving_ = false;
};

/// Shows and hides the rating panel over whatever else is open.
class OpenRaitingPanel : public engine::Component {
public:
    engine::Link<engine::Object> raitingPanel;

    void OpenPanel();
};
