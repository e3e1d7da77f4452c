/*
 * Tests when three guards act on their button: as it is shown, at their start, or when it is shown
 * again. The fixture starts a game and puts a disabled button and the guard on a hidden object; a
 * test fills in the guard's fields first and then shows that object.
 */
#include "support/game_test.hpp"

#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/world.hpp"
#include "rewards/guards.hpp"

namespace {

class Guards : public GameTest {
protected:
    /// A guard on a disabled button that is not yet shown.
    template <class Guard>
    Guard& guarded_button() {
        play({{"sv", "{}"}});
        holder = engine::Object::create();
        holder->hide();
        holder->set_parent(engine::world().canvas());
        button = holder->add<engine::Button>();
        button->interactable = false;
        return holder->add<Guard>();
    }
    void show_again() const {
        holder->hide();
        holder->show();
    }

    engine::Link<engine::Object> holder;
    engine::Link<engine::Button> button;
};

TEST_F(Guards, OneHidesItsButtonAndMovesTheCompanion) {
    auto& guard = guarded_button<CheckRwrBttnWithOneObject>();
    guard.go = engine::Object::create();
    guard.go->position = {120, 30};
    holder->show();
    EXPECT_FALSE(holder->active());
    // Only x changes, from 120 to 0.
    EXPECT_EQ(guard.go->position, (engine::Vec2{0, 30}));
    guard.OpenCLose(true);
    EXPECT_TRUE(button->interactable);
}

TEST_F(Guards, OneSetsThePictureOnlyAtItsStart) {
    auto& guard = guarded_button<CheckRwrBttnWithChangeImageDouble>();
    guard.img = holder->add<engine::Image>();
    holder->show();
    wait(0.1);
    // Emptying the picture after the check would make a second setting visible below.
    EXPECT_EQ(std::exchange(guard.img->picture, ""), "offer/free");
    show_again();
    EXPECT_EQ(guard.img->picture, "");
    EXPECT_FALSE(button->interactable);
}

TEST_F(Guards, OneEnablesItsButtonFromItsStartOn) {
    auto& guard = guarded_button<CheckRwrUpgrComonCoin>();
    guard.rwrdBttn = button;
    holder->show();
    EXPECT_FALSE(button->interactable);
    wait(0.1);
    // Switching the button off again shows that the next showing enables it anew, this time
    // without a wait.
    EXPECT_TRUE(std::exchange(button->interactable, false));
    show_again();
    EXPECT_TRUE(button->interactable);
}

}  // namespace
