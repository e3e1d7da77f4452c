#pragma once

#include "engine/component.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
class Text;
}  // namespace engine
struct MoneyUpgrade;

/// The row of an upgrade that is paid in money. It shows the value and the next price, and while it is shown it keeps
/// working out how many levels the balance buys at once; the economy's purchase of many levels takes that offer.
class UpgradeRow : public engine::Component {
public:
    engine::Link<engine::Text> textValue;
    engine::Link<engine::Text> buttonValue;    ///< The price of one level.
    engine::Link<engine::Text> uP10ValueText;  ///< The count on offer.
    engine::Link<engine::Button> button;
    engine::Link<engine::Button> up10Lvlbutton;

    /// Finds the most levels that the balance covers, and offers them.
    void CheckMaxUpLvl();

protected:
    /// What sets one row apart from the others.
    struct Rules {
        const MoneyUpgrade& upgrade;
        engine::Event* value_changed = nullptr;  ///< Besides the upgrade's own event.
        std::string_view suffix = " UP";
        bool keeps_last_count = true;  ///< On show while not even one level is affordable.
    };

    template <class Row>
    UpgradeRow(void (Row::*refresh)(), const Rules& rules)
        : refresh_(static_cast<void (UpgradeRow::*)()>(refresh)), rules_(rules), count_(Row::maxUpLvl),
          cost_(Row::costMaxUps) {}

    void show(const std::string& value);

private:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    engine::Task IEEnoughMoneyForBuy();
    void check_balance();
    void show_count(int count, std::string_view suffix) const;

    void (UpgradeRow::*refresh_)();
    Rules rules_;
    int& count_;
    double& cost_;
};

/// The levels that a row offers at once, and their total price.
template <class Row>
struct LevelsOnOffer {
    static inline int& maxUpLvl = engine::class_wide(0);
    static inline double& costMaxUps = engine::class_wide(0.0);
};

struct CoinAgeText : UpgradeRow, LevelsOnOffer<CoinAgeText> {
    CoinAgeText();
    void ChangeDataForCoinAge();
};

struct CrazyProfitTex : UpgradeRow, LevelsOnOffer<CrazyProfitTex> {
    CrazyProfitTex();
    void ChangeDataForCoinAge();
};

struct CreationTimeUpp : UpgradeRow, LevelsOnOffer<CreationTimeUpp> {
    CreationTimeUpp();
    void ChangeDataForCraetionTime();
};

struct TwoCoinTextUpp : UpgradeRow, LevelsOnOffer<TwoCoinTextUpp> {
    TwoCoinTextUpp();
    void ChangeDataForTwoCoin();
};

struct VFTxt : UpgradeRow, LevelsOnOffer<VFTxt> {
    VFTxt();
    void ChangeDataVF();
};
