/*
 * Reads the command line into `Options`, and finds the default folder for the saved game from the
 * environment.
 */
#include "platform/desktop/options.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform {

const std::string_view Options::usage = R"(Usage: coin-cabinet [--variant mobile|web] [--data-dir DIR]

An idle and merge game about coin collecting.

  --variant NAME  "mobile" (the default), or "web" for the game as it runs inside a host page
  --data-dir DIR  keep the saved game in DIR, not in $XDG_DATA_HOME/coin-cabinet
                  (usually ~/.local/share/coin-cabinet)
  --help          show this text
)";

// An option given twice keeps its last value. `--help` does not end the reading, so a mistake
// after it still throws.
Options Options::parse(std::span<const std::string_view> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument(*next++);
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        // Without a "=", `name` is the whole argument and the value is the next one, unless that
        // starts with "--". So "--variant=web" and "--variant web" are the same, and "--data-dir
        // --help" lacks a value.
        const std::string name = argument.substr(0, argument.find('='));
        if (name != "--variant" && name != "--data-dir")
            throw std::invalid_argument("there is no option \"" + argument + "\"");

        std::string value;
        if (name != argument)
            value = argument.substr(name.size() + 1);
        else if (next != arguments.end() && !next->starts_with("--"))
            value = *next++;
        if (value.empty())
            throw std::invalid_argument(name + " needs a value");

        if (name == "--data-dir")
            options.data_dir = value;
        else if (value == "mobile" || value == "web")
            options.web_variant = value == "web";
        else
            throw std::invalid_argument(R"(the variant is "mobile" or "web", not ")" + value + '"');
    }
    return options;
}

// A relative path in either variable is passed over like a missing one, since it would make the
// folder depend on where the game was started.
std::filesystem::path user_data_dir() {
    if (const char* const data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "coin-cabinet";
    if (const char* const home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local/share/coin-cabinet";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

}  // namespace platform
