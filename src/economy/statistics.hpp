#pragma once

#include "engine/component.hpp"

class MoneyProgress;

/// The lifetime counters. The owner of a counted event adds to them in place; they are stored as "sSt" whenever the
/// economy record is. In the web-platform variant this component also saves the game every five seconds.
class Stats : public engine::Component {
public:
    static inline int& maxTapMinuteStats = engine::class_wide(0);
    static inline int& maxTapHoursStats = engine::class_wide(0);
    static inline double& goldAllStats = engine::class_wide(0.0);
    static inline double& knowledgeAllStats = engine::class_wide(0.0);
    static inline double& connectionAllStats = engine::class_wide(0.0);  ///< Merges.
    static inline int& tapsAllStats = engine::class_wide(0);

    /// Common coins given away: in all, and by grade.
    static inline int& giftCommonStats = engine::class_wide(0);
    static inline int& f_CommonStats = engine::class_wide(0);
    static inline int& vf_CommonStats = engine::class_wide(0);
    static inline int& xf_CommonStats = engine::class_wide(0);
    static inline int& au_CommonStats = engine::class_wide(0);
    static inline int& ms_CommonStats = engine::class_wide(0);

    /// Ancient coins exhibited: in all, and by grade.
    static inline int& giftAncientStats = engine::class_wide(0);
    static inline int& f_AncientStats = engine::class_wide(0);
    static inline int& vf_AncientStats = engine::class_wide(0);
    static inline int& xf_AncientStats = engine::class_wide(0);
    static inline int& au_AncientStats = engine::class_wide(0);
    static inline int& ms_AncientStats = engine::class_wide(0);

    static inline int& createCoinAllStats = engine::class_wide(0);
    static inline double& ratingAllStats = engine::class_wide(0.0);
    static inline int& timeForGame = engine::class_wide(0);  ///< Seconds of play.
    static inline int& findsCoinStats = engine::class_wide(0);

    /// The counters of a grade, 0 to 4.
    static int& common_given(int grade);
    static int& ancient_exhibited(int grade);

    void Save();
    /// False, with every counter at 0, if there is no record.
    bool Load();

private:
    void on_create() override;
    void on_start() override;
    engine::Task autosave();

    engine::Single<MoneyProgress> moneyProgress;
};
