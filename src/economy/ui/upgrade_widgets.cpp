/*
 * Turns the present level or value of an upgrade into display text and sets the row's price and
 * button to match. A row's constructor hands its refresh function and its upgrade to the base
 * class, which calls that function when the row is enabled and when a subscribed event is raised.
 * The refresh reads MoneyProgress or Knowledge afresh and ends in show, which sets the button
 * last. The constructors already bind references into those two objects, so both must exist before
 * a row is built.
 */
#include "economy/ui/upgrade_widgets.hpp"

#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"

using engine::fixed_text;
using engine::plain_text;

namespace {

MoneyProgress& economy() {
    return *engine::Single<MoneyProgress>();
}

Knowledge& tracks() {
    return *engine::Single<Knowledge>();
}

/// A factor, with that many decimals below 1000.
std::string FormatToStringX(double factor, int decimals) {
    // The decimals count only below 1000. From there on the chosen number format decides: in the
    // scientific one, 2500 is still written out whole and 25'000 gets an exponent, while the other
    // formats use letters.
    if (factor < 1000)
        return fixed_text(factor, decimals);
    if (NumbersFormat::formatNumbers != NumbersFormat::Scientific)
        return trimmed_letters_text(factor);
    return factor < 10'000 ? fixed_text(factor, 0) : engine::exponent_text(factor, 2);
}

}  // namespace

// The currency's event matters because any change of the balance can switch the button. A hidden
// row skips it, since on_enable refreshes the row when it is shown again. The row's own event is
// optional and refreshes without that check.
void UpgradeWidget::on_start() {
    (upgrade.paid_in == Upgrade::GoldBars ? economy().ChangeGoldEvent : economy().ChangeKnowldgeEvent)
        .subscribe(this, [this] {
            if (shown())
                (this->*refresh_)();
        });
    if (own_event_)
        own_event_->subscribe(this, refresh_);
}

// The flag is stored because CheckBttn can also be called by itself, without a refresh that would
// work it out again. At the maximum there is no next level to pay for, so "Max" takes the place of
// a price.
void UpgradeWidget::show(const std::string& value, bool has_effect) {
    has_effect_ = has_effect;
    textValue->set_text(value);
    buttonValue->set_text(upgrade.at_maximum() ? "Max" : whole_number_text(upgrade.price()));
    CheckBttn();
}

void UpgradeWidget::CheckBttn() {
    // Upgrade::affordable is false at the maximum, so a row that reads "Max" also has a dead
    // button.
    button->interactable = has_effect_ && upgrade.affordable();
}

AUTxt::AUTxt() : UpgradeWidget(&AUTxt::ChangeDataAU, tracks().au_chance) {}

void AUTxt::ChangeDataAU() {
    // Three percentages multiplied give a percentage once two factors of 100 are divided out: 40,
    // 20 and 5 make 4000 / 10'000 = 0.4%. If either of the first two is 0 the product stays 0
    // whatever this upgrade adds, so buying is blocked.
    const double chance = economy().xf_ChanceNow * economy().vf_ChanceNow * tracks().au_ChanceNow / 10'000;
    show(plain_text(chance) + "%", economy().vf_ChanceNow != 0 && economy().xf_ChanceNow != 0);
}

XFTXT::XFTXT() : UpgradeWidget(&XFTXT::ChangeDataXF, economy().xf_chance, &economy().XfChangeEvent) {}

void XFTXT::ChangeDataXF() {
    // The chance shown is the combined one: 40% and 20% give 800 / 100 = 8%. The condition on the
    // button is the same one that MoneyProgress::XFUpgrade checks before it buys.
    show(plain_text(economy().vf_ChanceNow * economy().xf_ChanceNow / 100) + "%", economy().vf_ChanceNow != 0);
}

MoneyBoomXT::MoneyBoomXT()
    : UpgradeWidget(&MoneyBoomXT::ChangeDataForCoinAge, economy().money_boom, &economy().MoneyBoomEvent) {}

void MoneyBoomXT::ChangeDataForCoinAge() {
    show(FormatToStringX(economy().moneyBoom, economy().moneyBoom < 10 ? 2 : 1));
}

BigDiscountTXT::BigDiscountTXT()
    : UpgradeWidget(&BigDiscountTXT::ChangeDataForCoinAge, economy().big_discount, &economy().BigDiscountEvent) {}

void BigDiscountTXT::ChangeDataForCoinAge() {
    show(FormatToStringX(economy().bigDiscountKeyes, 1));
}

OpenSlotTXT::OpenSlotTXT()
    : UpgradeWidget(&OpenSlotTXT::ChangeDataForCoinAge, economy().open_slot, &economy().OpenSlotEvent) {}

void OpenSlotTXT::ChangeDataForCoinAge() {
    // The 10 is written out here and does not follow the upgrade's price table if that changes
    // length.
    show(std::to_string(economy().openSlotKeyes) + "/10");
}

KeyesCreate::KeyesCreate()
    : UpgradeWidget(&KeyesCreate::ChangeDataForCoinAge, economy().batch_period, &economy().CreatoinKeyesEvent) {}

void KeyesCreate::ChangeDataForCoinAge() {
    show(TextToDate());
}

std::string KeyesCreate::TextToDate() {
    const int seconds = engine::to_int(economy().timeForCreateKeyes);
    // The seconds are padded to two digits, so 60 becomes "1:00" and 50 becomes "0:50".
    return std::to_string(seconds / 60) + ':' + engine::two_digits(seconds % 60);
}

MoGoldTXt::MoGoldTXt() : UpgradeWidget(&MoGoldTXt::ChangeMoreGold, tracks().more_gold) {}

void MoGoldTXt::ChangeMoreGold() {
    show(std::to_string(tracks().moreGoldValueNow) + "%");
}

MoKNowTXT::MoKNowTXT() : UpgradeWidget(&MoKNowTXT::ChangeMoreKnow, economy().more_knowledge) {}

void MoKNowTXT::ChangeMoreKnow() {
    show(std::to_string(economy().moreKnowValueNow) + "%");
}

OfflineGold::OfflineGold() : UpgradeWidget(&OfflineGold::ChangeDataOfflineTime, tracks().offline_gold) {}

void OfflineGold::ChangeDataOfflineTime() {
    show(fixed_text(tracks().gold_Offline_ValueNow, 1) + " %");
}

OfflineKnowledge::OfflineKnowledge()
    : UpgradeWidget(&OfflineKnowledge::ChangeDataOfflineTime, economy().offline_knowledge,
                    &economy().OfflineTimeEvent) {}

void OfflineKnowledge::ChangeDataOfflineTime() {
    show(fixed_text(economy().know_Offline_ValueNow, 1) + " %");
}

GoldForTapTXT::GoldForTapTXT() : UpgradeWidget(&GoldForTapTXT::FormatToString, tracks().gold_per_tap) {}

void GoldForTapTXT::FormatToString() {
    show(plain_text(engine::at(Knowledge::tapValueUpgrade_Knowledge, tracks().tapLvl_Knowledge)));
}

GoldForConnectTxt::GoldForConnectTxt() : UpgradeWidget(&GoldForConnectTxt::FormatToString, tracks().gold_per_merge) {}

void GoldForConnectTxt::FormatToString() {
    show(plain_text(Knowledge::connectValueNow_Knowledge));
}

QuanityGoldAtCreatTXT::QuanityGoldAtCreatTXT()
    : UpgradeWidget(&QuanityGoldAtCreatTXT::FormatToString, tracks().knowledge_per_coin) {}

void QuanityGoldAtCreatTXT::FormatToString() {
    show(std::to_string(tracks().quanityGoldAtCreationValueNow));
}

SellConnectUpBlock::SellConnectUpBlock() : UpgradeWidget(&SellConnectUpBlock::ChangeMoreKnow, economy().merge_value) {}

void SellConnectUpBlock::ChangeMoreKnow() {
    show(plain_text(engine::at(MoneyProgress::connectValue_Arr, economy().connectLvl_Gold)));
}
