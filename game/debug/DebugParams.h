// The debug parameters: a master switch, the log switch and the flags of the debug tools. A new set
// holds every flag off, which is how a released build always runs: the values are read from the
// asset "Data/DebugParams" only in a development build (TARN_DEV_FEATURES), never from the player's
// data folder, so a player cannot switch on the cheats or the dummy uploads of the debug menu.
//
// Flags marked "needs the master switch" are read raw here; their users test IsDebugMode as well.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class DebugParams {
  public:
    static constexpr const char* AssetPath = "Data/DebugParams";
    static constexpr const char* UnreadableText = "the debug file could not be read; every flag is off";
#if defined(TARN_DEV_FEATURES) && TARN_DEV_FEATURES
    static constexpr bool DevelopmentBuild = true;
#else
    static constexpr bool DevelopmentBuild = false;
#endif
    // The "no change" value of the size, position and weather overrides.
    static constexpr int NoChange = -1;

    // --- switches ---
    bool isDebugMode = false;     // master switch: debug menu, overlays, and the flags that need it
    bool isDebugLogMode = false;  // DebugLog, DebugLogError and DebugDrawRay write only while set
    bool isDebugFpsDisp = false;  // with the master switch, the debug menu shows the frame rate
    bool isDrawFPSFlag = false;   // the FPS label is kept; when clear it is emptied every frame
    bool isDrawRevisionFlag = false;
    bool isNotVibration = false;  // vibration off whatever the option says, option hidden
    // Each shows one group of buttons of the debug menu.
    bool isPlayerLvMode = false;
    bool isLureLvMode = false;
    bool isAllMissionRelease = false;
    bool isAllAvatar = false;
    bool isAllItemFull = false;
    bool isMoner = false;
    bool isFishSizeType = false;  // also the fishing page's time-stop button
    bool debugSendTournamentDummyData = false;
    bool debugSendProfileDummyData = false;
    bool isTournamentNPCRegister = false;  // needs the master switch for its effect on the main menu
    bool isInterstitialStartButtonFlag = false;
    bool isHookGaugeStop = false;
    bool isReelParfect = false;
    bool isGameSpeed = false;
    // Behaviour changes for testing.
    bool fishEatFast = false;               // read through FishEatFast, which needs the master switch
    bool lureFishPointrDisp = false;        // appeal markers over the fish
    bool lureColliderDisp = false;          // needs the master switch
    bool isAllLureFull = false;             // needs the master switch
    bool isForcedRetryHookOff = false;      // needs the master switch
    bool isDebugReinglingArea = false;      // needs the master switch
    bool isChangeBoundaryLine = false;      // needs the master switch
    bool isMissionClearButtonFlag = false;  // needs the master switch
    bool isTutorialArrowPositionSet = false;
    // Overrides (need the master switch). Sizes 0..3 replace the size class (-1 and 4 no change);
    // monster size 1..3; weather 0..2; school depth type 0..3 (-1 and 4 no change).
    int isSizeChange = NoChange;
    int isMonsterSizeChange = NoChange;
    int isWeatherChange = NoChange;
    int debugPositionType = NoChange;
    float debugFishingPointActiveDistance = 0.0f;  // metres added to the fish's active range
    bool isDebugInfinityBonus = false;             // development builds only
    int timeScale = 1;
    std::array<bool, 10> itemUse{};

    // --- accessors ---
    bool IsDebugMode() const {
        return isDebugMode;
    }
    bool IsDebugLogMode() const {
        return isDebugLogMode;
    }
    bool IsDebugFpsDisp() const {
        return isDebugFpsDisp;
    }
    bool IsDrawFPSFlag() const {
        return isDrawFPSFlag;
    }
    bool IsDrawRevisionFlag() const {
        return isDrawRevisionFlag;
    }
    bool IsNotVibration() const {
        return isNotVibration;
    }
    bool IsTournamentNPCRegister() const {
        return isTournamentNPCRegister;
    }
    bool FishEatFast() const {
        return isDebugMode && fishEatFast;
    }
    bool isDebuglureFishPointrDisp() const {
        return lureFishPointrDisp;
    }
    bool isDebuglureColliderDisp() const {
        return lureColliderDisp;
    }
    bool isDebugAllLureFull() const {
        return isAllLureFull;
    }
    bool isDebugForcedRetryHookOff() const {
        return isForcedRetryHookOff;
    }
    bool IsDebugReinglingArea() const {
        return isDebugReinglingArea;
    }
    bool IsChangeBoundaryLine() const {
        return isChangeBoundaryLine;
    }
    void set_IsChangeBoundaryLine(bool value) {
        isChangeBoundaryLine = value;
    }
    bool IsMissionClearButtonFlag() const {
        return isMissionClearButtonFlag;
    }
    int IsSizeChange() const {
        return isSizeChange;
    }
    int IsMonsterSizeChange() const {
        return isMonsterSizeChange;
    }
    int IsWeatherChange() const {
        return isWeatherChange;
    }
    int isDebugPositionType() const {
        return debugPositionType;
    }
    float isDebugFishingPointActiveDistance() const {
        return debugFishingPointActiveDistance;
    }
    void set_isDebugFishingPointActiveDistance(float metres) {
        debugFishingPointActiveDistance = metres;
    }
    bool IsDebugInfinityBonus() const {
        return DevelopmentBuild && isDebugInfinityBonus;
    }
    int TimeScale() const {
        return timeScale;
    }

    // The parameters the game runs with: every flag off, unless this is a development build and the
    // asset folder holds the debug file (a missing or bad file is logged and leaves the flags off).
    static std::shared_ptr<DebugParams> Load();
    // Reads the values of a debug file. Every member must be present with its type; a bad one is
    // logged and keeps its off value.
    void Read(TableJsonReader& reader, const nlohmann::json& json);

    // Applied when the values are changed at run time (the debug menu): the engine's time scale, and
    // item n's flag of the item manager on or off by itemUse[n]. switchItem(flag, on) reaches the
    // item manager; pass none when there is no item manager in the scene.
    void ApplyValues(const std::function<void(int flag, bool on)>& switchItem = {}) const;
};

}  // namespace tarn
