/*
 * Stores and restores the progress of the expeditions in three records. Each record is a
 * short-lived bundle, built by found_coins, personal_progress or manager_progress, whose
 * references point into the live components. Saving reads through them and loading writes through
 * them, after which the loaders raise values that are too low. The found coins are also saved on
 * pause, on quit and with autosaves, while the two skill records are written only when their own
 * methods are called.
 */
#include "expeditions/records.hpp"

#include "economy/economy.hpp"
#include "engine/numbers.hpp"
#include "engine/record.hpp"
#include "engine/settings.hpp"
#include "expeditions/buyer.hpp"
#include "expeditions/energy.hpp"
#include "expeditions/found_coins.hpp"
#include "expeditions/run.hpp"
#include "expeditions/skills.hpp"
#include "expeditions/workers.hpp"

namespace {

constexpr std::string_view personal_key = "svPlPr";
constexpr std::string_view manager_key = "svMPr";

// Both arguments must have the same type, which is why the float chances are given 0.0F and not 0.
template <class Number>
void keep_at_least(Number& value, Number least) {
    value = std::max(value, least);
}

}  // namespace

// The records' fields refer to the live values, so one list serves for writing and for reading.

struct SaveDigger::SaveDg {
    // One list for each region, in the order of the region numbers; found_coins binds them by
    // index.
    std::vector<int>&allcoinsProbaSaveDg, &allcoinsAustraliaSaveDg1, &allcoinsAfricaSaveDg1,
        &allcoinsSouthAmericaSaveDg1, &allcoinsEuropaSaveDg1;
    std::vector<bool>&allcoinsProba_bool, &allcoinsAustralia_bool, &allcoinsAfrica_bool, &allcoinsSouthAmerica_bool,
        &allcoinsEuropa_bool;
    // Unlike its neighbours this is a value, so loading fills only the copy and LoadDgData has to
    // carry it back.
    std::vector<int> maxQuanityCoins_bool;  ///< A copy of the counts of discovered kinds.
    int &allDigerBonus, &digerWorker, &treachureWorker, &archeologistWorker;

    RECORD_FIELDS(allcoinsProbaSaveDg, allcoinsAustraliaSaveDg1, allcoinsAfricaSaveDg1, allcoinsSouthAmericaSaveDg1,
                  allcoinsEuropaSaveDg1, allcoinsProba_bool, allcoinsAustralia_bool, allcoinsAfrica_bool,
                  allcoinsSouthAmerica_bool, allcoinsEuropa_bool, maxQuanityCoins_bool, allDigerBonus, digerWorker,
                  treachureWorker, archeologistWorker)
};

// Holds both the levels of the skills and the values that they have led to, so loading needs no
// recalculation from the levels.
struct SaveDigger::SavePersonalProgress {
    int &coinChanceLVL, &walletChanceLVL, &chestChanceLVL, &recoveryLVL, &strenghtLVL;
    int &education, &costOneMove, &chanceCoin;
    float &chanceWallet, &chanceChest;
    int &recoveruEducation, &strenght;

    RECORD_FIELDS(coinChanceLVL, walletChanceLVL, chestChanceLVL, recoveryLVL, strenghtLVL, education, costOneMove,
                  chanceCoin, chanceWallet, chanceChest, recoveruEducation, strenght)
};

// Places are stored beside the levels here too; the levels belong to UpData, the places to the
// three worker trades.
struct SaveDigger::SaveManagerProgress {
    int &digerMaxStuffLVL, &treasureMaxStuffLVL, &archeoologMaxStuffLVL, &coinCostLVL, &expeditionTimeLVL;
    int &maxStaffDigger, &maxStaffTreasure, &maxStuffArceologist;

    RECORD_FIELDS(digerMaxStuffLVL, treasureMaxStuffLVL, archeoologMaxStuffLVL, coinCostLVL, expeditionTimeLVL,
                  maxStaffDigger, maxStaffTreasure, maxStuffArceologist)
};

// The bundle must not outlive the components that it refers to. It is filled by position, so the
// order here has to follow the declarations in SaveDg: two lists of the same type that changed
// places would still compile, and would be stored as each other's region.
SaveDigger::SaveDg SaveDigger::found_coins() const {
    auto& held = allDiggerCoins->allcoins;
    auto& flags = allDiggerCoins->allcoins_Bool;
    const auto& counts = allDiggerCoins->qanityOpenCoin;
    return {held[0],
            held[1],
            held[2],
            held[3],
            held[4],
            flags[0],
            flags[1],
            flags[2],
            flags[3],
            flags[4],
            std::vector(counts.begin(), counts.end()),
            AllDiggerCoins::allDiggerBonus,
            digger->workerNumbers,
            treasureHunter->workerNumbers,
            archeologist->workerNumbers};
}

// Filled by position as well: five levels from UpData, then seven values from the player. Swapped
// integers would go unnoticed by the compiler.
SaveDigger::SavePersonalProgress SaveDigger::personal_progress() const {
    UpData& levels = *upData;
    PlayerWorker& player = *playerWorker;
    return {levels.coinChLv_Pl,    levels.walletChLvl_Pl, levels.chestChLvl_Pl,     levels.recoveryLvl_Pl,
            levels.strenghtLvl_Pl, player.education,      player.costOneMove,       player.chanceCoin,
            player.chanceWallet,   player.chanceChest,    player.recoveryEducation, player.strenght};
}

SaveDigger::SaveManagerProgress SaveDigger::manager_progress() const {
    UpData& levels = *upData;
    return {levels.diggerLvl_Mn,         levels.treasureLvl_Mn, levels.arceologistLvl_Mn, levels.coinCostLvl_Mn,
            levels.expeditionTimeLvl_Mn, digger->maxStaff,      treasureHunter->maxStaff, archeologist->maxStaff};
}

void SaveDigger::on_create() {
    // Otherwise a crash would keep the rent paid and lose the finds, or keep both a sale and its coins, or a hire's
    // price and lose the worker.
    engine::Single<MoneyProgress>()->saved.subscribe(this, [this] {
        // Workers can be hired before the first run, when neither the marker nor the record need
        // exist yet.
        const auto hired = [this] {
            return digger->workerNumbers > 0 || treasureHunter->workerNumbers > 0 || archeologist->workerNumbers > 0;
        };
        // Saving creates the found coins' record, and LerningBttn takes that record as the sign of
        // a returning player. An autosave with nothing to lose therefore leaves it unwritten.
        if (engine::settings().has(ManagerDigger::begun_marker) || engine::settings().has(found_coins_key) || hired())
            SaveDgData();
    });
}

void SaveDigger::on_pause(bool paused) {
    // Focus changes arrive here as well, inverted; coming back writes nothing.
    if (paused)
        SaveDgData();
}

void SaveDigger::SaveDgData() {
    engine::save_record(found_coins_key, found_coins().fields());
    // The offers are written right after the coins that they apply to, so that both come from the
    // same moment.
    saler->save_doubled_offers();
}

void SaveDigger::LoadDgData() {
    // Loading through the bundle changes the live lists, bonus and worker numbers at once.
    SaveDg svg = found_coins();
    engine::load_record(found_coins_key, svg.fields());
    // The copy below checks no bounds, so the list first gets exactly one count for each region: a
    // shorter one is filled up with zeros, a longer one is cut.
    svg.maxQuanityCoins_bool.resize(region_count);
    std::ranges::copy(svg.maxQuanityCoins_bool, allDiggerCoins->qanityOpenCoin.begin());
    // These limits act on the live values through the references: a stored bonus of 0 becomes 1,
    // and -2 workers become 0.
    keep_at_least(svg.allDigerBonus, 1);
    for (int* hired : {&svg.digerWorker, &svg.treachureWorker, &svg.archeologistWorker})
        keep_at_least(*hired, 0);
}

void SaveDigger::SavePerProggres() {
    engine::save_record(personal_key, personal_progress().fields());
}

void SaveDigger::LoadPerProggres() {
    SavePersonalProgress svPlPr = personal_progress();
    engine::load_record(personal_key, svPlPr.fields());
    // No upgrade raises the energy maximum, so without one the player could never dig again.
    if (svPlPr.education < 1)
        svPlPr.education = PlayerWorker::usual_energy;
    // Strength has a floor of 1, whereas the cost of a move, the chances and the recovery may be
    // 0.
    keep_at_least(svPlPr.strenght, 1);
    for (int* value : {&svPlPr.costOneMove, &svPlPr.chanceCoin, &svPlPr.recoveruEducation})
        keep_at_least(*value, 0);
    for (float* chance : {&svPlPr.chanceWallet, &svPlPr.chanceChest})
        keep_at_least(*chance, 0.0F);
}

void SaveDigger::SaveMnProggres() {
    engine::save_record(manager_key, manager_progress().fields());
}

void SaveDigger::LoadMnProggres() {
    SaveManagerProgress svMPr = manager_progress();
    engine::load_record(manager_key, svMPr.fields());
    for (int* places : {&svMPr.maxStaffDigger, &svMPr.maxStaffTreasure, &svMPr.maxStuffArceologist})
        keep_at_least(*places, 0);
    // Only the treasure hunters have an upper limit here; a larger stored number of places comes
    // down to it.
    svMPr.maxStaffTreasure = std::min(svMPr.maxStaffTreasure, TreasureHunter::most_places);
}
