/*
 * Checks the upgrade panel from its price tables to its buttons. Most tests start a game from a
 * hand-written economy record, open a tab, press upgrade buttons and compare captions, balances
 * and saved levels with worked values. Prices come from tables indexed by the current level, so
 * the level in the record decides what the next purchase costs. Each open starts a new game, and
 * nothing carries over from the one before.
 */
#include "support/game_test.hpp"

#include "economy/board/coin_data.hpp"
#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/wallet.hpp"

namespace {

class Upgrades : public GameTest {
protected:
    // The fields are the inside of a JSON object without its braces, so a test lists only what it
    // needs.
    void open(const std::string& fields, std::string_view tab = "ButtonUpgrade.MoneyUp") {
        play({{"sv", "{" + fields + "}"}, {"FStr", 1}});
        press("ButtonUpgrade.Upgrade");
        press(tab);
    }
};

TEST_F(Upgrades, ThePriceTablesHaveTheirKnownEntries) {
    // Some tables are static and others belong to an instance. This one has to outlive the cases,
    // whose spans only point into its arrays.
    const MoneyProgress economy;
    const struct {
        std::span<const double> table;
        std::size_t length;
        std::vector<std::pair<std::size_t, double>> entries;
    } cases[]{
        {MoneyProgress::costCreateKeyesArray, 31, {{1, 120}, {10, 720}, {20, 2040}, {29, 4200}}},
        {MoneyProgress::costMoneyBoomKeyesArray, 350, {{20, 2200}, {100, 65'200}, {349, 2'942'000}}},
        {MoneyProgress::costBigDiscountKeyesArray, 51, {{10, 5200}, {25, 45'200}, {35, 326'800}, {50, 3'194'000}}},
        {MoneyProgress::costOpenSlotKeyesArray, 11, {{0, 320}, {5, 2000}, {10, 5360}}},
        {MoneyProgress::costGoldArrayAnncient, 17, {{5, 35'000}, {16, 255'000}}},
        {MoneyProgress::moreKnowledgeArray, 81, {{5, 1775}, {25, 54'775}, {80, 43'414'775}}},
        {MoneyProgress::xf_costNowArray, 51, {{5, 1640}, {50, 291'160}}},
        {MoneyProgress::know_Offline_NowArray, 50, {{10, 9500}, {49, 157'500}}},
        {MoneyProgress::connectCost_Arr, 51, {{10, 5320}, {50, 751'240}}},
        {MoneyProgress::connectValue_Arr, 51, {{10, 12}, {50, 342}}},
        {Knowledge::tapCostUpgrade_Knowledge, 51, {{5, 1260}, {50, 1'105'020}}},
        {Knowledge::tapValueUpgrade_Knowledge, 51, {{4, 1.5}, {30, 38}, {50, 118}}},
        {Knowledge::connectCostUpgrade_Knowledge, 50, {{10, 5700}, {49, 1'150'500}}},
        {Knowledge::au_costNowArray, 51, {{10, 5130}, {50, 357'210}}},
        {Knowledge::moreGoldArray, 81, {{25, 39'420}, {80, 31'258'620}}},
        {Knowledge::quanityGoldAtCreationArray, 98, {{49, 99'200}, {75, 237'440}, {97, 462'720}}},
        {Knowledge::gold_Offline_NowArray, 50, {{20, 22'750}, {49, 138'750}}},
        {economy.creationTimeUpgradeArray, 61, {{5, 234.375}, {40, 0.75 * std::pow(5, 39)}}},
        {economy.TwoCoinUpgradeArray, 201, {{5, 163.84}, {101, 0.07 * std::pow(8, 100)}}},
        {economy.crazyProfitUpgradeArray, 100, {{3, 1875}}},
        {economy.vf_costNowArray, 26, {{3, 200'000}}},
        {economy.coinAgeArray,
         438,
         {{4, 102.4}, {100, 2.4 * std::pow(4, 99)}, {200, 2 * std::pow(4, 179) * std::pow(6, 20)}}},
        {economy.costNowArrayAnncient, 21, {{1, 5.0625e30}}},
    };
    for (const auto& [table, length, entries] : cases) {
        // A wrong length ends the test here, before an index could reach past the end of a table.
        ASSERT_EQ(table.size(), length);
        // The ratio is compared with 1 because entries run from 1.5 to far beyond 1e30, where no
        // single absolute tolerance would fit.
        for (const auto& [index, price] : entries)
            EXPECT_NEAR(table[index] / price, 1, 1e-12) << price;
    }
}

// Each row gives the price at level 0, the text shown once level 1 is bought, and the highest
// level. It is tried one unit short of the price, at exactly the price, and one level below the
// maximum.
TEST_F(Upgrades, EachWidgetChargesItsPriceShowsItsNewValueAndStopsAtItsMaximum) {
    const struct {
        std::string handler, level;
        bool in_gold;
        int price;
        std::string_view value;
        int maximum;
    } cases[]{
        {"MoneyProgress.BigDiscount", "levelBigDiscountSV", true, 800, "1.5", 50},
        {"MoneyProgress.MoreKnowledge", "moreKnowLevelSv", true, 275, "5%", 80},
        {"MoneyProgress.XFUpgrade", "xf_levelSv", true, 320, "0.16%", 50},
        {"MoneyProgress.OfflineKnowledge", "know_Offline_levelSv", true, 500, "0.4 %", 49},
        {"MoneyProgress.SelConnectUp", "connectLvl_Gold", true, 280, "2", 50},
        {"Knowledge.QuanityGoldAtCreate", "quanityGoldAtCreationLevelSv", true, 320, "2", 97},
        {"MoneyProgress.MoneyBoom", "levelMoneyBoomKeyesSV", false, 100, "1.10", 349},
        {"MoneyProgress.CreationKeyes", "levelCreateKeyesSV", false, 60, "0:50", 6},
        {"MoneyProgress.OpenSlot", "levelOpenSlotSV", false, 320, "1/10", 10},
        {"Knowledge.MoreGold", "moreGoldLevelSv", false, 180, "+533 /min", 80},
        {"Knowledge.IncreaseConnectForGold", "connectLvl_KnowledgeSv", false, 300, "2", 49},
        {"Knowledge.IncreaseTapForGold", "tapLvl_KnowledgeSv", false, 180, "0.5", 50},
        {"Knowledge.AUUpgrade", "au_levelSv", false, 270, "0.0032%", 50},
        {"Knowledge.OfflineGold", "gold_Offline_levelSv", false, 250, "0.4 %", 49},
    };
    for (const auto& [handler, level, in_gold, price, value, maximum] : cases) {
        SCOPED_TRACE(handler);
        // The VF and XF levels come first because XF and AU cannot be bought without them. For the
        // XF row its own level then appears twice in the record, and the later value has to win
        // for the purchase to start at level 0.
        const auto open_with = [&, in_gold = in_gold, level = level](double balance, int stored_level) {
            open(R"("vf_levelSv": 2, "xf_levelSv": 1, ")" + level + "\": " + std::to_string(stored_level) +
                     (in_gold ? R"(, "allKeyesSV": )" : R"(, "knowledgeSV": )") + std::to_string(balance),
                 in_gold ? "ButtonUpgrade.KeyUp" : "ButtonUpgrade.UsdUp");
        };
        // One unit too few must disable the button, while the exact price is enough.
        open_with(price - 1, 0);
        EXPECT_FALSE(enabled(handler));
        open_with(price, 0);
        press(handler);
        EXPECT_TRUE(shows(value));
        // Quitting saves the game, so the level and balances below are read from the store and not
        // from memory.
        quit();
        EXPECT_EQ(stored_number("sv", level), 1);
        // Only one of the two currencies was given, so a sum of 0 shows that exactly the price was
        // taken.
        EXPECT_EQ(stored_number("sv", "allKeyesSV") + stored_number("sv", "knowledgeSV"), 0);
        // The balance of 1e9 is more than any last level costs, so afterwards only the maximum can
        // disable the button.
        open_with(1e9, maximum - 1);
        press(handler);
        EXPECT_EQ(caption(handler), "Max");
        EXPECT_FALSE(enabled(handler));
    }
}

// The balances far exceed the first prices of 320 and 270, so only the missing lower grade can
// disable the buttons: XF needs VF, and AU needs XF even when VF is there.
TEST_F(Upgrades, HigherGradesCannotBeBoughtBeforeTheLowerOnes) {
    open(R"("allKeyesSV": 1e6, "knowledgeSV": 1e6)", "ButtonUpgrade.KeyUp");
    EXPECT_FALSE(enabled("MoneyProgress.XFUpgrade"));
    open(R"("knowledgeSV": 1e6, "vf_levelSv": 1)", "ButtonUpgrade.UsdUp");
    EXPECT_FALSE(enabled("Knowledge.AUUpgrade"));
}

TEST_F(Upgrades, ARowOffersTheLevelsThatTheBalanceCovers) {
    // The first levels cost 0.4, 1.6, 6.4 and 25.6. A balance of 9 covers three for 8.4 and leaves
    // 0.6; from level 1, 30 covers 1.6 + 6.4 and leaves 22. A balance of exactly 8.4 gets only two
    // levels. The first discount level divides prices by 1.5, so three cost 5.6 and 6 leaves 0.4.
    const std::tuple<std::string, std::string_view, double> cases[]{
        {R"("allmoneySV": 9)", "3UP", 0.6},
        {R"("allmoneySV": 30, "levelCoinAgeSV": 1)", "2UP", 22},
        {R"("allmoneySV": 8.4)", "2UP", 6.4},
        {R"("allmoneySV": 6, "levelBigDiscountSV": 1)", "3UP", 0.4},
    };
    for (const auto& [fields, count, left] : cases) {
        open(fields);
        EXPECT_EQ(caption("MoneyProgress.CoinAge10Ups"), count) << fields;
        press("MoneyProgress.CoinAge10Ups");
        EXPECT_NEAR(MoneyCounter::allMoney, left, 1e-9) << fields;
    }
}

TEST_F(Upgrades, AnOfferOfManyLevelsIsNeverTakenAtAnOldPrice) {
    // 0.075 + 0.375 + 1.875 + 9.375 leaves enough to pay that total again, but not the next level.
    open(R"("allmoneySV": 40)");
    // The four levels cost 11.7 and leave 28.3, while the fifth costs 46.875. The button must
    // therefore be disabled at once.
    press("MoneyProgress.CreationTime10Ups");
    EXPECT_FALSE(enabled("MoneyProgress.CreationTime10Ups"));
    EXPECT_TRUE(shows("7.6"));

    // This balance is so large that a cheap level leaves it as it was.
    open(R"("allmoneySV": 1e30)");
    // The caption starts with the count, as in "3UP", and stoi stops at the first letter.
    const int offered = std::stoi(caption("MoneyProgress.TwoCoin10Ups"));
    press("MoneyProgress.TwoCoin");
    // With the balance unchanged, the offer can only be right if it is worked out again from the
    // new level. One level bought singly leaves one fewer to offer.
    EXPECT_EQ(std::stoi(caption("MoneyProgress.TwoCoin10Ups")), offered - 1);
}

TEST_F(Upgrades, AllMoneyRowsCanBeBoughtToTheirMaximum) {
    // One coin starts below the level that the upgrade brings and one above the highest there is,
    // so the board check covers both raising and limiting.
    open(R"("allmoneySV": 1e300, "allCoinSV": [3, 500])");
    for (const std::string row :
         {"CoinAge10Ups", "CreationTime10Ups", "TwoCoin10Ups", "CrazyProfit10Up", "VFUpgrade10Ups"}) {
        // With 1e300 a single press buys all remaining levels of a row.
        press("MoneyProgress." + row);
        EXPECT_EQ(caption("MoneyProgress." + row), "Max");
    }
    for (const std::string_view value : {"438", "2.0", "100.0%", "9.9%", "100%", "Argentina - 1 Peso"})
        EXPECT_TRUE(shows(value));
    // The 438 coin levels count from 0, so the top one is 437 on the board.
    EXPECT_EQ(board(), (std::vector{437, 437}));
    EXPECT_EQ(MoneyCounter::MaxLvl_CommonCoin, 438);
}

// The shares follow by multiplying: 0.2 stay without a grade, 0.8 * 0.5 = 0.4 stop at VF, 0.8 *
// 0.5 * 0.5 = 0.2 stop at XF, and the same share reaches AU.
TEST_F(Upgrades, NewLevelsAreGradedInTheProportionsOfTheirChances) {
    // VF 80 %, XF 50 % of those, and AU 50 % of these.
    open(R"("allmoneySV": 1e300, "vf_levelSv": 20, "xf_levelSv": 25, "au_levelSv": 25)");
    // Buying all levels in one press gives a sample of 438 graded levels. The tolerance of 0.07,
    // about 30 levels, leaves room for chance.
    press("MoneyProgress.CoinAge10Ups");
    const std::vector<int>& grades = engine::find<CoinData>()->commonCoin_UpLvl;
    for (const auto& [grade, share] : {std::pair{0, 0.2}, {1, 0.4}, {2, 0.2}, {3, 0.2}})
        EXPECT_NEAR(static_cast<double>(std::ranges::count(grades, grade)) / 438, share, 0.07) << grade;
    // The four shares add up to 1, so nothing may be left for a higher grade.
    EXPECT_EQ(std::ranges::count(grades, 4), 0);
}

TEST_F(Upgrades, EveryTabFitsInEveryLanguage) {
    for (int language = 0; language < 9; ++language) {
        // Levels of 300 bring long prices and values into the rows, which makes the fit harder
        // than at the start of a game.
        play({{"Lang", language}, {"FStr", 1}, {"sv", R"({"levelCoinAgeSV": 300, "levelMoneyBoomKeyesSV": 300})"}});
        press("ButtonUpgrade.Upgrade");
        for (const std::string_view tab : {"ButtonUpgrade.KeyUp", "ButtonUpgrade.UsdUp", "ButtonUpgrade.MoneyUp"}) {
            press(tab);
            expect_tidy_screen();
        }
    }
}

}  // namespace
