/*
 * Selects the opened coins whose rise to the top grade the balances cover, then pays for them and
 * raises them together. The selection and its two costs are computed as one; the number of free
 * coins is derived from them and has to be recomputed after them. Both ways of buying go through
 * `buy_selection`, and the board's coins are priced again once, after the last grade is set.
 */
#include "collections/gallery/bulk_upgrade.hpp"

#include "collections/gallery/gallery.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"

namespace {

constexpr int top_grade = CoinData::maxUpCommonCoin;

// Capped at the number of levels, so that the loops can't ask for a grade beyond the last one.
int opened_levels() {
    return std::min(MoneyCounter::MaxLvl_CommonCoin, CoinData::level_count);
}

}  // namespace

void MaxMoneyUp::on_enable() {
    CalculateMaxQuanMoneyToUp();
    moneyForReward = 0;
}

// The buttons may still be disabled by `show_result`; they are restored here so that the next
// opening finds them usable.
void MaxMoneyUp::on_disable() {
    enable_buttons(true);
    ClosePan();
}

void MaxMoneyUp::CalculateMaxQuanMoneyToUp() {
    maxCounToUp.clear();
    costGold = costKnow = 0;
    for (int level = 0; level < opened_levels(); ++level) {
        const int grade = hub_->coinData->grade(level);
        // The running total as it would be with this level added; it is kept only if both
        // currencies cover it.
        const int gold = costGold + Knowledge::cost_to_top_grade(Knowledge::InGold, grade);
        const int knowledge = costKnow + Knowledge::cost_to_top_grade(Knowledge::InKnowledge, grade);
        // A level that is too dear is passed over and the search goes on, since a later one may
        // cost less. With 10 gold bars, enough knowledge and prices of 6, 7 and 4, the first and
        // third are selected.
        if (grade == top_grade || MoneyCounter::allKeyes < gold || MoneyCounter::knowledge < knowledge)
            continue;
        maxCounToUp.push_back(level);
        costGold = gold;
        costKnow = knowledge;
    }
    moneyQua->set_text(std::to_string(maxCounToUp.size()));
}

void MaxMoneyUp::CalclateRewardBonus() {
    const int selected = engine::length(maxCounToUp);
    int below_top = 0;
    for (int level = 0; level < opened_levels(); ++level)
        below_top += hub_->coinData->grade(level) < top_grade ? 1 : 0;
    // With 8 coins below the top, 3 selected bring 3 free ones, but 5 selected bring only the
    // remaining 3.
    moneyForReward = std::min(selected, below_top - selected);
}

void MaxMoneyUp::CheckRwrdBttn() const {
    rewardBttn->interactable = RewardADS::SecondBlockRwISLoad() && moneyForReward != 0;
    rewardTxt->set_text(moneyForReward != 0 ? std::to_string(moneyForReward) : "");
}

void MaxMoneyUp::OpenPanel() {
    // The selection is empty while a bonus result is on view, so the opener can't toggle the panel
    // away during it.
    if (maxCounToUp.empty())
        return;
    UpPanel->toggle();
    if (!UpPanel->active())
        return;
    CalculateMaxQuanMoneyToUp();
    moneyQua1->set_text(std::to_string(maxCounToUp.size()));
    TextForm::FormatToString(costGold, *coldCostTxt);
    TextForm::FormatToString(costKnow, *knowCostTxt);
    CalclateRewardBonus();
    CheckRwrdBttn();
}

void MaxMoneyUp::ClosePan() const {
    UpPanel->hide();
}

bool MaxMoneyUp::buy_selection() const {
    // The balances may have fallen since the selection was made. Both are checked before either is
    // charged, so there is no partial payment.
    if (MoneyCounter::allKeyes < costGold || MoneyCounter::knowledge < costKnow)
        return false;
    hub_->Gold_Know_Inc(-costGold, -costKnow);
    for (const int level : maxCounToUp)
        allCountries->set_grade(level, top_grade);
    return true;
}

void MaxMoneyUp::UpMaxCoin() {
    if (!buy_selection())
        return;
    hub_->createCoin->ReCalcAllCoinUpBonus();
    CalculateMaxQuanMoneyToUp();
    ClosePan();
}

void MaxMoneyUp::ShowReward() const {
    hub_->rewardADS->request(RewardKind::BulkGrades);
    rewardBttn->interactable = false;
}

void MaxMoneyUp::RewardBonus() {
    if (!buy_selection())
        return;
    // Set before the loop below counts the free coins down: 5 bought and 3 free show as 8.
    moneyQua1->set_text(std::to_string(engine::length(maxCounToUp) + moneyForReward));
    moneyQua1->object().play(engine::Motion::Bump);
    // The bought levels are at the top by now and get skipped, so the free rises go to the lowest
    // levels left.
    for (int level = 0; level < opened_levels() && moneyForReward >= 1; ++level) {
        if (hub_->coinData->grade(level) == top_grade)
            continue;
        allCountries->set_grade(level, top_grade);
        --moneyForReward;
    }
    hub_->createCoin->ReCalcAllCoinUpBonus();
    maxCounToUp.clear();
    costGold = costKnow = 0;
    start(show_result());
}

engine::Task MaxMoneyUp::show_result() {
    enable_buttons(false);
    co_await engine::real_time(3);
    enable_buttons(true);
    CalculateMaxQuanMoneyToUp();
    ClosePan();
}

void MaxMoneyUp::enable_buttons(bool enabled) const {
    yesBttn->interactable = closeBttn->interactable = rewardBttn->interactable = enabled;
}
