/*
 * Loads the four coins' records, brings the stored values into range and turns items and grades
 * into class-wide factors. Loading comes first in on_create, because the calculations read the
 * owned flags, item counts and grades that it fills in. The Flowing Hair factor alone is taken
 * from its record and recomputed only if implausible; the other three are always rebuilt. A store
 * goes the other way: the live fields are copied into a record struct, which is written under its
 * key.
 */
#include "collections/rare/rare_coins.hpp"

#include "collections/rating/rating.hpp"
#include "economy/economy.hpp"
#include "engine/numbers.hpp"
#include "engine/record.hpp"

// SaveBr fills the members by position, so their order must match its list; two neighbouring ints
// swapped here would still compile.
struct AllRareCoin::SaveRareBr {
    static constexpr std::string_view key = "srbr";

    int brasherDiamondSR = 1;
    int brasherLevelsSR = 0;
    int brasherIncreaseForOneDiamondSR = brasherIncreaseForOneDiamond;
    bool brasherOpenSR = false;
    int brasher_cutDiamond = 0;
    float brasher_inceraseForCutDiamond = usual_cut_factor;

    RECORD_FIELDS(brasherDiamondSR, brasherLevelsSR, brasherIncreaseForOneDiamondSR, brasherOpenSR, brasher_cutDiamond,
                  brasher_inceraseForCutDiamond)
};

// The strength of a sign is stored but not read back, since LoadFl takes it from the grade. The
// factor is read back.
struct AllRareCoin::SaveRareFl {
    static constexpr std::string_view key = "srFl";

    int flowingsSignInfluence = 0;
    int flowingsLevels = 0;
    float flowingsIncreaseForOneSignInfluence = sign_strengths[0];
    bool flowingsOpen = false;
    double flowingsBonusToCoin = 1;

    RECORD_FIELDS(flowingsSignInfluence, flowingsLevels, flowingsIncreaseForOneSignInfluence, flowingsOpen,
                  flowingsBonusToCoin)
};

// The stored factor is not read back; on_create works it out again from the scrolls.
struct AllRareCoin::SaveRareEdw {
    static constexpr std::string_view key = "srEdw";

    int edwardScrollsReaded = 0;
    int edwardLevels = 0;
    bool edwardOpen = false;
    float edwardBonusToCoin = 1;

    RECORD_FIELDS(edwardScrollsReaded, edwardLevels, edwardOpen, edwardBonusToCoin)
};

struct AllRareCoin::SaveRareBrb {
    static constexpr std::string_view key = "srBrb";

    int barberSaphire = 0;  ///< The symbols.
    int barberLevels = 0;
    bool barberOpen = false;

    RECORD_FIELDS(barberSaphire, barberLevels, barberOpen)
};

namespace {

template <class Record>
Record loaded() {
    Record record;
    engine::load_record(Record::key, record.fields());
    return record;
}

template <class Record>
void store(Record record) {
    engine::save_record(Record::key, record.fields());
}

// The grade indexes tables of five entries, so it must stay within 0 to 4: a stored 7 becomes 4.
int valid_grade(int stored) {
    return std::clamp(stored, 0, AllRareCoin::top_grade);
}

/// A coin comes with its first item.
int valid_items(int stored, bool owned, int most) {
    // With a limit of 20, an owned coin stored with 0 items gets 1, and one stored with 25 gets
    // 20.
    return std::clamp(stored, owned ? 1 : 0, most);
}

}  // namespace

// Flowing Hair has no calculation here, because LoadFl has already set its factor and the rating's
// growth.
void AllRareCoin::on_create() {
    LoadBr();
    LoadFl();
    LoadEdw();
    LoadBrb();
    CalculateQuaRareCoin();
    CalculatesBrasherBonus();
    CalculatesEdwardBonus();
    CalculateBarberBonus();
}

// Counts the flags afresh instead of adding one, so repeated calls cannot drift.
void AllRareCoin::CalculateQuaRareCoin() const {
    quaRareCoin = int{brasherOpen} + int{flowingsOpen} + int{edwardOpen} + int{barberOpen};
}

void AllRareCoin::CalculatesBrasherBonus() const {
    // Starting again from 1 keeps a repeated call from compounding on the last result, and leaves
    // an unowned coin without effect.
    brasherBonusToCoin = 1;
    if (!brasherOpen)
        return;
    // Each diamond multiplies by 10 and each cut by the cut factor: 3 diamonds and 2 cuts at 1.2
    // give 1000 * 1.44 = 1440.
    brasherBonusToCoin = compounded(brasherIncreaseForOneDiamond, brasherDiamond);
    for (int i = 0; i < brasher_cutDiamond; ++i)
        brasherBonusToCoin *= brasher_inceraseForCutDiamond;
}

// At grade 2 a sign takes off 10 percent, so one sign is 0.9, three give 0.729, and the point
// price grows by 1.729 at each step. Without the coin the count is 0, the factor 1 and the growth
// 2.
void AllRareCoin::CalculatesFlowingBonus() {
    flowingsIncreaseForOneSignInfluence = engine::at(sign_strengths, flowingsLevels);
    const float one_sign = (100 - flowingsIncreaseForOneSignInfluence) / 100;
    flowingsBonusToCoin = compounded(one_sign, flowingsOpen ? flowingsSignInfluence : 0);
    Raiting::coeficentRaitings = 1 + flowingsBonusToCoin;
}

// The reductions add up and do not compound: 12 read means ten scrolls and two books, 1 - 0.025 -
// 0.01 = 0.965. The grade plays no part here.
void AllRareCoin::CalculatesEdwardBonus() const {
    edwardBonusToCoin = 1;
    for (int i = 0; edwardOpen && i < edwardScrollsReaded; ++i)
        edwardBonusToCoin -= i < scrolls_before_books ? edwardIncreaseForOneScroll : edwardIncreaseForOneBook;
    moneyProgress->CalculateCoinAgeBonus(edwardBonusToCoin);
}

// Three symbols at grade 1 give 1.2 * 1.2 * 1.2 = 1.728.
void AllRareCoin::CalculateBarberBonus() const {
    barberBonusToWeidthRairing = 1;
    for (int i = 0; barberOpen && i < barberIluminateSymbol_BD; ++i)
        barberBonusToWeidthRairing *= engine::at(barberIncreaseForOneSaphie, barberLevels);
}

void AllRareCoin::SaveBr() const {
    store(SaveRareBr{brasherDiamond, brasherLevels, brasherIncreaseForOneDiamond, brasherOpen, brasher_cutDiamond,
                     brasher_inceraseForCutDiamond});
}

// Call it after CalculatesFlowingBonus: the factor is written as it stands, and LoadFl accepts it
// if it is plausible.
void AllRareCoin::SaveFl() const {
    store(SaveRareFl{flowingsSignInfluence, flowingsLevels, flowingsIncreaseForOneSignInfluence, flowingsOpen,
                     flowingsBonusToCoin});
}

void AllRareCoin::SaveEdw() const {
    store(SaveRareEdw{edwardScrollsReaded, edwardLevels, edwardOpen, edwardBonusToCoin});
}

void AllRareCoin::SaveBrb() const {
    store(SaveRareBrb{barberIluminateSymbol_BD, barberLevels, barberOpen});
}

void AllRareCoin::LoadBr() {
    const auto srbr = loaded<SaveRareBr>();
    brasherOpen = srbr.brasherOpenSR;
    brasherLevels = valid_grade(srbr.brasherLevelsSR);
    brasherDiamond = std::clamp(srbr.brasherDiamondSR, 1, most_diamonds);
    brasher_cutDiamond = std::clamp(srbr.brasher_cutDiamond, 0, most_cuts);
    // A cut must raise the income, so a factor of 1 or less, above 2 or not a number gives way to
    // the usual 1.2.
    const float cut_factor = srbr.brasher_inceraseForCutDiamond;
    brasher_inceraseForCutDiamond = cut_factor > 1 && cut_factor <= 2 ? cut_factor : usual_cut_factor;
}

void AllRareCoin::LoadFl() {
    const auto srFl = loaded<SaveRareFl>();
    flowingsOpen = srFl.flowingsOpen;
    flowingsLevels = valid_grade(srFl.flowingsLevels);
    flowingsSignInfluence = valid_items(srFl.flowingsSignInfluence, flowingsOpen, most_signs);
    flowingsIncreaseForOneSignInfluence = engine::at(sign_strengths, flowingsLevels);
    flowingsBonusToCoin = flowingsOpen ? srFl.flowingsBonusToCoin : 1;
    // Without the coin, the growth factor from the rating's own record stays untouched.
    if (!flowingsOpen)
        return;
    constexpr double least_factor = 0.1;  // Ten of the strongest signs give 0.107.
    // An owned coin has at least one sign, and the weakest gives 0.95, so a factor of 1 or more
    // cannot belong to it.
    if (flowingsBonusToCoin < least_factor || flowingsBonusToCoin >= 1)
        CalculatesFlowingBonus();
    // The rating's record is written later than this one, so after a crash its growth factor would be out of date.
    Raiting::coeficentRaitings = 1 + flowingsBonusToCoin;
}

void AllRareCoin::LoadEdw() {
    const auto srEdw = loaded<SaveRareEdw>();
    edwardOpen = srEdw.edwardOpen;
    edwardLevels = valid_grade(srEdw.edwardLevels);
    edwardScrollsReaded = valid_items(srEdw.edwardScrollsReaded, edwardOpen, most_scrolls);
}

void AllRareCoin::LoadBrb() {
    const auto srBrb = loaded<SaveRareBrb>();
    barberOpen = srBrb.barberOpen;
    barberLevels = valid_grade(srBrb.barberLevels);
    barberIluminateSymbol_BD = valid_items(srBrb.barberSaphire, barberOpen, most_symbols);
}
