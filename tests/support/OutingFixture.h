// The "Game" scene built headless for a mode: boots the game, sets the mode's record on the game
// manager, loads the outing and steps it. Debug logging is on so the readiness lines can be read.
#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "game/angler/PlayerManager.h"
#include "game/debug/DebugManager.h"
#include "game/fish/FishManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/outing/PreviewGameManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/StageFlow.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn::test {

class OutingFixture : public GameSceneFixture {
  protected:
    using Status = GameManager::GameStatusNum;
    using Weather = GameManager::Weather;

    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
    }
    // Each scene has its own debug manager: its log flag is set after the scene loads.
    static void EnableDebugLog() {
        DebugManager* debug = DebugManager::Instance();
        if (!debug->debugParams) debug->debugParams = std::make_shared<DebugParams>();
        debug->debugParams->isDebugLogMode = true;
    }

    // Sets the start time and weather of `status`'s record (free fishing's for the modes without one).
    void Record(Status status, int hour, int minute, Weather weather,
                CourseType course = CourseType::ThunderLake) {
        GameManager* g = gm();
        g->GameStatus(status);
        g->setCourseType(course);
        GameManager::FreeFishingInfo free;
        free.startTimeHour = hour;
        free.startTimeMinute = minute;
        free.endTimeHour = 19;
        free.endTimeMinute = 59;
        free.weather = weather;
        g->SetFreeFishingInfo(free);
        MissionInfoTbl::MissionInfo mission;
        mission.startTimeHour = hour;
        mission.startTimeMinute = minute;
        mission.weather = weather;
        for (auto& table : g->m_MissionInfo) table.rows = {mission};
        g->SetmissionInfo();
        TournamentConditionInfoTbl::TournamentConditionInfo tournament;
        tournament.startTimeHour = hour;
        tournament.startTimeMinute = minute;
        tournament.weather = weather;
        g->m_TournamentConditionInfo.rows = {tournament};
        g->SetTournamentInfo(0, 0);
        TournamentDataTbl::TournamentData day;
        day.course = course;
        g->m_TournamentDataTbl.rows = {day};
        g->SetTournamentData(0, 0);
    }
    // Goes to "Game" the way the menus do (fade-out, held load) and runs the outing's first frame.
    void Enter() {
        log.reset();  // the old capture gives the sink back first
        log = std::make_unique<eng::LogCapture>();
        // As a player would, wait for the last change, its owed fade-in and its fades to be over.
        ASSERT_TRUE(RunUntil(
            [] {
                const bool owed = InGameGUIManager::IsCreateAlive() && hud()->IsNotEndLoading();
                return !owed && !gm()->IsSceneChanging() &&
                       eng::Tween::Count(Fade::Instance()->gameObject()) == 0;
            },
            4.0f));
        // From one outing to the next the scene's name stays: the old flow going tells the change.
        eng::Ref<StageFlow> old = StageFlow::Find();
        gm()->LoadNextScene("Game");
        ASSERT_TRUE(RunUntil([&] { return !old && ActiveScene() == "Game"; }, 4.0f)) << Dump();
        EnableDebugLog();
        Step();
    }
    static StageFlow* flow() { return StageFlow::Instance(); }
    static StageCameraManager* cameras() { return StageCameraManager::Instance(); }
    static InGameGUIManager* hud() { return InGameGUIManager::Instance(); }
    // Runs `gameMinutes` of the clock (0.33 per second of scaled time).
    void RunGameMinutes(float gameMinutes) { RunFor(gameMinutes / StageFlow::GameMinutesPerSecond); }
    void RunFor(float seconds) {
        const double end = Now() + seconds;
        while (Now() < end - 1e-6) Step();
    }

    std::string Dump() const {
        std::string text;
        if (log)
            for (const auto& line : log->Lines()) text += line.text + "\n";
        return text;
    }

    std::unique_ptr<eng::LogCapture> log;
};

}  // namespace tarn::test
