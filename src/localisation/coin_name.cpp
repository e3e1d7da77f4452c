/*
 * Cuts a coin's name at its last dash by trying ever shorter heads of it, then trims the spaces
 * from both parts.
 */
#include "localisation/coin_name.hpp"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> dashes = {"-", "\u2013", "\u2014"};

std::string_view without_outer_spaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

CoinName split_coin_name(std::string_view name) {
    for (auto end = name.size(); end > 0; --end) {
        const auto head = name.substr(0, end);
        for (const auto dash : dashes) {
            // Tested as a suffix because the longer dashes take several bytes; dash.size() then
            // removes the whole dash.
            if (head.ends_with(dash)) {
                return {without_outer_spaces(head.substr(0, end - dash.size())),
                        without_outer_spaces(name.substr(end))};
            }
        }
    }
    return {without_outer_spaces(name), {}};
}
