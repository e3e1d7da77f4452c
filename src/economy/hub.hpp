#pragma once

#include "engine/component.hpp"

namespace engine {
class Text;
}
class AllAncientCoin;
class AllDiggerCoins;
class CoinData;
class CombineCoins;
class CreateCoin;
class Knowledge;
class KnowledgeTXT;
class MoneyProgress;
class Quanity;
class Raiting;
class RewardADS;
class TapTXT;
class TXTallKeyes;
class TxtRaitingMain;

/// The resource hub: the links to the main objects, and the road by which gold bars, knowledge, rating points, taps and
/// merges change. Each operation changes a balance, counts a gain in the statistics and shows the new balance. A
/// negative amount pays; the caller has tested the balance.
class LinkForCoins : public engine::Component {
public:
    static inline engine::Link<LinkForCoins> instanse;

    engine::Single<Knowledge> knowledge;
    engine::Single<Quanity> qua;
    engine::Single<CombineCoins> combineCoins;
    engine::Single<CoinData> coinData;
    engine::Single<MoneyProgress> moneyProgress;
    engine::Single<AllAncientCoin> allAncientCoin;
    engine::Single<AllDiggerCoins> allDiggerCoins;
    engine::Single<Raiting> raiting;
    engine::Single<CreateCoin> createCoin;
    engine::Single<RewardADS> rewardADS;
    engine::Single<TXTallKeyes> tXTallKeyes;
    engine::Single<KnowledgeTXT> knowledgeTXT;
    engine::Single<TxtRaitingMain> txtRaiting;
    engine::Single<TapTXT> tapTXT;
    engine::Link<engine::Object> allInfoPanel;  ///< The coin info popup.
    engine::Link<engine::Object> parentObj;     ///< The coin picture that follows a drag.
    engine::Link<engine::Text> keySpeedTxt;     ///< Gold bars per batch.
    engine::Link<engine::Text> knowSpeedTxt;    ///< Knowledge per batch.

    /// Registers this hub unless a live one is registered.
    void StartBlock();

    /// Raises no event.
    void Gold_Know_Inc(double goldBonus, double knowBonus);
    /// These two also raise the economy's event of their currency.
    void Know_Inc(double knowBonus);
    void Gold_Increase(double goldBonus);
    void Raiting_Plus(double profit);
    /// For the statistics, a gain of taps or merges counts as one, whatever its size.
    void Tap_Inc(int profit);
    void Connect_Inc(int profit);

    /// Recompute and show the gold bars, and the knowledge, of the next batch.
    void Keys_Profit_Change();
    void Know_Speed_Change();

private:
    void on_create() override;
    void add_gold(double amount) const;
    void add_knowledge(double amount) const;
    void show_rates() const;
};
