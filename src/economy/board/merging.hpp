#pragma once

#include "engine/component.hpp"

#include <array>

namespace engine {
class Text;
}
class Coin;
class CreateCoin;

/// The auto-merge. While it is switched on, a full board spends a charge on a run that merges pair after pair, until
/// no two coins share a level.
class CombineCoins : public engine::Component {
public:
    static inline int& conectQuanity = engine::class_wide(0);  ///< The charges.

    std::array<engine::Link<engine::Object>, 2> imageForButton;  ///< The switch: off, and on.
    engine::Link<engine::Text> conQuanText;

    /// Flips the switch.
    void ConnectPress();
    /// Starts a run if the board is full, the switch is on, there is a charge and no run is under way.
    void CombineCoin();
    /// Ends a run at once, even in the middle of a merge, whose reward is then paid.
    void StopCombineCorutine();
    /// Shows the charges.
    void TextConect();

private:
    void on_start() override;
    engine::Task run();
    /// Pays the reward of a merge that has been made and not yet paid, so that no save stores one without the other.
    void pay_owed_merge();
    bool find_pair();
    double pause() const;
    void show_markers(bool shown) const;
    void show_switch() const;

    engine::Single<CreateCoin> createCoin;
    bool activeBut = false;  ///< The switch.
    engine::TaskHandle run_;
    engine::Link<Coin> firstCoin, secondCoin;  ///< The first stays.
    bool merge_owed_ = false;
};

/// Orders the board by level, the highest first.
class SortCoin : public engine::Component {
public:
    void SortCoins();

private:
    engine::Single<CreateCoin> createCoin;
};
