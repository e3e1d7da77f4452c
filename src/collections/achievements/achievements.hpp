#pragma once

#include "collections/achievements/track_tables.hpp"
#include "collections/achievements/track_views.hpp"
#include "engine/component.hpp"

#include <span>

class ExpoCoinAch;
class LinkForCoins;
enum class RewardKind : std::uint8_t;

/// A lifetime measure with a reward at each of its thresholds, and the row and the claim panel that show it.
struct AchievementTrack {
    using Table = std::span<const int>;

    const int& value;
    int& level;  ///< The index of the next threshold; the table's length when all have been claimed.
    Table thresholds;
    /// The rewards; those that it does not pay are empty.
    Table gold{}, knowledge{}, rating{};
    RewardKind kind;  ///< That of its doubled claim.
    ClaimPanel& panel;
    bool measures_time = false;
    AchiveBlock row{};

    bool complete() const { return level >= std::ssize(thresholds); }
    bool claimable() const;
    /// Refreshes the row.
    void AchBlockManag() const;
    /// Writes the next threshold, and its rewards times `factor`, on the claim panel.
    void show_claim(int factor) const;
};

/// The six achievement tracks. Their levels are stored as "SAN" together with the exhibition track's claims, and every
/// claim saves the game, so that a level is never stored without its reward.
///
/// A track that has not reached its next threshold cannot be claimed, and none can while a doubled claim is on show.
class Achivement : public engine::Component, public AchievementTables {
public:
    static inline engine::Link<Achivement> instanse;

    Achivement();

    int click_Lvl = 0, createCoin_Lvl = 0, sizeCollect_Lvl = 0, giftCommon_Lvl = 0, timeInGame_Lvl = 0,
        findCoins_Lvl = 0;
    ClickBonusPanel clickBonusPanel, createCoinBonusPanel, timeInGameBonusPanel, findCoinsBonusPanel;
    PanelRaitingBonus sizeCollectBonusPanel;
    PanelGiftCommonAch giftCommonBonusPanel;
    AchievementTrack clicks, created_coins, collection_size, gifts, play_time, found_coins;

    /// Lights the achievements button if a track's value has reached its next threshold.
    void CheckAch_ChangeImage(std::span<const int> cost_ar, int lvlNow, int valueNow);
    /// Leaves that button lit exactly if anything can be claimed, on the exhibition track too.
    void CheckAllAchive();
    /// Refreshes the six rows.
    void OpenAchivePanel();
    /// Stores the record, and the game with it.
    void SaveAchN();

    // Opening and closing a claim panel.
    void OpenGoldKnow_Click_Bonus() { open_claim(clicks); }
    void OpenGoldKnow_CreateCoin_Bonus() { open_claim(created_coins); }
    void OpenGoldKnow_SizeCollect() { open_claim(collection_size); }
    void OpenGoldKnow_GiftCommon() { open_claim(gifts); }
    void OpenGoldKnow_TimeInGamePanel() { open_claim(play_time); }
    void OpenGoldKnow_FindCoins() { open_claim(found_coins); }
    void close_claim();

    // The plain claims.
    void GetClicksBonus() { claim(clicks); }
    void GetCreateCoinBonus() { claim(created_coins); }
    void GetSizeCollectBonus() { claim(collection_size); }
    void GetGiftCommonBonus() { claim(gifts); }
    void GetTimeInGameBonus() { claim(play_time); }
    void GetFindCoinsBonus() { claim(found_coins); }

    // Asking for a doubled claim.
    void PressRewardBttn() { ask_to_double(clicks); }
    void PressRewardBttn_CreateCoin() { ask_to_double(created_coins); }
    void PressRewardBttn_SizeCollect() { ask_to_double(collection_size); }
    void PressRewardBttn_GiftCommon() { ask_to_double(gifts); }
    void PressRewardBttn_TimeInGame() { ask_to_double(play_time); }
    void PressRewardBttn_FindCoins() { ask_to_double(found_coins); }

    // Its grant: the doubled amounts are shown, and paid a moment later.
    void Reward_BonusClicks() { claim_doubled(clicks, &Achivement::Click_BonusPart2); }
    void Reward_CreateCoin() { claim_doubled(created_coins, &Achivement::CreateCoin_BonusPart2); }
    void Reward_SizeCollect() { claim_doubled(collection_size, &Achivement::SizeCollect_BonusPart2); }
    void Reward_GiftCommon() { claim_doubled(gifts, &Achivement::GiftCommon_BonusPart2); }
    void Reward_TimeInGame() { claim_doubled(play_time, &Achivement::TimeInGame_BonusPart2); }
    void Reward_FindCoins() { claim_doubled(found_coins, &Achivement::Click_FindCoins); }

    // That payment.
    void Click_BonusPart2() { pay_doubled(clicks); }
    void CreateCoin_BonusPart2() { pay_doubled(created_coins); }
    void SizeCollect_BonusPart2() { pay_doubled(collection_size); }
    void GiftCommon_BonusPart2() { pay_doubled(gifts); }
    void TimeInGame_BonusPart2() { pay_doubled(play_time); }
    void Click_FindCoins() { pay_doubled(found_coins); }

private:
    void on_create() override;
    void on_start() override { CheckAllAchive(); }

    std::array<AchievementTrack*, 6> tracks();
    void store_record();

    void open_claim(const AchievementTrack& track) const;
    void claim(AchievementTrack& track);
    void ask_to_double(const AchievementTrack& track) const;
    void claim_doubled(const AchievementTrack& track, void (Achivement::*payment)());
    void pay_doubled(AchievementTrack& track);
    void set_doubling(const AchievementTrack& track, bool doubling);
    void pay(AchievementTrack& track, int factor);

    engine::Single<LinkForCoins> hub_;
    engine::Single<ButtonAchive> button_;
    engine::Single<ExpoCoinAch> exhibitions_;
    bool doubling_ = false;
};

/// Keeps the six rows up to date while the achievements panel is shown.
class AchivePanel : public engine::Component {
private:
    void on_enable() override { start(refresh()); }
    engine::Task refresh();
};
