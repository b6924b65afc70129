// An outing on the first course played from a touch script, as `tarn --script` plays it: stand up,
// turn the aim with the stick, cast, switch the action panel's reel on, reel the lure back to the
// boat and cast again; taps on the fight panel's reel button wait for a fish. The script goes through
// the real HUD buttons of the "Game" scene.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/angler/LureAction.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

struct WholeCatchRun {
    std::vector<eng::Vector3> landings;  // where each cast's lure came down
    int retrievesEnded = 0;              // lures reeled back to the boat with nothing on
    bool reeledIn = false;               // the action panel's reel button drew the lure in
    bool bit = false;
    int caught = 0;
    bool stickShownWhileOut = false;  // the angler's stick seen over the retrieve panel
    bool stickBackToAim = false;      // and shown again for the next aim
};

class WholeCatchScenario : public test::OutingFixture {
  protected:
    void TearDown() override {
        if (mHook >= 0) engine().RemoveHook(mHook);
        mHook = -1;
        mScript.reset();
        eng::Input::Reset();
        OutingFixture::TearDown();
    }
    // Plays the script over a fresh outing drawn from `seed` for `seconds`.
    WholeCatchRun Play(unsigned seed, float seconds) {
        WholeCatchRun run;
        if (mHook >= 0) engine().RemoveHook(mHook);
        mHook = -1;
        eng::Random::InitState(seed);
        Record(Status::FreeFishing, 9, 0, Weather::Sunny);
        Enter();
        RunFor(1.0f);  // the fade-in
        std::string error;
        mScript = eng::InputScript::Load(TARN_TEST_FIXTURES "/scripts/whole_catch.txt", error);
        EXPECT_TRUE(mScript) << error;
        if (!mScript) return run;
        // The script's times count from the outing on screen, as a player's first touch does.
        const double start = Now();
        mHook = engine().AddHook(eng::Engine::Phase::Input, [this, start] { mScript->Apply(Now() - start); });
        PlayerManager* pm = PlayerManager::Instance();
        Player* player = pm->Player();
        FishManager* fm = FishManager::Instance();
        Player::Phase last = player->CurrentPhase;
        float lureDistAtReel = -1.0f;
        RunUntil(
            [&] {
                const Player::Phase now = player->CurrentPhase;
                const eng::Vector3 lure = pm->CastingInfo().lurePos;
                const float dist = std::hypot(lure.x - player->transform()->position().x,
                                              lure.z - player->transform()->position().z);
                if (now == Player::Phase::WaitRitriave && last != now) run.landings.push_back(lure);
                if (now == Player::Phase::WaitRitriave && player->ReelIn && lureDistAtReel < 0)
                    lureDistAtReel = dist;
                if (lureDistAtReel > 0 && dist < lureDistAtReel - 3.0f) run.reeledIn = true;
                if (last == Player::Phase::WaitRitriave && now == Player::Phase::CastPoint) {
                    ++run.retrievesEnded;
                    lureDistAtReel = -1.0f;
                }
                if (fm->IsFighting()) run.bit = true;
                const bool stick = eng::GameObject::Find("VirtualPad") != nullptr;
                if (now == Player::Phase::WaitRitriave && lureDistAtReel > 0 && stick)
                    run.stickShownWhileOut = true;
                if (now == Player::Phase::CastPoint && run.retrievesEnded > 0 && stick)
                    run.stickBackToAim = true;
                last = now;
                return !pm->getFishList().empty() || mScript->Finished();
            },
            seconds);
        run.caught = int(pm->getFishList().size());
        return run;
    }

    std::optional<eng::InputScript> mScript;
    int mHook = -1;
};

TEST_F(WholeCatchScenario, StandAimCastReelBackAndCastAgainByTouchAlone) {
    const WholeCatchRun first = Play(7, 90.0f);
    // Two casts landed and the first came back to the boat on the reel.
    ASSERT_GE(first.landings.size(), 2u);
    EXPECT_TRUE(first.reeledIn);
    EXPECT_GE(first.retrievesEnded, 1);
    // The stick's set hides while the lure is out and comes back for the next aim.
    EXPECT_FALSE(first.stickShownWhileOut);
    EXPECT_TRUE(first.stickBackToAim);
    // The stick turned the aim off the bow (the boat faces -z): the lure lands to starboard, at the
    // shortest aim of 15 m give or take the scatter.
    const eng::Vector3 at = PlayerManager::Instance()->Player()->transform()->position();
    const eng::Vector3 d = first.landings[0] - at;
    EXPECT_GT(d.x, 3.0f) << d.x << " " << d.z;
    EXPECT_NEAR(std::hypot(d.x, d.z), 15.0f, 2.0f);
    for (const eng::Vector3& p : first.landings) EXPECT_FLOAT_EQ(p.y, 0.0f);

    // The same script over the same seed, in a fresh engine as a second run of `tarn` would be, casts
    // to the same points with the same outcome.
    TearDown();
    SetUp();
    const WholeCatchRun second = Play(7, 90.0f);
    ASSERT_EQ(second.landings.size(), first.landings.size());
    for (size_t i = 0; i < first.landings.size(); ++i) {
        EXPECT_FLOAT_EQ(second.landings[i].x, first.landings[i].x) << i;
        EXPECT_FLOAT_EQ(second.landings[i].z, first.landings[i].z) << i;
    }
    EXPECT_EQ(second.retrievesEnded, first.retrievesEnded);
    EXPECT_EQ(second.bit, first.bit);
    EXPECT_EQ(second.caught, first.caught);
}

}  // namespace
}  // namespace tarn
