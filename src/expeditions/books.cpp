/*
 * Draws a random worth for the books when the panel is enabled, shows it, and pays it out through
 * YesBttn().
 */
#include "expeditions/books.hpp"

#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/skills.hpp"
#include "rewards/reward_router.hpp"

#include <cmath>

void BooksBonus::on_enable() {
    // Both books together draw from the sum of the two single ranges: 2 + 2.5 up to 3.5 + 4.
    const float batches = bookCount == FirstBook    ? engine::random_float(2, 3.5F)
                          : bookCount == SecondBook ? engine::random_float(2.5F, 4)
                                                    : engine::random_float(4.5F, 7.5F);
    // The cap keeps the cast to float finite.
    const double amount = std::min<double>(knowledge->totalAllKnowledge * batches, std::numeric_limits<float>::max());
    knowBonus = std::nearbyint(static_cast<float>(amount));
    doubled_ = false;
    draw();
}

void BooksBonus::draw() const {
    UpParameter::FormatToString(knowBonus, *knowValueText);
    rewardBttn->interactable = !doubled_ && RewardADS::SecondBlockRwISLoad();
    yesBttn->interactable = !doubled_;
}

void BooksBonus::YesBttn() {
    // Emptying knowBonus makes a second call pay nothing.
    LinkForCoins::instanse->Know_Inc(std::exchange(knowBonus, 0));
    object().hide();
}

void BooksBonus::Showreward() {
    rewardADS->request(RewardKind::Book);
}

void BooksBonus::RewardBonus() {
    // A call while hidden returns before doubled_ is set.
    if (!shown() || std::exchange(doubled_, true))
        return;
    knowBonus *= 2;
    draw();
    rewardADS->credit_later(1, [this] { YesBttn(); });
}
