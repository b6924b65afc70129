// The course backdrop of the menus and the demo: one scenery at a time, the clear sky after each
// change of course, the camera at the course's stored pose, and the sky and rain of the mode's weather.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/outing/StageParent.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

class StageParentTest : public test::OutingFixture {
  protected:
    // The title is on screen; its backdrop is the one under test.
    static StageParent* Stage() { return StageParent::Instance(); }
    static std::string SkyName() {
        eng::MeshRenderer* sky = Stage()->m_SkyTexture.Get();
        return sky && sky->material() ? sky->material()->mainTexture() : std::string("(none)");
    }
    static std::string TextureName(const std::string& path) {
        auto texture = eng::Resources::Load<eng::Texture>(path);
        return texture ? texture->name() : std::string("(missing)");
    }
    static int SceneryCount() {
        int n = 0;
        eng::Transform* root = Stage()->transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (root->GetChild(i)->gameObject()->name() != "Rain") ++n;
        return n;
    }
};

TEST_F(StageParentTest, TwoChangesLeaveOnlyTheSecondCoursesScenery) {
    Stage()->StageChange(CourseType::ThunderLake);
    const eng::Ref<eng::GameObject> first = Stage()->CurrentMap();
    ASSERT_TRUE(first);
    Stage()->StageChange(CourseType::RedRiver);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(SceneryCount(), 1);
    ASSERT_NE(Stage()->CurrentMap(), nullptr);
    EXPECT_EQ(Stage()->CurrentMap()->transform()->parent(), Stage()->transform());
}

TEST_F(StageParentTest, TheCameraTakesTheCoursesStoredPose) {
    // Rows of the placement table: Red River (100, 6, 16) looking 10 down, 25 right; Lake Acer
    // (20, 6, -34) looking 10 down, 15 right.
    struct Case {
        CourseType course;
        eng::Vector3 position, angles;
    };
    const Case kCases[] = {{CourseType::RedRiver, {100, 6, 16}, {10, 25, 0}},
                           {CourseType::LakeAcer, {20, 6, -34}, {10, 15, 0}}};
    for (const Case& c : kCases) {
        Stage()->StageChange(c.course);
        eng::Transform* camera = Stage()->mCamera->transform();
        EXPECT_NEAR(camera->position().x, c.position.x, 1e-3f);
        EXPECT_NEAR(camera->position().y, c.position.y, 1e-3f);
        EXPECT_NEAR(camera->position().z, c.position.z, 1e-3f);
        EXPECT_NEAR(camera->eulerAngles().x, c.angles.x, 1e-3f);
        EXPECT_NEAR(camera->eulerAngles().y, c.angles.y, 1e-3f);
    }
}

TEST_F(StageParentTest, TheSkyIsClearAfterAChangeAndFollowsTheModesWeatherAfterSkyChange) {
    struct Case {
        Status mode;
        Weather weather;
        const char* skyAfterChange;  // the sky once SkyChange has run
        bool rain;
    };
    // Circle Lake ("cl"): sunny 00, cloudy and rainy 01; other modes keep the clear sky.
    const Case kCases[] = {
        {Status::FreeFishing, Weather::Sunny, "Texture/Sky/cl_sky_00", false},
        {Status::FreeFishing, Weather::Rainy, "Texture/Sky/cl_sky_01", true},
        {Status::Mission, Weather::Cloudiness, "Texture/Sky/cl_sky_01", false},
        {Status::Tournament, Weather::Rainy, "Texture/Sky/cl_sky_01", true},
        {Status::Shop, Weather::Cloudiness, "Texture/Sky/cl_sky_00", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.mode) * 10 + int(c.weather));
        Record(c.mode, 9, 0, c.weather, CourseType::CircleLake);
        Stage()->StageChange(CourseType::CircleLake);
        EXPECT_EQ(SkyName(), TextureName("Texture/Sky/cl_sky_00")) << "whatever the weather";
        Stage()->SkyChange();
        EXPECT_EQ(SkyName(), TextureName(c.skyAfterChange));
        EXPECT_EQ(Stage()->mRainObj->activeSelf(), c.rain);
    }
}

TEST_F(StageParentTest, ACourseOutsideTheSixChangesNothing) {
    Stage()->StageChange(CourseType::SouthWetland);
    eng::GameObject* shown = Stage()->CurrentMap();
    Stage()->StageChange(CourseType(6));
    Stage()->StageChange(CourseType::None);
    EXPECT_EQ(Stage()->CurrentMap(), shown);
}

}  // namespace
}  // namespace tarn
