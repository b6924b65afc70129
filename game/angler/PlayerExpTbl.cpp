/*
 * Loads the experience rows in order, raising any row that falls below its predecessor, and
 * answers lookups with a bounds check.
 */
#include "game/angler/PlayerExpTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

void PlayerExpTbl::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Zero rows are laid down first, so the table keeps its full size and any row the data does
    // not supply reads 0.
    m_PlayerExpInfo.assign(RowNum, PlayerExp{});
    r.RejectUnknown(json, "", {"m_PlayerExpInfo"});
    const nlohmann::json* rows = r.Array(json, "", "m_PlayerExpInfo", RowNum);
    for (size_t i = 0; rows && i < rows->size() && i < size_t(RowNum); ++i) {
        const std::string at = TableJsonReader::Join("m_PlayerExpInfo", i);
        r.RejectUnknown((*rows)[i], at, {"m_exp"});
        int exp = r.Int((*rows)[i], at, "m_exp", 0, Tarn3Define::ExpMax);
        // The comparison uses the row as already corrected, so one high value lifts those after
        // it: 0, 100, 80, 90 is stored as 0, 100, 100, 100, with two errors.
        if (i > 0 && exp < m_PlayerExpInfo[i - 1].m_exp) {
            r.Error(at, "below the level before it; that level's experience is used");
            exp = m_PlayerExpInfo[i - 1].m_exp;
        }
        m_PlayerExpInfo[i].m_exp = exp;
    }
}

int PlayerExpTbl::getPlayerExpInfo(int index) const {
    if (index < 0 || index >= int(m_PlayerExpInfo.size())) {
        eng::Log::Error(eng::Format("PlayerExpTbl: no row {0}", index));
        return 0;
    }
    return m_PlayerExpInfo[size_t(index)].m_exp;
}

}  // namespace tarn
