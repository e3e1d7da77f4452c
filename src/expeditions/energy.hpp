#pragma once

#include "engine/component.hpp"

namespace engine {
class Button;
class Image;
class Particles;
class Text;
}  // namespace engine
class Mana;
class ManagerDigger;
class OneBlock;
class RentLand;
class RewardADS;

/// The energy gauge.
struct Batarey {
    engine::Link<engine::Image> noCharge;
    engine::Link<engine::Text> text;
};

/// The player as a searcher: the values that the skills raise, the energy that digging takes, and the roll for what a
/// broken layer holds. Chances are in percent.
class PlayerWorker : public engine::Component {
public:
    static constexpr int usual_energy = 750;

    int education = usual_energy;  ///< The energy maximum.
    int costOneMove = 10;          ///< Energy per blow.
    int recoveryEducation = 10;    ///< Energy per second of an expedition.
    int strenght = 1;              ///< Damage per blow.
    int chanceCoin = 60;
    float chanceWallet = 0.1F;
    float chanceChest = 0.05F;
    Batarey batarey;

    /// Pays for one blow, and opens a jar if that takes the last of the energy. False if there was none.
    bool spend_energy();
    /// Rolls the find of one broken layer.
    void CheckFind();
    /// The coins in a layer, for a draw from 0 to 99 on a land with that find factor.
    int coins_for(int draw, float find_factor) const;

private:
    void on_enable() override { start_refill(); }
    void on_start() override;
    void RestoreEnergy();
    void change_energy(int amount);
    void start_refill();
    engine::Task refill();

    engine::Single<Mana> mana;
    engine::Single<ManagerDigger> managerDigger;
    engine::Single<OneBlock> oneBlock;
    engine::Single<RentLand> rentLand;
    int educationNow = 0;
    /// These two follow the coin chance only from the next start of the game.
    float chanceTwoCoin = 0;
    float chanceTreeCoin = 0;
    engine::TaskHandle refill_;
};

/// The energy jars, stored as "Mana". Between expeditions one is given for the asking, and five as a bonus.
class Mana : public engine::Component {
public:
    /// What has been taken since the last expedition ended.
    static inline bool& rewardUse = engine::class_wide(false);
    static inline bool& freeUse = engine::class_wide(false);

    engine::Link<engine::Text> numberJarsText, jars_in_offer;
    engine::Link<engine::Object> rewPanel;
    engine::Link<engine::Button> rewardBttn, yesBttn;
    engine::Link<engine::Particles> particleSystem_All;

    /// Uses up a jar, if there is one.
    bool take_jar();
    /// Opens the offer, unless an expedition runs.
    void UseMana();
    void OneJars() { give(1, freeUse); }
    void ShowReward();
    void RewardBonus() { give(5, rewardUse); }
    void ClosePan();

private:
    void on_start() override;
    void StrartPos();
    void give(int jars, bool& taken);
    void change_jars(int amount);
    void draw() const;

    engine::Single<ManagerDigger> managerDigger;
    engine::Single<RewardADS> rewardADS;
    int numberJars = 0;
};
