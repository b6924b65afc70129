/*
 * Turns a slot number into an outfit and puts it on one angler. ChangeDressTexture picks the
 * source, which is the save for the player and the tournament entry or mission row for a rival,
 * and reduces it to a face model name and two texture paths. Dress does the scene work from those
 * three strings. When a rival's source is missing the method returns before Dress, so the angler
 * keeps its present look. The face and animator references persist between calls, which lets a
 * later call replace the earlier face.
 */
#include "game/outing/DemoPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/rivals/NPCFaceModelTbl.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/RivalEntryCheck.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

// Searches depth first and, unlike a search of the children alone, can return root itself. A null
// root gives null, which DemoSetTexture accepts, so the two calls can be nested without a check
// between them.
eng::Transform* DemoFindDeep(eng::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (eng::Transform* found = DemoFindDeep(root->GetChild(i), name)) return found;
    return nullptr;
}
void DemoSetTexture(eng::Transform* node, const std::string& path) {
    if (!node) return;
    auto* renderer = node->gameObject()->GetComponent<eng::Renderer>();
    auto texture = eng::Resources::Load<eng::Texture>(path);
    // A missing renderer or texture leaves the node as it is; nothing is reported from here.
    if (!renderer || !texture) return;
    if (auto material = renderer->material()) material->set_mainTexture(texture->name());
}
// The count is exclusive: with a count of 5, 4 is kept, while 5 and -1 are logged and replaced by
// 0.
int DemoClamp(int n, int count, const char* what) {
    if (n >= 0 && n < count) return n;
    eng::Log::Error(eng::Format("DemoPlayer: {0} {1} is out of range; 0 is worn", what, n));
    return 0;
}
}  // namespace

void DemoPlayer::Dress(eng::Transform* parent, const std::string& faceModel, const std::string& faceTexture,
                       const std::string& clothesTexture) {
    // The old face is removed and both references are cleared before the load. Otherwise repeated
    // dressing would stack faces, and a failed load would leave the animator reference pointing at
    // the destroyed face. After a failed load the angler has no face, but its clothes are still
    // set.
    if (eng::GameObject* old = m_Face.Get()) eng::Destroy(old);
    m_Face = nullptr;
    m_FaceAnimator = nullptr;
    if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::FaceModel(faceModel))) {
        eng::GameObject* face = model->Instantiate(parent);
        face->transform()->set_localPosition({0, 0, 0});
        face->transform()->set_localRotation(eng::Quaternion::identity());
        m_Face = face;
        m_FaceAnimator = face->GetComponent<eng::Animator>();
        // The controller has to be in place before the loop at the end, which skips an animator
        // that has none.
        if (eng::Animator* a = m_FaceAnimator.Get())
            a->set_runtimeAnimatorController(eng::AnimatorController::LoadController(FaceController));
        DemoSetTexture(DemoFindDeep(face->transform(), OutingAssetPaths::FaceMeshChild(faceModel)),
                       faceTexture);
    }
    // A body object that is set takes precedence; otherwise the mesh is searched for under the
    // player's body root.
    eng::Transform* body = m_Body ? m_Body->transform() : m_PlayerBodyTrans.Get();
    DemoSetTexture(DemoFindDeep(body, OutingAssetPaths::BodyMeshChild), clothesTexture);
    // Without a body object the animator reference that is already set stays in use.
    if (m_Body) m_BodyAnimator = m_Body->GetComponent<eng::Animator>();
    // Face and body are started in the same pass, so both enter the sitting state together. Either
    // may be null and is then skipped.
    for (eng::Animator* a : {m_FaceAnimator.Get(), m_BodyAnimator.Get()})
        if (a && a->runtimeAnimatorController()) a->Play(SittingState);
}

void DemoPlayer::ChangeDressTexture(int num) {
    eng::Transform* bodyRoot = m_PlayerBodyTrans.Get();
    // The body root is required for rivals too, even when m_Body is set and serves as the parent
    // of their face.
    if (!bodyRoot) return;
    GameManager* gm = GameManager::Instance();
    if (num == 0) {
        const int face = DemoClamp(gm->PlayerData().getEquipFace(), Tarn3Define::FaceTypeNum, "face");
        const int clothes =
            DemoClamp(gm->PlayerData().getEquipClothes(), Tarn3Define::ClothesTypeNum, "clothes");
        // Face and clothes are independent choices, so the same table is read twice. With face 2
        // and clothes 1, row 2 gives the face model and face texture, and row 1 gives the body
        // texture.
        const DressInfoTbl::DressInfo& faceRow = m_DressInfoTbl.getDressInfo(face);
        const DressInfoTbl::DressInfo& bodyRow = m_DressInfoTbl.getDressInfo(clothes);
        Dress(bodyRoot, faceRow.faceUseModel, "Texture/Face/" + faceRow.faceTexturePath,
              "Texture/Clothes/" + bodyRow.bodyTexturePath);
        return;
    }
    if (num < 1 || num > 2) return;
    eng::Transform* under = m_Body ? m_Body->transform() : bodyRoot;
    if (gm->GameStatus() == Status::Tournament) {
        const int id = num == 1 ? gm->NpcAId : gm->NpcBId;
        // Returning here leaves the angler undressed by this call; slot 1 uses the first id and
        // slot 2 the second.
        if (id < 0 || id >= GameManager::SelectReplayData) return;
        const TournamentReplayData* entry = gm->TournamentReplayDataNpc()[size_t(id)].get();
        if (!entry) return;
        // Another player's numbers: only validated integers reach the paths.
        if (!m_NPCFaceModelTbl) m_NPCFaceModelTbl = NPCFaceModelTbl::Shared();
        // The number of rows is handed to the face check as its bound. Without a table it is 0,
        // and the default model name is used below in place of a lookup.
        const int rows = m_NPCFaceModelTbl ? int(m_NPCFaceModelTbl->m_FaceModelTbl.size()) : 0;
        const int face = RivalEntryCheck::Face(entry->AvatarFace, rows);
        const int body = RivalEntryCheck::Clothes(entry->AvatarBody);
        const std::string model =
            m_NPCFaceModelTbl ? m_NPCFaceModelTbl->getFaceModelTbl(face) : NPCFaceModelTbl::DefaultModel;
        Dress(under, model, OutingAssetPaths::FaceTexture(face), OutingAssetPaths::ClothesTexture(body));
        return;
    }
    const auto info = gm->GetMissionInformation();
    // Slot num reads entry num - 1, so the row needs at least num entries: with one rival, slot 1
    // is dressed and slot 2 is left as it is.
    if (info.npcDataNum.size() < size_t(num)) return;
    const NPCInfoTbl& table = NPCInfoTblManager::Instance()->GetNPCInfoTbl(int(gm->getCourseType()));
    const NPCInfoTbl::NPCInfo& row = table.getFishInfo(info.npcDataNum[size_t(num - 1)].npcActorNum);
    Dress(under, row.faceUseModel, "Texture/Face/" + row.faceTexturePath,
          "Texture/Clothes/" + row.bodyTexturePath);
}

}  // namespace tarn
