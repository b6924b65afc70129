// The experience of each level, row n for level n: what the debug menu sets when it changes the
// player's level. "Data/PlayerExpTbl"; the game manager holds it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class PlayerExpTbl {
  public:
    static constexpr const char* AssetPath = "Data/PlayerExpTbl";
    static constexpr const char* UnreadableText =
        "the experience table could not be read; every level reads 0 experience";
    // Rows 0 to 99: one per level, row 0 unused.
    static constexpr int RowNum = 100;

    class PlayerExp {
      public:
        int m_exp = 0;
    };
    std::vector<PlayerExp> m_PlayerExpInfo = std::vector<PlayerExp>(RowNum);

    // The experience of row index; a row outside the table is an error line and 0.
    int getPlayerExpInfo(int index) const;

    // A hundred rows of experience that never falls from one level to the next; a row below the one
    // before it is an error line and takes that one's value.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
