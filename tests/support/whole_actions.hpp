#pragma once

#include "support/game_test.hpp"

#include <string>
#include <vector>

/// An action that buys, sells, claims, doubles or grants, and the state in which it can be taken.
struct WholeAction {
    std::string name;  ///< Names the test: letters and digits only.
    Store store;
    /// What is done before the action: a handler to press, "Handler#N" for its nth control, "wait SECONDS", or
    /// "slide Handler VALUE" for a slider.
    std::vector<std::string> steps;
    std::string control;  ///< The handler of the control that takes the action.
    /// What the action changes, as stored: "key" for a whole setting, or "key.field" for a field of its record.
    std::vector<std::string> touched;
    double seconds = 0.1;  ///< How long the whole action takes, paid rewards included.
    /// A bonus offer grants it, which the player may not be able to ask for again: once it is paid, a kill keeps all
    /// of it.
    bool granted = false;
};

/// Takes the action, kills the game at moments during and after it, relaunches, and expects the relaunched game to
/// hold either everything that the action changed or none of it; all of it, after a granted action.
class AKillKeepsAnActionWhole : public GameTest, public testing::WithParamInterface<WholeAction> {
protected:
    /// The touched values as the game stores them when it has been launched on `store` and quits at once.
    std::vector<std::string> relaunched(const std::string& store);
    std::vector<std::string> touched_values();
    void take_steps();
};

/// A game that has opened the expeditions and all regions, with a coin on the board, plenty of gold bars and
/// knowledge, and these further records.
Store explorer(Store further = {});

/// The steps, and some more after them.
std::vector<std::string> then(std::vector<std::string> steps, const std::vector<std::string>& more);

/// For the names of the instances.
std::string name_of(const testing::TestParamInfo<WholeAction>& info);

/// For the messages of gtest.
inline void PrintTo(const WholeAction& action, std::ostream* out) {
    *out << action.name;
}
