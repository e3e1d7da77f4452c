#pragma once

#include "collections/rare/coin_panel.hpp"

class Raiting;

/// The Brasher doubloon multiplies all income. Its one button sells diamonds for rating points and, after the tenth,
/// cuts for gold bars and knowledge. Each grade takes a tenth off both prices.
///
/// The cuts go round the ten diamonds: three rounds leave a mark on each, and the fourth turns it to its next stage.
class BrasherDoublon : public RareCoinPanel {
public:
    static constexpr int marks_per_diamond = 3;

    BrasherDoublon() : RareCoinPanel(&AllRareCoin::brasherOpen, &AllRareCoin::brasherLevels) {}

    Objects diamonds;                        ///< Each has its picture on it, and its marks as its children.
    engine::Link<engine::Image> diamondImg;  ///< The large one, which is ten cuts ahead of the small ones.
    /// Shown while diamonds are sold, and while cuts are: the price, its caption and the effect's.
    engine::Link<engine::Object> byDiamond, byDiamondTxt, diamondIncTxt;
    engine::Link<engine::Object> cuttingDiamond, cuttingDiamondTxt, cutDiamIncTxt;
    engine::Link<engine::Button> byDiamondbttn;
    engine::Link<engine::Text> diamondCostNowTxt, cutCostGold_Txt, cutCostKnow_Txt;
    engine::Link<engine::Text> increaseNowTxt;  ///< The factor.

    void OpenBrasherInfoPanel() const { open(); }
    void CloseBrasherInfoPanel() const { panel->hide(); }
    void SharedShoppingBtn() { cutting() ? Cutt_Diamond() : ByDiamond(); }

    RarePrice grade_price() const override;

private:
    bool cutting() const { return allRareCoin->brasherDiamond >= AllRareCoin::most_diamonds; }
    RarePrice CostByDiamondNow() const;
    RarePrice cut_price() const;
    void ByDiamond();
    void Cutt_Diamond();

    void apply() const override;
    void show_items() const override;
    void show_diamonds() const;
    void BonusText() const;
    void CheckLastLvl() const;
    void CheckDiamondCut() const;

    engine::Single<Raiting> raiting;
};

/// The doubloon's grade dialog. Its two price tags are buttons only to show which balance falls short.
class ConfirmUpgradeRare : public engine::Component {
public:
    engine::Link<engine::Text> goldValueTxt, knowValueTxt;
    engine::Link<engine::Button> goldBttn, knowBttn, yesUpgBttn;

    void ConfirmRareUpgrade() const { brasherDoublon->UpgradeCoin(); }

private:
    void on_enable() override;

    engine::Single<BrasherDoublon> brasherDoublon;
};
