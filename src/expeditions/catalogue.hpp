#pragma once

#include "engine/component.hpp"

#include <array>
#include <string>
#include <vector>

class FrontCountry;
class StorageCoin;

inline constexpr int region_count = 5;
inline constexpr int tier_count = 6;
inline constexpr int land_count = 7;

template <class T>
using ByRegion = std::array<T, region_count>;
template <class T>
using ByLand = std::array<T, land_count>;
using ByTier = std::array<int, tier_count>;

/// The regions. A region's coin kinds are numbered tier after tier, from the most abundant to the rarest.
struct CountryData {
    static constexpr ByRegion<int> totalCoins{7, 12, 24, 30, 32};  ///< Kinds.
    static constexpr ByRegion<ByTier> distributionCoin{{
        {4, 3, 0, 0, 0, 0},
        {6, 4, 2, 0, 0, 0},
        {6, 6, 6, 4, 2, 0},
        {9, 8, 6, 4, 2, 1},
        {11, 7, 6, 4, 3, 1},
    }};
    static constexpr ByTier coinsCost{10, 36, 140, 525, 1700, 9000};  ///< Gold bars for a tier's first kind.
    static constexpr ByRegion<int> minCollectionSize{20, 40, 70, 100, 150};
    /// What completing a region pays, and by what it multiplies all income.
    static constexpr ByRegion<int> goldBonus{2500, 10000, 25000, 50000, 100000};
    static constexpr ByRegion<int> knowBonus{1500, 7500, 20000, 35000, 65000};
    static constexpr ByRegion<int> collectionBonus{3, 5, 8, 12, 18};

    static int tier_of(int region, int kind);
    /// In gold bars, by kind.
    static std::vector<int> prices(int region);

    static std::string map_picture(int region);
    static std::string coin_picture(int region, int kind);
    static std::string completion_picture(int region);
    static std::string frame_picture(int tier);
};

/// The lands that can be rented.
struct LangData {
    /// The weights of the six tiers, then the pouch factor and the chest factor. What has 0 cannot be found.
    using Chances = std::array<float, tier_count + 2>;
    static constexpr int pouch_entry = 6;
    static constexpr int chest_entry = 7;

    static constexpr ByLand<Chances> all_ChanceCoin{{
        {5, 4, 0, 0, 0, 0, 0, 0},
        {5, 5, 4, 0, 0, 0, 0.2F, 0},
        {5, 5, 4, 3, 0, 0, 0.5F, 0.15F},
        {5, 6, 5, 4, 3, 0, 0.75F, 0.25F},
        {3, 4, 5, 5, 8, 0, 1, 0.75F},
        {3, 3, 4, 7, 8, 12, 1.25F, 1},
        {2, 3, 4, 7, 8, 10, 1.5F, 1.25F},
    }};
    /// Each tier's weight is divided by this once more than that of the tier before.
    static constexpr ByLand<float> all_ChanceCoins{15, 10, 9, 8, 7, 6, 5};
    /// The factor of the chance to find a coin at all.
    static constexpr ByLand<float> all_FindChance{0.3F, 0.55F, 0.75F, 0.85F, 1, 1, 1};
    static constexpr ByLand<int> cost{5, 200, 750, 2500, 7500, 30000, 100000};  ///< The rent, in gold bars.

    static constexpr int shortest_expedition = 30;
    static inline int& exeditionTime = engine::class_wide(int{shortest_expedition});  ///< Seconds.
};

/// The running sums of the weights of the kinds that a searcher can find on a land. It ends before the first tier
/// that the searcher or the land has no weight for.
using ChanceList = std::vector<float>;
ChanceList chance_list(int region, int land, const ByTier& searcher_weights);
/// The kind for a draw between 0 and the list's last entry.
int kind_at(const ChanceList& list, float draw);

/// The catalogue of the current region.
class NowCountry : public engine::Component {
public:
    std::vector<int> coinCost = CountryData::prices(0);

    /// Takes the region's catalogue, and draws it on the grid and in the storage.
    void LoadCountry(int country);

private:
    engine::Single<FrontCountry> frontCountry;
    engine::Single<StorageCoin> storageCoin;
};
