#pragma once

#include "collections/achievements/track_views.hpp"
#include "engine/component.hpp"

#include <optional>

class LinkForCoins;

/// The popup that offers gold bars and knowledge at nine tap counts. A count that had been passed when the game
/// started is not rewarded, and an offer that is left open gives way to the next.
class ClicksAchievement : public engine::Component {
public:
    ClaimPanel achieveBonusPanel;

    void PressOkBttn();
    void PressRewardBttn();
    /// Shows the doubled amounts, and pays them a moment later.
    void DoubleBonusFromReward();

private:
    enum class Offer : std::uint8_t { None, Plain, Doubled };

    void on_start() override;
    engine::Task watch_taps();
    void show_amounts() const;
    void pay();
    /// A game that is saved at the very count that was rewarded has not passed it, so only that count is stored.
    void store_paid_count();

    engine::Single<LinkForCoins> hub_;
    int next_milestone_ = 0;
    std::optional<int> paid_taps_;  ///< The milestone that was rewarded last in this run.
    Offer offer_ = Offer::None;
    int goldBonusNow = 0;
    int knowBonusNow = 0;
};
