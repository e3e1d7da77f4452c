#pragma once

#include <cstdint>

namespace engine {

/// A reading of the local calendar and clock.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// The nearest date and time that exists, in the years 1 to 9999.
    DateTime nearest_valid() const;
    /// Seconds from the beginning of 1970 to `nearest_valid()`.
    std::int64_t seconds() const;
    static DateTime from_seconds(std::int64_t seconds);

    bool operator==(const DateTime&) const = default;
};

}  // namespace engine
