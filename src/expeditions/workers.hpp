#pragma once

#include "engine/graphics/geometry.hpp"
#include "expeditions/catalogue.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class ManagerDigger;
class RentLand;

/// One kind of hired worker. They are hired between expeditions, search on their own during the next one, the faster
/// the more they are, and leave at its end.
class Worker : public engine::Component {
public:
    /// What tells the kinds apart. Chances are in percent.
    struct Trade {
        int cost = 0;        ///< Gold bars for each.
        float findTime = 0;  ///< Seconds that one alone takes for a search.
        float chanceFinding = 100;
        float walletChance = 0;
        float chestChance = 0;
        ByTier differentCoinChacne{};  ///< The weights of the tiers.
    };

    const Trade trade;
    int maxStaff;           ///< Places.
    int workerNumbers = 0;  ///< Hired.

    engine::Link<engine::Text> quanityTxt, places_text, costText, maxHiredText;
    engine::Link<engine::Button> hireWorkerBttn, maxHireWorkerBttn, release_button;
    engine::Link<engine::Image> glass;  ///< Its fill is the time left of the search.
    engine::Link<engine::Image> lamp;   ///< Flashes the outcome of a roll.
    engine::Color sucsColor, noColor, nowColor;

    void HireWorker() { hire(1); }
    /// Hires as many as the button says.
    void HireMaxWorker() { hire(canBeHared); }
    /// Sends all of them away, without a refund.
    void ReleaseWorker();
    /// Begins to search, if anyone is hired.
    void StartFindCorutina();
    /// Brings the labels and the buttons up to date.
    void FormatToString();

protected:
    Worker(const Trade& own_trade, int first_places) : trade(own_trade), maxStaff(first_places) {}

    virtual bool CheckFindWallet() { return false; }
    virtual bool ChekFindChest() { return false; }
    virtual int CheckFindCoin();
    /// Flashes if the roll succeeded, and says whether it did.
    bool flash_if(bool success);

    engine::Single<RentLand> rentLand;

private:
    void on_enable() override;
    bool can_hire(int count) const;
    void hire(int count);
    void CheckMaxWorker();
    void CalculateMaxWorker();
    void search_once();
    engine::Task search();
    engine::Task watch_gold();
    engine::Task flash(engine::Color color);

    engine::Single<ManagerDigger> managerDigger;
    int canBeHared = 0;  ///< As many as there are places and gold bars for.
    engine::TaskHandle search_, flash_;
};

class Digger : public Worker {
public:
    Digger() : Worker({.cost = 100, .findTime = 4, .chanceFinding = 60, .differentCoinChacne = {5, 3, 2}}, 2) {}
};

/// Always finds a coin, unless it is a pouch.
class TreasureHunter : public Worker {
public:
    static constexpr int most_places = 15;

    TreasureHunter()
        : Worker({.cost = 800, .findTime = 5, .walletChance = 2.5F, .differentCoinChacne = {5, 7, 35, 120, 45}}, 1) {}

private:
    bool CheckFindWallet() override;
    int CheckFindCoin() override;
};

/// Always finds two coins, unless it is a pouch or a chest.
class Archeologist : public Worker {
public:
    Archeologist()
        : Worker({.cost = 7500,
                  .findTime = 5,
                  .walletChance = 5,
                  .chestChance = 1.8F,
                  .differentCoinChacne = {2, 62, 360, 350, 350, 800}},
                 0) {}

private:
    bool CheckFindWallet() override;
    bool ChekFindChest() override;
    int CheckFindCoin() override;
};

/// The information panel of a kind of worker. The labels of chances that the kind lacks are left unbound.
class WorkerPanel : public engine::Component {
public:
    const engine::Link<Worker> worker;
    engine::Link<engine::Text> FindTimeTxt, maxStaff, chanceFinding, cost, walletChance, chestChance;

protected:
    explicit WorkerPanel(Worker& described) : worker(described) {}

private:
    void on_enable() override;
};

class DigPanel : public WorkerPanel {
public:
    DigPanel() : WorkerPanel(*engine::Single<Digger>()) {}
};

class TreasPanel : public WorkerPanel {
public:
    TreasPanel() : WorkerPanel(*engine::Single<TreasureHunter>()) {}
};

class ArchPan : public WorkerPanel {
public:
    ArchPan() : WorkerPanel(*engine::Single<Archeologist>()) {}
};
