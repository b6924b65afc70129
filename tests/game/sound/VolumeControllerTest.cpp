/*
 * Checks a volume slider that turns touches into a volume and shows it through a cursor position
 * and a bar width. MakeSlider builds one at a chosen render width, which sets the scale s = width
 * / 960 that stretches cursor range and bar alike. The tests then start it, set a volume, feed it
 * a position or press its button, and compare the placement. Showing a volume and storing it are
 * separate steps: only SetTargetVolume is expected to change the save record and the sound
 * manager.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/device/AppInfo.h"
#include "game/sound/SoundManager.h"
#include "game/sound/VolumeController.h"
#include "tests/support/ControlsFixture.h"

namespace {

using eng::Vector3;
using tarn::VolumeController;

// A slider as the options screen builds it: a 400 x 40 button box at the origin with the bar and
// the cursor beside it. The 2D camera sits at the origin, so world x = screen x − width / 2.
class VolumeControllerTest : public tarn::test::ControlsFixture {
  protected:
    // The interface renders at the camera's target resolution; the base resolution is 960 x 540.
    VolumeController* MakeSlider(VolumeController::VolumeType type, float renderWidth) {
        guiCamera->set_targetResolution({renderWidth, renderWidth * 9 / 16});
        // Drops an AppInfo left from an earlier slider, so that nothing it holds from another
        // render width can reach this one.
        if (tarn::AppInfo::IsCreateAlive()) eng::DestroyImmediate(tarn::AppInfo::Instance()->gameObject());
        auto* go = eng::GameObject::Create("VolumeSlider");
        go->AddComponent<eng::Sprite>("Common", "volume_bar");
        go->AddComponent<eng::BoxCollider>()->set_size(Vector3(400, 40, 1));
        button = go->AddComponent<eng::SpriteButton>();
        bar = eng::GameObject::Create("Bar")->AddComponent<eng::Sprite>("Common", "volume_bar");
        cursor = eng::GameObject::Create("Cursor");
        // The odd start position lets ExpectPlaced tell that x was overwritten while y and z were
        // left alone.
        cursor->transform()->set_localPosition(Vector3(7, 3, -1));
        auto* slider = go->AddComponent<VolumeController>();
        slider->volumeType = type;
        slider->barSprite = bar;
        slider->cursorSprite = cursor;
        // The first frame places bar and cursor from the current volume, so the volume type and
        // both display objects must be set before it.
        Step();  // Start
        return slider;
    }
    float CursorX() const { return cursor->transform()->localPosition().x; }
    float BarX() const { return bar->scale().x; }
    void ExpectPlaced(float cursorX, float barX) const {
        EXPECT_NEAR(CursorX(), cursorX, 1e-3);
        EXPECT_NEAR(BarX(), barX, 1e-3);
        EXPECT_EQ(cursor->transform()->localPosition().y, 3) << "only x moves";
        EXPECT_EQ(cursor->transform()->localPosition().z, -1);
        EXPECT_EQ(bar->scale().y, 1);
        EXPECT_EQ(bar->scale().z, 1);
    }
    // The record counts in whole percent while the slider works from 0 to 1, so 30 here is 0.3
    // there.
    tarn::SaveData::SystemData& System() { return *manager->GetSaveData().systemData; }

    eng::SpriteButton* button = nullptr;
    eng::Sprite* bar = nullptr;
    eng::GameObject* cursor = nullptr;
};

// The two kinds get different volumes so that a mix-up would show. BGM at 0.3 puts the cursor at
// 400 × 0.3 − 200 = −80 and the bar at 25 × 0.3 = 7.5.
TEST_F(VolumeControllerTest, StartShowsTheManagersVolumeOfItsKind) {
    System().BGMVolume(30);
    System().SEVolume(80);
    struct Case {
        VolumeController::VolumeType type;
        float cursorX, barX;  // s = 1: x = 400 v − 200, bar 25 v
    };
    const Case kCases[] = {{VolumeController::VolumeType::BGM, -80, 7.5f},
                           {VolumeController::VolumeType::SE, 120, 20}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(int(c.type));
        VolumeController* slider = MakeSlider(c.type, 960);
        EXPECT_FLOAT_EQ(slider->ResolutionScale(), 1);
        ExpectPlaced(c.cursorX, c.barX);
        eng::DestroyImmediate(slider->gameObject());
    }
}

TEST_F(VolumeControllerTest, SetVolumePlacesBarAndCursorByTheResolutionScale) {
    struct Case {
        float renderWidth;  // s = renderWidth / 960
        float volume;
        float cursorX, barX;  // |max s − min s| v + min s, 25 s v
    };
    // With width 1920, s is 2 and the cursor range is −400 to 400. Volume 0.25 then gives 800 ×
    // 0.25 − 400 = −200 and a bar of 25 × 2 × 0.25 = 12.5.
    const Case kCases[] = {
        {960, 0.5f, 0, 12.5f}, {960, 0, -200, 0},          {960, 1, 200, 25},
        {1920, 0.5f, 0, 25},   {1920, 0.25f, -200, 12.5f}, {1440, 1, 300, 37.5f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.renderWidth << " " << c.volume);
        VolumeController* slider = MakeSlider(VolumeController::VolumeType::SE, c.renderWidth);
        slider->SetVolume(c.volume);
        ExpectPlaced(c.cursorX, c.barX);
        // Only the slider's own object is removed. The next MakeSlider points `bar`, `cursor` and
        // `button` at new objects.
        eng::DestroyImmediate(slider->gameObject());
    }
}

// The touch is measured in screen pixels from the centre and is not scaled, while the range grows
// with s. A touch at 940 is past the end for s = 1, but for s = 2 it gives p = 300, v = 0.875 and
// a bar of 50 × 0.875 = 43.75.
TEST_F(VolumeControllerTest, TouchXAgainstTheScreenCentreGivesTheVolumeHeldToTheRange) {
    struct Case {
        float renderWidth;
        float touchX;  // the screen is 1280 wide: p = touchX − 640
        float cursorX, barX;
    };
    const Case kCases[] = {
        {960, 640, 0, 12.5f},      // p 0: v = (0 + 200) / 400
        {960, 740, 100, 18.75f},   // v 0.75
        {960, 840, 200, 25},       // p = max: v exactly 1
        {960, 300, -200, 0},       // left of the range
        {960, 1000, 200, 25},      // right of it
        {1920, 940, 300, 43.75f},  // s 2, p 300: v = 700 / 800
        {1920, 100, -400, 0},      // s 2, p −540 < −400
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.renderWidth << " " << c.touchX);
        VolumeController* slider = MakeSlider(VolumeController::VolumeType::BGM, c.renderWidth);
        slider->SetVolumeFromPosition(c.touchX);
        ExpectPlaced(c.cursorX, c.barX);
        eng::DestroyImmediate(slider->gameObject());
    }
}

// The press acts at once: p = 740 − 640 = 100, so v = 300 / 400 = 0.75. After the move the cursor
// waits for the button's hold to repeat, then lands on p = 180, where v = 0.95 and the bar is
// 23.75. Neither the hold nor the release stores the volume.
TEST_F(VolumeControllerTest, PressAndHoldMoveTheCursorButNotTheVolume) {
    VolumeController* slider = MakeSlider(VolumeController::VolumeType::SE, 960);
    ASSERT_TRUE(slider);
    const float soundBefore = tarn::SoundManager::Instance()->SEVolume();
    feed->Down(0, 740, 360);
    Step();
    ExpectPlaced(100, 18.75f);
    feed->Move(0, 820, 360);  // p 180, still on the box
    Step();
    EXPECT_NEAR(CursorX(), 100, 1e-3) << "moving alone does nothing; the hold repeats";
    EXPECT_TRUE(RunUntil([&] { return eng::Mathf::Abs(CursorX() - 180) < 1e-3f; }, 0.5f));
    EXPECT_NEAR(BarX(), 23.75f, 1e-3);
    feed->Up(0);
    Step(3);
    EXPECT_EQ(System().SEVolume(), 50) << "the record keeps its first-run volume";
    EXPECT_EQ(tarn::SoundManager::Instance()->SEVolume(), soundBefore);
}

TEST_F(VolumeControllerTest, SetTargetVolumeSetsBothManagersForItsKind) {
    struct Case {
        VolumeController::VolumeType type;
        int bgm, se;
    };
    // The rows build on each other. The first sets SE and leaves BGM at its first-run 50; the
    // second sets BGM and still finds the 80 that the first row stored for SE. Swapping them would
    // need other numbers.
    const Case kCases[] = {{VolumeController::VolumeType::SE, 50, 80},
                           {VolumeController::VolumeType::BGM, 80, 80}};
    for (const auto& c : kCases) {
        VolumeController* slider = MakeSlider(c.type, 960);
        slider->SetTargetVolume(0.8f);
        EXPECT_EQ(System().BGMVolume(), c.bgm);
        EXPECT_EQ(System().SEVolume(), c.se);
        // The kind that was not set is compared too, so the sound manager must already agree with
        // the record's first-run 50 before any slider changes it.
        EXPECT_FLOAT_EQ(tarn::SoundManager::Instance()->BGMVolume(), c.bgm / 100.0f);
        EXPECT_FLOAT_EQ(tarn::SoundManager::Instance()->SEVolume(), c.se / 100.0f);
        eng::DestroyImmediate(slider->gameObject());
    }
}

}  // namespace
