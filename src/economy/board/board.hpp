#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"

#include <functional>
#include <span>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine
class Coin;
class LinkForCoins;

struct EventMan {
    static inline engine::Event createNewCoin;  ///< Raised by every coin when it starts.
};

/// A place on the board. Its object carries its picture and its button, and has the coin on it as its child.
class Slot : public engine::Component {
public:
    /// Null if it is empty.
    Coin* coin() const;
    /// Moves the selected coin here, if it is empty.
    void ClickToSlot();
};

/// The board: its slots, its coins, and the making of new ones by the countdown and by taps.
class CreateCoin : public engine::Component {
public:
    static constexpr int columns = 5;
    static constexpr int rows = 6;
    static constexpr int openSlots = 20;                  ///< Open from the start.
    static constexpr int countToCreateBegininValue = 10;  ///< Taps for a coin, before the ancient coins' bonus.

    static inline int& filledSlots = engine::class_wide(0);
    /// The board is full: the countdown rests, and the auto-merge may start.
    static inline bool& isSlotsFilled = engine::class_wide(false);

    std::function<Coin&()> coinl;                   ///< Makes a coin that is not yet anywhere.
    std::vector<engine::Link<Slot>> all_Slots;      ///< In board order.
    std::vector<engine::Link<Coin>> all_Coins;      ///< In order of creation.
    engine::Link<engine::Image> coinsImageForLoad;  ///< The countdown's bar.
    engine::Link<engine::Text> tapText, tapText1;   ///< Both show the taps still needed.
    engine::Link<engine::Text> moneyMiningSpeedNowText1;

    float timeForInstatiate = 0;  ///< The seconds between two coins.
    int timer = 0;                ///< The seconds that the creation boost has left.
    float rwrSpeedBonusl = 1;     ///< Divides the interval: 5 while that boost runs.

    std::span<const engine::Link<Slot>> open_slots() const;
    /// In board order.
    std::vector<Coin*> coins() const;
    /// Without crazy payments.
    double income_per_second() const;
    /// The length in which the reach of a drag is measured, in canvas units.
    float world_unit() const;

    /// Puts a coin of the coin age on an empty slot. It is not counted as created, and brings no knowledge.
    Coin& place_coin(Slot& slot);
    /// Makes a coin as the countdown does, and adds an interval to the countdown.
    void CreateOneCoin() { create_by_countdown(1); }
    void CreatCoinToTap();
    /// Takes `coin` off the list if `i` is -1, and appends it otherwise.
    void AllCoins_List_Filling(Coin& coin, int i);
    /// Pays the knowledge for one created coin.
    void CheckGoldForCreate();
    void remove_all_coins() const;

    /// Shows the income per second.
    void SpeedMoneyMining();
    /// Prices every coin again, after a change of grades.
    void ReCalcAllCoinUpBonus();
    /// Recomputes the interval. A running countdown may get shorter by it, never longer.
    void ChangeCraetionTime();
    void CheckTapsToCreateCoin();
    /// Shows which slots are open.
    void OpenSlots();

private:
    void on_start() override;
    engine::Task CreateCoins();
    /// Whether this creation brings two coins.
    bool CheckToCreateCoinC() const;
    /// Fills that many of the first empty open slots, if there are any. False if there was none.
    bool create(int count);
    void create_by_countdown(int count);
    float interval() const;
    void set_taps_needed(int taps);

    engine::Single<LinkForCoins> hub_;
    float timeNow = 0;  ///< The countdown.
    int countTapToCreate = countToCreateBegininValue;
    int coinTap = countToCreateBegininValue;  ///< The taps still needed.
};
