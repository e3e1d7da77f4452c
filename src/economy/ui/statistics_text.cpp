/*
 * Copies the totals held in `Stats` into the panel's labels. Most counts go through the
 * whole-number form and so follow the player's notation, the time played is written as a clock,
 * and the counts by grade are plain digits whatever the notation. The other two methods only
 * switch the world statistics panel.
 */
#include "economy/ui/statistics_text.hpp"

#include "economy/statistics.hpp"
#include "economy/ui/number_forms.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"

void StatsText::FormatToString() {
    TextForm::FormatToString(Stats::ratingAllStats, *ratingAllTxt);
    TextForm::FormatToString(Stats::goldAllStats, *goldAllTxt);
    TextForm::FormatToString(Stats::knowledgeAllStats, *knowAllTxt);
    TextForm::FormatToString(Stats::connectionAllStats, *combineAllTxt);
    TextForm::FormatToString(Stats::tapsAllStats, *tapsAllTxt);
    TextForm::FormatToString(Stats::giftCommonStats, *giftCommonCoinAllTxt);
    TextForm::FormatToString(Stats::giftAncientStats, *giftAncientCoinAllTxt);
    TextForm::FormatToString(Stats::maxTapMinuteStats, *maxTapsInMinTxt);
    TextForm::FormatToString(Stats::maxTapHoursStats, *maxTapsInHoursTxt);
    TextForm::FormatToString(Stats::createCoinAllStats, *createCoinAllTxt);
    timeInGame->set_text(time_span_text(Stats::timeForGame));
    // One bound serves both arrays, which are declared with the same length.
    for (int grade = 0; grade < engine::length(common_by_grade); ++grade) {
        engine::at(common_by_grade, grade)->set_text(std::to_string(Stats::common_given(grade)));
        engine::at(ancient_by_grade, grade)->set_text(std::to_string(Stats::ancient_exhibited(grade)));
    }
}

void StatsText::OpenWorldStats() {
    WorldStats->toggle();
}

void StatsText::CloseWorldStats() {
    WorldStats->hide();
}
