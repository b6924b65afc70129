// How often a fish's motions are written onto its model, by what the outing's cameras see of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishSight.h"
#include "game/fish/FishTemplates.h"
#include "tests/game/fish/FishTestSupport.h"

namespace tarn {
namespace {

class FishSightTest : public test::FishFixture {
  protected:
    void SetUp() override {
        FishFixture::SetUp();
        // At the origin looking along +z, 60 degrees high on a 16:9 screen, seeing to 100 m.
        eng::GameObject* go = eng::GameObject::Create("Main Camera");
        camera = go->AddComponent<eng::Camera>();
        camera->set_fieldOfView(60.0f);
        camera->set_nearClipPlane(0.1f);
        camera->set_farClipPlane(100.0f);
    }
    Fish* FishAt(const eng::Vector3& at) {
        Fish* fish = FishTemplates::Instantiate("LargeMouthBass")->GetComponent<Fish>();
        fish->transform()->set_position(at);
        return fish;
    }
    static eng::Animator* AnimatorOf(Fish* fish) { return fish->AnimController()->m_Animator.Get(); }

    eng::Camera* camera = nullptr;
};

TEST_F(FishSightTest, TheCamerasDecideHowOftenEachFishIsPosed) {
    struct Case {
        const char* what;
        eng::Vector3 at;
        float interval;
    };
    // The course's fish fog is whole at 12 m (Thunder Lake); a fish is tested with a metre to spare
    // around its half-metre reach.
    const Case cases[] = {
        {"ahead, near", {0, 0, 5}, 0.0f},
        {"ahead, at the edge of the fog", {0, 0, 13}, 0.0f},
        {"ahead, in the whole fog", {0, 0, 30}, FishSight::FogPoseInterval},
        {"behind", {0, 0, -5}, FishSight::Unseen},
        {"far to the side", {60, 0, 5}, FishSight::Unseen},
        {"beyond the far plane", {0, 0, 140}, FishSight::Unseen},
        // The right edge of the view leans out 45.7 degrees (tan 30 x 16 / 9): at x 6, z 5 the
        // centre is 6 cos 45.7 - 5 sin 45.7 = 0.61 m beyond it, within the fish's reach and margin.
        {"just beyond the side, within the margin", {6, 0, 5}, 0.0f},
    };
    std::vector<Fish*> fish;
    for (const Case& c : cases) fish.push_back(FishAt(c.at));
    Step(2);
    for (size_t i = 0; i < fish.size(); ++i) {
        EXPECT_EQ(AnimatorOf(fish[i])->poseInterval(), cases[i].interval) << cases[i].what;
        if (cases[i].interval == FishSight::Unseen) {
            EXPECT_FALSE(AnimatorOf(fish[i])->poseWritten()) << cases[i].what;
        } else if (cases[i].interval == 0.0f) {
            EXPECT_TRUE(AnimatorOf(fish[i])->poseWritten()) << cases[i].what;
        }
    }
}

TEST_F(FishSightTest, TheHookedFishAndTheFishAfterTheLureArePosedOutOfSight) {
    Fish* hooked = FishAt({0, 0, -5});
    Fish* chasing = FishAt({0, 0, -6});
    Fish* idle = FishAt({0, 0, -7});
    Step();
    FishManager::Instance()->FightFish(hooked->gameObject());
    chasing->set_enabled(true);
    Step();
    EXPECT_EQ(AnimatorOf(hooked)->poseInterval(), 0.0f);
    EXPECT_TRUE(AnimatorOf(hooked)->poseWritten());
    EXPECT_EQ(AnimatorOf(chasing)->poseInterval(), 0.0f);
    EXPECT_EQ(AnimatorOf(idle)->poseInterval(), FishSight::Unseen);
}

TEST_F(FishSightTest, NoCameraOrOneBlindToTheFishSeesNothing) {
    Fish* ahead = FishAt({0, 0, 5});
    Step();
    camera->set_cullingMask(0);
    Step();
    EXPECT_EQ(AnimatorOf(ahead)->poseInterval(), FishSight::Unseen) << "blind to every layer";
    camera->set_cullingMask(-1);
    camera->set_enabled(false);
    Step();
    EXPECT_EQ(AnimatorOf(ahead)->poseInterval(), FishSight::Unseen) << "no camera on";
    // A camera switched on in the frame's step is looked through before the poses of that frame.
    camera->set_enabled(true);
    Step();
    EXPECT_TRUE(AnimatorOf(ahead)->poseWritten());
}

TEST_F(FishSightTest, AFishSwimmingIntoViewShowsThePoseItsMotionHasReached) {
    Fish* seen = FishAt({0, 0, 5});
    Fish* hidden = FishAt({0, 0, -5});
    eng::Transform* seenTail = seen->transform()->Find("Model/Root/body/tail");
    eng::Transform* hiddenTail = hidden->transform()->Find("Model/Root/body/tail");
    ASSERT_TRUE(seenTail && hiddenTail);
    Step(7);
    const eng::Quaternion held = hiddenTail->localRotation();
    EXPECT_NE(seenTail->localRotation(), held) << "the seen twin's tail beat on; the hidden one's held";
    hidden->transform()->set_position({1, 0, 5});
    Step();
    // Both swim the same motion from the same frame: one clock, so one pose.
    const eng::AnimatorStateInfo a = AnimatorOf(seen)->GetCurrentAnimatorStateInfo(0);
    const eng::AnimatorStateInfo b = AnimatorOf(hidden)->GetCurrentAnimatorStateInfo(0);
    ASSERT_EQ(a.name, b.name);
    ASSERT_EQ(a.normalizedTime, b.normalizedTime);
    EXPECT_TRUE(AnimatorOf(hidden)->poseWritten());
    EXPECT_EQ(hiddenTail->localRotation(), seenTail->localRotation());
    EXPECT_EQ(hidden->transform()->Find("Model/Root")->localPosition(),
              seen->transform()->Find("Model/Root")->localPosition());
}

TEST_F(FishSightTest, WithoutTheSightEveryFishIsPosedEveryFrame) {
    Fish* behind = FishAt({0, 0, -5});
    Step();
    ASSERT_EQ(AnimatorOf(behind)->poseInterval(), FishSight::Unseen);
    FishManager::Instance()->GetComponent<FishSight>()->set_enabled(false);
    Step();
    EXPECT_EQ(AnimatorOf(behind)->poseInterval(), 0.0f);
    EXPECT_TRUE(AnimatorOf(behind)->poseWritten());
}

}  // namespace
}  // namespace tarn
