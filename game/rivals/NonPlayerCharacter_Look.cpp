// The rival's looks: its face model, face and clothes textures and animation controllers.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/rivals/NPCFaceModelTbl.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/NonPlayerCharacter.h"
#include "game/rivals/RivalEntryCheck.h"

namespace tarn {

namespace {
// Gives one texture to the material of each renderer on or below the named child, so a part split
// into several meshes is painted whole. A null root or a missing child ends the call quietly.
void PaintChild(eng::GameObject* root, const std::string& child, const std::string& texturePath) {
    eng::Transform* node = root ? root->transform()->Find(child) : nullptr;
    if (!node) return;
    auto texture = eng::Resources::Load<eng::Texture>(texturePath);
    if (!texture) return;  // the model keeps its own look (the loader has logged the path)
    for (eng::Renderer* r : node->gameObject()->GetComponentsInChildren<eng::Renderer>())
        if (auto material = r->material()) material->set_mainTexture(texture->name());
}

}  // namespace

// Reuses the object's animator, or adds one if it has none. The controller is loaded only when
// none is set, so one that came with the model stays. After a failed load the animator is still
// returned, without a controller; null comes back only for a null object.
eng::Animator* NonPlayerCharacter::AnimatorWith(eng::GameObject* go, const char* controllerPath) {
    if (!go) return nullptr;
    eng::Animator* animator = go->GetComponent<eng::Animator>();
    if (!animator) animator = go->AddComponent<eng::Animator>();
    if (!animator->runtimeAnimatorController())
        if (auto controller = eng::AnimatorController::LoadController(controllerPath))
            animator->set_runtimeAnimatorController(controller);
    return animator;
}

// The face hangs under m_Body, so without a body nothing is dressed. If the face model does not
// load, m_Face and m_FaceAnimator are left as they were and the clothes are still painted on the
// body.
void NonPlayerCharacter::DressModel(const std::string& model, const std::string& faceTexture,
                                    const std::string& clothesTexture) {
    eng::GameObject* body = m_Body.Get();
    if (!body) return;
    if (auto face = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::FaceModel(model))) {
        eng::GameObject* go = face->Instantiate(body->transform());
        // Position and rotation are reset so that the face lines up with the body's origin.
        go->transform()->set_localPosition({});
        go->transform()->set_localRotation(eng::Quaternion::identity());
        m_Face = go;
        PaintChild(go, OutingAssetPaths::FaceMeshChild(model), faceTexture);
        m_FaceAnimator = AnimatorWith(go, OutingAssetPaths::FaceController);
    }
    PaintChild(body, OutingAssetPaths::BodyMeshChild, clothesTexture);
}

void NonPlayerCharacter::SetUpAppearance(bool mission, bool tournament) {
    m_BodyAnimator = AnimatorWith(m_Body.Get(), OutingAssetPaths::AnglerController);
    if (mission) {
        const auto info = GameManager::Instance()->GetMissionInformation();
        // An Id without an entry in the mission's list takes actor 0: with two entries, Id 2 reads
        // row 0 of the current course's table.
        const int actor =
            Id >= 0 && size_t(Id) < info.npcDataNum.size() ? info.npcDataNum[size_t(Id)].npcActorNum : 0;
        const NPCInfoTbl::NPCInfo& row = NPCInfoTblManager::Instance()
                                             ->GetNPCInfoTbl(int(GameManager::Instance()->getCourseType()))
                                             .getFishInfo(actor);
        DressModel(row.faceUseModel, "Texture/Face/" + row.faceTexturePath,
                   "Texture/Clothes/" + row.bodyTexturePath);
        return;
    }
    GameManager* gm = GameManager::Instance();
    int face = 0, clothes = 0;
    if (mMenuNpc && Id == 0) {
        face = gm->PlayerData().getEquipFace();
        clothes = gm->PlayerData().getEquipClothes();
    } else {
        // In a tournament Id 0 takes mNpcAId and any other Id takes mNpcBId. Otherwise the game
        // manager's NpcAId is used, whatever the Id.
        const int index = tournament ? (Id == 0 ? mNpcAId : mNpcBId) : gm->NpcAId;
        // The range is tested before the cast, since -1 as a size_t would be a huge index. A bad
        // index or an empty slot gives no entry, and face and clothes stay 0.
        const TournamentReplayData* entry = index >= 0 && index < GameManager::SelectReplayData
                                                ? gm->TournamentReplayDataNpc()[size_t(index)].get()
                                                : nullptr;
        if (entry) {
            face = entry->AvatarFace;
            clothes = entry->AvatarBody;
        }
    }
    auto faces = NPCFaceModelTbl::Shared();
    // Checked after both branches, so the player's own equipment passes the same test as an
    // entry's. The one checked number then picks both the face model and its texture, which keeps
    // the two matched.
    face = RivalEntryCheck::Face(face, int(faces->m_FaceModelTbl.size()));
    clothes = RivalEntryCheck::Clothes(clothes);
    DressModel(faces->getFaceModelTbl(face), OutingAssetPaths::FaceTexture(face),
               OutingAssetPaths::ClothesTexture(clothes));
}

}  // namespace tarn
