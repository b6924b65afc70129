#include "game/outing/StageFlow.h"

#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishPlacement.h"
#include "game/fish/WaterTemperatureTbl.h"

namespace tarn {

int StageFlow::BaseWaterTemperature(int course, int season, int setting) {
    return WaterTemperatureTbl::Instance()->getCourseData(course).getSeasonData(season).getWaterTemperature(
        setting);
}

eng::GameObject* StageFlow::LoadFishPlacement(const std::string& courseName) {
    eng::GameObject* summary = FishPlacement::Instantiate(courseName);
    if (summary) FishManager::Instance()->set_Summary(summary);
    return summary;
}

namespace {
using Status = GameManager::GameStatusNum;

bool EndsByClock(Status status) {
    return status == Status::FreeFishing || status == Status::Mission || status == Status::Tournament;
}
}  // namespace

StageFlow::ClockTime StageFlow::StartTimeOfMode() {
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case Status::Tournament: {
            const auto info = gm->GetTournamentConditionInformation();
            return {info.startTimeHour, info.startTimeMinute};
        }
        case Status::Mission: {
            const auto info = gm->GetMissionInformation();
            return {info.startTimeHour, info.startTimeMinute};
        }
        default: {
            const auto info = gm->GetFreeFishingInfo();
            return {info.startTimeHour, info.startTimeMinute};
        }
    }
}

StageFlow::ClockTime StageFlow::EndTimeOfMode(int extraHours) {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    ClockTime end;
    if (status == Status::Tournament) {
        const auto info = gm->GetTournamentConditionInformation();
        end = {info.endTimeHour, info.endTimeMinute};
    } else if (status == Status::Mission) {
        const auto info = gm->GetMissionInformation();
        end = {info.endTimeHour, info.endTimeMinute};
    } else {
        const auto info = gm->GetFreeFishingInfo();
        end = {info.endTimeHour, info.endTimeMinute};
    }
    // 0:00 is "no end" (and a mission without a clock starts at 0:00): left as it is.
    const bool noEnd = end == ClockTime{} || (status == Status::Mission && StartTimeOfMode() == ClockTime{});
    if (noEnd) return end;
    end.hour += extraHours;
    if (EndsByClock(status) && (end.hour > LastHour || end.minute > 59)) end = {LastHour, 59};
    return end;
}

int StageFlow::getTimeIndex(int hour) {
    if (hour < FirstHour) return 0;
    if (hour > LastHour) return LastHour - FirstHour;
    return hour - FirstHour;
}

}  // namespace tarn
