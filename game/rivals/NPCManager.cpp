/*
 * Decides how many rivals the mode has, builds their boats from one model and wires each boat's
 * components together. Start runs the count first and createNpc second, because the count sizes
 * both the index slots and the creation loop. A rival's number indexes its boat and its catch log
 * alike, so the two lists grow and are cleared together. The menu scenes override the mode's count
 * and also have their boats placed from a table.
 */
#include "game/rivals/NPCManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/tables/SettingBoatParamPositionTbl.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishInfoTbl.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/rivals/ComputerModel.h"
#include "game/rivals/NPCBassLure.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/NPCInformation.h"
#include "game/rivals/NPCLine.h"
#include "game/rivals/NonPlayerCharacter.h"
#include "game/rivals/RivalEntryCheck.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

// Gives a rival boat fresh from its resource the components and references its prefab carries.
void AssembleRival(eng::GameObject* boat) {
    // Both child nodes are needed before anything is attached. When either is missing the boat
    // stays bare but is still listed by createNpc, so later code must expect a boat without a
    // NonPlayerCharacter.
    eng::Transform* infoNode = boat->transform()->Find("NPCInformation");
    eng::Transform* npcNode = boat->transform()->Find(OutingAssetPaths::RivalCharacterChild);
    if (!infoNode || !npcNode) {
        eng::Log::Error(
            eng::Format("{0}: no {1}", OutingAssetPaths::RivalBoat, OutingAssetPaths::RivalCharacterChild));
        return;
    }
    auto* info = infoNode->gameObject()->AddComponent<NPCInformation>();
    info->m_Boat = boat;
    eng::GameObject* npcObject = npcNode->gameObject();
    // The model's driver sits on the body, where its animator's events arrive.
    eng::Transform* bodyNode = npcNode->Find("Body");
    auto* model = (bodyNode ? bodyNode->gameObject() : npcObject)->AddComponent<ComputerModel>();
    eng::Transform* lureNode = npcNode->Find("Lure");
    eng::GameObject* lureObject =
        lureNode ? lureNode->gameObject() : eng::GameObject::Create("Lure", npcNode);
    info->m_CurrentEquipLure = lureObject;
    info->m_CurrentEquipLureRoot = lureObject;
    auto* lure = lureObject->AddComponent<NPCBassLure>();
    lure->_PlayerModel = model;
    lure->_NPCInformation = info;
    model->_BassLure = lure;
    // The renderer and the NPCLine share the lure object: NPCLine::Start looks for the renderer on
    // its own object and takes that object as the lure end of the line.
    auto* renderer = lureObject->AddComponent<eng::LineRenderer>();
    renderer->SetColors(eng::Color(0.92f, 0.92f, 0.86f, 1), eng::Color(0.92f, 0.92f, 0.86f, 1));
    auto* line = lureObject->AddComponent<NPCLine>();
    line->m_NPCInformation = info;
    line->_Material = std::make_shared<eng::Material>("NPCLine");
    lure->_Line = line;

    auto* npc = npcObject->AddComponent<NonPlayerCharacter>();
    npc->mCurrentPlayerModel = model;
    npc->mNPCBassLure = lure;
    npc->m_NPCInformation = info;
    npc->m_NpcBoat = boat;
    npc->m_Lure = lureObject;
    if (bodyNode) npc->m_Body = bodyNode->gameObject();
    // The search covers the whole character hierarchy, and if several nodes carry the name the
    // last one found wins. Without a rod tip the line's end 0 stays empty and NPCLine draws
    // nothing.
    eng::Transform* tip = nullptr;
    for (eng::Transform* t : npcObject->GetComponentsInChildren<eng::Transform>(true))
        if (t->gameObject()->name() == "RodBoneTop")
            tip = t;
        else if (t->gameObject()->name() == "Rod")
            npc->m_RodAnimator =
                NonPlayerCharacter::AnimatorWith(t->gameObject(), OutingAssetPaths::RodController);
    if (tip) {
        npc->m_RodBoneTop = tip->gameObject();
        line->_RodTip = tip->gameObject();
    }
    eng::GameObject* top = eng::GameObject::Create("BoatTop", npcNode);
    npc->_BoatTop = top;
    npc->_CastPoint = eng::GameObject::Create("CastPoint", npcNode);
}
}  // namespace

::tarn::FishInfoTbl* NPCManager::FishInfoTbl() const {
    return m_FishInfoTbl.Get();
}

// Modes outside the listed cases keep the count set in the scene. The menu test comes after the
// switch so that it wins over any mode, and the slots are sized last, from the final count, with a
// negative count treated as zero. Each slot starts at -1, meaning unclaimed.
void NPCManager::SetUpCount() {
    GameManager* gm = GameManager::Instance();
    switch (gm->GameStatus()) {
        case Status::Mission: {
            const int listed = int(gm->GetMissionInformation().npcDataNum.size());
            if (listed > Tarn3Define::NpcMaxNum)
                eng::Log::Error(eng::Format("NPCManager: the mission lists {0} rivals; only {1} are played",
                                            listed, Tarn3Define::NpcMaxNum));
            mNpcNum = std::min(listed, Tarn3Define::NpcMaxNum);
            break;
        }
        case Status::Tournament:
            mNpcNum = Tarn3Define::NpcMaxNum;
            break;
        case Status::FreeFishing:
        case Status::Tutorial:
        case Status::Preview:
            mNpcNum = 0;
            break;
        default:
            break;
    }
    if (gm->getCurrentMenuMainTitleScene()) mNpcNum = MenuNpcNum;
    ID.assign(size_t(std::max(mNpcNum, 0)), -1);
}

void NPCManager::Start() {
    if (mCounted) return;
    mCounted = true;
    SetUpCount();
    createNpc();
}

// Claims the lowest free slot and stores its own index there, so with slots {0, -1, -1} the call
// returns 1. When every slot is taken, or there are none, it returns 0, which a caller cannot tell
// from a real claim of slot 0.
int NPCManager::GetNpcId() {
    for (size_t i = 0; i < ID.size(); ++i)
        if (ID[i] == -1) {
            ID[i] = int(i);
            return int(i);
        }
    return 0;
}

// Reads a slot without claiming it, so an unclaimed one gives -1, while a number outside the slots
// gives 0 and a log line.
int NPCManager::GetNpcId(int n) const {
    if (n >= 0 && size_t(n) < ID.size()) return ID[size_t(n)];
    eng::Log::Info("マイナスの値か配列の大きさより大きい値が入りました");
    return 0;
}

// Appends to the lists without clearing them, so call DestroyNpc before building again. A model
// that fails to load leaves the lists unchanged, and the result is true even then.
bool NPCManager::createNpc() {
    GameManager* gm = GameManager::Instance();
    auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::RivalBoat);
    const bool menu = gm->getCurrentMenuMainTitleScene();
    for (int i = 0; i < mNpcNum; ++i) {
        if (!model) break;
        eng::GameObject* boat = model->Instantiate();
        boat->transform()->set_position(transform()->position());
        boat->transform()->set_rotation(transform()->rotation());
        boat->transform()->SetParent(transform(), true);
        AssembleRival(boat);
        mNpcPositionData.push_back(boat);
        mNpcGetFishList.emplace_back();
        if (menu) gm->NpcPauseFlag(true);
    }
    const Status status = gm->GameStatus();
    // The menu's three boats never enter here. The bound of two also keeps k inside the
    // two-element ids array below.
    if (mNpcNum == 1 || mNpcNum == 2) {
        if (status == Status::Mission && NPCInfoTblManager::IsCreateAlive()) {
            const auto info = gm->GetMissionInformation();
            const NPCInfoTbl& table = NPCInfoTblManager::Instance()->GetNPCInfoTbl(int(gm->getCourseType()));
            // The mission's list gives an actor number per rival, and the course's table turns
            // that into a boat number. Both bounds are needed because the count and the list are
            // separate values.
            for (int k = 0; k < mNpcNum && size_t(k) < info.npcDataNum.size(); ++k)
                setBoatTextureChange(k,
                                     table.getFishInfo(info.npcDataNum[size_t(k)].npcActorNum).npcBoatNumber);
        } else if (status == Status::Tournament && !menu) {
            const int ids[2] = {gm->NpcAId, gm->NpcBId};
            for (int k = 0; k < mNpcNum; ++k) {
                // An id outside the replay entries, an empty entry or a boat number the check
                // turns down leaves the model's own texture in place.
                if (ids[k] < 0 || ids[k] >= GameManager::SelectReplayData) continue;
                const TournamentReplayData* entry = gm->TournamentReplayDataNpc()[size_t(ids[k])].get();
                const int boat = entry ? RivalEntryCheck::Boat(entry->AvatarBoat) : -1;
                if (boat >= 0) setBoatTextureChange(k, boat);
            }
        }
    }
    changeStageNpcPosition();
    return true;
}

// Frees the index slots but keeps the rival count and the started flag, so a following createNpc
// builds the same number of boats. The catch logs are lost here, and references obtained from
// GetFishList must not be used afterwards.
bool NPCManager::DestroyNpc() {
    for (auto& ref : mNpcPositionData)
        if (eng::GameObject* boat = ref.Get()) eng::Destroy(boat);
    mNpcPositionData.clear();
    mNpcGetFishList.clear();
    std::fill(ID.begin(), ID.end(), -1);
    return true;
}

// Returns false, with the texture unchanged, when the index, the boat, the texture or the mesh
// renderer is missing. The material takes the texture by name, not by pointer.
bool NPCManager::setBoatTextureChange(int index, int boatType) {
    if (index < 0 || size_t(index) >= mNpcPositionData.size()) return false;
    eng::GameObject* boat = mNpcPositionData[size_t(index)].Get();
    auto texture = eng::Resources::Load<eng::Texture>(OutingAssetPaths::BoatTexture(boatType));
    if (!boat || !texture) return false;
    eng::Transform* mesh = boat->transform()->Find(OutingAssetPaths::BoatMeshChild);
    eng::Renderer* r = mesh ? mesh->gameObject()->GetComponent<eng::Renderer>() : nullptr;
    if (!r) return false;
    if (auto material = r->material()) material->set_mainTexture(texture->name());
    return true;
}

// Does nothing outside the menu scenes, so createNpc can call it in every mode. Without a
// placement table the boats stay where they are but are still reset for the menu.
void NPCManager::changeStageNpcPosition() {
    GameManager* gm = GameManager::Instance();
    if (!gm->getCurrentMenuMainTitleScene()) return;
    SettingBoatParamPositionTbl* table = m_SettingBoatParam.Get();
    const int course = int(gm->PlayerData().CourseType());
    const bool title = gm->getCurrentScene() == "Title";
    for (size_t i = 0; i < mNpcPositionData.size(); ++i) {
        gm->NpcPauseFlag(true);
        eng::GameObject* boat = mNpcPositionData[i].Get();
        if (!boat) continue;
        if (table) {
            const auto place = SettingBoatParamPositionTbl::NpcBoatPlacement(
                table->getSettingBoatParamPositionTbl(course), int(i), title);
            boat->transform()->set_position(place.position);
            boat->transform()->set_rotation(eng::Quaternion::Euler(0, place.yAngle, 0));
        }
        if (auto* npc = boat->GetComponentInChildren<NonPlayerCharacter>()) npc->resetMenuInit();
    }
    // The first backdrop boat shows the player's own equipped boat; with no boats the index test
    // in setBoatTextureChange turns the call away.
    setBoatTextureChange(0, int(gm->PlayerData().getEquipBoat()));
}

eng::GameObject* NPCManager::getNpcObjectTop(int index) const {
    if (index < 0 || size_t(index) >= mNpcPositionData.size() || index >= mNpcNum) return nullptr;
    return mNpcPositionData[size_t(index)].Get();
}

// Objects that are themselves switched off are passed over, so their renderers and colliders keep
// the enabled state they had. Box colliders follow the renderers, so a hidden boat's box colliders
// are disabled too.
void NPCManager::setNpcVisibleObject(bool flag) {
    for (auto& ref : mNpcPositionData) {
        eng::GameObject* boat = ref.Get();
        if (!boat) continue;
        for (eng::Renderer* r : boat->GetComponentsInChildren<eng::Renderer>(true))
            if (r->gameObject()->activeSelf()) r->set_enabled(flag);
        for (eng::BoxCollider* c : boat->GetComponentsInChildren<eng::BoxCollider>(true))
            if (c->gameObject()->activeSelf()) c->set_enabled(flag);
    }
}

}  // namespace tarn
