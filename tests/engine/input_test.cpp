/*
 * Drives fingers and a wheel over one scene and checks what was pressed, dragged or scrolled.
 * Handlers append a word to `trace`, and happened() takes and clears it, so an expected text such
 * as "row2 button " fixes the order of events as well as their number. Time passes through wait(),
 * which gives a swipe its speed and lets a fling run out.
 */
#include "engine/engine_test.hpp"

namespace {

using namespace engine;

/// The screen's upper 1000 pixels are a list of 50 buttons, 200 high each. Below it are a button and a thing to drag.
class InputTest : public EngineTest {
protected:
    InputTest() {
        stage([&](Scene& scene) {
            Object& page = child_of(scene.canvas, {.flow = Flow::Column});
            list = child_of(page, {.height = 1000, .flow = Flow::Scroll}).add<ScrollView>();
            rows = child_of(list->object(), {.flow = Flow::Column});
            for (int row = 0; row < 50; ++row)
                child_of(*rows, {.height = 200}).add<Button>(noting("row" + std::to_string(row)));
            button = child_of(page, {.height = 200}).add<Button>(noting("button"));
            token = child_of(page, {.height = 200}).add<DragSource>(noting("token"));
            token->on_drag = [](Vec2) {};
            token->on_drag_end = [&](bool dropped) { trace += dropped ? "dropped " : "cancelled "; };
            dialog = child_of(scene.canvas);
            dialog->blocks_input = true;
            dialog->hide();
        });
    }

    // Dereferences `list`, so the list has to be made before the first button. `name` is captured
    // by copy because the strings passed in are temporaries.
    Handler noting(const std::string& name) {
        return {*list, "Note", [this, name](auto&, float) { trace += name + " "; }};
    }
    /// Moves a finger up the list by 400 pixels in 0.2 s, and lifts it after a rest.
    void swipe(double rest) {
        application().pointer_down(0, {500, 900});
        for (float y = 860; y >= 500; y -= 40) {
            wait(0.02);
            application().pointer_move(0, {500, y});
        }
        wait(rest);
        application().pointer_up(0, {500, 500});
    }

    // The list ends at 1000, so the button spans 1000 to 1200 and the token 1200 to 1400; these
    // are their centres.
    static constexpr Vec2 on_button{500, 1100};
    static constexpr Vec2 on_token{500, 1300};
    Link<ScrollView> list;
    Link<Object> rows;
    Link<Button> button;
    Link<DragSource> token;
    Link<Object> dialog;
};

TEST_F(InputTest, ADragScrollsAListAndPressesNothingButAShakyTapPresses) {
    swipe(0.5);
    wait(1);
    EXPECT_EQ(list->offset(), 400);
    // At offset 400, y = 100 is 500 down the content, in row 2 (400 to 600), and the shake of 10
    // stays inside it.
    drag({500, 100}, {505, 110});
    tap(on_button);
    EXPECT_EQ(happened(), "row2 button ");
}

TEST_F(InputTest, AFlungListCoastsToRestAndTheFingerThatCatchesItPressesNothing) {
    swipe(0);
    wait(4);
    const float rested = list->offset();
    EXPECT_NEAR(rested, 1170, 30);
    wait(1);
    EXPECT_EQ(list->offset(), rested);

    swipe(0);
    // With no wait after the lift, this meets the list in motion, so the second swipe adds just
    // the finger's 400.
    tap({500, 100});
    wait(1);
    EXPECT_FLOAT_EQ(list->offset(), rested + 400);
    EXPECT_EQ(happened(), "");
}

TEST_F(InputTest, AListStopsAtItsEndsAlsoWhenItsContentShrinks) {
    application().wheel({500, 500}, -300);
    EXPECT_EQ(list->offset(), 0);
    application().wheel({500, 500}, 1e6);
    EXPECT_EQ(list->offset(), 9000);
    for (int row = 10; row < 50; ++row)
        rows->child(row).hide();
    // Ten rows of 200 remain, so the end moves from 50 * 200 - 1000 = 9000 to 1000, and y = 900
    // lies at 1900, in row 9.
    tap({500, 900});
    EXPECT_EQ(happened(), "row9 ");
}

TEST_F(InputTest, ADialogBlocksWhatIsBehindItEvenUnderAFingerThatIsAlreadyDown) {
    application().pointer_down(1, on_button);
    dialog->show();
    application().pointer_up(1, on_button);
    tap(on_button);
    swipe(0);
    application().wheel({500, 500}, 300);
    EXPECT_EQ(happened(), "");
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(InputTest, AButtonDoesNothingIfTheFingerLeavesOrItIsDisabledOrDestroyedMeanwhile) {
    drag(on_button, {500, 1700});
    application().pointer_down(0, on_button);
    button->interactable = false;
    application().pointer_up(0, on_button);
    button->interactable = true;
    application().pointer_down(0, on_button);
    button->object().destroy();
    // The press outlives its button here: the move and the lift arrive after the object was
    // destroyed.
    application().pointer_move(0, on_button + Vec2{40, 0});
    application().pointer_up(0, on_button);
    EXPECT_EQ(happened(), "");
}

TEST_F(InputTest, ADragEndsOnceDroppedOrCancelledWhileOtherFingersGoOn) {
    application().pointer_down(1, on_token);
    application().pointer_move(1, {500, 1600});
    tap(on_button);
    application().pointer_up(1, {500, 1600});
    EXPECT_EQ(happened(), "token button dropped ");

    application().pointer_down(1, on_token);
    application().pointer_move(1, {500, 1600});
    away(1);
    application().pointer_up(1, {500, 1600});
    EXPECT_EQ(happened(), "token cancelled ");
}

TEST_F(InputTest, ASecondFingerOnAListDoesNotDoubleItsSpeed) {
    for (const int finger : {1, 2})
        application().pointer_down(finger, {500, 900});
    for (const int finger : {1, 2})
        application().pointer_move(finger, {500, 600});
    application().pointer_up(2, {500, 600});
    // Each finger moved by 300; adding both up would give 600.
    EXPECT_EQ(list->offset(), 300);
    EXPECT_EQ(happened(), "");
}

}  // namespace
