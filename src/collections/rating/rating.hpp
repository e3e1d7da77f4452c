#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"

class ButtonUpgrade;
class LinkForCoins;

/// The collector rating, which multiplies all income. Money earned buys pending points at a growing price, and the
/// gift of the collection turns those into rating points. It is stored as "sr" whenever the economy record is.
class Raiting : public engine::Component {
public:
    static constexpr double fisrtPriceRaiting = 1e9;  ///< The point price of a new collection.

    static inline double& raitingAll = engine::class_wide(0.0);       ///< Rating points.
    static inline double& oneRaitingCost = engine::class_wide(1.0);   ///< The weight: percent of income per point.
    static inline double& raitingBonusALL = engine::class_wide(0.0);  ///< The rating percent: points times weight.
    static inline double& raitingIncrease = engine::class_wide(1.0);  ///< The rating multiplier.

    static inline double& allMoneytToGame = engine::class_wide(0.0);         ///< Earned towards the next pending point.
    static inline double& fisrtPrice = engine::class_wide(0.0);              ///< The price of that point.
    static inline double& allBonusWithoutPercent = engine::class_wide(0.0);  ///< Pending points.
    static inline double& tags = engine::class_wide(0.0);               ///< The count at which the price grows next,
    static inline double& coeficentRaitings = engine::class_wide(0.0);  ///< and by what factor.

    // The museum's clock, in seconds.
    static inline int& timeOfExpozitionCoin = engine::class_wide(0);  ///< The length of an exhibition,
    static inline int& timerNow = engine::class_wide(0);              ///< and how much of it has gone by.
    static inline int& numberCoinToExpo = engine::class_wide(0);      ///< The exhibited ancient coin, or -1.
    static inline int& timeBeforeExpo = engine::class_wide(0);        ///< The length of the wait for one,
    static inline int& timeBeforeExpoNow = engine::class_wide(0);     ///< and how much of it has gone by.

    engine::Event ChangeRaiting_Event;

    /// Brings the rating multiplier, and every coin's income with it, up to date with the points and the weight.
    void CalculationRaitindBonus();

    /// Spends the money earned on pending points. Money that only equals the price buys none.
    static void buy_pending_points();
    /// No money earned, no pending points, and the first price.
    static void clear_pending_points();
    /// Buys pending points now and every five seconds, until it is stopped.
    void StartIECorutine() { restart(accrual_, RaitingNow()); }
    void stop_accrual() { accrual_.stop(); }

    /// Counts the exhibition of the exhibited coin in the statistics.
    static void IncreaseStatsAncientCoin();

    void SaveRt();
    /// Leaves the rating panel for the ancient coins in the gallery.
    void PuchaseAncientCoin();

private:
    void on_create() override;
    void on_start() override { StartIECorutine(); }
    static void LoadRt();
    static void RaitingIncrease();
    engine::Task RaitingNow();

    engine::Single<LinkForCoins> hub_;
    engine::Single<ButtonUpgrade> navigation_;
    engine::TaskHandle accrual_;
};

/// The rating points on the main screen; it sits on their label.
class TxtRaitingMain : public engine::Component {
public:
    void FormatToString();

private:
    void on_enable() override { FormatToString(); }
    void on_start() override { FormatToString(); }
};
