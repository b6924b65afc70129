// The nine save records by value, to tell what a launch reads from a known state: a mix of two
// saves differs from both.
#pragma once

#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"

namespace tarn::test {

struct Records {
    SaveData::SystemData system;
    SaveData::PlayerData player;
    SaveData::FishData fish;
    SaveData::MissionData mission;
    SaveData::TournamentData tournament;
    SaveData::EventData event;
    SaveData::CourseRelease release;
    SaveData::NiftyCloudData ids;
    SaveData::CommonSaveData common;
    bool operator==(const Records&) const = default;
};

inline Records Of(const SaveData& s) {
    return {*s.systemData, *s.playerData,    *s.fishData,     *s.missionData,   *s.tournamentData,
            *s.eventData,  *s.courseRelease, *s.m_NiftyCloud, *s.commonSaveData};
}

}  // namespace tarn::test
