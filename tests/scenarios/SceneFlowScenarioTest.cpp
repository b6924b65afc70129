// Walks the game from boot through the title and main menu into an outing and back, checking the
// timeline of every scene change, and the tournament entry.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/hud/InGameGUIManager.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using tarn::GameManager;
using Status = GameManager::GameStatusNum;
// Times are read off whole frames, so an event due between two frames shows up on the later one.
// The slack of 2.5 frames at 30 a second is about 0.083 s, and tests that add several waits
// together multiply it.
constexpr double kFrame = 1.0 / 30.0;
constexpr double kSlack = 2.5 * kFrame;

class SceneFlow : public tarn::test::GameSceneFixture {
  protected:
    // The timeline every change keeps: the indicator comes up at once; the black filter is opaque
    // (within the fade curve's 0.1 %) after 0.5 s of real time; the load then holds at 0.9 for one second of
    // game time with the old scene still on; the new scene comes in, its fade-in hides the indicator, time
    // runs at scale 1 and the interface camera is the new scene's.
    void ExpectTimeline(const std::vector<Sample>& s, const std::string& from, const std::string& to,
                        bool inGameWhileLoading, bool inGameAfter) {
        // Both front() and back() are undefined on an empty vector. A failed ASSERT here leaves
        // only this helper, not the calling test, which goes on to its next line.
        ASSERT_GE(s.size(), 2u);
        const double t0 = s.front().time;
        EXPECT_TRUE(s.front().indicatorShown) << to;
        EXPECT_TRUE(s.front().filterShown) << to;

        // Zero doubles as "not found yet", so each index keeps the first matching frame after the
        // first sample. The ASSERT below turns a leftover zero into a failure, which also keeps
        // opaque - 1 from wrapping round, as size_t has no negatives.
        size_t opaque = 0, held = 0, active = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (!opaque && s[i].filterAlpha >= 0.999f) opaque = i;
            if (!held && s[i].progress >= 0.9f) held = i;
            if (!active && s[i].scene == to) active = i;
        }
        ASSERT_TRUE(opaque && held && active) << "the change to " << to << " did not finish";
        EXPECT_NEAR(s[opaque].time - t0, 0.5, kSlack) << to;
        // The load may start on the very frame the filter turns opaque: with opaque at 15, held at
        // 15 passes and 14 fails.
        EXPECT_GT(held, opaque - 1) << "no load before the fade has ended";
        // A sampled progress of -1 means no load is under way.
        for (size_t i = 0; i < opaque; ++i) EXPECT_EQ(s[i].progress, -1.0f) << to << " frame " << i;
        // The range stops short of the frame on which the new scene is first active, since
        // progress and scene both change there.
        for (size_t i = held; i < active; ++i) {
            EXPECT_FLOAT_EQ(s[i].progress, 0.9f) << to << " frame " << i;
            EXPECT_FALSE(s[i].loadDone);
            EXPECT_EQ(s[i].scene, from);
            EXPECT_TRUE(s[i].indicatorShown);
            EXPECT_EQ(s[i].inGame, inGameWhileLoading) << to;
        }
        const double hold = s[active].time - s[held].time;
        // The lower bound allows only for rounding, because the hold must not be cut short. The
        // upper bound allows the frame slack, so 1.0 to about 1.083 s passes.
        EXPECT_GE(hold, 1.0 - 1e-6) << to;
        EXPECT_LE(hold, 1.0 + kSlack) << to;
        // The fade's 0.5 s and the hold's 1.0 s come one after the other, never overlapping.
        EXPECT_GE(s[active].time - t0, 1.5 - 1e-6) << to;

        const Sample& last = s.back();
        EXPECT_EQ(last.scene, to);
        EXPECT_FALSE(last.indicatorShown) << to;
        EXPECT_EQ(last.timeScale, 1.0f) << to;
        EXPECT_EQ(last.inGame, inGameAfter) << to;
        eng::GameObject* camera = gm()->GUICamera();
        ASSERT_NE(camera, nullptr) << to;
        // Scenes are compared by address, so a camera left over from the old scene fails even if
        // it is otherwise usable.
        EXPECT_EQ(camera->scene(), &eng::SceneManager::GetActiveScene()) << "the camera of " << to;
    }

    // Replaces the rows of every mission table with this single row, so the keeper size is the
    // same whichever table the game looks in.
    void AddMission(float cm, float in) {
        tarn::MissionInfoTbl::MissionInfo row;
        row.KeeperSize_cm = cm;
        row.KeeperSize_in = in;
        for (auto& table : gm()->m_MissionInfo) table.rows = {row};
    }
};

TEST_F(SceneFlow, BootTitleMenuOutingAndBack) {
    Boot();
    EXPECT_EQ(eng::FindObjectsOfType<GameManager>().size(), 1u);
    ASSERT_NE(gm()->GUICamera(), nullptr);
    tarn::test::InstallMemoryBackend();

    // The last two arguments are the in-game flag during the held load and after arrival. On the
    // way to a menu it is true and then drops to false; on the way to Demo or Game it is the
    // reverse.
    ExpectTimeline(Change([] { gm()->LoadNextScene("MainMenu"); }, "MainMenu"), "Title", "MainMenu", true,
                   false);

    // A mission from the menu, started while the game is paused.
    gm()->GameStatus(Status::Mission);
    AddMission(30, 12);
    gm()->IsPause(true);
    ExpectTimeline(Change([] { gm()->LoadDemoScene(); }, "Demo"), "MainMenu", "Demo", false, true);
    EXPECT_FALSE(gm()->IsPause());
    // 30 is the row's centimetre figure; reading the inch column would give 12.
    EXPECT_FLOAT_EQ(gm()->KeeperSize(), 30.0f);

    // Raised first so that the clearing by the change can be seen.
    gm()->IsFishingSendProfileData(true);
    ExpectTimeline(Change([] { gm()->LoadGameScene(); }, "Game"), "Demo", "Game", false, true);
    EXPECT_FALSE(gm()->IsFishingSendProfileData()) << "cleared for the new outing";

    // A catch during the outing, then back to the menu.
    gm()->NiftyCloudData().ProfileId(std::string("p-1"));
    gm()->SetWeeklyFishDataUpdateFlag(3, true);
    gm()->IsFishingSendProfileData(true);
    // Any ranking other than all -1 will do here; it makes the reset checked below visible.
    gm()->m_MissionRanking() = {0, 2, 1};
    tarn::InGameGUIManager::Instance()->RetrieveGUIDrawFlag(true);
    // Drops the requests made so far, so the list below holds just those of the way back: the
    // flagged kind first, then the profile.
    backend()->ClearRequests();
    ExpectTimeline(Change([] { gm()->LoadGameToTitle(); }, "MainMenu"), "Game", "MainMenu", true, false);
    EXPECT_EQ(backend()->Requests(), (std::vector<std::string>{"SendFishData 3", "SetProfileData false"}));
    EXPECT_EQ(gm()->m_MissionRanking(), (std::array<int, 3>{-1, -1, -1}));
    // Leaving clears no flag itself; the upload's success on the store clears the kind's.
    EXPECT_FALSE(gm()->GetWeeklyFishDataUpdateFlag(3)) << "the catfish record went";
    EXPECT_FALSE(tarn::NCMBEventManager::IsMissingId(gm()->NiftyCloudData().WeeklyFishDataId()[3]));
    // Four changes of scene must not have left a second copy of any manager that outlives its
    // scene.
    EXPECT_EQ(eng::FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<tarn::Fade>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<tarn::NCMBEventManager>().size(), 1u);
}

TEST_F(SceneFlow, BackendCallsOfTheWayBackToTheMenu) {
    struct Case {
        const char* name;
        std::optional<std::string> profileId;
        // Kinds are sent in ascending number, not in the order flagged: {11, 0} goes out as 0,
        // then 11.
        std::vector<int> flagged;
        bool caught;     // a fish was landed: the profile is to be sent
        bool niftyTime;  // the server clock is to be read again
        bool reachable;
        std::vector<std::string> requests;
    };
    const Case kCases[] = {
        {"no profile id: the profile alone, whatever is flagged",
         std::nullopt,
         {0, 11},
         false,
         false,
         true,
         {"SetProfileData false"}},
        {"an empty id counts as none", std::string(""), {0}, true, false, true, {"SetProfileData false"}},
        {"flagged kinds in order",
         std::string("p"),
         {11, 0},
         false,
         false,
         true,
         {"SendFishData 0", "SendFishData 11"}},
        {"small fish has no leaderboard", std::string("p"), {12}, false, false, true, {}},
        {"clock first, profile last",
         std::string("p"),
         {5},
         true,
         true,
         true,
         {"GetNiftyTime", "SendFishData 5", "SetProfileData false"}},
        {"without a network the second profile send is asked again",
         std::nullopt,
         {},
         true,
         false,
         false,
         {"SetProfileData false", "SetProfileData false"}},
    };
    Boot();
    auto store = tarn::test::InstallMemoryBackend();
    // The title's launch read of the clock found no store yet.
    backend()->IsConnectError(false);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        store->SetReachability(c.reachable ? eng::net::Reachability::ReachableViaLocalAreaNetwork
                                           : eng::net::Reachability::NotReachable);
        // All cases share one booted game, so requests, id, flags and the two switches are set
        // afresh each time. A kind still flagged from the case before would add a request to this
        // one.
        backend()->IsSendFlagInit();
        backend()->ClearRequests();
        gm()->NiftyCloudData().ProfileId(c.profileId);
        for (int kind = 0; kind < GameManager::WeeklyFishKinds; ++kind)
            gm()->SetWeeklyFishDataUpdateFlag(kind, false);
        for (int kind : c.flagged) gm()->SetWeeklyFishDataUpdateFlag(kind, true);
        gm()->IsFishingSendProfileData(c.caught);
        gm()->IsGetNiftyTimeFlag(c.niftyTime);
        gm()->LoadGameToTitle();
        // No frame is stepped between the call and this check: the requests must be made within
        // LoadGameToTitle itself, before the fade.
        EXPECT_EQ(backend()->Requests(), c.requests);
        EXPECT_FALSE(gm()->IsFishingSendProfileData());
        // An error needs both a missing network and something to send; a case with no requests has
        // nothing that could fail.
        EXPECT_EQ(backend()->IsConnectError(), !c.reachable && !c.requests.empty());
        backend()->IsConnectError(false);
        // The next case must wait for this change to end, as a change still under way would refuse
        // its LoadGameToTitle.
        ASSERT_TRUE(ArriveAt("MainMenu", 3));
    }
}

TEST_F(SceneFlow, TournamentEntryWaitsForTheReplaysThenLoads) {
    Boot();
    gm()->LoadNextScene("MainMenu");
    ASSERT_TRUE(ArriveAt("MainMenu", 3));
    gm()->GameStatus(Status::Tournament);
    gm()->SetWeeklyFishDataUpdateFlag(2, true);
    // With no replays in, the entry has to stop after its fade and wait.
    gm()->TournamentReplayDataNumNpc = 0;

    const double t0 = Now();
    gm()->LoadGameTournamentScene();
    EXPECT_FALSE(gm()->GetWeeklyFishDataUpdateFlag(2));
    EXPECT_TRUE(backend()->IsSyncConnectingLoad());
    ASSERT_TRUE(RunUntil([] { return gm()->LoadNpcDataFadeOutFlag(); }, 1));
    EXPECT_NEAR(Now() - t0, 0.5, kSlack);
    // Faded and waiting: nothing loads while the rivals' records come in.
    Step(15);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // Having no load operation counts as 1, like a finished one. A new load held back would show
    // 0.9 and fail.
    EXPECT_EQ(gm()->SceneLoadOperation() ? gm()->SceneLoadOperation()->progress() : 1.0f, 1.0f)
        << "only the menu's own, finished load";
    eng::LogCapture log;
    gm()->LoadNextScene("Shop");
    EXPECT_TRUE(log.Contains("ignored"));
    const double arrived = Now();
    // Stands for the last rival's record coming in, which ends the wait.
    gm()->TournamentReplayDataNumNpc = GameManager::SelectReplayData;
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Demo"; }, 3));
    EXPECT_FALSE(gm()->LoadNpcDataFadeOutFlag());
    // The fade is already over, so only the hold is left to time, measured from the replays'
    // arrival rather than from the entry.
    EXPECT_NEAR(Now() - arrived, 1.0, 2 * kSlack) << "the replays in, the held load's one second";
}

TEST_F(SceneFlow, TournamentEntryGivesUpWaitingAfterFiveSeconds) {
    Boot();
    gm()->GameStatus(Status::Tournament);
    const double t0 = Now();
    gm()->LoadGameTournamentScene();
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Demo"; }, 8));
    // Fade, longest wait and hold add up to 6.5 s. Three stages each may end late by a few frames,
    // hence three slacks, about 0.25 s.
    EXPECT_NEAR(Now() - t0, 0.5 + 5.0 + 1.0, 3 * kSlack);
    // The indicator goes a little after the scene is up, so it gets a wait of its own.
    ASSERT_TRUE(RunUntil([] { return !backend()->IsSyncConnectingLoad(); }, 1));
}

TEST_F(SceneFlow, AChangeUnderWayRefusesAnother) {
    Boot();
    tarn::test::InstallMemoryBackend();
    eng::LogCapture log;
    gm()->LoadNextScene("Shop");
    // 20 frames are about 0.67 s: past the 0.5 s fade but well before the load can finish at 1.5
    // s.
    Step(20);  // faded, loading
    backend()->ClearRequests();
    gm()->LoadGameToTitle();
    gm()->LoadDemoScene();
    gm()->LoadNextScene("MainMenu");
    EXPECT_EQ(log.Count("ignored"), 3u);
    EXPECT_TRUE(backend()->Requests().empty()) << "a refused route sends nothing";
    ASSERT_TRUE(ArriveAt("Shop", 3));
    // One more second shows that the refused changes were dropped and not queued to run after this
    // one.
    Step(30);
    EXPECT_EQ(ActiveScene(), "Shop");
    // Once in, the next change is taken.
    gm()->LoadNextScene("MainMenu");
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "MainMenu"; }, 3));
}

TEST_F(SceneFlow, AMissingSceneGoesToTheMainMenuByTheWayBack) {
    Boot();
    eng::LogCapture log;
    tarn::test::InstallMemoryBackend();
    backend()->ClearRequests();  // the title's launch read of the clock
    gm()->LoadNextScene("StageSelect");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "StageSelect"));
    // A fresh game has no profile id, so the way back sends the profile alone, as in the first
    // case of the table above.
    EXPECT_EQ(backend()->Requests(), std::vector<std::string>{"SetProfileData false"}) << "the way back ran";
    // The scene can be active before its change has ended, so both are waited for.
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "MainMenu" && !gm()->IsSceneChanging(); }, 3));
    EXPECT_FALSE(gm()->IsInGameFlag());
}

TEST_F(SceneFlow, TheCoursePreviewEndsItsOwnFade) {
    Boot();
    // The preview fades out by itself and then hands over.
    tarn::Fade::Instance()->FadeOut();
    // 16 frames are about 0.53 s, just past the 0.5 s the fade takes.
    Step(16);
    // The target has to be named before CompleteFadeOut, which takes no scene and loads the one
    // set here.
    gm()->NextSceneName("MainMenu");
    gm()->CompleteFadeOut();
    EXPECT_TRUE(gm()->IsInGameFlag()) << "leaving for a menu";
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "MainMenu"; }, 2));
    EXPECT_FALSE(gm()->IsInGameFlag());
}

}  // namespace
