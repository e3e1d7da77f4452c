#pragma once

#include "expeditions/catalogue.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AllDiggerCoins;

/// The notice that a region needs a larger collection.
class NoOpenPanel : public engine::Component {
public:
    engine::Link<engine::Text> text;

    void AssignText(int num);
    /// Hides the notice that was last written.
    static void Close();

private:
    static inline engine::Link<engine::Object> go;
};

/// The region picker on the map. A region opens at a collection size, and then stays open for good.
class ChCountry : public engine::Component {
public:
    enum Country : std::uint8_t { proba, Australia, Africa, SouthAfrica, Europe };

    static inline int& LandNum = engine::class_wide(0);  ///< The current region; never stored.

    /// What the map tells of a region.
    struct Entry {
        engine::Link<engine::Object> locked, open;
        engine::Link<engine::Text> discovered;
        engine::Link<engine::Image> progress;
    };
    ByRegion<Entry> entries;

    void ChoosenProba() { choose(proba); }
    void ChoosenAustralia() { choose(Australia); }
    void ChoosenAfrica() { choose(Africa); }
    void ChoosenSouthAfrica() { choose(SouthAfrica); }
    void ChoosenEurope() { choose(Europe); }
    /// Shows the lock notice for a region.
    void CheckOpenStatus(int num);

private:
    void on_enable() override { start(keep_entries_current()); }
    void on_disable() override { NoOpenPanel::Close(); }
    void choose(Country region);
    engine::Task keep_entries_current();

    engine::Single<AllDiggerCoins> allDiggerCoins;
    engine::Single<NoOpenPanel> noOpenPanel;
    engine::Single<NowCountry> nowCountry;
};

/// A region's completion coin, its name and its factor of all income.
struct CompletionCoinView {
    engine::Link<engine::Image> mainImg;
    engine::Link<engine::Text> nameTxt, bonusValueTxt;

    void show(int region) const;
};

/// The markers of the completed regions on the map, and the panel that a marker opens.
class CheckReadyCountry : public engine::Component {
public:
    ByRegion<engine::Link<engine::Object>> coinImage;
    engine::Link<engine::Object> coinPanel;
    CompletionCoinView coin;

    void CollectedAllCoins(int num);

    void ProbaCoin() { open(ChCountry::proba); }
    void AustraliaCoin() { open(ChCountry::Australia); }
    void AfricaCoin() { open(ChCountry::Africa); }
    void SouthAmericaCoin() { open(ChCountry::SouthAfrica); }
    void EuropeCoin() { open(ChCountry::Europe); }
    void CloseCoin();

private:
    void on_start() override;
    void open(int region);

    engine::Single<AllDiggerCoins> allDiggerCoins;
};

/// Toggles the notice that more is to come.
class InDevelopBttn : public engine::Component {
public:
    engine::Link<engine::Object> go;

    void OpenWin();
};
