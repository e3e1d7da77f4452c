/*
 * Holds the searcher's energy, the jars that fill it up, and the roll for what a broken layer
 * contains. A blow spends energy, opens a jar when that leaves none, and makes sure that the
 * refill by the second is running. Energy changes go through change_energy, which also redraws the
 * gauge, and later jar changes through change_jars, which also stores them. The end of an
 * expedition fills the energy and renews both jar offers.
 */
#include "expeditions/energy.hpp"

#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/particles.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/dig_field.hpp"
#include "expeditions/land_rental.hpp"
#include "expeditions/run.hpp"
#include "rewards/reward_router.hpp"

namespace {

constexpr std::string_view jars_key = "Mana";
constexpr int first_jars = 5;

/// A draw of 0 never wins, so it takes a chance above 1.
bool wins_rare_find(float chance) {
    // The draw runs from 0 to 99, so a chance of 3 wins on 1 and 2 only.
    const int draw = engine::random_int(0, 100);
    return draw != 0 && chance > static_cast<float>(draw);
}

}  // namespace

void PlayerWorker::on_start() {
    // Halved as a whole number: a coin chance of 60 gives 30 and 15, and 65 gives 32 and 16.
    const int half = chanceCoin / 2;
    chanceTwoCoin = static_cast<float>(half);
    chanceTreeCoin = chanceTwoCoin * 0.5F;
    RestoreEnergy();
    managerDigger->EndExpedition_Event.subscribe(this, &PlayerWorker::RestoreEnergy);
}

// Adds the whole maximum and leaves it to change_energy to cut off the surplus, so the gauge ends
// full from any level.
void PlayerWorker::RestoreEnergy() {
    change_energy(education);
}

void PlayerWorker::change_energy(int amount) {
    engine::add_to(educationNow, amount);
    educationNow = std::min(educationNow, education);
    batarey.noCharge->fill_amount = static_cast<float>(educationNow) / static_cast<float>(education);
    batarey.text->set_text(std::to_string(educationNow));
}

bool PlayerWorker::spend_energy() {
    // Only an empty gauge refuses the blow; with 5 left and a cost of 10 it is still struck.
    if (educationNow == 0) {
        batarey.text->object().play(engine::Motion::Shake);
        return false;
    }
    change_energy(-costOneMove);
    // The order matters: a jar is taken only once the energy is gone.
    if (educationNow == 0 && mana->take_jar())
        RestoreEnergy();
    start_refill();
    return true;
}

void PlayerWorker::start_refill() {
    // A second loop beside the first would double the recovery.
    if (!refill_.running())
        refill_ = start(refill());
}

// Ends by itself when no expedition runs, and the next paid blow starts it again. The expedition
// is tested before the wait, so the second in which it ends still adds its energy.
engine::Task PlayerWorker::refill() {
    while (managerDigger->solveEcxavation) {
        co_await engine::real_time(1);
        change_energy(recoveryEducation);
    }
}

// One draw decides the number, and the smallest chance is tested first because the larger ones
// include it. With chances of 60, 30 and 15 and a factor of 1, draws 1 to 14 give three coins, 15
// to 29 two, 30 to 59 one, and higher ones none. A draw of 0 gives one coin whatever the factor.
int PlayerWorker::coins_for(int draw, float find_factor) const {
    const auto wins = [&](float chance) { return chance * find_factor > static_cast<float>(draw); };
    if (draw == 0)
        return 1;
    return wins(chanceTreeCoin) ? 3 : wins(chanceTwoCoin) ? 2 : wins(static_cast<float>(chanceCoin)) ? 1 : 0;
}

// A layer gives one sort of find at most: a chest goes before a pouch, and a pouch before coins,
// even if the coin draw has won.
void PlayerWorker::CheckFind() {
    const int coins = coins_for(engine::random_int(0, 100), rentLand->chance_All());
    if (wins_rare_find(chanceChest * rentLand->chest_factor())) {
        managerDigger->FindChest();
        oneBlock->show(OneBlock::Chest);
    } else if (wins_rare_find(chanceWallet * rentLand->pouch_factor())) {
        managerDigger->FindWallet();
        oneBlock->show(OneBlock::Pouch);
    } else if (coins > 0) {
        for (int i = 0; i < coins; ++i)
            managerDigger->FindPlayerCoin();
        // One to three coins map to the first three values of Find, which must keep their places.
        oneBlock->show(static_cast<OneBlock::Find>(coins - 1));
    }
}

void Mana::on_start() {
    numberJars = std::max(0, engine::settings().get_int(jars_key, first_jars));
    StrartPos();
    managerDigger->EndExpedition_Event.subscribe(this, &Mana::StrartPos);
}

void Mana::StrartPos() {
    rewardUse = freeUse = false;
    draw();
}

void Mana::draw() const {
    for (engine::Text* text : {numberJarsText, jars_in_offer})
        text->set_text(std::to_string(numberJars));
    rewardBttn->interactable = !rewardUse && RewardADS::SecondBlockRwISLoad();
    yesBttn->interactable = !freeUse;
}

void Mana::change_jars(int amount) {
    engine::add_to(numberJars, amount);
    engine::settings().set_int(jars_key, numberJars);
    draw();
}

bool Mana::take_jar() {
    if (numberJars == 0)
        return false;
    change_jars(-1);
    particleSystem_All->play();
    return true;
}

// The flag belongs to the caller's offer. It is set before the jars change, so the redraw in
// change_jars already shows that offer as taken.
void Mana::give(int jars, bool& taken) {
    if (std::exchange(taken, true))
        return;
    change_jars(jars);
    jars_in_offer->object().play(engine::Motion::Bump);
}

void Mana::UseMana() {
    if (!managerDigger->solveEcxavation)
        rewPanel->show();
}

void Mana::ShowReward() {
    rewardADS->request(RewardKind::EnergyJars);
}

void Mana::ClosePan() {
    rewPanel->hide();
}
