/*
 * Stages small scenes, moves time by hand and checks the order of the engine's callbacks, the life
 * of objects, links, tasks and events, and the passing of time. A component appends its callbacks
 * to the fixture's trace string, which the tests compare with the expected order. happened() hands
 * over what was noted since it was last asked, so a later comparison names only newer calls.
 */
#include "engine/engine_test.hpp"

namespace {

using namespace engine;
using WorldTest = EngineTest;

/// Writes down every call that it gets.
class Witness : public Component {
public:
    // Holds the string by reference, so it must outlive the component, whose destruction is noted
    // there too.
    Witness(std::string& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    void note(std::string_view what) { trace_.append(name_).append(".").append(what).append(" "); }
    // Awaits the same wait again and again and never returns; it ends only from outside, as when
    // its object is hidden or destroyed.
    Task tick(Wait wait) {
        for (;;) {
            co_await wait;
            note("tick");
        }
    }
    // After hiding its own object it runs on to the next co_await, so "hid" is still noted, while
    // "woke" would show that the task outlived the hiding.
    Task vanish() {
        co_await real_time(1);
        object().hide();
        note("hid");
        co_await real_time(1);
        note("woke");
    }

private:
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_pause(bool paused) override { note(paused ? "pause" : "resume"); }
    void on_focus(bool focused) override { note(focused ? "focus" : "blur"); }
    void on_quit() override { note("quit"); }

    std::string& trace_;
    std::string name_;
};

/// Two shown witnesses, each on an object of its own.
class WitnessTest : public EngineTest {
protected:
    WitnessTest() {
        stage([&](Scene& scene) {
            a = child_of(scene.logic).add<Witness>(trace, "a");
            b = child_of(scene.logic).add<Witness>(trace, "b");
        });
        trace.clear();
    }
    std::size_t count(std::string_view note) const {
        std::size_t found = 0;
        for (std::size_t at = trace.find(note); at != std::string::npos; at = trace.find(note, at + 1))
            ++found;
        return found;
    }

    Link<Witness> a;
    Link<Witness> b;
};

TEST_F(WorldTest, AllAreCreatedThenEnabledThenStartedAndAHiddenOneWhenFirstShown) {
    Link<Object> hidden;
    stage([&](Scene& scene) {
        auto& a = scene.logic.add<Witness>(trace, "a");
        auto& b = child_of(scene.canvas).add<Witness>(trace, "b");
        hidden = child_of(scene.canvas).add<Witness>(trace, "c").object();
        hidden->hide();
        // b was added after a but is created and enabled first; start_order then puts a before b.
        scene.creation_order = {&b};
        scene.start_order = {&a};
    });
    EXPECT_EQ(happened(), "b.create a.create b.enable a.enable a.start b.start ");
    hidden->show();
    EXPECT_EQ(happened(), "c.create c.enable ");
    hidden->hide();
    wait(1);
    // c was hidden again before a frame could start it, so its start comes only now, and the later
    // hide and show do not repeat it.
    hidden->show();
    wait(1);
    hidden->hide();
    hidden->show();
    wait(1);
    EXPECT_EQ(happened(), "c.disable c.enable c.start c.disable c.enable ");
}

TEST_F(WorldTest, AKeptObjectAndClassWideFieldsOutliveASceneButNotALaunch) {
    static int& scenes_built = class_wide(0);
    const Builder first = [&](Scene& scene) {
        ++scenes_built;
        child_of(scene.logic).add<Witness>(trace, "kept").object().keep_across_scenes();
        scene.logic.add<Witness>(trace, "left");
    };
    stage({first, [](Scene&) { ++scenes_built; }});
    trace.clear();
    load_scene(1);
    wait(1);
    EXPECT_EQ(happened(), "left.disable left.destroy ");
    EXPECT_TRUE(find<Witness>());
    EXPECT_EQ(scenes_built, 2);
    // A new launch puts the field back to 0 before its one builder runs, hence 1 and not 3.
    stage(first);
    EXPECT_EQ(scenes_built, 1);
}

TEST_F(WitnessTest, PauseFocusAndQuitReachHiddenComponentsToo) {
    b->object().hide();
    trace.clear();
    away(10);
    quit();
    EXPECT_EQ(happened(), "a.blur b.blur a.pause b.pause a.resume b.resume a.focus b.focus a.quit b.quit ");
}

TEST_F(WitnessTest, DestructionWaitsForTheEndOfTheFrameThenEndsLinksTasksAndSubscriptions) {
    Event event;
    event.subscribe(b, [&] { trace += "raised"; });
    const TaskHandle task = b->start(b->tick(real_time(1)));
    // As a child of a, b goes first, and it goes once although both are destroyed.
    b->object().set_parent(a->object());
    b->object().destroy();
    a->object().destroy();
    EXPECT_TRUE(a && b);
    wait(3);
    event.raise();
    EXPECT_EQ(happened(), "b.disable b.destroy a.disable a.destroy ");
    EXPECT_FALSE(a || b || task.running());
}

TEST_F(WitnessTest, AnAdoptedComponentLeavesNoEmptyObjectBehind) {
    const Link<Object> cradle = Object::create();
    a->object().adopt(cradle->add<Witness>(trace, "c"));
    wait(1);
    EXPECT_EQ(happened(), "c.create c.enable c.start ");
    EXPECT_FALSE(cradle);
}

TEST_F(WitnessTest, AnEventMayBeChangedAndRaisedAgainWhileItIsRaised) {
    Event event;
    event.subscribe(a, [&] {
        // Both old callbacks leave before the nested raise, which therefore finds only the new one
        // and does not recurse; the outer raise then skips b's old callback.
        event.unsubscribe(a);
        event.unsubscribe(b);
        event.subscribe(b, [&] { b->note("new"); });
        event.raise();
        a->note("old");
    });
    event.subscribe(b, [&] { b->note("old"); });
    event.raise();
    EXPECT_EQ(happened(), "b.new a.old ");
    event.raise();
    EXPECT_EQ(happened(), "b.new ");
}

TEST_F(WitnessTest, RepeatedWaitsDoNotDriftWithTheFrameRate) {
    a->start(a->tick(real_time(0.3)));
    b->start(b->tick(fixed_step()));
    // 300 frames of 0.07 make 21 s: 70 waits of 0.3 and 1050 steps of 0.02. If each 0.3 began at
    // the frame that ended the last, it would take 0.35 s and give 60.
    for (int frame = 0; frame < 300; ++frame)
        wait(0.07);
    EXPECT_EQ(count("a.tick"), 70);
    EXPECT_EQ(count("b.tick"), 1050);
}

TEST_F(WitnessTest, NoWaitIsSoShortOrSoOddThatTimeStandsStill) {
    for (const double seconds : {0.0, -1.0, std::nan(""), HUGE_VAL})
        a->start(a->tick(real_time(seconds)));
    wait(0.01);
    EXPECT_EQ(count("tick"), 30);
}

TEST_F(WitnessTest, ATaskEndsWhenItsObjectIsHiddenEvenByItself) {
    a->start(a->vanish());
    wait(1.5);
    EXPECT_FALSE(a->start(a->tick(real_time(1))).running());
    a->object().show();
    wait(5);
    EXPECT_EQ(happened(), "a.disable a.hid a.enable ");
}

TEST_F(WitnessTest, AfterASuspensionOrASleepRealTimeWaitsFireOnceAndGameTimeHasStoodStill) {
    a->start(a->tick(real_time(1)));
    b->start(b->tick(game_time(1)));
    const std::int64_t before = local_time().seconds();
    away(3600);
    EXPECT_EQ(count("a.tick"), 1);
    // The clock jumps without away(), yet a second pause is noted. Local time gains 3600 + 3600 +
    // 1 = 7201 s.
    device.instant.utc += 3600 * one_second;
    wait(0.5);
    wait(0.5);
    EXPECT_EQ(count("a.pause"), 2);
    EXPECT_EQ(count("a.tick"), 2);
    EXPECT_EQ(count("b.tick"), 0);
    EXPECT_EQ(local_time().seconds() - before, 7201);
}

}  // namespace
