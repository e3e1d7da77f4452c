/*
 * Feeds tables of player actions to the parameterised suite AKillKeepsAnActionWhole, which comes
 * with the included header. Each row gives the store to start from, the presses that lead to a
 * control, the control itself and the store entries it touches. Routes and stores are constants
 * built from one another, so an edit to one route changes the rows that extend it. The test at the
 * end stands apart from the tables: it plays the game itself, kills it and compares the stores of
 * two runs.
 */
#include "support/whole_actions.hpp"

#include <array>

namespace {

// Objects in one file are initialised from top to bottom, so these routes must stay above the ones
// that copy them, such as to_books and to_pouch.
const std::vector<std::string> to_map{"ButtonUpgrade.OpenMapsPanel"};
const std::vector<std::string> to_first_region{"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenProba"};
const std::vector<std::string> to_europe{"ButtonUpgrade.OpenMapsPanel", "ChCountry.ChoosenEurope"};

// Repeats a press: times(2, dig) gives {dig, dig}, and zero gives no press. The cast would turn a
// negative count into a huge size, so the count must be zero or more.
std::vector<std::string> times(int count, const std::string& step) {
    return std::vector<std::string>(static_cast<std::size_t>(count), step);
}

constexpr const char* rent = "ManagerDigger.BeginExpedition";
constexpr const char* dig = "ArchField.BlockDevelopment";
constexpr const char* next_land = "RentLand.ChooseLand#1";

// The land of a row is the number of presses on next_land. RentARoadInAustralia therefore opens
// the maps, chooses Australia, presses next_land three times and ends on rent, the control under
// test. The row added after the loop already has Begin_Expeditions in its store, so that entry is
// not among its touched ones.
std::vector<WholeAction> rents() {
    const struct {
        const char* name;
        const char* region;
        int land;
    } regions[]{
        {"RentARoadInAustralia", "ChCountry.ChoosenAustralia", 3},
        {"RentRuinsInAfrica", "ChCountry.ChoosenAfrica", 4},
        {"RentAnOldTownInSouthAmerica", "ChCountry.ChoosenSouthAfrica", 5},
        {"RentTreasureLandInEurope", "ChCountry.ChoosenEurope", 6},
    };
    std::vector<WholeAction> actions;
    for (const auto& [name, region, land] : regions)
        actions.push_back({.name = name,
                           .store = explorer(),
                           .steps = then(then(to_map, {region}), times(land, next_land)),
                           .control = rent,
                           .touched = {"sv.allKeyesSV", "Begin_Expeditions"}});
    // Once an expedition has been begun, a rent stores nothing at once. This one is of the village.
    actions.push_back({.name = "RentAgain",
                       .store = explorer({{"Begin_Expeditions", "Begin_Expeditions"}}),
                       .steps = then(to_europe, {next_land, next_land}),
                       .control = rent,
                       .touched = {"sv.allKeyesSV"}});
    return actions;
}

INSTANTIATE_TEST_SUITE_P(LandRents, AKillKeepsAnActionWhole, testing::ValuesIn(rents()), name_of);

// Fields that a row leaves out keep the defaults of WholeAction. A store entry such as svg is JSON
// text inside a string, and touched names one of its fields with a dot, as in svg.digerWorker.
const WholeAction workers[]{
    {.name = "HireADigger",
     .store = explorer(),
     .steps = to_europe,
     .control = "Worker.HireWorker",
     .touched = {"sv.allKeyesSV", "svg.digerWorker"}},
    {.name = "HireAllDiggers",
     .store = explorer({{"svMPr", R"({"maxStaffDigger": 5})"}}),
     .steps = to_europe,
     .control = "Worker.HireMaxWorker",
     .touched = {"sv.allKeyesSV", "svg.digerWorker"}},
    {.name = "ReleaseTheDiggers",
     .store = explorer({{"svg", R"({"digerWorker": 2})"}}),
     .steps = then(to_europe, {"OpenDiger.OpenDiggerPan"}),
     .control = "Worker.ReleaseWorker",
     .touched = {"sv.allKeyesSV", "svg.digerWorker"}},
};

INSTANTIATE_TEST_SUITE_P(Workers, AKillKeepsAnActionWhole, testing::ValuesIn(workers), name_of);

/// Every blow breaks a layer and finds coins.
const Store strong_digger = explorer({{"svPlPr", R"({"strenght": 150, "chanceCoin": 300})"}});

// The first two rows take different choices of the same jar panel. The digging rows have rent
// among their steps, so that the expedition has begun before the blow under test.
const WholeAction energy[]{
    {.name = "TakeAJar",
     .store = explorer(),
     .steps = then(to_first_region, {"Mana.UseMana"}),
     .control = "Mana.OneJars",
     .touched = {"Mana"}},
    {.name = "JarsForABonus",
     .store = explorer(),
     .steps = then(to_first_region, {"Mana.UseMana"}),
     .control = "Mana.ShowReward",
     .touched = {"Mana"}},
    {.name = "DigUpCoins",
     .store = strong_digger,
     .steps = then(to_first_region, {rent}),
     .control = dig,
     .touched = {"sv.tapQuanitySV", "svg.allcoinsProbaSaveDg"}},
    // The blow that takes the last energy opens a jar.
    {.name = "DigWithTheLastEnergy",
     .store = explorer({{"Mana", 1}, {"svPlPr", R"({"education": 10, "strenght": 150, "chanceCoin": 300})"}}),
     .steps = then(to_first_region, {rent}),
     .control = dig,
     .touched = {"Mana", "sv.tapQuanitySV", "svg.allcoinsProbaSaveDg"}},
};

INSTANTIATE_TEST_SUITE_P(EnergyAndDigging, AKillKeepsAnActionWhole, testing::ValuesIn(energy), name_of);

/// With this store the twelfth blow finds the first book.
const std::vector<std::string> to_books = then(then(to_first_region, {rent}), times(12, dig));

// Both rows stand at the same open book panel and differ in the button. The twelve blows of
// to_books belong to the store strong_digger, so both rows must start from it.
const WholeAction books[]{
    {.name = "TakeTheBooks",
     .store = strong_digger,
     .steps = then(to_books, {"ArchField.OpenBoomRewPanel"}),
     .control = "BooksBonus.YesBttn",
     .touched = {"sv.knowledgeSV"}},
    {.name = "DoubleTheBooks",
     .store = strong_digger,
     .steps = then(to_books, {"ArchField.OpenBoomRewPanel"}),
     .control = "BooksBonus.Showreward",
     .touched = {"sv.knowledgeSV"},
     .seconds = 2,
     .granted = true},
};

INSTANTIATE_TEST_SUITE_P(Books, AKillKeepsAnActionWhole, testing::ValuesIn(books), name_of);

/// The first blow finds a pouch on the field of Europe, or a chest in its village.
const Store pouch_finder = explorer({{"svPlPr", R"({"strenght": 150, "chanceWallet": 500, "chanceCoin": 0})"}});
const Store chest_finder = explorer({{"svPlPr", R"({"strenght": 150, "chanceChest": 700, "chanceCoin": 0})"}});
// The blow is part of the route, so the find is already there when the route ends. One press on
// next_land leads to the field and two lead to the village, which is why to_pouch goes with
// pouch_finder and to_chest with chest_finder.
const std::vector<std::string> to_pouch = then(to_europe, {next_land, rent, dig});
const std::vector<std::string> to_chest = then(to_europe, {next_land, next_land, rent, dig});
constexpr const char* open_finds = "StartPanWallet.OpenWalletInsert";

const WholeAction finds[]{
    {.name = "OpenAPouch",
     .store = pouch_finder,
     .steps = to_pouch,
     .control = open_finds,
     .touched = {"svg.allcoinsEuropaSaveDg1"}},
    {.name = "TakeAPouch",
     .store = pouch_finder,
     .steps = then(to_pouch, {open_finds}),
     .control = "Wallet.TakeCoins",
     .touched = {"svg.allcoinsEuropa_bool", "svg.maxQuanityCoins_bool"}},
    {.name = "OpenAChest",
     .store = chest_finder,
     .steps = to_chest,
     .control = open_finds,
     .touched = {"svg.allcoinsEuropaSaveDg1"}},
    {.name = "TakeAChest",
     .store = chest_finder,
     .steps = then(to_chest, {open_finds}),
     .control = "Wallet.TakeCoins",
     .touched = {"svg.allcoinsEuropa_bool", "svg.maxQuanityCoins_bool"}},
};

INSTANTIATE_TEST_SUITE_P(PouchesAndChests, AKillKeepsAnActionWhole, testing::ValuesIn(finds), name_of);

/// The first region with one kind to go, which the third blow discovers.
const Store nearly_complete = explorer({{"svg", R"({"allcoinsProbaSaveDg": [1,0,0,0,0,0,0],
    "allcoinsProba_bool": [false,true,true,true,true,true,true], "maxQuanityCoins_bool": [6,0,0,0,0]})"},
                                        {"svPlPr", R"({"strenght": 150, "chanceCoin": 300})"}});
const std::vector<std::string> completion_touched{"svg.allDigerBonus", "svg.maxQuanityCoins_bool", "sv.allKeyesSV",
                                                  "sv.knowledgeSV"};

// The third blow completes the region. The first row makes two blows as steps and leaves the third
// as its control, while the second row makes all three as steps and so begins with the prize on
// offer.
const WholeAction completion[]{
    // The blow that discovers the last kind.
    {.name = "CompleteTheRegion",
     .store = nearly_complete,
     .steps = then(then(to_first_region, {rent}), times(2, dig)),
     .control = dig,
     .touched = completion_touched},
    {.name = "DoubleTheCompletionPrize",
     .store = nearly_complete,
     .steps = then(then(to_first_region, {rent}), times(3, dig)),
     .control = "BonusAllCoin.CallReward",
     .touched = completion_touched,
     .granted = true},
};

INSTANTIATE_TEST_SUITE_P(RegionCompletion, AKillKeepsAnActionWhole, testing::ValuesIn(completion), name_of);

const std::string four_coins_held = R"({"allcoinsProbaSaveDg": [3,0,0,0,1,0,0],
    "allcoinsProba_bool": [true,false,false,false,true,false,false]})";

// The first row opens the offer and doubles it by pressing. The second starts with DoubledSale
// already in its store, so its steps end at the region and only the sale is under test.
const WholeAction buyer[]{
    {.name = "DoubleTheOffer",
     .store = explorer({{"svg", four_coins_held}}),
     .steps = then(to_first_region, {"OpenDiger.OpenSalertPan"}),
     .control = "Saler.CallReward",
     .touched = {"DoubledSale", "sv.allKeyesSV", "svg.allcoinsProbaSaveDg"},
     .granted = true},
    // Not the first sale, so it stores nothing at once.
    {.name = "SellADoubledOffer",
     .store = explorer({{"svg", four_coins_held},
                        {"DoubledSale", R"({"offers": [132, 0, 0, 0, 0]})"},
                        {"Sale_Expedition_Coins", "Sale_Expedition_Coins"}}),
     .steps = to_first_region,
     .control = "Saler.SellAllCoins",
     .touched = {"DoubledSale", "sv.allKeyesSV", "svg.allcoinsProbaSaveDg"}},
};

INSTANTIATE_TEST_SUITE_P(Buyer, AKillKeepsAnActionWhole, testing::ValuesIn(buyer), name_of);

/// A worker hired before any land is rented is stored with its price by the next regular save, in either variant.
TEST_F(GameTest, AHireBeforeTheFirstRentIsSavedWithItsWorker) {
    for (const auto variant : {scenes::Variant::Mobile, scenes::Variant::Web}) {
        std::array<double, 2> gold{};
        // The run with the hire must come last, because the check of digerWorker after the loop
        // reads the store that this run left.
        for (const bool hire : {false, true}) {
            play(explorer(), {.variant = variant});
            press("ButtonUpgrade.OpenMapsPanel");
            press("ChCountry.ChoosenEurope");
            if (hire)
                press("Worker.HireWorker");
            // Long enough for a regular save to fall within the wait, which takes far longer in
            // the mobile variant. The number read after the kill is thus what that save wrote.
            wait(variant == scenes::Variant::Web ? 6 : 181);
            kill();
            gold.at(hire ? 1 : 0) = stored_number("sv", "allKeyesSV");
        }
        // Whatever else the two runs earn is the same in both and cancels out, which leaves the
        // price of one worker.
        EXPECT_EQ(gold[0] - gold[1], 100);
        EXPECT_EQ(stored("svg", "digerWorker"), "1");
    }
}

}  // namespace
