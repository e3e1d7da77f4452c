#pragma once

#include "engine/record.hpp"

/// The economy record: the balances, the board, the levels of the upgrades, the boosts and the save time.
struct EconomyRecord {
    static constexpr std::string_view key = "sv";
    static constexpr int empty_slot = -2;

    double allmoneySV = 0;
    double allKeyesSV = 0;
    double knowledgeSV = 0;
    int levelCreationTimeSV = 0;
    int levelTwoCoinSV = 0;
    int levelCoinAgeSV = 0;
    int levelCrazyProfitSV = 0;
    int vf_levelSv = 0;
    int xf_levelSv = 0;
    int connectLvl_Gold = 0;
    int levelCreateKeyesSV = 0;
    int levelMoreKeyesSV = 0;  ///< Always 0.
    int levelMoneyBoomKeyesSV = 0;
    int levelBigDiscountSV = 0;
    int levelOpenSlotSV = 0;
    int moreKnowLevelSv = 0;
    int know_Offline_levelSv = 0;
    int gold_Offline_levelSv = 0;
    int quanityConnecoinSV = 0;  ///< Merges.
    int tapQuanitySV = 0;
    double allCoinBonusSV = 0;    ///< Money per second.
    std::vector<int> allCoinSV;   ///< The level on each slot, or `empty_slot`.
    std::vector<int> dateSV;      ///< Local year, month, day, hour, minute and second.
    double bonusToOfflineSV = 0;  ///< Always 0.
    int conectQuanitySV = 0;      ///< Auto-merge charges.
    double adsCoefBonusSV = 0;
    double adsTimeBonusSV = 0;
    double goldTimerRewardNowSv = 0;
    double goldReawrdCoefSv = 0;
    float timeForCreateKeyesNowSV = 0;
    std::vector<int> openCoinListSv;               ///< The owned ancient coins.
    std::vector<int> knowledgeCommonCoinsArraySv;  ///< The grades in older records.
    std::vector<int> commonCoinUpLvl;              ///< The grade of each coin level.
    int tapLvl_KnowledgeSv = 0;
    int connectLvl_KnowledgeSv = 0;
    int au_levelSv = 0;
    int moreGoldLevelSv = 0;
    int quanityGoldAtCreationLevelSv = 0;
    int timerKnowledge = 0;
    int timerSpeed = 0;
    int MaxCoinLvl = 0;  ///< The largest collection size ever.

    RECORD_FIELDS(allmoneySV, allKeyesSV, knowledgeSV, levelCreationTimeSV, levelTwoCoinSV, levelCoinAgeSV,
                  levelCrazyProfitSV, vf_levelSv, xf_levelSv, connectLvl_Gold, levelCreateKeyesSV, levelMoreKeyesSV,
                  levelMoneyBoomKeyesSV, levelBigDiscountSV, levelOpenSlotSV, moreKnowLevelSv, know_Offline_levelSv,
                  gold_Offline_levelSv, quanityConnecoinSV, tapQuanitySV, allCoinBonusSV, allCoinSV, dateSV,
                  bonusToOfflineSV, conectQuanitySV, adsCoefBonusSV, adsTimeBonusSV, goldTimerRewardNowSv,
                  goldReawrdCoefSv, timeForCreateKeyesNowSV, openCoinListSv, knowledgeCommonCoinsArraySv,
                  commonCoinUpLvl, tapLvl_KnowledgeSv, connectLvl_KnowledgeSv, au_levelSv, moreGoldLevelSv,
                  quanityGoldAtCreationLevelSv, timerKnowledge, timerSpeed, MaxCoinLvl)
};

/// The income for the time away that has been offered and not collected yet. It is stored with every save of the
/// economy, which is stored at once when the bonus doubles the offer, so that a quit or a crash neither loses the offer
/// or its doubling nor offers its time again.
struct OfflineOfferRecord {
    static constexpr std::string_view key = "OfflineOffer";

    double seconds = 0;  ///< The time away that it pays for.
    /// Money, gold bars and knowledge that the bonus may still double, each time away with its least gold bars and
    /// knowledge; an offer of an older version holds them without these.
    std::vector<double> plain;
    std::vector<double> doubled;  ///< Money, gold bars and knowledge that the bonus has doubled already.

    RECORD_FIELDS(seconds, plain, doubled)
};
