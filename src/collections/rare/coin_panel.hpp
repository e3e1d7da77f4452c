#pragma once

#include "collections/rare/rare_coins.hpp"
#include "collections/rare/rare_price.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"

/// What the four rare coins have in common in the gallery: the slot, on which the component sits, the coin's panel,
/// its explanation and its grade dialog. The slot of a coin that is not owned leads to the shop.
///
/// The panel's buttons are set when it opens and after each of its purchases; a purchase tests its price again.
class RareCoinPanel : public engine::Component {
public:
    using Objects = std::vector<engine::Link<engine::Object>>;

    // The slot.
    engine::Link<engine::Object> image, questionMark;
    Objects stars;

    // The panel.
    engine::Link<engine::Object> panel, learningPanelPanel;
    engine::Link<engine::Text> coinGradleTxt;
    engine::Link<engine::Text> progress;  ///< The items bought, out of all there are.
    engine::Link<engine::Button> upgradebttn;
    Objects panel_stars;

    // The grade dialog, which shows the grade on offer.
    engine::Link<engine::Object> cofirmUpgradePanel;
    engine::Link<engine::Text> next_grade_name;
    Objects next_stars;

    void OpenLearningPanel() const { learningPanelPanel->show(); }
    void CloseLearningPanel() const { learningPanelPanel->hide(); }
    void OpenUpgradePanel() const;
    void CloseUpgradePanel() const { cofirmUpgradePanel->hide(); }

    virtual RarePrice grade_price() const = 0;
    /// Raises the grade by one and closes the dialog, if there is a higher grade and the balances cover its price.
    void UpgradeCoin();

protected:
    RareCoinPanel(bool AllRareCoin::* owned, int AllRareCoin::* grade) : owned_(owned), grade_(grade) {}

    int grade() const { return *allRareCoin.*grade_; }
    /// A price less a tenth for each grade.
    double discounted(double price) const { return price / 10 * (10 - grade()); }
    void open() const;
    /// After a purchase: puts the coin's new state into force, stores it and shows it.
    void changed() const;

    /// Recomputes the coin's factor and stores its record.
    virtual void apply() const = 0;
    /// Shows the items, the factor and the next item's price.
    virtual void show_items() const = 0;
    virtual void CustomizeUpgradePanel() const {}

    engine::Single<AllRareCoin> allRareCoin;

private:
    void on_enable() override { CheckCoinSlots(); }
    bool owned() const { return *allRareCoin.*owned_; }
    void CheckCoinSlots() const;
    void CoinGradleTxt() const;
    void refresh() const;

    bool AllRareCoin::* owned_;
    int AllRareCoin::* grade_;
};

/// How many rare coins are owned, on the gallery's page.
class OpenRareCoinTxt : public engine::Component {
public:
    engine::Link<engine::Text> topTxt;

private:
    void on_enable() override;
};
