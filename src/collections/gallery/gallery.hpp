#pragma once

#include "engine/component.hpp"

#include <algorithm>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine
class CoinData;
class MoneyProgress;

/// The place of one coin level in the gallery.
class SlotAlCounrty : public engine::Component {
public:
    static constexpr int first_badge = 100;                    ///< The smallest collection whose gift is multiplied.
    static inline int& slotNumberNow = engine::class_wide(0);  ///< The level of the last opened slot that was pressed.

    int slotNumber = 0;  ///< Its coin level.
    engine::Link<engine::Image> picture;
    std::vector<engine::Link<engine::Object>> marks;  ///< One for each grade above F.

    /// Shows the coin if its level is open; otherwise what a collection of that size multiplies its gift by, if
    /// anything.
    void show_picture() const;
    /// Redraws the grade marks.
    void ChangeImage() const;
    /// Opens the coin info popup, if the level is open.
    void PressSlot() const;
    /// Hides that popup.
    static void Close();
};

/// The coin gallery, with its three screens: common, ancient and rare coins. The first has a slot for every coin level.
class AllCountries : public engine::Component {
public:
    static inline int& MaxLevelCoinNow = engine::class_wide(0);       ///< The highest opened level.
    static inline bool& allCountiesOpen = engine::class_wide(false);  ///< The gallery is shown.

    engine::Link<engine::Object> commonCoinPanel, anceintCoinPanel, rareCoinPanel;
    std::vector<engine::Link<SlotAlCounrty>> slotsAllCountry;  ///< By level.
    engine::Link<engine::Object> coin_age_marker;              ///< Is put on the slot of the level in production.
    engine::Link<engine::Text> OpenCoinInfoTxt;
    engine::Link<engine::Image> progress;  ///< Filled by the share of the levels that are open.

    /// Gives each slot its level.
    void SlotNumbers() const;
    /// The current screen, 0 to 2.
    int DefinesCoinScreen() const { return definesCoinScreen; }
    void DefinesCoinScreen(int screen) { definesCoinScreen = std::clamp(screen, 0, 2); }
    /// Shows the current screen and hides the other two.
    void IdentifyScreen() const;
    void ForwardBttnPress() { turn_to(definesCoinScreen + 1); }
    void BackBttnPress() { turn_to(definesCoinScreen - 1); }
    /// Shows the gallery at the ancient coins, over whatever panel is open.
    void OpenAllCountries();

    /// Redraws the slot of a level whose grade has changed, and all of them if the collection's size has.
    void repicture(int level) const;
    /// Gives a level a grade and redraws its slot. The caller then has the board's coins priced again.
    void set_grade(int level, int grade) const;

private:
    void on_create() override { SlotNumbers(); }
    void on_enable() override;
    void on_disable() override { allCountiesOpen = false; }
    void turn_to(int screen);
    void show_collection() const;

    engine::Single<CoinData> coinDataAllCoins;
    engine::Single<MoneyProgress> moneyProgress;
    int definesCoinScreen = 0;
};
