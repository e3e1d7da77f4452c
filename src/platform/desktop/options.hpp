#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace platform {

/// What the command line asks for.
struct Options {
    bool help = false;
    bool web_variant = false;
    std::filesystem::path data_dir;  ///< Empty: the user's own.

    static const std::string_view usage;
    /// Takes the arguments after the program's name. Throws `std::invalid_argument`, with a sentence for the user.
    static Options parse(std::span<const std::string_view> arguments);
};

/// The game's folder among the user's data. Throws if the user has no home.
std::filesystem::path user_data_dir();

}  // namespace platform
