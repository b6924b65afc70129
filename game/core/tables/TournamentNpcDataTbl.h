// The computer entrants of one tournament: ten rows, row k being entrant k + 1, each with the
// catches it may land. "Data/TournamentNpcDataTbl/<nn>"; the game manager holds the ten tables.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/types/FishTypes.h"

namespace tarn {

class TableJsonReader;

class TournamentNpcDataTbl {
  public:
    static constexpr const char* AssetPath = "Data/TournamentNpcDataTbl/00";
    static constexpr const char* UnreadableText =
        "the tournament's computer entrants could not be read; they land nothing";
    static constexpr int NpcNum = 10;
    static constexpr int FishDataNum = 20;  // catches read per entrant

    struct TournamentNpcFishData {
        int playDataTime = 0;
        FishType playDataFishKind = FishType::LargeMouthBass;
        int playDataWeight = -1;  // grams; -1 marks an empty entry
        int playDataLength = 0;   // centimetres
        int weightRange = 0;      // spread of the random part, grams
        int lengthRange = 0;      // and centimetres
    };
    struct TournamentNpcData {
        std::string mPlayerName;
        int mAvatarFace = 0, mAvatarBody = 0, mAvatarBoat = 0;
        int mPlayerLv = 1;
        bool mSubFishNumFlag = false;
        std::vector<TournamentNpcFishData> mTournamentNpcFishData =
            std::vector<TournamentNpcFishData>(FishDataNum);
    };
    std::vector<TournamentNpcData> m_TournamentNpcData = std::vector<TournamentNpcData>(NpcNum);

    const std::vector<TournamentNpcData>& getTournamentNpcData() const { return m_TournamentNpcData; }
    // A copy of row index; a row outside the ten is an error line and an entrant that lands nothing.
    TournamentNpcData getTournamentNpcData(int index) const;

    // Ten entrants of twenty catches (fewer are padded with empty catches); names not empty and at
    // most 32 bytes, faces and clothes 0..19, boats 0..5, kinds of game fish, weights -1 or above
    // 0, lengths and spreads not negative. A bad catch is an error line and empty.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
