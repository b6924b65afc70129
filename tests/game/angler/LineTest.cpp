#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/angler/Line.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/FishManager.h"
#include "game/hud/RodButtonGUI.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using V = eng::Vector3;
using Phase = Player::Phase;

void LineNear(const V& a, const V& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A rod tip at (0, 2, 0) and the line's own object on a lure at (0, -1, 6): the line runs
// D = (0, -3, 6) from the tip.
class LineTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        player = eng::GameObject::Create("Player")->AddComponent<Player>();
        player->CurrentPhase = Phase::Wait;
        pm = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        pm->RegisterPlayer(player);
        tip = eng::GameObject::Create("RodTip");
        tip->transform()->set_position({0, 2, 0});
        lure = eng::GameObject::Create("LureRoot");
        lure->transform()->set_position({0, -1, 6});
        eng::GameObject* go = eng::GameObject::Create("Line", lure->transform());
        renderer = go->AddComponent<eng::LineRenderer>();
        line = go->AddComponent<Line>();
        line->_RodTip = tip;
        line->_Material = eng::Material::Create("FishingLine");
        casting = eng::GameObject::Create("CastingGUIRoot");
        casting->SetActive(false);
        line->mCastingGUI = casting;
    }
    float Sag() { return pm->LineInfo().hari.y; }
    void Mode(LineMode mode) { pm->LineInfo().mode = mode; }
    V Vertex(int k) const { return renderer->GetPosition(k); }

    Player* player = nullptr;
    PlayerManager* pm = nullptr;
    eng::GameObject *tip = nullptr, *lure = nullptr, *casting = nullptr;
    eng::LineRenderer* renderer = nullptr;
    Line* line = nullptr;
};

TEST_F(LineTest, ThirtyPointsRunFromTheRodTipToTheLureWithTheSagFullAtTheRisePoint) {
    struct Case {
        Phase phase;
        LineMode mode;
        int rise;
        // Vertex index and its world position, worked out as tip + D × k / 30 + sag × sin(...).
        int k;
        V vertex;
    };
    // Wait sag 0.5. Phase Wait: N = 21, full sag at k = 21: (0, 2 − 2.1 + 0.5, 4.2).
    // Phase CastPoint: N = 6; k = 6: (0, 2 − 0.6 + 0.5, 1.2); k = 3: sin 45° × 0.5 = 0.353553;
    // k = 18 on the way down: sin((30 − 18) × 90° / 24) = sin 45°: (0, 2 − 1.8 + 0.353553, 3.6).
    const Case cases[] = {
        {Phase::Wait, LineMode::Wait, 21, 21, {0, 0.4f, 4.2f}},
        {Phase::CastPoint, LineMode::Wait, 6, 6, {0, 1.9f, 1.2f}},
        {Phase::CastPoint, LineMode::Wait, 6, 3, {0, 2.0f - 0.3f + 0.353553f, 0.6f}},
        {Phase::CastPoint, LineMode::Wait, 6, 18, {0, 2.0f - 1.8f + 0.353553f, 3.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        player->CurrentPhase = c.phase;
        Mode(c.mode);
        Step();
        EXPECT_EQ(line->RiseCount(), c.rise);
        ASSERT_EQ(renderer->positionCount(), Line::LinePoints);
        LineNear(Vertex(0), {0, 2, 0}, "the rod tip");
        LineNear(Vertex(29), {0, -1, 6}, "the lure end");
        LineNear(Vertex(c.k), c.vertex, "the sagging point");
        EXPECT_TRUE(pm->LineInfo().isVisible);
        LineNear(pm->LineInfo().trans, {0, 2, 0}, "trans");
        EXPECT_FLOAT_EQ(renderer->startWidth(), 0.0015f);
    }
    // Whatever moved the line's object off the lure, the update puts it back on.
    line->transform()->set_localPosition({0.3f, 0.3f, 0.3f});
    Step();
    LineNear(line->transform()->localPosition(), {}, "the line's object back on the lure");
    // In a fight N = 24: at k = 24 the full sag, here the Fishing floor of −0.3 after its slow sinking.
    player->CurrentPhase = Phase::Ritriave;
    Mode(LineMode::Fishing);
    pm->LineInfo().hari.y = -0.3f;
    Step();
    EXPECT_EQ(line->RiseCount(), 24);
    LineNear(Vertex(24), {0, 2.0f - 2.4f - 0.3f, 4.8f}, "fight");
}

TEST_F(LineTest, TheSagOfEachModeMovesAtItsRateWithinItsBounds) {
    struct Step_ {
        LineMode mode;
        bool reel, action;
        int frames;  // of 1/30 s
        float sag;
    };
    // Wait snaps to 0.5; Ritriave loses 2 a second but starts by clamping 0.433 to 0, reaches −2 a
    // second later and stays; the reel and an action each raise it 2 a second, to 0 and no higher.
    const Step_ steps[] = {
        {LineMode::Wait, false, false, 1, 0.5f},       {LineMode::Ritriave, false, false, 1, 0.0f},
        {LineMode::Ritriave, false, false, 15, -1.0f}, {LineMode::Ritriave, false, false, 15, -2.0f},
        {LineMode::Ritriave, false, false, 30, -2.0f}, {LineMode::Ritriave, true, false, 15, -1.0f},
        {LineMode::Ritriave, false, true, 6, -0.6f},   {LineMode::Ritriave, true, false, 30, 0.0f},
        {LineMode::Casting, false, false, 10, 0.0f},   {LineMode::Wait, false, false, 1, 0.5f},
        {LineMode::Casting, false, false, 5, 0.5f},
    };
    player->CurrentPhase = Phase::Ritriave;
    int n = 0;
    for (const Step_& s : steps) {
        Mode(s.mode);
        player->ReelIn = s.reel;
        pm->getLureStateInfo().IsAction = s.action;
        Step(s.frames);
        EXPECT_NEAR(Sag(), s.sag, 1e-4f) << "step " << n;
        // In the retrieve the line reports its sag as the cast's tension.
        EXPECT_NEAR(pm->CastingInfo().tension, s.sag, 1e-4f) << "step " << n;
        ++n;
    }
}

TEST_F(LineTest, InAFightTheLineIsNearlyTaut) {
    auto* rod = eng::GameObject::Create("RodButtonGUI")->AddComponent<RodButtonGUI>();
    FishManager* fish = FishManager::Instance();
    fish->setRegisterRodButtonGUI(rod, &rod->Input());
    player->CurrentPhase = Phase::Ritriave;
    Mode(LineMode::Fishing);
    struct Case {
        const char* what;
        bool reel, left, right, up, jump;
        float from;
        int frames;
        float sag;
    };
    const Case cases[] = {
        {"a hooked fish's jerk of 2 is straight at once", false, false, false, false, false, 2.0f, 1, 0.0f},
        {"slack for a second", false, false, false, false, false, 0.0f, 30, -0.15f},
        {"the floor is -0.3, not -2", false, false, false, false, false, 0.0f, 90, -0.3f},
        {"the reel pulls it up 3 a second", true, false, false, false, false, -0.3f, 3, 0.0f},
        {"partly up", true, false, false, false, false, -0.3f, 2, -0.1f},
        {"the left rod button", false, true, false, false, false, -0.3f, 2, -0.1f},
        {"the right rod button", false, false, true, false, false, -0.3f, 2, -0.1f},
        {"rod up", false, false, false, true, false, -0.3f, 2, -0.1f},
        {"a jumping fish holds it", false, false, false, false, true, -0.2f, 10, -0.2f},
    };
    for (const Case& c : cases) {
        pm->LineInfo().hari.y = c.from;
        player->ReelIn = c.reel;
        c.left ? rod->LeftDown() : rod->LeftUp();
        c.right ? rod->RightDown() : rod->RightUp();
        rod->IsUpLeftButtonPress = c.up;
        fish->IsJump(c.jump);
        Step(c.frames);
        EXPECT_NEAR(Sag(), c.sag, 1e-4f) << c.what;
    }
}

TEST_F(LineTest, WithTheCastingScreenOpenTheLineIsComputedButNotDrawn) {
    Step();
    EXPECT_TRUE(renderer->enabled());
    casting->SetActive(true);
    lure->transform()->set_position({1, -1, 6});
    Step();
    EXPECT_FALSE(renderer->enabled());
    LineNear(Vertex(29), {1, -1, 6}, "still computed");
    casting->SetActive(false);
    Step();
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(LineTest, InPhaseInitTheLineIsInvisibleAndKeepsItsLastPoints) {
    Step();
    const V before = Vertex(15);
    // The angler leaves Init for Wait at its own next update; held still, the phase stays for the line.
    player->set_enabled(false);
    player->CurrentPhase = Phase::Init;
    lure->transform()->set_position({3, -2, 9});
    Step();
    EXPECT_FALSE(pm->LineInfo().isVisible);
    LineNear(Vertex(15), before, "kept");
    LineNear(Vertex(29), {0, -1, 6}, "kept");
}

TEST_F(LineTest, MissingReferencesAreLoggedAndAMissingEndStopsTheUpdate) {
    eng::LogCapture log;
    eng::GameObject* go = eng::GameObject::Create("BareLine");
    go->AddComponent<eng::LineRenderer>();
    go->AddComponent<Line>();
    Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "BareLine: _Material is not found"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "BareLine: _RodTip is not found"));
    // The bare line took over the player's line ends; with no rod tip it stops every frame.
    pm->LineInfo().isVisible = false;
    Step(3);
    EXPECT_FALSE(pm->LineInfo().isVisible);
}

}  // namespace
}  // namespace tarn
