#pragma once

#include "engine/component.hpp"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AllAncientCoin;
class MoneyProgress;
class MusiumExpo;

/// The shop: it offers some of the ancient coins that the player lacks, drawn anew whenever it is shown and after each
/// purchase.
class AncientShop : public engine::Component {
public:
    struct Offer {
        engine::Link<engine::Button> button;
        engine::Link<engine::Image> picture;
        engine::Link<engine::Text> name;
    };

    static constexpr std::string_view qustionImg = "badge/unknown";
    static inline int& buyThisAncientCoin = engine::class_wide(0);  ///< The chosen slot; -1 after a purchase.

    std::vector<int> numbersAncientCoin;  ///< The coins not owned; the first ones are on offer, in slot order.
    std::vector<Offer> coinShopBttn;
    engine::Link<engine::Object> paymentWindow;
    engine::Link<engine::Object> ancientInfoPanel;  ///< The view of the coin just bought.

    void ChooseAncientCoin(int choose);
    void ClosePaymeentWindows();
    /// Closes the payment window after a purchase.
    void BuyCoin() { ClosePaymeentWindows(); }
    /// The coin in the chosen slot; -1 if there is none.
    int chosen_coin() const;
    /// Takes the chosen coin off the offer, and draws that anew.
    void remove_chosen();

private:
    void on_enable() override;
    /// The last coin of the list is never drawn forward, so it is offered only when few are left.
    void randomNumberAncCoin();

    engine::Single<AllAncientCoin> allAncientCoin;
};

/// The payment window, which sells the chosen coin for gold bars, merges or money. The price in gold bars grows with
/// the coins bought for gold bars or merges, that in money with those bought for money.
class ConfirmPurchase : public engine::Component {
public:
    static constexpr int merge_price = 4000;
    static inline bool& confirmPurchase = engine::class_wide(false);  ///< A coin has been bought in this visit.

    /// These two can be pressed with more than the price; a purchase needs only the price itself.
    engine::Link<engine::Button> GoldBttn, MnyBttn;
    engine::Link<engine::Image> aversCoinImg, reversCoinImg, shopImg;
    engine::Link<engine::Text> coin_name, merges_held;

    void BuyCoinForGold();
    void BuyCoinForConnect();
    void ByCoinForMoney();
    void Close();

private:
    void on_enable() override;
    engine::Task IEEnoughMoneyForBuy();
    void CreateCoin();

    engine::Single<AllAncientCoin> allAncientCoin;
    engine::Single<AncientShop> ancientShop;
    engine::Single<MoneyProgress> moneyProgress;
    engine::Single<MusiumExpo> musiumExpo;
};

/// Sits on a button that opens the shop, and disables it once every coin is owned.
class AncientBttnToBuy : public engine::Component {
public:
    engine::Link<engine::Object> gold_offer;  ///< If there is one, it is shown while gold bars can buy a coin.

private:
    void on_enable() override;
};

// The prices of the next coin. Each component sits on its label and writes it whenever that is shown.

/// In money; "Max" once money buys no more.
class CostForMoneyTxt1 : public engine::Component {
protected:
    void on_enable() override;
};

/// The same in gold bars.
class ancientForGold1Txt : public engine::Component {
protected:
    void on_enable() override;
};

/// A price that also reads "Max" once every coin is owned, and has the count of coins beside it.
template <class Price>
class PriceWithCount : public Price {
public:
    engine::Link<engine::Text> openCoins;

private:
    void on_enable() override;
};

using CostForMoneyTxt = PriceWithCount<CostForMoneyTxt1>;
using ancientForGoldTxt = PriceWithCount<ancientForGold1Txt>;

/// In gold bars, after a plus sign.
class LitTextAncient : public engine::Component {
    void on_enable() override;
};
