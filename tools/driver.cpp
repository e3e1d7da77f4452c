// Plays the game headless: one JSON command a line in, one JSON answer a line out. See docs/driver.md.
#include "player/player.hpp"

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

// Turns a refusal into an exception, so that execute reports it in the same way as a malformed
// command.
void obey(const Refusal& refusal) {
    if (refusal)
        throw std::runtime_error(*refusal);
}

// A list of fewer than two numbers throws; entries after the second are ignored.
engine::Vec2 point(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

Launch launch_of(const Json& command) {
    Launch how;
    // The default stands in only for a missing member. A member of the wrong type throws, here and
    // for the language and seed below.
    const std::string variant = command.value("variant", "mobile");
    if (variant != "mobile" && variant != "web")
        throw std::runtime_error("the variant is \"mobile\" or \"web\"");
    how.variant = variant == "web" ? scenes::Variant::Web : scenes::Variant::Mobile;
    if (command.contains("screen"))
        how.screen = point(command["screen"]);
    if (!engine::Rect{1, 1, 8192, 8192}.contains(how.screen))
        throw std::runtime_error("a side of the screen is 1 to 8192 pixels");
    how.language = command.value("language", how.language);
    how.seed = command.value("seed", how.seed);
    if (command.contains("now")) {
        // Six numbers in the order of DateTime's fields, such as [2026, 1, 1, 12, 0, 0]; a shorter
        // list throws.
        const Json& now = command["now"];
        how.now = engine::DateTime{now.at(0), now.at(1), now.at(2), now.at(3), now.at(4), now.at(5)};
    }
    // The store is written as plain JSON inside the command, and handed on as text, which is how
    // the device keeps it.
    if (command.contains("store"))
        how.store = command["store"].dump();
    return how;
}

// Members that do not apply are left out rather than set to null: "overflows" comes only with a
// text, and "enabled" only with a named handler.
Json describe(const Element& element) {
    // The arithmetic is in double, so 12.34 is written as 12.3 and not with the stray digits of a
    // float.
    const auto rounded = [](float pixels) { return std::round(pixels * 10.0) / 10; };
    const engine::Rect& rect = element.rect;
    Json json{{"rect", {rounded(rect.x), rounded(rect.y), rounded(rect.width), rounded(rect.height)}}};
    if (element.text) {
        json["text"] = *element.text;
        json["overflows"] = element.overflows;
    }
    if (!element.picture.empty())
        json["picture"] = element.picture;
    if (!element.handler.empty()) {
        json["handler"] = element.handler;
        json["enabled"] = element.enabled;
    }
    return json;
}

/// The commands that need a running application.
void play(Player& player, const std::string& verb, const Json& command, Json& answer) {
    const auto text = [&](const char* member) { return command.at(member).get<std::string>(); };
    if (verb == "wait") {
        player.wait(command.at("seconds"));
    } else if (verb == "screen") {
        // Set before the loop, so that a screen without elements still answers with an empty list.
        answer["elements"] = Json::array();
        for (const Element& element : player.screen())
            answer["elements"].push_back(describe(element));
    } else if (verb == "press") {
        obey(player.try_press(text("handler"), command.value("nth", 0)));
    } else if (verb == "slide") {
        obey(player.try_slide(text("handler"), command.at("value"), command.value("nth", 0)));
    } else if (verb == "tap") {
        player.tap(point(command.at("at")));
    } else if (verb == "drag") {
        player.drag(point(command.at("from")), point(command.at("to")));
    } else if (verb == "away") {
        player.away(command.at("seconds"));
    } else if (verb == "quit") {
        player.quit();
    } else if (verb == "host") {
        // A string goes to the host without its quotes, anything else as JSON text. Without an
        // argument the call gets an empty string.
        const Json argument = command.value("argument", Json(""));
        player.host(text("call"), argument.is_string() ? argument.get<std::string>() : argument.dump());
    } else if (verb == "handlers") {
        answer["handlers"] = player.handlers();
    } else if (verb == "shot") {
        obey(player.shot(text("path")));
    } else {
        throw std::runtime_error("there is no command \"" + verb + "\"");
    }
}

// Gives one answer for any line: whatever throws, from the parser to a refusal, drops the answer
// begun here and becomes "ok": false with the reason. Launch, store and kill are handled before
// the check for a running application because they work without one.
Json execute(Player& player, const std::string& line) {
    try {
        const Json command = Json::parse(line);
        const std::string verb = command.at("do");
        Json answer{{"ok", true}};
        if (verb == "launch")
            player.launch(launch_of(command));
        else if (verb == "store")
            answer["store"] = Json::parse(player.store());
        else if (verb == "kill")
            player.kill();
        else if (player.running())
            play(player, verb, command, answer);
        else
            throw std::runtime_error("the application is not running");
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

int main() {
    Player player;
    // Logs go to the error stream, as the output stream must hold nothing but answers.
    player.device.on_log = [](std::string_view line) { std::cerr << line << '\n'; };
    // Blank lines get no answer. Broken UTF-8 is replaced while dumping, because an exception here
    // would be outside execute's try block and end the driver.
    for (std::string line; std::getline(std::cin, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            std::cout << execute(player, line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
                      << std::flush;
}
