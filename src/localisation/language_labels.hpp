/*
 * Gathers the captions that follow the language, each a text table tied to the controls that show
 * it. A label enters itself in the shared list when constructed; a screen later binds its
 * controls, and LanguageActivation in Language walks the list and applies the language to each
 * label. Many labels share one table, so a change to its wording can reach captions whose label
 * names do not hint at it.
 */
#pragma once

#include "engine/link.hpp"
#include "localisation/translate_data.hpp"

#include <vector>

namespace engine {
class Text;
}

/// A text of the catalogue and the labels that show it in the current language.
class LanguageLabel {
public:
    /// Enters itself in `list`. A short Russian form, if given, is used in the web-platform variant.
    LanguageLabel(std::vector<LanguageLabel*>& list, const TextTable& table, std::string_view short_russian = {});

    // Adds to the controls bound before rather than replacing them, so one label can serve
    // several. It writes nothing: a new control keeps its own text until apply next runs.
    void bind(engine::Text& label);
    // Stays true once a control has been bound, even if that control is gone later, since entries
    // are not removed.
    bool bound() const { return !labels_.empty(); }
    // Const because the label itself does not change, only the controls it points to. The language
    // is a column of the table, and the short form is taken only if the flag is set, the language
    // is Russian and a short form exists.
    void apply(int language, bool short_russian_forms) const;

private:
    // Held by reference: the table must outlive the label, and a label cannot change to another
    // text later.
    const TextTable& table_;
    // A view, so the characters must outlive the label. Empty means that no short form exists.
    std::string_view short_russian_;
    // Links rather than plain references, because apply tests each one and skips those that lead
    // to no control.
    std::vector<engine::Link<engine::Text>> labels_;
};

/// The captions that a change of language rewrites at once. Each screen binds its own.
struct LanguageLabels {
    // Must stay the first member: members are initialised in the order of declaration, and each
    // label below adds its own address here while it is being constructed. For the same reason the
    // struct must not be copied or moved, since the new list would point at the labels of the
    // source.
    std::vector<LanguageLabel*> all;

    // Greeting and review request.
    LanguageLabel welcomeTxt{all, TranslateData::welcomeTxt};
    LanguageLabel simpleGreeting{all, TranslateData::simpleGreeting};
    // The same table as welcomeTxt, so the two greetings cannot differ in wording.
    LanguageLabel welcomeFeedbackTxt{all, TranslateData::welcomeTxt};
    LanguageLabel desiptionToFeedBack{all, TranslateData::review};

    // Resource exchange.
    LanguageLabel changeTapConnect{all, TranslateData::changeTapConnect};
    // The four labels of this group share one table, whatever their names suggest; a different
    // wording for one of them needs a table of its own.
    LanguageLabel changeTapConnect1{all, TranslateData::changeTapConnect};
    LanguageLabel changeInKnowLern1{all, TranslateData::changeTapConnect};
    LanguageLabel changeInGoldLearn1{all, TranslateData::changeTapConnect};

    // Upgrade captions.
    LanguageLabel creationTimeUpg{all, TranslateData::creationTimeUpgStr};
    LanguageLabel twoCoinUpg{all, TranslateData::twoCoinUpgStr};
    LanguageLabel coinAgeUpg{all, TranslateData::coinAgeUpgStr};
    LanguageLabel offlinetimeUpg{all, TranslateData::offlinetimeUpgStr};
    LanguageLabel offlinePercentUpg{all, TranslateData::offlinePercentUpgStr};
    LanguageLabel crazyprofitUpg{all, TranslateData::crazyprofitUpgStr};
    // Reads AncientNameOfGoldBarShop, not the AncientNameOfCoinGroup that ancientCoinsTxt reads
    // further down, so the two captions are worded apart.
    LanguageLabel ancientCoinUpg{all, TranslateData::AncientNameOfGoldBarShop};
    LanguageLabel moneyBoomUpg{all, TranslateData::moneyBoomUpgStr};
    LanguageLabel quickGoldBarUpg{all, TranslateData::quickGoldBarUpgStr};
    LanguageLabel openSlotsUpg{all, TranslateData::openSlotsUpgStr};
    LanguageLabel bigDiscountUpg{all, TranslateData::bigDiscountUpgStr};
    LanguageLabel moreKnowUpg{all, TranslateData::moreKnowUpgStr};
    // This label and the next two are the ones here with a short Russian form. The form is picked
    // by position, 0 for vf, 1 for xf and 2 for au; swapping two of them would still compile, and
    // would show only in Russian with the short forms on.
    LanguageLabel vfUpg{all, TranslateData::vfUpgStr, TranslateData::forYandexUpStatus[0]};
    LanguageLabel xfUpg{all, TranslateData::xfUpgStr, TranslateData::forYandexUpStatus[1]};
    LanguageLabel auUpg{all, TranslateData::auUpgStr, TranslateData::forYandexUpStatus[2]};
    LanguageLabel moreGoldUpg{all, TranslateData::moreGoldUpgStr};
    // Label and table share a name here, as in many lines of this struct, so the TranslateData
    // qualifier matters: without it the name would mean the label itself.
    LanguageLabel GoldOfflineUpg{all, TranslateData::GoldOfflineUpg};
    LanguageLabel KnowOfflineUpg{all, TranslateData::KnowOfflineUpg};
    LanguageLabel goldForTapsUpg{all, TranslateData::goldForTaps};
    LanguageLabel knowForConnect{all, TranslateData::knowForConnect};
    LanguageLabel goldForConnect{all, TranslateData::goldForConnect};

    // Currency names.
    LanguageLabel moneyNameUpg{all, TranslateData::moneyNameUpgStr};
    LanguageLabel goldBarNameUpg{all, TranslateData::goldBarNameUpgStr};
    // knowledgeLrnBttn shows this table as well, just as goldBarsLrnBttn shows the one above; a
    // longer name has to fit in both places.
    LanguageLabel knowledgeNameUpg{all, TranslateData::knowledgeNameUpg};

    // Menu.
    LanguageLabel languageBttfromMenu{all, TranslateData::languageBttfromMenuStr};
    LanguageLabel feedbackBttfromMenu{all, TranslateData::feedbackBttfromMenuStr};
    LanguageLabel numbersFormatMenu{all, TranslateData::numbersFormatMenu};
    LanguageLabel testersMenu{all, TranslateData::testersMenu};
    // Repeats the text of feedbackBttfromMenu instead of having a table of its own.
    LanguageLabel feedBacktxt{all, TranslateData::feedbackBttfromMenuStr};
    LanguageLabel developerContact{all, TranslateData::developerContactTxt};

    // Rare-coin and knowledge upgrades.
    LanguageLabel rareCoinsUpgr{all, TranslateData::rareCoinsUpgr};
    // Three labels for one text. Binding three controls to a single label would show the same, but
    // separate names let a screen ask bound() for each.
    LanguageLabel rareCoinsUpgr1{all, TranslateData::rareCoinsUpgr};
    LanguageLabel rareCoinsUpgr2{all, TranslateData::rareCoinsUpgr};
    LanguageLabel goldForCreate_UPGKnow{all, TranslateData::goldForCreate_UPGKnow};
    // Easily confused with the line above: the names of the two tables differ only by the prefix.
    LanguageLabel quanityGoldForCreate_UPGKnow{all, TranslateData::quanityGoldForCreate_UPGKnow};

    // First-launch hints.
    LanguageLabel statsLrnPanel{all, TranslateData::statsLrnPanel};
    LanguageLabel raitingLrnPanel{all, TranslateData::raitingLrnPanel};
    LanguageLabel sortCoinLrnPanel{all, TranslateData::sortCoinLrnPanel};
    LanguageLabel upgradeLrn{all, TranslateData::upgradeLrnStr};
    LanguageLabel allCountriesLrn{all, TranslateData::allCountriesLrnStr};
    LanguageLabel menuLrn{all, TranslateData::menuLrnStr};
    LanguageLabel bonusLrn{all, TranslateData::bonusLrnStr};
    LanguageLabel coonectCoinLrn{all, TranslateData::coonectCoinLrnStr};
    LanguageLabel tapLrn{all, TranslateData::tapLrnStr};
    LanguageLabel indicatorLrn{all, TranslateData::indicatorLrnStr};
    LanguageLabel scoreLrn{all, TranslateData::scoreLrnStr};
    LanguageLabel goldBarsLrn{all, TranslateData::goldBarsLrnStr};
    LanguageLabel adsLrn{all, TranslateData::adsLrnStr};

    // Coin information and grades.
    LanguageLabel coinLvlinfo{all, TranslateData::coinLvlInfo};
    LanguageLabel initialRevenueInfo{all, TranslateData::initialRevenueInfo};
    LanguageLabel nowRevenueinfo{all, TranslateData::nowRevenueinfo};
    LanguageLabel upLvlCoin{all, TranslateData::upLvlCoin};
    // A label keeps its table for good, so the two wordings need two labels, and a change of
    // language rewrites both, whichever is in view.
    LanguageLabel upLvlCoinMax{all, TranslateData::upLvlCoinMax};
    LanguageLabel upCommonCoin{all, TranslateData::upCommonCoin};
    LanguageLabel knowledgeLrn{all, TranslateData::knowledgeLrn};
    // Five labels read upgradeinfo: this one and one in each of the four rare coin groups below.
    LanguageLabel upgradeAncientinfo1{all, TranslateData::upgradeinfo};

    // Production info panels.
    LanguageLabel knowledgeLrnBttn{all, TranslateData::knowledgeNameUpg};
    LanguageLabel knowledgeMainTextLrnBttn{all, TranslateData::knowledgeMainTextLrnBttn};
    // Despite the name of the table, its text serves knowledge here, gold two lines below and
    // totalRaitingText in the rating group, so the wording has to suit all three.
    LanguageLabel knowledgeGrowthNowLrnBttn{all, TranslateData::goldGrowthNowLrnBttn};
    LanguageLabel goldBarsLrnBttn{all, TranslateData::goldBarNameUpgStr};
    LanguageLabel goldBarsGrowthNowLrnBttn{all, TranslateData::goldGrowthNowLrnBttn};
    LanguageLabel Gold_RareCoin{all, TranslateData::rareCoin_Shop};
    LanguageLabel Know_RareCoin{all, TranslateData::rareCoin_Shop};
    LanguageLabel goldBarsGrowthTimeLrnBttn{all, TranslateData::goldBarsGrowthTimeLrnBttn};
    LanguageLabel knowBarsGrowthTimeLrnBttn{all, TranslateData::goldBarsGrowthTimeLrnBttn};
    LanguageLabel goldBaseValueLrnBttn{all, TranslateData::goldBaseValueLrnBttn};
    LanguageLabel goldForAncientCoinLrnBttn{all, TranslateData::goldForAncientCoinLrnBttn};
    LanguageLabel mergeGold_CoinLrnBttn{all, TranslateData::mergeGold_CoinLrnBttn};
    LanguageLabel bornGold_CoinLrnBttn{all, TranslateData::bornGold_CoinLrnBttn};
    // The table named for gold also serves knowledge here and giftAnciencStats in the statistics,
    // so it has to stay neutral about the currency.
    LanguageLabel knowForAncientCoinLrnBttn{all, TranslateData::goldForAncientCoinLrnBttn};
    LanguageLabel moreKnowledgeCoinLrnBttn{all, TranslateData::moreKnowUpgStr};

    // Offline income.
    LanguageLabel offlineBonusTable{all, TranslateData::oflineBonusBaner};
    LanguageLabel offlineBonusTableProfit{all, TranslateData::offlineBonusTableProfit};

    // Collector rating and museum.
    LanguageLabel raitingName{all, TranslateData::raitingNameStr};
    // One of three labels for raitingNameStr; the third, raitingAllStats, opens the statistics.
    LanguageLabel raitingName1{all, TranslateData::raitingNameStr};
    LanguageLabel profitCommonCoin{all, TranslateData::profitCommonCoinStr};
    LanguageLabel giftCommonCoin{all, TranslateData::giftCommonCoinStr};
    LanguageLabel giftAncientCoin{all, TranslateData::giftAncientCoinStr};
    LanguageLabel coinBonusRaiting{all, TranslateData::coinBonusRaiting};
    LanguageLabel mainLearningText{all, TranslateData::mainLearningTextStr};
    LanguageLabel totalRaitingText{all, TranslateData::goldGrowthNowLrnBttn};
    LanguageLabel learningPercentforRaitingText{all, TranslateData::learningPercentforRaitingText};
    LanguageLabel ifYuoGiftAnceintText{all, TranslateData::ifYuoGiftAnceintText};
    LanguageLabel oneCoinInExpo{all, TranslateData::oneCoinInExpo};
    LanguageLabel expoStartBefore{all, TranslateData::expoStartBefore};
    LanguageLabel expoEndBefore{all, TranslateData::expoEndBefore};
    // Repeats expoStartBefore, while the end of the exhibition has two separate tables,
    // expoEndBefore and expoEndGetBonus.
    LanguageLabel expoStartBefore1{all, TranslateData::expoStartBefore};
    LanguageLabel expoEndGetBonus{all, TranslateData::expoEndGetBonus};
    LanguageLabel raitingValue{all, TranslateData::raitingValue};

    // Statistics.
    LanguageLabel raitingAllStats{all, TranslateData::raitingNameStr};
    LanguageLabel goldAllStats{all, TranslateData::goldAllStatsTxt};
    LanguageLabel knowledgeAllStats{all, TranslateData::knowledgeAllStatsTxt};
    LanguageLabel connectionAllStats{all, TranslateData::connectionAllStatsTxt};
    LanguageLabel clicksAllStats{all, TranslateData::clicksAllStatsTxt};
    LanguageLabel giftCommonStats{all, TranslateData::giftCommonStatsTxt};
    LanguageLabel giftAnciencStats{all, TranslateData::goldForAncientCoinLrnBttn};
    LanguageLabel maxClickMinuteStats{all, TranslateData::maxClickMinuteStatsTxt};
    LanguageLabel maxClickHourStats{all, TranslateData::maxClickHourStatsTxt};
    LanguageLabel createCoinsStats{all, TranslateData::createCoinsStatsTxt};

    // Restart and features in development.
    LanguageLabel nameRestartGame{all, TranslateData::nameRestartGame};
    LanguageLabel descriptionRestartGame{all, TranslateData::descriptionRestartGame};
    LanguageLabel inDevelopment{all, TranslateData::inDevelopment};
    LanguageLabel inDevelopment1{all, TranslateData::inDevelopment};

    // Achievements.
    LanguageLabel clickAchievement{all, TranslateData::clickAchievement};
    LanguageLabel clicksAchTxt{all, TranslateData::clicksAchTxt};
    LanguageLabel creationCoinAchTxt{all, TranslateData::creationCoinAchTxt};
    LanguageLabel collectLenghtAchTxt{all, TranslateData::collectLenghtAchTxt};
    LanguageLabel commonGiftAchTxt{all, TranslateData::commonGiftAchTxt};
    LanguageLabel epxoAchTxt{all, TranslateData::epxoAchTxt};
    LanguageLabel timeAchTxt{all, TranslateData::timeAchTxt};
    // coinAfterExpidition in the expedition group reads this table too, so a new wording changes
    // both captions together.
    LanguageLabel findCoinsTxt{all, TranslateData::findCoinsTxt};

    // Brasher doubloon.
    LanguageLabel rareCoinNameShop{all, TranslateData::rareCoinNameShop};
    // Shares its table with rareCoinNameShop, and the artist's text below is shared between two
    // labels in the same way; descriptionGamesShop has a single label.
    LanguageLabel rareCoinNameAllCountries{all, TranslateData::rareCoinNameShop};
    LanguageLabel artistDescriptionShop{all, TranslateData::artistDescriptionShop};
    LanguageLabel artistDescriptionAllCountries{all, TranslateData::artistDescriptionShop};
    LanguageLabel descriptionGamesShop{all, TranslateData::descriptionGamesShop};
    // ChooseCoin in language.hpp writes the same table, but whenever its object is shown; this
    // label is rewritten when the language is applied.
    LanguageLabel chooseCoinRare{all, TranslateData::ancientShopChooseCoin};
    LanguageLabel exchangeRaiting_Diamond{all, TranslateData::exchangeRaiting_Diamond};
    LanguageLabel aboutDiamond{all, TranslateData::aboutDiamond};
    LanguageLabel aboutCutDiamond{all, TranslateData::aboutCutDiamond};
    LanguageLabel increaseNow{all, TranslateData::increaseNow};
    LanguageLabel upgradeRareCoin{all, TranslateData::upgradeinfo};
    LanguageLabel upgradeRareNow{all, TranslateData::upgradeRareNow};
    LanguageLabel diamondCutting{all, TranslateData::diamondCutting};

    // Flowing Hair dollar.
    LanguageLabel flowingRareName{all, TranslateData::flowingRareName};
    LanguageLabel flowingRareName1{all, TranslateData::flowingRareName};
    // One letter separates artistDescrictionShop from the artistDescriptionShop of the group
    // above, and they are different tables; respelling the name here would put the other coin's
    // text under this one.
    LanguageLabel artistDescrictionShop{all, TranslateData::artistDescrictionShop};
    LanguageLabel artistDescrictionAllCountries{all, TranslateData::artistDescrictionShop};
    LanguageLabel descriptionShopsPanel{all, TranslateData::descriptionShopsPanel};
    // Not limited to this coin: purschaseTerms_ED and purschaseTerms_BD read the same table, so
    // the wording must fit three coins.
    LanguageLabel purschaseTermsFlowing{all, TranslateData::purschaseTermsFlowing};
    LanguageLabel giveCommonCoinFlowing{all, TranslateData::giveCommonCoinFlowing};
    LanguageLabel saveUpDiamondFlowing{all, TranslateData::saveUpDiamondFlowing};
    LanguageLabel singInfluenceFlowing{all, TranslateData::singInfluenceFlowing};
    // Read again by value_ED and value_BD, in the same way as the purchase terms.
    LanguageLabel valueNowFlowing{all, TranslateData::valueNowFlowing};
    LanguageLabel rankSignsFlowing{all, TranslateData::rankSignsFlowing};
    LanguageLabel getSignInfluence{all, TranslateData::getSignInfluence};
    LanguageLabel upgradeinfoFlowing{all, TranslateData::upgradeinfo};

    // Edward florin.
    LanguageLabel edwardName{all, TranslateData::edwardName};
    LanguageLabel edwardName1{all, TranslateData::edwardName};
    LanguageLabel artistDescrictionShop_Ed{all, TranslateData::artistDescrictionShop_Ed};
    LanguageLabel artistDescrictionAllCountries_Ed{all, TranslateData::artistDescrictionShop_Ed};
    LanguageLabel descriptionShopsPanel_E{all, TranslateData::descriptionShopsPanel_Ed};
    LanguageLabel purschaseTerms_ED{all, TranslateData::purschaseTermsFlowing};
    LanguageLabel ancCollectionSize_ED{all, TranslateData::ancCollectionSize_ED};
    LanguageLabel aboutBonus_ED{all, TranslateData::aboutBonus_ED};
    LanguageLabel value_ED{all, TranslateData::valueNowFlowing};
    LanguageLabel upgradeinfo_ED{all, TranslateData::upgradeinfo};
    LanguageLabel costofExplore_ED{all, TranslateData::costofExplore};

    // Barber dime.
    LanguageLabel barberName{all, TranslateData::barberName};
    LanguageLabel barberName1{all, TranslateData::barberName};
    LanguageLabel artistDescrictionShop_BD{all, TranslateData::artistDescrictionShop_BD};
    LanguageLabel artistDescrictionAllCountries_BD{all, TranslateData::artistDescrictionShop_BD};
    LanguageLabel descriptionShopsPanel_BD{all, TranslateData::descriptionShopsPanel_BD};
    LanguageLabel purschaseTerms_BD{all, TranslateData::purschaseTermsFlowing};
    LanguageLabel ancCollectionSize_BD{all, TranslateData::ancCollectionSize_BD};
    LanguageLabel whatByInCoin_BD{all, TranslateData::whatByInCoin_BD};
    LanguageLabel upgradeinfo_BD{all, TranslateData::upgradeinfo};
    LanguageLabel value_BD{all, TranslateData::valueNowFlowing};
    LanguageLabel aboutBonus_BD{all, TranslateData::aboutBonus_BD};
    LanguageLabel textInUpCoin_BD{all, TranslateData::textInUpCoin_BD};

    // Tutorial pages.
    LanguageLabel firstPanelText{all, TranslateData::firstPanelText};
    // No table serves twice in this group: the first panel has four texts, the second and third
    // two each and the fourth one, with labels named like their tables.
    LanguageLabel firstPanelText1{all, TranslateData::firstPanelText1};
    LanguageLabel firstPanelText2{all, TranslateData::firstPanelText2};
    LanguageLabel firstPanelText3{all, TranslateData::firstPanelText3};
    LanguageLabel secondPanelText{all, TranslateData::secondPanelText};
    LanguageLabel secondPanelText1{all, TranslateData::secondPanelText1};
    LanguageLabel thirdPanelText{all, TranslateData::thirdPanelText};
    LanguageLabel thirdPanelText1{all, TranslateData::thirdPanelText1};
    LanguageLabel fourthPanelText{all, TranslateData::fourthPanelText};

    // Timed boosts.
    LanguageLabel money2Text{all, TranslateData::money2Text};
    LanguageLabel know2Text{all, TranslateData::know2Text};
    LanguageLabel createTimeText{all, TranslateData::createTimeText};
    // Not the table of goldBarNameUpg: this caption has a wording of its own, and changing one
    // leaves the other as it is.
    LanguageLabel goldBarNameUpgRewardStr{all, TranslateData::goldBarNameUpgRewardStr};

    // Collection groups.
    LanguageLabel commonCoinsTxt{all, TranslateData::CommonNameOfCoinGroup};
    LanguageLabel ancientCoinsTxt{all, TranslateData::AncientNameOfCoinGroup};
    LanguageLabel rareCoinsTxt{all, TranslateData::RareNameOfCoinGroup};
    LanguageLabel collectionSize{all, TranslateData::minCollectoinSizeTxt};

    // Expeditions.
    LanguageLabel rentTop_diger{all, TranslateData::rentTop_diger};
    LanguageLabel chanceProfit_diger{all, TranslateData::chanceProfit_diger};
    LanguageLabel aCoin{all, TranslateData::aCoin};
    LanguageLabel cCoin{all, TranslateData::cCoin};
    LanguageLabel sCoin{all, TranslateData::sCoin};
    LanguageLabel vsCoin{all, TranslateData::vsCoin};
    // Belongs to the table rCoin, although the label is spelled roin; screens have to bind it
    // under that spelling.
    LanguageLabel roin{all, TranslateData::rCoin};
    LanguageLabel uCoin{all, TranslateData::uCoin};
    // Label and table differ in the order of two letters: walletion reads walletoin.
    LanguageLabel walletion{all, TranslateData::walletoin};
    LanguageLabel chest{all, TranslateData::chest};
    LanguageLabel totalCoins{all, TranslateData::totalCoins};
    LanguageLabel costWord{all, TranslateData::costWord};
    // costWord and its three suffixed copies read one table; the suffix tells the labels apart,
    // not the texts.
    LanguageLabel costWord_D{all, TranslateData::costWord};
    LanguageLabel costWord_TH{all, TranslateData::costWord};
    LanguageLabel costWord_Ar{all, TranslateData::costWord};
    LanguageLabel dieggerProfesy{all, TranslateData::dieggerProfesy};
    LanguageLabel treasureProfesy{all, TranslateData::treasureProfesy};
    LanguageLabel archeologistProfesy{all, TranslateData::archeologistProfesy};
    // The suffix means little in the table's name: all three timeFind labels read timeFind_D, and
    // the possableFind labels below share possibleFind_D likewise.
    LanguageLabel timeFind_D{all, TranslateData::timeFind_D};
    LanguageLabel timeFind_TH{all, TranslateData::timeFind_D};
    LanguageLabel timeFind_Ar{all, TranslateData::timeFind_D};
    // suscsesChance has six labels: these three and chanceCoin, chanceWallet and chanceChest
    // further down.
    LanguageLabel suscsesChance_D{all, TranslateData::suscsesChance};
    LanguageLabel suscsesChance_TH{all, TranslateData::suscsesChance};
    LanguageLabel suscsesChance_Ar{all, TranslateData::suscsesChance};
    // maxStaff has six labels as well, the other three being spelled maxStuff.
    LanguageLabel maxStaff_D{all, TranslateData::maxStaff};
    LanguageLabel maxStaff_TH{all, TranslateData::maxStaff};
    LanguageLabel maxStaff_Ar{all, TranslateData::maxStaff};
    // The suffix decides the text here: chanceWallet_TH, chanceWallet_Ar and chanceChest_Ar read
    // chance, but chanceWallet and chanceChest without a suffix read suscsesChance.
    LanguageLabel chanceWallet_TH{all, TranslateData::chance};
    LanguageLabel chanceWallet_Ar{all, TranslateData::chance};
    LanguageLabel chanceChest_Ar{all, TranslateData::chance};
    LanguageLabel findTwoCoin_Ar{all, TranslateData::findTwoCoin_Ar};
    LanguageLabel saler_D{all, TranslateData::saler_D};
    LanguageLabel possableFind_D{all, TranslateData::possibleFind_D};
    LanguageLabel possableFind_TH{all, TranslateData::possibleFind_D};
    LanguageLabel possableFind_Ar{all, TranslateData::possibleFind_D};
    LanguageLabel personalData{all, TranslateData::personalData};
    LanguageLabel chanceCoin{all, TranslateData::suscsesChance};
    LanguageLabel chanceWallet{all, TranslateData::suscsesChance};
    LanguageLabel chanceChest{all, TranslateData::suscsesChance};
    LanguageLabel recoveryEducation{all, TranslateData::recoveryEducation};
    LanguageLabel strenght{all, TranslateData::strenght};
    LanguageLabel managerData{all, TranslateData::managerData};
    LanguageLabel maxStuff_Dg{all, TranslateData::maxStaff};
    LanguageLabel maxStuff_Th{all, TranslateData::maxStaff};
    LanguageLabel maxStuff_Ar{all, TranslateData::maxStaff};
    LanguageLabel expedotionTime{all, TranslateData::expedotionTime};
    LanguageLabel coinCost{all, TranslateData::coinCost};
    LanguageLabel collectionCollect{all, TranslateData::collectionCollect};
    // Both increaseCoinrofit labels read moneyBonusInfoTxt, so they cannot say different things.
    LanguageLabel increaseCoinrofit{all, TranslateData::moneyBonusInfoTxt};
    LanguageLabel increaseCoinrofit1{all, TranslateData::moneyBonusInfoTxt};
    LanguageLabel hireWorker{all, TranslateData::hireWorker};
    LanguageLabel workYourSelf{all, TranslateData::workYourSelf};
    LanguageLabel chooseLand{all, TranslateData::chooseLand};
    LanguageLabel payToLand{all, TranslateData::payToLand};
    LanguageLabel saleMoney{all, TranslateData::saleMoney};
    LanguageLabel upSkills{all, TranslateData::upSkills};
    LanguageLabel topAfterExpidition{all, TranslateData::topAfterExpidition};
    LanguageLabel coinAfterExpidition{all, TranslateData::findCoinsTxt};
    LanguageLabel goldAfterExpidition{all, TranslateData::coinCost};
    LanguageLabel sellAfterExpidition{all, TranslateData::sellAfterExpidition};
    LanguageLabel yourRecordAfterExpidition{all, TranslateData::yourRecordAfterExpidition};

    // Collector-coin captions.
    LanguageLabel DinarOmeyad_Shop{all, TranslateData::shopCoin_shortName[0]};
    // Tied by position: the five labels take entries 0 to 4 of shopCoin_shortName, so a coin
    // inserted or moved in that table shifts the captions without any error from the compiler.
    LanguageLabel GermanDycat_Shop{all, TranslateData::shopCoin_shortName[1]};
    LanguageLabel LinkolnHead_Shop{all, TranslateData::shopCoin_shortName[2]};
    LanguageLabel LibertyHead_Shop{all, TranslateData::shopCoin_shortName[3]};
    LanguageLabel DoubleEagle_Shop{all, TranslateData::shopCoin_shortName[4]};
};
