/*
 * Keeps the panels over the dig field from piling up, and blinks the help button for a newcomer.
 * Most buttons go through show, which sets all nine panels in one pass, while opening the help
 * first stops the blinking.
 */
#include "expeditions/panels.hpp"

#include "engine/object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/image.hpp"
#include "expeditions/records.hpp"
#include "expeditions/region_map.hpp"

void LerningBttn::on_start() {
    image->color = startColor;
    // The found coins' record marks a returning player, so its presence alone prevents the
    // blinking.
    if (!engine::settings().has(SaveDigger::found_coins_key) && ChCountry::LandNum == ChCountry::proba)
        blinking_ = start(blink());
}

void LerningBttn::on_disable() {
    // A blink may be cut off in the changed colour.
    image->color = startColor;
}

engine::Task LerningBttn::blink() {
    for (bool lit = true;; lit = !lit) {
        image->color = lit ? changeColor : startColor;
        co_await engine::real_time(0.3);
    }
}

void OpenDiger::hide(const Panel& panel) {
    panel->hide();
}

// The spared panel keeps its state, shown or hidden. With an empty link none of the nine is
// spared.
void OpenDiger::show(const Panel& panel, const Panel& spared) const {
    for (const Panel& other : {learningCoinClass, learningAboutGamePan, storageCoinClass, coinInfoClass, salerPanClass,
                               playersSkillsPanClass, diggerInfoClass, treasureHanterInfoClass, archeologistInfoClass})
        if (other != spared)
            other->set_active(other == panel);
}

void OpenDiger::toggle(const Panel& panel, const Panel& spared) const {
    if (panel->active())
        panel->hide();
    else
        show(panel, spared);
}

void OpenDiger::OpenLearnAboutGamePan() {
    hint_->StopACorutine();
    toggle(learningAboutGamePan);
}

void OpenDiger::OpenLaerningClassInWorkerPan() {
    // Going round show keeps the panel underneath open.
    learningCoinClass->show();
}

void OpenDiger::OpenInCoinStoragePan() {
    coinInfoClass->show();
}
