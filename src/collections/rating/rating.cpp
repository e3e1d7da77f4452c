/*
 * Turns gathered money into pending rating points at a growing price, and turns the rating into a
 * multiplier of income. The state is class-wide: on_create gives it starting values, lets the
 * record overwrite them, repairs what came in and then recomputes. RaitingNow spends the gathered
 * money at intervals, while CalculationRaitindBonus carries a change of points or weight on to the
 * board, the coins and the listeners.
 */
#include "collections/rating/rating.hpp"

#include "collections/ancient/ancient_data.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/economy.hpp"
#include "economy/hub.hpp"
#include "economy/ui/navigation.hpp"
#include "economy/ui/number_forms.hpp"
#include "economy/wallet.hpp"
#include "engine/number_text.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/record.hpp"
#include "engine/ui/text.hpp"

namespace {

// So many points are bought at one price before it grows.
constexpr double points_per_price = 10;
constexpr double first_growth = 2;
constexpr int first_museum_phase = 300;
constexpr int no_coin = -1;

/// The stored names of the fields, in their stored order.
struct SaveRaiting {
    static constexpr std::string_view key = "sr";

    // The members are references, so loading writes straight into the rating's fields and saving
    // reads their current values.
    double& raitingAllSR = Raiting::raitingAll;
    double& oneRaitingCostSR = Raiting::oneRaitingCost;
    double& allMoneytToGameSR = Raiting::allMoneytToGame;
    double& firstPriceSR = Raiting::fisrtPrice;
    double& allBonusWithoutPercentSR = Raiting::allBonusWithoutPercent;
    double& tagSR = Raiting::tags;
    double& coeficentRaitings = Raiting::coeficentRaitings;
    int& timeOfExpozitionCoinSR = Raiting::timeOfExpozitionCoin;
    int& timerNowSR = Raiting::timerNow;
    int& numberCoinToExpoSR = Raiting::numberCoinToExpo;
    int& timeBeforeExpoSR = Raiting::timeBeforeExpo;
    int& timeBeforeExpoNowSR = Raiting::timeBeforeExpoNow;

    RECORD_FIELDS(raitingAllSR, oneRaitingCostSR, allMoneytToGameSR, firstPriceSR, allBonusWithoutPercentSR, tagSR,
                  coeficentRaitings, timeOfExpozitionCoinSR, timerNowSR, numberCoinToExpoSR, timeBeforeExpoSR,
                  timeBeforeExpoNowSR)
};

/// The purchase of pending points ends only because their price grows, so whatever would keep it from growing goes.
void repair_point_price() {
    constexpr double least_growth = 1.01;
    constexpr double most_pending = 1e15;  // Adding one still counts.
    constexpr double farthest_growth = 1000;
    double& pending = Raiting::allBonusWithoutPercent;
    // The pending points are repaired before the threshold, which is judged against them below.
    pending = std::clamp(pending, 0.0, most_pending);
    if (Raiting::fisrtPrice < 1)
        Raiting::fisrtPrice = Raiting::fisrtPriceRaiting;
    if (Raiting::coeficentRaitings < least_growth)
        Raiting::coeficentRaitings = first_growth;
    // A threshold too far ahead would hold the price still for that many points: with 25 pending,
    // one of 5000 exceeds 1025 and becomes 35.
    if (Raiting::tags <= 0)
        Raiting::tags = points_per_price;
    else if (Raiting::tags > pending + farthest_growth)
        Raiting::tags = pending + points_per_price;
}

// The length is repaired first, since it limits the time gone by: 90000 and 95000 both end as
// 86399, while a length of 0 becomes 300.
void repair_museum_phase(int& length, int& gone_by) {
    constexpr int longest = 24 * 3600 - 1;
    length = length > 0 ? std::min(length, longest) : first_museum_phase;
    gone_by = std::clamp(gone_by, 0, length);
}

// Scientific notation keeps plain digits below 10,000. Mixed notation uses an exponent only for
// numbers that do not take letters; the rest fall through to the last line, where letters start at
// 1000.
std::string rating_text(double points) {
    const int notation = NumbersFormat::formatNumbers;
    if (notation == NumbersFormat::Scientific)
        return points >= 10'000 ? engine::exponent_text(points, 2) : engine::fixed_text(points, 0);
    if (notation == NumbersFormat::Mixed && !takes_letters_in_mixed_notation(points))
        return engine::exponent_text(points, 2);
    return points >= 1000 ? fixed_letters_text(points) : engine::fixed_text(points, 0);
}

}  // namespace

// LoadRt leaves early if there is no record, so the values set here are those of a new game.
void Raiting::on_create() {
    raitingAll = 0;
    oneRaitingCost = 1;
    coeficentRaitings = first_growth;
    clear_pending_points();
    timeOfExpozitionCoin = timeBeforeExpo = first_museum_phase;
    timerNow = timeBeforeExpoNow = 0;
    numberCoinToExpo = no_coin;
    LoadRt();
    // Subscribing after the load keeps a save from overwriting the record with starting values.
    hub_->moneyProgress->saved.subscribe(this, &Raiting::SaveRt);
    CalculationRaitindBonus();
}

void Raiting::LoadRt() {
    if (!engine::load_record(SaveRaiting::key, SaveRaiting().fields()))
        return;
    // With 0.0 as the first argument, std::max also turns a value that is not a number into 0.
    raitingAll = std::max(0.0, raitingAll);
    oneRaitingCost = std::max(0.0, oneRaitingCost);
    if (allMoneytToGame <= 0)
        allMoneytToGame = MoneyCounter::allMoney;
    repair_point_price();
    repair_museum_phase(timeOfExpozitionCoin, timerNow);
    repair_museum_phase(timeBeforeExpo, timeBeforeExpoNow);
    if (numberCoinToExpo < 0 || numberCoinToExpo >= AncientCoinData::coin_count)
        numberCoinToExpo = no_coin;
}

void Raiting::SaveRt() {
    engine::save_record(SaveRaiting::key, SaveRaiting().fields());
}

// The steps build on each other: the multiplier is derived from the bonus, and the event is raised
// once both and the coins' multiplier are up to date.
void Raiting::CalculationRaitindBonus() {
    raitingBonusALL = engine::finite(oneRaitingCost * raitingAll);
    RaitingIncrease();
    hub_->StartBlock();
    Coin::CalcBonusMultiplier();
    ChangeRaiting_Event.raise();
    hub_->createCoin->SpeedMoneyMining();
}

// The bonus is a percentage: 150 points of weight 2 give 300, and so a multiplier of 4.
void Raiting::RaitingIncrease() {
    raitingIncrease = (raitingBonusALL + 100) / 100;
}

// From a fresh start with growth 2, points 1 to 10 cost the first price; the tenth doubles it and
// moves the threshold to 20. Money exactly equal to the price is not spent.
void Raiting::buy_pending_points() {
    while (allMoneytToGame > fisrtPrice) {
        allMoneytToGame -= fisrtPrice;
        allBonusWithoutPercent += 1;
        if (allBonusWithoutPercent >= tags) {
            fisrtPrice = engine::finite(fisrtPrice * coeficentRaitings);
            tags += points_per_price;
        }
    }
}

// The growth factor is left alone, so the effect of the Flowing Hair signs outlasts a reset.
void Raiting::clear_pending_points() {
    allMoneytToGame = allBonusWithoutPercent = 0;
    tags = points_per_price;
    fisrtPrice = fisrtPriceRaiting;
}

// The first purchase happens as soon as the task starts, the following ones every 5 seconds of
// real time. The loop has no end of its own.
engine::Task Raiting::RaitingNow() {
    for (;;) {
        buy_pending_points();
        co_await engine::real_time(5);
    }
}

void Raiting::PuchaseAncientCoin() {
    navigation_->OpenUpgradeAncientCoin();
    navigation_->raitingPanel->hide();
}

// Needs a text on the same object. It reads the points as they are now, so call it after changing
// them, as RarePrice::pay does.
void TxtRaitingMain::FormatToString() {
    object().get<engine::Text>()->set_text(rating_text(Raiting::raitingAll));
}
