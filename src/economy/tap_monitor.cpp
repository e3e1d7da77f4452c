/*
 * Watches the speed of tapping by sampling the lifetime tap counter in three endless tasks. Two
 * keep the best minute and the best hour, the third disables both tap buttons for a while; they
 * share no state but that counter, which each compares with its value at the start of its window.
 */
#include "economy/tap_monitor.hpp"

#include "economy/statistics.hpp"
#include "engine/ui/controls.hpp"

#include <algorithm>

namespace {

/// Keeps in `record` the most taps within one of a series of windows, each looked at every `sample` seconds.
engine::Task keep_record(int* record, int window, int sample) {
    for (;;) {
        // Windows follow one another without overlap, so a burst across a border is split between
        // two.
        const int at_start = Stats::tapsAllStats;
        for (int elapsed = 0; elapsed < window; elapsed += sample) {
            co_await engine::real_time(sample);
            *record = std::max(*record, Stats::tapsAllStats - at_start);
        }
    }
}

}  // namespace

void CheckClicker::on_start() {
    start(keep_record(&Stats::maxTapMinuteStats, 60, 60));
    start(keep_record(&Stats::maxTapHoursStats, 3600, 120));
    start(lock_when_too_fast());
}

engine::Task CheckClicker::lock_when_too_fast() {
    constexpr int window = 5;
    for (;;) {
        const int at_start = Stats::tapsAllStats;
        co_await engine::real_time(window);
        // The limit is an average per second: with `quanityTapInChecks` at 10, 50 taps in the
        // window pass and 51 lock the buttons.
        if (Stats::tapsAllStats - at_start > quanityTapInChecks * window) {
            tapBttn->interactable = tapBttn1->interactable = false;
            co_await engine::real_time(90);
            tapBttn->interactable = tapBttn1->interactable = true;
        }
    }
}
