/*
 * Runs a paid expedition from the rent to the result panel. BeginExpedition charges and starts it,
 * a countdown of one-second steps carries it, and end_expedition releases the workers, raises the
 * event and brings up the result. Meanwhile coins found by workers or the player get a kind by
 * weighted draw, and are both recorded and passed to the grid. Time left above zero is what marks
 * an interrupted run that on_enable must resume.
 */
#include "expeditions/run.hpp"

#include "economy/hub.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/buyer.hpp"
#include "expeditions/collection_grid.hpp"
#include "expeditions/found_coins.hpp"
#include "expeditions/land_rental.hpp"
#include "expeditions/pouches.hpp"
#include "expeditions/region_map.hpp"
#include "expeditions/workers.hpp"

namespace {

// Equal weights: the player favours no tier, unlike a worker, whose trade brings its own.
constexpr ByTier player_weights{1, 1, 1, 1, 1, 1};
constexpr std::string_view best_value_key = "goldForOneExpedition";
constexpr std::string_view best_count_key = "coinCountForOneExpedition_Max";

/// In letters, whatever the player's notation.
std::string result_text(double value) {
    // 999 is written in full without decimals; the letter form begins at 1000.
    return value >= 1000 ? trimmed_letters_text(value) : engine::fixed_text(value, 0);
}

}  // namespace

void TimerTxt::AssignText(int t) {
    text->set_text(std::to_string(t));
}

void ManagerDigger::on_enable() {
    // Resuming goes straight to StartExpedition, so the rent is not charged again.
    if (timeUntil > 0)
        StartExpedition();
}

void ManagerDigger::BeginExpedition() {
    // The flag stays set while a run is interrupted, which prevents paying for a second one on top
    // of it.
    if (solveEcxavation || MoneyCounter::allKeyes < rentLand->cost_Rent())
        return;
    // The marker lets SaveDigger's autosaves store finds. Set before the payment, it already holds
    // for any save that includes the rent.
    engine::settings().mark(begun_marker);
    LinkForCoins::instanse->Gold_Know_Inc(-rentLand->cost_Rent(), 0);
    StartExpedition();
}

void ManagerDigger::StartExpedition() {
    // Draws use this copy, so picking another land later does not change the finds. A resumed run
    // takes the land chosen at that moment.
    dug_land_ = rentLand->land;
    solveEcxavation = true;
    rentLandBlock->hide();
    timer->show();
    start(count_down());
    for (Worker* worker : workers)
        worker->StartFindCorutina();
}

engine::Task ManagerDigger::count_down() {
    constexpr int last_seconds = 5;
    // Only a new run gets the full time; a resumed one goes on with the seconds that it had left.
    if (timeUntil == 0)
        timeUntil = LangData::exeditionTime;
    TimerTxt::AssignText(timeUntil);
    while (timeUntil > 0) {
        co_await engine::real_time(1);
        TimerTxt::AssignText(--timeUntil);
        // The label bumps at 5, 4, 3, 2, 1 and 0.
        if (timeUntil <= last_seconds)
            TimerTxt::text->object().play(engine::Motion::Bump);
    }
    end_expedition();
}

void ManagerDigger::end_expedition() {
    rentLandBlock->show();
    timer->hide();
    solveEcxavation = false;
    for (Worker* worker : workers)
        worker->ReleaseWorker();
    EndExpedition_Event.raise();
    // The result panel's component owns this task, so leaving the expedition screen during the
    // one-second wait does not cancel it.
    oneExpeditionREsult->start(OneExpedition_StartBlock());
}

engine::Task ManagerDigger::OneExpedition_StartBlock() {
    co_await engine::game_time(1);
    oneExpeditionREsult->StartBlock();
}

int ManagerDigger::draw_kind(const ByTier& searcher_weights) const {
    const ChanceList list = chance_list(ChCountry::LandNum, dug_land_, searcher_weights);
    // The draw runs up to the list's last entry, so the chances need not add up to 1. The list
    // must not be empty.
    return kind_at(list, engine::random_float(0, list.back()));
}

void ManagerDigger::find_coin(const ByTier& searcher_weights) {
    const int kind = draw_kind(searcher_weights);
    allDiggerCoins->add_found(kind, 1);
    frontCountry1->OpenNewDiggerCoin(kind);
}

// The worker's trade decides how the tiers are weighted, the region and the land do the rest.
void ManagerDigger::FindCoin(const Worker& worker) {
    find_coin(worker.trade.differentCoinChacne);
}

void ManagerDigger::FindPlayerCoin() {
    find_coin(player_weights);
}

void ManagerDigger::FindWallet() {
    walettStart->StartParticles();
}

void ManagerDigger::FindChest() {
    chestStart->StartParticles();
}

// Only fills in kinds; the length of the list is set by the wallet, which also records the coins.
void ManagerDigger::IdentifyFoundCoins(Wallet& wallet) const {
    for (int& kind : wallet.allFindercoins)
        kind = draw_kind(player_weights);
}

// The wallet has recorded these coins on opening, so add_found here would count them twice.
void ManagerDigger::FilledPalyfildSlots(const std::vector<int>& allFindCoin) {
    for (const int kind : allFindCoin)
        frontCountry1->OpenNewDiggerCoin(kind);
}

void OneExpeditionREsult::StartBlock() {
    // The stored bests are read once, before the first comparison. Otherwise any first result
    // would beat 0 and overwrite them.
    if (!std::exchange(isFirst, true))
        LoadMaxValue();
    panel->show();
    // Comparing before the labels are written lets a new best appear at once as the record too.
    CheckMaxValue();
    moneyValue->set_text(result_text(Saler::goldForOneExpedition));
    coinValue->set_text(result_text(Saler::coinCountForOneExpedition));
    moneyRecordValue->set_text(result_text(Saler::goldForOneExpedition_Max));
    coinRecordValue->set_text(result_text(Saler::coinCountForOneExpedition_Max));
}

void OneExpeditionREsult::LoadMaxValue() {
    const engine::Settings& settings = engine::settings();
    // Unless both entries exist, both bests start at 0.
    const bool stored = settings.has(best_value_key) && settings.has(best_count_key);
    // The number is brought into the range of a float before the cast, as a larger one has no
    // defined result.
    const double value = std::clamp<double>(settings.get_float(best_value_key), 0, std::numeric_limits<float>::max());
    Saler::goldForOneExpedition_Max = stored ? static_cast<float>(value) : 0;
    Saler::coinCountForOneExpedition_Max = stored ? std::max(0, settings.get_int(best_count_key)) : 0;
}

// Count and value are compared apart, so the two bests can come from different runs: 12 coins
// worth 300 against bests of 10 and 500 raise only the count. A tie writes nothing.
void OneExpeditionREsult::CheckMaxValue() {
    if (Saler::coinCountForOneExpedition > Saler::coinCountForOneExpedition_Max) {
        Saler::coinCountForOneExpedition_Max = Saler::coinCountForOneExpedition;
        engine::settings().set_int(best_count_key, Saler::coinCountForOneExpedition_Max);
    }
    if (Saler::goldForOneExpedition > Saler::goldForOneExpedition_Max) {
        Saler::goldForOneExpedition_Max = Saler::goldForOneExpedition;
        engine::settings().set_float(best_value_key, Saler::goldForOneExpedition_Max);
    }
}

void OneExpeditionREsult::Close() {
    // The totals of the run last until the panel is closed, and the next run then counts from a
    // fresh start.
    Saler::ResetOneExpeditionData();
    panel->hide();
}
