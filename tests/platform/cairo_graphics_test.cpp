/*
 * Checks that filling under a zero scale, a matrix with no inverse, paints nothing and leaves the
 * painter usable afterwards.
 */
#include "platform/cairo/cairo_graphics.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(CairoGraphics, AnObjectScaledToNothingDoesNotEndAllLaterDrawing) {
    const auto surface = platform::CairoGraphics().create_pixels(2, 2);
    Painter& painter = surface->painter();
    {
        // The inner block ends this object's life, and with it the zero scale, before the second
        // fill.
        const SavedState saved(painter);
        painter.transform(Transform::scaling(0, 0));
        painter.fill(Path::rectangle({0, 0, 2, 2}), white);
    }
    EXPECT_EQ(surface->pixels()[0], 0U);
    painter.fill(Path::rectangle({0, 0, 2, 2}), Color::rgb(0xFF0000));
    EXPECT_EQ(surface->pixels()[0], 0xFFFF0000U);
}
