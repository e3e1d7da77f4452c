/*
 * Turns the state of an achievement track into what its widgets show: a lit button, a progress
 * block and a panel for taking the reward. Callers pass in the state, the values and the lock;
 * nothing about progress is worked out or kept here.
 */
#include "collections/achievements/track_views.hpp"

#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/reward_router.hpp"

void ButtonAchive::ChangeImage(bool lit) const {
    if (lit)
        Ach->show();
}

void ButtonAchive::OffImage() const {
    Ach->hide();
}

void ButtonAchive::CloseBttn() const {
    button->interactable = closeAchive->interactable = false;
}

void ButtonAchive::OpenBttn() const {
    button->interactable = closeAchive->interactable = true;
}

void AchiveBlock::show(State state, int value, int threshold, const std::string& text) const {
    progerssTxt->set_text(text);
    // The cast keeps the fraction: 30 of 40 gives 0.75, where whole numbers would give 0. From the
    // threshold on the bar is full whatever the value.
    progerssFillng->fill_amount = state == State::Below ? static_cast<float>(value) / static_cast<float>(threshold) : 1;
    fullSprt->set_active(state != State::Below);
    button->interactable = state == State::Reached;
    noSprt->set_active(state == State::Below);
    yesSprt->set_active(state == State::Reached);
    claimed_sign->set_active(state == State::Claimed);
}

void ClaimPanel::open() const {
    object->show();
    rwrdBttn->interactable = RewardADS::SecondBlockRwISLoad();
}

void ClaimPanel::set_locked(bool locked) const {
    yesBttn->interactable = !locked;
    if (cancelBttn)
        cancelBttn->interactable = !locked;
    if (!locked)
        return;
    for (const engine::Text* doubled : {goldTxt.get(), knowTxt.get(), raitingTxt.get()})
        if (doubled)
            doubled->object().play(engine::Motion::Bump);
}
