#pragma once

#include <string_view>

/// What only the game's publisher knows. The control of a setting that is empty is not shown.
struct Publisher {
    std::string_view store_page;       ///< The address that "Leave a review" opens, in the menu and in the prompt.
    std::string_view russian_chat;     ///< The address of the community chat, for a device set to Russian.
    std::string_view other_chat;       ///< That for every other device, whatever language the game is shown in.
    std::string_view support_address;  ///< The e-mail address that the menu shows and copies to the clipboard.
    std::string_view testers;          ///< The names that the menu thanks, as they are to be shown.
};

/// The settings that the game is built with: fill them in here, and build again.
inline constexpr Publisher publisher_settings{
    .store_page = "",
    .russian_chat = "",
    .other_chat = "",
    .support_address = "",
    .testers = "",
};
