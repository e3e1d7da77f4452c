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
    engine::Link<engine::Button> rwrdBttn;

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
