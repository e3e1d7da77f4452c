/*
 * Runs the auto-merge as a task and sorts the board. A run spends one charge, then finds a pair,
 * marks it, waits, merges it, waits again and pays, until no pair is left. Between merge and
 * payment the debt is held in merge_owed_, which the run itself, a stop or a save settles,
 * whichever comes first.
 */
#include "economy/board/merging.hpp"

#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"

#include <algorithm>
#include <utility>

void CombineCoins::on_start() {
    TextConect();
    show_switch();
    LinkForCoins::instanse->moneyProgress->saving.subscribe(this, &CombineCoins::pay_owed_merge);
}

void CombineCoins::StopCombineCorutine() {
    // The task may be waiting between a merge and its reward, so the debt is settled once it can
    // no longer do so itself.
    run_.stop();
    pay_owed_merge();
}

void CombineCoins::pay_owed_merge() {
    // The flag is cleared before paying, so a merge is paid once even if several callers get here.
    if (std::exchange(merge_owed_, false))
        Coin::reward_merge();
}

void CombineCoins::TextConect() {
    conQuanText->set_text(std::to_string(conectQuanity));
}

void CombineCoins::show_switch() const {
    imageForButton[0]->set_active(!activeBut);
    imageForButton[1]->set_active(activeBut);
}

void CombineCoins::ConnectPress() {
    activeBut = !activeBut;
    show_switch();
    // Switching on may start a run at once. Switching off does not end one under way, since the
    // run never looks at the switch.
    CombineCoin();
}

void CombineCoins::CombineCoin() {
    if (CreateCoin::isSlotsFilled && activeBut && conectQuanity > 0 && !run_.running())
        run_ = start(run());
}

engine::Task CombineCoins::run() {
    --conectQuanity;
    TextConect();
    ManageCoin::coinForDestroy = nullptr;
    while (find_pair()) {
        const double seconds = pause();
        show_markers(true);
        co_await engine::real_time(seconds);
        // The player may have used either of them meanwhile.
        if (firstCoin && firstCoin->merges_with(secondCoin)) {
            firstCoin->absorb(*secondCoin);
            merge_owed_ = true;
            co_await engine::real_time(seconds);
            pay_owed_merge();
        }
        show_markers(false);
    }
}

bool CombineCoins::find_pair() {
    const std::vector<Coin*> allCoinForCombine = createCoin->coins();
    for (auto first = allCoinForCombine.begin(); first != allCoinForCombine.end(); ++first) {
        // Searching from the next coin keeps a coin from pairing with itself. With levels 3, 5, 5,
        // 3 the two 3s are found first, and the earlier one stays.
        const auto second = std::find_if(first + 1, allCoinForCombine.end(),
                                         [&](const Coin* coin) { return coin->merges_with(*first); });
        if (second != allCoinForCombine.end()) {
            firstCoin = *first;
            secondCoin = *second;
            return true;
        }
    }
    return false;
}

/// The faster coins appear, the faster they are merged.
double CombineCoins::pause() const {
    const float interval = createCoin->timeForInstatiate;
    // An interval of 0.5 gives 0.04, waited before and after the merge, so about 0.08 seconds per
    // pair.
    return interval <= 0.4F ? 0.03 : interval <= 0.6F ? 0.04 : interval <= 0.9F ? 0.06 : 0.08;
}

void CombineCoins::show_markers(bool shown) const {
    for (const Coin* coin : {firstCoin.get(), secondCoin.get()})
        if (coin)
            coin->imagetoChoose->set_active(shown);
}

void SortCoin::SortCoins() {
    std::vector<Coin*> coins = createCoin->coins();
    std::ranges::stable_sort(coins, std::greater(), &Coin::coinLevel1);
    // Sorted coins fill the slots from the first on: levels 2, 5, 2 become 5, 2, 2, with equal
    // levels keeping their order.
    for (std::size_t i = 0; i < coins.size(); ++i)
        coins[i]->object().set_parent(createCoin->all_Slots[i]->object());
}
