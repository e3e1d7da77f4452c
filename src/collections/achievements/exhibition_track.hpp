#pragma once

#include "collections/achievements/track_views.hpp"
#include "engine/component.hpp"

#include <array>
#include <vector>

class Achivement;
class LinkForCoins;

/// The exhibition track's claim panel; its reward is rating weight.
struct PanelExpoBonus : ClaimPanel {
    std::vector<engine::Link<engine::Object>> stars;  ///< One for each milestone before the selected one.

    void FormatToString(int clicks, float raiting) const;
};

/// The exhibition track: nine milestones, each a number of exhibitions of coins of at least some grade, and each
/// claimed once, in any order, for rating weight. It sits on the achievements panel; `Achivement` stores its claims.
class ExpoCoinAch : public engine::Component {
public:
    struct Milestone {
        int least_grade;
        int exhibitions;
        float weight;  ///< Before the Barber dime's factor and the collector coins' bonus.
    };

    static constexpr std::array<Milestone, 9> milestones{{
        {1, 3, 1.5F},
        {2, 3, 2.25F},
        {3, 3, 3},
        {4, 3, 6},
        {1, 10, 5},
        {2, 10, 7.5F},
        {3, 10, 10},
        {4, 10, 20},
        {0, 50, 25},
    }};

    std::vector<bool> wasRecievied2Array = std::vector<bool>(milestones.size());  ///< Which have been claimed.
    std::array<AchiveBlock, milestones.size()> rows;
    PanelExpoBonus panelRaitingBonus;

    /// Brings the rows up to date, and lights the achievements button if a milestone can be claimed.
    void CheckAchievements();

    /// Selects a milestone, which fixes its gain, and opens the claim panel.
    void PressBttn(int num);
    void close_claim();
    void GetExpoBonus();
    void PressRewardBttn();
    /// Pays twice the gain at once, and leaves it on show for a second.
    void DoubleBonusFromReward();

private:
    void on_enable() override { FillProgress(); }
    void FillProgress() const;
    AchiveBlock::State state(int num) const;
    bool claimable(int num) const { return state(num) == AchiveBlock::State::Reached; }
    void pay();
    void finish_claim();

    engine::Single<LinkForCoins> hub_;
    engine::Single<Achivement> achivement;
    engine::Single<ButtonAchive> achieveBttn;
    int achivNumber = 0;        ///< The selected milestone,
    float raitingBonusNow = 0;  ///< and its gain.
};
