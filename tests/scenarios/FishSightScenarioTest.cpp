// The outing's fish posed by what its cameras see: on the course with the most fish, the ones in
// front of the boat's camera are posed and the ones behind it not at all, while every fish's motion
// clock runs on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishSight.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

class FishSightScenario : public test::OutingFixture {};

TEST_F(FishSightScenario, TheBoatsViewIsPosedAndTheFishBehindItAreSpared) {
    Record(Status::FreeFishing, 10, 0, Weather::Sunny, CourseType::SouthWetland);
    Enter();
    Step(60);
    std::vector<eng::Camera*> views;
    for (eng::Camera* c : eng::Camera::allCameras())
        if (c->isActiveAndEnabled()) views.push_back(c);
    ASSERT_FALSE(views.empty());
    int spared = 0, ahead = 0, behind = 0;
    std::vector<float> clocks;
    for (const eng::Ref<Fish>& ref : FishManager::Instance()->FishList()) {
        Fish* fish = ref.Get();
        if (!fish || !fish->gameObject()->activeInHierarchy()) continue;
        const eng::Animator* animator = fish->AnimController()->m_Animator.Get();
        ASSERT_NE(animator, nullptr);
        clocks.push_back(animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
        if (animator->poseInterval() == FishSight::Unseen) ++spared;
        // Worked out here from the viewport, not from the sight's planes: a fish well inside a view
        // and short of its far plane is posed (every frame or in the fog's rhythm); a fish behind
        // every view is not.
        bool inside = false, behindAll = true;
        for (const eng::Camera* c : views) {
            const eng::Vector3 v = c->WorldToViewportPoint(fish->transform()->position());
            inside = inside || (v.x > 0.2f && v.x < 0.8f && v.y > 0.2f && v.y < 0.8f && v.z > 1.0f &&
                                v.z < c->farClipPlane() * 0.5f);
            behindAll = behindAll && v.z < -3.0f;
        }
        if (inside) {
            ++ahead;
            EXPECT_NE(animator->poseInterval(), FishSight::Unseen) << fish->gameObject()->name();
        }
        if (behindAll) {
            ++behind;
            EXPECT_EQ(animator->poseInterval(), FishSight::Unseen) << fish->gameObject()->name();
            EXPECT_FALSE(animator->poseWritten()) << fish->gameObject()->name();
        }
    }
    EXPECT_GT(ahead, 0);
    EXPECT_GT(behind, 0);
    EXPECT_GT(spared, int(clocks.size()) / 4) << "most of a course lies outside the boat's view";
    // Spared or not, every fish's motion has run since the placement.
    for (float t : clocks) EXPECT_GT(t, 0.0f);
}

}  // namespace
}  // namespace tarn
