// The rival tables of every course ("Data/NPCInfoTbl"), found by the rivals, the mission standings and
// the pre-outing demo.
#pragma once

#include <array>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Singleton.h"
#include "game/rivals/NPCInfoTbl.h"

namespace tarn {

class NPCInfoTblManager : public Singleton<NPCInfoTblManager> {
  public:
    static constexpr const char* AssetPath = "Data/NPCInfoTbl";
    static constexpr int CourseNum = 6;

    struct Table {
        static constexpr const char* AssetPath = NPCInfoTblManager::AssetPath;
        static constexpr const char* UnreadableText =
            "the rival table could not be read; rivals catch nothing";
        std::array<NPCInfoTbl, CourseNum> m_npcInfoTbl;
        void Read(TableJsonReader& r, const nlohmann::json& json);
    };
    // The tables in use: the one handed in, else the asset's, read at creation.
    std::shared_ptr<const Table> m_npcInfoTbl;

    // The table of a course; a course outside them is an error line and an empty table.
    const NPCInfoTbl& GetNPCInfoTbl(int course);

    void Awake() override;
};

}  // namespace tarn
