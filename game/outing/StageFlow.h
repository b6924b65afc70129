// The outing's flow on the current course: the start time by mode, the water temperature by
// weather and hour slot, the sky, scenery and grass, the fish placement's load, the readiness of
// the angler, the mission and the cameras, and from then on the outing clock. Its running flag is
// the one switch by which windows, landings, hook-offs and time-up halt the outing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EventManager.h"
#include "game/core/Singleton.h"
#include "game/fish/FightInput.h"

namespace tarn {

class StageFlow : public Singleton<StageFlow> {
    // First, so that the flag of it named below refers into a record that already exists.
    OutingClockInfo mClock;

  public:
    struct ClockTime {
        int hour = 0;
        int minute = 0;
        friend bool operator==(const ClockTime&, const ClockTime&) = default;
    };
    // The clock shows the hours 6 to 19 (one time slot each); 19:59 is its last minute.
    static constexpr int FirstHour = 6;
    static constexpr int LastHour = 19;
    static constexpr int TimesOfDayIndexMax = 14;
    static constexpr float GameInHour = 60.0f;
    static constexpr int initTimeHour = 6;
    // Game minutes per real second: a game hour lasts about three real minutes.
    static constexpr float GameMinutesPerSecond = 0.33f;
    // Offset of the water temperature by weather (sunny, cloudy, rainy) and hour slot.
    static constexpr int WeatherWaterTemperatureTable[3][TimesOfDayIndexMax] = {
        {-1, -1, 0, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0},
    };

    // Scene references.
    eng::Ref<BaseEventData> _EventCompletePreparation;  // may be empty
    eng::Ref<eng::GameObject> m_NoPrefab;               // parent of the course scenery
    eng::Ref<eng::MeshRenderer> m_SkyTexture;           // the sky dome
    float m_StageObjListLen = 50.0f;                    // grass visibility radius on the ground plane

    // The creation of the outing (start time, temperature, sky, scenery, grass, placement load),
    // run by the "Game" scene once its references are set. A flow made without it (a test's bare
    // scene) keeps its flag and temperature and runs no clock.
    void CreateOuting();
    bool IsOutingCreated() const { return mOutingCreated; }

    // The outing's running flag, set from creation.
    bool IsTimeTimer() const { return mIsTimeTimer; }
    void IsTimeTimer(bool running) { mIsTimeTimer = running; }
    // Whole degrees; the schools read it once per spawned fish to choose their depth.
    int getWaterTemperature() const { return mWaterTemperature; }
    void setWaterTemperature(int degrees) { mWaterTemperature = degrees; }
    int getDefaultWaterTemperature() const { return mDefaultWaterTemperature; }
    int getTimeIndex() const { return mTimesOfDayIndex; }
    float getTimesCountTimer() const { return mTimesCountTimer; }
    float getGameTime() const { return mGameTime; }
    const std::vector<eng::Ref<eng::GameObject>>& StageObjList() const { return mStageObjList; }
    eng::GameObject* Scenery() const { return mScenery.Get(); }
    bool IsCompletePreparation() const { return mCompletePreparation; }

    // The base temperature of a course, season (4: the random one) and setting from the table.
    static int BaseWaterTemperature(int course, int season, int setting);
    // The offset of a weather (0..2) and slot (0..13); 0, with an error line, outside the table.
    static int WeatherOffset(int weather, int slot);
    // The slot and minutes of a start time: hours before 6 start at 6 with their minutes.
    static void StartSlot(ClockTime start, int& slot, float& minutes);

    // Instantiates "FishPlacement/<course>" (or "FishPlacement/Tutorial"), which rolls every fishing
    // point's fish, and records its "Summary" root with the fish registry. Null when it is missing.
    eng::GameObject* LoadFishPlacement(const std::string& courseName);
    // The placement's load across frames, started at creation under this name.
    eng::Coroutine LoadFishPlacement();
    // The placement name of the current mode: "Tutorial", the tournament's course, or the course.
    static std::string PlacementName();

    // The start and end of the outing from the record of the current mode (tournament condition
    // row, mission row or free-fishing settings); 0:00 where the mode has none.
    static ClockTime StartTimeOfMode();
    // The end in force, with `extraHours` of the time-extension item. In the modes that end by the
    // clock an end the clock can never show is taken as 19:59, or time-up would never come.
    static ClockTime EndTimeOfMode(int extraHours = 0);
    // The time slot (0..13) of an hour of the clock.
    static int getTimeIndex(int hour);

    // For a button: saves, then leaves for the main menu with the end-of-outing sends.
    void GotoTitle();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    eng::Coroutine Readiness();
    void SetSky();
    void SetScenery();

    bool mOutingCreated = false;
    bool mCompletePreparation = false;
    bool& mIsTimeTimer = mClock.running;  // read and stopped by the fish and the angler
    int mDefaultWaterTemperature = 18;
    int mWaterTemperature = 18;
    int mTimesOfDayIndex = 0;
    float mTimesCountTimer = 0.0f;
    float mGameTime = 0.0f;
    eng::Ref<eng::GameObject> mScenery;
    std::vector<eng::Ref<eng::GameObject>> mStageObjList;
};

}  // namespace tarn
