#pragma once

#include "engine/component.hpp"

#include <functional>
#include <vector>

namespace engine {
class Particles;
}
class AllDiggerCoins;
class CoinDigger;
class ManagerDigger;

/// The panel that opens all pending pouches, or all pending chests, at once. Their coins are held from the moment it
/// is shown, and reach the grid and the buyer when they are taken.
class Wallet : public engine::Component {
public:
    /// Whether the pending finds can hold `most` coins for each. Without it, one holds up to `most` - 1 coins, and
    /// two together up to 2 × `most` - 1.
    enum class Most : bool { Excluded, Included };

    /// The pending finds hold together from `least` coins for each up to `most` for each.
    Wallet(int least, int most, Most top) : minCoin(least), maxCoin(most), top_(top) {}

    int quanityFind = 0;              ///< Pending finds.
    std::vector<int> allFindercoins;  ///< The kind of each coin in this opening.
    engine::Link<engine::Object> slots;
    std::function<CoinDigger&()> slotPrefab;  ///< Makes a cell.
    engine::Link<engine::Particles> particles;

    void TakeCoins();

private:
    void on_enable() override;

    engine::Single<AllDiggerCoins> allDiggerCoins;
    engine::Single<ManagerDigger> managerDigger;
    int minCoin;
    int maxCoin;
    Most top_;
};

/// The sign that pouches, or chests, are waiting. It stays until it is tapped.
class StartPanWallet : public engine::Component {
public:
    engine::Link<Wallet> walletPanel;
    engine::Link<engine::Object> frame;  ///< Spins behind the picture.
    engine::Link<engine::Particles> particleSystems;

    /// Shows the sign, with one more pending find.
    void StartParticles();
    void OpenWalletInsert();

private:
    void on_enable() override { start(spin()); }
    engine::Task spin();
};
