/*
 * Start dresses the anglers, shows the boats that take part and paints them from the save, the
 * mission row or the tournament entries. A slot index ties everything together: slot 0 is the
 * player, slot k + 1 is rival k, and a boat is reached as the parent of its DemoPlayer's
 * transform. The rival count comes from DemoManager, which sets it in Awake, before this Start
 * reads it. Placing the rig is a separate step, called from DemoManager's Start.
 */
#include "game/outing/DemoAnimeParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/outing/DemoAnimeParentTbl.h"
#include "game/outing/DemoManager.h"
#include "game/outing/DemoPlayer.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/RivalEntryCheck.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

// Searches depth first below root, without testing root itself. The first match in child order
// wins, so a duplicate name further on is not reached; null means no match.
eng::Transform* DemoFindBelow(eng::Transform* root, const std::string& name) {
    for (int i = 0; i < root->childCount(); ++i) {
        eng::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (eng::Transform* found = DemoFindBelow(child, name)) return found;
    }
    return nullptr;
}
// The boat's mesh: a renderer on the angler's parent, or on the boat model's "Boat" node.
eng::Renderer* DemoBoatRenderer(eng::Transform* boat) {
    if (!boat) return nullptr;
    if (auto* r = boat->gameObject()->GetComponent<eng::Renderer>()) return r;
    eng::Transform* mesh = DemoFindBelow(boat, OutingAssetPaths::BoatMeshChild);
    return mesh ? mesh->gameObject()->GetComponent<eng::Renderer>() : nullptr;
}
}  // namespace

void DemoAnimeParent::Start() {
    GameManager* gm = GameManager::Instance();
    // Without a live demo manager the count is 0: only the player is dressed and only the player's
    // boat stays active.
    const int rivals = DemoManager::IsCreateAlive() ? DemoManager::Instance()->NpcCount() : 0;
    // The rig has three anglers; a mission row with more rivals is reported by the demo manager.
    const int last = std::clamp(rivals, 0, PlayerNum - 1);
    // The player takes slot 0, so the rival count is also the last slot in use: 1 rival gives
    // slots 0 and 1, and 5 rivals are clamped to slots 0 to 2. Empty slots are skipped.
    for (int num = 0; num <= last; ++num)
        if (DemoPlayer* player = m_DemoPlayer[size_t(num)].Get()) player->ChangeDressTexture(num);
    // Only the boats of the cinematic leave; the others would sit still at its start.
    for (int num = 0; num < PlayerNum; ++num)
        if (DemoPlayer* player = m_DemoPlayer[size_t(num)].Get())
            if (eng::Transform* boat = player->transform()->parent())
                boat->gameObject()->SetActive(num <= last);
    // The player's boat is painted in every mode; the early return and the mode checks below
    // concern the rivals only.
    setBoatTextureChange(0, int(gm->PlayerData().getEquipBoat()));

    const int shown = std::min(rivals, PlayerNum - 1);
    if (shown < 1) return;
    const Status status = gm->GameStatus();
    if (status == Status::Mission) {
        const auto info = gm->GetMissionInformation();
        const NPCInfoTbl& table = NPCInfoTblManager::Instance()->GetNPCInfoTbl(int(gm->getCourseType()));
        // The row is read again here, while the count was taken in DemoManager's Awake, so the
        // loop is bounded by the row's own length as well as by the rig.
        for (int k = 0; k < shown && size_t(k) < info.npcDataNum.size(); ++k)
            setBoatTextureChange(k + 1,
                                 table.getFishInfo(info.npcDataNum[size_t(k)].npcActorNum).npcBoatNumber);
    } else if (status == Status::Tournament) {
        const int ids[2] = {gm->NpcAId, gm->NpcBId};
        for (int k = 0; k < shown; ++k) {
            // An id outside the list leaves that rival's boat with the texture it has, and the
            // loop goes on to the next rival.
            if (ids[k] < 0 || ids[k] >= GameManager::SelectReplayData) continue;
            const TournamentReplayData* entry = gm->TournamentReplayDataNpc()[size_t(ids[k])].get();
            // A missing entry or a refused boat number ends as a negative value, which the next
            // line skips, so the number in the entry is not used unchecked.
            const int boat = entry ? RivalEntryCheck::Boat(entry->AvatarBoat) : -1;
            if (boat >= 0) setBoatTextureChange(k + 1, boat);
        }
    }
}

bool DemoAnimeParent::setBoatTextureChange(int index, int boatType) {
    // The boat number is checked before it becomes part of a resource path. All the tests come
    // before the one write at the end, so a false return means that no texture was set.
    if (index < 0 || index >= PlayerNum || RivalEntryCheck::Boat(boatType) < 0) return false;
    DemoPlayer* player = m_DemoPlayer[size_t(index)].Get();
    auto texture = eng::Resources::Load<eng::Texture>(OutingAssetPaths::BoatTexture(boatType));
    if (!player || !texture) return false;
    eng::Renderer* r = DemoBoatRenderer(player->transform()->parent());
    if (!r) return false;
    auto material = r->material();
    if (!material) return false;
    material->set_mainTexture(texture->name());
    return true;
}

void DemoAnimeParent::updateParentPosition(CourseType course, int npcNum) {
    DemoAnimeParentTbl* table = m_ParentInfoTable.Get();
    if (!table) {
        eng::Log::Error("DemoAnimeParent: no rig table; the rig stays where it is");
        return;
    }
    // A missing table leaves the rig alone, but a course or count outside the table still moves
    // it, to the origin that Place falls back to. Callers therefore clamp the count first, as
    // DemoManager does.
    const auto place = table->Place(int(course), npcNum);
    transform()->set_position(place.ParentPosition);
    transform()->set_eulerAngles(place.ParentRotation);
}

}  // namespace tarn
