/*
 * Checks the four rare coins, from the terms in the shop to the last item and grade, together with
 * the factors they put on income, point price, coin age prices and exhibition weight. Each coin is
 * described by one table of handler names, so the same helpers buy, upgrade and price them all. A
 * test writes the coins' records into a save, plays to the rare page of the gallery, and compares
 * balances before and after each press. The factors are static members that the game derives from
 * the records, so tests reopen or kill it to see them derived afresh.
 */
#include "collections/rare/rare_coins.hpp"

#include "collections/rating/rating.hpp"
#include "economy/economy.hpp"
#include "economy/wallet.hpp"
#include "engine/object.hpp"
#include "localisation/language.hpp"
#include "support/game_test.hpp"

#include <cmath>

namespace {

using std::to_string;

// What a player has at the start. A test names only the balances it needs; the weight begins at 1,
// as in a new game.
struct Balances {
    double gold = 0;
    double knowledge = 0;
    double rating = 0;
    double weight = 1;
};

// Enough for any series of purchases below. The values are whole and far below 2^53, so
// differences between balances are exact and can be compared with EXPECT_EQ.
constexpr Balances rich{1e12, 1e12, 1e12, 1e6};

// Writes only the counts and the ownership. The stored factors are left out, so the game has to
// work them out from the counts.
Store::value_type doubloon(int diamonds, int cuts = 0, int grade = 0) {
    return {"srbr", R"({"brasherOpenSR": true, "brasherDiamondSR": )" + to_string(diamonds) +
                        R"(, "brasher_cutDiamond": )" + to_string(cuts) + R"(, "brasherLevelsSR": )" +
                        to_string(grade) + "}"};
}
const Store::value_type dollar{"srFl", R"({"flowingsOpen": true, "flowingsSignInfluence": 1})"};
const Store::value_type florin{"srEdw", R"({"edwardOpen": true, "edwardScrollsReaded": 1})"};
const Store::value_type dime{"srBrb", R"({"barberOpen": true, "barberSaphire": 1})"};

Store::value_type statistics(int mint_coins, int exhibitions) {
    return {"sSt", R"({"ms_CommonStatsSv": )" + to_string(mint_coins) + R"(, "giftAncientStatsSv": )" +
                       to_string(exhibitions) + "}"};
}

/// A coin's handlers, from its terms in the shop to its grade dialog.
struct Buttons {
    std::string terms, buy, history, open, close, item, grade, confirm, decline;
};
const Buttons brasher{"ButtonUpgrade.OpenBrasherCoinPanel",   "ShopRare.ByBrasherCoin",
                      "ToLearnRare.OpenBrasherLearned",       "BrasherDoublon.OpenBrasherInfoPanel",
                      "BrasherDoublon.CloseBrasherInfoPanel", "BrasherDoublon.SharedShoppingBtn",
                      "BrasherDoublon.OpenUpgradePanel",      "ConfirmUpgradeRare.ConfirmRareUpgrade",
                      "BrasherDoublon.CloseUpgradePanel"};
const Buttons flowing{"ButtonUpgrade.OpenFlowingHairCoinPanel", "ShopRare.ByFlowingCoin",
                      "ToLearnRare.OpenFlowingHairLearned",     "FlowingHair.OpenFlowingInfoPanel",
                      "FlowingHair.CloseFlowingInfoPanel",      "FlowingHair.BySingInfluense",
                      "FlowingHair.OpenUpgradePanel",           "FlowingHair.UpgradeCoin",
                      "FlowingHair.CloseUpgradePanel"};
const Buttons edward{"ButtonUpgrade.OpenEdwardCoinPanel", "ShopRare.ByEdwardCoin",
                     "ToLearnRare.OpenEdwardLearned",     "EdwardCoin.OpenEdwardPanelFirst",
                     "EdwardCoin.CloseFlowingInfoPanel",  "EdwardCoin.ExploreScrollBook",
                     "EdwardCoin.OpenUpgradePanel",       "EdwardCoin.UpgradeCoin",
                     "EdwardCoin.CloseUpgradePanel"};
const Buttons barber{"ButtonUpgrade.OpenBarberDimeCoinPanel",
                     "ShopRare.ByBarberCoin",
                     "ToLearnRare.OpenBarberLearned",
                     "BarberDimeCoin.OpenBarberPanelFirst",
                     "BarberDimeCoin.CloseBarberDimeCoin",
                     "BarberDimeCoin.ExploreScrollBook",
                     "BarberDimeCoin.OpenUpPanel",
                     "BarberDimeCoin.UpgradeCoin",
                     "BarberDimeCoin.CloseUpPanel"};

// Turns the name of an opening handler into its closing one: "ToLearnRare.OpenBrasherLearned"
// becomes "ToLearnRare.CloseBrasherLearned". The name must contain "Open"; otherwise replace
// throws, as find returns no valid position.
std::string closer_of(std::string opener) {
    return opener.replace(opener.find("Open"), 4, "Close");
}

class RareCoins : public GameTest {
protected:
    /// Plays, with one coin on the board, as far as the rare coins' page of the gallery.
    void play_with(const Balances& has, Store store = {}, int ancient_coins = 0) {
        std::string owned;
        // Ancient coins are numbered from 0: a count of 3 gives "0,1,2", and 0 gives an empty
        // list.
        for (int i = 0; i < ancient_coins; ++i)
            owned += (i ? "," : "") + to_string(i);
        store.emplace_back("sv", R"({"allCoinSV": [0], "allKeyesSV": )" + to_string(has.gold) + R"(, "knowledgeSV": )" +
                                     to_string(has.knowledge) + R"(, "openCoinListSv": [)" + owned + "]}");
        store.emplace_back("sr", R"({"raitingAllSR": )" + to_string(has.rating) + R"(, "oneRaitingCostSR": )" +
                                     to_string(has.weight) + "}");
        play(store);
        open_gallery();
    }
    void open_gallery() {
        press("ButtonUpgrade.AllCountriesBttn");
        press("ButtonUpgrade.OpenUpgradeRareCoin");
    }
    /// The slot of a coin that is not owned leads to the shop.
    void open_terms(const Buttons& coin) {
        press(coin.open);
        press(coin.terms);
    }
    // The purchase leads on to the coin's own panel, so callers can press its items and grades at
    // once. The short wait lets the game get there.
    void buy(const Buttons& coin) {
        open_terms(coin);
        press(coin.buy);
        wait(0.1);
    }
    // Confirming closes the dialog, so it is opened again for each grade.
    void raise_grade(const Buttons& coin, int times = 1) {
        for (int i = 0; i < times; ++i) {
            press(coin.grade);
            press(coin.confirm);
        }
    }
    /// What some presses take from a balance.
    double spent(const double& balance, const auto& presses) {
        const double before = balance;
        presses();
        return before - balance;
    }
    /// Buys the items that are left, and checks each price.
    void expect_item_prices(const Buttons& coin, const double& balance, std::initializer_list<double> prices) {
        for (const double price : prices)
            EXPECT_EQ(spent(balance, [&] { press(coin.item); }), price);
    }
    // The prices must cover all the grades that are left, because the grade button has to be
    // disabled after the last one.
    void expect_grade_prices(const Buttons& coin, const double& balance, std::initializer_list<double> prices) {
        for (const double price : prices)
            EXPECT_EQ(spent(balance, [&] { raise_grade(coin); }), price);
        EXPECT_FALSE(enabled(coin.grade));
    }
    long pictures(std::string_view id) {
        return std::ranges::count_if(screen(), [&](const Element& element) { return element.picture == id; });
    }
    // Money grows during the second, so what was spent is negative and the sign is turned.
    double income_per_second() {
        return -spent(MoneyCounter::allMoney, [&] { wait(1); });
    }
};

TEST_F(RareCoins, ACoinIsSoldOnlyWhenItsTermsAreMetAndItsPriceIsCovered) {
    // The cases stand on both sides of each limit: 3000 rating for the doubloon; 10 mint coins, 3
    // diamonds, 35000 gold and 25000 knowledge for the dollar; 7 ancient coins and 50000 rating
    // for the florin; 10 exhibitions and 100000 rating for the dime. The missing text is the
    // shortfall, such as 10 - 6 = 4 exhibitions. In the first dollar case the five diamonds do not
    // count, as their doubloon is not owned, so 3 are missing.
    const struct {
        const Buttons& coin;
        Balances has;
        Store store;
        int ancient_coins;
        bool sold;
        std::string missing;
    } cases[]{
        {brasher, {.rating = 2999}, {}, 0, false},
        {brasher, {.rating = 3000}, {}, 0, true},
        {flowing, rich, {statistics(12, 0), {"srbr", R"({"brasherDiamondSR": 5})"}}, 0, false, "3"},
        {flowing, rich, {statistics(12, 0), doubloon(2)}, 0, false, "1"},
        {flowing, rich, {statistics(9, 0), doubloon(3)}, 0, false, "1"},
        {flowing, {34999, 25000}, {statistics(10, 0), doubloon(3)}, 0, false},
        {flowing, {35000, 24990}, {statistics(10, 0), doubloon(3)}, 0, false},
        {flowing, {35000, 25000}, {statistics(10, 0), doubloon(3)}, 0, true},
        {edward, rich, {}, 6, false, "1"},
        {edward, {.rating = 49999}, {}, 7, false},
        {edward, {.rating = 50000}, {}, 7, true},
        {barber, rich, {statistics(0, 6)}, 0, false, "4"},
        {barber, {.rating = 99999}, {statistics(0, 10)}, 0, false},
        {barber, {.rating = 100000}, {statistics(0, 10)}, 0, true},
    };
    for (const auto& it : cases) {
        SCOPED_TRACE(&it - cases);
        play_with(it.has, it.store, it.ancient_coins);
        open_terms(it.coin);
        ASSERT_EQ(enabled(it.coin.buy), it.sold);
        // An empty text means that the case expects no particular shortfall on the screen.
        if (!it.missing.empty()) {
            EXPECT_TRUE(shows(it.missing));
        }
        if (!it.sold)
            continue;
        press(it.coin.buy);
        wait(0.1);
        // The balances match the price exactly, so nothing of the rating or the gold may be left.
        EXPECT_EQ(Raiting::raitingAll + MoneyCounter::allKeyes, 0);
        EXPECT_EQ(stored("First_Rare_Coin"), R"("First_Rare_Coin")");
        press(it.coin.close);
        // The dollar can be sold only to an owner of the doubloon and is therefore the second
        // coin. The addresses can be compared because the table holds references to the same
        // objects.
        EXPECT_TRUE(shows(&it.coin == &flowing ? "2/4" : "1/4"));
        press("ButtonUpgrade.OpenRareShop");
        EXPECT_FALSE(enabled(it.coin.terms));
    }
}

TEST_F(RareCoins, TheDoubloonIsPaidOnceAndRaisesTheIncomeAtOnce) {
    // The rating covers the price of 3000 twice, so a second press that also paid would leave 0.
    play_with({.rating = 6000});
    EXPECT_TRUE(shows("0/4"));
    const double before = income_per_second();
    open_terms(brasher);
    press_times(2, brasher.buy);
    EXPECT_EQ(Raiting::raitingAll, 3000);
    // The doubloon multiplies the income by 10, but the points it costs lower the share of the
    // rating. At a weight of 1 % a point that share falls from 1 + 60 = 61 to 1 + 30 = 31.
    EXPECT_NEAR(income_per_second() / before, 10.0 * 31 / 61, 1e-9);
    // The next diamond costs 6000 and only 3000 points are left.
    EXPECT_FALSE(enabled(brasher.item));
    EXPECT_EQ(stored_fields("srbr"), "brasherDiamondSR brasherLevelsSR brasherIncreaseForOneDiamondSR brasherOpenSR "
                                     "brasher_cutDiamond brasher_inceraseForCutDiamond");
}

TEST_F(RareCoins, TheDoubloonTakesTenDiamondsAndThenAllItsCuts) {
    play_with(rich);
    buy(brasher);
    // The purchase brought the first diamond, so nine prices lead to the tenth. After that the
    // same button sells cuts.
    expect_item_prices(brasher, Raiting::raitingAll,
                       {6000, 12000, 20000, 35000, 75000, 100000, 150000, 250000, 500000});
    EXPECT_EQ(caption(brasher.item), "Diamond cut|60000|45000");
    // Each grade takes a tenth of the first price off: 60000 becomes 54000 after one and 36000
    // after all four. The price of the cuts below therefore starts at 36000.
    raise_grade(brasher);
    EXPECT_EQ(caption(brasher.item), "Diamond cut|54000|40500");
    // Read after the first grade, so that the difference covers just the three grades whose gold
    // prices are checked next.
    const double knowledge = MoneyCounter::knowledge;
    expect_grade_prices(brasher, MoneyCounter::allKeyes, {40000, 80000, 250000});
    EXPECT_EQ(knowledge - MoneyCounter::knowledge, 24000 + 60000 + 200000);

    const double gold = spent(MoneyCounter::allKeyes, [&] { press_times(190, brasher.item); });
    // Each cut costs 2.5 % more than the one before, so the total is the sum of a geometric series
    // of 190 terms. The tolerance absorbs rounding.
    EXPECT_NEAR(gold, 36000 * (std::pow(1.025, 190) - 1) / 0.025, 1);
    reopen();
    open_gallery();
    press(brasher.open);
    EXPECT_EQ(caption(brasher.item), "Diamond cut|MAX|MAX");
    EXPECT_FALSE(enabled(brasher.item));
    EXPECT_TRUE(shows("MS\n(Mint State)"));
    // Ten diamonds give 10^10 and each cut multiplies it by 1.2. The factor is a float, so the
    // expected value must widen 1.2F: over 190 powers a plain 1.2 would miss by far more than the
    // tolerance.
    EXPECT_NEAR(AllRareCoin::brasherBonusToCoin / std::pow(double{1.2F}, 190), 1e10, 0.01);
}

TEST_F(RareCoins, TheCutsMarkEachDiamondThriceAndThenTurnIt) {
    // The pattern repeats every 40 cuts. The first 30 put three marks on each of the ten small
    // diamonds, and the large diamond turns with the 30th; each of the last ten turns one small
    // diamond and removes its marks. So 72 is 40 + 32: 30 - 2 × 3 = 24 marks, two small diamonds
    // and the large one at stage 2, and eight still at stage 1. At 190 the large diamond stays at
    // stage 4, the last one.
    const struct {
        int cuts;
        long marks;
        std::array<long, 5> by_stage;  ///< The large diamond included.
    } cases[]{
        {1, 1, {11}},     {29, 29, {11}},      {30, 30, {10, 1}},           {31, 27, {9, 2}},
        {40, 0, {0, 11}}, {72, 24, {0, 8, 3}}, {150, 30, {0, 0, 0, 10, 1}}, {190, 30, {0, 0, 0, 0, 11}},
    };
    for (const auto& it : cases) {
        SCOPED_TRACE(it.cuts);
        // The save stops one cut short, so the last cut is made by a press and the open panel has
        // to redraw itself.
        play_with(rich, {doubloon(10, it.cuts - 1)});
        press(brasher.open);
        press(brasher.item);
        EXPECT_EQ(pictures("item/cut-mark"), it.marks);
        for (std::size_t stage = 0; stage < it.by_stage.size(); ++stage)
            EXPECT_EQ(pictures("item/diamond/" + to_string(stage)), it.by_stage[stage]);
    }
}

TEST_F(RareCoins, TheDollarSlowsThePointPriceAlsoAfterACrash) {
    play_with(rich, {doubloon(3), statistics(10, 0)});
    buy(flowing);
    EXPECT_TRUE(shows("5.0000%"));
    expect_item_prices(flowing, MoneyCounter::allKeyes,
                       {10000, 20000, 40000, 60000, 80000, 150000, 200000, 500000, 1000000});
    EXPECT_EQ(caption(flowing.item), "Get a Sign of Influence|Max");
    EXPECT_FALSE(enabled(flowing.item));
    // The coefficient is 1 plus 0.95 to the power of the number of signs: ten signs bring it from
    // 2 down to 1.5987.
    EXPECT_NEAR(Raiting::coeficentRaitings, 1.5987, 1e-4);
    expect_grade_prices(flowing, MoneyCounter::knowledge, {50000, 175000, 350000, 750000});
    EXPECT_EQ(pictures("item/sign/4"), 11);
    EXPECT_EQ(stored_fields("srFl"), "flowingsSignInfluence flowingsLevels flowingsIncreaseForOneSignInfluence "
                                     "flowingsOpen flowingsBonusToCoin");
    // The grades have raised the effect of a sign from 5 % to 20 %, and 1 + 0.8^10 is 1.1074. The
    // kill shows that they were stored as they were bought.
    kill();
    reopen();
    EXPECT_NEAR(Raiting::coeficentRaitings, 1.1074, 1e-4);
}

TEST_F(RareCoins, TheFlorinLowersTheCoinAgesPrices) {
    play_with(rich, {}, 7);
    buy(edward);
    EXPECT_TRUE(shows("0.25 %"));
    // Multiplying by the same float as the game allows an exact comparison. The 0.4 is the first
    // coin age price without any discount.
    EXPECT_EQ(engine::find<MoneyProgress>()->coinAgeArray[0], 0.4 * 0.9975F);
    // With the scroll from the purchase these eight make nine. The tenth is pressed by itself
    // because the caption changes from scrolls to books after it.
    expect_item_prices(edward, MoneyCounter::knowledge, {20000, 40000, 60000, 80000, 100000, 150000, 200000, 250000});
    EXPECT_EQ(caption(edward.item), "Explore scroll|3.00e+5");
    press(edward.item);
    EXPECT_EQ(caption(edward.item), "Read book|3.50e+5");
    expect_item_prices(edward, MoneyCounter::knowledge,
                       {350000, 450000, 550000, 650000, 750000, 850000, 1350000, 1850000, 2350000});
    expect_grade_prices(edward, Raiting::raitingAll, {150000, 500000, 1000000, 5000000});
    // The twentieth and last item is left until after the grades to show their discount: a tenth
    // for each of the four, so 60 % of 2850000 remains. Whole-number arithmetic keeps the expected
    // price exact.
    expect_item_prices(edward, MoneyCounter::knowledge, {2850000 / 10 * 6});
    EXPECT_FALSE(enabled(edward.item));
    EXPECT_TRUE(shows("7.50 %"));
    EXPECT_EQ(stored_fields("srEdw"), "edwardScrollsReaded edwardLevels edwardOpen edwardBonusToCoin");
    reopen();
    EXPECT_NEAR(engine::find<MoneyProgress>()->coinAgeArray[0], 0.4 * 0.925, 1e-6);
}

TEST_F(RareCoins, TheDimeGrowsByItsSymbolsAndByItsGrade) {
    play_with(rich, {statistics(0, 10)});
    buy(barber);
    EXPECT_TRUE(shows("110.00 %"));
    raise_grade(barber);
    // A grade of the dime is paid with the weight of the rating, not with gold or knowledge.
    EXPECT_EQ(Raiting::oneRaitingCost, rich.weight - 150);
    EXPECT_TRUE(shows("120.00 %"));
    EXPECT_TRUE(shows("VF\n(Very Fine)"));
    expect_grade_prices(barber, Raiting::oneRaitingCost, {500, 2500, 7500});
    // Each symbol costs half as much again as the one before. One from the purchase, these three
    // and the sixteen that follow make the full twenty.
    expect_item_prices(barber, Raiting::raitingAll, {100000, 150000, 225000});
    press_times(16, barber.item);
    EXPECT_FALSE(enabled(barber.item));
    EXPECT_EQ(stored_fields("srBrb"), "barberSaphire barberLevels barberOpen");
    reopen();
    // At the top grade each symbol multiplies by 1.5, and 1.5^20 is 3325.26. The first symbol
    // gives 1.1 at grade F and 1.2 at VF.
    EXPECT_NEAR(AllRareCoin::barberBonusToWeidthRairing, 3325.26, 0.01);
}

TEST_F(RareCoins, APurchaseWhoseBalanceIsGoneSinceItsButtonWasSetDoesNothing) {
    // Lowers all four balances to 100 after the buttons were set, which is less than any price
    // tried here; the cheapest is the dime's first grade at 150. The handler may then neither save
    // anything nor change the sum of 400.
    const auto expect_refusal = [&](const std::string& handler) {
        const std::string before = store();
        MoneyCounter::allKeyes = MoneyCounter::knowledge = Raiting::raitingAll = Raiting::oneRaitingCost = 100;
        press(handler);
        EXPECT_EQ(store(), before) << handler;
        EXPECT_EQ(MoneyCounter::allKeyes + MoneyCounter::knowledge + Raiting::raitingAll + Raiting::oneRaitingCost,
                  400);
    };
    for (const Buttons& coin : {brasher, flowing, edward, barber}) {
        play_with(rich, {doubloon(3), dollar, florin, dime});
        press(coin.open);
        press(coin.grade);
        expect_refusal(coin.confirm);
        // A refused grade leaves its dialog open, so it is closed before the item is tried.
        press(coin.decline);
        expect_refusal(coin.item);
        // A dialog opened after the loss sees the low balance at once and disables its button.
        press(coin.grade);
        EXPECT_FALSE(enabled(coin.confirm));
    }
    play_with(rich);
    open_terms(brasher);
    expect_refusal(brasher.buy);
}

TEST_F(RareCoins, AGradeThatMakesTheNextDiamondAffordableEnablesItsButton) {
    // The second diamond costs 6000, more than the 5400 points. The first grade takes a tenth off,
    // so the price becomes exactly 5400; the button must notice this without the panel being
    // opened again. Two diamonds then give 10^2 = 100.
    play_with({20000, 12000, 5400}, {doubloon(1)});
    press(brasher.open);
    EXPECT_FALSE(enabled(brasher.item));
    raise_grade(brasher);
    press(brasher.item);
    EXPECT_EQ(Raiting::raitingAll, 0);
    EXPECT_EQ(AllRareCoin::brasherBonusToCoin, 100);
}

TEST_F(RareCoins, DamagedRecordsTakeTheirNearestValidValues) {
    // Counts beyond the limit fall to it: 99 diamonds to 10, 250 cuts to 190, 12 signs to 10.
    // Counts below it rise: -5 scrolls become the one that comes with the coin. Grades that are
    // negative or not numbers count as 0, and stored factors such as 1e-30 are ignored in favour
    // of the counts. A record that cannot be parsed leaves the coin not owned, so three of four
    // remain.
    play_with(rich, {
                        {"srbr", R"({"brasherOpenSR": true, "brasherDiamondSR": 99, "brasher_cutDiamond": 250,
                                     "brasherLevelsSR": 7, "brasher_inceraseForCutDiamond": 0})"},
                        {"srFl", R"({"flowingsOpen": true, "flowingsSignInfluence": 12, "flowingsLevels": -3,
                                     "flowingsBonusToCoin": 1e-30})"},
                        {"srEdw", R"({"edwardOpen": true, "edwardScrollsReaded": -5, "edwardLevels": "two"})"},
                        {"srBrb", "{broken"},
                    });
    EXPECT_TRUE(shows("3/4"));
    EXPECT_NEAR(AllRareCoin::brasherBonusToCoin / std::pow(double{1.2F}, 190), 1e10, 0.01);
    EXPECT_NEAR(Raiting::coeficentRaitings, 1.5987, 1e-4);
    EXPECT_EQ(AllRareCoin::edwardBonusToCoin, 0.9975F);
    EXPECT_EQ(AllRareCoin::barberBonusToWeidthRairing, 1);
}

TEST_F(RareCoins, TheFactorsHoldFromTheFirstPaymentAndEndWithARestart) {
    play({{"sv", R"({"allCoinSV": [0]})"}, doubloon(3), dollar, florin, dime});
    // The first payment must already carry the doubloon: 0.0001 for a coin of level 0 times 10^3
    // for three diamonds is 0.1.
    EXPECT_NEAR(MoneyCounter::allMoney, 0.1, 1e-12);
    press("ButtonUpgrade.MenuPanelPressed");
    press("ButtonUpgrade.OpenWarningPanel");
    press("ButtonUpgrade.RestartGame");
    press("ToMainScene.LoadScene");
    // The restart happens within the running program, where static members keep their values
    // unless they are reset. With the old doubloon one payment alone would be 0.1, far above the
    // limit below.
    wait(1.2);
    EXPECT_GT(MoneyCounter::allMoney, 0);
    EXPECT_LT(MoneyCounter::allMoney, 0.0003);
    EXPECT_EQ(AllRareCoin::quaRareCoin, 0);
    EXPECT_EQ(Raiting::coeficentRaitings, 2);
    EXPECT_EQ(engine::find<MoneyProgress>()->coinAgeArray[0], 0.4);
    EXPECT_EQ(AllRareCoin::barberBonusToWeidthRairing, 1);
}

TEST_F(RareCoins, EveryScreenIsTidyInEveryLanguageAndHasAWayBack) {
    // Opens a screen, checks it and leaves it by its own closing handler. A screen without a
    // working way back would make the next press fail.
    const auto visit = [&](const std::string& open, const std::string& close) {
        press(open);
        expect_tidy_screen();
        press(close);
    };
    for (int language = 0; language < TextTable::language_count; ++language) {
        SCOPED_TRACE(language);
        // With nothing owned, the slot leads to the shop, where the terms and the history of each
        // coin are visited in turn.
        play_with({}, {{"Lang", language}});
        press(brasher.open);
        for (const Buttons& coin : {brasher, flowing, edward, barber}) {
            press(coin.terms);
            visit(coin.history, closer_of(coin.history));
            press(closer_of(coin.terms));
        }
        press("ButtonUpgrade.CloseRareShop");

        // Nine diamonds let the press on the item below buy the tenth, so the doubloon's panel is
        // next checked with its button already selling cuts.
        play_with(rich, {{"Lang", language}, doubloon(9), dollar, florin, dime});
        for (const Buttons& coin : {brasher, flowing, edward, barber}) {
            // The history inside a coin's panel belongs to the same class as its opening handler,
            // so the name is built from the part before the dot, as in
            // "EdwardCoin.OpenLearningPanel".
            const std::string history = coin.open.substr(0, coin.open.find('.')) + ".OpenLearningPanel";
            press(coin.open);
            visit(history, closer_of(history));
            press(coin.item);
            visit(coin.grade, coin.decline);
            press(coin.close);
        }
    }
}

}  // namespace
