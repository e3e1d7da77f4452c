#pragma once

#include "engine/component.hpp"

#include <array>
#include <span>

namespace engine {
class Button;
class Text;
}  // namespace engine
class AncientCoinData;
class CheckRwrBttn;
class LinkForCoins;

/// Writes the board's income per second into the label on its own object whenever that is shown.
class ScorePanelText : public engine::Component {
private:
    void on_enable() override;

    engine::Single<LinkForCoins> hub_;
};

/// Opens the panel that breaks a production batch into its sources and counts down to the next one. It sits on the
/// counter, which is never hidden. Only one of the panels behind the three counters is shown at a time.
class BatchDetails : public engine::Component {
public:
    engine::Link<engine::Object> infoPanelAboutGoldBars, infoPanelAboutKnowledge;
    /// That of the mobile variant, and that of the web-platform variant.
    engine::Link<engine::Object> infoPanelAboutMoney, infoPanelAboutMoney2;
    engine::Link<engine::Object> shopCoinInfo;  ///< The collector coins' line, shown if they bring anything.
    engine::Link<engine::Text> shopCoinTxt, timeText;
    std::array<engine::Link<engine::Text>, 5> grade_texts;  ///< What the ancient coins of each grade bring.

protected:
    void hide_all_but(const engine::Object* panel) const;
    /// Toggles one panel, hides the others, and makes sure that the countdown runs.
    void toggle(engine::Object& panel);
    void leave_for_tap_shop(engine::Object& panel) const;
    void show_grades(std::span<const int> brought_by_coin, double factor) const;
    void show_collector_coins(double brought) const;
    /// Called once a second by the countdown.
    virtual void on_second() {}

    engine::Single<AncientCoinData> ancientCoinData;
    engine::Single<LinkForCoins> hub_;

private:
    engine::Task count_down();

    engine::TaskHandle countdown_;
};

/// The gold bars' panel.
class KeyScoreOpenPanel : public BatchDetails {
public:
    engine::Link<engine::Text> goldBarsNowText, goldBaseNowText, goldAncientNowText, mergeGoldCountText;
    engine::Link<CheckRwrBttn> bonus_guard;  ///< Of the button that shows the bonus popup.
    engine::Link<engine::Object> bonus_popup;

    void OpenPanelInfo();
    void ClosePanelInfo();
    void OpenTapShop() { leave_for_tap_shop(*infoPanelAboutGoldBars); }
    /// Only once the bonus cooldown is over.
    void OpenBonusPopup();

private:
    void on_second() override;
};

/// The knowledge panel, and the money panels.
class KnowledgeScoreOpenPanel : public BatchDetails {
public:
    engine::Link<engine::Text> allProfit, ancientProfit, percentTxt, createGoldCountText;

    void OpenPanel();
    void ClosePAnel();
    void OpenTapShop() { leave_for_tap_shop(*infoPanelAboutKnowledge); }
    void OpenMoneyPanel();
    void CloseMoneyPanel();
};

/// The popup that shows one batch of gold bars and offers twice that as a bonus.
class UsualGoldBonusTXT : public engine::Component {
public:
    engine::Link<engine::Text> goldValue;
    engine::Link<engine::Button> rewardBttn, okBttn;

    void PressRwrdBttn();
    /// The grant: the batch is doubled for a second, and then paid.
    void GetDoubleUsualyMoneyBonus();

private:
    void on_enable() override;
    void show_batch(bool offered) const;

    engine::Single<LinkForCoins> hub_;
    bool paying_ = false;
};
