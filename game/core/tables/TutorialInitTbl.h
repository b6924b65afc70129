// The tutorial outing's set-up: where the boat starts, the boat drive's route, the stick's scripted
// moves, the guide arrows' places and the heights of the tutorial's fish. "Data/TutorialInitTbl";
// the game manager holds it (GameManager.TutorialInit).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace tarn {

class TableJsonReader;

class TutorialInitTbl {
  public:
    static constexpr const char* AssetPath = "Data/TutorialInitTbl";
    static constexpr const char* UnreadableText =
        "the tutorial set-up could not be read; the tutorial starts at the course's centre";

    // Positions in world metres, screen places in reference units, times in seconds.
    struct TutorialInit {
        float InitPlayerPosX = 0, InitPlayerPosZ = 0;
        float InitPlayerAnzleY = 0;  // degrees
        float NextStateLength = 0;   // a route point counts as reached within this distance
        float angle = 0;             // steering dead zone, degrees
        float FingerOffsetX = 0, FingerOffsetY = 0;
        std::vector<eng::Vector3> RoutePoint;
        float BaseTouchPosX = 0, BaseTouchPosY = 0, TouchPosX = 0, TouchPosY = 0;
        float MoveTime = 0;
        int StartLureIconPoint = 0;
        float LureIconMoveTime = 0;
        float AutoMoveCastPointTime = 0, AutoMoveCastPointSpeed = 0;
        eng::Vector2 ArrowPosition_Handle, ArrowPosition_Sonar, ArrowPosition_FishingButton,
            ArrowPosition_AnalogKey, ArrowPosition_CastingButton, ArrowPosition_ActionButton,
            ArrowPosition_ReelButton, ArrowPosition_Perfect, ArrowPosition_HP, ArrowPosition_Hook,
            ArrowPosition_Rod_Left, ArrowPosition_Rod_Right, ArrowPosition_JumpRod_Left,
            ArrowPosition_JumpRod_Right;
        float AnalogKeyMoveSave = 0;
        // The world height of the school of the n-th fish spawned in the tutorial.
        std::vector<float> FishPointY;
        float HandleRestriction = 0;
        float HandleRestrictionX = 0;
    };
    TutorialInit mTutorialInit;

    TutorialInit getTutorialInit() const { return mTutorialInit; }

    // Every field present; the route and the fish heights not empty, the scripted move times above
    // 0 (they divide), the lure icon's first entry not negative; a bad value is an error line and
    // the neutral one.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
