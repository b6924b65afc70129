// A tournament outing with a lure rule, from the angler's aim through the splash-down to the reel: the
// rule's lure model hangs on the line, the holder follows the lure out, and the line's sag goes from
// the aim's upward bow to the retrieve's slack and back to taut under the reel.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "game/angler/BassLure.h"
#include "game/angler/Line.h"
#include "game/angler/PlayerManager.h"
#include "tests/support/OutingFixture.h"

namespace {

using tarn::Player;
using V = eng::Vector3;
using Status = tarn::GameManager::GameStatusNum;

void LureLineNear(const V& a, const V& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

class LureLineScenario : public tarn::test::OutingFixture {};

TEST_F(LureLineScenario, TheRulesLureGoesOutOnItsLineAndComesBackTaut) {
    Record(Status::Tournament, 9, 0, tarn::GameManager::Weather::Sunny);
    auto day = gm()->GetTournamentData();
    day.lureCondition = tarn::GameManager::LureConditionType::Middle;
    gm()->m_TournamentDataTbl.rows = {day};
    gm()->SetTournamentData(0, 0);
    Enter();

    tarn::PlayerManager* pm = tarn::PlayerManager::Instance();
    Player* player = pm->Player();
    ASSERT_TRUE(player && pm->SummaryLure() && pm->CurrentEquipLure());
    EXPECT_EQ(pm->CurrentEquipLure()->name(), "bass_lure04");  // the middle-depth rule: 2 × 2
    auto* line = eng::FindObjectOfType<tarn::Line>();
    ASSERT_TRUE(line);
    eng::LineRenderer* renderer = line->Renderer();
    auto* lure = pm->SummaryLure()->GetComponent<tarn::BassLure>();

    // Aiming: the line bows up by 0.5 with its full sag six points out.
    player->CurrentPhase = Player::Phase::CastPoint;
    Step();
    EXPECT_FLOAT_EQ(pm->LineInfo().hari.y, 0.5f);
    EXPECT_EQ(line->RiseCount(), 6);
    ASSERT_EQ(renderer->positionCount(), 30);
    LureLineNear(renderer->GetPosition(0), player->m_RodBoneTop->transform()->position(), "the rod tip");

    // The flight: the angler moves the lure out to 18 m; the holder and the line's end go with it.
    lure->StartCastLoop();
    lure->StartCastHold();
    lure->StartCastThrow();
    player->CurrentPhase = Player::Phase::CastThrow;
    const V from = pm->CastingInfo().lurePos, to{2, 0, 18};
    for (int f = 1; f <= 30; ++f) {
        pm->CastingInfo().lurePos = V::Lerp(from, to, f / 30.0f);
        Step();
    }
    LureLineNear(pm->SummaryLure()->transform()->position(), to, "the holder at the splash-down");
    LureLineNear(renderer->GetPosition(29), pm->CurrentEquipLureRoot()->transform()->position(),
                 "the lure end");

    // Splash-down: the retrieve's slack, down to -2 within a second and reported as the tension.
    lure->StartRitriave();
    EXPECT_EQ(lure->CurrentPhase(), tarn::BassLure::Phase::Ritriave);
    player->CurrentPhase = Player::Phase::Ritriave;
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(pm->LineInfo().hari.y, -2.0f);
    EXPECT_FLOAT_EQ(pm->CastingInfo().tension, -2.0f);
    // The middle of the line hangs below the straight run from the tip to the lure.
    const V straight = (renderer->GetPosition(0) + renderer->GetPosition(29)) * 0.5f;
    EXPECT_LT(renderer->GetPosition(15).y, straight.y - 1.0f);

    // The reel takes the slack out at 2 a second: straight after a second.
    player->ReelIn = true;
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(pm->LineInfo().hari.y, 0.0f);
    const V mid = (renderer->GetPosition(0) + renderer->GetPosition(29)) * 0.5f;
    LureLineNear(renderer->GetPosition(15), mid, "a straight line");
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(pm->LineInfo().isVisible);
}

}  // namespace
