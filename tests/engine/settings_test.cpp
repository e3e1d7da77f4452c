/*
 * Stores settings and records, then restarts the application, breaks the write or damages the
 * stored text, and checks what comes back. A record is written as the text of one setting, so
 * damage can be planted with set_string() and read again with load_record(). The last test uses a
 * Settings object alone and counts how often a change asks for a whole save.
 */
#include "engine/engine_test.hpp"

#include "engine/numbers.hpp"
#include "engine/record.hpp"

namespace {

using namespace engine;
using SettingsTest = EngineTest;

// The defaults matter: a field that is absent or unreadable keeps the value given here, so the
// expected texts below repeat them.
struct Purse {
    int count = 7;
    double money = 1.5;
    float rate = 0.1F;
    bool open = true;
    std::vector<int> slots{-2, -2};

    // The names and their order here are those of the stored text.
    RECORD_FIELDS(count, money, rate, open, slots)
};

TEST_F(SettingsTest, NumbersAndTextsComeBackExactlyAfterAKill) {
    const std::string text = "\"NaN\" \\ 1e999\n円";
    // Values that a shortened decimal text would change, among them the smallest and the largest
    // double and 2^53 + 2, next to plain ones.
    for (const double number : {0.1 + 0.2, 1.0 / 3, 5e-324, 3.0, 1e22, -largest_double, 9007199254740994.0}) {
        stage();
        settings().set_float("number", number);
        settings().set_string("text", text);
        save_record("purse", Purse{.money = number}.fields());
        // Lets the write reach the store, because the stage() after it starts anew without a quit.
        wait(0.01);
        stage();
        Purse purse;
        EXPECT_TRUE(load_record("purse", purse.fields()));
        EXPECT_EQ(purse.money, number);
        EXPECT_EQ(settings().get_float("number"), number);
        EXPECT_EQ(settings().get_string("text"), text);
    }
}

TEST_F(SettingsTest, AFailedWriteIsLoggedAndTriedAgainLaterAndOnQuit) {
    stage();
    for (const int day : {1, 2}) {
        const std::string old = store();
        device.write_error = "disk full";
        settings().set_int("day", day);
        wait(20);
        EXPECT_EQ(store(), old);
        device.write_error.reset();
        // The first round waits for the repeated attempt, the second leaves it to quit(). The
        // value differs in each round, so there is something new to write.
        day == 1 ? wait(5) : quit();
        EXPECT_EQ(stored_number("day"), day);
    }
    EXPECT_TRUE(logged("disk full"));
}

TEST_F(SettingsTest, AnUnreadableStoreIsKeptAside) {
    stage([](Scene&) {}, {.store = R"({"day": )"});
    EXPECT_EQ(settings().get_string("store.damaged"), R"({"day": )");
    EXPECT_NE(stored("store.damaged"), "null");
    EXPECT_TRUE(logged("Cannot read"));
}

TEST_F(SettingsTest, ADamagedFieldCostsOnlyItself) {
    // Nesting this deep would exhaust the stack of a reader that calls itself for each bracket.
    // `count` comes after it, so the reader must also find the end of the damaged value.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // A wrong type keeps the default, and so does NaN. Numbers out of range go to the nearest
    // limit, 5.9 loses its fraction, and 0 counts as false. A list takes its length from the text.
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"stranger":1})", R"({"count":7,"money":1.5,"rate":0.1,"open":true,"slots":[-2,-2]})"},
        {R"({"count":"3","money":null,"rate":2,"open":0,"slots":[{},4,5.9]})",
         R"({"count":7,"money":1.5,"rate":2.0,"open":false,"slots":[-2,4,5]})"},
        {R"({"count":1e30,"money":Infinity,"rate":NaN,"slots":[-1e999]})",
         R"({"count":2147483647,"money":1.7976931348623157e+308,"rate":0.1,"open":true,"slots":[-2147483648]})"},
        {R"({"money":)" + deep + R"(,"count":3})", R"({"count":3,"money":1.5,"rate":0.1,"open":true,"slots":[-2,-2]})"},
    };
    stage();
    for (const auto& [damaged, mended] : cases) {
        settings().set_string("purse", damaged);
        Purse purse;
        EXPECT_TRUE(load_record("purse", purse.fields()));
        save_record("purse", purse.fields());
        EXPECT_EQ(settings().get_string("purse"), mended);
    }
}

TEST_F(SettingsTest, ARecordThatIsNoObjectIsKeptAsideAndCountsAsAbsent) {
    stage();
    for (const char* text : {R"({"count":"3\)", "[1]", "", "\xFF"}) {
        settings().set_string("purse", text);
        EXPECT_FALSE(load_record("purse", Purse().fields()));
        EXPECT_FALSE(settings().has("purse"));
        wait(0.01);
    }
    // The first damaged text keeps its place, and the next one gets a numbered name instead of
    // replacing it.
    EXPECT_EQ(settings().get_string("purse.damaged"), R"({"count":"3\)");
    EXPECT_EQ(stored("purse.damaged2"), R"("[1]")");
}

TEST(StoredApart, WhatIsStoredOutsideAWholeSaveHasOneWholeSaveBeforeTheWrite) {
    const struct {
        const char* what;
        void (*store)(Settings&);
        int whole_saves;
    } cases[]{
        {"a new value", [](Settings& stored) { stored.set_int("level", 3); }, 1},
        {"a removal", [](Settings& stored) { stored.remove("money"); }, 1},
        {"a marker", [](Settings& stored) { stored.mark("First"); }, 1},
        {"the same value", [](Settings& stored) { stored.set_int("money", 1); }, 0},
        {"a whole save's own",
         [](Settings& stored) {
             // Needs a name to last until the end of the function; a temporary would end before
             // the value is stored.
             const Settings::WholeSave whole(stored);
             stored.set_int("level", 3);
         },
         0},
        {"what is then deleted",
         [](Settings& stored) {
             stored.set_int("level", 3);
             stored.delete_all();
         },
         0},
        {"a scene's defaults",
         [](Settings& stored) {
             stored.set_int("level", 3);
             stored.forget_stored_apart();
         },
         0},
    };
    for (const auto& [what, store, whole_saves] : cases) {
        Settings stored;
        stored.set_int("money", 1);
        // Forgets the starting value, which would otherwise count as stored apart in each case.
        stored.forget_stored_apart();
        Linkable owner;
        int raised = 0;
        // The whole save stores too, which asks for no other.
        stored.stored_apart.subscribe(&owner, [&] { stored.set_int("saved", ++raised); });
        store(stored);
        stored.complete();
        // The second call shows that one request is not raised again, although the subscriber
        // itself stored a new value.
        stored.complete();
        EXPECT_EQ(raised, whole_saves) << what;
    }
}

}  // namespace
