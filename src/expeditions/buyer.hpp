#pragma once

#include "engine/component.hpp"

#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine
class AllDiggerCoins;
class FrontCountry;
class NowCountry;
class OpenDiger;
class RewardADS;
class SalerPanel;
class UpData;

/// The coin buyer, who offers gold bars for all coins held in the current region. He also keeps the tally of a run.
class Saler : public engine::Component {
public:
    /// The coins found since the last result was closed and their value, and the best of each.
    static inline int& coinCountForOneExpedition = engine::class_wide(0);
    static inline float& goldForOneExpedition = engine::class_wide(0.0F);
    static inline int& coinCountForOneExpedition_Max = engine::class_wide(0);
    static inline float& goldForOneExpedition_Max = engine::class_wide(0.0F);

    int coinsCount = 0;
    int goldCount = 0;  ///< The offer.
    bool doubled = false;
    engine::Link<engine::Text> coinsCountTxt, goldTxt;

    /// Makes the offer anew from what is held, rounding once. A doubling stays until the coins are sold.
    void CalculateData();
    /// Adds one coin of a kind to the offer and to the tally, rounding it by itself.
    void AddOneCoinCost(int num);
    void SellAllCoins();
    void CallReward();
    /// Doubles the offer, once.
    void SellAllCoinsBeforeReward();
    static void ResetOneExpeditionData();
    /// Stores the doubled offers that wait for their sale, with the found coins, so that a game ended before the sale
    /// neither loses a doubling nor lets it be asked for again.
    void save_doubled_offers() const;

private:
    void on_create() override;
    void ResetData();
    void draw() const;

    /// The doubled offer of each region that waits for its sale, in gold bars; 0 where there is none.
    std::vector<int> doubled_offers_;

    engine::Single<AllDiggerCoins> allDiggerCoins;
    engine::Single<FrontCountry> frontCountry;
    engine::Single<NowCountry> nowCountry;
    engine::Single<OpenDiger> openDiger;
    engine::Single<RewardADS> rewardADS;
    engine::Single<SalerPanel> salerPanel;
    engine::Single<UpData> upData;
};

/// The sale panel. Once the offer has been doubled, every way off it waits for the sale: leaving it would let the
/// offer be made anew, undoubled, and doubled again.
class SalerPanel : public engine::Component {
public:
    engine::Link<engine::Text> text, coins_text;
    engine::Link<engine::Button> rwrdBttn, closeBttn;
    /// The other buttons that hide the panel or lead away from it.
    std::vector<engine::Link<engine::Button>> exits;

    void RerfeshRewardData() const;

private:
    void on_enable() override { RerfeshRewardData(); }

    engine::Single<Saler> saler;
};
