#pragma once

#include "collections/rare/coin_panel.hpp"

/// A rare coin whose panel sells one kind of item, one at a time. Its items cost one currency and its grades another.
class ItemCoinPanel : public RareCoinPanel {
public:
    /// What tells the three apart, beside their factors.
    struct Rules {
        bool AllRareCoin::* owned;
        int AllRareCoin::* grade;
        int AllRareCoin::* items;
        int most_items;
        double RarePrice::* item_currency;
        double RarePrice::* grade_currency;
        std::array<int, AllRareCoin::top_grade> costUpgradeCoin;
    };

    const Rules rules;
    Objects items;                             ///< Each has its picture on it.
    engine::Link<engine::Image> item_on_sale;  ///< The picture of the next one.
    engine::Link<engine::Text> item_price, valueNowTxt, upgradeCostTxt;
    engine::Link<engine::Button> item_button, upgradeCostBttn;

    RarePrice grade_price() const override;

protected:
    explicit ItemCoinPanel(const Rules& own_rules)
        : RareCoinPanel(own_rules.owned, own_rules.grade), rules(own_rules) {}

    int item_count() const { return *allRareCoin.*rules.items; }
    void buy_item();
    void show_items() const override;

    virtual double next_item_cost() const = 0;
    /// Of the item with that number, from 0.
    virtual std::string item_picture(int item) const = 0;
    virtual std::string factor_text() const = 0;

private:
    RarePrice next_item_price() const;
    void CustomizeUpgradePanel() const override;
};

/// Signs of influence slow the growth of the rating's point price; the grade makes each sign stronger.
class FlowingHair : public ItemCoinPanel {
public:
    FlowingHair();

    void OpenFlowingInfoPanel() const { open(); }
    void CloseFlowingInfoPanel() const { panel->hide(); }
    void BySingInfluense() { buy_item(); }

private:
    void apply() const override;
    double next_item_cost() const override;
    std::string item_picture(int item) const override;
    std::string factor_text() const override;
};

/// Scrolls, and then books, lower the coin age's prices; the grade makes them cheaper to read.
class EdwardCoin : public ItemCoinPanel {
public:
    EdwardCoin();

    engine::Link<engine::Text> exploreScrollTxt;

    void OpenEdwardPanelFirst() const { open(); }
    void CloseFlowingInfoPanel() const { panel->hide(); }
    void ExploreScrollBook() { buy_item(); }

private:
    void apply() const override;
    void show_items() const override;
    double next_item_cost() const override;
    std::string item_picture(int item) const override;
    std::string factor_text() const override;
};

/// Enlightenment symbols multiply the rating weight that exhibitions bring; the grade makes each symbol stronger.
class BarberDimeCoin : public ItemCoinPanel {
public:
    BarberDimeCoin();

    void OpenBarberPanelFirst() const { open(); }
    void CloseBarberDimeCoin() const { panel->hide(); }
    void ExploreScrollBook() { buy_item(); }
    void OpenUpPanel() const { OpenUpgradePanel(); }
    void CloseUpPanel() const { CloseUpgradePanel(); }

private:
    void apply() const override;
    double next_item_cost() const override;
    std::string item_picture(int item) const override;
    std::string factor_text() const override;
};
