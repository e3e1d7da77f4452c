/*
 * Drives the rows of the upgrade panel, each with a value, the price of one level and the number
 * of levels the balance buys. The base class does the work: `on_enable` calls the row's own
 * refresh method, which formats its value and hands it to `show`, and a poll then repeats
 * `check_balance` as the money changes. The constructors at the end only supply the refresh method
 * and the rules. The offer's count and cost are shared between rows, so the latest check
 * overwrites them.
 */
#include "economy/ui/upgrade_rows.hpp"

#include "collections/ancient/ancient_totals.hpp"
#include "economy/economy.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/variant_switch.hpp"

using engine::fixed_text;

namespace {

MoneyProgress& economy() {
    return *engine::Single<MoneyProgress>();
}

AllAncientCoin& ancient_coins() {
    return *engine::Single<AllAncientCoin>();
}

}  // namespace

void UpgradeRow::on_create() {
    // The offer is class-wide, and would outlast a restart of the game.
    count_ = 0;
    cost_ = 0;
}

void UpgradeRow::on_start() {
    // The price depends on the level and the discount, and in some rows the value depends on a
    // bonus too; the others leave `value_changed` null.
    for (engine::Event* event : {&rules_.upgrade.changed, &economy().BigDiscountEvent, rules_.value_changed})
        if (event)
            event->subscribe(this, refresh_);
}

void UpgradeRow::on_enable() {
    (this->*refresh_)();
    start(IEEnoughMoneyForBuy());
}

engine::Task UpgradeRow::IEEnoughMoneyForBuy() {
    for (;;) {
        co_await engine::real_time(0.15);
        check_balance();
    }
}

void UpgradeRow::show(const std::string& value) {
    textValue->set_text(value);
    if (rules_.upgrade.levels_left() < 1) {
        // The polls return early at the maximum, so these texts stay.
        buttonValue->set_text("Max");
        uP10ValueText->set_text("Max");
        button->interactable = up10Lvlbutton->interactable = false;
        return;
    }
    buttonValue->set_text(price_text(rules_.upgrade.price()));
    // Not left to the next poll: until then the offer would be that of the old level or the old prices.
    check_balance();
}

void UpgradeRow::check_balance() {
    if (rules_.upgrade.levels_left() < 1)
        return;
    button->interactable = up10Lvlbutton->interactable = MoneyCounter::allMoney >= rules_.upgrade.price();
    if (button->interactable)
        CheckMaxUpLvl();
    else
        show_count(rules_.keeps_last_count ? count_ : 0, " UP");
}

void UpgradeRow::CheckMaxUpLvl() {
    const MoneyUpgrade& upgrade = rules_.upgrade;
    // A balance that is exactly a total buys it only if that reaches the maximum.
    count_ = upgrade.levels_left();
    // With totals of 10, 30, 60 and 100 for one to four levels, a balance of 100 buys all four,
    // while 60 stops at two because the third total is not below it. The search ends before
    // `levels_left`, whose total is known to exceed the balance.
    if (upgrade.total(count_) > MoneyCounter::allMoney)
        for (count_ = 0; upgrade.total(count_ + 1) < MoneyCounter::allMoney;)
            ++count_;
    cost_ = upgrade.total(count_);
    show_count(count_, rules_.suffix);
}

void UpgradeRow::show_count(int count, std::string_view suffix) const {
    uP10ValueText->set_text(std::to_string(count).append(uses_short_forms() ? "" : suffix));
}

CoinAgeText::CoinAgeText()
    : UpgradeRow(&CoinAgeText::ChangeDataForCoinAge,
                 {.upgrade = economy().coin_age, .suffix = "UP", .keeps_last_count = false}) {}

void CoinAgeText::ChangeDataForCoinAge() {
    // Stored from 0, shown from 1.
    show(std::to_string(economy().coinage + 1));
}

CrazyProfitTex::CrazyProfitTex()
    : UpgradeRow(&CrazyProfitTex::ChangeDataForCoinAge, {.upgrade = economy().crazy_profit,
                                                         .value_changed = &ancient_coins().ChangeCrazyBonus_Event,
                                                         .keeps_last_count = false}) {}

void CrazyProfitTex::ChangeDataForCoinAge() {
    // The ancient coins' bonus is added at display time, which is why this row also listens for
    // its change.
    show(fixed_text(economy().crazyProfitChance + AllAncientCoin::bonusCrazy_AncientCoin, 1) + "%");
}

CreationTimeUpp::CreationTimeUpp()
    : UpgradeRow(&CreationTimeUpp::ChangeDataForCraetionTime,
                 {.upgrade = economy().creation_time, .value_changed = &ancient_coins().ChangeCreationTime_Event}) {}

void CreationTimeUpp::ChangeDataForCraetionTime() {
    // This bonus shortens the time, so it is subtracted.
    show(fixed_text(economy().creationTime - AllAncientCoin::bonusCreationTime_AncientCoin, 1));
}

TwoCoinTextUpp::TwoCoinTextUpp()
    : UpgradeRow(&TwoCoinTextUpp::ChangeDataForTwoCoin, {.upgrade = economy().two_coins}) {}

void TwoCoinTextUpp::ChangeDataForTwoCoin() {
    show(fixed_text(economy().twoCoinChance, 1) + "%");
}

VFTxt::VFTxt() : UpgradeRow(&VFTxt::ChangeDataVF, {.upgrade = economy().vf_chance}) {}

void VFTxt::ChangeDataVF() {
    show(engine::plain_text(economy().vf_ChanceNow) + "%");
}
