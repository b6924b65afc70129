/*
 * Checks how the screen scales are worked out from the GUI camera's resolution and the base
 * resolution, and how the app table behaves when its data is bad. AppInfo takes its figures once,
 * at creation, so Launch sets up the camera before adding it. A copy made by a later scene gives
 * way to the first one, whose figures stay. The table tests need no AppInfo: they read into
 * AppExcelData directly and look at what it holds and what was logged.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/ads/AdmobRectangleManager.h"
#include "game/core/tables/DesignerTable.h"
#include "game/device/AppInfo.h"
#include "tests/support/EngineFixture.h"

namespace {

class AppInfoTest : public tarn::test::EngineFixture {
  protected:
    tarn::AppInfo* Launch(float w, float h) {
        auto* gui = eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        gui->set_targetResolution({w, h});
        return eng::GameObject::Create("AppInfo")->AddComponent<tarn::AppInfo>();
    }
};

TEST_F(AppInfoTest, ScaleIsRenderOverBaseResolutionPerAxis) {
    struct Case {
        float w, h, sx, sy;
    };
    // The base is 960 x 540. For 2048 x 1536 the scales are 2048 / 960 = 2.1333 and 1536 / 540 =
    // 2.8444, so y is the larger; 2400 x 1080 gives 2.5 and 2, with x the larger. Together they
    // catch a minimum or maximum tied to one axis.
    const Case kCases[] = {
        {1280, 720, 1.3333f, 1.3333f},
        {2048, 1536, 2.1333f, 2.8444f},
        {2400, 1080, 2.5f, 2.0f},
        {960, 540, 1, 1},
    };
    for (const auto& c : kCases) {
        tarn::AppInfo* info = Launch(c.w, c.h);
        EXPECT_NEAR(info->ResolutionScale().x, c.sx, 1e-4) << c.w;
        EXPECT_NEAR(info->ResolutionScale().y, c.sy, 1e-4) << c.w;
        EXPECT_NEAR(info->ResolutionScaleMin(), std::min(c.sx, c.sy), 1e-4);
        EXPECT_NEAR(info->ResolutionScaleMax(), std::max(c.sx, c.sy), 1e-4);
        EXPECT_EQ(info->NativeResolution(), eng::Vector2(c.w, c.h));
        EXPECT_EQ(info->BaseResolution(), eng::Vector2(960, 540));
        // The figures are taken once at creation: start the next case from nothing.
        eng::DestroyImmediate(info->gameObject());
        eng::DestroyImmediate(eng::GameObject::Find("GUICamera"));
    }
}

TEST_F(AppInfoTest, ALaterCopyLeavesTheFirstFiguresAndTheBannerGetsItsIds) {
    tarn::AppInfo* first = Launch(2048, 1536);
    eng::SceneManager::RegisterScene("Next", [](eng::Scene&) {
        auto* gui = eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
        gui->set_targetResolution({960, 540});
        eng::GameObject::Create("AppInfo")->AddComponent<tarn::AppInfo>();
    });
    eng::SceneManager::LoadScene("Next");
    // LoadScene doesn't switch at once as LoadSceneImmediate does; the frames run here carry out
    // the load and the removal of the second copy.
    Step(2);
    EXPECT_EQ(eng::FindObjectsOfType<tarn::AppInfo>().size(), 1u);
    EXPECT_EQ(tarn::AppInfo::Instance(), first);
    // The new scene's camera is 960 x 540, which would give a scale of 1, so 2.8444 shows that
    // nothing was worked out again.
    EXPECT_NEAR(first->ResolutionScale().y, 2.8444f, 1e-4);

    auto* banner = eng::GameObject::Create("banner")->AddComponent<tarn::AdmobRectangleManager>();
    EXPECT_EQ(banner->AndroidBannerUnitId, "tarn-banner-android");
    EXPECT_EQ(banner->mTestAndroidAdmobID, "tarn-banner-android-test");
}

TEST_F(AppInfoTest, ABadAppTableKeepsTheDesignResolutionAndEveryGoodId) {
    eng::LogCapture log;
    tarn::AppExcelData data;
    // One bad member makes the read return false, yet the good ones are still stored. The zero
    // width refuses the resolution as a pair, leaving 960 x 540, and the number 7 is not turned
    // into text.
    EXPECT_FALSE(tarn::ReadTable(
        data, {{"_BaseResolution", {0, 540}}, {"_AndroidAdmobID", "banner"}, {"_iPadAdmobID", 7}},
        "Data/AppInfo"));
    EXPECT_EQ(data.BaseResolution(), eng::Vector2(960, 540));
    EXPECT_EQ(data.AndroidAdmobID(), "banner");
    EXPECT_EQ(data._iPadAdmobID, "");
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "Data/AppInfo: _BaseResolution: must be two positive numbers"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Data/AppInfo: _iPadAdmobID: must be a text"));
    // Without the table the interface keeps its design resolution.
    tarn::AppExcelData none;
    EXPECT_FALSE(tarn::LoadTable(none, "Data/NoSuchAppTable"));
    EXPECT_EQ(none.BaseResolution(), eng::Vector2(960, 540));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the app data table could not be read"));
}

}  // namespace
