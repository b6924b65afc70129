/*
 * Checks the float colour against its byte form, its constants and its unclamped arithmetic, then
 * the edges, containment and overlap of a rectangle given as x, y, width and height. The
 * conversions are implicit, so plain assignments drive them. Expected values are worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

using eng::Color;
using eng::Color32;
using eng::Rect;
using eng::Vector2;

namespace {

TEST(Color, ConvertsToAndFromBytes) {
    struct Case {
        Color in;
        Color32 out;
    };
    // channel * 255, rounded half to even, after clamping to 0..1: 127.5 -> 128, 2.55 -> 3, 51 -> 51.
    const Case kCases[] = {
        {{1, 0.5f, 0, 1}, {255, 128, 0, 255}},
        {{2, -1, 0.2f, 0.5f}, {255, 0, 51, 128}},
        {{0.01f, 0, 0, 0}, {3, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        const Color32 b = c.in;
        EXPECT_EQ(b, c.out) << int(b.r) << " " << int(b.g) << " " << int(b.b) << " " << int(b.a);
    }
    // Going back divides by 255 and does not undo the rounding: 0.5 became 128, which returns as
    // about 0.502.
    const Color back = Color32(255, 0, 51, 128);
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    EXPECT_FLOAT_EQ(back.a, 128.0f / 255.0f);
}

TEST(Color, ConstantsAndArithmetic) {
    EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color::gray().g, 0.5f);
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.25f) == Color(0.25f, 0.25f, 0.25f, 1));
    // The blend factor is clamped, so 2 gives the end colour.
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 2) == Color::white());
    EXPECT_TRUE(Color::red() * 0.5f == Color(0.5f, 0, 0, 0.5f));  // alpha scales too
    EXPECT_TRUE(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f) == Color(0.5f, 0.25f, 0.2f, 0.5f));
    // Sums are not clamped: the two alphas of 1 add up to 2.
    EXPECT_TRUE(Color::red() + Color::green() == Color(1, 1, 0, 2));
    EXPECT_TRUE(Color::red() != Color::magenta());
}

TEST(Rect, EdgesCentreAndContainment) {
    const Rect r(1, 2, 4, 3);
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_EQ(r.center().x, 3.0f);
    EXPECT_EQ(r.center().y, 3.5f);

    struct Case {
        Vector2 p;
        bool inside;
    };
    // Lower and left edges belong to the rect, upper and right ones do not.
    const Case kCases[] = {{{1, 2}, true},  {{4.999f, 4.999f}, true}, {{5, 3}, false},
                           {{3, 5}, false}, {{0.999f, 3}, false},     {{3, 1.999f}, false}};
    for (const auto& c : kCases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;

    EXPECT_TRUE(Rect::MinMaxRect(1, 2, 5, 5) == r);
    // Moving the left edge keeps the right one in place, so the width grows from 4 to 5 - 0 = 5.
    Rect moved = r;
    moved.SetXMin(0);
    EXPECT_EQ(moved.xMax(), 5.0f);
    EXPECT_EQ(moved.width, 5.0f);
    // r covers 1..5 by 2..5 and the other 4..6 by 4..6, so they share the square 4..5 by 4..5.
    EXPECT_TRUE(r.Overlaps(Rect(4, 4, 2, 2)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // touching edges do not overlap
}

}  // namespace
