/*
 * Stores and restores the lifetime counters through a record made of references to them, so that
 * loading writes straight into the class-wide values. Creation subscribes to the economy's save
 * event, then loads; a game that has progress but no record gets its counters from the present
 * balances. The periodic save goes through the economy object, not through this component's own
 * method, so that both records are written together.
 */
#include "economy/statistics.hpp"

#include "collections/rating/rating.hpp"
#include "economy/economy.hpp"
#include "economy/wallet.hpp"
#include "engine/numbers.hpp"
#include "engine/record.hpp"
#include "rewards/variant_switch.hpp"

namespace {

/// The stored names of the counters, in their stored order.
struct SaveStast {
    static constexpr std::string_view key = "sSt";

    int& maxTapMinuteStatsSv = Stats::maxTapMinuteStats;
    int& maxTapHoursStatsSv = Stats::maxTapHoursStats;
    double& goldAllStatsSv = Stats::goldAllStats;
    double& knowledgeAllStatsSv = Stats::knowledgeAllStats;
    // The stored name speaks of combining, but the counter bound here is that of merges.
    double& combineAllStatsSv = Stats::connectionAllStats;
    int& tapsAllStatsSv = Stats::tapsAllStats;
    int& giftCommonStatsSv = Stats::giftCommonStats;
    int& giftAncientStatsSv = Stats::giftAncientStats;
    int& createCoinAllStatsSv = Stats::createCoinAllStats;
    double& ratingAllStatsSv = Stats::ratingAllStats;
    int& f_CommonStatsSv = Stats::f_CommonStats;
    int& vf_CommonStatsSv = Stats::vf_CommonStats;
    int& xf_CommonStatsSv = Stats::xf_CommonStats;
    int& au_CommonStatsSv = Stats::au_CommonStats;
    int& ms_CommonStatsSv = Stats::ms_CommonStats;
    int& f_AncientStatsSv = Stats::f_AncientStats;
    int& vf_AncientStatsSv = Stats::vf_AncientStats;
    int& xf_AncientStatsSv = Stats::xf_AncientStats;
    int& au_AncientStatsSv = Stats::au_AncientStats;
    int& ms_AncientStatsSv = Stats::ms_AncientStats;
    int& timeInGameSv = Stats::timeForGame;
    int& allFindCoinSv = Stats::findsCoinStats;

    // A counter missing from this list is neither saved nor loaded, nor is it reset and checked by
    // the loops over the fields.
    RECORD_FIELDS(maxTapMinuteStatsSv, maxTapHoursStatsSv, goldAllStatsSv, knowledgeAllStatsSv, combineAllStatsSv,
                  tapsAllStatsSv, giftCommonStatsSv, giftAncientStatsSv, createCoinAllStatsSv, ratingAllStatsSv,
                  f_CommonStatsSv, vf_CommonStatsSv, xf_CommonStatsSv, au_CommonStatsSv, ms_CommonStatsSv,
                  f_AncientStatsSv, vf_AncientStatsSv, xf_AncientStatsSv, au_AncientStatsSv, ms_AncientStatsSv,
                  timeInGameSv, allFindCoinSv)
};

// Calls `change` with the counter itself, as an int or a double, so the callback has to accept a
// reference to either. The temporary record may go before the loop ends, because the field
// pointers lead through its references to the counters in Stats.
void for_each_counter(const auto& change) {
    for (const engine::Fields::Field& field : SaveStast().fields().fields) {
        if (int* const* whole = std::get_if<int*>(&field))
            change(**whole);
        else
            change(*std::get<double*>(field));
    }
}

}  // namespace

// The array holds addresses, so the result refers to the counter itself and the caller can add to
// it in place: grade 3 gives `au_CommonStats`.
int& Stats::common_given(int grade) {
    return *engine::at(std::array{&f_CommonStats, &vf_CommonStats, &xf_CommonStats, &au_CommonStats, &ms_CommonStats},
                       grade);
}

int& Stats::ancient_exhibited(int grade) {
    return *engine::at(
        std::array{&f_AncientStats, &vf_AncientStats, &xf_AncientStats, &au_AncientStats, &ms_AncientStats}, grade);
}

void Stats::on_create() {
    moneyProgress->saved.subscribe(this, &Stats::Save);
    // After a load the stored counters stand, and on a first start they stay at the 0 that Load
    // has set; only the case left over is filled in below.
    if (Load() || is_first_start())
        return;
    // A game that was saved without statistics has earned at least what it holds.
    goldAllStats = MoneyCounter::allKeyes;
    knowledgeAllStats = MoneyCounter::knowledge;
    connectionAllStats = moneyProgress->quanityConnections;
    tapsAllStats = MoneyCounter::tapQuanity;
    ratingAllStats = Raiting::raitingAll;
}

void Stats::on_start() {
    if (AdsControler::instance->CheckYandex())
        start(autosave());
}

engine::Task Stats::autosave() {
    for (;;) {
        // Waits before saving, so the first save comes five seconds after the start and not during
        // it.
        co_await engine::real_time(5);
        moneyProgress->SaveM();
    }
}

void Stats::Save() {
    engine::save_record(SaveStast::key, SaveStast().fields());
}

bool Stats::Load() {
    // The counters are class-wide and may hold earlier values; clearing them first leaves 0
    // wherever the record supplies nothing.
    for_each_counter([](auto& counter) { counter = 0; });
    const bool found = engine::load_record(SaveStast::key, SaveStast().fields());
    // Lifetime counters are never negative: a stored -5 becomes 0 and 12 stays. The test is
    // written so that NaN, which fails each comparison, becomes 0 too.
    for_each_counter([](auto& counter) { counter = counter > 0 ? counter : 0; });
    return found;
}
