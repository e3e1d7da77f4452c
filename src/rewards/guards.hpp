#pragma once

#include "engine/component.hpp"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// The guard of a bonus button: it is evaluated whenever its object is shown, and when the feature that holds it asks.
/// Put it on its holder's object ahead of the holder, so that the holder has the last word when both are shown.
///
/// This plain one hides its object.
class CheckRwrBttn : public engine::Component {
public:
    engine::Link<engine::Button> rwrdBttn;  ///< If empty, the button on its own object.

    virtual void CheckReward();
    /// Makes the button pressable or not, and nothing else.
    void OpenCLose(bool Status) const;

protected:
    void on_enable() override { CheckReward(); }
};

/// A guard that can put the free-offer picture on its button.
class PicturedGuard : public CheckRwrBttn {
public:
    engine::Link<engine::Image> img;

protected:
    void show_free_offer() const;
};

/// Lets the button be pressed only if the bonus cooldown is over.
class CheckNoAdsBonus : public PicturedGuard {
public:
    void CheckReward() override;
};

/// Lets the button be pressed. In the web-platform variant it leaves the picture as the scene has it.
class CheckRwrBttnWithChangeImage : public PicturedGuard {
public:
    void CheckReward() override;
};

/// Only puts the picture on its button, once, when it starts.
class CheckRwrBttnWithChangeImageDouble : public PicturedGuard {
public:
    void CheckReward() override { show_free_offer(); }

private:
    void on_enable() override {}
    void on_start() override { CheckReward(); }
};

/// Hides its object, and moves a companion into the place that this frees.
class CheckRwrBttnWithOneObject : public CheckRwrBttn {
public:
    engine::Link<engine::Object> go;  ///< The companion.
    int posX = 0;

    void CheckReward() override;
};

/// Lets its button be pressed, from its start on and whenever it is shown again.
class CheckRwrUpgrComonCoin : public engine::Component {
public:
    static inline bool& upgradeCommonCoinToReward = engine::class_wide(false);

    engine::Link<engine::Button> rwrdBttn;

private:
    void on_start() override;
    void on_enable() override;

    bool noFirst = false;  ///< It has started.
};

/// Two waits for the grade dialogs' bonuses. The dialogs do not heed them: they go by the bonus cooldown.
class CheckUpgradeMoneyRwrd : public engine::Component {
public:
    static inline bool& maxLvlUpRwrReady = engine::class_wide(false);

    /// Sets `upgradeCommonCoinToReward` after 45 seconds.
    void StartCorutin() { start(allow_one_grade()); }
    /// Clears `maxLvlUpRwrReady` for two minutes.
    void StartCorutineMAX() { start(allow_top_grade()); }

private:
    void on_start() override { StartCorutineMAX(); }
    static engine::Task allow_one_grade();
    static engine::Task allow_top_grade();
};
