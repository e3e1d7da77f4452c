/*
 * Prices a coin, pays its income, and keeps the board's count of filled slots in step with its
 * life. The price combines the level's base income, the grade and a global factor, and is stored,
 * so a change of factor reaches a coin only when an event or a caller makes it price itself again.
 * Each tick first pays and shows the amount, then hides the label and swells the coin. A merge
 * removes one coin and raises the other by a level.
 */
#include "economy/board/coin.hpp"

#include "collections/ancient/ancient_totals.hpp"
#include "collections/rare/rare_coins.hpp"
#include "collections/rating/rating.hpp"
#include "economy/board/board.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/particles.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/found_coins.hpp"

void Coin::CalcBonusMultiplier() {
    allBonusCoef = engine::finite(LinkForCoins::instanse->moneyProgress->moneyBoom * MoneyProgress::adsCoefBonus *
                                  AllAncientCoin::bonusMuchMoney_AncientCoin * Raiting::raitingIncrease *
                                  AllRareCoin::brasherBonusToCoin * AllDiggerCoins::allDiggerBonus);
}

void Coin::on_create() {
    const LinkForCoins& hub = *linkForCoins;
    // The level must be set before ChangeCoinAge, which derives the picture, the number and the
    // income from it.
    coinLevel1 = hub.moneyProgress->coinage;
    ChangeCoinAge();
    for (engine::Event* factor_changed :
         {&hub.allDiggerCoins->ChangeDiggBonus_Event, &hub.raiting->ChangeRaiting_Event,
          &hub.moneyProgress->MoneyBoomEvent, &hub.allAncientCoin->ChangeMoneyBonus_Event})
        factor_changed->subscribe(this, &Coin::ChangeCoinBonus);
    hub.coinData->OnMonneAddEvent.subscribe(this, &Coin::AddMoney);
    hub.coinData->OnIncreaseSizeCoinEvent.subscribe(this, &Coin::IncreaseSizeCoinEvent);
}

void Coin::on_start() {
    ChangeCoinBonus();
    counted_ = true;
    // The coin that takes the last open slot marks the board as full and sets off merging.
    if (++CreateCoin::filledSlots >= engine::length(linkForCoins->createCoin->open_slots())) {
        CreateCoin::isSlotsFilled = true;
        linkForCoins->combineCoins->CombineCoin();
    }
    EventMan::createNewCoin.raise();
}

void Coin::on_disable() {
    // Only a coin that on_start counted gives its slot back, and the exchange makes sure that it
    // does so once.
    if (!std::exchange(counted_, false))
        return;
    --CreateCoin::filledSlots;
    CreateCoin::isSlotsFilled = false;
}

void Coin::leave_board() {
    // The drag ends before the coin goes. Once hidden, it is passed over by AddMoney and
    // merges_with, which check shown().
    end_drag(false);
    linkForCoins->createCoin->AllCoins_List_Filling(*this, -1);
    object().hide();
    object().destroy();
}

void Coin::ChangeCoinBonus() {
    const int coinUpBonus = linkForCoins->coinData->grade_factor(coinLevel1);
    // A base of 10 with a global factor of 2 and a grade factor of 3 pays 60, and a crazy payment
    // brings 50 times that, 3000.
    coinBonus = engine::finite(engine::at(CoinData::coinBonus, coinLevel1) * allBonusCoef * coinUpBonus);
    crazyBonus = engine::finite(coinBonus * crazyCoeficent);
    coinBonusText->set_text(money_text(coinBonus));
    crazyBonusText->set_text(money_text(crazyBonus));
}

void Coin::ChangeCoinAge() {
    picture->picture = CoinData::imageCoin(coinLevel1);
    // Levels count from 0 but are shown from 1.
    level_text->set_text(std::to_string(coinLevel1 + 1));
    ChangeCoinBonus();
}

void Coin::ChangeDataCoin() {
    // The grade comes first, so that the first coin of a level earns by it too.
    linkForCoins->knowledge->MaxCoinLvel(coinLevel1);
    ChangeCoinAge();
}

void Coin::AddMoney() {
    if (!shown())
        return;
    const float chance = linkForCoins->moneyProgress->crazyProfitChance + AllAncientCoin::bonusCrazy_AncientCoin;
    // The two chances add up in percent: 2 and 1 make 3, which succeeds on draws 0 to 29 of the
    // thousand.
    const bool crazy = static_cast<float>(engine::random_int(0, 1000)) < chance * 10;
    const double payment = crazy ? crazyBonus : coinBonus;
    engine::Text& label = crazy ? *crazyBonusText : *coinBonusText;
    label.set_text(money_text(payment));
    label.object().show();
    set_scale(1);
    MoneyCounter::earn(payment);
}

void Coin::IncreaseSizeCoinEvent() {
    coinBonusText->object().hide();
    crazyBonusText->object().hide();
    set_scale(1.08F);
}

void Coin::set_scale(float scale) const {
    // A dragged coin keeps the scale it has, so the income pulse does not disturb it.
    if (!firstSvipeClick)
        object().scale = {scale, scale};
}

// The limit on the level keeps the increment in absorb within the level tables; null gives false.
bool Coin::merges_with(const Coin* other) const {
    return other && other != this && shown() && other->shown() && other->coinLevel1 == coinLevel1 &&
           coinLevel1 < maxLevelCoin;
}

// Does not check the pair itself, so merges_with has to hold beforehand.
void Coin::absorb(Coin& other) {
    other.leave_board();
    ++coinLevel1;
    particleSystemInObj->play();
    object().play(engine::Motion::Bump);
    ChangeDataCoin();
}

void Coin::reward_merge() {
    LinkForCoins& hub = *LinkForCoins::instanse;
    hub.Connect_Inc(1);
    hub.Gold_Increase(MoneyProgress::goldReawrdCoef * Knowledge::connectValueNow_Knowledge);
    // A merge creates no coin and so raises no createNewCoin; the displayed income is refreshed
    // here instead.
    hub.createCoin->SpeedMoneyMining();
}
