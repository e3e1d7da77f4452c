/*
 * Clears the balances when a game starts without an economy record and leaves them alone
 * otherwise. Income goes to both the balance and the rating total, before the counter is redrawn.
 */
#include "economy/wallet.hpp"

#include "collections/rating/rating.hpp"
#include "economy/economy_record.hpp"
#include "economy/ui/counters.hpp"
#include "engine/numbers.hpp"
#include "engine/settings.hpp"

void MoneyCounter::on_start() {
    if (!is_first_start())
        return;
    allMoney = allKeyes = knowledge = 0;
    tapQuanity = 0;
    MaxLvl_CommonCoin = MaxCoinAllTime = 1;
}

void MoneyCounter::earn(double money) {
    engine::add_to(allMoney, money);
    engine::add_to(Raiting::allMoneytToGame, money);
    TextAllMoney::FormatToString();
}

bool is_first_start() {
    return !engine::settings().has(EconomyRecord::key);
}
