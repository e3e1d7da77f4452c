/*
 * Runs the real desktop platform on SDL's dummy drivers and checks its language choice, address
 * opening, sound thread and scrolling. The fixture gives each test a fresh temporary folder and a
 * new platform, and puts the environment back afterwards. Work done outside the test's thread is
 * awaited by polling with `eventually`, while input is queued as SDL events before the main loop
 * starts.
 */
#include "platform/desktop/desktop_platform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

using namespace engine;

/// The desktop on SDL's drivers that need neither a screen nor a sound card.
class DesktopTest : public testing::Test {
protected:
    // The drivers must be chosen before the platform is built, because SDL reads these variables
    // when it initialises.
    DesktopTest() {
        set("SDL_VIDEODRIVER", "dummy");
        set("SDL_AUDIODRIVER", "dummy");
        desktop.emplace("Test", folder);
    }
    ~DesktopTest() override {
        // The platform goes first, while its folder and the test's environment still exist.
        desktop.reset();
        for (const auto& [name, value] : old_environment_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        std::filesystem::remove_all(folder);
    }

    void set(const char* name, const std::string& value) {
        const char* const old = std::getenv(name);
        // try_emplace keeps the first value seen, so a variable set several times in one test
        // still returns to what it was before. The old value is copied before setenv, which may
        // invalidate the pointer from getenv.
        old_environment_.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    static bool eventually(const std::function<bool()>& condition) {
        // Gives up after 10,000 waits of 10 ms, about 100 seconds; a condition that holds at once
        // costs no wait.
        for (int tries = 0; tries < 10'000 && !condition(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return condition();
    }

    // Must be declared before `folder`: mkdtemp replaces the X's in this buffer in place to make
    // the unique name.
    std::string pattern = testing::TempDir() + "cabinet-XXXXXX";
    std::filesystem::path folder = mkdtemp(pattern.data());
    std::optional<platform::DesktopPlatform> desktop;

private:
    std::map<std::string, std::optional<std::string>> old_environment_;
};

TEST_F(DesktopTest, TheLanguageIsThatOfTheUsersMessages) {
    set("LANGUAGE", "");
    set("LC_ALL", "");
    set("LANG", "fr_FR.UTF-8");
    // LANGUAGE and LC_ALL are emptied above because they take precedence over LC_MESSAGES. An
    // empty LC_MESSAGES falls back to LANG, hence "fr". The three-letter code in "frp_FR" must not
    // be cut down to "fr", so it gives English.
    for (const auto& [messages, language] :
         {std::pair{"", "fr"}, {"pt_BR.UTF-8", "pt"}, {"C.UTF-8", "en"}, {"frp_FR", "en"}}) {
        set("LC_MESSAGES", messages);
        EXPECT_EQ(desktop->system_language(), language);
    }
}

TEST_F(DesktopTest, OnlyAWebAddressIsOpenedAndNoShellReadsIt) {
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho \"$# $1\" >>\"$0.log\"\n";
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    set("PATH", folder);
    const std::string address = "https://example.org/?a=$(b) c;'d'&e";
    desktop->open_address("file:///bin/sh");
    desktop->open_address(address);
    std::string opened;
    eventually([&] { return !!std::getline(std::ifstream(folder / "xdg-open.log"), opened); });
    // The count of 1 shows that the blank did not split the address, and the unchanged text that
    // `$(b)`, the quotes and `&` were not interpreted.
    EXPECT_EQ(opened, "1 " + address);
}

TEST_F(DesktopTest, SoundIsComputedAwayFromTheGamesThread) {
    // Static, so that the lambda can write to it without a capture. A default id stands for no
    // thread, which is how the wait below knows that rendering has begun.
    static std::atomic<std::thread::id> renderer;
    const auto render = [](int, std::span<float>) { renderer = std::this_thread::get_id(); };
    desktop->play(0, {.clip = {22050, 1000, render}});
    EXPECT_TRUE(eventually([] { return renderer != std::thread::id(); }));
    EXPECT_NE(renderer, std::this_thread::get_id());
}

TEST_F(DesktopTest, AFingerAndTheWheelScrollByTheWindowsPixels) {
    // Static because a local struct cannot use the automatic variables of the function around it.
    static float scrolled = 0;
    struct Gauge : Component {
        void on_quit() override { scrolled = object().child(0).position.y; }
    };
    const auto build = [](Scene& scene) {
        scene.canvas.edit_layout().flow = Flow::Scroll;
        scene.canvas.add<ScrollView>();
        scene.canvas.add<Gauge>();
        Object& content = Object::create();
        content.edit_layout().height = 10'000;
        content.set_parent(scene.canvas);
    };
    // The quit event comes last, so `on_quit` reads the position after the scrolling. Both finger
    // events carry the same id, which does not fit in 32 bits; cut to that size it would become 0.
    for (SDL_Event event : {
             SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -3, .mouseX = 50, .mouseY = 50}},
             SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5F, .y = 0.75F}},
             SDL_Event{.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 1LL << 40, .x = 0.5F, .y = 0.25F}},
             SDL_Event{.type = SDL_QUIT},
         })
        SDL_PushEvent(&event);
    desktop->run({.scenes = {build}, .draw_picture = [](std::string_view, Painter&, Vec2) { return true; }}, "");
    // The finger moves from 0.75 to 0.25 of the height, half of 1920 or 960; the wheel's three
    // notches add 480, which makes 1440.
    EXPECT_NEAR(scrolled, 1920 / 4 + 1920 / 2, 1);
}

}  // namespace
