#pragma once

#include "engine/component.hpp"

#include <vector>

namespace engine {
class Button;
class Image;
class Particles;
class Text;
}  // namespace engine
class AllAncientCoin;
class AncientCoinData;
class AncientPanel;

/// What both views of an ancient coin show: its faces, name, history, grade and yields.
class AncientCoinView : public engine::Component {
public:
    engine::Link<engine::Image> aversCoinSprt, reversCoinSprt;
    engine::Link<engine::Text> coinNameTxt, coinDescriptionTxt, coinGradingStatusTxt;
    /// The caption and the value of each yield.
    engine::Link<engine::Text> goldBonusInfoTxt, goldValueInfoTxt, moneyBonusInfoTxt, moneyValueInfoTxt,
        knowledgeForAncientTxt, knowValueInfoTxt, customBonusTxt, customValueTxt;
    engine::Link<engine::Image> custom_bonus_icon;
    std::vector<engine::Link<engine::Object>> stars;
    engine::Link<engine::Particles> celebration;

protected:
    /// What becomes of the fraction of the knowledge rate.
    enum class Fraction : std::uint8_t { Rounded, Dropped };

    void show_coin(int coin, Fraction fraction) const;

    engine::Single<AncientCoinData> ancientCoinData;

private:
    void show_yields(int coin, Fraction fraction) const;
    void show_custom_bonus(int coin) const;
};

/// The view of the coin just bought.
class AncenInfoPanel : public AncientCoinView {
public:
    static inline int& coinNum = engine::class_wide(0);

    void CloseAncienIfnoPanel();

private:
    void on_enable() override;
};

/// The detail panel of an owned coin: it raises the coin's grade, and leads to the museum. It closes with the gallery.
class AncientPanel : public AncientCoinView {
public:
    static inline int& coinNum = engine::class_wide(0);  ///< Stays set after the panel closes.

    engine::Event lvup_Event;
    engine::Link<engine::Button> UpgrBttn;
    engine::Link<engine::Object> confirmUpgradeAncientCoin, giftAncientCoinToMuseium, learningPercentForRaitingPanel,
        aboutCoinPanel;

    /// Buys the next grade, if there is one and all three balances cover its price.
    void ConfirmUpgrade();

    void ClosePanel();
    void OpenConfirmPanel();
    void CloseConfirmPanel();
    void OpenGiftToMuseiumPAn();
    void CloseGiftToMuseiumPAn();
    void OpenLearningPercentForRaitingPan();
    void CLoseLearningPercentForRaitingPan();
    void OpenAboutCoinPanel();
    void CloseAboutCoinPanel();

private:
    void on_enable() override;
    void on_disable() override { ClosePanel(); }
    void CheckUpgradeBttn() const;

    engine::Single<AllAncientCoin> allAncientCoin;
};

/// The dialog before a grade is bought. It shows how the balances stood when it was opened.
class UpgradeAncientConfirm : public engine::Component {
public:
    engine::Link<engine::Button> YesBttn;
    engine::Link<engine::Button> goldBtt, knowBttn, connectBttn;  ///< They only show which prices are covered.
    engine::Link<engine::Text> topText, goldValueTxt, knowValueTxt, connectValueTxt;
    engine::Link<engine::Image> coin;
    std::vector<engine::Link<engine::Object>> next_stars;

private:
    void on_enable() override;
};

/// A cell of the grid, with an owned coin and the stars of its grade.
class SlotAncient : public engine::Component {
public:
    int num = 0;
    engine::Link<engine::Image> picture;
    std::vector<engine::Link<engine::Object>> stars;

    void CheckStars();
    void pressBttnAcnient();

private:
    void on_create() override;

    engine::Single<AncientPanel> ancientPanel;
};

/// The socket of a cell, which is its first child. Its button can be pressed only while it is empty.
class SlotAncientCoin : public engine::Component {
    void on_enable() override;
};

/// The grid of the owned coins, in order of purchase. The coin that is away at the museum is half transparent.
class StorageAncientCoin : public engine::Component {
public:
    std::vector<engine::Link<SlotAncient>> coinSlots;
    engine::Link<engine::Text> openCoinInfoTxt;

    void FillingArray();

private:
    void on_create() override;
    void on_enable() override { FillingArray(); }

    engine::Single<AllAncientCoin> allAncientCoin;
};
