/*
 * Fills a fixed-size table of entrants from JSON and hands out copies of its rows. The table is
 * first set to defaults and then overwritten entry by entry, so its row count and each row's catch
 * count hold whatever the length of the JSON arrays. The reader's error count, compared before and
 * after a catch, decides whether that catch is kept.
 */
#include "game/core/tables/TournamentNpcDataTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

void TournamentNpcDataTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    m_TournamentNpcData.assign(NpcNum, TournamentNpcData{});
    r.RejectUnknown(json, "", {"m_TournamentNpcData"});
    const nlohmann::json* rows = r.Array(json, "", "m_TournamentNpcData", NpcNum);
    // A null list skips the loop and leaves ten default rows. With 7 entries rows 7 to 9 stay
    // default; with 12 the last two are ignored, the length error having been logged by Array.
    for (size_t k = 0; rows && k < rows->size() && k < size_t(NpcNum); ++k) {
        const std::string at = TableJsonReader::Join("m_TournamentNpcData", k);
        const nlohmann::json& j = (*rows)[k];
        r.RejectUnknown(j, at,
                        {"mPlayerName", "mAvatarFace", "mAvatarBody", "mAvatarBoat", "mPlayerLv",
                         "mSubFishNumFlag", "mTournamentNpcFishData"});
        TournamentNpcData& row = m_TournamentNpcData[k];
        row.mPlayerName = r.Text(j, at, "mPlayerName");
        // size() counts bytes, not letters: a name in three-byte UTF-8 characters fits up to 10 of
        // them. A missing name arrives here as "" and so logs a second line.
        if (row.mPlayerName.empty() || row.mPlayerName.size() > 32) {
            r.Error(TableJsonReader::Join(at, "mPlayerName"), "a name of 1 to 32 bytes; \"NPC\" is used");
            row.mPlayerName = "NPC";
        }
        row.mAvatarFace = r.Int(j, at, "mAvatarFace", 0, Tarn3Define::FaceTypeNum - 1);
        row.mAvatarBody = r.Int(j, at, "mAvatarBody", 0, Tarn3Define::ClothesTypeNum - 1);
        row.mAvatarBoat = r.Int(j, at, "mAvatarBoat", 0, 5);
        row.mPlayerLv = r.Int(j, at, "mPlayerLv", 1, 99);
        row.mSubFishNumFlag = r.Bool(j, at, "mSubFishNumFlag");
        const nlohmann::json* fish = r.Array(j, at, "mTournamentNpcFishData", FishDataNum);
        for (size_t n = 0; fish && n < fish->size() && n < size_t(FishDataNum); ++n) {
            const std::string here =
                TableJsonReader::Join(TableJsonReader::Join(at, "mTournamentNpcFishData"), n);
            const nlohmann::json& f = (*fish)[n];
            r.RejectUnknown(f, here,
                            {"playDataTime", "playDataFishKind", "playDataWeight", "playDataLength",
                             "weightRange", "lengthRange"});
            // Taken after RejectUnknown, so a misspelt extra member is logged without costing the
            // catch. From here on an error counts against it: with 3 errors before and a weight of
            // 0, the count becomes 4 and the slot goes back to an empty catch of weight -1.
            const int before = r.ErrorCount();
            TournamentNpcFishData c;
            c.playDataTime = r.Int(f, here, "playDataTime", 0, 100000);
            c.playDataFishKind =
                FishType(r.Int(f, here, "playDataFishKind", 0, int(FishType::SmallFish) - 1));
            c.playDataWeight = r.Int(f, here, "playDataWeight", -1, 100000);
            c.playDataLength = r.Int(f, here, "playDataLength", 0, 1000);
            c.weightRange = r.Int(f, here, "weightRange", 0, 100000);
            c.lengthRange = r.Int(f, here, "lengthRange", 0, 1000);
            if (c.playDataWeight == 0)
                r.Error(TableJsonReader::Join(here, "playDataWeight"), "0 g; -1 marks an empty catch");
            // A catch read wrong is left out rather than landed with odd numbers.
            row.mTournamentNpcFishData[n] = r.ErrorCount() == before ? c : TournamentNpcFishData{};
        }
    }
}

// Rows count from 0, so 0 to 9 are valid. The negative test must come before the cast to size_t,
// which would turn -1 into a huge index. The fallback has an empty name and twenty empty catches.
TournamentNpcDataTbl::TournamentNpcData TournamentNpcDataTbl::getTournamentNpcData(int index) const {
    if (index < 0 || index >= int(m_TournamentNpcData.size())) {
        eng::Log::Error(eng::Format("TournamentNpcDataTbl: no entrant {0}", index));
        return {};
    }
    return m_TournamentNpcData[size_t(index)];
}

}  // namespace tarn
