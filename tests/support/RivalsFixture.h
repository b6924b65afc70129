// An outing with rivals, built headless: a mission whose rival entries and rival rows the test gives,
// or a tournament with its replay entries, and the helpers to find the rivals and drive their casts.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/fish/FishInfoTbl.h"
#include "game/rivals/NPCInfoTblManager.h"
#include "game/rivals/NPCManager.h"
#include "game/rivals/NonPlayerCharacter.h"
#include "tests/support/OutingFixture.h"

namespace tarn::test {

class RivalsFixture : public OutingFixture {
  protected:
    using Condition = GameManager::ConditionType;

    // A rival row that bites with `chance`, reels at `speed` and catches one kind of one size.
    static NPCInfoTbl::NPCInfo Row(int chance, int move = 0, float speed = 8.0f,
                                   FishType kind = FishType::LargeMouthBass, int size = 0) {
        NPCInfoTbl::NPCInfo row;
        row.NpcNamePass = "npc/npc_name_00";
        row.faceUseModel = "tarn3_pl_face01";
        row.faceTexturePath = "tarn3_man_face01";
        row.bodyTexturePath = "tarn3_man_body01";
        row.fishCatchEstablishment = chance;
        row.moveEstablishment = move;
        row.retrieveSpeed = speed;
        row.fightSpeed = speed;
        row.fishInfo.assign(NPCInfoTbl::FishInfoUsed, NPCInfoTbl::NpcFishInfo{});
        row.fishInfo[0].fishName = kind;
        row.fishInfo[0].fishOnEstablishment = 100;
        row.fishInfo[0].fishSizeEstablishment[size_t(size)] = 100;
        return row;
    }
    struct MissionSetUp {
        std::vector<GameManager::NPCInformation> entries{{0, 0, 30, 0}};
        GameManager::MissionType type = GameManager::MissionType::VS_Mission;
        Condition condition = Condition::VS_FishNum;
        FishType target = FishType::Any;
        int necessaryFishNum = 0, necessaryFishWeight = 0, fishGrossWeight = 0, necessaryFishLength = 0;
        float keeperCm = 0;
        CourseType course = CourseType::ThunderLake;
        // The English twins and the cast limit.
        float drawLbs = 0, necessaryFishWeightLbs = 0;
        int castingRestriction = -1;
    };
    // Sets a mission up and enters its outing; the course's rival rows are then `rows`.
    void EnterMission(const MissionSetUp& m, std::vector<NPCInfoTbl::NPCInfo> rows) {
        Record(Status::Mission, 8, 0, Weather::Sunny, m.course);
        for (auto& table : gm()->m_MissionInfo) {
            auto& row = table.rows[0];
            row.missionType = m.type;
            row.conditionType = m.condition;
            row.targetFishName = m.target;
            row.necessaryFishNum = m.necessaryFishNum;
            row.necessaryFishWeight = m.necessaryFishWeight;
            row.fishGrossWeight = m.fishGrossWeight;
            row.necessaryFishLength = m.necessaryFishLength;
            row.KeeperSize_cm = m.keeperCm;
            row.npcDataNum = m.entries;
            row.drawLbs = m.drawLbs;
            row.necessaryFishWeightLbs = m.necessaryFishWeightLbs;
            row.castingRestriction = m.castingRestriction;
        }
        gm()->SetmissionInfo();
        Enter();
        SetRows(std::move(rows));
        Step(2);  // the manager makes the boats, then each rival sets itself up
    }
    static void SetRows(std::vector<NPCInfoTbl::NPCInfo> rows) {
        auto tables = std::make_shared<NPCInfoTblManager::Table>();
        for (auto& t : tables->m_npcInfoTbl) t.m_NPCInfo = rows;
        NPCInfoTblManager::Instance()->m_npcInfoTbl = tables;
    }
    // Every kind's sizes exactly as given, without spread.
    static void SetFish(float weight, float length, float weightRange = 0) {
        auto table = std::make_shared<FishInfoTbl::Table>();
        for (int k = 0; k < int(FishType::Num); ++k) {
            FishInfoTbl::FishInfo info;
            info.fishName = FishType(k);
            for (int s = 0; s < 4; ++s) {
                info.averageWeight[size_t(s)] = weight;
                info.averageSize[size_t(s)] = length;
                info.sizeRange[size_t(s)] = 0;
                info.weightRange[size_t(s)] = weightRange;
            }
            table->push_back(info);
        }
        NPCManager::Instance()->FishInfoTbl()->m_FishInfo = table;
    }
    // A tournament whose rivals replay entries a and b, with the keeper size in centimetres.
    void EnterTournament(const TournamentReplayData& a, const TournamentReplayData& b, float keeperCm = 0) {
        Record(Status::Tournament, 8, 0, Weather::Sunny);
        gm()->m_TournamentDataTbl.rows[0].KeeperSize_cm = keeperCm;
        gm()->SetTournamentData(0, 0);
        *gm()->TournamentReplayDataNpc()[0] = a;
        *gm()->TournamentReplayDataNpc()[1] = b;
        gm()->NpcAId = 0;
        gm()->NpcBId = 1;
        Enter();
        Step(2);
    }
    // An entry whose catches come at the given game minutes (the rest -1), each 500 g and 30 cm.
    static TournamentReplayData Entry(std::vector<int> times, std::string name = "Rival") {
        TournamentReplayData e;
        e.playDataTime.fill(-1);
        for (size_t i = 0; i < times.size(); ++i) {
            e.playDataTime[i] = times[i];
            e.playDataWeight[i] = 50000;
            e.playDataLength[i] = 3000;
        }
        e.PlayerName = std::move(name);
        return e;
    }
    static std::vector<NonPlayerCharacter*> Rivals() {
        std::vector<NonPlayerCharacter*> all = eng::FindObjectsOfType<NonPlayerCharacter>();
        std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->Id < b->Id; });
        return all;
    }
    // A wall across the rival's line of cast with its near face `face` metres ahead of it.
    static void Wall(NonPlayerCharacter* npc, float face) {
        eng::GameObject* go = eng::GameObject::Create("RivalsWall");
        const eng::Transform* t = npc->transform();
        go->transform()->set_position(t->position() + t->forward() * (face + 1.0f));
        go->transform()->set_rotation(t->rotation());
        go->AddComponent<eng::BoxCollider>()->set_size({8, 8, 2});
    }
    bool RunUntilState(NonPlayerCharacter* npc, NonPlayerCharacter::StateType state, float seconds) {
        return RunUntil([&] { return npc->State() == state; }, seconds);
    }
};

}  // namespace tarn::test
