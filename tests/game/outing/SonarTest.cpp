// The sonar: where an icon is drawn for a fish ahead, astern, to either side and after a turn; the
// icons placed every frame from the slots the fish registry fills, their pictures and sizes with the
// fish-discrimination item; the mask following the face.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "game/core/types/Tarn3Define.h"
#include "game/outing/Boat.h"
#include "game/outing/SonarIcon.h"
#include "game/outing/SonarManager.h"
#include "game/outing/WideSonarManager.h"
#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn {
namespace {

TEST(SonarPlaceTest, FishAroundTheBoatByBearingAndDistance) {
    struct Case {
        const char* what;
        eng::Vector3 boat, forward, fish;
        eng::Vector2 scale;
        eng::Vector2 expected;
    };
    // Boat icon at (100, 50), 2 units a metre. Heading 0: the bow is -z, the forward axis +z (stern);
    // the bow's right is -x.
    const eng::Vector3 f0{0, 0, 1}, f90{1, 0, 0};
    const Case kCases[] = {
        {"ahead of the bow", {0, 0, 0}, f0, {0, 0, -10}, {1, 1}, {100, 70}},
        {"astern", {0, 0, 0}, f0, {0, 0, 10}, {1, 1}, {100, 30}},
        {"to the right", {0, 0, 0}, f0, {-10, 0, 0}, {1, 1}, {120, 50}},
        {"to the left", {0, 0, 0}, f0, {10, 0, 0}, {1, 1}, {80, 50}},
        {"ahead and right", {0, 0, 0}, f0, {-10, 0, -10}, {1, 1}, {120, 70}},
        {"on the boat", {0, 0, 0}, f0, {0, 0, 0}, {1, 1}, {100, 50}},
        {"after a right turn of 90, the bow fish is left", {0, 0, 0}, f90, {0, 0, -10}, {1, 1}, {80, 50}},
        {"height does not count", {5, 3, 5}, f0, {5, -4, -5}, {1, 1}, {100, 70}},
        {"screen scale", {0, 0, 0}, f0, {-10, 0, -10}, {2, 0.5f}, {140, 60}},
    };
    for (const Case& c : kCases) {
        const eng::Vector2 p = SonarIcon::Place(c.boat, c.forward, c.fish, {100, 50}, 2.0f, c.scale);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.what;
    }
}

TEST(SonarPlaceTest, AnIconShowsOnlyWhollyOnTheRoundFace) {
    // A face of radius 10 at the origin: the icon's farthest corner must lie within 10 of it.
    struct Case {
        eng::Vector2 icon;
        float edge;
        bool shown;
    };
    const Case kCases[] = {
        {{0, 0}, 4, true},    // on the boat icon
        {{7, 0}, 4, true},    // corner (9, 2): 85 <= 100
        {{8, 0}, 4, false},   // corner (10, 2): 104 > 100, over the rim
        {{6, -6}, 2, true},   // corner (7, 7): 98
        {{-7, 7}, 2, false},  // corner (8, 8): 128
        {{30, 0}, 4, false},  // far past the rim: a fish beyond the display's range
    };
    for (const Case& c : kCases)
        EXPECT_EQ(SonarIcon::OnFace(c.icon, c.edge, {0, 0}, 10.0f), c.shown) << c.icon.x << ", " << c.icon.y;
}

class SonarIconTest : public test::RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        boatModel = boat->gameObject()->AddComponent<Boat>();
        boatModel->setCasting(true);  // held still: no rocking
        sonar = eng::GameObject::Create("SonarGUI")->AddComponent<SonarManager>();
        sonar->mRangeRate = 2.0f;
        boatIcon = eng::GameObject::Create("BoatIcon");
        for (int i = 0; i < 3; ++i) {
            auto* icon = eng::GameObject::Create("SonarIcon", sonar->transform())->AddComponent<SonarIcon>();
            icon->m_BoatIcon = boatIcon;
            sonar->m_SonarIcon.push_back(icon);
        }
        fm()->m_SonarGUI = sonar;
    }
    // A fish that stays where it is put.
    Fish* Still(const eng::Vector3& at, S size = S::Small) {
        Fish* f = AddFish("LargeMouthBass", size, at);
        Step();
        f->GetComponent<SchoolChild>()->set_enabled(false);
        f->transform()->set_position(at);
        return f;
    }
    eng::Vector3 IconAt(int slot) const { return sonar->m_SonarIcon[size_t(slot)]->transform()->position(); }
    SonarIcon* Icon(int slot) const { return sonar->m_SonarIcon[size_t(slot)].Get(); }

    Boat* boatModel = nullptr;
    SonarManager* sonar = nullptr;
    eng::GameObject* boatIcon = nullptr;
};

TEST_F(SonarIconTest, IconsFollowTheRegistrysNearestFishEveryFrame) {
    Still({0, -2, -10});         // 10 m ahead
    Still({0, -2, 20}, S::Big);  // 20 m astern
    fm()->SonarIconUpdate();     // the registry's refresh: nearest first
    EXPECT_EQ(sonar->getTargetFishIndex(0), 0);
    EXPECT_EQ(sonar->getTargetFishIndex(1), 1);
    EXPECT_EQ(Icon(2)->getTargetFishIndex(), -1);
    Step();
    EXPECT_NEAR(IconAt(0).x, 0.0f, 1e-3f);
    EXPECT_NEAR(IconAt(0).y, 20.0f, 1e-3f);
    EXPECT_NEAR(IconAt(1).y, -40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Icon(0)->IconSize(), SonarIcon::NormalRect);
    EXPECT_FLOAT_EQ(Icon(1)->IconSize(), SonarIcon::NormalRect);  // big, but no item

    // The boat turns 90° to the right: the fish ahead is now on the left.
    boat->transform()->set_eulerAngles({0, 90, 0});
    boatIcon->transform()->set_position({5, 5, 0});
    Step();
    EXPECT_NEAR(IconAt(0).x, 5.0f - 20.0f, 1e-3f);
    EXPECT_NEAR(IconAt(0).y, 5.0f, 1e-3f);
}

TEST_F(SonarIconTest, DiscriminationItemHighlightsTheLargeSizesOnTop) {
    Still({0, -2, -10}, S::Big);
    Still({0, -2, -12}, S::Middle);
    items()->FlagOn(Tarn3Define::ItemFlags[4]);
    fm()->SonarIconUpdate();
    Step();
    EXPECT_TRUE(Icon(0)->IsWidePicture());
    EXPECT_FLOAT_EQ(Icon(0)->IconSize(), SonarIcon::WideRect);
    EXPECT_EQ(Icon(0)->transform()->GetSiblingIndex(), sonar->transform()->childCount() - 1);
    EXPECT_FALSE(Icon(1)->IsWidePicture());
    EXPECT_FLOAT_EQ(Icon(1)->IconSize(), SonarIcon::NormalRect);
}

TEST_F(SonarIconTest, AnIconWithoutAFishStaysWhereItWasDrawn) {
    Still({0, -2, -10});
    fm()->SonarIconUpdate();
    Step();
    const eng::Vector3 drawn = IconAt(0);
    sonar->setTargetFishIndex(0, -1, 3);
    boat->transform()->set_position({30, 0, 30});
    Step();
    EXPECT_EQ(IconAt(0), drawn);
    // A slot beyond the display or an index the registry does not have changes nothing either.
    sonar->setTargetFishIndex(25, 0, 3);
    sonar->setTargetFishIndex(0, 99, 3);
    Step();
    EXPECT_EQ(IconAt(0), drawn);
}

TEST_F(SonarIconTest, ACompactedRegistryLeavesNoIconOnAMovedIndex) {
    // A landed fish leaves the registry, which closes the gap: an icon kept on index 1 pointed past
    // the end (an error line every outing) or, with more fish, at another fish until the next refresh.
    Fish* near = Still({0, -2, -10});
    Still({0, -2, 20}, S::Big);
    fm()->SonarIconUpdate();
    ASSERT_EQ(sonar->getTargetFishIndex(1), 1);
    eng::DestroyImmediate(near->gameObject());
    fm()->NoneFishClear();
    EXPECT_EQ(sonar->getTargetFishIndex(0), -1);
    EXPECT_EQ(sonar->getTargetFishIndex(1), -1);
    EXPECT_EQ(Icon(1)->getTargetFishIndex(), -1);
    eng::LogCapture log;
    Step();
    EXPECT_FALSE(log.Contains("is outside the")) << "no icon asks for an index the registry lost";
    fm()->SonarIconUpdate();
    EXPECT_EQ(sonar->getTargetFishIndex(0), 0) << "the far fish, now index 0, is handed out anew";
}

TEST_F(SonarIconTest, MaskFollowsTheFace) {
    eng::GameObject* face = eng::GameObject::Create("Face");
    eng::GameObject* mask = eng::GameObject::Create("Mask");
    mask->transform()->set_position({0, 0, -3});
    face->transform()->set_position({12, 34, 7});
    face->transform()->set_localScale({0.5f, 0.5f, 1});
    sonar->m_SonarSprite = face;
    sonar->m_MaskRectTrans = mask->transform();
    Step();
    EXPECT_EQ(mask->transform()->position(), eng::Vector3(12, 34, -3));
    EXPECT_EQ(mask->transform()->localScale(), eng::Vector3(0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace tarn
