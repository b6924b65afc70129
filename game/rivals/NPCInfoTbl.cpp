/*
 * Reads the rival tables of the courses and hands out single rows. GetNPCInfoTbl picks the course
 * and getFishInfo the row within it, and both answer a bad number with a usable object instead of
 * failing. Reading is lenient in the same way: chances that do not add up are reported, yet the
 * row is stored, so row numbers keep matching the data.
 */
#include "game/rivals/NPCInfoTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/rivals/NPCInfoTblManager.h"

namespace tarn {

// With three rows, -1 gives row 0 and 7 gives row 2, without an error line. The reference points
// into m_NPCInfo and is good only until the table is read again; the neutral row is static, so it
// outlives the call.
const NPCInfoTbl::NPCInfo& NPCInfoTbl::getFishInfo(int index) const {
    static const NPCInfo kNeutral{};
    if (m_NPCInfo.empty()) {
        eng::Log::Error("NPCInfoTbl: no rows; a neutral rival is used");
        return kNeutral;
    }
    if (index < 0) return m_NPCInfo.front();
    if (size_t(index) >= m_NPCInfo.size()) return m_NPCInfo.back();
    return m_NPCInfo[size_t(index)];
}

// Replaces the earlier rows. If the array is missing, rows is null and the table stays empty.
void NPCInfoTbl::Read(TableJsonReader& r, const nlohmann::json& json, const std::string& where) {
    m_NPCInfo.clear();
    r.RejectUnknown(json, where, {"m_NPCInfo"});
    const nlohmann::json* rows = r.Array(json, where, "m_NPCInfo");
    for (size_t i = 0; rows && i < rows->size(); ++i) {
        const nlohmann::json& j = (*rows)[i];
        const std::string at = TableJsonReader::Join(TableJsonReader::Join(where, "m_NPCInfo"), i);
        r.RejectUnknown(j, at,
                        {"NpcNamePass", "fishCatchEstablishment", "moveEstablishment", "retrieveSpeed",
                         "fightSpeed", "faceTexturePath", "faceUseModel", "bodyTexturePath", "fishInfo",
                         "npcFaceNumber", "npcClothesNumber", "npcBoatNumber"});
        NPCInfo row;
        row.NpcNamePass = r.Text(j, at, "NpcNamePass");
        row.fishCatchEstablishment = r.Int(j, at, "fishCatchEstablishment", 0, 100);
        row.moveEstablishment = r.Int(j, at, "moveEstablishment", 0, 101);
        row.retrieveSpeed = r.Float(j, at, "retrieveSpeed", 0.0f, 20.0f);
        row.fightSpeed = r.Float(j, at, "fightSpeed", 0.0f, 20.0f);
        row.faceTexturePath = r.Text(j, at, "faceTexturePath");
        row.faceUseModel = r.Text(j, at, "faceUseModel");
        row.bodyTexturePath = r.Text(j, at, "bodyTexturePath");
        row.npcFaceNumber = r.Int(j, at, "npcFaceNumber", 0, 19);
        row.npcClothesNumber = r.Int(j, at, "npcClothesNumber", 0, 19);
        row.npcBoatNumber = r.Int(j, at, "npcBoatNumber", 0, 5);
        // All five kinds exist from the start with a chance of 0, so a short list leaves valid
        // rows that are never picked.
        row.fishInfo.assign(FishInfoUsed, NpcFishInfo{});
        const nlohmann::json* kinds = r.Array(j, at, "fishInfo");
        if (kinds && kinds->size() < size_t(FishInfoUsed))
            r.Error(at, eng::Format("fishInfo has {0} rows; the missing ones never bite", kinds->size()));
        // Sums only the kinds that are used: 40, 30, 20, 10 and 0 make 100, and a sixth entry in
        // the data is neither read nor counted.
        int kindSum = 0;
        for (size_t k = 0; kinds && k < kinds->size() && k < size_t(FishInfoUsed); ++k) {
            const nlohmann::json& kj = (*kinds)[k];
            const std::string kat = TableJsonReader::Join(TableJsonReader::Join(at, "fishInfo"), k);
            r.RejectUnknown(kj, kat, {"fishName", "fishOnEstablishment", "fishSizeEstablishment"});
            NpcFishInfo& f = row.fishInfo[k];
            f.fishName = FishType(r.Int(kj, kat, "fishName", 0, int(FishType::Num) - 1));
            f.fishOnEstablishment = r.Int(kj, kat, "fishOnEstablishment", 0, 100);
            const std::vector<int> sizes = r.IntArray(kj, kat, "fishSizeEstablishment", SizeNum, 0, 100);
            int sizeSum = 0;
            // Stores each chance and adds it up in one step; sizes must hold at least SizeNum
            // values.
            for (int s = 0; s < SizeNum; ++s)
                sizeSum += f.fishSizeEstablishment[size_t(s)] = sizes[size_t(s)];
            // A kind with a chance of 0 is never caught, so its sizes may stay at zero. For the
            // others, 10, 20, 30 and 30 make 90 and are reported.
            if (f.fishOnEstablishment > 0 && sizeSum != 100)
                r.Error(kat, eng::Format("the size chances add up to {0}, not 100", sizeSum));
            kindSum += f.fishOnEstablishment;
        }
        if (kindSum != 100) r.Error(at, eng::Format("the kind chances add up to {0}, not 100", kindSum));
        m_NPCInfo.push_back(std::move(row));
    }
}

// Each course is read under its own path, so an error line names the course it belongs to. Courses
// beyond CourseNum are ignored, and those the data lacks are left untouched.
void NPCInfoTblManager::Table::Read(TableJsonReader& r, const nlohmann::json& json) {
    r.RejectUnknown(json, "", {"m_npcInfoTbl"});
    const nlohmann::json* courses = r.Array(json, "", "m_npcInfoTbl", CourseNum);
    for (size_t c = 0; courses && c < courses->size() && c < size_t(CourseNum); ++c)
        m_npcInfoTbl[c].Read(r, (*courses)[c], TableJsonReader::Join("m_npcInfoTbl", c));
}

// GetNPCInfoTbl may have loaded the table already, in which case it is kept.
void NPCInfoTblManager::Awake() {
    if (!m_npcInfoTbl) m_npcInfoTbl = LoadSharedTable<Table>();
}

// Loads on demand, so it also works before Awake has run. An unknown course gives a static empty
// table, from which getFishInfo in turn returns its neutral rival; such a lookup therefore logs
// two errors.
const NPCInfoTbl& NPCInfoTblManager::GetNPCInfoTbl(int course) {
    static const NPCInfoTbl kNone{};
    if (!m_npcInfoTbl) m_npcInfoTbl = LoadSharedTable<Table>();
    if (course < 0 || course >= CourseNum) {
        eng::Log::Error(eng::Format("NPCInfoTblManager: no rival table for course {0}", course));
        return kNone;
    }
    return m_npcInfoTbl->m_npcInfoTbl[size_t(course)];
}

}  // namespace tarn
