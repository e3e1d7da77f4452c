/*
 * Translates between the running game and its stored record. Loading brings each value into its
 * valid range, then restores the levels, the values derived from them, the boosts and finally the
 * board. Saving first lets others credit what they owe, then copies the state into a fresh record
 * and stores it together with the offline offer. Both directions share for_each_level, so an
 * upgrade and its field are paired in one place.
 */
#include "economy/economy_record.hpp"

#include "collections/ancient/ancient_totals.hpp"
#include "economy/board/board.hpp"
#include "economy/board/coin.hpp"
#include "economy/board/coin_data.hpp"
#include "economy/board/merging.hpp"
#include "economy/economy.hpp"
#include "economy/knowledge.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/services.hpp"
#include "engine/settings.hpp"
#include "rewards/boost_durations.hpp"

namespace {

// Auto-merge charges for a game whose record could not be loaded.
constexpr int first_charges = 8;

engine::DateTime save_time(const EconomyRecord& sv) {
    const std::vector<int>& date = sv.dateSV;
    // A record without a full date yields the default date, which stands for no save time.
    if (date.size() < 6)
        return {};
    return engine::DateTime{date[0], date[1], date[2], date[3], date[4], date[5]}.nearest_valid();
}

std::vector<int> grades(const EconomyRecord& sv) {
    std::vector<int> table = sv.commonCoinUpLvl;
    if (table.empty()) {
        constexpr std::array older_values{1, 2, 4, 6, 10};
        for (const int value : sv.knowledgeCommonCoinsArraySv) {
            // Older records hold a value in place of the grade, and its position in the table is
            // the grade: 6 becomes 3, while an unlisted 5 becomes 0.
            const auto found = std::ranges::find(older_values, value);
            table.push_back(found == older_values.end() ? 0 : static_cast<int>(found - older_values.begin()));
        }
    }
    // Short tables are padded with grade 0 and long ones cut, so that every level has an entry.
    // The clamp then keeps the shift in grade_factor within range.
    table.resize(CoinData::level_count);
    for (int& grade : table)
        grade = std::clamp(grade, 0, CoinData::maxUpCommonCoin);
    return table;
}

int seconds_left(double stored, int duration) {
    // Rounds up so that a started second still counts: 12.3 becomes 13. Negative times become 0
    // and long ones are cut to the duration.
    return std::clamp(engine::to_int(std::ceil(stored)), 0, duration);
}

/// A factor of 2 that outlived its timer would never be switched off.
double boost_factor(double stored, double seconds) {
    return stored > 1 && seconds > 0 ? 2 : 1;
}

}  // namespace

// An upgrade left out here would load at its initial level, and its field would be stored as 0,
// because each save starts from an empty record.
void MoneyProgress::for_each_level(Save& sv, const auto& visit) const {
    visit(creation_time, sv.levelCreationTimeSV);
    visit(two_coins, sv.levelTwoCoinSV);
    visit(coin_age, sv.levelCoinAgeSV);
    visit(crazy_profit, sv.levelCrazyProfitSV);
    visit(vf_chance, sv.vf_levelSv);
    visit(xf_chance, sv.xf_levelSv);
    visit(merge_value, sv.connectLvl_Gold);
    visit(batch_period, sv.levelCreateKeyesSV);
    visit(money_boom, sv.levelMoneyBoomKeyesSV);
    visit(big_discount, sv.levelBigDiscountSV);
    visit(open_slot, sv.levelOpenSlotSV);
    visit(more_knowledge, sv.moreKnowLevelSv);
    visit(offline_knowledge, sv.know_Offline_levelSv);
    // These upgrades belong to the Knowledge object, but their levels are kept in this record.
    visit(knowledge->offline_gold, sv.gold_Offline_levelSv);
    visit(knowledge->gold_per_tap, sv.tapLvl_KnowledgeSv);
    visit(knowledge->gold_per_merge, sv.connectLvl_KnowledgeSv);
    visit(knowledge->au_chance, sv.au_levelSv);
    visit(knowledge->more_gold, sv.moreGoldLevelSv);
    visit(knowledge->knowledge_per_coin, sv.quanityGoldAtCreationLevelSv);
}

void MoneyProgress::load() {
    Save sv;
    // The offer is read only along with a record, since it belongs to that record's save time.
    if (engine::load_record(Save::key, sv.fields()))
        load_offer();
    else
        sv.conectQuanitySV = first_charges;

    // Negative balances become 0. With 0.0 as the first argument a NaN does too, because the
    // comparison with it is false.
    MoneyCounter::allMoney = std::max(0.0, sv.allmoneySV);
    MoneyCounter::allKeyes = std::max(0.0, sv.allKeyesSV);
    MoneyCounter::knowledge = std::max(0.0, sv.knowledgeSV);
    MoneyCounter::tapQuanity = std::max(0, sv.tapQuanitySV);
    // The lower bound is 1, so a new game, whose field is 0, starts at 1.
    MoneyCounter::MaxCoinAllTime = std::clamp(sv.MaxCoinLvl, 1, CoinData::level_count);
    quanityConnections = std::max(0, sv.quanityConnecoinSV);
    CombineCoins::conectQuanity = std::max(0, sv.conectQuanitySV);
    allCoinBonus = std::max(0.0, sv.allCoinBonusSV);
    dateTime = save_time(sv);
    timeForCreateKeyesNow = std::max(0.0F, sv.timeForCreateKeyesNowSV);
    allAncientCoin->load(sv.openCoinListSv);
    coinData->commonCoin_UpLvl = grades(sv);

    // Levels must be in place before derive_values, which computes the working values from them.
    for_each_level(sv, [](const auto& upgrade, int level) { upgrade.load(level); });
    derive_values();
    load_boosts(sv);
    load_board(sv);
}

void MoneyProgress::load_boosts(const Save& sv) {
    // Each time is set before its factor, which is judged by the limited time: a stored factor of
    // 2 with no seconds left comes back as 1.
    adsTimeBonus = seconds_left(sv.adsTimeBonusSV, BoostDurations::standartTimeToReward);
    adsCoefBonus = boost_factor(sv.adsCoefBonusSV, adsTimeBonus);
    goldTimerRewardNow = seconds_left(sv.goldTimerRewardNowSv, BoostDurations::standartTimeToReward);
    goldReawrdCoef = boost_factor(sv.goldReawrdCoefSv, goldTimerRewardNow);
    knowledge->timer = seconds_left(sv.timerKnowledge, BoostDurations::standartTimeToReward);
    createCoin->timer = seconds_left(sv.timerSpeed, BoostDurations::createBonusToReward);
}

void MoneyProgress::load_board(const Save& sv) {
    // These incomes are provisional: every coin is priced again when the ancient coins' totals start.
    Coin::CalcBonusMultiplier();
    // The shorter of the two lists sets the limit, so a record from a board of another size still
    // loads.
    for (std::size_t i = 0; i < std::min(sv.allCoinSV.size(), createCoin->all_Slots.size()); ++i) {
        // Any negative level counts as an empty slot, not just the marker that saving writes.
        if (sv.allCoinSV[i] < 0)
            continue;
        Coin& coin = createCoin->place_coin(*createCoin->all_Slots[i]);
        coin.coinLevel1 = std::min(sv.allCoinSV[i], Coin::maxLevelCoin);
        coin.ChangeCoinAge();
    }
}

void MoneyProgress::SaveM() {
    // Opened before the event, so that whatever the subscribers store falls within the same whole
    // save as the record.
    const engine::Settings::WholeSave whole(engine::settings());
    rewards_due.raise();
    keep_whole();
}

void MoneyProgress::keep_whole() {
    const engine::Settings::WholeSave whole(engine::settings());
    // Must come before the balances are copied: the auto-merge, for one, pays its owed reward
    // here, and a later call would leave that out of the record.
    saving.raise();

    Save sv;
    sv.allmoneySV = MoneyCounter::allMoney;
    sv.allKeyesSV = MoneyCounter::allKeyes;
    sv.knowledgeSV = MoneyCounter::knowledge;
    sv.tapQuanitySV = MoneyCounter::tapQuanity;
    sv.MaxCoinLvl = MoneyCounter::MaxCoinAllTime;
    sv.quanityConnecoinSV = quanityConnections;
    sv.conectQuanitySV = CombineCoins::conectQuanity;
    sv.timeForCreateKeyesNowSV = timeForCreateKeyesNow;
    sv.openCoinListSv = allAncientCoin->openCoinList;
    sv.commonCoinUpLvl = coinData->commonCoin_UpLvl;
    for_each_level(sv, [](const auto& upgrade, int& level) { level = upgrade.level; });

    sv.adsCoefBonusSV = adsCoefBonus;
    sv.adsTimeBonusSV = adsTimeBonus;
    sv.goldReawrdCoefSv = goldReawrdCoef;
    sv.goldTimerRewardNowSv = goldTimerRewardNow;
    sv.timerKnowledge = knowledge->timer;
    sv.timerSpeed = createCoin->timer;

    // Empty slots are written too, because load_board finds a coin's slot by its index: a single
    // level 3 on the second of three slots gives -2, 3, -2.
    for (const Slot* slot : createCoin->all_Slots)
        sv.allCoinSV.push_back(slot->coin() ? slot->coin()->coinLevel1 : Save::empty_slot);
    sv.allCoinBonusSV = createCoin->income_per_second();

    const engine::DateTime time = engine::local_time();
    // The order must match the one in which save_time reads it.
    sv.dateSV = {time.year, time.month, time.day, time.hour, time.minute, time.second};

    // The offer goes with the save time: the time before it is on offer, or paid.
    engine::save_record(Save::key, sv.fields());
    save_offer();
    // Raised last, so that subscribers find the record and the offer already written.
    saved.raise();
}

void MoneyProgress::LoadFocus() {
    Save sv;
    engine::load_record(Save::key, sv.fields());
    dateTime = save_time(sv);
    // Taken from the live board, unlike in load, because the coins are still in place here.
    allCoinBonus = createCoin->income_per_second();
}
