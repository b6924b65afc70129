// A small fishing scene for the registry tests: a boat at the origin, the player's rig with a lure
// whose root is the appeal's centre, plain lure tables (power 1, range 1, bands 0-2-4-6 m, height
// 1 m, notice 30/20/10 %, 0.9 kept after a failed notice) and fish placed by hand.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/angler/LureAction.h"
#include "game/angler/LureAnimController.h"
#include "game/angler/LureDistanceRangeTbl.h"
#include "game/angler/LureInfoTbl.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAssetCache.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishTemplates.h"
#include "game/outing/BoatManager.h"
#include "game/outing/StageFlow.h"
#include "game/shop/ItemManager.h"
#include "tests/game/fish/FishTestSupport.h"

namespace tarn::test {

class RegistryFixture : public FishFixture {
  protected:
    using S = SchoolChild::SizeType;
    using State = Fish::FishState;

    void SetUp() override {
        FishFixture::SetUp();
        // Every kind 1000 ± 200 g, 30 ± 5 cm.
        FishAssetCache<FishInfoTbl::Table>::Provide(FishInfoTbl::AssetPath,
                                                    UniformFishInfo(1000, 200, 30, 5));
        Mode(GameManager::GameStatusNum::FreeFishing);
        GameManager::Instance()->PlayerLV(1);
        GameManager::Instance()->PlayerData().setLureLv(2, 1);
        boat = eng::GameObject::Create("Boat")->AddComponent<BoatManager>();
        StageFlow::Instance()->IsTimeTimer(true);

        player = eng::GameObject::Create("Player")->AddComponent<Player>();
        player->CurrentEquipBassLure = 2;
        holder = eng::GameObject::Create("LureHolder");
        lureAction = MakeLureAction(holder);
        lureAction->BassLureType(2);
        lure = eng::GameObject::Create("Lure");
        lure->set_tag("Lure");
        lureRoot = eng::GameObject::Create("Root", lure->transform());
        MakeLureAnim(lure);
        auto* contact = lure->AddComponent<eng::SphereCollider>();
        contact->set_radius(0.1f);
        LureAt({0, -1, 20});

        PlayerManager* pm = PlayerManager::Instance();
        pm->m_Player = player;
        pm->m_SummaryLure = holder;
        pm->m_CurrentEquipLure = lure;
        pm->m_CurrentEquipLureRoot = lureRoot;

        auto* info = LureInfoTbl::Instance();
        for (auto& l : info->m_LureInfo) {
            l.AppealPowerInit = 1.0f;
            l.AppealPowerAdd = 0.1f;
            l.AppealRangeInit = 1.0f;
            l.AppealRangeAdd = 0.05f;
        }
        info->m_NoticeProbability = {30.0f, 20.0f, 10.0f};
        info->m_NotNoticeRate = 0.9f;
        for (auto& list : GameManager::Instance()->LureDistanceRange().m_LureActionInitTbl)
            list.LureActionType = {LureDistanceRangeTbl::LureDistanceRange{
                BassLure::ActionType::None, {0.0f, 2.0f, 4.0f, 6.0f}, 1.0f}};
    }

    // Hooks for recording stand-ins.
    virtual LureAction* MakeLureAction(eng::GameObject* go) { return go->AddComponent<LureAction>(); }
    virtual void MakeLureAnim(eng::GameObject* go) { go->AddComponent<LureAnimController>(); }

    void LureAt(const eng::Vector3& at) { lure->transform()->set_position(at); }
    eng::Vector3 LurePos() const { return lureRoot->transform()->position(); }

    // A fish of a kind and size class at a position, its draws scripted: weight at the average,
    // threshold factor k, length at the average. Its creation step runs on the next frame.
    Fish* AddFish(const char* kind, S size, const eng::Vector3& at, float k = 1.0f) {
        Floats({0.5f, k, 0.5f});
        eng::GameObject* go = FishTemplates::Instantiate(kind);
        go->GetComponent<SchoolChild>()->setSizeType(size);
        go->transform()->set_position(at);
        return go->GetComponent<Fish>();
    }
    // A largemouth bass of the small class (thresholds 50, 80, 130) at an offset from the lure.
    Fish* Bass(const eng::Vector3& offset, S size = S::Small) {
        return AddFish("LargeMouthBass", size, LurePos() + offset);
    }

    static FishManager* fm() { return FishManager::Instance(); }
    static ItemManager* items() { return ItemManager::Instance(); }

    BoatManager* boat = nullptr;
    Player* player = nullptr;
    eng::GameObject* holder = nullptr;
    LureAction* lureAction = nullptr;
    eng::GameObject* lure = nullptr;
    eng::GameObject* lureRoot = nullptr;
};

}  // namespace tarn::test
