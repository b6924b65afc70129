// The game's tuned timings: the course preview's waits and the vibration lengths and intervals,
// read from "Data/GameSettingParameter". Every vibration length goes to GameManager.VibrationActive
// in milliseconds.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class GameSettingParameter {
  public:
    static constexpr const char* AssetPath = "Data/GameSettingParameter";
    static constexpr const char* UnreadableText = "the game parameters could not be read; every timing is 0";

    struct PreviewParameter {
        float FirstWaitTime = 0;     // s, from the preview's start to its set-up
        float CastWaitTime = 0;      // s, from the set-up (and its fade-in) to the demonstration cast
        float RetrieveWaitTime = 0;  // s, from the lure's landing to the demonstration retrieve
        float RetrieveTime = 0;      // s, between the demonstration retrieve's presses
        float EndLine = 0;           // m, the preview ends at or below this line length
    };
    // Lengths in milliseconds.
    struct GamesVibrationParameter {
        int64_t m_FishOn = 0;
        int64_t m_HookOff = 0;
        int64_t m_JumpFirst = 0;
        int64_t m_JumpEnd = 0;
        int64_t m_FightEnd = 0;
        int64_t m_SplashDown = 0;
        int64_t m_Evaluationn = 0;         // a great or good judgement
        int64_t m_PerfectEvaluationn = 0;  // a perfect one (bad and miss do not vibrate)
        int64_t m_MovePull = 0;
        int64_t m_MoveBoat = 0;
        int64_t m_MoveClash = 0;
    };
    struct VibrationLoopParameter {
        float m_MovePullWaitTime = 0;  // s since the last pull vibration before the next one
    };
    struct VibrationWaitParameter {
        float m_JumpEndWaitTime = 0;   // s from a jump's second splash to the fall-back vibration
        float m_MoveBoatWaitTime = 0;  // s between the boat's driving vibrations
    };

    PreviewParameter mPreviewParame;
    GamesVibrationParameter m_GamesVibrationParameter;
    VibrationLoopParameter m_VibrationLoopParameter;
    VibrationWaitParameter m_VibrationWaitParameter;

    float FirstWaitTime() const { return mPreviewParame.FirstWaitTime; }
    float CastWaitTime() const { return mPreviewParame.CastWaitTime; }
    float RetrieveWaitTime() const { return mPreviewParame.RetrieveWaitTime; }
    float RetrieveTime() const { return mPreviewParame.RetrieveTime; }
    float EndLine() const { return mPreviewParame.EndLine; }
    int64_t Vibration_FishOn() const { return m_GamesVibrationParameter.m_FishOn; }
    int64_t Vibration_HookOff() const { return m_GamesVibrationParameter.m_HookOff; }
    int64_t Vibration_JumpFirst() const { return m_GamesVibrationParameter.m_JumpFirst; }
    int64_t Vibration_JumpEnd() const { return m_GamesVibrationParameter.m_JumpEnd; }
    int64_t Vibration_FightEnd() const { return m_GamesVibrationParameter.m_FightEnd; }
    int64_t Vibration_SplashDown() const { return m_GamesVibrationParameter.m_SplashDown; }
    int64_t Vibration_Evaluationn() const { return m_GamesVibrationParameter.m_Evaluationn; }
    int64_t Vibration_PerfectEvaluationn() const { return m_GamesVibrationParameter.m_PerfectEvaluationn; }
    int64_t Vibration_MovePull() const { return m_GamesVibrationParameter.m_MovePull; }
    int64_t Vibration_MoveBoat() const { return m_GamesVibrationParameter.m_MoveBoat; }
    int64_t Vibration_MoveClash() const { return m_GamesVibrationParameter.m_MoveClash; }
    float Vibration_MovePullWaitTime() const { return m_VibrationLoopParameter.m_MovePullWaitTime; }
    float Vibration_JumpEndWaitTime() const { return m_VibrationWaitParameter.m_JumpEndWaitTime; }
    float Vibration_MoveBoatWaitTime() const { return m_VibrationWaitParameter.m_MoveBoatWaitTime; }

    // A bad value reads 0 (each with its log line); without the asset every timing is 0.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
