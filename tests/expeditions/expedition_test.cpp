/*
 * Plays expeditions through the game's own controls and checks coins, gold bars, knowledge, energy
 * and stored records. A test usually lets visit() start a game from prepared records and enter a
 * region, presses controls by the names of their handlers, lets time pass, and reads captions,
 * live objects or static counters. Many tests then leave by quit() or kill() and look at the
 * storage or reopen the game, to see what lasts. Renting has to come before digging, since a blow
 * outside a run wears nothing.
 */
#include "support/game_test.hpp"

#include "economy/board/board.hpp"
#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/statistics.hpp"
#include "economy/wallet.hpp"
#include "engine/application.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/buyer.hpp"
#include "expeditions/dig_field.hpp"
#include "expeditions/energy.hpp"
#include "expeditions/found_coins.hpp"
#include "expeditions/panels.hpp"
#include "expeditions/pouches.hpp"
#include "expeditions/run.hpp"
#include "expeditions/skills.hpp"

#include <fmt/format.h>

#include <map>
#include <set>

namespace {

constexpr std::string_view dig = "ArchField.BlockDevelopment";
constexpr std::string_view rent = "ManagerDigger.BeginExpedition";
constexpr std::string_view leave = "ButtonUpgrade.CloseAustraliaDig";
constexpr std::string_view first_region = "ChCountry.ChoosenProba";
constexpr std::string_view europe = "ChCountry.ChoosenEurope";

/// The first region with one kind to go, which is held but undiscovered.
const std::string nearly_complete = R"({"allcoinsProbaSaveDg": [1,0,0,0,0,0,0],
    "allcoinsProba_bool": [false,true,true,true,true,true,true], "maxQuanityCoins_bool": [6,0,0,0,0]})";

/// Three coins of a kind priced 10 and one priced 36, in the first region: an offer of 66.
const std::string four_coins_held = R"({"allcoinsProbaSaveDg": [3,0,0,0,1,0,0],
    "allcoinsProba_bool": [true,false,false,false,true,false,false]})";

// Needs a live T in the current game, as the result of find is dereferenced at once. A reference
// kept from it belongs to that game, so tests fetch it anew after visit() or reopen().
template <class T>
T& the() {
    return *engine::find<T>();
}

class Expedition : public GameTest {
protected:
    /// Plays with as many gold bars as knowledge, and goes to a region.
    void visit(std::string_view region, int balance, Store store = {}, const Launch& how = {}) {
        const std::string amount = std::to_string(balance);
        // Ten in allCoinSV is fewer than the 19 that opens the first region, so the markers below
        // open the regions, each stored under its own name with that name as its value.
        store.push_back(
            {"sv", R"({"allCoinSV": [10], "allKeyesSV": )" + amount + R"(, "knowledgeSV": )" + amount + "}"});
        for (const char* marker : {"Open_Expedition_Panel", "ChoosenAustralia", "ChoosenEurope"})
            store.push_back({marker, marker});
        play(store, how);
        enter(region);
    }
    // Starts where the map is closed. After pressing leave the map is already up, so tests press
    // the region alone.
    void enter(std::string_view region) {
        press("ButtonUpgrade.OpenMapsPanel");
        press(region);
    }
    bool offers(std::string_view handler) { return !controls(handler).empty(); }
    // Stops after 400 blows, so a find that never comes cannot loop for ever.
    void dig_until(std::string_view handler) {
        for (int blows = 0; blows < 400 && !offers(handler); ++blows)
            press(dig);
    }
    /// Digs in Europe until books are found, on the first seed that finds them.
    void find_books() {
        // On the first pass seed == 1 settles the condition, so no control is looked for before a
        // game is running. Seeds 1 to 29 may be tried.
        for (std::uint64_t seed = 1; seed == 1 || !offers("ArchField.OpenBoomRewPanel"); ++seed) {
            ASSERT_LT(seed, 30U);
            visit(europe, 5, {{"svPlPr", R"({"strenght": 150})"}}, {.seed = seed});
            press(rent);
            press_times(12, dig);
        }
    }
    // Needs a run under way: timeUntil is the time it still has, and 1.1 s more lets the result
    // panel come up before its button is pressed.
    void finish() {
        wait(the<ManagerDigger>().timeUntil + 1.1);
        press("OneExpeditionREsult.Close");
    }
};

TEST_F(Expedition, ARegionOpensAtItsCollectionSizeAndStaysOpen) {
    // 18 stored counts as 19 of 20, one short of opening; 19 stored opens the region.
    play({{"sv", R"({"allCoinSV": [18]})"}});
    enter(first_region);
    EXPECT_TRUE(shows("19/20"));
    EXPECT_FALSE(offers(rent));
    press("ButtonUpgrade.CloseMaps");
    press("ButtonUpgrade.OpenMapsPanel");
    EXPECT_FALSE(shows("19/20"));

    play({{"sv", R"({"allCoinSV": [19]})"}});
    enter(first_region);
    EXPECT_TRUE(shows("0/7"));
    press(rent);
    EXPECT_EQ(the<ManagerDigger>().timeUntil, 0) << "there are no gold bars";
    quit();
    EXPECT_EQ(stored("Open_Expedition_Panel"), R"("Open_Expedition_Panel")");
}

TEST_F(Expedition, TheLandsEndWithTheRegion) {
    visit("ChCountry.ChoosenAustralia", 0);
    press("RentLand.ChooseLand", 0);
    EXPECT_TRUE(shows("30%"));
    press_times(5, "RentLand.ChooseLand", 1);
    EXPECT_TRUE(shows("Old roads"));
    press(leave);
    press("ChCountry.ChoosenAustralia");
    EXPECT_TRUE(shows("Village"));
    EXPECT_EQ(caption(rent), "Expedition|750");
}

TEST_F(Expedition, ARunStandsStillWhileThePlayerIsElsewhereAndEndsWithItsResult) {
    // 7505 pays one worker at 7500 and the run at 5, which leaves nothing. The stored 5000 and 3
    // are earlier bests for this run to meet.
    visit(europe, 7505,
          {{"svMPr", R"({"maxStuffArceologist": 1})"},
           {"goldForOneExpedition", 5000.0},
           {"coinCountForOneExpedition_Max", 3}});
    press("Worker.HireWorker", 2);
    press(rent);
    EXPECT_EQ(MoneyCounter::allKeyes, 0);
    wait(10.5);
    press(leave);
    // The 60 s away count for nothing: 10.5 s of the run had passed, and on return the timer still
    // reads 20.
    wait(60);
    EXPECT_EQ(Stats::findsCoinStats, 4);
    press(europe);
    EXPECT_EQ(TimerTxt::text->text(), "20");
    EXPECT_FALSE(enabled("Worker.HireWorker"));
    wait(20.3);
    // The run has ended while the field was shown; its result still waits after another trip to
    // the map.
    press(leave);
    wait(5);
    press(europe);
    EXPECT_TRUE(shows("5 K"));
    press("OneExpeditionREsult.Close");
    EXPECT_EQ(Saler::coinCountForOneExpedition, 0);
    quit();
    // The run's 10 finds replace the stored 3, while the 5000 stays. The worker is gone with the
    // run.
    EXPECT_EQ(stored("coinCountForOneExpedition_Max"), "10");
    EXPECT_EQ(stored_number("goldForOneExpedition"), 5000);
    EXPECT_EQ(stored("svg", "archeologistWorker"), "0");
}

TEST_F(Expedition, WorkersAreHiredAsFarAsPlacesAndGoldGoAndWaitOverARestart) {
    // A digger costs 100, so 399 pays for 3 of the 5 places; the 99 left buy no more, hence the
    // dashes.
    visit(first_region, 399, {{"svMPr", R"({"maxStaffDigger": 5})"}});
    EXPECT_EQ(caption("Worker.HireMaxWorker", 0), "3/300");
    EXPECT_EQ(caption("Worker.HireMaxWorker", 2), "MAX");
    press("Worker.HireMaxWorker");
    EXPECT_EQ(MoneyCounter::allKeyes, 99);
    EXPECT_EQ(caption("Worker.HireMaxWorker", 0), "----");
    reopen();
    enter(first_region);
    EXPECT_EQ(caption("OpenDiger.OpenDiggerPan"), "3|/5");
}

TEST_F(Expedition, BlowsWearTheLayersAndTakeEnergyWhichJarsRestore) {
    // One spare jar and 30 of energy, at 10 a blow: the third blow of the run empties the energy
    // and uses up the jar, so the caption reads 0 jars and 30 of energy.
    visit(first_region, 5, {{"Mana", 1}, {"svPlPr", R"({"education": 30, "recoveruEducation": 0})"}});
    const engine::Image& layer = *the<ArchField>().blocks[0]->blockNowImage;
    // No run is under way yet, so this blow wears nothing, though tapQuanity counts it.
    press(dig);
    EXPECT_EQ(layer.fill_amount, 1);
    press(rent);
    press_times(3, dig);
    EXPECT_FLOAT_EQ(layer.fill_amount, 0.4F);
    EXPECT_EQ(caption("Mana.UseMana"), "0|30");
    press_times(2, dig);
    EXPECT_EQ(layer.picture, "soil/5");
    // Only the first of these four still has energy: blows 4, 5 and 6 spend the second 30. A blow
    // takes 0.2, so block 1 stands at 0.8, and the count is 1 + 3 + 2 + 4 = 10.
    press_times(4, dig);
    EXPECT_FLOAT_EQ(the<ArchField>().blocks[1]->blockNowImage->fill_amount, 0.8F);
    EXPECT_EQ(MoneyCounter::tapQuanity, 10);
    finish();
    EXPECT_EQ(layer.picture, "soil/6");

    // Each round adds 6 jars from the two offers together, and both offers are open again after
    // another run. allKeyes is set by hand to pay the 5 for that run.
    for (const char* jars : {"6", "12"}) {
        press("Mana.UseMana");
        press("Mana.OneJars");
        press("Mana.ShowReward");
        EXPECT_FALSE(enabled("Mana.OneJars") || enabled("Mana.ShowReward"));
        press("Mana.ClosePan");
        EXPECT_EQ(stored("Mana"), jars);
        MoneyCounter::allKeyes = 5;
        press(rent);
        finish();
    }
    // The draws sit at the ends of bands: 5 and 8 give two coins, 9 and 17 one, and 18 none.
    for (const auto& [draw, coins] : {std::pair{0, 1}, {4, 3}, {5, 2}, {8, 2}, {9, 1}, {17, 1}, {18, 0}})
        EXPECT_EQ(the<PlayerWorker>().coins_for(draw, 0.3F), coins) << draw;
}

TEST_F(Expedition, AClearedFieldLeavesOneChestWhichMayBeOpenedInAnotherRegion) {
    visit(europe, 5, {{"svPlPr", R"({"strenght": 150})"}});
    press(rent);
    // 41 blows do not clear the field at this strength; 51 do, and leave the chest.
    press_times(41, dig);
    EXPECT_FALSE(offers("StartPanWallet.OpenWalletInsert"));
    press_times(10, dig);
    finish();
    press(leave);
    press("ChCountry.ChoosenAustralia");
    // Read after the dig's own finds, so that the difference is the chest's coins alone.
    const int before = Stats::findsCoinStats;
    press("StartPanWallet.OpenWalletInsert");
    expect_tidy_screen();
    press("Wallet.TakeCoins");
    const int coins = the<Saler>().coinsCount;
    EXPECT_TRUE(coins >= 20 && coins <= 50) << coins;
    EXPECT_EQ(Stats::findsCoinStats - before, coins);
    EXPECT_FALSE(offers("StartPanWallet.OpenWalletInsert"));
}

// Finds that wait together are opened as one joint range: n pouches hold 5n to 15n - 1 coins, so
// three reach 44, where three separate pouches of 14 would stop at 42. n chests hold 20n to 50n.
TEST_F(Expedition, PendingPouchesAndChestsHoldTheirWholeRangesTogether) {
    const struct {
        bool chest;
        int finds, least, most;
        bool small;  ///< So few sizes that 300 openings draw both ends.
    } cases[] = {
        {false, 1, 5, 14, true},   {false, 3, 15, 44, true},  {true, 1, 20, 50, true},
        {true, 2, 40, 100, false}, {true, 3, 60, 150, false}, {true, 5, 100, 250, false},
    };
    for (const std::uint64_t seed : {1, 2}) {
        visit(europe, 0, {}, {.seed = seed});
        const ManagerDigger& run = the<ManagerDigger>();
        for (const auto& [chest, finds, least, most, small] : cases) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << finds << (chest ? " chests" : " pouches"));
            StartPanWallet& sign = chest ? *run.chestStart : *run.walettStart;
            std::set<int> sizes;
            for (int opening = 0; opening < 300; ++opening) {
                for (int find = 0; find < finds; ++find)
                    sign.StartParticles();
                press("StartPanWallet.OpenWalletInsert");
                sizes.insert(static_cast<int>(sign.walletPanel->allFindercoins.size()));
                press("Wallet.TakeCoins");
            }
            EXPECT_GE(*sizes.begin(), least);
            EXPECT_LE(*sizes.rbegin(), most);
            // Three pouches have 30 sizes, so 300 even draws miss a given end about once in 26,000
            // tries; two chests have 61 sizes and would miss one about once in 140.
            if (small) {
                EXPECT_EQ(std::pair(*sizes.begin(), *sizes.rbegin()), std::pair(least, most));
            }
        }
    }
}

TEST_F(Expedition, TheBlowsThrowTheirDebrisOnlyWithinTheFrameAndTheBlocksSwellOverIt) {
    visit(first_region, 5, {{"svPlPr", R"({"strenght": 150, "chanceCoin": 0})"}});
    press(rent);
    wait(1);  // The field has come in.
    const engine::Object& site = *the<ArchField>().object().parent();
    const std::vector<Element> shown = screen();
    const auto framed =
        std::ranges::find_if(shown, [&](const Element& element) { return element.object.get() == &site; });
    ASSERT_NE(framed, shown.end());
    // The particles are kept within the frame's padding.
    const engine::Rect inside = framed->rect.grown(-site.layout().padding.left * application().view().a);
    const auto [width, height] = device.screen;
    const auto painted = [&](bool at_rest) {
        auto surface = device.cairo.create_pixels(engine::to_int(width), engine::to_int(height));
        // Each painting goes to a fresh surface, so everything has to be marked for repaint, or
        // parts that have not changed could be absent from it.
        application().repaint_all();
        if (at_rest)
            application().paint_still(*surface);
        else
            application().paint(*surface);
        return std::vector(surface->pixels().begin(), surface->pixels().end());
    };
    // The pixels outside the padding that differ from a painting at rest, only those on the frame if `on_frame`.
    const auto changed_outside = [&](bool on_frame = false) {
        // No time passes between the two paintings, so they differ only by what is in motion.
        const std::vector<std::uint32_t> flying = painted(false);
        const std::vector<std::uint32_t> still = painted(true);
        int outside = 0;
        for (int y = engine::to_int(inside.y) - 40; y < engine::to_int(inside.bottom()) + 40; ++y)
            for (int x = engine::to_int(inside.x) - 40; x < engine::to_int(inside.right()) + 40; ++x) {
                const auto at = static_cast<std::size_t>(y * engine::to_int(width) + x);
                // A pixel counts as inside if its centre is, which settles those that the edge
                // cuts through.
                const engine::Vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
                if (!inside.contains(centre) && (!on_frame || framed->rect.contains(centre)) &&
                    flying.at(at) != still.at(at))
                    ++outside;
            }
        return outside;
    };
    // Each blow breaks a layer of the next block, the outer ones too, which swell over the frame for a moment.
    int swollen = 0;
    for (int blow = 0; blow < 6; ++blow) {
        press(dig);
        // At 0.02 s the blocks may cover the frame, and that is counted; at 0.22 and 0.37 s
        // nothing may differ outside the padding.
        wait(0.02);
        swollen += changed_outside(true);
        for (const double moment : {0.2, 0.15}) {
            wait(moment);
            EXPECT_EQ(changed_outside(), 0) << "blow " << blow << ", " << moment;
        }
        wait(1);
    }
    // Shows that the comparison sees moving pixels at all; the zeros above would also come from
    // two equal paintings.
    EXPECT_GT(swollen, 0);
}

TEST_F(Expedition, APouchHoldsAFewCoins) {
    visit(europe, 200, {{"svPlPr", R"({"strenght": 150, "chanceWallet": 500, "chanceCoin": 0})"}});
    press("RentLand.ChooseLand", 1);
    press(rent);
    dig_until("StartPanWallet.OpenWalletInsert");
    press("StartPanWallet.OpenWalletInsert");
    press("Wallet.TakeCoins");
    EXPECT_TRUE(the<Saler>().coinsCount >= 5 && the<Saler>().coinsCount < 15);
}

TEST_F(Expedition, DoubledBooksArePaidOnceEvenIfTheGameEndsAtOnce) {
    find_books();
    press("ArchField.OpenBoomRewPanel");
    expect_tidy_screen();
    const double before = MoneyCounter::knowledge;
    const double batch = the<Knowledge>().totalAllKnowledge;
    press("BooksBonus.Showreward");
    EXPECT_FALSE(enabled("BooksBonus.YesBttn") || enabled("BooksBonus.Showreward"));
    quit();
    // The reward multiplies the batch by 4 to 7: 5.5 with 1.5 to either side and 0.01 for
    // rounding. A second payment would bring at least 8.
    EXPECT_NEAR((stored_number("sv", "knowledgeSV") - before) / batch, 5.5, 1.51);
}

TEST_F(Expedition, DoubledBooksAreKeptByAKillOnceTheyAreCredited) {
    find_books();
    press("ArchField.OpenBoomRewPanel");
    const double before = MoneyCounter::knowledge;
    const double batch = the<Knowledge>().totalAllKnowledge;
    press("BooksBonus.Showreward");
    // Long enough for the books to be credited; the kill then leaves only what was already stored.
    wait(1.1);
    kill();
    EXPECT_NEAR((stored_number("sv", "knowledgeSV") - before) / batch, 5.5, 1.51);
}

TEST_F(Expedition, TheBuyersOfferIsDoubledOnceAndASaleKeepsTheDiscoveries) {
    // Level 3 adds 15 percent: 66 becomes 75.9 and is offered as 75, and the coin at 36 shows 41.
    // Cutting each coin's price first would give 33 + 41 = 74.
    visit(first_region, 0, {{"svMPr", R"({"coinCostLVL": 3})"}, {"svg", R"({"allcoinsProbaSaveDg": [3,0,0,0,1,0,0],
        "allcoinsProba_bool": [true,false,false,false,true,false,false]})"}});
    EXPECT_EQ(caption("OpenDiger.OpenSalertPan"), "4|75");
    press("CoinDigger.PreesOnSlot", 1);
    EXPECT_TRUE(shows("41"));
    press("OpenDiger.OpenSalertPan");
    press("Saler.CallReward");
    EXPECT_FALSE(enabled("Saler.CallReward") || enabled("OpenDiger.ClosedSalerPan"));
    press("Saler.SellAllCoins");
    // Twice the 75 that was offered, not twice 75.9, which would give 151. The sale empties the
    // stock but leaves both kinds discovered.
    EXPECT_EQ(MoneyCounter::allKeyes, 150);
    reopen();
    enter(first_region);
    EXPECT_EQ(caption("OpenDiger.OpenSalertPan"), "0|0");
    EXPECT_TRUE(shows("2/7"));
}

TEST_F(Expedition, ADoubledOfferWaitsForItsSaleWhateverElseIsPressed) {
    // Begins a new game each time, so every route starts from the same doubled offer.
    const auto double_the_offer = [this] {
        visit(first_region, 1000, {{"svg", four_coins_held}});
        press("OpenDiger.OpenSalertPan");
        press("Saler.CallReward");
    };
    double_the_offer();
    const std::string_view ways_away[] = {"OpenDiger.ClosedSalerPan", "OpenDiger.OpenSalertPan",
                                          "OpenDiger.OpenPlayersSkilsPan", "OpenDiger.OpenLearnAboutGamePan", leave};
    for (const std::string_view away : ways_away)
        EXPECT_FALSE(enabled(away)) << away;

    // Every other handler that comes within reach is pressed once, each after the presses that first led to it.
    using Route = std::vector<std::string>;
    // The sale counts as pressed from the start, since it alone may end the offer.
    std::set<std::string> pressed{"Saler.SellAllCoins"};
    // Maps a handler not yet pressed to the presses that first led to it; try_emplace keeps that
    // first route when the handler is seen again.
    std::map<std::string, Route> unpressed;
    const auto expect_doubled = [](const Route& route) {
        EXPECT_TRUE(the<OpenDiger>().salerPanClass->active() && the<Saler>().goldCount == 132)
            << "after " << fmt::format("{}", fmt::join(route, ", "));
    };
    // Each round replays a route, then presses new handlers until none is in reach, noting those
    // it leaves behind. The next round takes one of these in a new game. A name that has entered
    // pressed stays there, so the search ends once no new ones turn up; a failure ends it early.
    for (Route route;;) {
        for (const std::string& handler : route)
            press(handler);
        expect_doubled(route);
        for (bool moved = true; moved;) {
            moved = false;
            // Gathered again after every tap, because a press may change what is in reach.
            const std::vector<engine::Object*> reach = within_reach();
            for (const engine::Object* control : reach)
                unpressed.try_emplace(control->control()->handler.name(), route);
            // From the last, so that a panel's close button, in its header, comes after what the panel holds.
            for (auto control = reach.rbegin(); control != reach.rend() && !moved; ++control) {
                const std::string handler = (*control)->control()->handler.name();
                moved = pressed.insert(handler).second;
                if (moved) {
                    tap(look_at(**control));
                    route.push_back(handler);
                    expect_doubled(route);
                }
            }
        }
        std::erase_if(unpressed, [&](const auto& seen) { return pressed.contains(seen.first); });
        if (unpressed.empty() || HasFailure())
            break;
        const auto [handler, way] = *unpressed.begin();
        route = way;
        route.push_back(handler);
        pressed.insert(handler);
        double_the_offer();
    }
    // Guards against a search that ended too soon to reach what the panels hold.
    EXPECT_TRUE(pressed.contains("Worker.ReleaseWorker") && pressed.contains("OpenDiger.ClosedArcheologistPan"));

    double_the_offer();
    press("Saler.SellAllCoins");
    EXPECT_EQ(MoneyCounter::allKeyes, 1132);
    press("OpenDiger.OpenSalertPan");
    for (const std::string_view away : ways_away)
        EXPECT_TRUE(enabled(away)) << away;
}

TEST_F(Expedition, ADoubledOfferOutlastsTheGameUntilItsSale) {
    enum class End : std::uint8_t { Quit, KillAtOnce, KillAfterAnAutosave };
    for (const End end : {End::Quit, End::KillAtOnce, End::KillAfterAnAutosave}) {
        SCOPED_TRACE(end == End::Quit         ? "quit"
                     : end == End::KillAtOnce ? "killed at once"
                                              : "killed after an autosave");
        visit(first_region, 0, {{"svg", four_coins_held}});
        press("OpenDiger.OpenSalertPan");
        press("Saler.CallReward");
        if (end == End::Quit) {
            quit();
        } else {
            // 181 s is long enough for an autosave, which must not replace the doubled offer with
            // the plain one.
            wait(end == End::KillAtOnce ? 0 : 181);
            kill();
        }
        reopen();
        // Another region first, whose offer is its own.
        enter(europe);
        EXPECT_EQ(caption("OpenDiger.OpenSalertPan"), "0|0");
        press(leave);
        press(first_region);
        // It waits open, as it was left.
        EXPECT_EQ(caption("OpenDiger.OpenSalertPan"), "4|132");
        EXPECT_FALSE(enabled("Saler.CallReward") || enabled("OpenDiger.ClosedSalerPan") || enabled(leave));
        const double gold = MoneyCounter::allKeyes;
        press("Saler.SellAllCoins");
        EXPECT_EQ(MoneyCounter::allKeyes, gold + 132);
        // Another restart shows that a sold offer does not come back from storage and that the
        // next one can be doubled afresh.
        quit();
        reopen();
        enter(first_region);
        EXPECT_EQ(caption("OpenDiger.OpenSalertPan"), "0|0");
        press("OpenDiger.OpenSalertPan");
        EXPECT_TRUE(enabled("Saler.CallReward") && enabled(leave));
    }
}

TEST_F(Expedition, AStoredDoubledOfferIsNoMoreThanItsCoinsDoubled) {
    // The coins are worth 66, so a stored offer is held between 66 and 132: 1000000 falls to 132,
    // 100 stays, 10 rises to 66. Without coins, with a negative entry or with no list, nothing
    // counts as doubled.
    const struct {
        std::string offers, svg;
        std::string_view caption;
        bool doubled;
    } cases[]{
        {"[1000000, 0, 0, 0, 0]", four_coins_held, "4|132", true},
        {"[100, 0, 0, 0, 0]", four_coins_held, "4|100", true},
        {"[10, 0, 0, 0, 0]", four_coins_held, "4|66", true},
        {"[100, 0, 0, 0, 0]", "{}", "0|0", false},
        {"[-5, 100]", four_coins_held, "4|66", false},
        {"7", four_coins_held, "4|66", false},
    };
    for (const auto& [offers, svg, shown, doubled] : cases) {
        SCOPED_TRACE(offers + " with " + svg);
        visit(first_region, 0, {{"svg", svg}, {"DoubledSale", R"({"offers": )" + offers + "}"}});
        EXPECT_EQ(caption("OpenDiger.OpenSalertPan"), shown);
        // A doubled offer is already open on entry; the others have to be opened to reach their
        // reward button.
        if (!doubled)
            press("OpenDiger.OpenSalertPan");
        EXPECT_EQ(enabled("Saler.CallReward"), !doubled);
    }
}

TEST_F(Expedition, TheLastKindCompletesTheRegionOnceAndMultipliesTheIncome) {
    visit(first_region, 5, {{"svg", nearly_complete}, {"svPlPr", R"({"strenght": 150, "chanceCoin": 300})"}});
    const double income = the<CreateCoin>().income_per_second();
    press(rent);
    dig_until("BonusAllCoin.YesBttn");
    press("BonusAllCoin.CallReward");
    // Leaving stores the prize at its doubled 5000 before the panel is answered; the answer must
    // then not add it a second time. The run took the 5 gold bars, so the sums are exact.
    away(1);
    EXPECT_EQ(stored_number("sv", "allKeyesSV"), 5000) << "leaving the game must not lose the prize";
    press("BonusAllCoin.YesBttn");
    EXPECT_EQ(MoneyCounter::allKeyes, 5000);
    // More finds in the finished region must not complete it again and multiply the income
    // further.
    press_times(20, dig);
    EXPECT_NEAR(the<CreateCoin>().income_per_second() / income, 3, 1e-3);
    reopen();
    EXPECT_NEAR(the<CreateCoin>().income_per_second() / income, 3, 1e-3);
    press("ButtonUpgrade.OpenMapsPanel");
    press("CheckReadyCountry.ProbaCoin");
    EXPECT_TRUE(shows("*3"));
}

TEST_F(Expedition, ACrashCannotKeepACompletionAndLoseItsPrize) {
    visit(first_region, 5, {{"svg", nearly_complete}, {"svPlPr", R"({"strenght": 150, "chanceCoin": 300})"}});
    press(rent);
    dig_until("BonusAllCoin.YesBttn");
    // Saves with the prize panel still unanswered, then dies. Bonus and prize must be in storage
    // together: the undoubled 2500 gold bars and 5 + 1500 knowledge.
    the<MoneyProgress>().SaveM();
    wait(1);
    kill();
    EXPECT_EQ(stored("svg", "allDigerBonus"), "3");
    EXPECT_EQ(stored_number("sv", "allKeyesSV"), 2500);
    EXPECT_EQ(stored_number("sv", "knowledgeSV"), 1505);
}

TEST_F(Expedition, EachUpgradeChargesItsPriceAndIsStoredAtOnce) {
    visit(first_region, 10'000);
    press("OpenDiger.OpenPlayersSkilsPan");
    for (const char* name : {"CoinChance", "WalletChance", "ChestChance", "Recovery", "Strenght"})
        press(std::string("UpData.Up") + name);
    press("SwitchParams.PressToManagerSkills");
    for (const char* name : {"MaxDigger", "MaxTreasure", "MaxArcheolog", "CostCoin", "ExpeditiionTime"})
        press(std::string("UpData.Up") + name);
    EXPECT_EQ(MoneyCounter::knowledge, 10'000 - 2550);
    EXPECT_EQ(MoneyCounter::allKeyes, 750);
    EXPECT_FALSE(enabled("UpData.UpCostCoin"));
    // Read without quitting, so the presses themselves must have stored the records. The first
    // levels took 2550 knowledge and 9250 gold bars in all.
    EXPECT_EQ(stored_fields("svPlPr"), "coinChanceLVL walletChanceLVL chestChanceLVL recoveryLVL strenghtLVL education "
                                       "costOneMove chanceCoin chanceWallet chanceChest recoveruEducation strenght");
    EXPECT_EQ(stored_fields("svMPr"), "digerMaxStuffLVL treasureMaxStuffLVL archeoologMaxStuffLVL coinCostLVL "
                                      "expeditionTimeLVL maxStaffDigger maxStaffTreasure maxStuffArceologist");
    reopen();
    // Rows have to follow the order of UpData::SkillName, because the running index is cast to it.
    const std::pair<const char*, double> values_and_last_prices[] = {
        {"61 %", 275580}, {"0.2 %", 90000}, {"0.1 %", 510000}, {"11", 5051420}, {"2", 16340500},
        {"3", 283000},    {"2", 4092000},   {"1", 327675000},  {"5%", 1535000}, {"31", 3299250}};
    int name = 0;
    for (const auto& [value, last_price] : values_and_last_prices) {
        const UpData::Skill& skill = the<UpData>().skill(static_cast<UpData::SkillName>(name++));
        EXPECT_EQ(skill.upgrade.level, 1);
        EXPECT_EQ(skill.value_text(), value);
        EXPECT_EQ(skill.upgrade.prices.back(), last_price);
    }
}

TEST_F(Expedition, DamagedRecordsKeepWhatIsSound) {
    // Each value is mended by itself: 18 places are cut to 15, an education of 0 becomes 750, a
    // level of 60 counts as the last, and one of -3 leaves the upgrade on sale at 180.
    visit(first_region, 1'000'000'000,
          {{"FStr", 1},
           {"svg", R"({"allcoinsProbaSaveDg": [2,-4,0,0,0,0,0], "allcoinsAustraliaSaveDg1": [9], "allDigerBonus": 0,
               "maxQuanityCoins_bool": [], "digerWorker": -1})"},
           {"svPlPr", R"({"strenghtLVL": 60, "coinChanceLVL": -3, "education": 0})"},
           {"svMPr", R"({"maxStaffTreasure": 18})"}});
    EXPECT_EQ(caption("OpenDiger.OpenTreasureHunterPan"), "0|/15");
    EXPECT_EQ(caption("Mana.UseMana"), "5|750");
    press("OpenDiger.OpenPlayersSkilsPan");
    EXPECT_EQ(caption("UpData.UpStrenght"), "Max");
    EXPECT_EQ(caption("UpData.UpCoinChance"), "180");
    press("SwitchParams.PressToManagerSkills");
    EXPECT_EQ(caption("UpData.UpMaxDigger"), "1000");
    EXPECT_EQ(caption("UpData.UpMaxTreasure"), "Max");
    EXPECT_FALSE(enabled("UpData.UpMaxTreasure"));
    // The reopened game shows what was written back. A negative count becomes 0 beside a sound 2,
    // while a list of the wrong length is replaced whole: the 9 gives way to twelve zeros.
    reopen();
    EXPECT_EQ(Stats::findsCoinStats, 2);
    EXPECT_EQ(stored("svg", "allcoinsProbaSaveDg"), "[2,0,0,0,0,0,0]");
    EXPECT_EQ(stored("svg", "allcoinsAustraliaSaveDg1"), "[0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(stored("svg", "allDigerBonus"), "1");
    EXPECT_EQ(stored_fields("svg"),
              "allcoinsProbaSaveDg allcoinsAustraliaSaveDg1 allcoinsAfricaSaveDg1 allcoinsSouthAmericaSaveDg1 "
              "allcoinsEuropaSaveDg1 allcoinsProba_bool allcoinsAustralia_bool allcoinsAfrica_bool "
              "allcoinsSouthAmerica_bool allcoinsEuropa_bool maxQuanityCoins_bool allDigerBonus digerWorker "
              "treachureWorker archeologistWorker");
}

TEST_F(Expedition, TheHintBlinksAndAutosavesSkipTheFindsUntilAnExpeditionIsBegun) {
    visit(first_region, 5);
    const auto& hint = the<LerningBttn>();
    EXPECT_EQ(hint.image->color, hint.changeColor);
    wait(0.3);
    EXPECT_EQ(hint.image->color, hint.startColor);
    // Time enough for an autosave, and still there is no finds record; once a run has begun, the
    // same wait writes one. Ending by kill rules out that an orderly exit wrote it.
    wait(181);
    EXPECT_EQ(stored("svg"), "null");
    press(rent);
    wait(181);
    kill();
    EXPECT_NE(stored("svg"), "null");
}

TEST_F(Expedition, EveryScreenIsTidyInEveryLanguage) {
    for (const char* language : {"ru", "en", "es", "de", "pt", "ja", "fr", "it", "pl"}) {
        SCOPED_TRACE(language);
        visit(first_region, 1'000'000'000,
              {{"svg", nearly_complete},
               {"svPlPr", R"({"strenght": 150, "chanceCoin": 300})"},
               {"svMPr", R"({"maxStuffArceologist": 15})"}},
              {.language = language});
        // The handlers form a route: each must be in reach on the screen that the one before
        // leaves.
        const auto look_after = [&](std::initializer_list<std::string_view> handlers) {
            for (const std::string_view handler : handlers) {
                SCOPED_TRACE(handler);
                press(handler);
                expect_tidy_screen();
            }
        };
        look_after({"CoinDigger.PreesOnSlot", "OpenDiger.OpenStoragePan", "OpenDiger.OpenDiggerPan",
                    "OpenDiger.OpenTreasureHunterPan", "OpenDiger.OpenArcheologistPan",
                    "OpenDiger.OpenLaerningClassInWorkerPan", "OpenDiger.OpenSalertPan",
                    "OpenDiger.OpenPlayersSkilsPan", "SwitchParams.PressToManagerSkills",
                    "OpenDiger.OpenLearnAboutGamePan", "OpenDiger.ClosedLearnAboutGamePan", "Mana.UseMana",
                    "Mana.ClosePan", rent});
        dig_until("BonusAllCoin.YesBttn");
        // Lets the run end behind the prize panel, so that its result is there to be closed after
        // the prize.
        wait(31);
        look_after({"BonusAllCoin.CallReward", "BonusAllCoin.YesBttn", "OneExpeditionREsult.Close", leave,
                    "ChCountry.ChoosenAfrica", "CheckReadyCountry.ProbaCoin", "CheckReadyCountry.CloseCoin",
                    "InDevelopBttn.OpenWin"});
    }
}

}  // namespace
