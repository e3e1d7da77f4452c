/*
 * Runs the rare coins whose items are bought one at a time, through one shared purchase and
 * display routine. Each constructor fills `rules` with pointers to members, which tell the shared
 * code which counter to raise and which currencies to charge. The virtual methods supply what
 * differs by coin: the next cost, the pictures, the factor's text and how the new state is
 * applied.
 */
#include "collections/rare/item_coins.hpp"

#include "economy/ui/number_forms.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "localisation/language.hpp"

namespace {

// The items' prices at grade F, from the second item on.

constexpr std::array bySingCost{10000, 20000, 40000, 60000, 80000, 150000, 200000, 500000, 1000000};

// Each entry adds a step to the one before. The first five run from 20000 to 100000 in steps of
// 20000, and the sixth adds 50000 to reach 150000. The table is built at compile time, so a count
// of scrolls that needed a fifth step would not compile.
constexpr auto byScrollCost = [] {
    constexpr std::array steps{20000, 50000, 100000, 500000};  // Each holds for five entries.
    std::array<int, AllRareCoin::most_scrolls - 1> table{20000};
    for (std::size_t i = 1; i < table.size(); ++i)
        table[i] = table[i - 1] + steps[i / 5];
    return table;
}();

// Each price is half as much again as the last: 100000, 150000, 225000. The entries are doubles
// because the seventh is already 1139062.5, and whole numbers would lose the fraction at each
// further step.
constexpr auto byIlumianteSymbolCost = [] {
    std::array<double, AllRareCoin::most_symbols - 1> table{100000};
    for (std::size_t i = 1; i < table.size(); ++i)
        table[i] = table[i - 1] * 1.5;
    return table;
}();

// Fills the one currency that the member pointer selects and leaves the others at their defaults,
// so paying or testing the price concerns that balance.
RarePrice price_in(double RarePrice::* currency, double amount) {
    RarePrice price;
    price.*currency = amount;
    return price;
}

}  // namespace

RarePrice ItemCoinPanel::grade_price() const {
    return price_in(rules.grade_currency, engine::at(rules.costUpgradeCoin, grade()));
}

RarePrice ItemCoinPanel::next_item_price() const {
    return price_in(rules.item_currency, next_item_cost());
}

void ItemCoinPanel::buy_item() {
    // The count is tested first because the cost tables end with the last item, and a call with
    // all items bought would read past them.
    if (item_count() >= rules.most_items || !next_item_price().pay())
        return;
    // The count before the purchase is the index of the new item: with three owned, index 3 is the
    // fourth.
    engine::at(items, item_count())->play(engine::Motion::Pop);
    ++(*allRareCoin.*rules.items);
    changed();
}

void ItemCoinPanel::show_items() const {
    engine::show_first(items, item_count());
    // All bought items get their picture again, not just the newest, since a coin's pictures can
    // depend on its grade, as those of `FlowingHair` do.
    for (int i = 0; i < item_count(); ++i)
        engine::at(items, i)->get<engine::Image>()->picture = item_picture(i);
    item_on_sale->picture = item_picture(item_count());
    progress->set_text(out_of_text(item_count(), rules.most_items));
    valueNowTxt->set_text(factor_text());

    // Both uses below test this before asking for a cost, which does not exist once the last item
    // is bought.
    const bool complete = item_count() >= rules.most_items;
    item_price->set_text(complete ? "Max" : whole_number_text(next_item_cost()));
    item_button->interactable = !complete && next_item_price().affordable();
}

void ItemCoinPanel::CustomizeUpgradePanel() const {
    TextForm::FormatToString(grade_price().*rules.grade_currency, *upgradeCostTxt);
    upgradeCostBttn->interactable = grade_price().affordable();
}

FlowingHair::FlowingHair()
    : ItemCoinPanel({
          .owned = &AllRareCoin::flowingsOpen,
          .grade = &AllRareCoin::flowingsLevels,
          .items = &AllRareCoin::flowingsSignInfluence,
          .most_items = AllRareCoin::most_signs,
          .item_currency = &RarePrice::gold,
          .grade_currency = &RarePrice::knowledge,
          .costUpgradeCoin = {50000, 175000, 350000, 750000},
      }) {}

void FlowingHair::apply() const {
    allRareCoin->CalculatesFlowingBonus();
    allRareCoin->SaveFl();
}

// One sign owned gives index 0 and a cost of 10000. The grade does not lower this price, unlike
// the price of Edward's scrolls.
double FlowingHair::next_item_cost() const {
    return engine::at(bySingCost, item_count() - 1);
}

std::string FlowingHair::item_picture(int /*item*/) const {
    return "item/sign/" + std::to_string(grade());
}

// The factor is shown as the reduction it brings: 0.95 reads as 5 percent.
std::string FlowingHair::factor_text() const {
    return engine::fixed_text((1 - AllRareCoin::flowingsBonusToCoin) * 100, 4) + "%";
}

EdwardCoin::EdwardCoin()
    : ItemCoinPanel({
          .owned = &AllRareCoin::edwardOpen,
          .grade = &AllRareCoin::edwardLevels,
          .items = &AllRareCoin::edwardScrollsReaded,
          .most_items = AllRareCoin::most_scrolls,
          .item_currency = &RarePrice::knowledge,
          .grade_currency = &RarePrice::rating,
          .costUpgradeCoin = {150000, 500000, 1000000, 5000000},
      }) {}

void EdwardCoin::apply() const {
    allRareCoin->CalculatesEdwardBonus();
    allRareCoin->SaveEdw();
}

void EdwardCoin::show_items() const {
    ItemCoinPanel::show_items();
    // The count is also the index of the item on sale, so the caption changes to books together
    // with the picture of that item.
    const int row = item_count() < AllRareCoin::scrolls_before_books ? 0 : 1;
    exploreScrollTxt->set_text(localised(TranslateData::exploreScroll[row]));
}

// With five scrolls read the entry is 100000, which grade 3 lowers to 70000.
double EdwardCoin::next_item_cost() const {
    return discounted(engine::at(byScrollCost, item_count() - 1));
}

std::string EdwardCoin::item_picture(int item) const {
    return item < AllRareCoin::scrolls_before_books ? "item/scroll" : "item/book";
}

std::string EdwardCoin::factor_text() const {
    return engine::fixed_text((1 - AllRareCoin::edwardBonusToCoin) * 100, 2) + " %";
}

BarberDimeCoin::BarberDimeCoin()
    : ItemCoinPanel({
          .owned = &AllRareCoin::barberOpen,
          .grade = &AllRareCoin::barberLevels,
          .items = &AllRareCoin::barberIluminateSymbol_BD,
          .most_items = AllRareCoin::most_symbols,
          .item_currency = &RarePrice::rating,
          .grade_currency = &RarePrice::weight,
          .costUpgradeCoin = {150, 500, 2500, 7500},
      }) {}

void BarberDimeCoin::apply() const {
    allRareCoin->CalculateBarberBonus();
    allRareCoin->SaveBrb();
}

double BarberDimeCoin::next_item_cost() const {
    return engine::at(byIlumianteSymbolCost, item_count() - 1);
}

std::string BarberDimeCoin::item_picture(int item) const {
    return item < AllRareCoin::most_symbols / 2 ? "item/symbol/0" : "item/symbol/1";
}

// The factor is shown whole, not as a difference from 1: 1.25 reads as 125 percent. The museum
// multiplies its coin values by the same factor.
std::string BarberDimeCoin::factor_text() const {
    return engine::fixed_text(AllRareCoin::barberBonusToWeidthRairing * 100, 2) + " %";
}
