/*
 * Keeps each expedition upgrade as one record: a price list, a step that raises a value, a text
 * for that value and, for places of work, a cap. on_create ties the records to levels held in
 * UpData and to values held elsewhere; on_start must then load the stored levels before it derives
 * what follows from them. A purchase pays, raises the level, applies the step, tells the rows and
 * saves, in that order. The rows also poll, because the balance changes without a purchase here.
 */
#include "expeditions/skills.hpp"

#include "economy/hub.hpp"
#include "economy/price_tables.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "expeditions/buyer.hpp"
#include "expeditions/energy.hpp"
#include "expeditions/records.hpp"
#include "expeditions/workers.hpp"

namespace {

// Index 0 counts as a multiple too: every(5, 2) gives 2 at 0, 5 and 10, and 1 between them. The
// period must not be zero.
constexpr auto every(int period, int factor) {
    return [=](int i) { return i % period == 0 ? factor : 1; };
}

constexpr auto coinUpCost_Pl = step_table<41>(180, 180, every(5, 2));
constexpr auto walletUpCost_Pl = step_table<20>(450, 450, every(5, 3));
constexpr auto chestUpCost_Pl = step_table<20>(1200, 1200, every(5, 4));
constexpr auto recoveryUpCost_Pl = step_table<41>(220, 220, every(5, 3));
// Index 17 is a single extra step outside the pattern; 30 still gives 3, while 35 gives 1.
constexpr auto strenghtUpCost_Pl = step_table<50>(500, 500, [](int i) {
    return i == 17 ? 2 : i <= 30 ? every(5, 3)(i) : 1;
});
constexpr auto diggerUpCost_Mn = step_table<29>(1000, 1000, every(5, 2));
constexpr auto treasureUpCost_Mn = step_table<20>(2000, 2000, every(2, 2));
// A period of 1 divides every index, so the factor is 2 throughout.
constexpr auto arceologistUpCost_Pl = step_table<16>(5000, 5000, every(1, 2));
constexpr auto coinCostUpCost_Pl = step_table<21>(500, 500, every(2, 2));
constexpr auto expeditionTimeUpCost_Pl = step_table<21>(750, 750, [](int i) { return every(i <= 12 ? 4 : 2, 3)(i); });

constexpr int coinCostChangeValue_Mn = 5;

// Captures the value by reference, so each call shows the current number; the value must outlive
// the function.
std::function<std::string()> whole_text(const int& value, const char* unit = "") {
    return [&value, unit] { return std::to_string(value) + unit; };
}

UpData::Skill player_count(int& level, std::span<const double> prices, int& value, const char* unit = "") {
    return {{Upgrade::KnowledgePoints, level, prices}, [&value] { engine::add_to(value, 1); }, whole_text(value, unit)};
}

// One decimal is shown, so a step of 0.05 can leave the text unchanged.
UpData::Skill player_chance(int& level, std::span<const double> prices, float& chance, float step) {
    return {{Upgrade::KnowledgePoints, level, prices},
            [&chance, step] { chance += step; },
            [&chance] { return engine::fixed_text(chance, 1) + " %"; }};
}

// The cap looks at the places themselves, not at the level: TreasureHunter starts with 1, so 14
// purchases bring it to its 15.
UpData::Skill places(int& level, std::span<const double> prices, Worker& worker, int most = engine::largest_int) {
    return {{Upgrade::GoldBars, level, prices},
            [&worker] {
                ++worker.maxStaff;
                worker.FormatToString();
            },
            whole_text(worker.maxStaff),
            [&worker, most] { return worker.maxStaff >= most; }};
}

}  // namespace

void UpData::on_create() {
    using engine::Single;
    PlayerWorker& player = *Single<PlayerWorker>();
    const auto raise_price = [this] {
        derive_values();
        Single<Saler>()->CalculateData();
    };
    // skill() indexes this list by SkillName, so the order here must match the enumeration;
    // CoinPrice, for instance, is entry 8.
    skills_ = std::vector<Skill>{
        player_count(coinChLv_Pl, coinUpCost_Pl, player.chanceCoin, " %"),
        player_chance(walletChLvl_Pl, walletUpCost_Pl, player.chanceWallet, 0.1F),
        player_chance(chestChLvl_Pl, chestUpCost_Pl, player.chanceChest, 0.05F),
        player_count(recoveryLvl_Pl, recoveryUpCost_Pl, player.recoveryEducation),
        player_count(strenghtLvl_Pl, strenghtUpCost_Pl, player.strenght),
        places(diggerLvl_Mn, diggerUpCost_Mn, *Single<Digger>()),
        places(treasureLvl_Mn, treasureUpCost_Mn, *Single<TreasureHunter>(), TreasureHunter::most_places),
        places(arceologistLvl_Mn, arceologistUpCost_Pl, *Single<Archeologist>()),
        {{Upgrade::GoldBars, coinCostLvl_Mn, coinCostUpCost_Pl}, raise_price, whole_text(coinCostValueNow, "%")},
        {{Upgrade::GoldBars, expeditionTimeLvl_Mn, expeditionTimeUpCost_Pl},
         [this] { derive_values(); },
         whole_text(LangData::exeditionTime)},
    };
}

void UpData::on_start() {
    saveDigger->LoadPerProggres();
    saveDigger->LoadMnProggres();
    for (const Skill& each : skills_)
        each.upgrade.load(each.upgrade.level);
    derive_values();
}

// Computes from the levels alone, so repeated calls do not add up.
void UpData::derive_values() {
    coinCostValueNow = coinCostLvl_Mn * coinCostChangeValue_Mn;
    LangData::exeditionTime = LangData::shortest_expedition + expeditionTimeLvl_Mn;
}

// At level 3 the percent is 15, and a price of 200 becomes 200 * 115 / 100 = 230.
int UpData::with_price_bonus(int price) const {
    return engine::to_int(static_cast<float>(price) * static_cast<float>(coinCostValueNow + 100) / 100);
}

void UpData::buy(SkillName name) {
    const Skill& chosen = skill(name);
    if (!chosen.affordable())
        return;
    // Read before the level rises, since the next level has a price of its own.
    const double price = chosen.upgrade.price();
    const bool personal = chosen.upgrade.paid_in == Upgrade::KnowledgePoints;
    LinkForCoins::instanse->Gold_Know_Inc(personal ? 0 : -price, personal ? -price : 0);
    ++chosen.upgrade.level;
    // Comes after the level, because derive_values computes from it.
    chosen.raise();
    bought.raise();
    if (personal)
        saveDigger->SavePerProggres();
    else
        saveDigger->SaveMnProggres();
}

void UpParameter::FormatToString(double val, engine::Text& text) {
    text.set_text(val <= 1000 ? engine::fixed_text(val, 0) : whole_number_text(val));
}

void UpParameter::on_create() {
    // A purchase lowers a balance that other rows draw on, so each row listens for all purchases,
    // not just its own.
    upData->bought.subscribe(this, [this] { CheckMaxLvl(); });
}

void UpParameter::CheckMaxLvl() const {
    const UpData::Skill& skill = upData->skill(name_);
    valueNowTxt->set_text(skill.value_text());
    upBttn->interactable = skill.affordable();
    if (skill.at_maximum())
        costNowTxt->set_text("Max");
    else
        FormatToString(skill.upgrade.price(), *costNowTxt);
}

engine::Task UpParameter::follow_balance() {
    for (;;) {
        CheckMaxLvl();
        co_await engine::real_time(0.15);
    }
}

void SwitchParams::show_tab(bool personal) const {
    playersSkills->set_active(personal);
    managerSkills->set_active(!personal);
}
