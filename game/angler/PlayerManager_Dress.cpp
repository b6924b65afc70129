// Dressing the angler: the face model with its texture and the clothes texture on the body.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

namespace {
// Searches depth first, the node itself before its children, so the first match in that order wins
// when a name occurs twice. A null root or no match gives null, which SetTexture accepts.
eng::Transform* FindDeep(eng::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (eng::Transform* found = FindDeep(root->GetChild(i), name)) return found;
    return nullptr;
}
// Must run before the table lookup. With a count of 5, the numbers 0 to 4 pass, while 5 and -1 are
// logged and become 0.
int ClampDress(int n, int count, const char* what) {
    if (n >= 0 && n < count) return n;
    eng::Log::Error(eng::Format("ChangeDressTexture: {0} {1} is out of range; 0 is worn", what, n));
    return 0;
}
// A missing node, renderer or texture ends the call early and leaves the present texture on the
// model.
void SetTexture(eng::Transform* node, const std::string& path) {
    if (!node) return;
    auto* renderer = node->gameObject()->GetComponent<eng::Renderer>();
    if (!renderer) return;
    auto texture = eng::Resources::Load<eng::Texture>(path);
    if (!texture) return;
    if (auto material = renderer->material()) material->set_mainTexture(texture->name());
}
}  // namespace

void PlayerManager::ChangeDressTexture(bool isTryonButton) {
    eng::Transform* body = m_PlayerBodyTrans.Get();
    if (!body) return;
    // The old face goes first and both references are cleared, so if the new model does not load
    // the angler has no face and PlayMotion skips that animator.
    if (eng::GameObject* old = m_CurrentFace.Get()) eng::Destroy(old);
    m_CurrentFace = nullptr;
    m_FaceAnimator = nullptr;
    GameManager* gm = GameManager::Instance();
    int face = isTryonButton ? TryonFace : gm->PlayerData().getEquipFace();
    int clothes = isTryonButton ? TryonClothes : gm->PlayerData().getEquipClothes();
    face = ClampDress(face, Tarn3Define::FaceTypeNum, "face");
    clothes = ClampDress(clothes, Tarn3Define::ClothesTypeNum, "clothes");
    // Face and clothes are separate row numbers into one table. Face 2 with clothes 5 takes the
    // face model and face texture from row 2 and the body texture from row 5.
    const DressInfoTbl::DressInfo& faceRow = m_DressInfoTbl.getDressInfo(face);
    const DressInfoTbl::DressInfo& bodyRow = m_DressInfoTbl.getDressInfo(clothes);

    if (auto model = eng::Resources::Load<eng::ModelAsset>("Face/" + faceRow.faceUseModel)) {
        // The face is created under the body, so a zero local position and no rotation put it at
        // the body's own origin.
        eng::GameObject* go = model->Instantiate(body);
        go->transform()->set_localPosition({0, 0, 0});
        go->transform()->set_localRotation(eng::Quaternion::identity());
        m_CurrentFace = go;
        m_FaceAnimator = go->GetComponent<eng::Animator>();
        if (eng::Animator* animator = m_FaceAnimator.Get())
            animator->set_runtimeAnimatorController(eng::AnimatorController::LoadController(FaceController));
        // The textured node is named after the model: a faceUseModel of "abc" is looked up as
        // "orj_ctr:abc".
        SetTexture(FindDeep(go->transform(), "orj_ctr:" + faceRow.faceUseModel),
                   "Texture/Face/" + faceRow.faceTexturePath);
    }
    // Stands outside the face block, so the clothes still change when the face model fails to
    // load.
    SetTexture(FindDeep(body, "orj_ctr:tarn3_pl_body00"), "Texture/Clothes/" + bodyRow.bodyTexturePath);

    // The new face has a fresh animator; in the shop and on the title the waiting motion is
    // restarted on both animators so that face and body move together.
    const GameManager::GameStatusNum status = gm->GameStatus();
    if (status == GameManager::GameStatusNum::Shop || status == GameManager::GameStatusNum::Title)
        PlayMotion("DemoWaiting");
}

void PlayerManager::PlayMotion(const std::string& motionName) {
    for (eng::Animator* a : {m_FaceAnimator.Get(), m_BodyAnimator.Get()})
        if (a) a->Play(motionName, -1, 0.0f);
}

}  // namespace tarn
