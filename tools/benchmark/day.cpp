// Plays the store on standard input for 24 hours, headless, and prints what that took as JSON.

#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "engine/object.hpp"
#include "player/random_player.hpp"

#include <fmt/format.h>
#include <malloc.h>

#include <ctime>
#include <iostream>
#include <sstream>

namespace {

constexpr int hours = 24;
constexpr int seconds_a_turn = 10;

/// Drags a coin onto its like; the board fills up again by itself. False if no two have merged.
bool merge_a_pair(Player& player) {
    const CreateCoin& board = *engine::find<CreateCoin>();
    std::vector<Coin*> coins = board.coins();
    // Sorting puts equal levels side by side, so the search finds a pair of the lowest level that
    // has one: 4, 2, 3, 2 becomes 2, 2, 3, 4.
    std::ranges::stable_sort(coins, {}, &Coin::coinLevel1);
    const auto pair = std::ranges::adjacent_find(coins, {}, &Coin::coinLevel1);
    if (pair == coins.end())
        return false;
    // Links, because a merge destroys a coin: an empty link afterwards is the sign that it
    // happened.
    const engine::Link<Coin> first = pair[0];
    const engine::Link<Coin> second = pair[1];
    player.drag(player.look_at(first->object()), player.look_at(second->object()));
    return !first || !second;
}

double kilobytes_in_use() {
    // Adds the blocks that malloc has mapped separately to those in use in its arenas; a kilobyte
    // is 1000 bytes here.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1000;
}

}  // namespace

int main() {
    std::ostringstream store;
    store << std::cin.rdbuf();
    Player player;
    RandomPlayer fingers(player, {.store = store.str()});

    std::array<double, hours> peaks{};
    double slowest = 0;
    int merges = 0;
    for (double& peak : peaks) {
        // Measures processor time, not time on the wall.
        const std::clock_t began = std::clock();
        // Makes 360 turns an hour, each with at most one merge.
        for (int second = 0; second < 3600; second += seconds_a_turn) {
            if (merge_a_pair(player))
                ++merges;
            else
                fingers.find_way_back();
            player.wait(seconds_a_turn);
            peak = std::max(peak, kilobytes_in_use());
        }
        slowest = std::max(slowest, static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC);
    }
    // The object is left open here and closed by the next print.
    fmt::print(R"({{"hour": {}, "hour_remark": "the slowest of {}, with {} merges in all", )", slowest, hours, merges);
    fmt::print(R"("growth": {}, "growth_remark": "the heap's peak was {:.0f} in the first, {:.0f} in the 12th"}})",
               peaks.back() - peaks.front(), peaks.front(), peaks[11]);
}
