/*
 * Fills the game's timings from parsed JSON, one section at a time. Read first resets the whole
 * object, then looks up each of the four sections and reads its values within fixed limits through
 * the reader, which also gets the list of names allowed at each level. A section that is not found
 * is skipped and keeps its zeros.
 */
#include "game/core/tables/GameSettingParameter.h"

#include <nlohmann/json.hpp>

#include "game/core/tables/TableJsonReader.h"

namespace tarn {

namespace {
// A vibration longer than ten seconds, or a wait longer than a minute, is a typing slip.
constexpr int64_t kMaxVibrationMs = 10000;
constexpr float kMaxWait = 60.0f;
}  // namespace

void GameSettingParameter::Read(TableJsonReader& r, const nlohmann::json& json) {
    GameSettingParameter& p = *this;
    // Without this reset, a second Read would keep old values for sections absent from the new
    // JSON.
    p = GameSettingParameter{};
    // Static because sub returns a reference to it, and because its address marks a section that
    // was not found.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    auto sub = [&](const char* name) -> const nlohmann::json& {
        const nlohmann::json* m = r.Member(json, "", name);
        return m ? *m : kEmpty;
    };
    r.RejectUnknown(json, "",
                    {"mPreviewParame", "m_GamesVibrationParameter", "m_VibrationLoopParameter",
                     "m_VibrationWaitParameter"});

    const nlohmann::json& preview = sub("mPreviewParame");
    // Compares addresses, not contents: a section written as {} is a different object, so it still
    // goes through the checks and reads below.
    if (&preview != &kEmpty) {
        const std::string at = "mPreviewParame";
        r.RejectUnknown(preview, at,
                        {"FirstWaitTime", "CastWaitTime", "RetrieveWaitTime", "RetrieveTime", "EndLine"});
        p.mPreviewParame.FirstWaitTime = r.Float(preview, at, "FirstWaitTime", 0.0f, kMaxWait);
        p.mPreviewParame.CastWaitTime = r.Float(preview, at, "CastWaitTime", 0.0f, kMaxWait);
        p.mPreviewParame.RetrieveWaitTime = r.Float(preview, at, "RetrieveWaitTime", 0.0f, kMaxWait);
        p.mPreviewParame.RetrieveTime = r.Float(preview, at, "RetrieveTime", 0.0f, kMaxWait);
        // A line length in metres, so it has its own limit instead of kMaxWait.
        p.mPreviewParame.EndLine = r.Float(preview, at, "EndLine", 0.0f, 1000.0f);
    }

    const nlohmann::json& vib = sub("m_GamesVibrationParameter");
    if (&vib != &kEmpty) {
        const std::string at = "m_GamesVibrationParameter";
        auto& v = p.m_GamesVibrationParameter;
        // Pairs each JSON name with the field it fills, so one loop reads them all. A new
        // vibration needs an entry here and in the RejectUnknown list below.
        const std::pair<const char*, int64_t*> fields[] = {
            {"m_FishOn", &v.m_FishOn},           {"m_HookOff", &v.m_HookOff},
            {"m_JumpFirst", &v.m_JumpFirst},     {"m_JumpEnd", &v.m_JumpEnd},
            {"m_FightEnd", &v.m_FightEnd},       {"m_SplashDown", &v.m_SplashDown},
            {"m_Evaluationn", &v.m_Evaluationn}, {"m_PerfectEvaluationn", &v.m_PerfectEvaluationn},
            {"m_MovePull", &v.m_MovePull},       {"m_MoveBoat", &v.m_MoveBoat},
            {"m_MoveClash", &v.m_MoveClash},
        };
        r.RejectUnknown(vib, at,
                        {"m_FishOn", "m_HookOff", "m_JumpFirst", "m_JumpEnd", "m_FightEnd", "m_SplashDown",
                         "m_Evaluationn", "m_PerfectEvaluationn", "m_MovePull", "m_MoveBoat", "m_MoveClash"});
        for (const auto& [name, field] : fields) *field = r.Long(vib, at, name, 0, kMaxVibrationMs);
    }

    const nlohmann::json& loop = sub("m_VibrationLoopParameter");
    if (&loop != &kEmpty) {
        r.RejectUnknown(loop, "m_VibrationLoopParameter", {"m_MovePullWaitTime"});
        p.m_VibrationLoopParameter.m_MovePullWaitTime =
            r.Float(loop, "m_VibrationLoopParameter", "m_MovePullWaitTime", 0.0f, kMaxWait);
    }

    const nlohmann::json& wait = sub("m_VibrationWaitParameter");
    if (&wait != &kEmpty) {
        const std::string at = "m_VibrationWaitParameter";
        r.RejectUnknown(wait, at, {"m_JumpEndWaitTime", "m_MoveBoatWaitTime"});
        p.m_VibrationWaitParameter.m_JumpEndWaitTime = r.Float(wait, at, "m_JumpEndWaitTime", 0.0f, kMaxWait);
        p.m_VibrationWaitParameter.m_MoveBoatWaitTime =
            r.Float(wait, at, "m_MoveBoatWaitTime", 0.0f, kMaxWait);
    }
}

}  // namespace tarn
