/*
 * Gives the tests their vocabulary for playing the game: launch it on a store, press and slide
 * controls, and read back the screen, the log and the saved data. Questions about the screen
 * filter a fresh list of its elements, and questions about saved data parse the current store
 * again, so answers are not kept between calls. A launch goes through the first scene to the main
 * one before a test takes over.
 */
#include "support/game_test.hpp"

#include "art/pictures.hpp"
#include "engine/application.hpp"
#include "engine/ui/text.hpp"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json stored_json(const std::string& store, std::string_view key, std::string_view field) {
    // A record is JSON text inside a string of the store's JSON, as in {"sv": "{\"day\":1}"}, so a
    // field needs a second parse. An absent setting returns as null before that, since null cannot
    // be read as a string.
    Json setting = Json::parse(store).value(key, Json());
    if (field.empty() || setting.is_null())
        return setting;
    return Json::parse(setting.get<std::string>()).value(field, Json());
}

void append_texts(const engine::Object& object, std::string& texts) {
    // Ends the descent here, so the children of a hidden object are left out as well.
    if (!object.shown())
        return;
    if (const auto* text = object.get<engine::Text>())
        texts += (texts.empty() ? "" : "|") + text->text();
    for (const auto& child : object.children())
        append_texts(*child, texts);
}

}  // namespace

GameTest::GameTest() {
    // The log grows through all launches of a test, so logged() also finds lines from before a
    // reopen.
    device.on_log = [this](std::string_view line) { log_.append(line).push_back('\n'); };
}

void GameTest::play(const Store& store, Launch how) {
    // Starts as an object so that an empty store becomes "{}" and not "null".
    Json json = Json::object();
    for (const auto& setting : store)
        std::visit([&](const auto& value) { json[setting.first] = value; }, setting.second);
    // Remembered before the store is filled in, and without a start time, so that reopen() goes on
    // from the saved data at the device's moved clock.
    launched_ = how;
    launched_.now.reset();
    how.store = json.dump();
    launch(how);
    press("ToMainScene.LoadScene");
}

void GameTest::reopen(double seconds_closed) {
    if (running())
        quit();
    // Moved after the quit, so the time away is not part of the played time.
    device.instant.utc += std::llround(seconds_closed * engine::one_second);
    launch(launched_);
    press("ToMainScene.LoadScene");
}

void GameTest::press(std::string_view handler, int nth) {
    // Does not end the test; later lines still run.
    if (const Refusal refusal = try_press(handler, nth))
        ADD_FAILURE() << *refusal;
}

void GameTest::press_times(int times, std::string_view handler, int nth) {
    for (int i = 0; i < times; ++i)
        press(handler, nth);
}

void GameTest::slide(std::string_view handler, float value, int nth) {
    if (const Refusal refusal = try_slide(handler, value, nth))
        ADD_FAILURE() << *refusal;
}

std::vector<Element> GameTest::controls(std::string_view handler) {
    std::vector<Element> elements = screen();
    std::erase_if(elements, [&](const Element& element) { return element.handler != handler; });
    return elements;
}

bool GameTest::enabled(std::string_view handler, int nth) {
    // With too few such controls at() throws, which fails the test.
    return controls(handler).at(static_cast<std::size_t>(nth)).enabled;
}

std::string GameTest::caption(std::string_view handler, int nth) {
    std::string texts;
    append_texts(*controls(handler).at(static_cast<std::size_t>(nth)).object, texts);
    return texts;
}

testing::AssertionResult GameTest::shows(std::string_view text) {
    if (std::ranges::any_of(screen(), [&](const Element& element) { return element.text == text; }))
        return testing::AssertionSuccess();
    std::string texts;
    append_texts(engine::world().canvas(), texts);
    return testing::AssertionFailure() << "the screen shows " << texts;
}

bool GameTest::shows_picture(std::string_view id) {
    return std::ranges::any_of(screen(), [&](const Element& element) { return element.picture == id; });
}

std::vector<int> GameTest::board() {
    std::vector<int> levels;
    for (const Element& coin : controls("Coin.ChooseCoin"))
        levels.push_back(std::stoi(coin.picture.substr(std::string_view("coin/").size())));
    return levels;
}

std::string GameTest::stored(std::string_view key, std::string_view field) {
    return stored_json(store(), key, field).dump();
}

double GameTest::stored_number(std::string_view key, std::string_view field) {
    return stored_json(store(), key, field).get<double>();
}

std::string GameTest::stored_fields(std::string_view key) {
    const Json record = Json::parse(stored_json(store(), key, {}).get<std::string>());
    std::string names;
    for (const auto& field : record.items())
        names += (names.empty() ? "" : " ") + field.key();
    return names;
}

bool GameTest::logged(std::string_view part) const {
    return log_.find(part) != std::string::npos;
}

void GameTest::expect_tidy_screen() {
    // The limit follows the view's scale: at 0.5 it is 47.75 pixels.
    const float smallest_target = 95.5F * application().view().a;
    // One pixel of slack on each side for rounding.
    const engine::Rect whole = engine::Rect{0, 0, device.screen.x, device.screen.y}.grown(1);
    for (const Element& element : screen()) {
        EXPECT_FALSE(element.overflows) << element.text.value_or("");
        EXPECT_TRUE(element.picture.empty() || art::has_picture(element.picture)) << element.picture;
        if (element.handler.empty())
            continue;
        EXPECT_GE(std::min(element.rect.width, element.rect.height), smallest_target) << element.handler;
        // A control in a list may lie outside the screen.
        EXPECT_TRUE(whole.contains(element.rect) || engine::list_around(element.object)) << element.handler;
    }
}
