/*
 * Keeps the grades of the ancient coins and works out their yields. Creation reads the grades, and
 * writes a first record if there was none. The yields are not part of the record: the size of the
 * collection sets three shared factors, and each base value is multiplied by its factor and by
 * that of the coin's grade.
 */
#include "collections/ancient/ancient_data.hpp"

#include "collections/ancient/ancient_totals.hpp"
#include "engine/numbers.hpp"
#include "engine/record.hpp"

using engine::at;

struct AncientCoinData::SaveAncient {
    static constexpr std::string_view key = "sa";

    std::vector<int> lvlAncientCoinArraySave;

    RECORD_FIELDS(lvlAncientCoinArraySave)
};

std::string AncientCoinData::obverse(int coin) {
    return "ancient/" + std::to_string(coin) + "/obverse";
}

std::string AncientCoinData::reverse(int coin) {
    return "ancient/" + std::to_string(coin) + "/reverse";
}

void AncientCoinData::on_create() {
    if (!Load())
        Save();
}

int AncientCoinData::grade(int coin) const {
    return at(lvlAncientCoinArray, coin);
}

bool AncientCoinData::Load() {
    SaveAncient saveAncient;
    const bool found = engine::load_record(SaveAncient::key, saveAncient.fields());
    lvlAncientCoinArray = saveAncient.lvlAncientCoinArraySave;
    // Gives every coin a grade whatever the record held: an empty list becomes 22 zeros.
    lvlAncientCoinArray.resize(coin_count);
    for (int& stored : lvlAncientCoinArray)
        stored = std::clamp(stored, 0, top_grade);
    return found;
}

void AncientCoinData::Save() const {
    SaveAncient saveAncient{lvlAncientCoinArray};
    engine::save_record(SaveAncient::key, saveAncient.fields());
}

// The steps stand in ascending size and each one reached replaces the last, so 10 coins end at the
// step of 9 with the factors 2, 2 and 1.
void AncientCoinData::CheckSizeBonus() {
    for (const CollectionStep& step : collection_steps) {
        if (allAncientcoin->owned_count() < step.size)
            break;
        goldBonus = step.gold;
        knowBonus = step.knowledge;
        moneyBonus = step.money;
    }
}

// With 10 coins owned, coin 0 at grade 2 yields 2 * 25 * 3 = 150 gold bars, 1 * 2 * 4 = 8 for
// money and 2 * 15 * 3 = 90 knowledge.
void AncientCoinData::CalculationAncientBonus_DependesLevel() {
    constexpr std::array batch_factors{1, 2, 3, 4, 6};
    constexpr std::array money_factors{1, 2, 4, 8, 16};
    CheckSizeBonus();
    for (std::size_t coin = 0; coin < coin_count; ++coin) {
        const int level = lvlAncientCoinArray[coin];
        increaseGoldBarsMinningArray[coin] = goldBonus * BaseGoldBarsMinningArray[coin] * at(batch_factors, level);
        increaseValueMoneyArray[coin] = moneyBonus * BaseValueMoneyArray[coin] * at(money_factors, level);
        increasingKnowledgeArray[coin] = knowBonus * BaseKnowledgeArray[coin] * at(batch_factors, level);
    }
}
