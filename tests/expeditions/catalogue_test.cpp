/*
 * Checks the tables that turn a random draw into a coin: the prices by tier, the running sums of
 * chances, and the kind and tier picked from them. The last test sends a long run of draws through
 * list, kind and tier.
 */
#include "expeditions/catalogue.hpp"

#include "engine/random.hpp"
#include "expeditions/land_rental.hpp"
#include "expeditions/workers.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr ByTier player{1, 1, 1, 1, 1, 1};

// Each price is a tenth above the one before, cut to a whole number at every step: 13 gives 14.3,
// so 14, and 14 gives 15.4, so 15.
TEST(FindTables, PricesRiseByATenthWithinATier) {
    EXPECT_THAT(CountryData::prices(0), ElementsAre(10, 11, 12, 13, 36, 39, 42));
    EXPECT_THAT(CountryData::prices(4),
                ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 36, 39, 42, 46, 50, 55, 60, 140, 154, 169, 185,
                            203, 223, 525, 577, 634, 697, 1700, 1870, 2057, 9000));
}

TEST(FindTables, ChanceListsAreRunningSumsThatEndBeforeATierOutOfReach) {
    const std::pair<ByTier, ChanceList> cases[] = {
        {Digger().trade.differentCoinChacne, {25, 50, 75, 100, 100.8F, 101.6F, 102.4F}},
        {TreasureHunter().trade.differentCoinChacne, {25, 50, 75, 100, 101.8667F, 103.7333F, 105.6F}},
        {Archeologist().trade.differentCoinChacne, {10, 20, 30, 40, 56.5333F, 73.0667F, 89.6F}},
        {player, {5, 10, 15, 20, 20.2667F, 20.5333F, 20.8F}},
    };
    for (const auto& [weights, expected] : cases)
        EXPECT_THAT(chance_list(0, RentLand::Desert, weights), Pointwise(FloatNear(1e-4F), expected));
    EXPECT_EQ(chance_list(2, RentLand::Ruins, cases[0].first).size(), 18U);
    // Only the first two tiers of region 4 are in reach here, 11 + 7 = 18 of its 32 kinds.
    EXPECT_EQ(chance_list(4, RentLand::Desert, player).size(), 18U);
    // A draw equal to a sum belongs to the next kind, and one at the last sum falls back to kind
    // 0.
    EXPECT_EQ(kind_at({5, 10}, 5), 1);
    EXPECT_EQ(kind_at({5, 10}, 10), 0);
}

TEST(FindTables, ALongRunFindsTheTiersInTheirProportions) {
    constexpr int draws = 200'000;
    const ChanceList list = chance_list(4, RentLand::Treasure, Archeologist().trade.differentCoinChacne);
    engine::Random chance(7);
    std::array<double, tier_count> shares{};
    for (int i = 0; i < draws; ++i)
        shares.at(CountryData::tier_of(4, kind_at(list, chance.real(0, list.back())))) += 1.0 / draws;
    // The tiers weigh 44, 260.4, 345.6, 78.4, 13.44 and 2.56.
    const std::array expected{0.0591, 0.3498, 0.4643, 0.1053, 0.0181, 0.0034};
    // Ratios hold the rarest tier, some 680 of the draws, to the same tenth as the others.
    for (int tier = 0; tier < tier_count; ++tier)
        EXPECT_NEAR(shares.at(tier) / expected.at(tier), 1, 0.1) << tier;
}

}  // namespace
