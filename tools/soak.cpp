// Plays at random from the given stores and stops at the first fault. Best run under the sanitizers.

#include "engine/numbers.hpp"
#include "player/random_player.hpp"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr int actions_per_game = 1000;
constexpr std::array screens{engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}};
constexpr std::array languages{"ru", "en", "es", "de", "pt", "ja", "fr", "it", "pl"};

// The whole text must be a positive number, so "12x" and "0" are refused. Empty or out-of-range
// text leaves number untouched and is refused only because the caller starts it at 0.
bool read_number(std::string_view text, int& number) {
    return std::from_chars(text.begin(), text.end(), number).ptr == text.end() && number > 0;
}

/// The seed decides everything about a game, so that one that fails can be played again alone.
Launch launch_for(int seed, const std::vector<std::string>& stores) {
    // Dividing before the remainder makes the screen change every 4 seeds and the language every
    // 5. With two stores, seed 23 gives Mobile, 1536 by 2048, "pt" and the second store. Stores
    // are picked by position, so a replay needs the same list in the same order.
    return {
        .variant = seed % 7 < 2 ? scenes::Variant::Web : scenes::Variant::Mobile,
        .screen = engine::at(screens, seed / 4 % engine::length(screens)),
        .language = engine::at(languages, seed / 5 % engine::length(languages)),
        .seed = static_cast<std::uint64_t>(seed),
        .store = engine::at(stores, seed % engine::length(stores)),
    };
}

}  // namespace

// Exits with 0 when all games pass, 1 at a fault and 2 for bad arguments or an unreadable store.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    int first_seed = 0;
    int games = 0;
    if (arguments.size() < 3 || !read_number(arguments[0], first_seed) || !read_number(arguments[1], games)) {
        std::cerr << "Usage: cabinet-soak FIRST_SEED GAMES STORE...\nA game is " << actions_per_game << " actions.\n";
        return 2;
    }
    std::vector<std::string> stores;
    for (const std::string& path : std::span(arguments).subspan(2)) {
        std::ostringstream text;
        // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
        // is refused like a missing one.
        if (!(text << std::ifstream(path).rdbuf())) {
            std::cerr << "Cannot read " << path << '\n';
            return 2;
        }
        stores.push_back(text.str());
    }

    std::set<std::string> pressed;
    for (int seed = first_seed; seed - first_seed < games; ++seed) {
        // Printed before the game starts, so a crash still leaves its seed on the screen.
        std::cerr << "Seed " << seed << '\n';
        Player player;
        RandomPlayer fingers(player, launch_for(seed, stores));
        for (int action = 1; action <= actions_per_game; ++action) {
            if (const auto fault = fingers.act()) {
                const std::string picture = "soak-" + std::to_string(seed) + ".png";
                player.shot(picture);
                std::cerr << "Action " << action << ": " << *fault << "; see " << picture << '\n';
                return 1;
            }
        }
        // Handlers already in the set are not added again, so its size counts distinct ones across
        // games.
        pressed.merge(fingers.pressed);
    }
    std::cout << "Ran " << games * actions_per_game << " actions on " << pressed.size() << " different handlers\n";
}
