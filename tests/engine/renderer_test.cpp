/*
 * Paints a small scene into pixel surfaces in memory and compares paintings made in different
 * ways. `shown` stands for the screen: it keeps its pixels from one painting to the next, so a
 * change that was not repainted stays visible as a difference from a fresh, full painting. Each
 * painting uses up the pending changes, which is why the order of paintings matters in the
 * helpers. Other tests measure how much area was painted, which frame interval the application
 * asks for, and what prepare() makes between frames.
 */
#include "engine/engine_test.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/particles.hpp"
#include "engine/ui/text.hpp"

namespace {

using namespace engine;

// Equal colours at top and bottom make a flat fill without a gradient.
Shape solid(std::uint32_t color, float radius = 0) {
    return {.top = Color::rgb(color), .bottom = Color::rgb(color), .radius = radius};
}

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        stage([](Scene& scene) { scene.canvas.add<Image>(solid(0x104030)).bleeds = true; }, {.screen = {333, 555}});
    }

    // Tiles are children of the canvas, and a later one lies over an earlier one where they
    // overlap.
    static Object& tile(Vec2 position) {
        Object& object = child_of(canvas(), {.width = 300, .height = 300});
        object.position = position;
        return object;
    }
    /// The bytes of two paintings that differ by more than `tolerance`.
    static int differing_bytes(platform::PixelSurface& one, platform::PixelSurface& other, int tolerance) {
        // Both surfaces must have the same size, since the length of the first bounds the loop.
        // The bytes become ints before the subtraction, so a negative difference does not wrap
        // around.
        const auto bytes = std::as_bytes(one.pixels());
        const auto other_bytes = std::as_bytes(other.pixels());
        int differing = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            differing += std::abs(static_cast<int>(bytes[i]) - static_cast<int>(other_bytes[i])) > tolerance ? 1 : 0;
        return differing;
    }
    // Paints the pending changes on `shown` and adds up the areas of the painted parts, in screen
    // pixels. A second call with nothing changed in between gives 0, so tests also call it just to
    // clear what is pending.
    float painted_area() {
        float area = 0;
        for (const Rect& part : application().paint(*shown))
            area += part.area();
        return area;
    }
    /// Paints what has changed, and counts the pixels that differ visibly from a painting of everything.
    int stale_pixels() {
        // This has to come first: painting `fresh` would use up the changes, and `shown` would
        // miss them. Afterwards nothing is pending and `shown` is up to date, so the next change
        // starts from a clean state.
        application().paint(*shown);
        const auto fresh = device.cairo.create_pixels(333, 555);
        application().repaint_all();
        application().paint(*fresh);
        return differing_bytes(*shown, *fresh, 8);
    }
    /// Counts the bytes that differ between paintings of everything with and without a backdrop kept apart, and then
    /// paints everything on the screen.
    int changed_by_backdrop(std::span<Object* const> members) {
        const auto painting = [&](bool backdrop) {
            for (Object* member : members)
                member->backdrop = backdrop;
            auto surface = device.cairo.create_pixels(333, 555);
            application().repaint_all();
            application().paint(*surface);
            return surface;
        };
        // The order matters beyond the comparison: the painting with backdrops comes last and
        // leaves them switched on for the members, so the changes that follow are painted with
        // backdrops in use.
        const auto plain = painting(false);
        const auto kept = painting(true);
        // The two paintings above went to surfaces of their own and used up what was pending, so
        // the screen needs a full painting to be current again.
        application().repaint_all();
        application().paint(*shown);
        return differing_bytes(*kept, *plain, 2);
    }

    using Change = std::pair<std::string_view, std::function<void()>>;
    /// Makes each change in turn, and checks the screen a moment after it and again once its motions have ended.
    void check_after_each(std::span<const Change> changes, const std::function<void(std::string_view)>& check) {
        // Without this, the first painting after the first change would cover everything, and a
        // missed repaint could not show.
        painted_area();
        for (const auto& [name, change] : changes) {
            change();
            for (const double seconds : {0.05, 1.0}) {
                wait(seconds);
                check(name);
                // A failed ASSERT inside `check` returns from that function alone, so the loop has
                // to look for the failure itself to stop.
                if (HasFatalFailure())
                    return;
            }
        }
    }

    std::unique_ptr<platform::PixelSurface> shown = device.cairo.create_pixels(333, 555);
};

TEST_F(RendererTest, PaintingOnlyTheChangesGivesTheSamePictureAsPaintingEverything) {
    auto& coin = tile({0, 0}).add<Image>("coin/3");
    auto& bar = tile({150, 100}).add<Image>(solid(0xFF8000, 40));
    auto& label = tile({-100, -100}).add<Text>(TextStyle{.size = 80}, "12");
    auto& sparks = tile({0, 400}).add<Particles>(Burst{.picture = "coin/1", .fall = 100});
    auto& list = child_of(canvas(), {.height = 400, .place_y = Place::End, .flow = Flow::Scroll}).add<ScrollView>();
    Object& rows = child_of(list.object(), {.flow = Flow::Column, .gap = 20});
    for (int row = 0; row < 9; ++row)
        child_of(rows, {.height = 150}).add<Image>(solid(0x2030F0, 30));
    Object& panel = child_of(canvas(), {.height = 900});
    panel.add<Image>(solid(0x303030, 60));
    panel.entrance = Motion::Appear;
    // Hidden before the first painting, so that "cover" later shows it with its entrance motion.
    panel.hide();

    // The changes build on each other. The label changes while the panel is shown, so "uncover"
    // must bring up "345", and `bar` is destroyed last because earlier entries use it.
    const Change changes[] = {
        {"text", [&] { label.set_text("21"); }},
        {"picture", [&] { coin.picture = "coin/4"; }},
        {"padding", [&] { coin.object().edit_layout().padding = {40, 40, 40, 40}; }},
        {"fill", [&] { bar.fill_amount = 0.6F; }},
        {"fill mode", [&] { bar.fill_mode = FillMode::Clockwise; }},
        {"order", [&] { coin.object().set_parent(canvas()); }},
        {"move", [&] { coin.object().position = {33.3F, -71.7F}; }},
        {"turn", [&] { label.object().rotation = 30; }},
        {"motion", [&] { coin.object().play(Motion::Pop); }},
        {"particles", [&] { sparks.play(); }},
        {"scroll", [&] { list.scroll_to(123); }},
        {"cover", [&] { panel.show(); }},
        {"change under the cover", [&] { label.set_text("345"); }},
        {"uncover", [&] { panel.hide(); }},
        {"destroy", [&] { bar.object().destroy(); }},
    };
    check_after_each(changes, [&](std::string_view name) { ASSERT_EQ(stale_pixels(), 0) << name; });
}

TEST_F(RendererTest, ABackdropKeptApartLooksTheSameAndIsRepairedAsItChanges) {
    // Painted before the tray and under it, so the tray and what lies on it stay in their place in the order.
    auto& under = tile({-200, 200}).add<Image>(solid(0xF0F0F0, 10));
    Object& tray = tile({0, 0});
    tray.add<Image>(solid(0x806040, 30));
    Object& slot = child_of(tray, {.width = 150, .height = 150});
    slot.add<Image>(solid(0x203020, 20));
    auto& coin = child_of(slot, {.width = 150, .height = 150}).add<Image>("coin/3");
    auto& label = tile({100, 0}).add<Text>(TextStyle{.size = 80}, "12");
    // Nested on purpose: the slot lies in the tray and the tray on the canvas, so one backdrop
    // lies over another. `under` and `label` are not members, and lie below and above the tray.
    Object* const members[] = {&canvas(), &tray, &slot};

    const Change changes[] = {
        {"coin", [&] { coin.picture = "coin/4"; }},
        {"pulse", [&] { coin.object().scale = {1.08F, 1.08F}; }},
        {"over", [&] { label.set_text("345"); }},
        {"slot", [&] { slot.get<Image>()->shape = solid(0x304030, 20); }},
        {"motion", [&] { slot.play(Motion::Pop); }},
        {"moved away from what lies under", [&] { tray.position = {0, -400}; }},
        {"under", [&] { under.color = Color::rgb(0x40A0F0); }},
        {"hidden", [&] { tray.hide(); }},
        {"shown", [&] { tray.show(); }},
        {"ground", [&] { canvas().get<Image>()->shape = solid(0x204060); }},
    };
    check_after_each(changes, [&](std::string_view name) {
        // Must run before changed_by_backdrop(), which repaints the whole screen and would wipe
        // out any stale pixels.
        ASSERT_EQ(stale_pixels(), 0) << name;
        ASSERT_EQ(changed_by_backdrop(members), 0) << name;
    });
}

TEST_F(RendererTest, AScrolledListLooksAsIfItWerePaintedAfresh) {
    auto& list = child_of(canvas(), {.height = 1200, .flow = Flow::Scroll}).add<ScrollView>();
    Object& rows = child_of(list.object(), {.flow = Flow::Column, .gap = 23});
    for (int row = 0; row < 30; ++row) {
        Object& object = child_of(rows, {.height = 151});
        object.add<Image>(solid(0x2030F0, 30)).picture = "coin/" + std::to_string(row);
        object.add<Text>(TextStyle{.size = 80}, std::to_string(row));
    }
    Object& over = tile({0, 0});
    over.add<Image>(solid(0xFF8000, 40));
    over.hide();
    Image& ground = *canvas().get<Image>();

    // Rows are 151 + 23 = 174 apart, and broken offsets such as 37.3 do not fall on whole pixels.
    // Rows 6 and 4 change while in sight; row 29, at 5046, is hidden while the list shows 2800 to
    // 4000. The jump to 3000 is longer than the list's 1200, so nothing seen before it remains in
    // view.
    const std::pair<float, std::function<void()>> steps[] = {
        {37.3F, [] {}},
        {410, [&] { rows.child(6).get<Text>()->set_text("changed on the way"); }},
        {333.3F, [&] { rows.child(4).get<Image>()->color = transparent; }},
        {3000, [] {}},
        {2950, [&] { over.show(); }},
        {2900, [&] { over.hide(); }},
        {2800, [&] { rows.child(29).hide(); }},
        {2700, [&] { ground.shape.top = white; }},
        {2600, [] {}},
    };
    painted_area();
    for (const auto& [offset, change] : steps) {
        // Change and scroll come before the same painting, so pixels moved along with the list
        // must not bring back the old look.
        change();
        list.scroll_to(offset);
        ASSERT_EQ(stale_pixels(), 0) << offset;
    }
}

TEST_F(RendererTest, UnhurriedPicturesAppearOneAFrameAtTheFullRateUntilAllAreThere) {
    for (int i = 0; i < 3; ++i)
        tile({0, 320.0F * static_cast<float>(i - 1)}).add<Image>("coin/" + std::to_string(i)).unhurried = true;
    painted_area();
    // Each painted_area() is one frame. After the first, two of the three pictures are still to
    // come, which keeps the interval at 1/60; the third frame brings the last one, and the
    // interval goes to 1/15.
    EXPECT_EQ(application().frame_interval(), 1.0 / 60);
    EXPECT_GT(painted_area(), 0);
    EXPECT_GT(painted_area(), 0);
    EXPECT_EQ(application().frame_interval(), 1.0 / 15);
    EXPECT_EQ(stale_pixels(), 0);
}

TEST_F(RendererTest, AShapeAtRestIsPaintedFromKeptPixelsThatLookAsIfItWerePaintedAfresh) {
    const Shape shapes[] = {
        solid(0x2030F0, 30),
        {.top = Color::rgb(0xFFD770),
         .bottom = Color::rgb(0xE0A12A),
         .radius = 26,
         .lip = Color::rgb(0x8F6210),
         .lip_height = 7},
        {.top = Color::rgb(0x0A2420),
         .bottom = Color::rgb(0x0A2420),
         .radius = 1000,
         .border = Color::rgb(0x2F6B5E),
         .border_width = 2.5F},
        {.top = Color::rgb(0x061715, 0.86F), .bottom = Color::rgb(0x061715, 0.86F), .radius = 1000},
    };
    PictureCache pictures(device.cairo, art::draw_picture);
    // The shift and the scale are broken numbers, so edges fall between pixels. The box still fits
    // the surface: 10.37 + 300 * 0.731 is about 230 of 250, and 20.61 + 200 * 0.731 about 167 of
    // 180.
    PaintState state{.box = {0, 0, 300, 200},
                     .to_screen = Transform::translation({10.37F, 20.61F}) * Transform::scaling(0.731F, 0.731F)};
    const auto paint = [&](Image& image) {
        auto surface = device.cairo.create_pixels(250, 180);
        surface->painter().transform(state.to_screen);
        image.paint(surface->painter(), pictures, state);
        return surface;
    };
    for (const Shape& shape : shapes) {
        Image& image = tile({0, 0}).add<Image>(shape);
        // A shape that is not still is painted directly, which gives the picture to compare with.
        // The next painting, with `still` set, goes through the kept pixels.
        state.still = false;
        const auto afresh = paint(image);
        state.still = true;
        const auto kept = paint(image);
        const std::size_t bytes = pictures.bytes();
        // Painted once more to show that the kept pixels are found again: the cache must not grow.
        paint(image);
        EXPECT_GT(bytes, 0U);
        EXPECT_EQ(pictures.bytes(), bytes);

        int largest = 0;
        const auto fresh_bytes = std::as_bytes(afresh->pixels());
        const auto kept_bytes = std::as_bytes(kept->pixels());
        for (std::size_t i = 0; i < fresh_bytes.size(); ++i)
            largest = std::max(largest, std::abs(static_cast<int>(fresh_bytes[i]) - static_cast<int>(kept_bytes[i])));
        EXPECT_LE(largest, 2) << shape.radius;
    }

    // A picture with no shape under it keeps only the picture.
    Image& coin = tile({0, 0}).add<Image>("coin/3");
    // The size of the expected picture is read from the coin's frame, which needs a layout first.
    // `state.still` is still true from the last shape, so a shape would be kept if there were one.
    world().update_layout();
    PictureCache kept(device.cairo, art::draw_picture);
    coin.paint(device.cairo.create_pixels(250, 180)->painter(), kept, state);
    PictureCache picture_alone(device.cairo, art::draw_picture);
    picture_alone.get("coin/3", coin.object().frame().size() * state.resolution);
    EXPECT_EQ(kept.bytes(), picture_alone.bytes());
}

TEST_F(RendererTest, PicturesThatWaitOrThatAListWillSoonShowAreMadeBetweenFrames) {
    auto& list = child_of(canvas(), {.height = 600, .flow = Flow::Scroll}).add<ScrollView>();
    Object& rows = child_of(list.object(), {.flow = Flow::Column});
    for (int row = 0; row < 40; ++row)
        child_of(rows, {.height = 150}).add<Image>("coin/" + std::to_string(row)).unhurried = true;
    // Calls prepare() until it reports that no more is left. The last call counts too, so the
    // result is 1 even when there was nothing to do.
    const auto prepared = [&] {
        int pieces = 0;
        for (bool more = true; more; ++pieces)
            more = application().prepare();
        return pieces;
    };

    // Those in sight wait for a picture, and so do those within a window's height either way.
    painted_area();
    EXPECT_EQ(application().frame_interval(), 1.0 / 60);
    // Of the rows of 150, four fill the 600 of the list, and the next four lie within a window's
    // height below it.
    EXPECT_GT(prepared(), 4);
    painted_area();
    EXPECT_EQ(application().frame_interval(), 1.0 / 15);
    EXPECT_FALSE(application().prepare());

    // Rows 4 to 7 come into sight and are ready, so one painting is enough. Rows 8 to 11 are now
    // within reach and give prepare() new work.
    list.scroll_to(600);
    painted_area();
    EXPECT_EQ(application().frame_interval(), 1.0 / 15);
    EXPECT_EQ(stale_pixels(), 0);
    EXPECT_GT(prepared(), 1);

    // Further away than that, nothing is ready.
    list.scroll_to(3000);
    painted_area();
    EXPECT_EQ(application().frame_interval(), 1.0 / 60);
}

TEST_F(RendererTest, ALabelAtTheAddressOfAnOldOneIsNotMistakenForIt) {
    // Each Text ends with its call, so the second may well be built at the same address. The
    // signature must therefore differ by what the text says, not by where it lies.
    const auto signature = [](std::string_view text) {
        Signature result;
        Text({}, text).sign(result, {});
        return result.value();
    };
    EXPECT_NE(signature("1"), signature("2"));
}

TEST_F(RendererTest, PaintsLittleForASmallChangeNothingUnderAPanelAndSeldomAtRest) {
    auto& label = tile({0, 0}).add<Text>(TextStyle{}, "1");
    EXPECT_EQ(painted_area(), 333 * 555);
    EXPECT_EQ(painted_area(), 0);
    label.set_text("2");
    EXPECT_LT(painted_area(), 500);
    label.object().play(Motion::Bump);
    painted_area();
    EXPECT_EQ(application().frame_interval(), 1.0 / 60);

    // Covers the label completely. No wait() has ended the label's bump, yet a motion out of sight
    // does not keep up the full rate.
    tile({0, 0}).add<Image>(solid(0));
    painted_area();
    label.set_text("3");
    EXPECT_EQ(painted_area(), 0);
    EXPECT_EQ(application().frame_interval(), 1.0 / 15);

    // Of a picture that a panel covers but for a strip at its side, only that strip is painted when it changes. The
    // panel's border covers too.
    auto& coin = tile({0, -600}).add<Image>("coin/1");
    painted_area();
    coin.picture = "coin/2";
    const float whole = painted_area();
    Object& panel = child_of(canvas(), {.width = 300, .height = 400});
    panel.position = {100, -600};
    panel.add<Image>(Shape{.top = Color::rgb(0), .bottom = Color::rgb(0), .border = white, .border_width = 40});
    painted_area();
    coin.picture = "coin/3";
    // The panel is shifted by 100 against the coin and leaves 100 of its 300 uncovered, a third.
    // If the border of 40 did not count as cover, 140 of 300 would be painted, which is above 0.4.
    EXPECT_LT(painted_area(), whole * 0.4F);
    EXPECT_EQ(stale_pixels(), 0);
}

}  // namespace
