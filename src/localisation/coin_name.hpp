#pragma once

#include <string_view>

/// The two halves of a common coin's name, such as "Venezuela - Centimo". Both view the name that was split.
struct CoinName {
    std::string_view country;
    std::string_view denomination;
};

/// Splits at the last hyphen, en dash or em dash, since only the country may hold dashes of its own, and drops the
/// spaces around both halves. A name without a dash is all country.
CoinName split_coin_name(std::string_view name);
