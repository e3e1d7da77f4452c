/*
 * Shows the collector coins' entries, the panel of a pressed coin and its story. A press stores
 * the coin's number in the class-wide `coinNumber`, and both panels read it when they are enabled,
 * so it has to be set before they are shown. Their contents are filled in at that moment only; a
 * boost that changes later appears at the next opening.
 */
#include "collections/collector/showcase.hpp"

#include "collections/collector/shop_data.hpp"
#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language.hpp"
#include "rewards/variant_switch.hpp"

std::string CoinShop::picture(int coin, std::string_view face) {
    // Coin 2 with "reverse" gives "collector/2/reverse".
    return ("collector/" + std::to_string(coin) + '/').append(face);
}

void CoinShop::CheckStartCondition() const {
    engine::show_first(stars, starsNum);
}

void CoinShop::OpenPanel() const {
    coinNumber = coinNum;
    coinAfterByPanel->show();
}

void CoinShop::ClosePanel() const {
    coinAfterByPanel->hide();
}

void CoinShopPanelAfterBy::AppointData(int Num) const {
    topTexts->set_text(localised(TranslateData::coinName_Shop[Num]));
    mainIMG[0]->picture = CoinShop::picture(Num, "obverse");
    mainIMG[1]->picture = CoinShop::picture(Num, "reverse");
    doubling->set_active(Num == 0);
    values->set_active(Num != 0);
    // Coin 0 has an empty row in the bonus table, and its value texts are hidden, so they are left
    // as they were.
    if (Num == 0)
        return;
    const ShopData::Bonuses& bonuses = engine::at(ShopData::coinShop_bonusValue, Num);
    // The boost is a percentage on top of the base: 75 gold bars with a boost of 20 show as 75 *
    // 120 / 100 = 90.
    TextForm::FormatToString(bonuses.gold * (knowledge->moreGoldValueNow + 100) / 100, *valueTxt[0]);
    TextForm::FormatToString(bonuses.knowledge * (moneyProgress->moreKnowValueNow + 100) / 100, *valueTxt[1]);
    valueTxt[2]->set_text('+' + engine::plain_text(bonuses.gift) + '%');
    valueTxt[3]->set_text('+' + engine::plain_text(bonuses.exhibition) + '%');
}

void CoinShopPanelAfterBy::OpenDescription() const {
    description->show();
}

void LearningPanelShop::on_enable() {
    artistDescriptoinCoin_Txt->set_text(localised(TranslateData::artistDescript_RealMoneyShop[CoinShop::coinNumber]));
    coin->picture = CoinShop::picture(CoinShop::coinNumber, "obverse");
}

void LearningPanelShop::ClosePanel() const {
    object().hide();
}

void ManagerCoinShop::StartBlock() const {
    if (!AdsControler::instance->CheckYandex())
        ChangeTransformAfterNOADS();
}

void ManagerCoinShop::ChangeTransformAfterNOADS() const {
    // Both shifts are relative to the current position, so a second call would lower the objects
    // again.
    bottomButtom->position.y -= bar_drop;
    slots->position.y -= slots_drop;
}
