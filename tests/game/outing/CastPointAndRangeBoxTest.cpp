// The cast-point view and the casting range box: the pivot's depth by lure, the box kept above the
// bottom, the fish target's start and end, the full-screen switch; the box's seating, size,
// colours and the release of a target that left it.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/angler/FishRangeBox.h"
#include "game/outing/CastPointCamera.h"
#include "game/shop/ItemManager.h"
#include "tests/game/fish/FightTestSupport.h"

namespace tarn {
namespace {

// A flat bottom: a wide slab whose top is at `top`.
eng::GameObject* CastPointBottom(float top, float x = 0.0f, float z = 10.0f) {
    eng::GameObject* ground = eng::GameObject::Create("Bottom");
    // The layer is set because the ground is looked up by ray, and a slab left on the default
    // layer might not count as bottom.
    ground->set_layer(eng::LayerMask::NameToLayer("Ground"));
    ground->AddComponent<eng::BoxCollider>()->set_size({6.0f, 1.0f, 6.0f});
    // The slab is 1 m thick, so its centre lies half a metre under its top: a top of -1 gives
    // -1.5. By default it spans z 7 to 13, around the z = 10 at which both fixtures place their
    // objects.
    ground->transform()->set_position({x, top - 0.5f, z});
    return ground;
}

// Builds the view as a chain, rig, then pivot, then lens, with the range box beside the pivot
// under the same rig. The rig follows the target, the pivot carries the depth and tilt, and the
// lens is moved only by the full-screen switch.
class CastPointTest : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        marker = eng::GameObject::Create("CastPoint");
        marker->transform()->set_position({0.0f, 0.0f, 10.0f});
        eng::GameObject* rig = eng::GameObject::Create("CastPointCamera");
        rig->transform()->set_position({0.0f, 0.0f, 10.0f});
        pivot = eng::GameObject::Create("Pivot", rig->transform());
        eng::GameObject* lens = eng::GameObject::Create("Camera", pivot->transform());
        view = lens->AddComponent<eng::Camera>();
        // The small window's rectangle, which the full-screen test expects to get back.
        view->set_rect({0.7f, 0.7f, 0.28f, 0.28f});
        boxObject = eng::GameObject::Create("FishRangeBox", rig->transform());
        // A height scale of 0.5 is what the bottom test below reckons with.
        boxObject->transform()->set_localScale({1.0f, 0.5f, 1.0f});
        // Still open while the view's references are set, as it lives until the end of SetUp.
        eng::BuildScope scope;
        box = boxObject->AddComponent<FishRangeBox>();
        cast = rig->AddComponent<CastPointCamera>();
        cast->m_AutoTargetPlayer = false;
        cast->SetTarget(marker->transform());
        cast->m_CastPoint = marker;
        cast->m_CameraPos = pivot->transform();
        cast->m_FishRangeBox = box;
    }
    eng::GameObject* marker = nullptr;
    eng::GameObject* pivot = nullptr;
    eng::GameObject* boxObject = nullptr;
    eng::Camera* view = nullptr;
    FishRangeBox* box = nullptr;
    CastPointCamera* cast = nullptr;
};

// Neighbouring lures share a depth in pairs. The bottom at -5 is far below the deepest pivot, and
// it has to be there: the next test shows that without a hit the depth isn't updated.
TEST_F(CastPointTest, ThePivotSitsDeeperForDeeperLures) {
    CastPointBottom(-5.0f);
    const float kDepths[10] = {0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.2f, 1.2f, 1.4f, 1.4f};
    for (int lure = 0; lure < 10; ++lure) {
        player->CurrentEquipBassLure = lure;
        Step();
        EXPECT_FLOAT_EQ(pivot->transform()->position().y, -kDepths[lure]) << lure;
        // The view looks down 11.5 degrees, turned with the angler.
        EXPECT_NEAR(pivot->transform()->localEulerAngles().x, 11.5f, 1e-3f);
    }
}

TEST_F(CastPointTest, OverGroundTheRayMissesThePivotKeepsItsHeight) {
    eng::GameObject* bottom = CastPointBottom(-5.0f);
    player->CurrentEquipBassLure = 8;
    Step();
    ASSERT_FLOAT_EQ(pivot->transform()->position().y, -1.4f);
    eng::Destroy(bottom);
    // Lure 0 would lift the pivot to -0.4, so a height still at -1.4 shows that the missing hit,
    // and not an equal depth, left it alone.
    player->CurrentEquipBassLure = 0;
    Step(3);
    EXPECT_FLOAT_EQ(pivot->transform()->position().y, -1.4f);
}

// The box's centre is the pivot's height plus the offset, but at least the bottom plus the box's
// height scale, here -1 + 0.5 = -0.5. Offsets 0 and 0.05 would give -0.6 and -0.55 and are raised
// to the limit; 0.3 gives -0.3 and stays.
TEST_F(CastPointTest, TheRangeBoxNeverEndsBelowTheBottom) {
    CastPointBottom(-1.0f);
    player->CurrentEquipBassLure = 2;  // pivot 0.6 down
    struct Case {
        float offset;
        float height;
    };
    // Scale y 0.5 over a bottom 1 m down: no lower than -0.5.
    const Case kCases[] = {{0.0f, -0.5f}, {0.05f, -0.5f}, {0.3f, -0.3f}};
    for (const Case& c : kCases) {
        // The offsets are indexed by lure, so entry 2 belongs to the lure chosen above.
        cast->FishRangeBoxOffset[2] = c.offset;
        box->set_enabled(false);  // only the view moves the box here
        Step();
        EXPECT_NEAR(boxObject->transform()->position().y, c.height, 1e-4f) << c.offset;
    }
}

// Start and end each have their own condition. Start needs the item's flag even when the fish and
// its index are set. End does nothing while the fish flag is still true, so callers have to clear
// that flag first.
TEST_F(CastPointTest, TheFishTargetStartsOnlyWithTheItemAndEndsOnlyWhenReleased) {
    Fish* fish = Bass({1.0f, 0.0f, 1.0f});
    const int index = 0;
    // The view gets only an index, so the test first makes sure that index 0 is the fish just
    // made.
    ASSERT_EQ(fm()->getFishGameObject(index), fish->gameObject());
    cast->FishFlag(true);
    cast->FishArrayIndex(index);
    cast->startFishTarget();  // without the item: nothing
    EXPECT_EQ(cast->Target(), marker->transform());
    EXPECT_EQ(player->TargetFishNum, -1);
    ItemManager::Instance()->FlagOn(CastPointCamera::TargetCameraItemFlag);
    cast->startFishTarget();
    EXPECT_EQ(cast->Target(), fish->transform());
    EXPECT_EQ(player->TargetFishNum, index);
    cast->endFishTarget();  // still targeted: nothing
    EXPECT_EQ(cast->Target(), fish->transform());
    EXPECT_EQ(cast->FishArrayIndex(), index);
    cast->FishFlag(false);
    cast->endFishTarget();
    EXPECT_EQ(cast->Target(), marker->transform());
    // -1 stands for no fish; ending the target clears the index as well as the target.
    EXPECT_EQ(cast->FishArrayIndex(), -1);
}

TEST_F(CastPointTest, ATargetedFishIsFramedFromTheSurfaceAtTheUsualRate) {
    Fish* fish = Bass({0.0f, 0.0f, 0.0f});
    fish->transform()->set_position({3.0f, -2.0f, 14.0f});
    ItemManager::Instance()->FlagOn(CastPointCamera::TargetCameraItemFlag);
    cast->FishFlag(true);
    cast->FishArrayIndex(0);
    cast->startFishTarget();
    ASSERT_EQ(cast->Target(), fish->transform());
    const eng::Vector3 start = cast->transform()->position();
    Step();
    // 3 x 1/30 of the way to the fish's point on the surface, the rig's own height kept.
    const eng::Vector3 goal{3.0f, start.y, 14.0f};
    // From (0, 10) towards (3, 14) a tenth of the way is x 0.3 and z 10.4. The fish's depth of -2
    // plays no part, as the goal keeps the rig's own y.
    const eng::Vector3 expect = start + (goal - start) * 0.1f;
    EXPECT_LT(eng::Vector3::Distance(cast->transform()->position(), expect), 1e-4f);
    // Each frame leaves 0.9 of the gap, so after 121 frames the 5 m have shrunk to well under a
    // millimetre. The fish has to stay where it was put for this to hold.
    Step(120);
    EXPECT_LT(eng::Vector3::Distance(cast->transform()->position(), goal), 1e-2f);
}

// Full screen widens the rectangle to the whole screen and pulls the lens back by 0.6. Switching
// off must bring back the rectangle from SetUp and a lens offset of zero.
TEST_F(CastPointTest, TheFullScreenSwitchMovesTheViewBack) {
    Step();
    cast->ScreenSwitching(true);
    EXPECT_EQ(view->rect(), eng::Rect(0, 0, 1, 1));
    EXPECT_EQ(view->transform()->localPosition(), eng::Vector3(0.0f, 0.0f, -0.6f));
    cast->ScreenSwitching(false);
    EXPECT_NEAR(view->rect().x, 0.7f, 1e-6f);
    EXPECT_NEAR(view->rect().width, 0.28f, 1e-6f);
    EXPECT_NEAR(view->rect().height, 0.28f, 1e-6f);
    EXPECT_EQ(view->transform()->localPosition(), eng::Vector3::zero());
}

// The box alone, not moved by a view.
class RangeBoxTest : public test::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        fm()->IsFighting(false);
        eng::GameObject* go = eng::GameObject::Create("FishRangeBox");
        go->transform()->set_position({0.0f, -0.5f, 10.0f});
        std::array<eng::Ref<eng::LineRenderer>, FishRangeBox::EdgeNum> edges;
        for (auto& edge : edges)
            edge = eng::GameObject::Create("Edge", go->transform())->AddComponent<eng::LineRenderer>();
        // The box and its edges are joined while the scope is open, so it must not be closed
        // before the mLinePoint assignment.
        eng::BuildScope scope;
        box = go->AddComponent<FishRangeBox>();
        box->mLinePoint = edges;
        player->CurrentEquipBassLure = 2;
    }
    // True only if both ends of each edge have the colour, so a single edge left in the old one
    // fails the test.
    bool AllEdges(const eng::Color& c) const {
        for (const auto& edge : box->mLinePoint)
            if (edge->startColor() != c || edge->endColor() != c) return false;
        return true;
    }
    FishRangeBox* box = nullptr;
};

// The fixture never stores the box in the fish manager, so finding it there shows that the box
// registers itself.
TEST_F(RangeBoxTest, ItRegistersAndItsEdgesAreTheCube) {
    EXPECT_EQ(fm()->fishRangeBox.Get(), box);
    const auto& edges = FishRangeBox::Edges();
    for (int i = 0; i < FishRangeBox::EdgeNum; ++i) {
        const eng::LineRenderer* line = box->mLinePoint[size_t(i)].Get();
        ASSERT_EQ(line->positionCount(), 2);
        // In local space the box's scale stretches the edges: a height scale of 0.75 makes an
        // upright edge 1.5 long.
        EXPECT_FALSE(line->useWorldSpace());
        EXPECT_EQ(line->GetPosition(0), edges[size_t(i)][0]);
        EXPECT_EQ(line->GetPosition(1), edges[size_t(i)][1]);
        // Every edge is parallel to one axis and 2 long.
        EXPECT_FLOAT_EQ(eng::Vector3::Distance(edges[size_t(i)][0], edges[size_t(i)][1]), 2.0f);
    }
}

// Goes through Wait, Init and Move once for each bottom, one frame per phase. The edges are hidden
// when Init is entered and show again only after the box has been seated.
TEST_F(RangeBoxTest, ItSeatsOnAShallowBottomAndLeavesTheHeightWithoutOne) {
    // Lure 2 with a box 0.75 high: the ray is 0.8 + 0.75 x 0.5 + 0.5 = 1.675 long; the box's centre goes
    // 0.875 above the hit.
    LureInfoTbl::Instance()->m_LureInfo[2].BoxScaleSize.assign(LureInfoTbl::CourseNum,
                                                               {{eng::Vector3(1.5f, 0.75f, 1.5f)}});
    struct Case {
        float bottom;
        bool present;
        float height;
    };
    // A bottom at -1.2 gives -1.2 + 0.875 = -0.325, and -1.6 still lies within the 1.675 and gives
    // -0.725. At -3 the ray ends too early, and the last row has no slab at all, so both keep the
    // -0.5 set before the case.
    const Case kCases[] = {
        {-1.2f, true, -0.325f}, {-1.6f, true, -0.725f}, {-3.0f, true, -0.5f}, {0.0f, false, -0.5f}};
    for (const Case& c : kCases) {
        eng::GameObject* ground = c.present ? CastPointBottom(c.bottom) : nullptr;
        box->transform()->set_position({0.0f, -0.5f, 10.0f});
        box->setPhaseWait();
        Step();  // the wait of 0.01 s is over
        EXPECT_EQ(box->GetPhase(), FishRangeBox::Phase::Init);
        EXPECT_FALSE(box->mLinePoint[0]->enabled());
        Step();
        EXPECT_EQ(box->GetPhase(), FishRangeBox::Phase::Move);
        EXPECT_NEAR(box->transform()->position().y, c.height, 1e-4f) << c.bottom;
        Step();
        EXPECT_TRUE(box->mLinePoint[11]->enabled());
        // The slab is removed and a frame run before the next case. Left in place, the one at -1.2
        // would stop the ray before it reached the one at -1.6.
        if (ground) eng::Destroy(ground);
        Step();
    }
}

// changeBox takes effect at once, without a frame, and sets the window of 3 frames again on each
// call.
TEST_F(RangeBoxTest, ALureChangeSetsTheHeightAndSizeOfTheLure) {
    LureInfoTbl::LureInfo& deepCrank = LureInfoTbl::Instance()->m_LureInfo[6];
    deepCrank.BoxScaleSize.assign(LureInfoTbl::CourseNum, {{eng::Vector3(2.0f, 1.5f, 2.5f)}});
    const float kHeights[10] = {-0.5f, -0.5f, -0.8f, -0.8f, -1.5f, -1.5f, -4.5f, -4.5f, -6.0f, -6.0f};
    for (int lure = 0; lure < 10; ++lure) {
        player->CurrentEquipBassLure = lure;
        box->changeBox();
        EXPECT_FLOAT_EQ(box->transform()->position().y, kHeights[lure]) << lure;
        EXPECT_EQ(box->ChangeLureFrames(), 3);
    }
    // The loop ended on lure 9, so lure 6, whose size was set above, has to be chosen again.
    player->CurrentEquipBassLure = 6;
    box->changeBox();
    EXPECT_EQ(box->transform()->localScale(), eng::Vector3(2.0f, 1.5f, 2.5f));
}

// The colour follows the fish's own flag and not a measured place: the test never moves the fish
// between the checks.
TEST_F(RangeBoxTest, TheEdgesTellWhetherAFishIsInside) {
    GameManager* gm = GameManager::Instance();
    Fish* fish = Bass({0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(AllEdges(gm->FishOutWireFrameColor));
    fish->IsBoxFish(true);
    Step();
    EXPECT_TRUE(AllEdges(gm->FishInWireFrameColor));
    EXPECT_FLOAT_EQ(box->mLinePoint[0]->widthMultiplier(), 1.0f);
    StageCameraManager::Instance()->IsFullScreen = true;
    Step();
    // Full screen halves the line width from 1 to 0.5 on each edge.
    for (const auto& edge : box->mLinePoint) EXPECT_FLOAT_EQ(edge->widthMultiplier(), 0.5f);
    fish->IsBoxFish(false);
    Step();
    EXPECT_TRUE(AllEdges(gm->FishOutWireFrameColor));
}

TEST_F(RangeBoxTest, ATargetOutsideTheNewBoxIsReleasedInTheFirstFrame) {
    Fish* fish = Bass({0.0f, 0.0f, 0.0f});
    // Half a metre from the centre is well within the two metres tested below, so only the fish's
    // box flag decides here.
    fish->transform()->set_position(box->transform()->position() + eng::Vector3(0.5f, 0.0f, 0.0f));
    ItemManager::Instance()->FlagOn(FishRangeBox::TargetCameraItemFlag);
    player->TargetFishIndex(0);
    fish->IsBoxFish(true);
    box->changeBox();
    Step();  // inside: the window counts down
    EXPECT_EQ(box->ChangeLureFrames(), 2);
    EXPECT_EQ(player->TargetFishIndex(), 0);
    // This sets the window back to 3. A release closes it at once, which is why the count below is
    // 0 and not 2.
    box->changeBox();  // a smaller box: the fish is outside
    fish->IsBoxFish(false);
    const int before = hud()->TargetItemCancels();
    Step();
    EXPECT_EQ(hud()->TargetItemCancels(), before + 1);
    EXPECT_EQ(player->TargetFishIndex(), -1);
    EXPECT_EQ(box->ChangeLureFrames(), 0);
}

// The fish stays flagged as inside the box and changeBox isn't called, so distance alone decides.
// The limit belongs to the release: 1.9 keeps the target and 2.0 drops it.
TEST_F(RangeBoxTest, ATargetTwoMetresFromTheBoxIsReleasedEveryFrame) {
    Fish* fish = Bass({0.0f, 0.0f, 0.0f});
    fish->IsBoxFish(true);
    ItemManager::Instance()->FlagOn(FishRangeBox::TargetCameraItemFlag);
    struct Case {
        float distance;
        bool released;
    };
    const Case kCases[] = {{1.9f, false}, {2.0f, true}, {3.5f, true}};
    for (const Case& c : kCases) {
        for (int frame = 0; frame < 3; ++frame) {
            // Placed again in each frame, so the distance doesn't depend on where the fish went in
            // the last one.
            fish->transform()->set_position(box->transform()->position() +
                                            eng::Vector3(0.0f, 0.0f, c.distance));
            player->TargetFishIndex(0);  // the aim marks it again
            // The counter keeps growing over the cases, so each frame is judged by the difference.
            const int before = hud()->TargetItemCancels();
            Step();
            EXPECT_EQ(hud()->TargetItemCancels(), before + (c.released ? 1 : 0))
                << c.distance << " " << frame;
            EXPECT_EQ(player->TargetFishIndex(), c.released ? -1 : 0) << c.distance;
        }
    }
}

}  // namespace
}  // namespace tarn
