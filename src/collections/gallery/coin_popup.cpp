/*
 * Shows one coin's grade and income, and raises its grade through two dialogs that differ only in
 * their number of steps and their kind of offer. The popup fixes `coinLevel` when it is enabled,
 * and the dialogs read the level from it. A purchase checks and charges the price, then joins the
 * unpaid path, which stores the grade, reprices the board and redraws popup and dialog.
 */
#include "collections/gallery/coin_popup.hpp"

#include "collections/gallery/gallery.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/coin_name.hpp"
#include "localisation/language.hpp"
#include "rewards/guards.hpp"
#include "rewards/reward_router.hpp"

void CoinInfoPanel::on_enable() {
    coinLevel = AllCountries::allCountiesOpen ? SlotAlCounrty::slotNumberNow : ManageCoin::firstCoinLevel;
    const CoinName name = split_coin_name(hub_->coinData->nameCoin[coinLevel]);
    coinCountry->set_text(name.country);
    coinName->set_text(name.denomination);
    coinImage->picture = CoinData::imageCoin(coinLevel);
    // Levels count from 0 but are shown from 1, so level 0 reads "1".
    coinLvlTxt->set_text(std::to_string(coinLevel + 1));
    ChangeDataBeforeUpCoin();
}

// Hides both dialogs too, so that the popup doesn't reopen for another coin with one of them still
// showing.
void CoinInfoPanel::on_disable() {
    UpPan->hide();
    MaxUpPan->hide();
}

void CoinInfoPanel::OpenUpPan() const {
    UpPan->show();
}

void CoinInfoPanel::OpenMaxUpPan() const {
    MaxUpPan->show();
}

double CoinInfoPanel::income_now() const {
    // The auto-merge goes on behind the popup, and may have taken the coin or raised it.
    const Coin* const coin = ManageCoin::coinToInfo;
    // The board coin's own figure is used only while it still has the level shown; otherwise the
    // income is computed from the level's base, the common coefficient and the grade factor.
    if (!AllCountries::allCountiesOpen && coin && coin->coinLevel1 == coinLevel)
        return coin->coinBonus;
    return engine::finite(engine::at(CoinData::coinBonus, coinLevel) * Coin::allBonusCoef *
                          hub_->coinData->grade_factor(coinLevel));
}

void CoinInfoPanel::ChangeDataBeforeUpCoin() const {
    const int upLevel = hub_->coinData->grade(coinLevel);
    coinGradingScaleTxt->set_text(localised(TranslateData::coinGradingScale[upLevel]));
    TextForm::FormatToStringLit(engine::at(CoinData::coinBonus, coinLevel), *revenueCoinTxt);
    TextForm::FormatToStringLit(income_now(), *revenueNowTxt);
    engine::show_first(stars, upLevel);
    // Entry i belongs to grade i + 1: grade 3 shows entry 2, and grade 0 shows none.
    for (int i = 0; i < engine::length(multiplier); ++i)
        engine::at(multiplier, i)->set_active(i + 1 == upLevel);
}

ConfirmUpComon::ConfirmUpComon() : GradeDialog(1, RewardKind::OneGrade) {}

// As many steps as there are grades above the lowest, so `next_grade` ends at the top from
// wherever it starts.
MaxLvlConfirmCoomonCoin::MaxLvlConfirmCoomonCoin() : GradeDialog(CoinData::maxUpCommonCoin, RewardKind::TopGrade) {}

int GradeDialog::grade() const {
    return hub_->coinData->grade(coinInfoPanel->coinLevel);
}

int GradeDialog::next_grade() const {
    return std::min(grade() + steps_, CoinData::maxUpCommonCoin);
}

GradeDialog::Price GradeDialog::price() const {
    const auto in = [this](Knowledge::GradePrice currency) {
        // The price of the steps is the difference between two costs to the top: if 100 is needed
        // from this grade and 70 from the next, the rise costs 30. At the top both terms are equal
        // and the price is 0.
        return Knowledge::cost_to_top_grade(currency, grade()) - Knowledge::cost_to_top_grade(currency, next_grade());
    };
    return {in(Knowledge::InGold), in(Knowledge::InKnowledge)};
}

void GradeDialog::show(const Preview& preview, int grade) const {
    preview.coin->picture = CoinData::imageCoin(coinInfoPanel->coinLevel);
    engine::show_first(preview.stars, grade);
    // Doubles with each grade: 0 gives ×1, 1 gives ×2 and 3 gives ×8.
    preview.factor->set_text("×" + std::to_string(1 << grade));
}

void GradeDialog::CheckMaxLvl() const {
    const bool at_top = grade() == CoinData::maxUpCommonCoin;
    const Price cost = price();
    goldTxt->set_text(at_top ? "Max" : std::to_string(cost.gold));
    knowledgeTxt->set_text(at_top ? "Max" : std::to_string(cost.knowledge));
    goldBtt->interactable = MoneyCounter::allKeyes >= cost.gold;
    knowledgeBtt->interactable = MoneyCounter::knowledge >= cost.knowledge;
    // The top needs its own test, because the price there is 0 and the balances would cover it.
    YesBttn->interactable = !at_top && goldBtt->interactable && knowledgeBtt->interactable;
    if (at_top)
        checkAdsReward->OpenCLose(false);
    show(before, grade());
    show(after, next_grade());
    prospect->set_active(!at_top);
}

void GradeDialog::UpCommonCoin() const {
    // Taken before the rise, since the price depends on the current grade.
    const Price cost = price();
    if (MoneyCounter::allKeyes < cost.gold || MoneyCounter::knowledge < cost.knowledge)
        return;
    hub_->Gold_Know_Inc(-cost.gold, -cost.knowledge);
    UpCommonCoinLvlReward();
}

// The order matters: the board is repriced after the grade is stored, and the popup reads the
// selected coin's income only after that. At the top the grade is stored unchanged.
void GradeDialog::UpCommonCoinLvlReward() const {
    allCountries->set_grade(coinInfoPanel->coinLevel, next_grade());
    hub_->createCoin->ReCalcAllCoinUpBonus();
    coinInfoPanel->ChangeDataBeforeUpCoin();
    CheckMaxLvl();
    before.coin->object().play(engine::Motion::Bump);
}

void GradeDialog::ShowRewardToUp() const {
    hub_->rewardADS->request(kind_);
    // The cooldown begins only after the grant.
    checkAdsReward->CheckReward();
}

void GradeDialog::ClosePan() const {
    object().hide();
}
