#pragma once

#include "player/player.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <variant>

/// A small store, written in place: `{{"FStr", 1}, {"sv", R"({"allKeyesSV": 500})"}}`.
using Store = std::vector<std::pair<std::string, std::variant<int, double, std::string>>>;

/// Launches the real scenes headless, presses real buttons, and looks at labels and records.
class GameTest : public testing::Test, protected Player {
protected:
    GameTest();

    /// Launches on that store and goes on to the main scene.
    void play(const Store& store = {}, Launch how = {});
    /// Quits, lets some seconds go by, and plays on from what was saved.
    void reopen(double seconds_closed = 0);

    /// Fails the test if the control is not shown, is disabled or is covered.
    void press(std::string_view handler, int nth = 0);
    void press_times(int times, std::string_view handler, int nth = 0);
    void slide(std::string_view handler, float value, int nth = 0);

    /// The shown controls with that handler.
    std::vector<Element> controls(std::string_view handler);
    bool enabled(std::string_view handler, int nth = 0);
    /// The texts on a control, joined by "|".
    std::string caption(std::string_view handler, int nth = 0);
    /// Whether a shown label has exactly this text.
    testing::AssertionResult shows(std::string_view text);
    bool shows_picture(std::string_view id);
    /// The levels of the coins on the board, in the order of their slots.
    std::vector<int> board();

    /// A stored record's field as JSON text, or a whole setting if no field is named; "null" if it is absent.
    std::string stored(std::string_view key, std::string_view field = {});
    double stored_number(std::string_view key, std::string_view field = {});
    /// The names of a stored record's fields in their order, joined by blanks.
    std::string stored_fields(std::string_view key);
    bool logged(std::string_view part) const;

    /// Fails the test if a shown text overflows, a picture is unknown, or a control is too small or off the screen.
    void expect_tidy_screen();

private:
    Launch launched_;
    std::string log_;
};
