/*
 * Converts between calendar readings and seconds since 1970, with no regard to time zones.
 * Readings are brought into range first, so `seconds()` accepts any field values, and
 * `from_seconds()` gives back the valid reading.
 */
#include "engine/date_time.hpp"

#include <algorithm>
#include <chrono>

namespace engine {

namespace chrono = std::chrono;

DateTime DateTime::nearest_valid() const {
    DateTime valid{std::clamp(year, 1, 9999), std::clamp(month, 1, 12),  1,
                   std::clamp(hour, 0, 23),   std::clamp(minute, 0, 59), std::clamp(second, 0, 59)};
    // Needs the year and month already clamped: 31 February becomes the 28th in 2023 and the 29th
    // in 2024.
    const chrono::day last_day = (chrono::year(valid.year) / valid.month / chrono::last).day();
    valid.day = std::clamp(day, 1, static_cast<int>(static_cast<unsigned>(last_day)));
    return valid;
}

std::int64_t DateTime::seconds() const {
    const DateTime valid = nearest_valid();
    const std::int64_t days =
        chrono::sys_days(chrono::year(valid.year) / valid.month / valid.day).time_since_epoch().count();
    return ((days * 24 + valid.hour) * 60 + valid.minute) * 60 + valid.second;
}

DateTime DateTime::from_seconds(std::int64_t seconds) {
    const chrono::sys_seconds moment{chrono::seconds(seconds)};
    // Rounds down, not towards zero, so that the time of day is not negative before 1970: -1 gives
    // 23:59:59 on 31 December 1969.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const auto since_midnight = static_cast<int>((moment - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            since_midnight / 3600,
            since_midnight / 60 % 60,
            since_midnight % 60};
}

}  // namespace engine
