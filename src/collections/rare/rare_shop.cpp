/*
 * Sells the four coins and fills the panels that show their terms. A purchase checks ownership,
 * terms and balances, pays, sets the owned flag, then updates the coin's factor and record and
 * leads to its panel in the gallery. The terms panels use the same can_buy functions for their
 * buttons. The purchase asks again, because a panel is filled only when shown and the balances may
 * have changed since.
 */
#include "collections/rare/rare_shop.hpp"

#include "collections/ancient/ancient_totals.hpp"
#include "collections/gallery/gallery.hpp"
#include "collections/rare/brasher_doubloon.hpp"
#include "collections/rare/item_coins.hpp"
#include "collections/rating/rating.hpp"
#include "economy/statistics.hpp"
#include "economy/ui/navigation.hpp"
#include "engine/numbers.hpp"
#include "engine/settings.hpp"

namespace {

constexpr RarePrice brasher_price{.rating = ShopRare::brasherCoinCost};
constexpr RarePrice flowing_price{.gold = ShopRare::flowingGoldCost, .knowledge = ShopRare::flowingKnowCost};
constexpr RarePrice edward_price{.rating = ShopRare::edwardCoinCost};
constexpr RarePrice barber_price{.rating = ShopRare::barberCoinCost};

// Clamping keeps a surplus from giving a negative count: of 10 needed, 4 reached leaves 6 and 13
// leaves 0.
int shortfall(int needed, int reached) {
    return needed - std::clamp(reached, 0, needed);
}

// Ownership swaps the picture for the owned mark and turns the button off. The terms panel is
// closed too, so the shop opens without one left over.
void show_offer(const ShopRare::Offer& offer, bool owned) {
    offer.terms_panel->hide();
    offer.button->interactable = !owned;
    offer.picture->set_active(!owned);
    offer.owned_mark->set_active(owned);
}

}  // namespace

void ShopRare::on_enable() {
    CheckCoinByBrasher();
    CheckCoinByFlowing();
    CheckCoinByEdward();
    CheckCoinByBarber();
}

void ShopRare::CheckCoinByBrasher() const {
    show_offer(brasher, allRareCoin->brasherOpen);
}

void ShopRare::CheckCoinByFlowing() const {
    show_offer(flowing, allRareCoin->flowingsOpen);
}

void ShopRare::CheckCoinByEdward() const {
    show_offer(edward, allRareCoin->edwardOpen);
}

void ShopRare::CheckCoinByBarber() const {
    show_offer(barber, allRareCoin->barberOpen);
}

int ShopRare::missing_mint_coins() {
    return shortfall(flowingByTerms_FourthLvlCoin, Stats::ms_CommonStats);
}

// The diamond count is at least 1 even before the doubloon is bought, so without the coin it has
// to count as 0, which leaves all 3 missing.
int ShopRare::missing_diamonds() const {
    return shortfall(flowingByTerms_Diamond, allRareCoin->brasherOpen ? allRareCoin->brasherDiamond : 0);
}

int ShopRare::missing_ancient_coins() const {
    return shortfall(ancientCollectionSize_Ed, engine::length(allAncientCoin->openCoinList));
}

int ShopRare::missing_exhibitions() {
    return shortfall(expeditionCount_BD, Stats::giftAncientStats);
}

bool ShopRare::can_buy_brasher() const {
    return !allRareCoin->brasherOpen && brasher_price.affordable();
}

// The diamond term makes the doubloon a precondition, since its diamonds count only once it is
// owned.
bool ShopRare::can_buy_flowing() const {
    return !allRareCoin->flowingsOpen && missing_mint_coins() == 0 && missing_diamonds() == 0 &&
           flowing_price.affordable();
}

bool ShopRare::can_buy_edward() const {
    return !allRareCoin->edwardOpen && missing_ancient_coins() == 0 && edward_price.affordable();
}

bool ShopRare::can_buy_barber() const {
    return !allRareCoin->barberOpen && missing_exhibitions() == 0 && barber_price.affordable();
}

// The flag passed in must be one of allRareCoin's own, and it is set before the recount, which
// reads it. A failed payment changes nothing. The caller still has to compute the factor and store
// the record.
bool ShopRare::sell(const RarePrice& price, bool& owned) const {
    if (!price.pay())
        return false;
    engine::settings().mark("First_Rare_Coin");
    owned = true;
    allRareCoin->CalculateQuaRareCoin();
    return true;
}

void ShopRare::go_to_gallery(const Offer& offer) const {
    offer.terms_panel->hide();
    object().hide();
    allCountries->DefinesCoinScreen(2);
    ButtonUpgrade::instanse->allCountries->show();
}

// No item is set here, because the coin's diamond count already starts at 1.
void ShopRare::ByBrasherCoin() {
    if (!can_buy_brasher() || !sell(brasher_price, allRareCoin->brasherOpen))
        return;
    // The record holds no factor, so it can be stored before the bonus is computed.
    allRareCoin->SaveBr();
    allRareCoin->CalculatesBrasherBonus();
    // The new factor reaches the income only through this recomputation, so it must follow the
    // bonus.
    raiting->CalculationRaitindBonus();
    start(present_brasher());
}

// The move to the gallery waits 0.05 seconds of real time; the other three coins go there at once.
engine::Task ShopRare::present_brasher() {
    co_await engine::real_time(0.05);
    go_to_gallery(brasher);
    engine::Single<BrasherDoublon>()->OpenBrasherInfoPanel();
}

void ShopRare::ByFlowingCoin() {
    if (!can_buy_flowing() || !sell(flowing_price, allRareCoin->flowingsOpen))
        return;
    // The order matters: the factor is computed from the sign count, and the record stores the
    // factor. One sign at grade 0 gives 0.95, so the point price then grows by 1.95.
    allRareCoin->flowingsSignInfluence = 1;
    allRareCoin->CalculatesFlowingBonus();
    allRareCoin->SaveFl();
    go_to_gallery(flowing);
    engine::Single<FlowingHair>()->OpenFlowingInfoPanel();
}

void ShopRare::ByEdwardCoin() {
    if (!can_buy_edward() || !sell(edward_price, allRareCoin->edwardOpen))
        return;
    // The first scroll is set before the factor is computed, which becomes 0.9975 and is passed on
    // to the coin age's prices.
    allRareCoin->edwardScrollsReaded = 1;
    allRareCoin->CalculatesEdwardBonus();
    allRareCoin->SaveEdw();
    go_to_gallery(edward);
    engine::Single<EdwardCoin>()->OpenEdwardPanelFirst();
}

void ShopRare::ByBarberCoin() {
    if (!can_buy_barber() || !sell(barber_price, allRareCoin->barberOpen))
        return;
    // With one symbol at grade 0 the factor becomes 1.1; computed before this line, it would stay
    // 1.
    allRareCoin->barberIluminateSymbol_BD = 1;
    allRareCoin->CalculateBarberBonus();
    allRareCoin->SaveBrb();
    go_to_gallery(barber);
    engine::Single<BarberDimeCoin>()->OpenBarberPanelFirst();
}

void PurchaseTerm::show(int count) const {
    missing->set_text(std::to_string(count));
    tick->set_active(count == 0);
}

// The doubloon has no terms beside its price, so only the button needs setting.
void BrasherInfoShop::CheckPossibilityOfPurchase() const {
    byCoin->interactable = shopRare->can_buy_brasher();
}

// The counts come from the functions that can_buy_flowing also asks, so the button is enabled only
// if both terms show a tick.
void FlowingHairInfoShop::CheckPossibilityOfPurchase() const {
    fourthStarCoins.show(ShopRare::missing_mint_coins());
    diamondCoins.show(shopRare->missing_diamonds());
    byCoin->interactable = shopRare->can_buy_flowing();
}

void EdwardInfoShop::CheckText() const {
    purchaseTerms.show(shopRare->missing_ancient_coins());
    CheckMoney();
}

void EdwardInfoShop::CheckMoney() const {
    byCoin->interactable = shopRare->can_buy_edward();
}

void BarberDomeShop::CheckText() const {
    purchaseTerms.show(ShopRare::missing_exhibitions());
    CheckMoney();
}

void BarberDomeShop::CheckMoney() const {
    byCoin->interactable = shopRare->can_buy_barber();
}
