/*
 * Takes hired workers from the payment to the finds they make. Hiring pays in gold bars and raises
 * workerNumbers; StartFindCorutina then begins a loop whose period shrinks with that number, and
 * each pass draws for a chest, a pouch or coins and reports the result to ManagerDigger. While its
 * solveEcxavation flag is set, nobody can be hired or released. The kinds differ in their Trade
 * and in the draws they override, and a polling task keeps the buttons in step with the gold.
 */
#include "expeditions/workers.hpp"

#include "economy/hub.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/land_rental.hpp"
#include "expeditions/region_map.hpp"
#include "expeditions/run.hpp"

namespace {

// The draw is a whole number and the test is strict, so 2.5 beats 0, 1 and 2, exactly as 3 would.
bool wins_whole_draw(float chance) {
    return chance > static_cast<float>(engine::random_int(0, 100));
}

// Fractions count here, so a chance of 1.8 differs from one of 2.
bool wins_fine_draw(float chance) {
    return engine::random_float(0, 100) < chance;
}

}  // namespace

void Worker::on_enable() {
    lamp->color = nowColor;
    FormatToString();
    start(watch_gold());
}

void Worker::FormatToString() {
    costText->set_text(std::to_string(trade.cost));
    quanityTxt->set_text(std::to_string(workerNumbers));
    places_text->set_text('/' + std::to_string(maxStaff));
    CheckMaxWorker();
}

engine::Task Worker::watch_gold() {
    for (;;) {
        co_await engine::real_time(0.2);
        CheckMaxWorker();
        co_await engine::real_time(0.1);
    }
}

void Worker::CheckMaxWorker() {
    hireWorkerBttn->interactable = maxHireWorkerBttn->interactable = can_hire(1);
    release_button->interactable = workerNumbers > 0 && !managerDigger->solveEcxavation;
    // With places and gold left while solveEcxavation is set, no branch applies and the label
    // keeps its last text.
    if (can_hire(1))
        CalculateMaxWorker();
    else if (workerNumbers >= maxStaff)
        maxHiredText->set_text("MAX");
    else if (MoneyCounter::allKeyes < trade.cost)
        maxHiredText->set_text("----");
}

void Worker::CalculateMaxWorker() {
    // With 5 free places, 350 gold bars and a cost of 100 this gives 3, for 300. The cost must not
    // be zero.
    canBeHared = std::min(maxStaff - workerNumbers, engine::to_int(MoneyCounter::allKeyes) / trade.cost);
    maxHiredText->set_text(out_of_text(canBeHared, canBeHared * trade.cost));
}

bool Worker::can_hire(int count) const {
    return !managerDigger->solveEcxavation && count <= maxStaff - workerNumbers &&
           MoneyCounter::allKeyes >= count * trade.cost;
}

void Worker::hire(int count) {
    // The buttons are refreshed only at intervals, so the conditions are tested again; a count too
    // large is refused whole, not cut down.
    if (!can_hire(count))
        return;
    LinkForCoins::instanse->Gold_Know_Inc(-count * trade.cost, 0);
    workerNumbers += count;
    quanityTxt->object().play(engine::Motion::Bump);
    FormatToString();
}

void Worker::ReleaseWorker() {
    if (managerDigger->solveEcxavation)
        return;
    workerNumbers = 0;
    search_.stop();
    glass->object().hide();
    FormatToString();
}

void Worker::StartFindCorutina() {
    CheckMaxWorker();
    // Besides sparing an idle loop, this keeps search() from dividing by zero.
    if (workerNumbers > 0)
        restart(search_, search());
}

engine::Task Worker::search() {
    // Set once for the whole loop: 2 diggers at 4 seconds each search every 2 seconds.
    const float period = trade.findTime / static_cast<float>(workerNumbers);
    glass->object().show();
    for (;;) {
        for (float left = period; left > 0; left -= engine::fixed_step_seconds) {
            glass->fill_amount = left / period;
            co_await engine::fixed_step();
        }
        search_once();
        glass->fill_amount = 1;
        co_await engine::fixed_step();
    }
}

void Worker::search_once() {
    // Drawn first so that the flash of a pouch or chest can replace the coin's; the coins are
    // dropped if either is found.
    const int qanityCoinForOneWork = CheckFindCoin();
    if (ChekFindChest())
        managerDigger->FindChest();
    else if (CheckFindWallet())
        managerDigger->FindWallet();
    else
        for (int i = 0; i < qanityCoinForOneWork; ++i)
            managerDigger->FindCoin(*this);
}

engine::Task Worker::flash(engine::Color color) {
    lamp->color = color;
    co_await engine::real_time(0.25);
    lamp->color = nowColor;
}

bool Worker::flash_if(bool success) {
    // A miss leaves the lamp alone, so a coin's flash survives a failed pouch draw.
    if (success)
        restart(flash_, flash(sucsColor));
    return success;
}

int Worker::CheckFindCoin() {
    if (flash_if(wins_whole_draw(trade.chanceFinding * rentLand->chance_All())))
        return 1;
    restart(flash_, flash(noColor));
    return 0;
}

int TreasureHunter::CheckFindCoin() {
    flash_if(true);
    return 1;
}

bool TreasureHunter::CheckFindWallet() {
    return flash_if(wins_whole_draw(trade.walletChance * rentLand->pouch_factor()));
}

int Archeologist::CheckFindCoin() {
    flash_if(true);
    return 2;
}

bool Archeologist::CheckFindWallet() {
    return flash_if(wins_fine_draw(trade.walletChance * rentLand->pouch_factor()));
}

bool Archeologist::ChekFindChest() {
    return flash_if(wins_fine_draw(trade.chestChance * rentLand->chest_factor()));
}

void WorkerPanel::on_enable() {
    const Worker::Trade& trade = worker->trade;
    FindTimeTxt->set_text(engine::fixed_text(trade.findTime, 1));
    chanceFinding->set_text(engine::plain_text(trade.chanceFinding) + " %");
    maxStaff->set_text(std::to_string(worker->maxStaff));
    cost->set_text(std::to_string(trade.cost));
    if (walletChance)
        walletChance->set_text(engine::fixed_text(trade.walletChance, 1) + " %");
    if (chestChance)
        chestChance->set_text(engine::fixed_text(trade.chestChance, 1) + " %");
}
