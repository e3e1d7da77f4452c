#include "collections/ancient/ancient_totals.hpp"

#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/hub.hpp"

void AllAncientCoin::CalculateTotalBonusAncientCoin() {
    LinkForCoins& hub = *LinkForCoins::instanse;
    hub.Keys_Profit_Change();
    hub.Know_Speed_Change();
    Coin::CalcBonusMultiplier();
    for (engine::Event* event :
         {&ChangeMoneyBonus_Event, &ChangeCrazyBonus_Event, &ChangeTaps_Event, &ChangeCreationTime_Event})
        event->raise();
    hub.createCoin->SpeedMoneyMining();
}
