#pragma once

#include "collections/rare/rare_price.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"

class AllAncientCoin;
class AllCountries;
class AllRareCoin;
class Raiting;

/// The rare coins' shop. It sells each coin once, to a player who meets its terms, and then leads to the coin's panel
/// in the gallery.
class ShopRare : public engine::Component {
public:
    static constexpr int brasherCoinCost = 3000;  ///< Rating points, as for the florin and the dime.
    static constexpr int flowingGoldCost = 35000;
    static constexpr int flowingKnowCost = 25000;
    static constexpr int edwardCoinCost = 50000;
    static constexpr int barberCoinCost = 100000;

    static constexpr int flowingByTerms_FourthLvlCoin = 10;  ///< Common coins given away at grade MS.
    static constexpr int flowingByTerms_Diamond = 3;
    static constexpr int ancientCollectionSize_Ed = 7;
    static constexpr int expeditionCount_BD = 10;  ///< Exhibitions.

    /// A coin's place in the shop.
    struct Offer {
        engine::Link<engine::Button> button;  ///< Opens the panel of its terms.
        engine::Link<engine::Object> picture, owned_mark, terms_panel;
    };
    Offer brasher, flowing, edward, barber;

    // What is still missing of each term.
    static int missing_mint_coins();
    int missing_diamonds() const;
    int missing_ancient_coins() const;
    static int missing_exhibitions();

    // Whether the coin is not yet owned, its terms are met and the balances cover its price.
    bool can_buy_brasher() const;
    bool can_buy_flowing() const;
    bool can_buy_edward() const;
    bool can_buy_barber() const;

    void ByBrasherCoin();
    void ByFlowingCoin();
    void ByEdwardCoin();
    void ByBarberCoin();

private:
    void on_enable() override;
    void CheckCoinByBrasher() const;
    void CheckCoinByFlowing() const;
    void CheckCoinByEdward() const;
    void CheckCoinByBarber() const;
    /// Pays, and makes the coin the player's.
    bool sell(const RarePrice& price, bool& owned) const;
    void go_to_gallery(const Offer& offer) const;
    engine::Task present_brasher();

    engine::Single<AllAncientCoin> allAncientCoin;
    engine::Single<AllCountries> allCountries;
    engine::Single<AllRareCoin> allRareCoin;
    engine::Single<Raiting> raiting;
};

/// A term of purchase on the screen: how many are still missing, and a tick once none is.
struct PurchaseTerm {
    engine::Link<engine::Text> missing;
    engine::Link<engine::Object> tick;

    void show(int count) const;
};

/// The panel of a coin's terms, with the button that buys it. It is filled once, when it is shown.
class TermsPanel : public engine::Component {
public:
    engine::Link<engine::Button> byCoin;

protected:
    engine::Single<ShopRare> shopRare;
};

class BrasherInfoShop : public TermsPanel {
    void on_enable() override { CheckPossibilityOfPurchase(); }
    void CheckPossibilityOfPurchase() const;
};

class FlowingHairInfoShop : public TermsPanel {
public:
    PurchaseTerm fourthStarCoins, diamondCoins;

private:
    void on_enable() override { CheckPossibilityOfPurchase(); }
    void CheckPossibilityOfPurchase() const;
};

class EdwardInfoShop : public TermsPanel {
public:
    PurchaseTerm purchaseTerms;

private:
    void on_enable() override { CheckText(); }
    void CheckText() const;
    void CheckMoney() const;
};

class BarberDomeShop : public TermsPanel {
public:
    PurchaseTerm purchaseTerms;

private:
    void on_enable() override { CheckText(); }
    void CheckText() const;
    void CheckMoney() const;
};

/// The coins' histories in the shop.
class ToLearnRare : public engine::Component {
public:
    engine::Link<engine::Object> brasherLearner, flowingHairLearner, edwardLearner, barberLearner;

    void OpenBrasherLearned() const { brasherLearner->show(); }
    void CloseBrasherLearned() const { brasherLearner->hide(); }
    void OpenFlowingHairLearned() const { flowingHairLearner->show(); }
    void CloseFlowingHairLearned() const { flowingHairLearner->hide(); }
    void OpenEdwardLearned() const { edwardLearner->show(); }
    void CloseEdwardLearned() const { edwardLearner->hide(); }
    void OpenBarberLearned() const { barberLearner->show(); }
    void CloseBarberLearned() const { barberLearner->hide(); }
};
