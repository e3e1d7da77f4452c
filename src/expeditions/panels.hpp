#pragma once

#include "engine/component.hpp"
#include "engine/graphics/geometry.hpp"

namespace engine {
class Image;
}

/// Makes the help button blink on the first visit to the first region.
class LerningBttn : public engine::Component {
public:
    engine::Link<engine::Image> image;
    engine::Color startColor, changeColor;

    /// Stops the blinking; the image keeps the colour that it has.
    void StopACorutine() { blinking_.stop(); }

private:
    void on_start() override;
    void on_disable() override;
    engine::Task blink();

    engine::TaskHandle blinking_;
};

/// The buttons of the nine panels that lie over the dig field. Opening one hides the others; only the upgrades and
/// the help hide the buyer's too.
class OpenDiger : public engine::Component {
public:
    using Panel = engine::Link<engine::Object>;

    Panel learningCoinClass;     ///< The tiers.
    Panel learningAboutGamePan;  ///< The help.
    Panel storageCoinClass, coinInfoClass, salerPanClass, playersSkillsPanClass;
    Panel diggerInfoClass, treasureHanterInfoClass, archeologistInfoClass;

    void OpenLaerningClass() { show(learningCoinClass, salerPanClass); }
    void OpenStoragePan() { show(storageCoinClass, salerPanClass); }
    void OpenDiggerPan() { toggle(diggerInfoClass, salerPanClass); }
    void OpenTreasureHunterPan() { toggle(treasureHanterInfoClass, salerPanClass); }
    void OpenArcheologistPan() { toggle(archeologistInfoClass, salerPanClass); }
    void OpenCoinPan() { toggle(coinInfoClass, salerPanClass); }
    void OpenSalertPan() { toggle(salerPanClass); }
    void OpenPlayersSkilsPan() { toggle(playersSkillsPanClass); }
    void OpenLearnAboutGamePan();

    /// These two lie over the panel that is open.
    void OpenLaerningClassInWorkerPan();
    void OpenInCoinStoragePan();

    void CloseLaerningClass() { hide(learningCoinClass); }
    void CloseStoragePan() { hide(storageCoinClass); }
    void ClosedDiggerPan() { hide(diggerInfoClass); }
    void ClosedTreasureHunterPan() { hide(treasureHanterInfoClass); }
    void ClosedArcheologistPan() { hide(archeologistInfoClass); }
    void ClosedCointPan() { hide(coinInfoClass); }
    void ClosedSalerPan() { hide(salerPanClass); }
    void ClosedPlayersSkilssPan() { hide(playersSkillsPanClass); }
    void ClosedLearnAboutGamePan() { hide(learningAboutGamePan); }

private:
    /// The next region may not have the popup's kind.
    void on_disable() override { ClosedCointPan(); }
    static void hide(const Panel& panel);
    void show(const Panel& panel, const Panel& spared) const;
    void toggle(const Panel& panel, const Panel& spared = {}) const;

    engine::Single<LerningBttn> hint_;
};
