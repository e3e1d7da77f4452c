#pragma once

#include "economy/board/coin_data.hpp"
#include "engine/component.hpp"
#include "engine/graphics/geometry.hpp"

namespace engine {
class Image;
class Particles;
class Text;
}  // namespace engine
class Coin;
class LinkForCoins;
class Slot;

/// Which coin the player has picked.
struct ManageCoin {
    static inline int& firstCoinLevel = engine::class_wide(0);  ///< Its level when it was tapped.
    static inline engine::Link<Coin> coinForDestroy;            ///< The selected or dragged coin: it leaves at a merge.
    static inline engine::Link<Coin> coinToInfo;                ///< The coin that the info popup was opened for.
};

/// A coin on the board. It pays at every income tick (coin.cpp), and is merged and moved by taps and by dragging
/// (coin_handling.cpp).
class Coin : public engine::Component {
public:
    static constexpr int maxLevelCoin = CoinData::level_count - 1;
    static constexpr int crazyCoeficent = 50;

    /// The global income factor, by which every coin's income is multiplied.
    static inline double& allBonusCoef = engine::class_wide(1.0);
    /// Recomputes that factor. Its caller then raises an event on which the coins price themselves again.
    static void CalcBonusMultiplier();

    int coinLevel1 = 0;
    double coinBonus = 0;     ///< Money per payment.
    bool coinChoose = false;  ///< It is the selected one.

    engine::Link<engine::Image> picture;
    engine::Link<engine::Text> level_text;
    engine::Link<engine::Object> imagetoChoose;  ///< The selection marker.
    engine::Link<engine::Text> coinBonusText, crazyBonusText;
    engine::Link<engine::Particles> particleSystemInObj;

    void ChangeCoinBonus();
    /// Shows the picture and takes the income of a level that has been set from outside.
    void ChangeCoinAge();
    /// The same after a merge, which may also open a new level.
    void ChangeDataCoin();

    /// Whether both are on the board, are different coins, and have the same level below the top.
    bool merges_with(const Coin* other) const;
    /// Rises a level, and `other` leaves the board.
    void absorb(Coin& other);
    /// Counts a merge and pays its gold bars.
    static void reward_merge();
    void leave_board();

    /// A finger has come down on it.
    void ChooseCoin();
    void deselect();
    void drag_to(engine::Vec2 point);
    void end_drag(bool dropped);

private:
    void on_create() override;
    void on_start() override;
    void on_disable() override;

    void AddMoney();
    void IncreaseSizeCoinEvent();
    void set_scale(float scale) const;
    void clear_selection() const;
    void begin_drag();
    void find_drag_target();
    void forget_drag_target();

    engine::Single<LinkForCoins> linkForCoins;
    double crazyBonus = 0;
    bool counted_ = false;            ///< Among the board's filled slots.
    bool firstSvipeClick = false;     ///< It is being dragged.
    engine::Link<Coin> chosingCoins;  ///< The target of the drag: a coin,
    engine::Link<Slot> chosingSlot;   ///< or an empty slot,
    engine::Vec2 standartScale_Slot;  ///< which swells from this scale.
};
