#pragma once

#include "engine/event.hpp"
#include "expeditions/catalogue.hpp"

namespace engine {
class Text;
}
class AllDiggerCoins;
class OneExpeditionREsult;
class RentLand;
class StartPanWallet;
class Wallet;
class Worker;

/// The countdown's label.
struct TimerTxt {
    static inline engine::Link<engine::Text> text;

    static void AssignText(int t);
};

/// Runs an expedition: takes the rent, counts down, and draws the kind of every coin that is found. It stands on the
/// expedition screen, so leaving that interrupts the run, and coming back resumes it in the region chosen then.
class ManagerDigger : public engine::Component {
public:
    static constexpr std::string_view begun_marker = "Begin_Expeditions";

    engine::Event EndExpedition_Event;
    bool solveEcxavation = false;  ///< An expedition is running or interrupted.
    int timeUntil = 0;             ///< Its seconds left.

    std::vector<engine::Link<Worker>> workers;
    engine::Link<engine::Object> rentLandBlock, timer;
    engine::Link<StartPanWallet> walettStart, chestStart;

    /// Pays the rent, if the gold bars cover it, and starts.
    void BeginExpedition();
    void StartExpedition();

    void FindCoin(const Worker& worker);
    void FindPlayerCoin();
    void FindWallet();
    void FindChest();
    /// Draws the kinds in an opened pouch or chest, as the player would find them in this region on the land last dug.
    void IdentifyFoundCoins(Wallet& wallet) const;
    /// Passes coins that are held already on to the collection grid.
    void FilledPalyfildSlots(const std::vector<int>& allFindCoin);

private:
    void on_enable() override;
    engine::Task count_down();
    void end_expedition();
    engine::Task OneExpedition_StartBlock();
    int draw_kind(const ByTier& searcher_weights) const;
    void find_coin(const ByTier& searcher_weights);

    engine::Single<AllDiggerCoins> allDiggerCoins;
    engine::Single<FrontCountry> frontCountry1;
    engine::Single<OneExpeditionREsult> oneExpeditionREsult;
    engine::Single<RentLand> rentLand;
    int dug_land_ = 0;
};

/// The result panel: what a run found, beside the best count and the best value of any run. It is never hidden itself,
/// so the result of a run is waiting even if the player left the screen just as that ended.
class OneExpeditionREsult : public engine::Component {
public:
    engine::Link<engine::Object> panel;
    engine::Link<engine::Text> moneyValue, coinValue, moneyRecordValue, coinRecordValue;

    void StartBlock();
    void Close();

private:
    static void LoadMaxValue();
    static void CheckMaxValue();

    bool isFirst = false;  ///< The best run has been loaded.
};
