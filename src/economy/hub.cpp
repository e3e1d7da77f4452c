/*
 * Turns game events into changes of the class-wide balances and works out the two rates shown per
 * batch. The inputs of those rates lie in the shop, the ancient coins, the economy and the
 * knowledge object, and the results are stored back in the last two, so a changed input shows only
 * after the matching recompute method has run. Amounts pass through the add methods, which redraw
 * the text last, when balance and counter are both up to date.
 */
#include "economy/hub.hpp"

#include "collections/achievements/achievements.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "collections/collector/shop_data.hpp"
#include "collections/rating/rating.hpp"
#include "economy/board/board.hpp"
#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/statistics.hpp"
#include "economy/ui/counters.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "localisation/language.hpp"

using engine::add_to;

void LinkForCoins::on_create() {
    StartBlock();
    // The rates are texts put together with a unit, so a new language needs them written again;
    // the stored numbers are reused, not recomputed.
    engine::Single<Language>()->applied.subscribe(this, [this] {
        show_rates();
        createCoin->SpeedMoneyMining();
    });
}

void LinkForCoins::StartBlock() {
    if (!instanse)
        instanse = this;
}

void LinkForCoins::add_gold(double amount) const {
    add_to(MoneyCounter::allKeyes, amount);
    // Only gains reach the lifetime total: an amount of -50 lowers the balance by 50 and adds 0
    // here.
    add_to(Stats::goldAllStats, std::max(amount, 0.0));
    tXTallKeyes->FormatToString();
}

void LinkForCoins::add_knowledge(double amount) const {
    add_to(MoneyCounter::knowledge, amount);
    add_to(Stats::knowledgeAllStats, std::max(amount, 0.0));
    knowledgeTXT->FormatToString();
}

void LinkForCoins::Gold_Know_Inc(double goldBonus, double knowBonus) {
    add_gold(goldBonus);
    add_knowledge(knowBonus);
}

void LinkForCoins::Know_Inc(double knowBonus) {
    add_knowledge(knowBonus);
    moneyProgress->ChangeKnowldgeEvent_Call();
}

void LinkForCoins::Gold_Increase(double goldBonus) {
    add_gold(goldBonus);
    moneyProgress->ChangeGoldgeEvent_Call();
}

void LinkForCoins::Raiting_Plus(double profit) {
    add_to(Raiting::raitingAll, profit);
    add_to(Stats::ratingAllStats, profit);
    txtRaiting->FormatToString();
}

void LinkForCoins::Tap_Inc(int profit) {
    add_to(MoneyCounter::tapQuanity, profit);
    if (profit > 0) {
        add_to(Stats::tapsAllStats, 1);
        Achivement& tracks = *Achivement::instanse;
        // Runs after the count, so the check sees the total with this tap in it; spending taps
        // skips both.
        tracks.CheckAch_ChangeImage(tracks.clickCost_array, tracks.click_Lvl, Stats::tapsAllStats);
    }
    tapTXT->ChangeTapQua();
}

void LinkForCoins::Connect_Inc(int profit) {
    add_to(moneyProgress->quanityConnections, profit);
    if (profit > 0)
        add_to(Stats::connectionAllStats, 1.0);
    qua->Change();
}

void LinkForCoins::Keys_Profit_Change() {
    // The sources are summed first, then scaled by the coefficient and the percentage: sources of
    // 20, a coefficient of 2 and 15 percent more give 20 * 2 * 115 / 100 = 46.
    const double sources =
        ShopData::GoldBonus + MoneyProgress::keyesStartvalue + AllAncientCoin::bonusGoldBar_AncientCoin;
    moneyProgress->quanityMoreKeyes =
        engine::to_int(sources * MoneyProgress::goldReawrdCoef * (knowledge->moreGoldValueNow + 100) / 100);
    TextForm::FormatToStringSpeedEN_RU(moneyProgress->quanityMoreKeyes, *keySpeedTxt, '+', " /min", " /m");
}

void LinkForCoins::Know_Speed_Change() {
    knowledge->totalAncientKnowledge = AllAncientCoin::bonusKnowledge_AncientCoin;
    // The boost multiplies the shop's share but not the ancient coins': 10 from the shop, a boost
    // of 2 and 5 from ancient coins make 25, and 20 percent more makes 30. That percentage comes
    // from the economy object, while the one for gold bars comes from the knowledge object.
    const double sources = ShopData::KnowBonus * knowledge->rewardBonus + knowledge->totalAncientKnowledge;
    knowledge->totalAllKnowledge = sources * (moneyProgress->moreKnowValueNow + 100) / 100;
    TextForm::FormatToStringSpeedEN_RU(knowledge->totalAllKnowledge, *knowSpeedTxt, '+', " /min", " /m");
}

void LinkForCoins::show_rates() const {
    TextForm::FormatToStringSpeedEN_RU(knowledge->totalAllKnowledge, *knowSpeedTxt, '+', " /min", " /m");
    TextForm::FormatToStringSpeedEN_RU(moneyProgress->quanityMoreKeyes, *keySpeedTxt, '+', " /min", " /m");
}
