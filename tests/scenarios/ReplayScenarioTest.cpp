// The busiest outing replays exactly: a tournament with two rivals on the course with the most fishing
// points, played from a script of touches, is recorded, and the recording played again in a fresh
// game gives the same world second by second, the same log and the same save records, which read back
// from their files as they were written. One script is a whole outing through the real HUD buttons (a
// fish hooked, lost when the hook is thrown, the retry offer taken and the fish fought again to the
// landing); the other is random touches all over the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "game/ads/AdmobRewardManager.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/fish/Fish.h"
#include "game/hud/MessageGUI.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "game/screen/PauseManager.h"
#include "tests/support/RivalsFixture.h"
#include "tests/support/SessionRecords.h"

namespace {

// What a run left, and what the hooked fish went through on the way.
struct ReplayRun {
    double start = 0;
    std::vector<uint64_t> perSecond;
    std::vector<std::string> log;
    std::vector<std::vector<uint8_t>> records;
    std::string recording;
    std::vector<tarn::PlayerManager::PlayerGetFishList> catches;

    bool bit = false;            // a fish took the lure and the fight began
    int hookOffs = 0;            // fights that ended with the hook thrown
    bool offerShown = false;     // the retry offer came up
    int retries = 0;             // retries granted
    bool sameFishAgain = false;  // the fish fighting after the retry is the one that threw the hook
    bool foughtAgain = false;    // and it went back into the fight's moves
    float hookOffLength = 0, hookOffWeight = 0;  // the fish as it threw the hook
};

class ReplayScenario : public tarn::test::RivalsFixture {
  protected:
    static constexpr int kRandomSeconds = 40;
    // The scripted outing lands its fish some 84 s in.
    static constexpr int kOutingSeconds = 110;

    void TearDown() override {
        if (mHook >= 0) engine().RemoveHook(mHook);
        mHook = -1;
        mScript.reset();
        eng::Input::Reset();
        RivalsFixture::TearDown();
    }

    // Touches all over the screen from a generator of the test's own (the game's shared one must
    // only see the game's draws): taps, and drags held for up to two seconds.
    static std::string ReplayTouches(double start) {
        eng::XorShiftSource rng(7);
        std::string text;
        char line[96];
        for (double t = 0.5; t < kRandomSeconds - 3; t += 0.3 + 1.5 * rng.Value()) {
            const float x = rng.RangeFloat(0, 1280), y = rng.RangeFloat(0, 720);
            if (rng.Value() < 0.5f) {
                std::snprintf(line, sizeof line, "%.6f tap %.1f %.1f\n", start + t, x, y);
                text += line;
                continue;
            }
            std::snprintf(line, sizeof line, "%.6f down 1 %.1f %.1f\n", start + t, x, y);
            text += line;
            const double hold = 2 * rng.Value();
            std::snprintf(line, sizeof line, "%.6f move 1 %.1f %.1f\n", start + t + hold / 2,
                          x + rng.RangeFloat(-200, 200), y + rng.RangeFloat(-200, 200));
            text += line;
            std::snprintf(line, sizeof line, "%.6f up 1\n", start + t + hold);
            text += line;
            t += hold;
        }
        return text;
    }

    // The whole outing's touches, as `tarn --script` would read them.
    static std::string BusiestScript() {
        std::ifstream in(TARN_TEST_FIXTURES "/scripts/busiest_outing.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The busiest outing's script up to the retry offer for the fish that threw the hook; the
    // script's input stops there. Returns that fish, or null when no offer came.
    tarn::Fish* PlayToTheOffer() {
        const std::string text = BusiestScript();
        EXPECT_FALSE(text.empty()) << "the outing's script is missing";
        EnterBusiestOuting();
        std::string error;
        mScript = eng::InputScript::Parse(text, error);
        EXPECT_TRUE(mScript) << error;
        if (!mScript) return nullptr;
        const double start = Now();
        mHook = engine().AddHook(eng::Engine::Phase::Input, [this, start] { mScript->Apply(Now() - start); });
        ReplayRun run;
        const bool offered = RunUntil(
            [&] {
                Watch(run);
                return run.offerShown;
            },
            75.0f);
        EXPECT_TRUE(offered) << "no retry offer came up";
        engine().RemoveHook(mHook);
        mHook = -1;
        return offered ? mThrower.Get() : nullptr;
    }

    // The tournament on the biggest course with its two rivals, entered as the menus enter it.
    void EnterBusiestOuting() {
        Record(Status::Tournament, 8, 0, Weather::Sunny, tarn::CourseType::SouthWetland);
        gm()->SetTournamentData(0, 0);
        *gm()->TournamentReplayDataNpc()[0] = Entry({2, 9}, "Rival A");
        *gm()->TournamentReplayDataNpc()[1] = Entry({5}, "Rival B");
        gm()->NpcAId = 0;
        gm()->NpcBId = 1;
        Enter();
        Step(2);
        EXPECT_EQ(Rivals().size(), 2u);
        // The desktop's own host, as a windowed `tarn` has it: a video asked for counts as watched,
        // answered at the next frame.
        eng::Host::SetChannel(tarn::MakeDesktopHost());
    }

    // The hooked fish's story, looked at after every frame.
    void Watch(ReplayRun& run) {
        tarn::FishManager* fm = tarn::FishManager::Instance();
        if (fm->IsFighting()) run.bit = true;
        if (hud()->mHookOffReward.Get() && hud()->mHookOffReward->activeSelf()) run.offerShown = true;
        run.retries = std::max(run.retries, hud()->ReStartFightNum);
        tarn::Fish* fish = fm->FightFishGameObject();
        if (!fish || !eng::IsAlive(fish)) return;
        const tarn::Fish::Phase phase = fish->FishPhase();
        if (phase == tarn::Fish::Phase::HookOffMove && mLastPhase != phase) {
            ++run.hookOffs;
            mThrower = fish;
            run.hookOffLength = fish->HookOffLength();
            run.hookOffWeight = fish->HookOffWeight();
        }
        if (run.retries > 0 && fish == mThrower.Get()) {
            run.sameFishAgain = true;
            if (phase == tarn::Fish::Phase::FightMoveSelect) run.foughtAgain = true;
        }
        mLastPhase = phase;
    }

    // Plays `script` over the outing for `seconds` while recording the input it feeds; the script's
    // times count from `offset` (the outing on screen for a script of its own, zero for a recording).
    ReplayRun Play(const std::string& script, double offset, int seconds) {
        ReplayRun run;
        run.start = Now();
        std::string error;
        mScript = eng::InputScript::Parse(script, error);
        EXPECT_TRUE(mScript) << error;
        if (!mScript) return run;
        mHook =
            engine().AddHook(eng::Engine::Phase::Input, [this, offset] { mScript->Apply(Now() - offset); });
        eng::InputRecorder recorder({1, 1280, 720, 30, "Game", std::nullopt});
        recorder.Start();
        for (int s = 0; s < seconds; ++s) {
            const double end = Now() + 1;
            while (Now() < end - 1e-6) {
                Step();
                Watch(run);
            }
            run.perSecond.push_back(tarn::test::WorldDigest());
        }
        recorder.Stop();
        run.recording = recorder.Text();
        for (const auto& l : log->Lines()) run.log.push_back(l.text);
        run.catches = tarn::PlayerManager::Instance()->getFishList();
        tarn::SaveDataLink::Save();
        EXPECT_TRUE(tarn::SaveDataLink::Store()->WaitForSave());
        run.records = tarn::test::PackedSaveRecords(*tarn::SaveDataLink::Store());
        return run;
    }

    // A fresh game on an empty data folder, as the first run had.
    void Restart() {
        log.reset();
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
        mThrower = nullptr;
        mLastPhase = tarn::Fish::Phase::Wait;
    }

    // The second run, from the first's recording, holds everything the first held.
    void ExpectSameRun(const ReplayRun& first, const ReplayRun& second, int seconds) {
        EXPECT_EQ(second.start, first.start) << "the boot and the way in take the same frames";
        ASSERT_EQ(second.perSecond.size(), size_t(seconds));
        for (int s = 0; s < seconds; ++s)
            ASSERT_EQ(second.perSecond[size_t(s)], first.perSecond[size_t(s)])
                << "the worlds part at second " << s + 1;
        EXPECT_EQ(second.log, first.log);
        EXPECT_EQ(second.records, first.records);
        EXPECT_EQ(second.recording, first.recording) << "the replay received the recorded input";
        ASSERT_EQ(second.catches.size(), first.catches.size());
        for (size_t i = 0; i < first.catches.size(); ++i) {
            EXPECT_EQ(second.catches[i].fishType, first.catches[i].fishType);
            EXPECT_EQ(second.catches[i].weight, first.catches[i].weight);
            EXPECT_EQ(second.catches[i].length, first.catches[i].length);
            EXPECT_EQ(second.catches[i].gameTime, first.catches[i].gameTime);
        }

        // The records read back from their files are the ones the game held.
        tarn::SaveData reloaded;
        reloaded.Load();
        EXPECT_EQ(tarn::test::PackedSaveRecords(reloaded), second.records);
    }

    std::optional<eng::InputScript> mScript;
    int mHook = -1;
    eng::Ref<tarn::Fish> mThrower;  // the fish that threw the hook
    tarn::Fish::Phase mLastPhase = tarn::Fish::Phase::Wait;
};

TEST_F(ReplayScenario, ARecordedOutingWithACatchAHookOffAndARetryReplaysTheSame) {
    const std::string script = BusiestScript();
    ASSERT_FALSE(script.empty()) << "the outing's script is missing";
    EnterBusiestOuting();
    const ReplayRun first = Play(script, Now(), kOutingSeconds);
    // A fish took the worked lure, threw the hook once as the reel stood still, and the offer's watch
    // button gave the fight back with the same fish, which went on fighting to the landing.
    ASSERT_TRUE(first.bit) << "no fish took the lure";
    EXPECT_EQ(first.hookOffs, 1);
    EXPECT_TRUE(first.offerShown);
    EXPECT_EQ(first.retries, 1);
    EXPECT_TRUE(first.sameFishAgain);
    EXPECT_TRUE(first.foughtAgain) << "the retried fish was landed without a fight";
    ASSERT_EQ(first.catches.size(), 1u) << "the fish was not landed";
    EXPECT_GT(first.catches[0].weight, 0.0f);
    EXPECT_FLOAT_EQ(first.catches[0].length, first.hookOffLength) << "the landed fish is the one retried";
    EXPECT_FLOAT_EQ(first.catches[0].weight, first.hookOffWeight);
    ASSERT_FALSE(first.recording.empty());

    Restart();
    EnterBusiestOuting();
    const ReplayRun second = Play(first.recording, 0, kOutingSeconds);
    EXPECT_EQ(second.hookOffs, first.hookOffs);
    EXPECT_EQ(second.retries, first.retries);
    ExpectSameRun(first, second, kOutingSeconds);
}

// The offer's other button: the same outing up to the offer, whose "no" lets the fish go.
TEST_F(ReplayScenario, TheRetryOffersNoButtonLetsTheFishGo) {
    tarn::Fish* fish = PlayToTheOffer();
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(fish->HookOffFlag());

    // A tap on the "no" button, right of the watch button under the offer, as a player reads it.
    std::string error;
    mScript = eng::InputScript::Parse("0.3 tap 760 240\n", error);
    ASSERT_TRUE(mScript) << error;
    const double offered = Now();
    mHook = engine().AddHook(eng::Engine::Phase::Input, [this, offered] { mScript->Apply(Now() - offered); });
    RunFor(0.5f);
    EXPECT_FALSE(hud()->mHookOffReward->activeSelf());
    EXPECT_EQ(hud()->ReStartFightNum, 0);
    EXPECT_FALSE(fish->HookOffFlag());
    EXPECT_EQ(fish->FishPhase(), tarn::Fish::Phase::Wait);
    EXPECT_EQ(tarn::FishManager::Instance()->FightFish(), nullptr);
    EXPECT_FALSE(tarn::FishManager::Instance()->IsFighting());
}

TEST_F(ReplayScenario, AnOfferLeftUnansweredEndsWithTheMessageAndTheAnglerAimsAgain) {
    tarn::Fish* fish = PlayToTheOffer();
    ASSERT_NE(fish, nullptr);

    // Nothing is tapped: the message's end lets the fish go and cancels the cast.
    tarn::Player* angler = tarn::PlayerManager::Instance()->Player();
    ASSERT_TRUE(RunUntil([&] { return angler->CurrentPhase == tarn::Player::Phase::CastPoint; }, 10.0f))
        << "the angler was left in the retrieve";
    RunFor(3.0f);
    EXPECT_FALSE(hud()->mHookOffReward->activeSelf());
    EXPECT_FALSE(fish->HookOffFlag());
    EXPECT_FALSE(tarn::FishManager::Instance()->IsFighting());
    EXPECT_TRUE(flow()->IsTimeTimer()) << "the clock stayed stopped";
    EXPECT_FALSE(tarn::PauseManager::Instance()->IsPause());
    EXPECT_EQ(angler->CurrentPhase, tarn::Player::Phase::CastPoint);
    EXPECT_EQ(cameras()->getCameraType(), tarn::StageCameraManager::CameraType::CastingCamera);
}

// A host that reports the video's close (with its reward when watched to the end) instead of
// answering the dispatcher: the result reaches the offer through the outing's link.
TEST_F(ReplayScenario, AVideoReportedClosedAtTheOfferRetriesOrLetsTheFishGo) {
    for (bool earned : {true, false}) {
        SCOPED_TRACE(earned ? "earned" : "not earned");
        if (!earned) Restart();
        tarn::Fish* fish = PlayToTheOffer();
        ASSERT_NE(fish, nullptr);
        ASSERT_TRUE(fish->HookOffFlag());
        tarn::AdmobRewardManager& reward = tarn::AdmobRewardManager::Instance();
        if (earned) reward.OnAdRewarded();
        reward.OnAdClosed();
        Step();  // the restarted fish takes up its fight
        EXPECT_FALSE(hud()->mHookOffReward->activeSelf());
        EXPECT_EQ(hud()->ReStartFightNum, earned ? 1 : 0);
        EXPECT_EQ(fish->HookOffFlag(), !earned);
        EXPECT_EQ(reward.GetisReward(), 0) << "before the time-up the word is left clear";
        size_t counted = 0;
        for (const auto& e : host.analytics->events)
            counted += e.category == "RewardAds" && e.action == "Succes_HookOff";
        EXPECT_EQ(counted, earned ? 1u : 0u);

        // The message's end: the restarted fight goes on, or the fish goes as from an unanswered offer.
        tarn::MessageGUI* message = tarn::MessageGUI::Instance();
        ASSERT_TRUE(RunUntil([&] { return !message->m_HookOffMessage->activeSelf(); }, 5.0f));
        Step();
        EXPECT_FALSE(fish->HookOffFlag());
        EXPECT_EQ(tarn::FishManager::Instance()->IsFighting(), earned);
        EXPECT_EQ(tarn::FishManager::Instance()->FightFish(), earned ? fish->gameObject() : nullptr);
        if (!earned) {
            tarn::Player* angler = tarn::PlayerManager::Instance()->Player();
            ASSERT_TRUE(
                RunUntil([&] { return angler->CurrentPhase == tarn::Player::Phase::CastPoint; }, 10.0f))
                << "the angler was left in the retrieve";
            RunFor(3.0f);
        }
        EXPECT_TRUE(flow()->IsTimeTimer()) << "the clock stayed stopped";
    }
}

// Hostile input: touches anywhere, at any moment, replay the same as well.
TEST_F(ReplayScenario, ARecordedTournamentOfRandomTouchesReplaysTheSameWorldLogAndSaves) {
    EnterBusiestOuting();
    const ReplayRun first = Play(ReplayTouches(Now()), 0, kRandomSeconds);
    ASSERT_FALSE(first.recording.empty());
    Restart();
    EnterBusiestOuting();
    const ReplayRun second = Play(first.recording, 0, kRandomSeconds);
    ExpectSameRun(first, second, kRandomSeconds);
}

}  // namespace
