/*
 * Sets an outing up and then keeps its clock. CreateOuting settles the start slot and water
 * temperature, loads sky, scenery and grass, and starts the fish placement's coroutine. Start,
 * which acts only if the outing has been created by then, launches Readiness; that polls the other
 * managers frame by frame and then sends the completion event. Update shows or hides the grass
 * around the angler and, while the running flag is set, advances minutes and hour slots and
 * refreshes the water temperature. The course number comes from OutingCourse throughout, so
 * scenery, sky, temperature and placement agree.
 */
#include "game/outing/StageFlow.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Texture.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/debug/DebugManager.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishPlacement.h"
#include "game/fish/WaterTemperatureTbl.h"
#include "game/modes/MissionManager.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/PreviewGameManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/screen/PauseManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

// These modes take a start time from their record and get a sky for their weather. In the others
// CreateOuting leaves the clock at slot 0, minute 0 and does not touch the sky.
bool EndsByClock(Status status) {
    return status == Status::FreeFishing || status == Status::Mission || status == Status::Tournament;
}

// Indexed by course number, so the order must follow the course numbering; the entries serve as
// fish placement names.
const char* const kCourseNames[6] = {"ThunderLake", "CircleLake",   "NorthWetland",
                                     "LakeAcer",    "SouthWetland", "RedRiver"};

// The course whose scenery and placement the outing loads: a tournament's is its day's record (which
// has already picked North or South for the wetland), every other mode's the current course.
int OutingCourse() {
    GameManager* gm = GameManager::Instance();
    const int course = gm->GameStatus() == Status::Tournament ? int(gm->GetTournamentData().course)
                                                              : int(gm->getCourseType());
    // Callers index kCourseNames and build asset paths with the result, so a number outside the
    // six courses must not get through.
    if (course >= 0 && course < 6) return course;
    eng::Log::Error(eng::Format("StageFlow: course {0} is not 0 to 5; the first course is used", course));
    return 0;
}

// While this holds, Update returns at once, so the grass keeps its present visibility as well as
// the clock its time.
bool DebugEndlessTime() {
    if (!DebugManager::IsAlive()) return false;
    DebugManager* debug = DebugManager::Instance();
    const DebugParams* params = debug->DebugParams();
    return params && params->IsDebugMode() && debug->debugMugenTimer;
}
}  // namespace

// No range check is made here; CreateOuting passes a course that OutingCourse has already limited
// to 0 to 5.
int StageFlow::BaseWaterTemperature(int course, int season, int setting) {
    return WaterTemperatureTbl::Instance()->getCourseData(course).getSeasonData(season).getWaterTemperature(
        setting);
}

int StageFlow::WeatherOffset(int weather, int slot) {
    if (weather < 0 || weather > 2 || slot < 0 || slot >= TimesOfDayIndexMax) {
        eng::Log::Error(
            eng::Format("StageFlow: no water temperature offset for weather {0}, slot {1}", weather, slot));
        return 0;
    }
    // Slot 7 is the hour 13: sunny gives 2 and rainy gives 1, so a base of 18 becomes 20 or 19.
    return WeatherWaterTemperatureTable[weather][slot];
}

// A start at 9:45 gives slot 3 and 45 minutes. A record's 0:00 gives slot -6, which is raised to
// 0, so the outing begins at 6:00.
void StageFlow::StartSlot(ClockTime start, int& slot, float& minutes) {
    slot = start.hour - initTimeHour;
    minutes = float(start.minute);
    if (slot < 0) slot = 0;
    if (slot >= TimesOfDayIndexMax) {
        eng::Log::Error(
            eng::Format("StageFlow: a start at {0}:{1} is after the clock's last hour; 19:00 is used",
                        start.hour, start.minute));
        slot = TimesOfDayIndexMax - 1;
    }
    // Update turns the hour as soon as the minutes reach 60, so a larger start value would cost
    // the outing its first hour.
    if (minutes < 0 || minutes >= GameInHour) {
        eng::Log::Error(eng::Format("StageFlow: start minute {0} is not 0 to 59; 0 is used", start.minute));
        minutes = 0;
    }
}

// The order matters: the slot must be known before the temperature offset is looked up. The
// created flag comes last, since it is what lets Start and Update do their work.
void StageFlow::CreateOuting() {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    mTimesOfDayIndex = 0;
    mTimesCountTimer = 0;
    if (EndsByClock(status)) StartSlot(StartTimeOfMode(), mTimesOfDayIndex, mTimesCountTimer);
    mGameTime = 0;
    gm->NextSceneName(eng::SceneManager::GetActiveScene().name());

    const int course = OutingCourse();
    const int weather = int(gm->getWeather());
    mDefaultWaterTemperature =
        BaseWaterTemperature(course, int(gm->getSeason()), int(gm->getWaterTemperatureType()));
    // The base is stored apart from the sum so that Update can work out each new hour from it
    // without piling one offset on another.
    mWaterTemperature = mDefaultWaterTemperature + WeatherOffset(weather, mTimesOfDayIndex);

    if (EndsByClock(status)) SetSky();
    SetScenery();

    // Cleared before the coroutine starts, because the coroutine sets it; a value left from an
    // earlier outing would otherwise pass for this one's.
    gm->LoadFishPlacementEnd = false;
    StartCoroutine(LoadFishPlacement());
    gm->DrawErrorMessageFlag = true;
    mOutingCreated = true;
}

void StageFlow::SetSky() {
    eng::MeshRenderer* sky = m_SkyTexture.Get();
    if (!sky) return;
    const int weather = int(GameManager::Instance()->getWeather());
    const std::string path = OutingAssetPaths::SkyTexture(OutingCourse(), weather);
    auto texture = eng::Resources::Load<eng::Texture>(path);
    // If the texture cannot be loaded, an empty name replaces whatever the material had before.
    if (auto material = sky->material()) material->set_mainTexture(texture ? texture->name() : std::string());
}

// Scenery and grass load independently: if the scenery model is missing, the grass hangs directly
// under the m_NoPrefab parent, or under none when that reference is empty.
void StageFlow::SetScenery() {
    const int course = OutingCourse();
    eng::Transform* parent = m_NoPrefab ? m_NoPrefab->transform() : nullptr;
    if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::Scenery(course))) {
        eng::GameObject* scenery = model->Instantiate(parent);
        scenery->transform()->set_position({0, 0, 0});
        scenery->transform()->set_rotation(eng::Quaternion::identity());
        // The loader leaves glTF extras aside; the water surface gets its tag here.
        if (eng::Transform* water = scenery->transform()->Find("Water"))
            water->gameObject()->set_tag("Water");
        mScenery = scenery;
    }
    // Emptied before the load, so a course without a grass model leaves Update nothing to toggle.
    mStageObjList.clear();
    auto grassModel = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::Grass(course));
    if (!grassModel) return;
    eng::GameObject* grass = grassModel->Instantiate(mScenery ? mScenery->transform() : parent);
    grass->transform()->set_position(OutingAssetPaths::GrassPoint);
    grass->transform()->set_rotation(eng::Quaternion::identity());
    eng::Transform* t = grass->transform();
    mStageObjList.reserve(size_t(t->childCount()));
    // The direct children of the grass model are the units that Update shows and hides; deeper
    // nodes follow their parent.
    for (int i = 0; i < t->childCount(); ++i) mStageObjList.push_back(t->GetChild(i)->gameObject());
}

// The tutorial has a placement of its own whatever the course is; the other modes share the
// placement of the course they run on.
std::string StageFlow::PlacementName() {
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() == Status::Tutorial) return "Tutorial";
    return kCourseNames[OutingCourse()];
}

// On failure the fish registry is left as it was and null goes back to the caller.
eng::GameObject* StageFlow::LoadFishPlacement(const std::string& courseName) {
    eng::GameObject* summary = FishPlacement::Instantiate(courseName);
    if (summary) FishManager::Instance()->set_Summary(summary);
    return summary;
}

eng::Coroutine StageFlow::LoadFishPlacement() {
    GameManager* gm = GameManager::Instance();
    if (gm->GameStatus() == Status::Tutorial) gm->TutorialFishPointNum = 0;
    // The name is settled before the wait, so a change of mode or course during that frame does
    // not alter what is loaded.
    const std::string name = PlacementName();
    // The placement is read on the next frame, as a background load would deliver it.
    DebugManager::DebugLog("Loading progress:0");
    co_await eng::NextFrame{};
    eng::GameObject* summary = LoadFishPlacement(name);
    if (summary) {
        gm->LoadFishPlacementEnd = true;
    } else {
        // Without it the screen would stay covered for good: the HUD fades in on an empty course.
        eng::Log::Error("StageFlow: the fish placement " + OutingAssetPaths::FishPlacement(name) +
                        " could not be loaded; the outing goes on without fish");
        gm->LoadFishPlacementEnd = true;
    }
    if (eng::GameObject* root = FishManager::Instance()->Summary())
        PauseManager::Instance()->addParentObject(root, "all");
    else
        DebugManager::DebugLogError("StageFlow: no fish placement to pause");
}

void StageFlow::Awake() {
    // The link gets the address of the member that mIsTimeTimer refers to, so its readers see a
    // stop or start of the clock without being told.
    FightInputLinks::Current().clock.RegisterFirst(this, &mClock);
}

void StageFlow::Start() {
    if (mOutingCreated) StartCoroutine(Readiness());
}

// Waits for the angler, the cameras and, in a mission, the mission manager. The fish placement is
// not among the conditions, and the running flag is not set here. All the checks run on each pass,
// so the log names every part still missing and not just the first.
eng::Coroutine StageFlow::Readiness() {
    GameManager* gm = GameManager::Instance();
    for (;;) {
        bool ready = true;
        if (!PlayerManager::Instance()->isCompletePreparation()) {
            DebugManager::DebugLog("PlayerManager NoPreparation");
            ready = false;
        }
        const bool mission = MissionManager::Instance()->isCompletePreparation();
        if (gm->GameStatus() == Status::Mission && !mission) {
            DebugManager::DebugLog("MapManager NoPreparation");
            ready = false;
        }
        if (!StageCameraManager::Instance()->isCompletePreparation()) {
            DebugManager::DebugLog("StageCameraManager NoPreparation");
            ready = false;
        }
        if (ready) break;
        DebugManager::DebugLog("StageFlow NoPreparation");
        co_await eng::NextFrame{};
    }
    DebugManager::DebugLog("StageFlow CompletePreparation");
    // Set before the end-of-frame wait, so code that polls the flag can see it earlier in the
    // frame than the event arrives.
    mCompletePreparation = true;
    // The receivers join the bus at their own start, which may come later in the pass that started
    // this sequence: the event goes out once the frame is over, so every one of them hears it.
    co_await eng::WaitForEndOfFrame{};
    // Without an event assigned nothing is sent, yet the preview below still starts.
    if (BaseEventData* event = _EventCompletePreparation.Get()) EventManager::Instance()->TriggerEvent(event);
    if (gm->GameStatus() == Status::Preview) PreviewGameManager::Instance()->PreviewStart();
}

// The grass is kept up to date even when the clock is halted; the running flag gates only the part
// after the loop.
void StageFlow::Update() {
    if (!mOutingCreated || DebugEndlessTime()) return;
    eng::Vector3 angler{0, 0, 0};
    // With no player the point stays at the origin, and the grass is measured from there.
    if (PlayerManager::IsAlive())
        if (tarn::Player* player = PlayerManager::Instance()->Player())
            angler = player->transform()->position();
    angler.y = 0;
    // Squared distances spare a root per patch. With the default radius of 50 the limit is 2500: a
    // patch 30 away in x and 40 in z reaches exactly that and is hidden.
    const float range2 = m_StageObjListLen * m_StageObjListLen;
    for (const auto& ref : mStageObjList) {
        eng::GameObject* go = ref.Get();
        if (!go) continue;
        eng::Vector3 p = go->transform()->position();
        p.y = 0;
        const eng::Vector3 d = p - angler;
        const bool near = d.x * d.x + d.z * d.z < range2;
        if (go->activeSelf() != near) go->SetActive(near);
    }
    if (!mIsTimeTimer) return;
    // A game hour takes 60 / 0.33, about 182 real seconds, while the flag is set.
    const float step = GameMinutesPerSecond * eng::Time::deltaTime();
    mTimesCountTimer += step;
    mGameTime += step;
    if (mTimesCountTimer >= GameInHour) {
        // The limit works out at 12: slot 12 still moves on to 13, but slot 13 has no successor,
        // so the running flag is cleared.
        if (mTimesOfDayIndex > TimesOfDayIndexMax - 2) {
            mIsTimeTimer = false;
        } else {
            ++mTimesOfDayIndex;
            // Recomputed from the base, so a value given through setWaterTemperature lasts only
            // until the next hour begins. With base 18 in sunshine, going from slot 6 to 7 changes
            // 19 to 20.
            mWaterTemperature = mDefaultWaterTemperature +
                                WeatherOffset(int(GameManager::Instance()->getWeather()), mTimesOfDayIndex);
        }
        mTimesCountTimer = 0;
    }
}

void StageFlow::GotoTitle() {
    // There is no stage-select scene: the way out is the main menu's, after the save.
    GameManager* gm = GameManager::Instance();
    gm->Save();
    gm->LoadGameToTitle();
}

// The default branch serves free fishing and any mode without a record of its own.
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

// An end at 18:30 with one extra hour becomes 19:30; with two it would be 20:30, which the modes
// that end by the clock cut to 19:59. Other modes keep the sum as it is.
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
    // Leaves before the extension is added; otherwise one extra hour would turn "no end" into an
    // end at 1:00.
    if (noEnd) return end;
    end.hour += extraHours;
    if (EndsByClock(status) && (end.hour > LastHour || end.minute > 59)) end = {LastHour, 59};
    return end;
}

// Hours off the clock go to the nearest slot: 3 gives 0, 13 gives 7 and 22 gives 13.
int StageFlow::getTimeIndex(int hour) {
    if (hour < FirstHour) return 0;
    if (hour > LastHour) return LastHour - FirstHour;
    return hour - FirstHour;
}

}  // namespace tarn
