// The resource paths an outing composes (skies, scenery, grass, placements, boats, lures, faces and
// clothes, rivals) and the object names it looks up inside those assets, in one place so the outing
// code and the asset checks use the same spelling. The second half names the asset set's own files
// (models and controllers that no rule of the game fixes), as tools/make_assets.py writes them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

struct OutingAssetPaths {
    static std::string TwoDigits(int n) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", n);
        return buf;
    }
    static std::string Stage(int course) { return std::string(Tarn3Define::StageNameTbl[course]); }

    // --- composed by the game's rules ---
    // The sky of a course: sunny is 00; cloudy and rainy share 01.
    static std::string SkyTexture(int course, int weather) {
        return "Texture/Sky/" + Stage(course) + "_sky_" + TwoDigits(weather == 0 ? 0 : 1);
    }
    static std::string Scenery(int course) { return "MapBass/" + Stage(course); }
    static std::string Grass(int course) { return "MapBass/obj_map_" + Stage(course) + "_kusa"; }
    // Where the grass object is placed, on every course; its clumps are authored relative to it.
    static constexpr eng::Vector3 GrassPoint{93.17319f, -8.178783f, -58.72451f};
    static std::string FishPlacement(std::string_view courseName) {
        return "FishPlacement/" + std::string(courseName);
    }
    static constexpr const char* PlacementRootName = "Summary";
    static std::string BoatTexture(int boat) { return "boat/boat_" + TwoDigits(boat); }
    static constexpr const char* BoatMeshChild = "Boat";
    static std::string LureModel(int lure) { return "Lure/bass_lure" + TwoDigits(lure); }
    static constexpr const char* LureRootChild = "Root";
    static constexpr const char* SpinnerBaitRootChild = "null/Root";  // lure type 5
    static constexpr const char* LureCameraChild = "camera_root";
    static std::string FaceModel(std::string_view model) { return "Face/" + std::string(model); }
    static std::string FaceMeshChild(std::string_view model) { return "orj_ctr:" + std::string(model); }
    static constexpr const char* BodyMeshChild = "orj_ctr:tarn3_pl_body00";
    static std::string FaceTexture(int face) { return "Texture/Face/tarn3_man_face" + TwoDigits(face); }
    static std::string ClothesTexture(int clothes) {
        return "Texture/Clothes/tarn3_man_body" + TwoDigits(clothes);
    }
    static constexpr const char* RivalBoat = "NPC/NPCBoat";
    static constexpr const char* RivalCharacterChild = "NPCInformation/NonPlayerCharacter";
    static constexpr const char* FightFishHead = "Model/Root/head";
    static constexpr const char* FightFishBodyHead = "Model/Root/body/head";

    // --- the asset set's own files ---
    static constexpr const char* BodyModel = "Models/Angler/tarn3_pl_body00";
    static constexpr const char* RodModel = "Models/Angler/rod";
    static constexpr const char* BoatModel = "Models/Boat/bass_boat";
    static constexpr const char* SkyDome = "Models/Sky/SkyDome";
    static constexpr const char* AnglerController = "Anim/Angler/tarn3_pl";
    static constexpr const char* FaceController = "Anim/Angler/tarn3_pl_face";
    static constexpr const char* RodController = "Anim/Angler/rod";
    static std::string LureController(int lure) { return "Anim/Lure/bass_lure" + TwoDigits(lure); }
    // Five face models (hair, beard, glasses) shared by the twenty faces: the face table's
    // faceUseModel of face f.
    static constexpr int FaceModelNum = 5;
    static std::string FaceModelName(int face) { return "tarn3_pl_face" + TwoDigits(face % FaceModelNum); }
    // The demo rig's cinematic: states "Demo_NpcNum_00" .. "02" moving "DemoPlayer0" .. "2".
    static constexpr const char* DemoController = "Anim/Demo/DemoAnime";
    // The HUD's small animations, by the object that plays them.
    static constexpr const char* TutorialArrowController = "Anim/Hud/TutorialArrow";
    static constexpr const char* HookIconController = "Anim/Hud/HookIcon";
    static constexpr const char* LevelUpController = "Anim/Hud/LevelUp";
    static constexpr const char* ResultPanelController = "Anim/Hud/ResultPanel";
    static constexpr const char* HudScaleController = "Anim/Hud/HudScale";
    static constexpr const char* FishOnMessageController = "Anim/Hud/FishOnMessage";
    static constexpr const char* HookOffMessageController = "Anim/Hud/HookOffMessage";
    static constexpr const char* BannerController = "Anim/Hud/Banner";
    static constexpr const char* GameStartController = "Anim/Hud/GameStart";
    static constexpr const char* HudSpriteCollection = "Hud";
    static constexpr const char* HudAtlas = "Texture/Hud/hud_atlas";
};

}  // namespace tarn
