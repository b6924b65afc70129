/*
 * Checks how canvas elements, scroll views, sliders and 3D models are resized and moved when the
 * screen differs from a camera's design resolution. Except in the test without a camera, Screen
 * comes first and fixes the ratio; an object of known size and place is then built, given its
 * scaler and compared with numbers worked out by hand. The canvas scalers have acted by the time
 * their eng::BuildScope closes, so their fields must be set inside it. AutoScale3DGUI waits for
 * the first Step, so its fields may be set any time before that. Loops that call Screen again
 * remove the camera and AppInfo objects between cases.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/screen/AutoScale3DGUI.h"
#include "game/screen/AutoScaleCanvasScrollUI.h"
#include "game/screen/AutoScaleCanvasUI.h"
#include "game/screen/ScrollVerticalAutoScaleWidth.h"
#include "game/screen/SliderAutoScale.h"
#include "tests/game/screen/ToolkitFixture.h"

namespace {

using tarn::test::ExpectNear;

using eng::GameObject;
using eng::Vector2;
using eng::Vector3;
using eng::ui::RectTransform;
using tarn::AutoScale3DGUI;
using tarn::AutoScaleCanvasScrollUI;
using tarn::AutoScaleCanvasUI;

// Fixture for the canvas scalers. Element gives each case the same starting rectangle, and the
// expected numbers in the tests are worked out from it: changing its size or position means
// recomputing those tables.
class AutoScaleCanvas : public tarn::test::ToolkitFixture {
  protected:
    // A canvas element 100 × 40 at local (30, 40, 10) under a screen canvas.
    GameObject* Element(const std::string& name) {
        // The canvas is made on the first call and shared by later elements of the same test.
        // Cases may destroy their element but not the canvas, or the next call would parent to a
        // dead object.
        if (!m_Canvas) {
            m_Canvas = GameObject::Create("Canvas");
            m_Canvas->AddComponent<eng::ui::Canvas>();
        }
        GameObject* go = GameObject::Create(name, m_Canvas->transform());
        RectTransform* rect = RectTransform::Of(go);
        rect->set_sizeDelta(Vector2(100, 40));
        rect->set_localPosition(Vector3(30, 40, 10));
        return go;
    }

  private:
    // Starts null in each test, because gtest builds a new fixture object for each one.
    GameObject* m_Canvas = nullptr;
};

// The camera's ratio r = (2, 1.5): a 1920 × 810 screen against the camera's 960 × 540 design.
TEST_F(AutoScaleCanvas, CanvasElementScalesByModeAndAnchorsItsEdge) {
    Screen(1920, 810, Vector2(960, 540));
    using M = AutoScaleCanvasUI::ScalingMode;
    using C = AutoScaleCanvasUI::ScalingCenter;
    // The expected x is 30 × r.x plus or minus the edge correction e, and y is 40 × 1.5 in each
    // row. The z values follow the mode: the flat modes multiply depth by 1.125 (10 becomes
    // 11.25), the 3D modes by 2 here (10 becomes 20).
    struct Case {
        M mode;
        C center;
        Vector3 scale;
        Vector3 position;  // from (30, 40, 10); half width 50
    };
    // The correction changes sign with the edge: Right with UseMin gives 60 + 25 = 85, and Center
    // has none, 60. With UseMax n equals r.x, so e = 50 × 2 − 2 × 50 = 0 and Left and Right both
    // stay at 60.
    const Case kCases[] = {
        // n = 1.5: e = 50 × 1.5 − 2 × 50 = −25, so x = 2 × 30 − 25; the left edge lands at 2 × (30 − 50).
        {M::UseMin, C::Left, {1.5f, 1.5f, 1.125f}, {35, 60, 11.25f}},
        {M::UseMin, C::Right, {1.5f, 1.5f, 1.125f}, {85, 60, 11.25f}},
        {M::UseMin, C::Center, {1.5f, 1.5f, 1.125f}, {60, 60, 11.25f}},
        {M::UseMax, C::Left, {2, 2, 1.333333f}, {60, 60, 11.25f}},
        {M::UseMin3D, C::Left, {1.5f, 1.5f, 1.5f}, {35, 60, 20}},
        {M::UseMax3D, C::Right, {2, 2, 2}, {60, 60, 20}},
        {M::UseIndividual, C::Left, {2, 1.5f, 1.333333f}, {60, 60, 11.25f}},
    };
    for (const Case& c : kCases) {
        GameObject* go;
        {
            // Mode and center are assigned after AddComponent, so the scaler must not have read
            // them yet. The scope holds its work back until both are set; without it the cases
            // would be measured with the default fields.
            eng::BuildScope scope;
            go = Element("label");
            auto* a = go->AddComponent<AutoScaleCanvasUI>();
            a->scalingMode = c.mode;
            a->scalingCenter = c.center;
        }
        const std::string what = std::to_string(int(c.mode)) + "/" + std::to_string(int(c.center));
        ExpectNear(go->transform()->localScale(), c.scale, what);
        ExpectNear(go->transform()->localPosition(), c.position, what);
        // The canvas layout runs in this frame and could put the element back at its unscaled
        // place, so the position is checked a second time.
        Step();  // the canvas layout keeps the new place
        ExpectNear(go->transform()->localPosition(), c.position, what + " after layout");
        eng::DestroyImmediate(go);
    }
}

// The component keeps its default fields here, so the expected values also fix those defaults: the
// smaller ratio and the Left edge. The two screens cover both outcomes, the width ratio being the
// smaller on the first and the height ratio on the second.
TEST_F(AutoScaleCanvas, CanvasElementOnFourThreeAndWideScreens) {
    struct Case {
        int w, h;
        float scale;  // UseMin: the smaller ratio
        float x, y;   // from (30, 40): x × r.x + (50 × n − r.x × 50) for Left
    };
    // On the first screen x = 30 × 2.1333 = 64 and y = 40 × 2.8444 = 113.7778. On the second the
    // uniform scale 2 is below r.x = 2.5, so the left edge needs −25 and x = 75 − 25 = 50.
    const Case kCases[] = {
        {2048, 1536, 2.133333f, 64, 113.7778f},  // r = (2.1333, 2.8444): n = r.x, no correction
        {2400, 1080, 2.0f, 50, 80},              // r = (2.5, 2): 75 + (100 − 125)
    };
    for (const Case& c : kCases) {
        Screen(c.w, c.h, Vector2(960, 540));
        GameObject* go;
        {
            eng::BuildScope scope;
            go = Element("label");
            go->AddComponent<AutoScaleCanvasUI>();
        }
        ExpectNear(go->transform()->localScale(), Vector3(c.scale, c.scale, 1.125f), std::to_string(c.w));
        ExpectNear(go->transform()->localPosition(), Vector3(c.x, c.y, 11.25f), std::to_string(c.w));
        eng::DestroyImmediate(go);
        // Both objects are found by name and belong to the finished case's screen. They go before
        // Screen runs again, so that the next case cannot pick up the old ratio.
        eng::DestroyImmediate(GameObject::Find("GUICamera"));
        eng::DestroyImmediate(GameObject::Find("AppInfo"));
    }
}

// The panel stands at x = 100 so that the two position modes give different results: scaling the
// local x of 30 would give 60 − 25 = 35, while the world x of 130 ends at 235, which is 135 in the
// panel's space.
TEST_F(AutoScaleCanvas, GlobalModeScalesTheWorldPositionAndTheGameManagerRaisesTexts) {
    Screen(1920, 810, Vector2(960, 540));
    GameObject* go;
    {
        eng::BuildScope scope;
        // The manager is in place, with its offset set, before the scope closes and the label is
        // scaled. The 10 is added to y before the ratio is applied, so it counts as 15 on this
        // screen; the tests without a manager expect no such lift.
        GameObject::Create("GameManager")->AddComponent<tarn::GameManager>()->debugStringPosY = 10;
        GameObject* parent = GameObject::Create("panel");
        parent->transform()->set_position(Vector3(100, 0, 0));
        go = GameObject::Create("label", parent->transform());
        RectTransform::Of(go)->set_sizeDelta(Vector2(100, 40));
        go->transform()->set_localPosition(Vector3(30, 40, 0));
        auto* a = go->AddComponent<AutoScaleCanvasUI>();
        a->positionScalingMode = AutoScaleCanvasUI::PositionScalingMode::Global;
    }
    // World (130, 40 + 10): x 2 × 130 − 25 = 235, y 1.5 × 50 = 75; back in the panel's space.
    ExpectNear(go->transform()->position(), Vector3(235, 75, 0), "world");
    ExpectNear(go->transform()->localPosition(), Vector3(135, 75, 0), "local");
}

TEST_F(AutoScaleCanvas, WithoutCameraTheElementKeepsItsLayout) {
    // Capturing starts before the element is built, because the error is logged while the scaler
    // sets itself up. Screen is deliberately not called, which leaves no GUICamera to find.
    eng::LogCapture log;
    GameObject* go;
    {
        eng::BuildScope scope;
        go = Element("label");
        go->AddComponent<AutoScaleCanvasUI>();
    }
    ExpectNear(go->transform()->localPosition(), Vector3(30, 40, 10), "unchanged");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "GUICamera"));
}

// This scaler changes sizeDelta instead of localScale, so the contents of a list are not
// stretched. Its position is 30 × 2 and 40 × 1.5 in each mode, with no edge correction; the mode
// decides the size and the depth factor.
TEST_F(AutoScaleCanvas, ScrollElementResizesItsRectangleAndKeepsItsScale) {
    Screen(1920, 810, Vector2(960, 540));
    using M = AutoScaleCanvasScrollUI::ScalingMode;
    struct Case {
        M mode;
        Vector2 size;  // from 100 × 40, r = (2, 1.5)
        float z;
    };
    // UseMin takes 1.5 on both axes, UseMax 2 on both, and UseBoth each axis its own ratio: 100 ×
    // 2 by 40 × 1.5.
    const Case kCases[] = {
        {M::UseMin, {150, 60}, 11.25f}, {M::UseMax, {200, 80}, 11.25f}, {M::UseBoth, {200, 60}, 11.25f},
        {M::UseMin3D, {150, 60}, 20},   {M::UseMax3D, {200, 80}, 20},
    };
    for (const Case& c : kCases) {
        GameObject* go;
        {
            eng::BuildScope scope;
            go = Element("list");
            go->AddComponent<AutoScaleCanvasScrollUI>()->scalingMode = c.mode;
        }
        const std::string what = std::to_string(int(c.mode));
        EXPECT_EQ(RectTransform::Of(go)->size(), c.size) << what;
        ExpectNear(go->transform()->localPosition(), Vector3(60, 60, c.z), what);
        ExpectNear(go->transform()->localScale(), Vector3(1, 1, 1), what);
        eng::DestroyImmediate(go);
    }
}

// The camera scale u: (2, 3) on 2048 × 1536 and (2.34375, 2.109375) on 2400 × 1080 against the
// camera's 1024 × 512 design.
TEST_F(AutoScaleCanvas, SliderAndScrollViewTakeTheCameraScaleOnFourThreeAndWideScreens) {
    // Screen is called without a design size, so the ratios are against 1024 × 512: 2048 / 1024 =
    // 2 and 1536 / 512 = 3.
    struct Case {
        int w, h;
        Vector2 u;
    };
    const Case kCases[] = {{2048, 1536, {2, 3}}, {2400, 1080, {2.34375f, 2.109375f}}};
    for (const Case& c : kCases) {
        Screen(c.w, c.h);
        GameObject *slider, *handle, *scroll;
        {
            eng::BuildScope scope;
            slider = Element("slider");
            handle = GameObject::Create("handle", slider->transform());
            RectTransform::Of(handle)->set_sizeDelta(Vector2(20, 40));
            auto* s = slider->AddComponent<tarn::SliderAutoScale>();
            // The slider resizes this handle from its own new height, so the reference has to be
            // set before the scope closes. On the first screen the slider becomes 40 × 3 = 120
            // high and the handle 120 wide.
            s->m_HandleRectTrans = RectTransform::Of(handle);
            scroll = Element("scroll");
            scroll->AddComponent<tarn::ScrollVerticalAutoScaleWidth>();
        }
        const std::string what = std::to_string(c.w);
        ExpectNear(slider->transform()->localPosition(), Vector3(30 * c.u.x, 40 * c.u.y, 10), what);
        EXPECT_EQ(RectTransform::Of(slider)->size(), Vector2(100 * c.u.x, 40 * c.u.y)) << what;
        // As wide as the slider is high, its own height kept.
        EXPECT_EQ(RectTransform::Of(handle)->size(), Vector2(40 * c.u.y, 40)) << what;
        EXPECT_EQ(RectTransform::Of(scroll)->size(), Vector2(100 * c.u.x, 40 * c.u.y)) << what;
        ExpectNear(scroll->transform()->localPosition(), Vector3(30, 40, 10), what + " scroll stays");
        // The handle needs no entry of its own, being a child of the slider and destroyed with it.
        for (GameObject* go : {slider, scroll, GameObject::Find("GUICamera"), GameObject::Find("AppInfo")})
            eng::DestroyImmediate(go);
    }
}

// Models stand in the world and not on a canvas, so these tests need no shared element helper.
class AutoScaleModel : public tarn::test::ToolkitFixture {};

TEST_F(AutoScaleModel, ModelScalesWhenFirstEnabledByItsCamerasRatio) {
    Screen(1920, 810, Vector2(960, 540));  // r = (2, 1.5)
    using M = AutoScale3DGUI::ScalingMode;
    struct Case {
        M mode;
        float zpos;
        Vector3 position;  // from (10, 20, 8)
        Vector3 scale;
    };
    // In the flat modes the depth becomes 8 × 1.125 = 9, in the 3D modes 8 × 2 = 16. The last row
    // differs from the third in mZpos alone: with 5 there, the depth stays at 8 while x, y and the
    // scale still change.
    const Case kCases[] = {
        {M::UseMin, 0, {20, 30, 9}, {1.5f, 1.5f, 1.125f}},  {M::UseMax, 0, {20, 30, 9}, {2, 2, 1.333333f}},
        {M::UseMin3D, 0, {20, 30, 16}, {1.5f, 1.5f, 1.5f}}, {M::UseMax3D, 0, {20, 30, 16}, {2, 2, 2}},
        {M::UseMin3D, 5, {20, 30, 8}, {1.5f, 1.5f, 1.5f}},
    };
    for (const Case& c : kCases) {
        GameObject* go;
        {
            eng::BuildScope scope;
            go = GameObject::Create("boat");
            go->transform()->set_position(Vector3(10, 20, 8));
            auto* a = go->AddComponent<AutoScale3DGUI>();
            a->scalingMode = c.mode;
            a->mZpos = c.zpos;
        }
        const std::string what = std::to_string(int(c.mode)) + " z " + std::to_string(c.zpos);
        // Unlike the canvas scalers, this one has not acted when the scope closes; the first Step
        // does the work.
        ExpectNear(go->transform()->position(), Vector3(10, 20, 8), what + " before it is enabled");
        Step();
        ExpectNear(go->transform()->position(), c.position, what);
        ExpectNear(go->transform()->localScale(), c.scale, what);
        // A second frame must not multiply again: 1.5 would become 2.25.
        Step();
        ExpectNear(go->transform()->localScale(), c.scale, what + " once");
        eng::DestroyImmediate(go);
    }
}

TEST_F(AutoScaleModel, LocalModeAndAGivenCameraOnAWideScreen) {
    Screen(2400, 1080, Vector2(960, 540));
    auto* own = GameObject::Create("MenuCamera")->AddComponent<eng::SpriteCamera>();
    // The screen's own camera has the ratio (2.5, 2). If the scaler ignored viewCamera, x would be
    // 25 and the scale 2.5, so the values below prove which camera was used.
    own->set_nativeResolution(Vector2(1200, 540));  // its own ratio: (2, 2)
    GameObject* parent = GameObject::Create("stage");
    parent->transform()->set_position(Vector3(100, 0, 0));
    GameObject* go = GameObject::Create("fish", parent->transform());
    go->transform()->set_localPosition(Vector3(10, 20, 8));
    auto* a = go->AddComponent<AutoScale3DGUI>();
    a->viewCamera = own;
    // In Local mode the parent's 100 takes no part: x is 10 × 2 = 20, where scaling the world x of
    // 110 would give 220, or 120 local.
    a->positionScalingMode = AutoScale3DGUI::PositionScalingMode::Local;
    a->scalingMode = AutoScale3DGUI::ScalingMode::UseMax;
    Step();
    ExpectNear(go->transform()->localPosition(), Vector3(20, 40, 9), "local");
    ExpectNear(go->transform()->localScale(), Vector3(2, 2, 1.333333f), "scale");
}

TEST_F(AutoScaleModel, AtTheDesignResolutionOnlyTheFixedFactorsAct) {
    // Both ratios are 1, so whatever still changes is a constant of the scaler: depth × 1.125 for
    // both objects, and a z scale of 1.125 for the default mode or 1.333333 for UseMax.
    Screen(960, 540, Vector2(960, 540));
    GameObject* model = GameObject::Create("boat");
    model->transform()->set_position(Vector3(10, 20, 8));
    model->AddComponent<AutoScale3DGUI>();
    GameObject* label;
    {
        eng::BuildScope scope;
        label = GameObject::Create("label");
        RectTransform::Of(label)->set_sizeDelta(Vector2(100, 40));
        label->transform()->set_localPosition(Vector3(30, 40, 10));
        label->AddComponent<AutoScaleCanvasUI>()->scalingMode = AutoScaleCanvasUI::ScalingMode::UseMax;
    }
    Step();
    ExpectNear(model->transform()->position(), Vector3(10, 20, 9), "model depth × 1.125");
    ExpectNear(model->transform()->localScale(), Vector3(1, 1, 1.125f), "model scale");
    ExpectNear(label->transform()->localPosition(), Vector3(30, 40, 11.25f), "label");
    ExpectNear(label->transform()->localScale(), Vector3(1, 1, 1.333333f), "label scale");
}

}  // namespace
