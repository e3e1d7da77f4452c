#pragma once

#include "engine/component.hpp"

class AllDiggerCoins;
class Archeologist;
class Digger;
class PlayerWorker;
class Saler;
class TreasureHunter;
class UpData;

/// Owns the three records of the expeditions: the found coins with the hired workers, the player's skills and the
/// manager's; the buyer's doubled offers are stored with the found coins. Nothing of a running expedition is stored.
/// Loading a record that is absent changes nothing.
class SaveDigger : public engine::Component {
public:
    static constexpr std::string_view found_coins_key = "svg";

    /// Runs on focus loss, pause and quit, and with every autosave once there is something to lose.
    void SaveDgData();
    void LoadDgData();
    void SavePerProggres();
    void LoadPerProggres();
    void SaveMnProggres();
    void LoadMnProggres();

private:
    struct SaveDg;
    struct SavePersonalProgress;
    struct SaveManagerProgress;

    void on_create() override;
    void on_pause(bool paused) override;
    void on_focus(bool focused) override { on_pause(!focused); }
    void on_quit() override { SaveDgData(); }

    SaveDg found_coins() const;
    SavePersonalProgress personal_progress() const;
    SaveManagerProgress manager_progress() const;

    engine::Single<AllDiggerCoins> allDiggerCoins;
    engine::Single<PlayerWorker> playerWorker;
    engine::Single<Saler> saler;
    engine::Single<UpData> upData;
    engine::Single<Digger> digger;
    engine::Single<TreasureHunter> treasureHunter;
    engine::Single<Archeologist> archeologist;
};
