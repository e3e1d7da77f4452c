/*
 * Lays out small trees of objects and compares the frames with numbers worked out by hand, then
 * edits the tree and compares again. frames() updates the layout before it reads, so a test may
 * edit and ask at once. The texts are measured against each other, not against fixed font sizes,
 * and line breaking is checked without a scene.
 */
#include "engine/engine_test.hpp"

#include "engine/ui/line_breaks.hpp"
#include "engine/ui/text.hpp"

namespace {

using namespace engine;

class LayoutTest : public EngineTest {
protected:
    LayoutTest() { stage(); }

    /// "x,y WxH" for each active child.
    static std::string frames(const Object& parent) {
        world().update_layout();
        std::ostringstream text;
        for (const auto& child : parent.children())
            if (const Rect& frame = child->frame(); child->active())
                text << frame.x << ',' << frame.y << ' ' << frame.width << 'x' << frame.height << "; ";
        return text.str();
    }
};

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndClosesUpWhenAChildIsHidden) {
    Object& row = child_of(canvas(), {.width = 460, .height = 100, .flow = Flow::Row, .padding{10, 0, 30}, .gap = 10});
    Object& fixed = child_of(row, {.width = 100, .height = 40, .place_y = Place::End});
    child_of(row, {.grow = 1});
    child_of(row, {.grow = 4});
    child_of(row, {.width = 20, .height = 20, .place_x = Place::End, .place_y = Place::Start, .floating = true});
    // Padding leaves 460 - 10 - 30 = 420. The fixed 100 and two gaps leave 300, shared 1:4 as 60
    // and 240. The floating child takes no share and ignores the padding: 460 - 20 = 440. Once the
    // first is hidden, one gap leaves 410, shared as 82 and 328.
    EXPECT_EQ(frames(row), "10,60 100x40; 120,0 60x100; 190,0 240x100; 440,0 20x20; ");
    fixed.hide();
    EXPECT_EQ(frames(row), "10,0 82x100; 102,0 328x100; 440,0 20x20; ");
}

TEST_F(LayoutTest, AGridsRowsAreAsTallAsTheirTallestCellAndFollowAChangeDeepInside) {
    Object& grid =
        child_of(canvas(), {.width = 210, .place_y = Place::Start, .flow = Flow::Grid, .gap = 10, .columns = 2});
    child_of(grid, {.height = 30});
    Object& inner = child_of(child_of(grid), {.height = 50});
    child_of(grid, {.min_height = 20});
    // Columns are (210 - 10) / 2 = 100 wide. The first row is 50 high, so its cell of 30 is
    // centred at y = 10, and the next row starts at 50 + 10.
    EXPECT_EQ(frames(grid), "0,10 100x30; 110,0 100x50; 0,60 100x20; ");
    inner.edit_layout().height = 70;
    EXPECT_EQ(frames(grid), "0,20 100x30; 110,0 100x70; 0,80 100x20; ");
    EXPECT_EQ(grid.frame().height, 100);
}

TEST_F(LayoutTest, TextWrapsWhereItMayGrowShrinksWhereItMayNotAndOwnsUpToOverflowing) {
    Object& label = child_of(canvas(), {.width = 300, .place_y = Place::Start});
    auto& text = label.add<Text>(TextStyle{.size = 50}, "gold");
    const float line = label.canvas_rect().height;
    text.set_text("gold and silver coins");
    EXPECT_FLOAT_EQ(label.canvas_rect().height, 2 * line);
    label.edit_layout().height = line;
    world().update_layout();
    EXPECT_FALSE(text.overflows());
    // Sixty letters without a place to break cannot wrap, and shrinking does not make them fit.
    text.set_text(std::string(60, 'w'));
    EXPECT_TRUE(text.overflows());
}

TEST_F(LayoutTest, TwoCentredLinesAreAboutEquallyLong) {
    Object& label = child_of(canvas(), {.width = 1000});
    auto& text = label.add<Text>(TextStyle{.size = 50}, "gold gold gold gold gold gold gold gold gold gold");
    world().update_layout();
    EXPECT_LT(text.extent({}).width, 700);
    text.set_style({.size = 50, .align = Place::Start});
    EXPECT_GT(text.extent({}).width, 850);
}

TEST(LineBreaks, FallAfterBlanksAndHyphensAndBetweenJapaneseCharactersButStrandNoPunctuation) {
    for (const std::string_view expected : {"to |the |top-|left |-5 %", "Prêt ? |Oui", "「コ|イ|ン」|を。|100|個"}) {
        std::string text(expected);
        // The bars mark the expected breaks and are taken out before the text is split. No byte of
        // a longer UTF-8 character equals a bar, so this harms none.
        std::erase(text, '|');
        std::string pieces;
        for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
            end = next_line_break(text, begin);
            pieces += (begin > 0 ? "|" : "") + text.substr(begin, end - begin);
        }
        EXPECT_EQ(pieces, expected);
    }
}

}  // namespace
