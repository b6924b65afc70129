/*
 * Turns a course button into a preview outing by storing the mode it came from, the course, fixed
 * conditions and a random start place in GameManager, all before LoadDemoScene is called.
 */
#include "game/menus/PreviewMenuManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;
}  // namespace

void PreviewMenuManager::PreviewStart(CourseType coures) {
    if (int(coures) < 0 || int(coures) >= 6) {
        eng::Log::Error("PreviewMenuManager: no course " + std::to_string(int(coures)));
        return;
    }
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE("seButton");
    GameManager* gm = GameManager::Instance();
    // The mode must be read before the status becomes Preview, which would hide where the player
    // came from; under any other status the stored mode stays as it was.
    if (gm->GameStatus() == Status::Mission)
        gm->PreviewIsSelectMode = int(SelectModePreview::Mission);
    else if (gm->GameStatus() == Status::FreeFishing)
        gm->PreviewIsSelectMode = int(SelectModePreview::Freefishing);
    gm->GameStatus(Status::Preview);
    gm->setCourseType(coures);

    // One draw indexes both lists, so a position keeps its own rotation; a list too short for it
    // leaves that field as constructed.
    const int r = Utility::Random(0, FreeFishingInitTransTbl::PairsDrawn);
    const auto& row = m_FreeFishingTransInfoTbl.getFreeFishingTransInfo(int(coures));
    GameManager::FreeFishingInfo info;
    info.startTimeHour = 0;
    info.startTimeMinute = 0;
    info.endTimeHour = 99;
    info.endTimeMinute = 0;
    info.season = GameManager::Season::Autumn;
    info.weather = GameManager::Weather::Sunny;
    info.waterTemperature = GameManager::WaterTemperatureType::Common;
    if (size_t(r) < row.initPosition.size()) info.initPosition = row.initPosition[size_t(r)];
    if (size_t(r) < row.initRotation.size()) info.initRotation = row.initRotation[size_t(r)];
    gm->SetFreeFishingInfo(info);

    eng::Host::Analytics().LogEvent("PREVIEW", std::string(CourseNames[int(coures)]), "Label", 0);
    gm->LoadDemoScene();
}

}  // namespace tarn
