/*
 * Checks how canvas units, anchors and pivots turn into rectangles, and how a RectTransform and
 * the plain Transform of its object keep each other up to date. The tests build a small tree under
 * a canvas, change one input at a time and compare the result with numbers worked out by hand.
 * Canvas coordinates have their origin at the centre of the screen with y upwards, and a local
 * position runs from the parent's pivot to the element's own. Rect values are read back without
 * running a frame; a Step is needed only where the plain Transform has to catch up with a parent's
 * new size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Rect;
using eng::Vector2;
using eng::Vector3;
using eng::ui::Canvas;
using eng::ui::RectTransform;

class CanvasLayout : public tarn::test::EngineFixture {};

TEST_F(CanvasLayout, ScaleFactorFollowsTheScreenAgainstTheReference) {
    struct Case {
        int w, h;
        float match;
        float factor;
    };
    // 2^lerp(log2(w / 960), log2(h / 540), match).
    const Case kCases[] = {{1920, 1080, 0, 2},
                           {1280, 1080, 1, 2},
                           {1280, 1080, 0, 1280.0f / 960.0f},
                           {1920, 540, 0.5f, 1.41421356f}};
    // One canvas serves every case and no frame runs in between, so the factor has to follow the
    // screen size and match value current at the time of the read. In the last case the ratios are
    // 2 and 1, their logs 1 and 0, and halfway gives 2^0.5 = 1.414.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->set_uiScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    for (const Case& c : kCases) {
        eng::Screen::SetSize(c.w, c.h);
        canvas->set_matchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    }
    canvas->set_uiScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    canvas->set_scaleFactor(1.5f);
    // The screen is still 1920 x 540 from the last case, so the canvas measures 1280 x 360 units.
    EXPECT_EQ(canvas->canvasSize(), Vector2(1920 / 1.5f, 540 / 1.5f));
}

TEST_F(CanvasLayout, AnchorsPivotAndSizePlaceElements) {
    // 1280 x 720 against 960 x 540 (match width): scale 4/3, the canvas 960 x 540 units.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    // Both ratios are 4/3 here (1280 / 960 and 720 / 540), so the match value would not change the
    // result.
    canvas->set_uiScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    auto* panelGo = GameObject::Create("Panel", canvas->transform());
    auto* panel = RectTransform::Of(panelGo);
    panel->set_anchorMin(Vector2(1, 1));
    panel->set_anchorMax(Vector2(1, 1));
    panel->set_pivot(Vector2(1, 1));
    panel->set_sizeDelta(Vector2(200, 100));
    panel->set_anchoredPosition(Vector2(-10, -20));
    // Pinned 10 in from the right edge (x 480) and 20 down from the top (y 270).
    EXPECT_EQ(panel->rect(), Rect(-200, -100, 200, 100));
    EXPECT_EQ(panel->localPosition(), Vector3(470, 250, 0));
    EXPECT_EQ(panelGo->transform()->localPosition(), Vector3(470, 250, 0)) << "the transform follows";
    // The lower left corner: 470 - 200 = 270 and 250 - 100 = 150. On the screen that is 270 * 4/3
    // + 640 = 1000 and 150 * 4/3 + 360 = 560.
    EXPECT_EQ(panel->CanvasRect(), Rect(270, 150, 200, 100));
    EXPECT_EQ(canvas->CanvasToScreen(Vector2(270, 150)), Vector2(270 * 4.0f / 3 + 640, 150 * 4.0f / 3 + 360));

    // Stretched over the panel with a 10-unit margin: 180 x 80, centred on the panel's middle.
    auto* fill = RectTransform::Of(GameObject::Create("Fill", panelGo->transform()));
    fill->set_anchorMin(Vector2(0, 0));
    fill->set_anchorMax(Vector2(1, 1));
    // With the anchors apart, sizeDelta is added to the distance between them: 200 - 20 = 180 wide
    // and 100 - 20 = 80 high.
    fill->set_sizeDelta(Vector2(-20, -20));
    EXPECT_EQ(fill->size(), Vector2(180, 80));
    // Counted from the panel's pivot, its top right corner, the middle lies 100 to the left and 50
    // down.
    EXPECT_EQ(fill->localPosition(), Vector3(-100, -50, 0));
    EXPECT_EQ(fill->CanvasRect(), Rect(280, 160, 180, 80));

    // Growing the panel grows the stretched child; SetSizeWithCurrentAnchors keeps the anchors.
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    EXPECT_EQ(panel->sizeDelta(), Vector2(200, 300));
    EXPECT_EQ(fill->size(), Vector2(180, 280));
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    // The anchors span the panel's 200 units, so a width of 50 is stored as the difference, -150.
    EXPECT_EQ(fill->sizeDelta().x, 50 - 200);

    // Setting the local position moves the anchored position by the same amount.
    panel->set_localPosition(Vector3(0, 0, 5));
    // The anchor stays at (480, 270), so reaching local (0, 0) takes an anchored position of
    // (-480, -270). The z value has no anchored counterpart and goes through to the transform.
    EXPECT_EQ(panel->anchoredPosition(), Vector2(-480, -270));
    EXPECT_EQ(panelGo->transform()->localPosition().z, 5);
}

TEST_F(CanvasLayout, ScaleOfTheTransformScalesTheRect) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* go = GameObject::Create("Icon", canvas->transform());
    auto* icon = RectTransform::Of(go);
    icon->set_sizeDelta(Vector2(24, 24));
    icon->set_anchoredPosition(Vector2(100, 0));
    go->transform()->set_localScale(Vector3(2, 0.5f, 1));
    // The scale works about the pivot at (100, 0): 24 x 24 becomes 48 x 12, which starts at 100 -
    // 24 = 76 and 0 - 6 = -6. The way back divides by the scale: (124 - 100) / 2 = 12 and 6 / 0.5
    // = 12.
    EXPECT_EQ(icon->CanvasRect(), Rect(76, -6, 48, 12));
    EXPECT_EQ(icon->CanvasToLocal(Vector2(124, 6)), Vector2(12, 12));
}

TEST_F(CanvasLayout, TransformAndRectStayInStep) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* listGo = GameObject::Create("List", canvas->transform());
    auto* list = RectTransform::Of(listGo);
    list->set_sizeDelta(Vector2(200, 100));
    auto* rowGo = GameObject::Create("Row", listGo->transform());
    auto* row = RectTransform::Of(rowGo);
    row->set_anchorMin(Vector2(0, 1));
    row->set_anchorMax(Vector2(1, 1));
    row->set_pivot(Vector2(0.5f, 1));
    row->set_sizeDelta(Vector2(0, 60));
    EXPECT_EQ(rowGo->transform()->localPosition(), Vector3(0, 50, 0)) << "pinned to the list's top edge";

    // The list grows downwards by 200: the row's anchor (the top edge) rises with its centre.
    list->set_sizeDelta(Vector2(200, 300));
    // The list is now 300 high about its centre, so its top edge is at 150. The rect side knows
    // this at once, while the row's transform is checked only after the Step.
    EXPECT_EQ(row->localPosition(), Vector3(0, 150, 0));
    Step();
    EXPECT_EQ(rowGo->transform()->localPosition(), Vector3(0, 150, 0)) << "the canvas's late step moves it";

    // A remembered local y put straight back into the transform becomes the anchored position.
    listGo->transform()->set_localPosition(Vector3(0, 75, 0));
    EXPECT_EQ(list->anchoredPosition(), Vector2(0, 75));
    EXPECT_EQ(list->CanvasRect(), Rect(-100, -75, 200, 300));
    // The frame's layout pass must keep the position written through the transform and not put the
    // earlier one back.
    Step();
    EXPECT_EQ(listGo->transform()->localPosition(), Vector3(0, 75, 0));
}

}  // namespace
