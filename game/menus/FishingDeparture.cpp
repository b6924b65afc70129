/*
 * Starts an outing from the menus, either by way of the setup screen or directly when the scene
 * has none. Depart branches on the game mode: a mission updates and saves its records before the
 * demo scene loads, free fishing just loads it, and other modes log an error and stay where they
 * are.
 */
#include "game/menus/FishingDeparture.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"

namespace tarn::FishingDeparture {

namespace {
// The course codes the mission reports carry.
constexpr std::array<const char*, 6> kCourseCode = {"TL", "CL", "NW", "LA", "SW", "RR"};
}  // namespace

bool OpenSetting(eng::GameObject* setting, eng::GameObject* itemPurchase) {
    if (!setting) {
        Depart();
        return false;
    }
    setting->SetActive(true);
    if (itemPurchase) itemPurchase->SetActive(true);
    return true;
}

void Depart() {
    GameManager* gm = GameManager::Instance();
    using Status = GameManager::GameStatusNum;
    switch (gm->GameStatus()) {
        case Status::Mission: {
            const CourseType course = gm->getCourseType();
            gm->ClearMissionNum = -1;
            gm->setOncePlay(course, gm->MissionNum());
            // Must follow setOncePlay, so that the recorded try is part of this save.
            gm->Save();
            gm->setPreCourseType(course);
            gm->InitRanking();
            const int c = int(course);
            // Course 3 with mission number 0 is reported as "LA Lv1", since mission numbers count
            // from zero. A course outside the table gives an empty code instead of an
            // out-of-bounds read.
            const std::string code = c >= 0 && c < int(kCourseCode.size()) ? kCourseCode[size_t(c)] : "";
            eng::Host::Analytics().LogEvent("MISSION", code + " Lv" + std::to_string(gm->MissionNum() + 1),
                                            "Label", 0);
            gm->LoadDemoScene();
            return;
        }
        case Status::FreeFishing:
            gm->LoadDemoScene();
            return;
        default:
            eng::Log::Error("FishingDeparture: no outing starts in mode " +
                            std::to_string(int(gm->GameStatus())));
            return;
    }
}

}  // namespace tarn::FishingDeparture
