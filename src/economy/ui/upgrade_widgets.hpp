#pragma once

#include "engine/component.hpp"

#include <string>

namespace engine {
class Button;
class Event;
class Text;
}  // namespace engine
struct Upgrade;

/// The row of an upgrade that is paid in gold bars or knowledge: its value, its next price or "Max", and a button that
/// can be pressed while the balance covers that. It refreshes when it is shown and when its currency's event is raised.
class UpgradeWidget : public engine::Component {
public:
    engine::Link<engine::Text> textValue;
    engine::Link<engine::Text> buttonValue;  ///< The price.
    engine::Link<engine::Button> button;
    const Upgrade& upgrade;

    void CheckBttn();

protected:
    template <class Widget>
    UpgradeWidget(void (Widget::*refresh)(), const Upgrade& shown, engine::Event* own_event = nullptr)
        : upgrade(shown), refresh_(static_cast<void (UpgradeWidget::*)()>(refresh)), own_event_(own_event) {}

    /// An upgrade that would have no effect yet cannot be bought.
    void show(const std::string& value, bool has_effect = true);

private:
    void on_enable() override { (this->*refresh_)(); }
    void on_start() override;

    void (UpgradeWidget::*refresh_)();
    engine::Event* own_event_;
    bool has_effect_ = true;
};

struct AUTxt : UpgradeWidget {
    AUTxt();
    void ChangeDataAU();
};

struct XFTXT : UpgradeWidget {
    XFTXT();
    void ChangeDataXF();
};

struct MoneyBoomXT : UpgradeWidget {
    MoneyBoomXT();
    void ChangeDataForCoinAge();
};

struct BigDiscountTXT : UpgradeWidget {
    BigDiscountTXT();
    void ChangeDataForCoinAge();
};

struct OpenSlotTXT : UpgradeWidget {
    OpenSlotTXT();
    void ChangeDataForCoinAge();
};

struct KeyesCreate : UpgradeWidget {
    KeyesCreate();
    void ChangeDataForCoinAge();
    /// The batch period, as "1:00".
    static std::string TextToDate();
};

struct MoGoldTXt : UpgradeWidget {
    MoGoldTXt();
    void ChangeMoreGold();
};

struct MoKNowTXT : UpgradeWidget {
    MoKNowTXT();
    void ChangeMoreKnow();
};

struct OfflineGold : UpgradeWidget {
    OfflineGold();
    void ChangeDataOfflineTime();
};

struct OfflineKnowledge : UpgradeWidget {
    OfflineKnowledge();
    void ChangeDataOfflineTime();
};

struct GoldForTapTXT : UpgradeWidget {
    GoldForTapTXT();
    void FormatToString();
};

struct GoldForConnectTxt : UpgradeWidget {
    GoldForConnectTxt();
    void FormatToString();
};

struct QuanityGoldAtCreatTXT : UpgradeWidget {
    QuanityGoldAtCreatTXT();
    void FormatToString();
};

struct SellConnectUpBlock : UpgradeWidget {
    SellConnectUpBlock();
    void ChangeMoreKnow();
};
