// Where the fish are: the active range around the boat, the sonar's nearest fish, the fish
// searcher's ten nearest of a kind on the mini-map, and the range-box queries.
#include <gtest/gtest.h>

#include "game/core/types/Tarn3Define.h"
#include "game/device/AppInfo.h"
#include "game/outing/SonarManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/WideSonarManager.h"
#include "tests/game/fish/RegistryTestSupport.h"

namespace tarn {
namespace {

class FishRangesTest : public test::RegistryFixture {
  protected:
    Fish* At(const eng::Vector3& at, const char* kind = "LargeMouthBass") {
        return AddFish(kind, S::Small, at);
    }
};

TEST_F(FishRangesTest, ActiveRangeAroundTheBoat) {
    boat->transform()->set_position({100, 0, 100});
    Fish* edge = At({150, 0, 100});  // exactly 50 m
    Fish* beyond = At({150.01f, 0, 100});
    Fish* chosen = At({300, 0, 100});
    Fish* landed = At({400, 0, 100});
    Fish* near = At({100, -5, 100});
    Step();
    // The far fish becomes the chosen target: the lure is next to it.
    LureAt({300, -1, 100});
    chosen->AppealPoint(60);
    Floats({0});
    Step();
    ASSERT_EQ(fm()->FightFishGameObject(), chosen);
    landed->IsFished(true);
    near->gameObject()->SetActive(false);
    chosen->gameObject()->SetActive(true);
    landed->gameObject()->SetActive(true);
    fm()->fishActiveConfig();
    EXPECT_TRUE(edge->gameObject()->activeSelf());
    EXPECT_FALSE(beyond->gameObject()->activeSelf());
    EXPECT_TRUE(chosen->gameObject()->activeSelf());
    EXPECT_TRUE(landed->gameObject()->activeSelf());
    EXPECT_TRUE(near->gameObject()->activeSelf());
}

TEST_F(FishRangesTest, SonarTakesTheNearest) {
    auto* sonar = eng::GameObject::Create("Sonar")->AddComponent<SonarManager>();
    auto* wide = eng::GameObject::Create("WideSonar")->AddComponent<WideSonarManager>();
    fm()->m_SonarGUI = sonar;
    fm()->m_WideSonarGUI = wide;
    // 30 fish at 30, 29, ... 1 m (registry index i at 30 − i m); then two of them are destroyed.
    std::vector<Fish*> fish;
    for (int i = 0; i < 30; ++i) fish.push_back(At({0, 0, 30.0f - float(i) + 0.5f}));
    Step();
    eng::Destroy(fish[29]->gameObject());  // the nearest
    eng::Destroy(fish[0]->gameObject());   // the farthest
    fish[28]->IsFished(true);              // landed: not listed
    fm()->SonarIconUpdate();
    EXPECT_TRUE(sonar->gameObject()->activeSelf());
    EXPECT_FALSE(wide->gameObject()->activeSelf());
    // Nearest first: index 27 at 3.5 m (3), 26 at 4 m, ... index 3 at 27 m.
    for (int s = 0; s < 25; ++s) {
        EXPECT_EQ(sonar->icon(s).fishIndex, 27 - s) << s;
        EXPECT_EQ(sonar->icon(s).sizeType, int(S::Small)) << s;
    }

    // The wide sonar: 40 slots; 27 live fish, then the two absent entries as -1; the rest untouched.
    wide->setTargetFishIndex(35, 99, 1);
    items()->FlagOn(Tarn3Define::ItemFlags[3]);
    fm()->SonarIconUpdate();
    EXPECT_FALSE(sonar->gameObject()->activeSelf());
    EXPECT_TRUE(wide->gameObject()->activeSelf());
    EXPECT_EQ(wide->icon(0).fishIndex, 27);
    EXPECT_EQ(wide->icon(26).fishIndex, 1);
    EXPECT_EQ(wide->icon(27).fishIndex, -1);
    EXPECT_EQ(wide->icon(28).fishIndex, -1);
    EXPECT_EQ(wide->icon(29).fishIndex, -1);  // never assigned
    EXPECT_EQ(wide->icon(35).fishIndex, 99);
}

TEST_F(FishRangesTest, SonarRunsOnItsCountdownWhileTheBoatCameraIsActive) {
    auto* sonar = eng::GameObject::Create("Sonar")->AddComponent<SonarManager>();
    fm()->m_SonarGUI = sonar;
    At({0, 0, 3});
    Step();
    EXPECT_EQ(sonar->icon(0).fishIndex, -1);  // no boat camera
    auto* camera = eng::GameObject::Create("BoatCamera")->AddComponent<CameraBase>();
    StageCameraManager::Instance()->RegisterCamera(StageCameraManager::CameraType::BoatCamera, camera);
    // The countdown restarted at 1.5 s on the first frame.
    Step(44);
    EXPECT_EQ(sonar->icon(0).fishIndex, -1);
    Step(2);
    EXPECT_EQ(sonar->icon(0).fishIndex, 0);
}

TEST_F(FishRangesTest, SearcherMarksTheTenNearestOfItsKind) {
    GameManager::Instance()->setCourseType(CourseType::CircleLake);  // map factors 1.8, 1.0
    std::vector<Fish*> bass;
    for (int i = 0; i < 12; ++i) bass.push_back(At({float(12 - i) * 3.0f, -1, 1}));
    At({1, -1, 1}, "BlueGill");
    std::array<eng::GameObject*, 10> icons{};
    for (int i = 0; i < 10; ++i) {
        icons[size_t(i)] = eng::GameObject::Create("Icon");
        icons[size_t(i)]->transform()->set_localPosition({0, 0, 5});
        icons[size_t(i)]->SetActive(false);
        fm()->m_MoreBigSizeIcon[size_t(i)] = icons[size_t(i)];
    }
    Step();
    items()->BigFishSearcherTargetIndex = int(FishManager::FishType::LargeMouthBass);
    fm()->ItemBassSearcher();
    // Player at the origin: the nearest bass are the last registered (3 m, 6 m, ...).
    const eng::Vector2 res = AppInfo::Instance()->NativeResolution();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(fm()->RandomIndex()[size_t(i)], 11 - i) << i;
        const eng::Vector3 fishAt = bass[size_t(11 - i)]->transform()->position();
        const eng::Vector3 p = icons[size_t(i)]->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x, -(256.0f / res.x) * (fishAt.x * 1.8f)) << i;
        EXPECT_FLOAT_EQ(p.y, -(256.0f / res.y) * (fishAt.z * 1.0f)) << i;
        EXPECT_FLOAT_EQ(p.z, 5.0f);
        EXPECT_TRUE(icons[size_t(i)]->activeSelf());
    }
    // A searched fish destroyed: its icon goes when the catch result asks.
    eng::Destroy(bass[11]->gameObject());
    fm()->BigBassSearcherHideIcon();
    EXPECT_FALSE(icons[0]->activeSelf());
    EXPECT_TRUE(icons[1]->activeSelf());
    // The reset clears everything and purges the registry.
    fm()->BigBassSearcherEffectOut();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(fm()->RandomIndex()[size_t(i)], FishManager::EmptySlot);
        EXPECT_FALSE(icons[size_t(i)]->activeSelf());
    }
    EXPECT_EQ(fm()->getRegisterFishCount(), 12);

    // A kind nobody has: no icon.
    items()->BigFishSearcherTargetIndex = int(FishManager::FishType::Snakehead);
    fm()->ItemBassSearcher();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(icons[size_t(i)]->activeSelf());
    EXPECT_FALSE(fm()->checkFindFish(FishManager::FishType::Snakehead));
    EXPECT_TRUE(fm()->checkFindFish(FishManager::FishType::BlueGill));
}

TEST_F(FishRangesTest, RangeBoxQueries) {
    player->transform()->set_position({0, 1, 0});
    Fish* outside = At({20, -1, 0});
    Fish* close = At({3, -1, 0});
    Fish* far = At({10, -1, 0});
    Step();
    EXPECT_EQ(fm()->checkFishBox(), -1);
    EXPECT_EQ(fm()->checkFishBoxRange(), -1);
    close->IsBoxFish(true);
    far->IsBoxFish(true);
    struct Case {
        int index;
        bool inBox;
    };
    const Case cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}};
    for (const Case& c : cases) EXPECT_EQ(fm()->checkFishBox(c.index), c.inBox) << c.index;
    EXPECT_EQ(fm()->checkFishBox(), 1);
    // The first fish in the box is within 5 m of the boat: -1, though the next one is farther.
    EXPECT_EQ(fm()->checkFishBoxRange(), -1);
    close->IsFished(true);
    EXPECT_EQ(fm()->checkFishBox(), 2);
    EXPECT_EQ(fm()->checkFishBoxRange(), 2);

    auto* marker = eng::GameObject::Create("CastPoint");
    marker->transform()->set_position({19, -1, 0});
    fm()->m_CastPoint = marker;
    EXPECT_EQ(fm()->checkLenghFindFish(1.0f), 0);
    EXPECT_EQ(fm()->checkLenghFindFish(0.5f), -1);

    // Rays along the fish's facing (+z) toward a range box 2 m ahead of two of them.
    auto* box = eng::GameObject::Create("FishRangeBox");
    box->set_layer(eng::LayerMask::NameToLayer("FishBox"));
    box->AddComponent<eng::BoxCollider>()->set_size({16, 2, 1});
    box->transform()->set_position({6, -1, 2});
    close->IsFished(false);
    EXPECT_EQ(fm()->checkRayFindFish(3.0f), 2);  // the close and the far fish hit; the far one is later
    EXPECT_EQ(fm()->checkRayFindFish(1.0f), -1);
    (void)outside;
}

}  // namespace
}  // namespace tarn
