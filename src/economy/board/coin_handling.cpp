/*
 * Turns taps and drags on a coin into selection, merging and moving. Taps go through ChooseCoin,
 * which compares the tapped coin with the selection held in ManageCoin. A drag runs through
 * drag_to, which starts it on the first movement and looks for a target anew each time, and ends
 * in end_drag, which alone merges or moves the coin. All coins share one floating picture and one
 * selection, so a new action first clears what the others left.
 */
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/hub.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"

#include <algorithm>

namespace {

// In world units.
constexpr float reach_of_coin = 1.35F;
constexpr float reach_of_slot = 1.1F;

}  // namespace

void Coin::deselect() {
    imagetoChoose->hide();
    coinChoose = false;
}

void Coin::clear_selection() const {
    for (const auto& coin : linkForCoins->createCoin->all_Coins)
        coin->deselect();
}

void Coin::ChooseCoin() {
    // Markers and the coin's own flag are read before clear_selection, which resets both. With two
    // markers, as during an auto-merge, no branch applies and the tap only clears them.
    const auto markers = std::ranges::count_if(linkForCoins->createCoin->all_Coins,
                                               [](const auto& coin) { return coin->imagetoChoose->active(); });
    const bool tapped_again = coinChoose;
    clear_selection();
    if (markers == 0) {
        imagetoChoose->show();
        coinChoose = true;
        ManageCoin::firstCoinLevel = coinLevel1;
        ManageCoin::coinForDestroy = this;
    } else if (markers == 1 && tapped_again) {
        ManageCoin::firstCoinLevel = coinLevel1;
        ManageCoin::coinToInfo = this;
        ManageCoin::coinForDestroy = nullptr;
        linkForCoins->allInfoPanel->show();
    } else if (markers == 1) {
        Coin* const selected = std::exchange(ManageCoin::coinForDestroy, nullptr);
        if (coinLevel1 == ManageCoin::firstCoinLevel && merges_with(selected)) {
            absorb(*selected);
            reward_merge();
        }
    }
}

void Coin::begin_drag() {
    // There is one floating picture, so a second finger takes it over.
    for (const auto& coin : linkForCoins->createCoin->all_Coins)
        coin->end_drag(false);
    // Set only after the loop, which also visits this coin: set earlier, the flag would make the
    // loop end the drag that is just beginning.
    firstSvipeClick = true;
    picture->color = engine::white.with_alpha(0.15F);
    ManageCoin::coinForDestroy = this;
    engine::Object& fakeCoin = *linkForCoins->parentObj;
    fakeCoin.get<engine::Image>()->picture = picture->picture;
    fakeCoin.show();
    fakeCoin.move_to(object().canvas_rect().centre());
}

void Coin::drag_to(engine::Vec2 point) {
    if (!firstSvipeClick)
        begin_drag();
    clear_selection();
    // The old target must be released before the search. Otherwise a slot enlarged from 1 to 1.1
    // would have 1.1 remembered as its normal scale and would keep growing.
    forget_drag_target();
    find_drag_target();
    linkForCoins->parentObj->move_to(point);
}

void Coin::find_drag_target() {
    const CreateCoin& board = *linkForCoins->createCoin;
    const engine::Vec2 held_at = linkForCoins->parentObj->canvas_rect().centre();
    const float unit = board.world_unit();
    for (Slot* slot : board.open_slots()) {
        // Dividing by the world unit makes the reach independent of the canvas scale: with a unit
        // of 100, a distance of 120 becomes 1.2, near enough for a coin but not for an empty slot.
        // The first match in slot order wins, not the nearest.
        const float distance = (slot->object().canvas_rect().centre() - held_at).length() / unit;
        Coin* const coin = slot->coin();
        if (coin && coin != this && coin->coinLevel1 == coinLevel1 && distance < reach_of_coin) {
            chosingCoins = coin;
            coin->imagetoChoose->show();
            return;
        }
        if (!coin && distance < reach_of_slot) {
            chosingSlot = slot;
            standartScale_Slot = slot->object().scale;
            slot->object().scale = standartScale_Slot + engine::Vec2{0.1F, 0.1F};
            return;
        }
    }
}

void Coin::forget_drag_target() {
    if (chosingSlot)
        chosingSlot->object().scale = standartScale_Slot;
    if (chosingCoins)
        chosingCoins->deselect();
    chosingSlot = nullptr;
    chosingCoins = nullptr;
}

void Coin::end_drag(bool dropped) {
    // Ending twice is harmless, which begin_drag relies on when it calls this for every coin.
    if (!std::exchange(firstSvipeClick, false))
        return;
    // Copied first because forget_drag_target clears both members.
    Coin* const coin = chosingCoins;
    Slot* const slot = chosingSlot;
    forget_drag_target();
    picture->color = engine::white;
    linkForCoins->parentObj->hide();
    if (dropped && merges_with(coin)) {
        coin->absorb(*this);
        reward_merge();
    } else if (dropped && slot) {
        ManageCoin::coinForDestroy = this;
        slot->ClickToSlot();
    }
    ManageCoin::coinForDestroy = nullptr;
}
