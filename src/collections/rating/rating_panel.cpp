/*
 * Turns pending points and the state of the collection into a gift rating, displays it, and
 * exchanges the collection for it. While the panel is enabled, a loop recomputes and rewrites the
 * figures once a second. Confirming, alone or with the doubling reward, freezes the amount and
 * sets a flag that ends the loop and turns away further gifts. The delayed callback then records
 * statistics, credits the points, resets the collection and starts the loop again.
 */
#include "collections/rating/rating_panel.hpp"

#include "collections/achievements/achievements.hpp"
#include "collections/collector/shop_data.hpp"
#include "collections/gallery/gallery.hpp"
#include "collections/rating/rating.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/statistics.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"

namespace {

constexpr double gift_seconds = 0.15;
constexpr double doubled_amount_seconds = 1.2;

}  // namespace

void RaitingPanel::on_enable() {
    // The panel's own loop buys pending points every second, so the five-second accrual rests
    // until on_disable starts it again.
    raiting->stop_accrual();
    restart(refresh_, CheckRairting());
    CheckWorkPanel();
    CheckRewardBttn();
    CheckRewardBttn1();
}

void RaitingPanel::on_disable() {
    // When the scene ends, any of these may have gone before the panel.
    for (engine::Object* dialog : {commonCoinGiftPAnel.get(), learningRaitingPanel.get()})
        if (dialog)
            dialog->hide();
    if (raiting.get())
        raiting->StartIECorutine();
}

engine::Task RaitingPanel::CheckRairting() {
    // A gift under way ends the loop, so the displayed amount stays put until DeleteAllCoin
    // restarts it.
    while (!giving_) {
        CalculateRaiting();
        AllTexts();
        co_await engine::real_time(1);
    }
}

int RaitingPanel::CollectSizeRaitingBonus(int sizeCollection) {
    constexpr std::array doubled_at{100, 125, 150, 175, 200, 225, 250, 300};
    // Each threshold reached doubles the result: size 160 passes 100, 125 and 150 and gives 8.
    // Below 100 it is 1, and from 300 on it stays at 256.
    return 1 << std::ranges::count_if(doubled_at, [&](int size) { return sizeCollection >= size; });
}

void RaitingPanel::CalculateRaiting() {
    // The sum starts at 100 so that a collection without grades keeps its full rating. Ten levels
    // of grade 4 add 15, which makes 115 percent, a factor of 1.15.
    float percent = 100;
    for (GradeBonus& bonus : grades) {
        bonus.count = static_cast<int>(std::ranges::count(hub_->coinData->commonCoin_UpLvl, bonus.grade));
        percent += bonus.percent * static_cast<float>(bonus.count);
    }
    // Must precede the product below, which reads the pending points that this purchase may add
    // to.
    Raiting::buy_pending_points();
    const double bonusFromMoney = percent / 100;
    // With 10 pending points, 115 percent, a size of 130 and no shop bonus this is 10 × 1.15 × 4 =
    // 46.
    allReitingBonus = Raiting::allBonusWithoutPercent * bonusFromMoney *
                      CollectSizeRaitingBonus(MoneyCounter::MaxLvl_CommonCoin) * ((ShopData::RaitingBonus + 100) / 100);
}

void RaitingPanel::AllTexts() {
    // Comes first because the rating percent written below is derived from the points and the
    // weight.
    raiting->CalculationRaitindBonus();
    TextForm::FormatToString(Raiting::raitingAll, *allRaitingTXT);
    TextForm::FormatToString(Raiting::raitingBonusALL, *valueIncrAllRaitingTXT);
    TextForm::FormatToString(allReitingBonus, *earnedRaittngTxt);
    TextForm::FormatToString(allReitingBonus, *totalRaitingTXT);

    const double weight = Raiting::oneRaitingCost;
    costOneRaitingTXT->set_text(
        " = " + (weight > 1'000'000 ? engine::exponent_text(weight, 3) : engine::fixed_text(weight, 2)) + "%");
    for (const GradeBonus& bonus : grades) {
        bonus.count_text->set_text(std::to_string(bonus.count));
        bonus.bonus_text->set_text("+" + engine::plain_text(bonus.percent * static_cast<float>(bonus.count)) + "%");
    }
    size_text->set_text(std::to_string(MoneyCounter::MaxLvl_CommonCoin));
    size_bonus_text->set_text("×" + std::to_string(CollectSizeRaitingBonus(MoneyCounter::MaxLvl_CommonCoin)));
}

void RaitingPanel::OpenCommonGiftPanel() {
    commonCoinGiftPAnel->show();
    CheckRewardBttn2();
}

void RaitingPanel::CheckRewardBttn2() {
    // Looked up once per opening; the one-second loop does not refresh it.
    raitingForRewardBttn->interactable = RewardADS::SecondBlockRwISLoad();
}

void RaitingPanel::CloseCommonGiftPanel() {
    commonCoinGiftPAnel->hide();
}

void RaitingPanel::OpenLearningPanel() {
    learningRaitingPanel->toggle();
}

void RaitingPanel::CloseLearningPanel() {
    learningRaitingPanel->hide();
}

void RaitingPanel::ConfirmGiftCoin() {
    if (!giving_)
        begin_gift(allReitingBonus, 0);
}

void RaitingPanel::Showreward() {
    if (giving_)
        return;
    // Nothing is given yet: the doubled gift starts in RewardBonus.
    hub_->rewardADS->request(RewardKind::Gift);
    raitingForRewardBttn->interactable = false;
}

void RaitingPanel::RewardBonus() {
    if (giving_)
        return;
    begin_gift(allReitingBonus * 2, doubled_amount_seconds);
    // Both buttons stay off until DeleteAllCoin has applied the gift.
    yesBttn->interactable = noBttn->interactable = false;
    TextForm::FormatToString(retingForComonCoin, *totalRaitingTXT);
    totalRaitingTXT->object().play(engine::Motion::Bump);
}

void RaitingPanel::begin_gift(double points, double seconds_shown) {
    giving_ = true;
    // The amount is fixed here, so DeleteAllCoin credits what was confirmed. The delay is 0.15
    // seconds for a plain gift and 1.35 for a doubled one, which leaves time to read the new
    // total.
    retingForComonCoin = points;
    hub_->rewardADS->credit_later(seconds_shown + gift_seconds, [this] { DeleteAllCoin(); });
}

void RaitingPanel::DeleteAllCoin() {
    std::vector<int>& grade_of_level = hub_->coinData->commonCoin_UpLvl;
    hub_->combineCoins->StopCombineCorutine();
    hub_->createCoin->remove_all_coins();
    hub_->moneyProgress->ResetCommonCoins();
    // Has to run before the resets below: it reads the collection size and, through this
    // reference, the grades that are about to be zeroed.
    IncreaseStats(grade_of_level);
    hub_->Raiting_Plus(retingForComonCoin);
    Raiting::clear_pending_points();

    Knowledge::qanityOpenCommonCoin = 0;
    MoneyCounter::MaxLvl_CommonCoin = 1;
    grade_of_level.assign(CoinData::level_count, 0);
    // Pictures are redone after the grades are cleared, for every level and not just the opened
    // ones.
    for (int level = 0; level < CoinData::level_count; ++level)
        allCountries->repicture(level);
    hub_->createCoin->CreateOneCoin();

    // Must be cleared before the loop is restarted, or CheckRairting would end at once.
    giving_ = false;
    CalculateRaiting();
    AllTexts();
    allRaitingTXT->object().play(engine::Motion::Bump);
    yesBttn->interactable = noBttn->interactable = true;
    CloseCommonGiftPanel();
    restart(refresh_, CheckRairting());
}

void RaitingPanel::IncreaseStats(const std::vector<int>& grade_of_level) {
    const int size = MoneyCounter::MaxLvl_CommonCoin;
    // The size is a count of levels, so size 3 covers levels 0, 1 and 2, each counted under its
    // own grade, and adds 3 to the total given.
    for (int level = 0; level < size; ++level)
        engine::add_to(Stats::common_given(engine::at(grade_of_level, level)), 1);
    engine::add_to(Stats::giftCommonStats, size);
    Achivement& tracks = *Achivement::instanse;
    tracks.CheckAch_ChangeImage(tracks.giftCommon_array, tracks.giftCommon_Lvl, Stats::giftCommonStats);
}

void OpenRaitingPanel::OpenPanel() {
    raitingPanel->toggle();
}
