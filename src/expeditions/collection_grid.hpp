#pragma once

#include "expeditions/region_map.hpp"

namespace engine {
class Button;
class Particles;
}  // namespace engine
class OpenDiger;
class RewardADS;
class Saler;
class UpData;

/// A cell for one coin kind: its picture in the frame of its tier, and a count.
class CoinDigger : public engine::Component {
public:
    static inline int& numer = engine::class_wide(0);  ///< The kind of the cell last pressed.

    engine::Link<engine::Image> slotImage, coinImage;
    engine::Link<engine::Object> coin;  ///< Holds the picture and the count.
    engine::Link<engine::Text> text;
    engine::Link<engine::Particles> particle;
    bool in_storage = false;
    int num = 0;  ///< The kind.

    /// Takes a kind's frame and picture; beyond the region's kinds it is a dim, empty frame.
    void draw(int region, int kind);
    void show_count(int count) const;
    /// Opens the popup of its kind.
    void PreesOnSlot() const;
};

/// One cell for each kind of the largest region.
using CoinCells = std::array<engine::Link<CoinDigger>, CountryData::totalCoins.back()>;

/// The collection grid of the expedition screen: the coins held in the current region. The first find of a kind
/// discovers it, and the last discovery completes the region.
class FrontCountry : public engine::Component {
public:
    CoinCells coinDigger;
    engine::Link<engine::Text> countryNameTxt, allCoinToFidnTxt;
    engine::Link<engine::Image> countryImage;
    engine::Link<engine::Object> allCoinReady;  ///< The completion popup.

    void VisualData(int country);
    /// Draws the counts again.
    void OpenCoin();
    /// Shows a coin that has just been added to the store, and offers it to the buyer.
    void OpenNewDiggerCoin(int num);

private:
    void show_discovered_count() const;
    void CheckAllCoinFind();

    engine::Single<AllDiggerCoins> allDiggerCoins;
    engine::Single<CheckReadyCountry> checkReadyCountry;
    engine::Single<Saler> saler;
};

/// The storage: one coin of every kind that has been discovered in the current region.
class StorageCoin : public engine::Component {
public:
    CoinCells coinDiggers;

    void VisualData(int country);
    void show_discovered();

private:
    void on_enable() override { show_discovered(); }

    engine::Single<AllDiggerCoins> allDiggerCoins;
};

/// The popup of the kind whose cell was pressed.
class CoinPanel : public engine::Component {
public:
    engine::Link<engine::Text> coinNameTxt, coinCostTxt, tier_name;
    engine::Link<engine::Image> photoCoinImg, slotImg;

private:
    void on_enable() override { AssignData(CoinDigger::numer); }
    void AssignData(int n);

    engine::Single<NowCountry> nowCountry;
    engine::Single<UpData> upData;
};

/// The popup of a completed region, which pays its gold bars and knowledge. They are offered only once in a game, so
/// if the game is saved with the popup open they are paid then: no record holds the completion without its prize.
class BonusAllCoin : public engine::Component {
public:
    CompletionCoinView coin;
    engine::Link<engine::Text> coinBonusTxt, knowBonusTxt;
    engine::Link<engine::Button> rewardBttn;
    engine::Link<engine::Particles> particleSystems;

    void YesBttn();
    void CallReward();
    /// Doubles both amounts, once.
    void RewardBonus();

private:
    void on_create() override;
    void on_enable() override;
    void show_amounts() const;
    /// Pays what has not been paid yet.
    void pay();

    engine::Single<RewardADS> rewardADS;
    int goldbonus = 0;
    int knowbonus = 0;
    int gold_paid_ = 0;
    int knowledge_paid_ = 0;
    bool doubled_ = false;
};
