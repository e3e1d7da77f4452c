#pragma once

#include "economy/upgrade.hpp"
#include "engine/component.hpp"

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine
class SaveDigger;

/// The ten upgrades of the expeditions: five of the player's own digging, paid in knowledge, and five of the
/// management, paid in gold bars. Each raises one value by a step, and stores its record at once.
class UpData : public engine::Component {
public:
    struct Skill {
        Upgrade upgrade;
        std::function<void()> raise;
        std::function<std::string()> value_text;
        std::function<bool()> capped = [] { return false; };  ///< The value can rise no more, whatever the level.

        bool at_maximum() const { return upgrade.at_maximum() || capped(); }
        bool affordable() const { return upgrade.affordable() && !capped(); }
    };
    enum SkillName : std::uint8_t {
        CoinChance,
        WalletChance,
        ChestChance,
        Recovery,
        Strength,
        DiggerPlaces,
        TreasureHunterPlaces,
        ArchaeologistPlaces,
        CoinPrice,
        ExpeditionTime,
    };

    int coinChLv_Pl = 0, walletChLvl_Pl = 0, chestChLvl_Pl = 0, recoveryLvl_Pl = 0, strenghtLvl_Pl = 0;
    int diggerLvl_Mn = 0, treasureLvl_Mn = 0, arceologistLvl_Mn = 0, coinCostLvl_Mn = 0, expeditionTimeLvl_Mn = 0;
    int coinCostValueNow = 0;  ///< The percent that the buyer pays on top.
    engine::Event bought;

    const Skill& skill(SkillName name) const { return skills_.at(name); }
    /// What the buyer pays for coins of that price.
    int with_price_bonus(int price) const;

    void UpCoinChance() { buy(CoinChance); }
    void UpWalletChance() { buy(WalletChance); }
    void UpChestChance() { buy(ChestChance); }
    void UpRecovery() { buy(Recovery); }
    void UpStrenght() { buy(Strength); }
    void UpMaxDigger() { buy(DiggerPlaces); }
    void UpMaxTreasure() { buy(TreasureHunterPlaces); }
    void UpMaxArcheolog() { buy(ArchaeologistPlaces); }
    void UpCostCoin() { buy(CoinPrice); }
    void UpExpeditiionTime() { buy(ExpeditionTime); }

private:
    void on_create() override;
    void on_start() override;
    void derive_values();
    void buy(SkillName name);

    engine::Single<SaveDigger> saveDigger;
    std::vector<Skill> skills_;
};

/// The row of one upgrade: its value, its price or "Max", and a button that follows the balance.
class UpParameter : public engine::Component {
public:
    explicit UpParameter(UpData::SkillName name) : name_(name) {}

    engine::Link<engine::Text> valueNowTxt, costNowTxt;
    engine::Link<engine::Button> upBttn;

    /// The whole-number form, but 1000 itself takes no letters.
    static void FormatToString(double val, engine::Text& text);

private:
    void on_create() override;
    void on_enable() override { start(follow_balance()); }
    void CheckMaxLvl() const;
    engine::Task follow_balance();

    engine::Single<UpData> upData;
    UpData::SkillName name_;
};

/// A row of the player's tab, paid in knowledge, and one of the manager's, paid in gold bars.
class UpPalyerParametr : public UpParameter {
    using UpParameter::UpParameter;
};
class UpManagerParametr : public UpParameter {
    using UpParameter::UpParameter;
};

/// The two tabs of the upgrades.
class SwitchParams : public engine::Component {
public:
    engine::Link<engine::Object> playersSkills, managerSkills;

    void PressToPersonalSkills() { show_tab(true); }
    void PressToManagerSkills() { show_tab(false); }

private:
    void on_create() override { PressToPersonalSkills(); }
    void show_tab(bool personal) const;
};
