/*
 * Turns the command line into one run of the game on the desktop and reports the outcome as the
 * exit code: 0 after a run or the help text, 2 for std::invalid_argument, 1 for other standard
 * exceptions.
 */
#include "platform/desktop/desktop_platform.hpp"
#include "platform/desktop/options.hpp"
#include "scenes/game.hpp"

#include <iostream>

int main(int count, char** arguments) {
    try {
        const auto options = platform::Options::parse(std::vector<std::string_view>(arguments + 1, arguments + count));
        if (options.help) {
            std::cout << platform::Options::usage;
            return 0;
        }
        platform::DesktopPlatform desktop("Coin Cabinet",
                                          options.data_dir.empty() ? platform::user_data_dir() : options.data_dir);
        desktop.run(scenes::make_game(options.web_variant ? scenes::Variant::Web : scenes::Variant::Mobile),
                    "currency/money");
        return 0;
    } catch (const std::invalid_argument& error) {
        // This handler has to stand before the next one, whose base class would otherwise catch
        // the exception first.
        std::cerr << "coin-cabinet: " << error.what() << "\nTry coin-cabinet --help.\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "coin-cabinet: " << error.what() << '\n';
        return 1;
    }
}
