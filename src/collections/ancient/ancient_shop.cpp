/*
 * Sells the ancient coins that the player still lacks. Enabling the shop lists the missing coins
 * and shuffles some to the front; choosing a slot opens the payment window, which asks the shop
 * for the coin in that slot. Each of the three ways to pay checks its price, takes it, and then
 * hands over to CreateCoin, which adds the coin, takes it off the list and shows it. The price
 * functions at the top serve the window, its purchases and the price labels, so these agree on the
 * amount and on when a currency is used up.
 */
#include "collections/ancient/ancient_shop.hpp"

#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_panels.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "collections/museum/museum.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/ui/counters.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language.hpp"

#include <optional>

using engine::at;
using engine::length;

namespace {

constexpr std::string_view first_coin_marker = "First_Ancient_Coin";

/// These two are empty once that currency buys no more coins.
std::optional<double> gold_price() {
    const int bought = MoneyProgress::byCoinForColdBars_Ancient;
    if (bought >= MoneyProgress::maxCoinToByGold)
        return {};
    // The number of coins bought so far is the index of the next price, so the first coin costs
    // entry 0.
    return at(MoneyProgress::costGoldArrayAnncient, bought);
}

std::optional<double> money_price() {
    const int bought = MoneyProgress::byCoinForMoney_Ancient;
    if (bought >= MoneyProgress::maxCoinToBy)
        return {};
    const MoneyProgress& economy = *engine::Single<MoneyProgress>();
    // The discount is a divisor: at 2, a price of 1000 becomes 500.
    return at(economy.costNowArrayAnncient, bought) / economy.bigDiscountKeyes;
}

void count_gold_or_merge_purchase() {
    // Counts up first and stores the result, so the setting and the running count stay equal.
    engine::settings().set_int("byCoinForColdBars_Ancient", ++MoneyProgress::byCoinForColdBars_Ancient);
}

std::string_view name_of(int coin) {
    return TranslateData::ancientNames(Language::langv)[coin];
}

engine::Text& label_of(const engine::Component& component) {
    return *component.object().get<engine::Text>();
}

}  // namespace

// Builds the list from scratch, so coins gained since the last visit drop out and an old draw is
// not kept.
void AncientShop::on_enable() {
    ancientInfoPanel->hide();
    numbersAncientCoin.clear();
    for (int coin = 0; coin < AllAncientCoin::totalCoinsAncient; ++coin)
        if (!allAncientCoin->owns(coin))
            numbersAncientCoin.push_back(coin);
    randomNumberAncCoin();
    ClosePaymeentWindows();
}

void AncientShop::randomNumberAncCoin() {
    const int left = length(numbersAncientCoin);
    for (int slot = 0; slot < length(coinShopBttn); ++slot) {
        const Offer& offer = at(coinShopBttn, slot);
        offer.button->interactable = slot < left;
        if (slot < left) {
            // A reference to the list entry, so after the swap it holds the coin just drawn. Each
            // slot draws only from its own position onwards, which leaves the earlier slots alone
            // and keeps a coin from being offered twice. With 10 coins left, slot 2 swaps with one
            // of the positions 2 to 8.
            int& coin = at(numbersAncientCoin, slot);
            std::swap(coin, at(numbersAncientCoin, engine::random_int(slot, left - 1)));
            offer.picture->picture = AncientCoinData::obverse(coin);
            offer.name->set_text(name_of(coin));
        } else {
            offer.picture->picture = qustionImg;
            offer.name->set_text("");
        }
    }
}

void AncientShop::ChooseAncientCoin(int choose) {
    buyThisAncientCoin = choose;
    paymentWindow->show();
}

void AncientShop::ClosePaymeentWindows() {
    paymentWindow->hide();
}

int AncientShop::chosen_coin() const {
    // Fails for the -1 that a purchase leaves behind, and for a slot beyond the end of a short
    // list.
    const bool on_offer = buyThisAncientCoin >= 0 && buyThisAncientCoin < length(numbersAncientCoin);
    return on_offer ? at(numbersAncientCoin, buyThisAncientCoin) : -1;
}

void AncientShop::remove_chosen() {
    // The coin has to be looked up before the choice is reset. If nothing is chosen this looks for
    // -1, which is no coin number, and erases nothing.
    std::erase(numbersAncientCoin, chosen_coin());
    buyThisAncientCoin = -1;
    randomNumberAncCoin();
}

void ConfirmPurchase::on_enable() {
    start(IEEnoughMoneyForBuy());
    const int coin = ancientShop->chosen_coin();
    aversCoinImg->picture = shopImg->picture = AncientCoinData::obverse(coin);
    reversCoinImg->picture = AncientCoinData::reverse(coin);
    coin_name->set_text(name_of(coin));
}

// The balances can change while the window is open, so the buttons and the merge count are
// refreshed about every 0.15 seconds of real time. An empty price, once the currency buys no more,
// also disables its button.
engine::Task ConfirmPurchase::IEEnoughMoneyForBuy() {
    for (;;) {
        const std::optional gold = gold_price(), money = money_price();
        GoldBttn->interactable = gold && MoneyCounter::allKeyes > *gold;
        MnyBttn->interactable = money && MoneyCounter::allMoney > *money;
        merges_held->set_text(std::to_string(moneyProgress->quanityConnections) + " / " + std::to_string(merge_price));
        co_await engine::real_time(0.15);
    }
}

void ConfirmPurchase::BuyCoinForGold() {
    // The price is worked out once and used for both the check and the charge; the count goes up
    // only afterwards, because it moves the price on.
    const std::optional price = gold_price();
    if (ancientShop->chosen_coin() < 0 || !price || MoneyCounter::allKeyes < *price)
        return;
    engine::settings().mark(first_coin_marker);
    LinkForCoins::instanse->Gold_Know_Inc(-*price, 0);
    count_gold_or_merge_purchase();
    CreateCoin();
}

void ConfirmPurchase::BuyCoinForConnect() {
    if (ancientShop->chosen_coin() < 0 || moneyProgress->quanityConnections < merge_price)
        return;
    LinkForCoins::instanse->Connect_Inc(-merge_price);
    count_gold_or_merge_purchase();
    CreateCoin();
}

void ConfirmPurchase::ByCoinForMoney() {
    const std::optional price = money_price();
    if (ancientShop->chosen_coin() < 0 || !price || MoneyCounter::allMoney < *price)
        return;
    engine::settings().mark(first_coin_marker);
    MoneyCounter::allMoney -= *price;
    engine::settings().set_int("byCoinForMoney_Ancient", ++MoneyProgress::byCoinForMoney_Ancient);
    // The balance was changed directly, so the label has to be refreshed here.
    TextAllMoney::FormatToString();
    CreateCoin();
}

// Expects the price to be paid already. The coin number is read first, because remove_chosen
// resets the choice.
void ConfirmPurchase::CreateCoin() {
    const int coin = ancientShop->chosen_coin();
    confirmPurchase = true;
    allAncientCoin->AddNewCoin(coin);
    // The count already includes the new coin, so 1 means that this is the first.
    if (allAncientCoin->owned_count() == 1)
        musiumExpo->CheckFisrtAncientCoin();
    // Set before the view is shown, since its on_enable reads the number.
    AncenInfoPanel::coinNum = coin;
    ancientShop->remove_chosen();
    ancientShop->ancientInfoPanel->show();
    ancientShop->BuyCoin();
}

void ConfirmPurchase::Close() {
    object().hide();
}

void AncientBttnToBuy::on_enable() {
    const bool on_sale = !engine::Single<AllAncientCoin>()->CheckUncoveredCoins();
    object().get<engine::Button>()->interactable = on_sale;
    // Hidden in two cases: when every coin is owned, and when gold bars have reached their limit
    // while other coins are still on sale.
    if (gold_offer)
        gold_offer->set_active(on_sale && gold_price());
}

void CostForMoneyTxt1::on_enable() {
    const std::optional price = money_price();
    label_of(*this).set_text(price ? price_text(*price) : "Max");
}

void ancientForGold1Txt::on_enable() {
    const std::optional price = gold_price();
    label_of(*this).set_text(price ? whole_number_text(*price) : "Max");
}

template <class Price>
void PriceWithCount<Price>::on_enable() {
    // Having every coin overrides the price, which could still exist if the coins were bought in
    // another currency.
    const AllAncientCoin& coins = *engine::Single<AllAncientCoin>();
    if (coins.CheckUncoveredCoins())
        label_of(*this).set_text("Max");
    else
        Price::on_enable();
    openCoins->set_text(out_of_text(coins.owned_count(), AllAncientCoin::totalCoinsAncient));
}

// The template's body is in this source file, so the two forms in use have to be instantiated here
// for other files to link.
template class PriceWithCount<CostForMoneyTxt1>;
template class PriceWithCount<ancientForGold1Txt>;

void LitTextAncient::on_enable() {
    const int bought = MoneyProgress::byCoinForColdBars_Ancient;
    // Past the end of the price table the label keeps the text it had.
    if (bought < length(MoneyProgress::costGoldArrayAnncient))
        TxtFormat::FormatText(at(MoneyProgress::costGoldArrayAnncient, bought), label_of(*this), '+');
}
