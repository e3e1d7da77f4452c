/*
 * Shows the owned ancient coins in a grid, opens one in detail and sells its next grade. A pressed
 * cell puts its coin number into the class-wide AncientPanel::coinNum and shows the panel, which
 * reads that number as it is enabled; the confirmation dialog reads it too. NextGrade holds the
 * price and the checks that both the dialog and the purchase use. After a purchase lvup_Event
 * tells the cells to redraw their stars.
 */
#include "collections/ancient/ancient_panels.hpp"

#include "collections/ancient/ancient_data.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "collections/rating/rating.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/particles.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language.hpp"
#include "rewards/variant_switch.hpp"

using engine::at;
using engine::length;

namespace {

/// The price of the selected coin's next grade.
struct NextGrade {
    // The members are filled when the object is made, in this order, and the prices need the grade
    // first. The object keeps the price of that moment, while the checks below read the balances
    // anew at each call. At grade 1 the price is 25,000 gold bars, 15,000 knowledge and 120
    // merges.
    int grade = engine::Single<AncientCoinData>()->grade(AncientPanel::coinNum);
    int gold = at(AncientCoinData::gold_UpCost_Ancient, grade);
    int knowledge = at(AncientCoinData::know_UpCost_Ancient, grade);
    int merges = at(AncientCoinData::connect_UpCost_Ancient, grade);

    bool exists() const { return grade < AncientCoinData::top_grade; }
    bool gold_covered() const { return MoneyCounter::allKeyes >= gold; }
    bool knowledge_covered() const { return MoneyCounter::knowledge >= knowledge; }
    bool merges_covered() const { return LinkForCoins::instanse->moneyProgress->quanityConnections >= merges; }
    bool can_be_bought() const { return exists() && gold_covered() && knowledge_covered() && merges_covered(); }
};

void show_rate(float per_batch, engine::Text& label) {
    TextForm::FormatToStringSpeedEN_RU(per_batch, label, '+', " /min", " /m");
}

}  // namespace

// Fills the whole view from the coin number alone, so it has to be called again after anything
// that changes the coin's grade or yields.
void AncientCoinView::show_coin(int coin, Fraction fraction) const {
    const int grade = ancientCoinData->grade(coin);
    aversCoinSprt->picture = AncientCoinData::obverse(coin);
    reversCoinSprt->picture = AncientCoinData::reverse(coin);
    coinNameTxt->set_text(TranslateData::ancientNames(Language::langv)[coin]);
    coinDescriptionTxt->set_text(TranslateData::ancientDescriptions(Language::langv)[coin]);
    coinGradingStatusTxt->set_text(localised(TranslateData::coinGradingScale[grade]));
    engine::show_first(stars, grade);
    show_yields(coin, fraction);
    show_custom_bonus(coin);
}

void AncientCoinView::show_yields(int coin, Fraction fraction) const {
    const LinkForCoins& hub = *LinkForCoins::instanse;
    goldBonusInfoTxt->set_text(localised(TranslateData::goldBonusInfoTxt));
    moneyBonusInfoTxt->set_text(localised(TranslateData::moneyBonusInfoTxt));
    knowledgeForAncientTxt->set_text(localised(TranslateData::knowledgeNameUpg));

    moneyValueInfoTxt->set_text("* " + std::to_string(at(ancientCoinData->increaseValueMoneyArray, coin)));
    // In hundredths.
    const int gold = at(ancientCoinData->increaseGoldBarsMinningArray, coin) * (hub.knowledge->moreGoldValueNow + 100);
    // The bonus is in percent, so adding 100 and multiplying gives hundredths in whole numbers: a
    // yield of 17 with a bonus of 5 is 17 * 105 = 1785, or 17.85 per minute.
    int knowledge = at(ancientCoinData->increasingKnowledgeArray, coin) * (hub.moneyProgress->moreKnowValueNow + 100);
    // Done before the division, while the value is still a whole number: 1785 loses 85 and is
    // shown from 1700, which is 17.
    if (fraction == Fraction::Dropped)
        knowledge -= knowledge % 100;
    show_rate(static_cast<float>(gold) / 100, *goldValueInfoTxt);
    show_rate(static_cast<float>(knowledge) / 100, *knowValueInfoTxt);
}

void AncientCoinView::show_custom_bonus(int coin) const {
    const auto show = [this](std::string_view icon, const TextTable& caption, const std::string& value) {
        custom_bonus_icon->picture = icon;
        customBonusTxt->set_text(localised(caption));
        customValueTxt->set_text(value);
    };
    // The tables are tried in turn and the first value that is not 0 decides. The last branch
    // tests nothing: it relies on each coin having exactly one bonus. Coin 1 has 0 in the first
    // table and 1 in the second, so it shows the taps.
    if (const float chance = at(AncientCoinData::increaseCrazyBonusArray, coin); chance != 0)
        show("icon/sparkles", TranslateData::crazyBonusForAncientTxt, "+ " + engine::plain_text(chance) + " %");
    else if (const int taps = at(AncientCoinData::reduceTapsCoinProductionArray, coin); taps != 0)
        show("icon/click", TranslateData::tapForAncientTxt, "- " + std::to_string(taps));
    else
        show("icon/stopwatch", TranslateData::creationTimeForAncientTxt,
             "- " + engine::plain_text(at(AncientCoinData::reduceCreationTimeArray, coin)) +
                 (uses_short_forms() ? " c" : " sec"));
}

void AncenInfoPanel::on_enable() {
    show_coin(coinNum, Fraction::Dropped);
    celebration->play();
}

void AncenInfoPanel::CloseAncienIfnoPanel() {
    object().hide();
}

void AncientPanel::on_enable() {
    show_coin(coinNum, Fraction::Rounded);
    CheckUpgradeBttn();
}

// Looks only at whether a next grade exists, not at the balances, so the dialog can still be
// opened to see which price is not covered.
void AncientPanel::CheckUpgradeBttn() const {
    UpgrBttn->interactable = NextGrade().exists();
}

void AncientPanel::ConfirmUpgrade() {
    // Taken before the grade goes up, so that the charge below is for the grade being bought. The
    // balances are checked here again because the dialog's buttons keep the state they had when it
    // opened.
    const NextGrade price;
    if (!price.can_be_bought())
        return;
    LinkForCoins::instanse->Gold_Know_Inc(-price.gold, -price.knowledge);
    LinkForCoins::instanse->Connect_Inc(-price.merges);
    // Has to come before the totals, the view, the save and the event, which all follow from the
    // new grade.
    ++at(ancientCoinData->lvlAncientCoinArray, coinNum);
    allAncientCoin->CalculateTotalBonusAncientCoin();
    allAncientCoin->CallAllEvents();
    show_coin(coinNum, Fraction::Dropped);
    celebration->play();
    CloseConfirmPanel();
    CheckUpgradeBttn();
    ancientCoinData->Save();
    lvup_Event.raise();
}

// Runs from on_disable as well, so the four inner panels are closed however this one goes away and
// do not reappear with the next coin.
void AncientPanel::ClosePanel() {
    CloseConfirmPanel();
    CloseGiftToMuseiumPAn();
    CLoseLearningPercentForRaitingPan();
    CloseAboutCoinPanel();
    object().hide();
}

void AncientPanel::OpenConfirmPanel() {
    confirmUpgradeAncientCoin->toggle();
}

void AncientPanel::CloseConfirmPanel() {
    confirmUpgradeAncientCoin->hide();
}

void AncientPanel::OpenGiftToMuseiumPAn() {
    giftAncientCoinToMuseium->show();
}

void AncientPanel::CloseGiftToMuseiumPAn() {
    giftAncientCoinToMuseium->hide();
}

void AncientPanel::OpenLearningPercentForRaitingPan() {
    learningPercentForRaitingPanel->show();
}

void AncientPanel::CLoseLearningPercentForRaitingPan() {
    learningPercentForRaitingPanel->hide();
}

void AncientPanel::OpenAboutCoinPanel() {
    aboutCoinPanel->toggle();
}

void AncientPanel::CloseAboutCoinPanel() {
    aboutCoinPanel->hide();
}

void UpgradeAncientConfirm::on_enable() {
    const NextGrade price;
    coin->picture = AncientCoinData::obverse(AncientPanel::coinNum);
    // One star more than the coin has now, to show the grade that is being bought.
    engine::show_first(next_stars, engine::Single<AncientCoinData>()->grade(AncientPanel::coinNum) + 1);
    topText->set_text(localised(TranslateData::confirmUpgrAnceintCoin));
    TextForm::FormatToString(price.gold, *goldValueTxt);
    TextForm::FormatToString(price.knowledge, *knowValueTxt);
    connectValueTxt->set_text(std::to_string(price.merges));
    goldBtt->interactable = price.gold_covered();
    knowBttn->interactable = price.knowledge_covered();
    connectBttn->interactable = price.merges_covered();
    YesBttn->interactable = price.can_be_bought();
}

// The cells listen because a grade is raised in the panel, while the grid itself is refilled only
// when it is enabled or the rating changes.
void SlotAncient::on_create() {
    ancientPanel->lvup_Event.subscribe(this, &SlotAncient::CheckStars);
}

void SlotAncient::CheckStars() {
    engine::show_first(stars, engine::Single<AncientCoinData>()->grade(num));
}

void SlotAncient::pressBttnAcnient() {
    // Set before the panel is shown, since its on_enable reads the number.
    AncientPanel::coinNum = num;
    ancientPanel->object().show();
}

void SlotAncientCoin::on_enable() {
    object().get<engine::Button>()->interactable = !object().child(0).active();
}

void StorageAncientCoin::on_create() {
    // The rating changes when the museum gives a coin back, which may happen while the grid is in view.
    engine::Single<Raiting>()->ChangeRaiting_Event.subscribe(this, [this] {
        // A hidden grid can skip the change, because on_enable fills it again when it is next
        // shown.
        if (shown())
            FillingArray();
    });
}

// Uses the cells from the front, one for each owned coin, and hides the rest. With 3 coins the
// cells 0 to 2 are filled, and the others keep their old contents unseen.
void StorageAncientCoin::FillingArray() {
    const int owned = allAncientCoin->owned_count();
    openCoinInfoTxt->set_text(std::to_string(owned) + " / " + std::to_string(length(coinSlots)));
    for (int i = 0; i < length(coinSlots); ++i) {
        SlotAncient& cell = *at(coinSlots, i);
        cell.object().set_active(i < owned);
        if (i >= owned)
            continue;
        cell.num = at(allAncientCoin->openCoinList, i);
        cell.picture->picture = AncientCoinData::obverse(cell.num);
        cell.picture->color = engine::white.with_alpha(cell.num == Raiting::numberCoinToExpo ? 0.5F : 1);
        // Needs the number set above, as it looks up the grade by it.
        cell.CheckStars();
    }
}
