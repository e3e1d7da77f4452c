/*
 * Runs the board: it fills empty open slots with coins, either when a countdown runs out or after
 * enough taps, and shows the income they bring. Both routes end in create(), which places the
 * coins, pays knowledge and updates statistics. The number of filled slots is kept by the coins
 * themselves as they start and are disabled, while this code reads it to decide whether two coins
 * fit. A full board pauses the countdown. Changes to the interval, the taps and the open slots
 * arrive through events subscribed to at start.
 */
#include "economy/board/board.hpp"

#include "collections/achievements/achievements.hpp"
#include "collections/ancient/ancient_totals.hpp"
#include "economy/board/coin.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/knowledge.hpp"
#include "economy/statistics.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/variant_switch.hpp"

Coin* Slot::coin() const {
    return object().find<Coin>();
}

void Slot::ClickToSlot() {
    Coin* const selected = ManageCoin::coinForDestroy;
    if (coin() || !selected)
        return;
    // Changing the parent is the whole move, since a slot finds its coin among its children.
    selected->object().set_parent(object());
    selected->deselect();
}

void CreateCoin::on_start() {
    // This may run before the interval is known, because the countdown is set afresh further down.
    if (is_first_start())
        CreateOneCoin();
    MoneyProgress& economy = *hub_->moneyProgress;
    EventMan::createNewCoin.subscribe(this, &CreateCoin::SpeedMoneyMining);
    economy.CreatoinTimeEvent.subscribe(this, &CreateCoin::ChangeCraetionTime);
    economy.OpenSlotEvent.subscribe(this, &CreateCoin::OpenSlots);
    hub_->allAncientCoin->ChangeTaps_Event.subscribe(this, &CreateCoin::CheckTapsToCreateCoin);
    hub_->allAncientCoin->ChangeCreationTime_Event.subscribe(this, &CreateCoin::ChangeCraetionTime);

    // Has to be set before interval(), which divides by it.
    rwrSpeedBonusl = timer < 1 ? 1 : 5;
    timeForInstatiate = timeNow = interval();
    CheckTapsToCreateCoin();
    OpenSlots();
    // Follows OpenSlots, which clears the flag.
    isSlotsFilled = filledSlots >= engine::length(open_slots());
    start(CreateCoins());
}

std::span<const engine::Link<Slot>> CreateCoin::open_slots() const {
    // Capped by the slots that exist: 20 plus 12 keys on a board of 30 opens 30.
    const int count = std::min(openSlots + hub_->moneyProgress->openSlotKeyes, engine::length(all_Slots));
    return std::span(all_Slots).first(static_cast<std::size_t>(count));
}

std::vector<Coin*> CreateCoin::coins() const {
    std::vector<Coin*> found;
    for (const Slot* slot : all_Slots)
        if (Coin* const coin = slot->coin())
            found.push_back(coin);
    return found;
}

double CreateCoin::income_per_second() const {
    double sum = 0;
    // Each coin pays once per tick, and a tick takes about a second, so the payments add up to
    // income per second.
    for (const auto& coin : all_Coins)
        engine::add_to(sum, coin->coinBonus);
    return sum;
}

float CreateCoin::world_unit() const {
    const auto centre = [this](std::size_t slot) { return all_Slots[slot]->object().canvas_rect().centre(); };
    // The smaller of the horizontal and vertical distances between neighbours counts; a pitch of
    // 110 gives 50. Slot number `columns` lies right below slot 0, so the board needs at least six
    // slots.
    const float pitch = std::min((centre(1) - centre(0)).length(), (centre(columns) - centre(0)).length());
    return pitch / 2.2F;
}

Coin& CreateCoin::place_coin(Slot& slot) {
    Coin& coin = coinl();
    coin.object().set_parent(slot.object());
    AllCoins_List_Filling(coin, 1);
    return coin;
}

void CreateCoin::AllCoins_List_Filling(Coin& coin, int i) {
    if (i == -1)
        std::erase(all_Coins, &coin);
    else
        all_Coins.emplace_back(coin);
}

void CreateCoin::remove_all_coins() const {
    // Walks a separate list from coins(), because leave_board erases from all_Coins on the way.
    for (Coin* coin : coins())
        coin->leave_board();
}

// Asked for two coins with a single empty slot, it makes one and still returns true.
bool CreateCoin::create(int count) {
    int made = 0;
    for (Slot* slot : open_slots()) {
        if (made == count || slot->coin())
            continue;
        place_coin(*slot).object().play(engine::Motion::Pop);
        CheckGoldForCreate();
        engine::add_to(Stats::createCoinAllStats, 1);
        Achivement& tracks = *Achivement::instanse;
        tracks.CheckAch_ChangeImage(tracks.createCoin_array, tracks.createCoin_Lvl, Stats::createCoinAllStats);
        ++made;
    }
    return made > 0;
}

void CreateCoin::CheckGoldForCreate() {
    hub_->Know_Inc(hub_->knowledge->rewardBonus * hub_->knowledge->quanityGoldAtCreationValueNow);
}

bool CreateCoin::CheckToCreateCoinC() const {
    // Two coins need two empty slots: with 20 open, 18 filled still allows a pair and 19 does not.
    if (filledSlots >= engine::length(open_slots()) - 1)
        return false;
    // The chance is in percent and the draw in thousandths, so a chance of 5 succeeds on draws 0
    // to 49.
    return static_cast<float>(engine::random_int(0, 1000)) < hub_->moneyProgress->twoCoinChance * 10;
}

engine::Task CreateCoin::CreateCoins() {
    for (;;) {
        co_await engine::fixed_step();
        // The countdown keeps its value while the board is full and goes on from there.
        if (isSlotsFilled)
            continue;
        timeNow -= engine::fixed_step_seconds;
        UiManager::FillingImage(*coinsImageForLoad, timeNow, timeForInstatiate);
        if (timeNow <= 0)
            create_by_countdown(CheckToCreateCoinC() ? 2 : 1);
    }
}

void CreateCoin::create_by_countdown(int count) {
    // Adding the interval, instead of setting it, carries the overshoot along: -0.01 plus 5 leaves
    // 4.99.
    timeNow += timeForInstatiate;
    create(count);
    coinsImageForLoad->fill_amount = 1;
}

void CreateCoin::CreatCoinToTap() {
    // The minimum applies a lowered requirement to a count already running.
    set_taps_needed(std::min(coinTap, countTapToCreate) - 1);
    hub_->Tap_Inc(1);
    // On a full board each further tap tries again.
    if (coinTap <= 0)
        set_taps_needed(create(CheckToCreateCoinC() ? 2 : 1) ? countTapToCreate : 1);
}

void CreateCoin::CheckTapsToCreateCoin() {
    // At least one tap is always needed, however large the bonus: 10 - 12 gives 1.
    countTapToCreate = std::max(1, countToCreateBegininValue - AllAncientCoin::bonusTap_AncientCoin);
    set_taps_needed(std::min(coinTap, countTapToCreate));
}

void CreateCoin::set_taps_needed(int taps) {
    coinTap = taps;
    tapText->set_text(std::to_string(taps));
    tapText1->set_text(std::to_string(taps));
}

float CreateCoin::interval() const {
    // A creation time of 6 with a bonus of 1 gives 5 seconds, or 1 second under the fivefold
    // boost.
    return (hub_->moneyProgress->creationTime - AllAncientCoin::bonusCreationTime_AncientCoin) / rwrSpeedBonusl;
}

void CreateCoin::ChangeCraetionTime() {
    if (const float seconds = interval(); seconds != timeForInstatiate) {
        timeForInstatiate = seconds;
        // With 4 seconds left, a new interval of 3 cuts the wait to 3; a new interval of 6 leaves
        // it at 4 and applies from the next coin.
        timeNow = std::min(timeNow, seconds);
    }
}

void CreateCoin::OpenSlots() {
    // Newly opened slots make room, so the countdown may run again.
    isSlotsFilled = false;
    const std::size_t open_count = open_slots().size();
    for (std::size_t i = 0; i < all_Slots.size(); ++i) {
        const engine::Object& slot = all_Slots[i]->object();
        slot.get<engine::Image>()->color = engine::white.with_alpha(i < open_count ? 1 : 0.5F);
        slot.control()->interactable = i < open_count;
    }
}

void CreateCoin::SpeedMoneyMining() {
    TextForm::FormatToStringSpeed(income_per_second(), *moneyMiningSpeedNowText1, "+",
                                  uses_short_forms() ? " /c" : " /sec");
}

void CreateCoin::ReCalcAllCoinUpBonus() {
    // All coins are priced before the sum is shown, since it adds up their stored incomes.
    for (const auto& coin : all_Coins)
        coin->ChangeCoinBonus();
    SpeedMoneyMining();
}
