/*
 * Sells the doubloon's diamonds and then its cuts, with the whole progress held in two counters of
 * `AllRareCoin`. Prices, pictures, marks and buttons are worked out afresh from these counters and
 * the grade at each refresh. A purchase pays, raises its counter and calls `changed`, which
 * applies the new state and redraws the panel.
 */
#include "collections/rare/brasher_doubloon.hpp"

#include "collections/rating/rating.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"

namespace {

/// At grade F, from the second diamond on.
constexpr std::array costDiamond{6000, 12000, 20000, 35000, 75000, 100000, 150000, 250000, 500000};
constexpr double firstpriceGold = 60000;
constexpr double firstpriceKnow = 45000;
constexpr double cut_price_growth = 1.025;
constexpr std::array<RarePrice, AllRareCoin::top_grade> costUpgarde{{
    {.gold = 20000, .knowledge = 12000},
    {.gold = 40000, .knowledge = 24000},
    {.gold = 80000, .knowledge = 60000},
    {.gold = 250000, .knowledge = 200000},
}};

constexpr int cuts_per_round = AllRareCoin::most_diamonds;
constexpr int rounds_per_stage = BrasherDoublon::marks_per_diamond + 1;

// Nine rounds give stage 2, since 9 / 4 is 2. The cap keeps the name within the last stage when
// the rounds go further, as they can for the large picture, which is one round ahead.
std::string diamond_picture(int rounds) {
    return "item/diamond/" + std::to_string(std::min(rounds / rounds_per_stage, 4));
}

}  // namespace

RarePrice BrasherDoublon::grade_price() const {
    return engine::at(costUpgarde, grade());
}

// Needs one to nine diamonds, as the table has no price after the tenth. With three owned the
// entry is 20000, and grade 2 lowers it to 16000.
RarePrice BrasherDoublon::CostByDiamondNow() const {
    return {.rating = discounted(engine::at(costDiamond, allRareCoin->brasherDiamond - 1))};
}

RarePrice BrasherDoublon::cut_price() const {
    RarePrice price{.gold = discounted(firstpriceGold), .knowledge = discounted(firstpriceKnow)};
    // The grade's discount is already in the starting price, and each cut made then adds 2.5
    // percent: at grade 0 gold goes from 60000 to 61500 and, after two cuts, 63037.5.
    for (int i = 0; i < allRareCoin->brasher_cutDiamond; ++i) {
        price.gold *= cut_price_growth;
        price.knowledge *= cut_price_growth;
    }
    return price;
}

void BrasherDoublon::ByDiamond() {
    if (!CostByDiamondNow().pay())
        return;
    engine::at(diamonds, allRareCoin->brasherDiamond++)->play(engine::Motion::Pop);
    changed();
}

void BrasherDoublon::Cutt_Diamond() {
    // The limit is tested before paying, so a finished set costs nothing.
    if (allRareCoin->brasher_cutDiamond >= AllRareCoin::most_cuts || !cut_price().pay())
        return;
    // The remainder finds the diamond whose turn it is: with 23 cuts made, the next one falls on
    // index 3.
    engine::at(diamonds, allRareCoin->brasher_cutDiamond++ % cuts_per_round)->play(engine::Motion::Bump);
    changed();
}

void BrasherDoublon::apply() const {
    allRareCoin->SaveBr();
    allRareCoin->CalculatesBrasherBonus();
    raiting->CalculationRaitindBonus();
}

void BrasherDoublon::show_items() const {
    show_diamonds();
    BonusText();
    CheckLastLvl();
}

void BrasherDoublon::show_diamonds() const {
    const int cuts = allRareCoin->brasher_cutDiamond;
    engine::show_first(diamonds, allRareCoin->brasherDiamond);
    diamondImg->picture = diamond_picture(cuts / cuts_per_round + 1);
    for (int i = 0; i < engine::length(diamonds); ++i) {
        const engine::Object& diamond = *engine::at(diamonds, i);
        // With 47 cuts the first seven diamonds have had five rounds and the other three have had
        // four. All ten are at stage 1, but only the first seven carry a mark.
        const int rounds = cuts / cuts_per_round + (i < cuts % cuts_per_round ? 1 : 0);
        diamond.get<engine::Image>()->picture = diamond_picture(rounds);
        for (int mark = 0; mark < marks_per_diamond; ++mark)
            diamond.child(mark).set_active(mark < rounds % rounds_per_stage);
    }
}

void BrasherDoublon::BonusText() const {
    TextForm::FormatToString(AllRareCoin::brasherBonusToCoin, *increaseNowTxt);
}

void BrasherDoublon::CheckLastLvl() const {
    for (const auto& element : {byDiamond, byDiamondTxt, diamondIncTxt})
        element->set_active(!cutting());
    for (const auto& element : {cuttingDiamond, cuttingDiamondTxt, cutDiamIncTxt})
        element->set_active(cutting());
    // The early return also keeps `CostByDiamondNow` from being asked for a price past the end of
    // its table.
    if (cutting()) {
        CheckDiamondCut();
        return;
    }
    progress->set_text(out_of_text(allRareCoin->brasherDiamond, AllRareCoin::most_diamonds));
    byDiamondbttn->interactable = CostByDiamondNow().affordable();
    TextForm::FormatToString(CostByDiamondNow().rating, *diamondCostNowTxt);
}

void BrasherDoublon::CheckDiamondCut() const {
    const bool complete = allRareCoin->brasher_cutDiamond >= AllRareCoin::most_cuts;
    const RarePrice price = cut_price();
    progress->set_text(out_of_text(allRareCoin->brasher_cutDiamond, AllRareCoin::most_cuts));
    byDiamondbttn->interactable = !complete && price.affordable();
    cutCostGold_Txt->set_text(complete ? "MAX" : whole_number_text(price.gold));
    cutCostKnow_Txt->set_text(complete ? "MAX" : whole_number_text(price.knowledge));
}

void ConfirmUpgradeRare::on_enable() {
    const RarePrice price = brasherDoublon->grade_price();
    // Each tag tests a price in its own currency alone, so a player with enough gold but too
    // little knowledge sees only the gold tag enabled, while the confirming button needs both.
    goldBttn->interactable = RarePrice{.gold = price.gold}.affordable();
    knowBttn->interactable = RarePrice{.knowledge = price.knowledge}.affordable();
    yesUpgBttn->interactable = price.affordable();
    TextForm::FormatToString(price.gold, *goldValueTxt);
    TextForm::FormatToString(price.knowledge, *knowValueTxt);
}
