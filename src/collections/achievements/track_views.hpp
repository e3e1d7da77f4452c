#pragma once

#include "engine/component.hpp"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The achievements button of the main screen; it sits on that button.
class ButtonAchive : public engine::Component {
public:
    engine::Link<engine::Object> Ach;  ///< What lights it.
    engine::Link<engine::Button> button, closeAchive;

    /// Lights it if `lit` is true, and otherwise leaves it as it is.
    void ChangeImage(bool lit) const;
    void OffImage() const;
    /// These two lock and unlock it, together with the achievements panel's close button.
    void CloseBttn() const;
    void OpenBttn() const;
};

/// The way to a threshold, and the button that leads to its claim.
struct AchiveBlock {
    enum class State : std::uint8_t { Below, Reached, Claimed };

    engine::Link<engine::Text> progerssTxt;
    engine::Link<engine::Image> progerssFillng;
    engine::Link<engine::Object> fullSprt;  ///< Covers the bar once the threshold is reached.
    engine::Link<engine::Button> button;
    /// The button's face: below the threshold, at it, and with nothing left to claim.
    engine::Link<engine::Object> noSprt, yesSprt, claimed_sign;

    void show(State state, int value, int threshold, const std::string& text) const;
};

/// The panel on which a reward is taken, plain or doubled. It has the labels of the rewards that it pays.
struct ClaimPanel {
    engine::Link<engine::Object> object;
    engine::Link<engine::Text> valueTxt;  ///< The threshold.
    engine::Link<engine::Text> goldTxt, knowTxt, raitingTxt;
    engine::Link<engine::Button> yesBttn, rwrdBttn;
    engine::Link<engine::Button> cancelBttn;  ///< Empty if the reward cannot wait.

    void open() const;
    /// While a doubled reward is on show the panel can be neither taken nor left.
    void set_locked(bool locked) const;
};

/// That of a track that pays gold bars and knowledge.
struct ClickBonusPanel : ClaimPanel {};
/// These two pay rating points: for the collection's size, and for the coins given away.
struct PanelRaitingBonus : ClaimPanel {};
struct PanelGiftCommonAch : ClaimPanel {};
