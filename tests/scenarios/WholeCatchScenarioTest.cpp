// An outing on the first course played from a touch script, as `tarn --script` plays it, through the
// real HUD buttons of the "Game" scene. One script stands up, turns the aim with the stick, casts,
// reels the lure back to the boat and casts again; the other aims at a school, works the lure with
// the action buttons until a fish takes it, and reels the fight to the landing and the catch log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/angler/LureAction.h"
#include "game/core/Utility.h"
#include "game/fish/Fish.h"
#include "game/fish/ReelRotation.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/LandingGUI.h"
#include "tests/support/OutingFixture.h"

namespace tarn {
namespace {

struct WholeCatchRun {
    std::vector<eng::Vector3> landings;  // where each cast's lure came down
    int retrievesEnded = 0;              // lures reeled back to the boat with nothing on
    bool reeledIn = false;               // the action panel's reel button drew the lure in
    bool bit = false;
    int caught = 0;
    std::vector<Fish::Phase> fightPhases;    // the hooked fish's phases, each change once
    bool landingShown = false;               // the catch result panel opened
    PlayerManager::PlayerGetFishList entry;  // the first entry of the catch log
    bool stickShownWhileOut = false;         // the angler's stick seen over the retrieve panel
    bool stickBackToAim = false;             // and shown again for the next aim
    float lureFromFish = -1.0f;              // the farthest the lure was from the hooked fish in the fight
    float meterAtBite = -1.0f;               // the line meter's length when the fish took the lure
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
    // A fresh free-fishing outing drawn from `seed`, faded in, with `script` loaded; false without it.
    bool Begin(const char* script, unsigned seed) {
        if (mHook >= 0) engine().RemoveHook(mHook);
        mHook = -1;
        eng::Random::InitState(seed);
        Record(Status::FreeFishing, 9, 0, Weather::Sunny);
        Enter();
        RunFor(1.0f);  // the fade-in
        std::string error;
        mScript = eng::InputScript::Load(std::string(TARN_TEST_FIXTURES "/scripts/") + script, error);
        EXPECT_TRUE(mScript) << error;
        return bool(mScript);
    }
    // Plays `script` over a fresh outing drawn from `seed` for `seconds`, or until a fish is caught.
    WholeCatchRun Play(const char* script, unsigned seed, float seconds) {
        WholeCatchRun run;
        if (!Begin(script, seed)) return run;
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
                if (fm->IsFighting() && !run.bit)
                    run.meterAtBite = CommonGUI::Instance()->FishDistanceMeter();
                if (fm->IsFighting()) run.bit = true;
                if (Fish* hooked = fm->FightFishGameObject(); hooked && run.bit && eng::IsAlive(hooked)) {
                    if (run.fightPhases.empty() || run.fightPhases.back() != hooked->FishPhase())
                        run.fightPhases.push_back(hooked->FishPhase());
                    // The mouth is the head node, which the motions swing and lift with the leaps.
                    eng::Transform* head = hooked->transform()->Find("Model/Root/head");
                    if (!head) head = hooked->transform();
                    if (fm->IsFighting() && hooked->FishPhase() == Fish::Phase::FightMoveSelect)
                        run.lureFromFish =
                            std::max(run.lureFromFish,
                                     eng::Vector3::Distance(pm->SummaryLure()->transform()->position(),
                                                            head->position()));
                }
                if (LandingGUI* landing = eng::FindObjectOfType<LandingGUI>(); landing && landing->IsOpen())
                    run.landingShown = true;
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
        if (run.caught > 0) run.entry = pm->getFishList()[0];
        return run;
    }

    // A new engine over an empty data folder, as a second run of `tarn` on a fresh machine: the
    // first run's catch is in its saves, and a player's level widens the bite's size bonus.
    void FreshRun() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
    }

    // The one piece heard now; empty in silence.
    static std::string Music() {
        const std::vector<std::string> heard = MusicHeard();
        return heard.size() == 1 ? heard[0] : std::string(heard.empty() ? "" : "two at once");
    }

    struct RateRun {
        bool bit = false;
        bool landingShown = false;
        int caught = 0;
        std::string musicInFight;    // half a second into the fight
        std::string musicAtLanding;  // once the catch result has been up for a second
        size_t noVibratorLines = 0;  // the desktop's missing motor, said at most once
    };
    // Works the lure to a bite with `script`, then reels as a player who watches the fish: a tap on
    // REEL at most ten times a second, only while the fish is framed for a grade better than bad.
    RateRun PlayReeling(const char* script, unsigned seed, float seconds) {
        RateRun run;
        if (!Begin(script, seed)) return run;
        const double start = Now();
        double lastTap = -1.0;
        bool down = false;
        mHook = engine().AddHook(eng::Engine::Phase::Input, [&, start] {
            mScript->Apply(Now() - start);
            if (down) {
                eng::Input::PointerUp(3);
                down = false;
                return;
            }
            FishManager* fm = FishManager::Instance();
            ReelRotation* reel = eng::FindObjectOfType<ReelRotation>();
            if (!fm->IsFighting() || !reel || Now() - lastTap < 0.1 - 1e-6) return;
            const eng::Vector3 v = reel->FishViewport();
            if (ReelRotation::Grade(v.x, v.y, false, fm->IsRampageFlag()) == ReelRotation::Evaluation::bad)
                return;
            eng::Input::PointerDown(3, 1020, 130);  // the fight panel's REEL
            down = true;
            lastTap = Now();
        });
        PlayerManager* pm = PlayerManager::Instance();
        FishManager* fm = FishManager::Instance();
        double bitAt = -1.0, landedAt = -1.0;
        RunUntil(
            [&] {
                if (fm->IsFighting() && bitAt < 0) bitAt = Now();
                if (bitAt >= 0 && run.musicInFight.empty() && Now() - bitAt >= 0.5)
                    run.musicInFight = Music();
                LandingGUI* landing = eng::FindObjectOfType<LandingGUI>();
                if (landing && landing->IsOpen() && landedAt < 0) landedAt = Now();
                if (landedAt >= 0 && Now() - landedAt >= 1.0) {
                    run.musicAtLanding = Music();
                    return true;
                }
                return false;
            },
            seconds);
        engine().RemoveHook(mHook);
        mHook = -1;
        if (down) eng::Input::PointerUp(3);
        run.bit = bitAt >= 0;
        run.landingShown = landedAt >= 0;
        run.caught = int(pm->getFishList().size());
        run.noVibratorLines = log->Count("対象の機種は対応しておりません");
        return run;
    }

    std::optional<eng::InputScript> mScript;
    int mHook = -1;
};

TEST_F(WholeCatchScenario, StandAimCastReelBackAndCastAgainByTouchAlone) {
    const WholeCatchRun first = Play("cast_reel_back.txt", 7, 90.0f);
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
    FreshRun();
    const WholeCatchRun second = Play("cast_reel_back.txt", 7, 90.0f);
    ASSERT_EQ(second.landings.size(), first.landings.size());
    for (size_t i = 0; i < first.landings.size(); ++i) {
        EXPECT_FLOAT_EQ(second.landings[i].x, first.landings[i].x) << i;
        EXPECT_FLOAT_EQ(second.landings[i].z, first.landings[i].z) << i;
    }
    EXPECT_EQ(second.retrievesEnded, first.retrievesEnded);
    EXPECT_EQ(second.bit, first.bit);
    EXPECT_EQ(second.caught, first.caught);
}

TEST_F(WholeCatchScenario, AFishTakesTheWorkedLureIsFoughtLandedAndLogged) {
    const WholeCatchRun first = Play("whole_catch.txt", 7, 150.0f);
    ASSERT_FALSE(first.landings.empty());
    ASSERT_TRUE(first.bit) << "no fish took the lure";
    // The fish went through the hook set into the fight and was pulled in at its end.
    const auto seen = [&](Fish::Phase p) {
        return std::find(first.fightPhases.begin(), first.fightPhases.end(), p) != first.fightPhases.end();
    };
    EXPECT_TRUE(seen(Fish::Phase::FightMoveSelect));
    EXPECT_TRUE(seen(Fish::Phase::DestroyWait));
    EXPECT_TRUE(first.landingShown);
    // The lure rides in the fish's mouth through the fight, and the line meter, shown since the
    // splash-down, starts the fight at the line out: the lure was worked some 20 m from the boat.
    EXPECT_GE(first.lureFromFish, 0.0f);
    EXPECT_LT(first.lureFromFish, 0.5f);
    EXPECT_GT(first.meterAtBite, 15.0f);
    ASSERT_EQ(first.caught, 1);
    EXPECT_GT(first.entry.weight, 0.0f);
    EXPECT_GT(first.entry.length, 0.0f);
    EXPECT_GT(first.entry.gameTime, 0.0f);
    // Every part of the rig found what the scene gave it.
    EXPECT_FALSE(log->Contains(eng::LogLevel::Error, "is not found"));

    // A second run of the same script over the same seed lands the same fish at the same moment.
    FreshRun();
    const WholeCatchRun second = Play("whole_catch.txt", 7, 150.0f);
    ASSERT_EQ(second.caught, 1);
    EXPECT_EQ(second.landings.size(), first.landings.size());
    EXPECT_EQ(second.fightPhases, first.fightPhases);
    EXPECT_EQ(second.entry.fishType, first.entry.fishType);
    EXPECT_FLOAT_EQ(second.entry.weight, first.entry.weight);
    EXPECT_FLOAT_EQ(second.entry.length, first.entry.length);
    EXPECT_FLOAT_EQ(second.entry.gameTime, first.entry.gameTime);
}

// The outing plays the same at the frame rates a slow phone or desktop draws: the same worked lure draws
// a bite, the fight is reeled in and the catch is landed at every rate, with the fight's music in the
// fight and the outing's after it. The clock that reseeds the generator at the placement and the
// schools' draws ticks 7 ms at every reading, so every rate meets the same placement.
TEST_F(WholeCatchScenario, TheWorkedLureIsTakenFoughtAndLandedAtEveryFrameRate) {
    for (int fps : {30, 10, 15, 20, 24, 60}) {
        SCOPED_TRACE(std::to_string(fps) + " frames a second");
        if (fps != 30) {
            TearDown();
            framesPerSecond = fps;
            for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
                std::filesystem::remove_all(entry.path());
            SetUp();
        }
        Utility::SetClock([n = 0]() mutable { return 30026379 + 7 * n++; });
        const RateRun run = PlayReeling("work_lure_to_bite.txt", 28, 150.0f);
        Utility::SetClock(nullptr);
        ASSERT_TRUE(run.bit) << "no fish took the lure";
        EXPECT_TRUE(run.landingShown);
        EXPECT_EQ(run.caught, 1);
        EXPECT_EQ(run.musicInFight, "BGM/bgmFight");
        EXPECT_EQ(run.musicAtLanding, "BGM/bgmFishing");
        EXPECT_LE(run.noVibratorLines, 1u);
    }
}

}  // namespace
}  // namespace tarn
