#pragma once

#include "engine/random.hpp"
#include "player/player.hpp"

#include <set>

/// Plays without a plan: taps, drags, presses in quick succession, waits, absences, kills and new starts. After each
/// action it looks whether the game is still sound.
class RandomPlayer {
public:
    /// Launches, and goes on to the main scene.
    RandomPlayer(Player& player, const Launch& how);

    /// One action. Returns what is wrong with the game after it, if anything.
    std::optional<std::string> act();
    /// Presses whatever looks like a way out until the board can be played. False if that never happens.
    bool find_way_back();

    std::set<std::string> pressed;  ///< The handlers of the controls that it has pressed.

private:
    bool one_in(int times) { return chance_.integer(0, times) == 0; }
    engine::Vec2 any_point();
    engine::Object* any_control();
    void press(const engine::Object& control, int times = 1);
    void press_any();
    void drag_any(bool with_second_finger);
    void start_again();
    void enter_main_scene();

    Player& player_;
    Launch how_;
    engine::Random chance_;
};

/// What is wrong with the balances, the board or the shown numbers, if anything.
std::optional<std::string> find_fault();
