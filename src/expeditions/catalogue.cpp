/*
 * Turns the tables of tiers into prices, picture names and chances for the kinds of coin in a
 * region. Kinds are numbered straight through the tiers, so tier_of(), prices() and chance_list()
 * must walk them in the same order.
 */
#include "expeditions/catalogue.hpp"

#include "engine/numbers.hpp"
#include "expeditions/collection_grid.hpp"

using engine::at;

int CountryData::tier_of(int region, int kind) {
    int tier = 0;
    // With 5 and 3 kinds in the first two tiers, kind 6 leaves 6 - 5 = 1, then 1 - 3 = -2, so it
    // is in tier 1. The last tier takes whatever is left.
    for (; tier < tier_count - 1; ++tier) {
        kind -= at(at(distributionCoin, region), tier);
        if (kind < 0)
            break;
    }
    return tier;
}

std::vector<int> CountryData::prices(int region) {
    std::vector<int> table;
    // From 10 the prices in a tier run 10, 11, 12, 13: a tenth more, cut to a whole number.
    for (int tier = 0; tier < tier_count; ++tier)
        for (int i = 0; i < at(at(distributionCoin, region), tier); ++i)
            table.push_back(i == 0 ? at(coinsCost, tier) : static_cast<int>(static_cast<float>(table.back()) * 1.1F));
    return table;
}

std::string CountryData::map_picture(int region) {
    return "map/" + std::to_string(region);
}

std::string CountryData::coin_picture(int region, int kind) {
    return "find/" + std::to_string(region) + '/' + std::to_string(kind);
}

std::string CountryData::completion_picture(int region) {
    return "completion/" + std::to_string(region);
}

std::string CountryData::frame_picture(int tier) {
    return "frame/" + std::to_string(tier);
}

ChanceList chance_list(int region, int land, const ByTier& searcher_weights) {
    ChanceList list;
    float sum = 0;
    float divisor = 1;
    for (int tier = 0; tier < tier_count; ++tier) {
        const float weight =
            at(at(LangData::all_ChanceCoin, land), tier) * static_cast<float>(at(searcher_weights, tier));
        // Stopping, not skipping, keeps an entry's index equal to its kind.
        if (weight == 0)
            break;
        for (int i = 0; i < at(at(CountryData::distributionCoin, region), tier); ++i)
            list.push_back(sum += weight / divisor);
        divisor *= at(LangData::all_ChanceCoins, land);
    }
    return list;
}

int kind_at(const ChanceList& list, float draw) {
    // For running sums of 60, 120 and 135, a draw of 59 gives 0, 60 gives 1, and 135 or more falls
    // back to 0.
    const auto found = std::ranges::upper_bound(list, draw);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

void NowCountry::LoadCountry(int country) {
    coinCost = CountryData::prices(country);
    frontCountry->VisualData(country);
    storageCoin->VisualData(country);
}
