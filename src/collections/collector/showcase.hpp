#pragma once

#include "engine/component.hpp"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine
class Knowledge;
class MoneyProgress;

/// A collector coin's entry in the showcase.
class CoinShop : public engine::Component {
public:
    static inline int& coinNumber = engine::class_wide(0);  ///< The coin whose entry was pressed last.

    /// The id of a coin's picture; `face` is "obverse" or "reverse".
    static std::string picture(int coin, std::string_view face);

    int coinNum = 0;
    int starsNum = 0;
    std::vector<engine::Link<engine::Object>> stars;
    engine::Link<engine::Object> coinAfterByPanel;

    void OpenPanel() const;
    void ClosePanel() const;
    /// Shows its stars.
    void CheckStartCondition() const;

private:
    void on_enable() override { CheckStartCondition(); }
};

/// The panel of the collector coin that was pressed: both its faces, and what it brings.
class CoinShopPanelAfterBy : public engine::Component {
public:
    engine::Link<engine::Text> topTexts;                 ///< The name.
    std::array<engine::Link<engine::Text>, 4> valueTxt;  ///< Gold bars, knowledge, gift and exhibition.
    std::array<engine::Link<engine::Image>, 2> mainIMG;
    engine::Link<engine::Object> values;    ///< Holds the four values; coin 0 has none,
    engine::Link<engine::Object> doubling;  ///< and shows this in their place.
    engine::Link<engine::Object> description;

    void OpenDescription() const;

private:
    void on_enable() override { AppointData(CoinShop::coinNumber); }
    void AppointData(int Num) const;

    engine::Single<Knowledge> knowledge;
    engine::Single<MoneyProgress> moneyProgress;
};

/// The story of the collector coin that was pressed.
class LearningPanelShop : public engine::Component {
public:
    engine::Link<engine::Text> artistDescriptoinCoin_Txt;
    engine::Link<engine::Image> coin;

    void ClosePanel() const;

private:
    void on_enable() override;
};

/// Lowers the navigation bar and the board's slots when the game starts, in the mobile variant only.
class ManagerCoinShop : public engine::Component {
public:
    static constexpr float bar_drop = 150;
    static constexpr float slots_drop = 60;

    engine::Link<engine::Object> bottomButtom, slots;

private:
    void on_start() override { StartBlock(); }
    void StartBlock() const;
    void ChangeTransformAfterNOADS() const;
};
