/*
 * Reads the tutorial's single settings object through small tables that pair each member name with
 * the field it fills. Loops over these tables read the values and at the same time collect the
 * accepted names, which are then used to report unknown members. The start point, the route and
 * the fish heights are read last, by hand, because they need their own checks.
 */
#include "game/core/tables/TutorialInitTbl.h"

#include <algorithm>

#include "game/core/tables/TableJsonReader.h"

namespace tarn {

void TutorialInitTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Besides restoring defaults, this empties RoutePoint, which is filled by push_back below;
    // without it a second Read would append to the old route.
    mTutorialInit = TutorialInit{};
    r.RejectUnknown(json, "", {"mTutorialInit"});
    const nlohmann::json* p = r.Member(json, "", "mTutorialInit");
    if (!p) return;
    const std::string at = "mTutorialInit";
    TutorialInit& t = mTutorialInit;
    // The pointers lead into mTutorialInit itself, as t is a reference, so writing through them
    // sets the member directly. A new float field needs just one line here to be read and
    // recognised.
    const std::pair<const char*, float*> plain[] = {
        {"InitPlayerPosX", &t.InitPlayerPosX},
        {"InitPlayerPosZ", &t.InitPlayerPosZ},
        {"InitPlayerAnzleY", &t.InitPlayerAnzleY},
        {"angle", &t.angle},
        {"FingerOffsetX", &t.FingerOffsetX},
        {"FingerOffsetY", &t.FingerOffsetY},
        {"BaseTouchPosX", &t.BaseTouchPosX},
        {"BaseTouchPosY", &t.BaseTouchPosY},
        {"TouchPosX", &t.TouchPosX},
        {"TouchPosY", &t.TouchPosY},
        {"AnalogKeyMoveSave", &t.AnalogKeyMoveSave},
        {"HandleRestriction", &t.HandleRestriction},
        {"HandleRestrictionX", &t.HandleRestrictionX},
    };
    // Scripted speeds and the reach distance divide or end a step: above 0.
    const std::pair<const char*, float*> positive[] = {
        {"NextStateLength", &t.NextStateLength},
        {"MoveTime", &t.MoveTime},
        {"LureIconMoveTime", &t.LureIconMoveTime},
        {"AutoMoveCastPointTime", &t.AutoMoveCastPointTime},
        {"AutoMoveCastPointSpeed", &t.AutoMoveCastPointSpeed},
    };
    const std::pair<const char*, eng::Vector2*> arrows[] = {
        {"ArrowPosition_Handle", &t.ArrowPosition_Handle},
        {"ArrowPosition_Sonar", &t.ArrowPosition_Sonar},
        {"ArrowPosition_FishingButton", &t.ArrowPosition_FishingButton},
        {"ArrowPosition_AnalogKey", &t.ArrowPosition_AnalogKey},
        {"ArrowPosition_CastingButton", &t.ArrowPosition_CastingButton},
        {"ArrowPosition_ActionButton", &t.ArrowPosition_ActionButton},
        {"ArrowPosition_ReelButton", &t.ArrowPosition_ReelButton},
        {"ArrowPosition_Perfect", &t.ArrowPosition_Perfect},
        {"ArrowPosition_HP", &t.ArrowPosition_HP},
        {"ArrowPosition_Hook", &t.ArrowPosition_Hook},
        {"ArrowPosition_Rod_Left", &t.ArrowPosition_Rod_Left},
        {"ArrowPosition_Rod_Right", &t.ArrowPosition_Rod_Right},
        {"ArrowPosition_JumpRod_Left", &t.ArrowPosition_JumpRod_Left},
        {"ArrowPosition_JumpRod_Right", &t.ArrowPosition_JumpRod_Right},
    };
    // Starts with the three names read by hand below; the loops add theirs. A name left out would
    // be reported as unknown even though it is read. The views point at string literals, so they
    // stay valid.
    std::vector<std::string_view> known = {"RoutePoint", "StartLureIconPoint", "FishPointY"};
    for (const auto& [key, out] : plain) {
        known.push_back(key);
        *out = r.Float(*p, at, key, -1e5f, 1e5f);
    }
    for (const auto& [key, out] : positive) {
        known.push_back(key);
        *out = r.Float(*p, at, key, 0.001f, 1e5f);
    }
    for (const auto& [key, out] : arrows) {
        known.push_back(key);
        // Fetched in two steps, since the reader's pair parser takes the value itself and not a
        // member name. An absent arrow keeps what the reset gave it.
        if (const nlohmann::json* m = r.Member(*p, at, key))
            *out = r.Vector2Value(*m, TableJsonReader::Join(at, key));
    }
    // RejectUnknown takes a list fixed at compile time, so the collected names are checked here
    // instead. The guard is needed because key() throws on iterators of anything but an object.
    // Names compare exactly: "Angle" is logged as unknown, and "angle" as missing.
    if (p->is_object()) {
        for (auto it = p->begin(); it != p->end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                r.Error(TableJsonReader::Join(at, it.key()), "unknown member");
        }
    }
    t.StartLureIconPoint = r.Int(*p, at, "StartLureIconPoint", 0, 100);
    // No length is demanded, so an empty array gets past Array and is caught by the check inside.
    // An absent one gives null and just the reader's own line.
    if (const nlohmann::json* route = r.Array(*p, at, "RoutePoint")) {
        for (size_t i = 0; i < route->size(); ++i)
            t.RoutePoint.push_back(r.VectorValue(
                (*route)[i], TableJsonReader::Join(TableJsonReader::Join(at, "RoutePoint"), i)));
        if (t.RoutePoint.empty())
            r.Error(TableJsonReader::Join(at, "RoutePoint"), "the boat drive needs a route");
    }
    t.FishPointY = r.FloatArray(*p, at, "FishPointY", -1, -100.0f, 100.0f);
    if (t.FishPointY.empty())
        r.Error(TableJsonReader::Join(at, "FishPointY"), "no heights; the tutorial's fish keep their own");
}

}  // namespace tarn
