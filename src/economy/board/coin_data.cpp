/*
 * Drives the income beat that coins subscribe to, keeps coin names in the current language, and
 * guards grade lookups.
 */
#include "economy/board/coin_data.hpp"

#include "collections/achievements/achievements.hpp"
#include "economy/statistics.hpp"
#include "engine/numbers.hpp"
#include "engine/object.hpp"
#include "localisation/language.hpp"

void CoinData::on_create() {
    if (!engine::keep_only_one(object(), tag))
        return;
    engine::Single<Language>()->applied.subscribe(this, &CoinData::LangChange);
}

void CoinData::LangChange() {
    nameCoin = TranslateData::coinNames(Language::langv);
}

int CoinData::grade(int level) const {
    const int grade = engine::at(commonCoin_UpLvl, level);
    // A stored grade outside the valid range counts as none, 0.
    return grade >= 0 && grade <= maxUpCommonCoin ? grade : 0;
}

engine::Task CoinData::tick() {
    for (;;) {
        // Coins pay here and shrink back half a second later, so one round takes about a second
        // and counts as one in the play time.
        OnMonneAddEvent.raise();
        engine::add_to(Stats::timeForGame, 1);
        Achivement& tracks = *Achivement::instanse;
        tracks.CheckAch_ChangeImage(tracks.timeInGame_array, tracks.timeInGame_Lvl, Stats::timeForGame);
        co_await engine::real_time(0.5);
        OnIncreaseSizeCoinEvent.raise();
        co_await engine::real_time(0.5);
    }
}
