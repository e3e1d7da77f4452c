/*
 * Compares a price with the wallet and the rating and takes all its parts together, after a single
 * check.
 */
#include "collections/rare/rare_price.hpp"

#include "collections/rating/rating.hpp"
#include "economy/hub.hpp"
#include "economy/wallet.hpp"

// A balance equal to the price is enough, so a payment may leave exactly 0.
bool RarePrice::affordable() const {
    return MoneyCounter::allKeyes >= gold && MoneyCounter::knowledge >= knowledge && Raiting::raitingAll >= rating &&
           Raiting::oneRaitingCost >= weight;
}

bool RarePrice::pay() const {
    if (!affordable())
        return false;
    Raiting::raitingAll -= rating;
    Raiting::oneRaitingCost -= weight;

    LinkForCoins& hub = *LinkForCoins::instanse;
    hub.Gold_Know_Inc(-gold, -knowledge);
    hub.txtRaiting->FormatToString();
    return true;
}
