#include "collections/rare/rare_price.hpp"

#include "collections/rating/rating.hpp"
#include "economy/hub.hpp"
#include "economy/ui/counters.hpp"
#include "economy/wallet.hpp"

bool RarePrice::affordable() const {
    return MoneyCounter::allKeyes >= gold && MoneyCounter::knowledge >= knowledge && Raiting::raitingAll >= rating &&
           Raiting::oneRaitingCost >= weight;
}

bool RarePrice::pay() const {
    if (!affordable())
        return false;
    MoneyCounter::allKeyes -= gold;
    MoneyCounter::knowledge -= knowledge;
    Raiting::raitingAll -= rating;
    Raiting::oneRaitingCost -= weight;

    const LinkForCoins& hub = *LinkForCoins::instanse;
    hub.tXTallKeyes->FormatToString();
    hub.knowledgeTXT->FormatToString();
    hub.txtRaiting->FormatToString();
    return true;
}
