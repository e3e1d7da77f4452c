/*
 * Launches scenes at portrait and landscape sizes to check how the layout adapts to the screen.
 * One test builds a bare scene of four tagged objects and compares the scales and heights they end
 * up with against a table. The other plays the game itself and compares the rectangles of its
 * controls. Both launch again for each size.
 */
#include "support/game_test.hpp"

#include "economy/ui/screen_ratio.hpp"
#include "engine/application.hpp"
#include "engine/object.hpp"
#include "rewards/variant_switch.hpp"

namespace {

using ScreenRatio = GameTest;
using scenes::Variant;

// Heights start at 100 and stretch by the screen's ratio over 16:9: 2340 / 1080 is 2.167, and
// 2.167 / 1.778 gives 121.875. For googlePlagin below 16:9 the slot area gets 20 more than the
// untagged object, so a ratio of 1.6 gives 110 and 90. The tall yandexPlagin row stretches the
// slot area alone.
TEST_F(ScreenRatio, TheRulesScaleAndStretchByVariantRatioAndTag) {
    const struct {
        AdsControler::AdsNetwork variant;
        engine::Vec2 screen;
        float area_scale, slot_scale, other_scale, area_y, other_y;
    } cases[]{
        {AdsControler::googlePlagin, {1080, 1920}, 0.97F, 0.88F, 0.94F, 100, 100},
        {AdsControler::googlePlagin, {1080, 2340}, 1, 1, 1, 121.875F, 121.875F},
        {AdsControler::googlePlagin, {1080, 2000}, 0.97F, 0.92F, 0.95F, 104.167F, 104.167F},
        {AdsControler::googlePlagin, {1536, 2048}, 0.9F, 0.8F, 0.8F, 95, 75},
        {AdsControler::googlePlagin, {1200, 1920}, 0.9F, 0.8F, 0.8F, 110, 90},
        {AdsControler::yandexPlagin, {1200, 1920}, 0.97F, 0.92F, 1, 100, 100},
        {AdsControler::yandexPlagin, {1080, 2340}, 1, 1, 1, 121.875F, 100},
    };
    for (const auto& expected : cases) {
        std::vector<engine::Object*> objects;
        const auto build = [&](engine::Scene& scene) {
            // The order fixes the indices that the checks use: 0 is the slot area, 1 a slot, 2 an
            // untagged object and 3 TopUI.
            for (const std::string_view tag : {"Slots", "Slot", "", "TopUI"}) {
                engine::Object& object = *objects.emplace_back(&engine::Object::create());
                object.tag = tag;
                object.position.y = 100;
                object.set_parent(scene.canvas);
            }
            // This must follow the loop, as it points at the first object made there.
            scene.logic.add<transphorm>().slots = objects[0];
            scene.logic.add<AdsControler>(expected.variant);
        };
        launch({.screen = expected.screen}, {.scenes = {build}});
        SCOPED_TRACE(expected.screen.y / expected.screen.x);
        EXPECT_EQ(objects[0]->scale.x, expected.area_scale);
        EXPECT_EQ(objects[1]->scale.x, expected.slot_scale);
        EXPECT_EQ(objects[2]->scale.x, expected.other_scale);
        // Heights get a tolerance because entries such as 104.167 are rounded; the scales must
        // match exactly.
        EXPECT_NEAR(objects[0]->position.y, expected.area_y, 0.01);
        EXPECT_NEAR(objects[2]->position.y, expected.other_y, 0.01);
        // Neither variant nor ratio may scale or move TopUI.
        EXPECT_EQ(objects[3]->scale.x, 1);
        EXPECT_EQ(objects[3]->position.y, 100);
    }
}

TEST_F(ScreenRatio, NoControlOfTheMainScreenIsCutOffOrOverlapsAnother) {
    for (const Variant variant : {Variant::Mobile, Variant::Web}) {
        for (const engine::Vec2 size :
             {engine::Vec2{1080, 1920}, {1080, 2340}, {1080, 2000}, {1200, 1920}, {1536, 2048}, {1920, 1080}}) {
            SCOPED_TRACE(size.y / size.x);
            play({{"sv", "{}"}}, {.variant = variant, .screen = size});
            expect_tidy_screen();
            std::vector<Element> found = screen();
            // Only elements with a handler are compared with each other, since a label normally
            // lies on its own button.
            std::erase_if(found, [](const Element& element) { return element.handler.empty(); });
            // Starting the inner loop one further on compares each pair once. The rectangle is
            // shrunk by 1, so neighbours that merely share an edge pass.
            for (auto one = found.begin(); one != found.end(); ++one)
                for (auto other = one + 1; other != found.end(); ++other)
                    EXPECT_FALSE(one->rect.grown(-1).touches(other->rect)) << one->handler << " and " << other->handler;
        }
    }
}

}  // namespace
