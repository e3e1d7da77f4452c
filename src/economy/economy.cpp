/*
 * Brings the economy up and keeps its clocks running. Creation loads the record, and the start
 * then wakes the dependent objects before launching the tasks for batches, regular saves and the
 * offline offer.
 */
#include "economy/economy.hpp"

#include "collections/ancient/ancient_totals.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/ui/navigation.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "engine/ui/image.hpp"
#include "rewards/variant_switch.hpp"

void MoneyProgress::on_create() {
    engine::log("Загрузка данных");
    // A duplicate leaves here, before it can subscribe to saves or load over the running game's
    // balances.
    if (!engine::keep_only_one(object(), tag))
        return;
    link->StartBlock();
    // An action that stores a record at once has the rest of the game stored with it, so that a kill keeps all of
    // the action or none of it.
    engine::settings().stored_apart.subscribe(this, &MoneyProgress::keep_whole);
    byCoinForMoney_Ancient = engine::settings().get_int("byCoinForMoney_Ancient");
    load();
    for (const MoneyUpgrade* upgrade : money_upgrades())
        upgrade->build_totals();
}

void MoneyProgress::on_start() {
    engine::set_target_frame_rate(60);
    knowledge->StartBlock();
    allAncientCoin->StartBlock();
    OfflinesMetods();
    batches_ = start(produce_batches());
    if (!AdsControler::instance->CheckYandex())
        start(autosave());
    start(offer_offline_income());
}

void MoneyProgress::on_pause(bool paused) {
    if (paused)
        SaveM();
}

engine::Task MoneyProgress::autosave() {
    for (;;) {
        // The wait comes first, so the first of these saves falls three minutes after the start.
        co_await engine::real_time(180);
        SaveM();
    }
}

engine::Task MoneyProgress::produce_batches() {
    // The counter grows after each one-second wait, so a loaded value that already fills the
    // period pays at once.
    for (;; timeForCreateKeyesNow += 1) {
        if (timeForCreateKeyesNow >= timeForCreateKeyes) {
            // Surplus seconds are dropped: at 40 with a period cut to 30, one batch is paid and
            // counting restarts from 0.
            timeForCreateKeyesNow = 0;
            knowledge->AllKnowProductions();
            link->Gold_Know_Inc(quanityMoreKeyes, knowledge->totalAllKnowledge);
            if (ButtonUpgrade::upPanelWork) {
                ChangeGoldEvent.raise();
                ChangeKnowldgeEvent.raise();
            }
        }
        // The picture empties as the batch advances: 15 of 60 seconds leaves it at 0.75.
        keyesDraw->fill_amount = knowledge->knowFon->fill_amount = 1 - timeForCreateKeyesNow / timeForCreateKeyes;
        co_await engine::real_time(1);
    }
}
