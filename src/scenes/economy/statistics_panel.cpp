/*
 * Fills the statistics panel with four cards of figures and adds a separate dialog for world
 * statistics. A StatsText component is put on the panel first; its text fields are then tied to
 * the rows, so the figures appear once it writes them. The hub's statsPanel object must exist
 * before this runs.
 */
#include "economy/ui/navigation.hpp"
#include "economy/ui/statistics_text.hpp"
#include "localisation/language.hpp"
#include "scenes/screens.hpp"

namespace scenes {
namespace {

namespace text = theme::text;

// The caption's type is left open because rows are named both by tables from TranslateData and by
// labels from Language. The caption grows and pushes the value to the far end, so the values line
// up down the card.
Widget statistic(const Widget& emblem, auto& caption, Link<Text>& value) {
    return row({emblem.size(56), label(caption, text::body).align(Place::Start).grow(), label(value, text::value)})
        .grow();
}

/// The sections share the panel's height by the number of lines that each is worth.
Widget section(float worth, const Widgets& lines) {
    // The worths used below add up to 4 + 5 + 3 + 3 = 15, so the first card has 4 of 15 shares. A
    // card of gifts counts as 3 though it holds one statistic, since its row of grades is worth
    // two lines. Adding a statistic to a card means raising its worth by one.
    return card(lines).gap(14).grow(worth);
}

}  // namespace

void build_statistics_panel(Stage& stage) {
    auto& hub = the<ButtonUpgrade>();
    auto& words = the<Language>();
    // Created ahead of the layout, because the rows and both handlers for the world statistics
    // refer to it.
    auto& stats = hub.statsPanel->add<StatsText>();
    Widget(*hub.statsPanel)
        .add({panel({
            header(label(TranslateData::statsLrnPanel, text::title), HANDLER(hub, CloseStatisticPanel),
                   {round_button("icon/world", HANDLER(stats, OpenWorldStats))}),
            list({
                section(4,
                        {
                            statistic(icon("icon/sands-of-time"), TranslateData::timeAchTxt, stats.timeInGame),
                            statistic(picture(Currency::Rating), words.raitingAllStats, stats.ratingAllTxt),
                            statistic(picture(Currency::Gold), words.goldAllStats, stats.goldAllTxt),
                            statistic(picture(Currency::Knowledge), words.knowledgeAllStats, stats.knowAllTxt),
                        }),
                section(5,
                        {
                            statistic(picture(Currency::Money), words.createCoinsStats, stats.createCoinAllTxt),
                            statistic(picture(Currency::Merges), words.connectionAllStats, stats.combineAllTxt),
                            statistic(picture(Currency::Taps), words.clicksAllStats, stats.tapsAllTxt),
                            statistic(icon("icon/stopwatch"), words.maxClickMinuteStats, stats.maxTapsInMinTxt),
                            statistic(icon("icon/alarm-clock"), words.maxClickHourStats, stats.maxTapsInHoursTxt),
                        }),
                section(3,
                        {
                            statistic(icon("icon/present"), words.giftCommonStats, stats.giftCommonCoinAllTxt),
                            by_grade(stats.common_by_grade),
                        }),
                section(3,
                        {
                            statistic(picture("museum/exhibition", theme::icon), words.giftAnciencStats,
                                      stats.giftAncientCoinAllTxt),
                            by_grade(stats.ancient_by_grade),
                        }),
            }),
        })});
    // Stands among the stage's dialogs instead of inside the panel, yet the same StatsText opens
    // and closes it, through the globe button in the panel's header and the close button here.
    stage.dialogs.add({
        dialog({
                   header(label(TranslateData::worldStatistics, text::title), HANDLER(stats, CloseWorldStats)),
                   icon("icon/world", 240, theme::quiet),
                   label(words.inDevelopment1, text::heading),
               })
            .bind(stats.WorldStats),
    });
}

}  // namespace scenes
