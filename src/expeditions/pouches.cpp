/*
 * Counts waiting pouches or chests on a sign, then opens them together in a panel. The sign adds
 * each find to the panel's counter; showing the panel turns the counter into coins and records
 * them as found. Only TakeCoins passes them on to the grid.
 */
#include "expeditions/pouches.hpp"

#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui/particles.hpp"
#include "expeditions/collection_grid.hpp"
#include "expeditions/found_coins.hpp"
#include "expeditions/run.hpp"

void Wallet::on_enable() {
    // Taking the counter back to zero here keeps the same finds from being opened again.
    const double finds = std::exchange(quanityFind, 0);
    // Two finds of 1 to 3 coins draw from 2 up to 6 with the top excluded, so 5 at most; Included
    // raises the limit to 7 and allows 6.
    const double limit = finds * maxCoin + (top_ == Most::Included ? 1 : 0);  // The draw's own top is excluded.
    const int nowCoins = engine::random_int(engine::to_int(finds * minCoin), engine::to_int(limit));
    allFindercoins.resize(static_cast<std::size_t>(nowCoins));
    managerDigger->IdentifyFoundCoins(*this);

    std::vector<int> countNum;  // The kinds that have a cell.
    for (const int kind : allFindercoins) {
        // Each kind gets one cell, made at its first coin and showing the count of all its coins.
        if (std::ranges::count(countNum, kind) > 0)
            continue;
        countNum.push_back(kind);
        const auto count = static_cast<int>(std::ranges::count(allFindercoins, kind));
        CoinDigger& cell = slotPrefab();
        cell.draw(ChCountry::LandNum, kind);
        cell.show_count(count);
        cell.object().set_parent(*slots);
        cell.coin->play(engine::Motion::Pop);
        allDiggerCoins->add_found(kind, count);
    }
    particles->play();
}

void Wallet::TakeCoins() {
    for (const auto& cell : slots->children())
        cell->destroy();
    object().hide();
    // The list is left empty, so a second call passes nothing on.
    managerDigger->FilledPalyfildSlots(std::exchange(allFindercoins, {}));
}

void StartPanWallet::StartParticles() {
    object().show();
    engine::add_to(walletPanel->quanityFind, 1);
    particleSystems->play();
}

void StartPanWallet::OpenWalletInsert() {
    object().hide();
    walletPanel->object().show();
}

engine::Task StartPanWallet::spin() {
    constexpr int step = 25;
    // The remainder keeps the angle below 360: after 350 comes 15.
    for (int angle = step;; angle = (angle + step) % 360) {
        frame->rotation = static_cast<float>(angle);
        co_await engine::real_time(0.1);
    }
}
