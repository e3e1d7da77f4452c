/*
 * Plays the web variant with a simulated host and checks both directions of the bridge: the
 * requests that the game sends, and the calls that the host makes on it. Requests, downloads and
 * playing sounds are read from the device, and a test answers a download by writing its result
 * there. The last test makes the same calls where they must have no effect.
 */
#include "support/game_test.hpp"

#include "economy/wallet.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "rewards/reward_router.hpp"
#include "rewards/web_bridge.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class WebBridge : public GameTest {
protected:
    void play_hosted(const Store& store = {}) { play(store, {.variant = scenes::Variant::Web}); }
    void close_a_panel() {
        press("ButtonUpgrade.Upgrade");
        press("ButtonUpgrade.CloseUpPanel");
    }
    long interstitials() { return std::ranges::count(device.host_requests, "ShowAds"); }
    bool music_plays() { return !device.playing.empty(); }
    /// Ends the nth download with a new picture, and returns that.
    std::shared_ptr<engine::Surface> deliver(std::size_t nth) {
        const std::shared_ptr<engine::Surface> picture = device.cairo.create_surface(8, 8);
        *device.downloads.at(nth).second = {.finished = true, .picture = picture};
        // Gives the game time to notice the finished download.
        wait(0.1);
        return picture;
    }
};

TEST_F(WebBridge, AClosedPanelStopsTheMusicOnceInThreeMinutesAndTheHostBringsItBack) {
    play_hosted();
    // The first panel is closed at 179.5 seconds and asks for nothing, the second at 180 and stops
    // the music. The third, closed right after the host's call, shows that the three minutes have
    // begun again, and the second round repeats this from there.
    for (const int shown : {0, 1}) {
        wait(179.5);
        close_a_panel();
        EXPECT_EQ(interstitials(), shown);
        EXPECT_TRUE(music_plays());
        wait(0.5);
        close_a_panel();
        EXPECT_FALSE(music_plays());
        host("StartMusik");
        close_a_panel();
        EXPECT_EQ(interstitials(), shown + 1);
        EXPECT_TRUE(music_plays());
    }

    device.playing.clear();
    // With the music stored as 0, the host's call must not start it.
    play_hosted({{"music", 0}});
    host("StartMusik");
    EXPECT_FALSE(music_plays());
}

TEST_F(WebBridge, TheHostLearnsOnlyOfACollectionLargerThanEver) {
    play_hosted({{"sv", R"({"allCoinSV": [3, 3, 4], "MaxCoinLvl": 5})"}});
    // The first merge stays within the stored maximum of 5 and is not reported; the second goes
    // beyond it, and the host is sent 6.
    press("Coin.ChooseCoin", 0);
    press("Coin.ChooseCoin", 1);
    EXPECT_THAT(device.host_requests, ElementsAre("Ready"));
    press("Coin.ChooseCoin", 0);
    press("Coin.ChooseCoin", 1);
    EXPECT_THAT(device.host_requests, ElementsAre("Ready", "LeaderBoardWr 6"));
}

TEST_F(WebBridge, ThePhotoThatArrivesLastStaysAndAFailureChangesNothing) {
    play_hosted();
    const YandexSDK& bridge = *YandexSDK::instance;
    // Taken before a photo is shown, because each of the two photos that follow moves the name 60
    // to the left, 120 in all.
    const engine::Vec2 centre = bridge.maxCoinName->canvas_rect().centre();
    EXPECT_FALSE(bridge.photo->shown());
    host("SetPhoto", "https://portal.example/first.png");
    EXPECT_TRUE(bridge.photo->shown());
    EXPECT_EQ(bridge.maxCoinName->canvas_rect(), engine::Rect::around(centre - engine::Vec2{60, 0}, {820, 80}));
    EXPECT_FALSE(bridge.photo->canvas_rect().touches(bridge.maxCoinName->canvas_rect()));
    expect_tidy_screen();

    host("SetPhoto", "https://portal.example/second.png");
    EXPECT_EQ(bridge.maxCoinName->canvas_rect().centre().x, centre.x - 120);
    host("SetPhoto", "https://portal.example/missing.png");
    EXPECT_EQ(device.downloads.at(1).first, "https://portal.example/second.png");
    // Delivered in reverse: the older request ends last, and its picture is the one that must
    // stay.
    deliver(1);
    const auto last = deliver(0);
    *device.downloads.at(2).second = {.finished = true, .error = "HTTP 404"};
    wait(0.1);
    EXPECT_EQ(bridge.userPhoto->texture, last);
    EXPECT_TRUE(logged("HTTP 404"));
}

TEST_F(WebBridge, ABonusFromTheHostIsNotGrantedASecondTime) {
    play_hosted();
    away(600);
    press("MoneyProgress.ShowReward");
    wait(61);
    host("GetRewardBonus");
    EXPECT_TRUE(logged("Get Bonus"));
    const double before = MoneyCounter::allMoney;
    press("MoneyProgress.GetOfflineBonus");
    // Ten minutes at 0.0001 a second make 0.06, doubled once 0.12. Another doubling would give
    // 0.24, far outside the tolerance.
    EXPECT_NEAR(MoneyCounter::allMoney - before, 2 * 600 * 0.0001, 0.01);
    EXPECT_TRUE(RewardADS::noAdsBonusReady);
}

TEST_F(WebBridge, CallsAreIgnoredBeforeTheMainScreenAndInTheMobileVariant) {
    // Stops short of the main scene, which play() would go on to.
    launch({.variant = scenes::Variant::Web});
    host("SetPhoto", "https://portal.example/me.png");
    EXPECT_TRUE(logged("not loaded"));

    play();
    // Longer than the three minutes after which the web variant would stop the music.
    wait(200);
    close_a_panel();
    EXPECT_TRUE(music_plays());
    device.playing.clear();
    host("StartMusik");
    host("SetPhoto", "https://portal.example/me.png");
    EXPECT_FALSE(music_plays());
    EXPECT_FALSE(YandexSDK::instance->photo->shown());
    EXPECT_TRUE(device.downloads.empty());
    EXPECT_TRUE(device.host_requests.empty());
}

}  // namespace
