/*
 * Fills the panels that break a batch of gold bars or knowledge into its sources, and handles the
 * popup that doubles a batch. Opening a breakdown goes through `toggle`, which restarts the shared
 * countdown and hides the rival panels before the figures are written. The figures are worked out
 * once per press, while the timer text is rewritten every second. The doubling grant changes the
 * shared batch first and pays it a second later.
 */
#include "economy/ui/details.hpp"

#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "collections/collector/shop_data.hpp"
#include "economy/board/board.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/guards.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/variant_switch.hpp"

void ScorePanelText::on_enable() {
    object().get<engine::Text>()->set_text(price_text(hub_->createCoin->income_per_second()) + " /sec");
}

void BatchDetails::hide_all_but(const engine::Object* panel) const {
    for (const auto& other :
         {infoPanelAboutGoldBars, infoPanelAboutKnowledge, infoPanelAboutMoney, infoPanelAboutMoney2})
        if (other != panel)
            other->hide();
}

// The countdown restarts on each press, even one that closes the panel, and the handle keeps a
// single loop per counter. The loop has no exit of its own and does not look at whether the panel
// is visible.
void BatchDetails::toggle(engine::Object& panel) {
    restart(countdown_, count_down());
    hide_all_but(&panel);
    panel.toggle();
}

engine::Task BatchDetails::count_down() {
    for (;;) {
        const MoneyProgress& economy = *hub_->moneyProgress;
        // The elapsed time can run past the interval between two payouts, so the difference is
        // held at zero: 60 less 60.2 shows 0, not -0.2.
        TextForm::FormatTimerText(*timeText,
                                  std::max(0.0F, economy.timeForCreateKeyes - economy.timeForCreateKeyesNow));
        on_second();
        co_await engine::real_time(1);
    }
}

void BatchDetails::leave_for_tap_shop(engine::Object& panel) const {
    // The hub's handler toggles, and the tap exchange may be open already, even under the gallery.
    ButtonUpgrade::instanse->tapShop->hide();
    ButtonUpgrade::instanse->OpenTapShop();
    panel.hide();
}

// Walks the open coins once per grade and adds up those whose level equals it. With two open coins
// of grade 1 that bring 3 and 4, and a factor of 1.5, label 1 shows 10.5; a grade without open
// coins shows 0.
void BatchDetails::show_grades(std::span<const int> brought_by_coin, double factor) const {
    for (int grade = 0; grade < engine::length(grade_texts); ++grade) {
        double sum = 0;
        for (const int coin : hub_->allAncientCoin->openCoinList)
            if (engine::at(ancientCoinData->lvlAncientCoinArray, coin) == grade)
                sum += engine::at(brought_by_coin, coin);
        TextForm::FormatToString(factor * sum, *engine::at(grade_texts, grade));
    }
}

void BatchDetails::show_collector_coins(double brought) const {
    if (brought == 0)
        return;
    shopCoinInfo->show();
    TextForm::FormatToString(brought, *shopCoinTxt);
}

void KeyScoreOpenPanel::OpenPanelInfo() {
    toggle(*infoPanelAboutGoldBars);
    const double boost = MoneyProgress::goldReawrdCoef;
    // A bonus of 25 percent becomes a factor of 1.25. Dividing by 100.0 rather than 100 keeps the
    // fraction.
    const double upgrade = (hub_->knowledge->moreGoldValueNow + 100) / 100.0;
    TextForm::FormatToString(hub_->moneyProgress->quanityMoreKeyes, *goldBarsNowText);
    TextForm::FormatToString(boost * upgrade * MoneyProgress::keyesStartvalue, *goldBaseNowText);
    TextForm::FormatToString(boost * upgrade * AllAncientCoin::bonusGoldBar_AncientCoin, *goldAncientNowText);
    TextForm::FormatToString(boost * Knowledge::connectValueNow_Knowledge, *mergeGoldCountText);
    show_collector_coins(ShopData::GoldBonus * upgrade * boost);
    show_grades(ancientCoinData->increaseGoldBarsMinningArray, upgrade);
}

void KeyScoreOpenPanel::ClosePanelInfo() {
    infoPanelAboutGoldBars->hide();
}

// Runs at once when the countdown restarts and then each second, so the bonus button follows its
// cooldown without a new press.
void KeyScoreOpenPanel::on_second() {
    bonus_guard->CheckReward();
}

void KeyScoreOpenPanel::OpenBonusPopup() {
    if (RewardADS::noAdsBonusReady)
        bonus_popup->show();
}

void KnowledgeScoreOpenPanel::OpenPanel() {
    toggle(*infoPanelAboutKnowledge);
    Knowledge& knowledge = *hub_->knowledge;
    // Must stay ahead of the reads of the totals below.
    knowledge.AllKnowProductions();
    const int percent = hub_->moneyProgress->moreKnowValueNow;
    const double upgrade = (percent + 100) / 100.0;
    const double boost = knowledge.rewardBonus;
    TextForm::FormatToString(knowledge.totalAllKnowledge, *allProfit);
    TextForm::FormatToString(upgrade * knowledge.totalAncientKnowledge, *ancientProfit);
    show_grades(ancientCoinData->increasingKnowledgeArray, upgrade);
    show_collector_coins(ShopData::KnowBonus * boost);
    // The share that the upgrade adds, not the whole: sources of 40 and 60 at 25 percent with a
    // boost of 2 give 50, written before "(25%)".
    const double from_upgrade = (ShopData::KnowBonus + knowledge.totalAncientKnowledge) * percent / 100 * boost;
    percentTxt->set_text(whole_number_text(from_upgrade) + " (" + std::to_string(percent) + "%)");
    TextForm::FormatToString(boost * knowledge.quanityGoldAtCreationValueNow, *createGoldCountText);
}

void KnowledgeScoreOpenPanel::ClosePAnel() {
    infoPanelAboutKnowledge->hide();
}

// Shows rather than toggles, so a second press leaves the panel open, and it starts no countdown
// because these panels have no timer text to fill.
void KnowledgeScoreOpenPanel::OpenMoneyPanel() {
    engine::Object& panel = AdsControler::instance->CheckYandex() ? *infoPanelAboutMoney2 : *infoPanelAboutMoney;
    hide_all_but(&panel);
    panel.show();
}

void KnowledgeScoreOpenPanel::CloseMoneyPanel() {
    infoPanelAboutMoney->hide();
    infoPanelAboutMoney2->hide();
}

void UsualGoldBonusTXT::on_enable() {
    show_batch(true);
}

void UsualGoldBonusTXT::show_batch(bool offered) const {
    goldValue->set_text(std::to_string(hub_->moneyProgress->quanityMoreKeyes));
    rewardBttn->interactable = okBttn->interactable = offered;
}

void UsualGoldBonusTXT::PressRwrdBttn() {
    hub_->rewardADS->request(RewardKind::GoldBatch);
}

// The flag stays up until the payment lands, so a second grant within that second neither doubles
// the batch again nor pays twice.
void UsualGoldBonusTXT::GetDoubleUsualyMoneyBonus() {
    if (std::exchange(paying_, true))
        return;
    // A reference into the shared progress, so the doubling is visible to other readers at once:
    // 20 becomes 40.
    int& batch = hub_->moneyProgress->quanityMoreKeyes;
    engine::add_to(batch, batch);
    show_batch(false);
    // The amount is captured by value, so what is paid is what the popup showed, even if the
    // shared batch changes during the wait.
    hub_->rewardADS->credit_later(1, [this, doubled = batch] {
        paying_ = false;
        hub_->Gold_Know_Inc(doubled, 0);
        hub_->Keys_Profit_Change();
        object().hide();
    });
}
