#pragma once

#include "engine/component.hpp"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine
class CheckRwrBttn;
class LinkForCoins;

/// A panel of fixed offers that turn taps, or merges, into gold bars or auto-merge charges. It sits on the object that
/// shows the panel. An offer that asks for more than the player holds does nothing.
class FixedExchange : public engine::Component {
public:
    struct Offer {
        const int price;
        engine::Link<engine::Button> button;
        engine::Link<engine::Text> yield;
    };

    static constexpr int charges = 10;  ///< What the offer of charges gives.

    Offer small_offer, large_offer;  ///< Of gold bars.
    Offer charges_offer;
    engine::Link<engine::Text> count_text, rate_text;
    engine::Link<engine::Text> all_yield;  ///< The gold bars for all that the player holds.

    void ShopAll() { exchange_for_gold(held()); }
    /// These two leave the exchange: for the ancient coins' shop, and for the upgrades paid in knowledge.
    void AncientShop();
    void KnowledgeUpgrade();

protected:
    FixedExchange(int small_price, int large_price, int charges_price)
        : small_offer{small_price}, large_offer{large_price}, charges_offer{charges_price} {}

    void exchange_for_gold(int count);
    void exchange_for_charges();
    void refresh() const;

    engine::Single<LinkForCoins> hub_;

private:
    virtual int held() const = 0;
    /// Gold bars for one.
    virtual float rate() const = 0;
    virtual void take(int count) = 0;

    void on_enable() override { start(follow_count()); }
    engine::Task follow_count();
    double gold_for(int count) const;
    void Texts() const;
    void CheckMoneyToBuy() const;
};

/// The merge exchange.
class ConnectShop : public FixedExchange {
public:
    ConnectShop() : FixedExchange(50, 200, 350) {}

    void Shop50() { exchange_for_gold(small_offer.price); }
    void Shop200() { exchange_for_gold(large_offer.price); }
    void Shop350() { exchange_for_charges(); }
    void CheckConnect() { refresh(); }
    /// `AncientShop`, and the upgrade panel is hidden too.
    void AncientShoInUpgp();

private:
    int held() const override;
    float rate() const override;
    void take(int count) override;
};

/// Shows and hides the merge exchange.
class OpenCoonectShop : public engine::Component {
public:
    engine::Link<engine::Object> coonetcShop;

    void OpenConnectShop();
    void CloseConnectShop();
};

/// The tap exchange.
class TapShop : public FixedExchange {
public:
    TapShop() : FixedExchange(100, 500, 1500) {}

    void Shop100() { exchange_for_gold(small_offer.price); }
    void Shop500() { exchange_for_gold(large_offer.price); }
    void Shop1500Tap() { exchange_for_charges(); }
    void CheckTaps() { refresh(); }
    /// These two also hide the upgrade panel. The second shows the gallery's ancient coins over the exchange.
    void AncientShop();
    void UpgradeAncientCoin();

private:
    int held() const override;
    float rate() const override;
    void take(int count) override;
};

/// One side of the slider store: how many are chosen, and what they yield.
class TapConectProfitBlock : public engine::Component {
public:
    engine::Link<engine::Slider> slider;
    engine::Link<engine::Text> quaToSell, quaProfit;

    /// Nothing chosen, out of `count`.
    void StartBlock(int count);
    /// Shows and returns the yield.
    double SliderMove(float countNow, float forOneCost);
    void AppointText(double bonusNow);
};

/// The slider store: any number of taps for gold bars and of merges for knowledge, in one exchange. A bonus doubles
/// each side once; moving a slider takes that side's bonus away.
class ManStoreTap : public engine::Component {
public:
    /// What the pending exchange gives.
    static inline double& goldQuaToBy = engine::class_wide(0.0);
    static inline double& knowQuaToBy = engine::class_wide(0.0);

    engine::Link<TapConectProfitBlock> tapBlock, connectBlock;
    engine::Link<engine::Button> close, yesBttn;
    engine::Link<CheckRwrBttn> rwrdBttn;

    void Open();
    void StartBlock();
    void SetValueGold(float valueNow);
    void SetValueKnow(float valueNow);
    void GetProfit();
    void ShowReward();
    void RewardBonus();

private:
    void on_enable() override { StartBlock(); }
    void OpenCloseBttn();

    engine::Single<LinkForCoins> hub_;
    int tapQua = 0;  ///< What the pending exchange takes.
    int connectQua = 0;
    bool gold_doubled_ = false;
    bool knowledge_doubled_ = false;
};
